obj sio : "serial"
OBJ : "thing"

OBJ
  sio :
  num : "numbers"
  lone

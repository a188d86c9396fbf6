OBJ
  sio : "serial" ' the terminal
  num : "numbers"'no blank before it

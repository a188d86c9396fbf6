OBJ
  num : "numbers"
{
  sio : "serial"
}

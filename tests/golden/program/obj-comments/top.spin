OBJ
  ping:"Direct" ' so it's archived
  ' old : "Old"
  { gone : "Gone" }
  serial : "Direct"     'the "other" one
  arr[2] :"Direct"' also archived
PUB go

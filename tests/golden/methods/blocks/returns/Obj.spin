PUB a
  return 1
PUB b
PUB c | x
  if x
    return x
PRI d
  return

{{ An abort that no trap catches ends the program: status 1, a message. }}
OBJ
  w : "worker"

PUB main
  w.run(2)
  w.run(3)
  w.run(4)

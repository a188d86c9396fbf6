' A lookup's value written against a string or a number after the colon ("k:"1"", "k :3").
PUB key(k)
  return lookupz(k:"1", "2", "3", "A")

PUB digit(c)
  if lookdown(c:"0".."9")
    return c - "0"
  return -1

PUB place(c)
  return lookdown(c:"abc", "x")

PUB index(k)
  return lookdown(k :3, 4, 6) + lookupz(k :10, 20)

' Addresses in DAT data are offsets in the image: @label, arithmetic on them,
' and a bare label, which is its cog address (the offset in longs).
DAT
names   word @s0, @s1, @s2
sizes   byte @s1 - @s0, @s2 - @s1
s0      byte "one", 0
s1      byte "three", 0
s2      byte "five", 0
        long 0
cog     long s0, names, cog
self    long @self + 4
split   byte word @s2
PUB name(i)
  return @@names[i]

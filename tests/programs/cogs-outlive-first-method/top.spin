{{ The first method returns at once; the program ends when its cogs have. }}
OBJ
  pst : "Parallax Serial Terminal"

VAR
  long one[32], two[32]
  long done

PUB main
  pst.Start(115200)
  pst.Str(string("main returns", 13))
  cognew(first, @one)
  cognew(second, @two)

PRI first
  waitcnt(cnt + clkfreq / 10)
  pst.Str(string("cog one", 13))
  done := 1

PRI second
  repeat until done
    waitcnt(cnt + clkfreq / 1000)
  pst.Str(string("cog two", 13))

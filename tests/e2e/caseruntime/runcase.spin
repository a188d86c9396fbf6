' A case label that is a run-time value: Spin compares in order, C++ needs
' constant labels, so the generated switch does not compile.
PUB pick(x, y)
  case x
    y:
      result := 1
    other:
      result := 2

PUB main | a
  a := 1
  {
    inner text

  }
  { one line note }
    {{ doc note }}
  a := 2
{ closing on the first line
}
  a := 3
  {}
      { a {b} c }

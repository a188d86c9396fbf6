{{ Object title }}
{ a note }
{
  block comment
  over lines
}
CON X = 1 ' trailing
' a whole-line comment
'' doc comment
PUB a
  ' inside
  {
  braced inside a method
  }
  X~ ' post clear

#!/usr/bin/env bash
# Bad input: badinput.sh SPINXLAT CASE. Writes the case's source as obj.spin in
# a scratch folder, runs the translator on it and checks that the run ended
# normally: exit status 0 (1 with error messages), nothing on standard output,
# nothing but warnings and errors on standard error, and both obj.h and obj.cpp
# written. What the outputs hold is
# the business of the golden tests; here only survival counts. Large inputs are
# generated, not stored.
# Each case_NAME function below is one CTest test (hardening/badinput/NAME).
set -u
bin=$1
name=$2

# Repeats TEXT COUNT times on standard output (COUNT may be large).
rep() { awk -v t="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", t }'; }

# Every byte value 0..255, in the order i*step mod 256 (step odd, so all occur).
all_bytes() {
  local step=$1 i o
  for ((i = 0; i < 256; i++)); do
    printf -v o %03o $(((i * step) % 256))
    printf "\\$o"
  done
}

garbage() { for step in 1 3 37 101 129 255 7 61; do all_bytes $step; done; }

# ---------------------------------------------------------------------------
# The cases. Each writes the source on standard output.

case_binary_garbage() { for _ in 1 2 3 4 5 6 7 8; do garbage; done; }

case_binary_garbage_utf16() { printf '\xff\xfe'; for _ in 1 2 3 4; do garbage; done; }

case_garbage_in_sections() {
  printf 'CON\n  A = '; garbage; printf '\nVAR\n  long '; garbage
  printf '\nDAT\nt byte '; garbage; printf '\nPUB m\n  x := '; garbage; printf '\n'
}

case_nul_bytes() {
  printf 'CON\0\n  A = 1\0 + 2\nVAR\n  long\0 v\nPUB m\0 | i\n  i := \0 A\n\0\0\0\n'
  printf '  \0repeat\n    v\0++\nDAT\0\nt byte 1,\0 2\n\0'
}

case_nul_bytes_utf16() {
  printf '\xff\xfe'
  printf 'PUB m\n  x := 1\n\0\0\n  y\0 := 2\n' | iconv -f latin1 -t utf-16le
}

case_bom_only() { printf '\xff\xfe'; }

case_bom_and_odd_byte() { printf '\xff\xfe\x41'; }

case_odd_final_byte() {
  printf '\xff\xfe'
  printf 'CON\n  A = 1\nPUB m\n  return A\n' | iconv -f latin1 -t utf-16le
  printf 'P'
}

case_boms_everywhere() {
  printf '\xff\xfe'
  printf 'PUB m\n' | iconv -f latin1 -t utf-16le
  printf '\xff\xfe\xff\xfe \x00\xff\xfe \x00x\x00\xff\xfe\n\x00\xff\xfe'
}

case_empty_file() { :; }

case_unterminated_strings() {
  printf 'CON\n  S = "abc\nVAR\n  byte b["\nDAT\nt byte "open, 1, 2\n'
  printf 'PUB m\n  s := string("abc\n  t := "x\n  u := string(\n  v := "\n"\n'
}

case_unterminated_brace_comment() {
  printf 'CON\n  A = 1\n{ open and never closed\nPUB m\n  x := 1\n  {{ doc\n'
}

case_unterminated_brace_comment_in_method() {
  printf 'PUB m\n  x := 1\n  {\n  y := 2\n    {{\n'
}

case_braces_unbalanced() {
  printf 'PUB m\n}\n}}\n  x := 1 { a } }\n  { { }\n  y := {\n}\n  z\n{{{{{ }\n'
}

case_long_line_expression() { printf 'PUB m | x\n  x := 1'; rep ' + 1' 262144; printf '\n'; }

case_long_line_word() { printf 'PUB m\n  '; rep aaaaaaaaaaaaaaaa 65536; printf ' := 1\n'; }

case_long_line_string() { printf 'PUB m\n  s := string("'; rep xxxxxxxxxxxxxxxx 65536; printf '")\n'; }

case_long_line_dat() { printf 'DAT\nt byte 1'; rep ', 1' 349526; printf '\n'; }

case_long_line_con() { printf 'CON\n  A = 1'; rep ' + 1' 262144; printf '\nPUB m\n  return A\n'; }

case_long_line_brackets() { printf 'PUB m\n  x := '; rep '(' 262144; printf '1'; rep ')' 262144; printf '\n'; }

case_long_line_comment() { printf 'PUB m\n  x := 1 '"'"; rep ' comment' 131072; printf '\n'; }

# 10,000 blocks, each line one column deeper than the one before; tabs carry
# the columns in eights so the file stays small.
case_deep_indentation() {
  printf 'PUB m | x\n'
  awk 'BEGIN { for (k = 2; k < 10002; k++) {
      s = ""; for (t = 0; t < int(k / 8); t++) s = s "\t"
      for (b = 0; b < k % 8; b++) s = s " "
      print s "if x" } }'
  printf 'PUB n\n  return\n'
}

case_deep_nested_loops() {
  printf 'PUB m | i\n'
  awk 'BEGIN { for (k = 1; k <= 2000; k++) {
      s = sprintf("%" (2 * k) "s", "")
      if (k % 4 == 0) print s "repeat i from 0 to " k
      else if (k % 4 == 1) print s "repeat"
      else if (k % 4 == 2) { print s "case i"; s = s " "; print s k ":" }
      else print s "repeat " k } }'
  printf 'PUB n\n  return 1\n'
}

case_many_symbols() {
  awk 'BEGIN {
    print "CON"; for (i = 0; i < 40000; i++) printf "  C%d = %d\n", i, i
    print "VAR"; for (i = 0; i < 30000; i++) printf "  long v%d\n", i
    print "DAT"; for (i = 0; i < 25000; i++) printf "d%d long C%d\n", i, i
    for (m = 0; m < 5000; m++) {
      printf "PUB m%d(a%d, b) | l%d, l\n", m, m, m
      printf "  l := C%d + v%d + d%d + a%d + b\n", m, m, m, m
      printf "  m%d(l%d, C%d)\n", (m + 1) % 5000, m, 39999 - m }
  }'
}

case_many_locals() {
  printf 'PUB m | '
  awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%sl%d", (i ? ", " : ""), i; print "" }'
  printf '  l0 := l19999\nPUB n(a'
  awk 'BEGIN { for (i = 0; i < 20000; i++) printf ", p%d", i; print ")" }'
  printf '  return p19999\n'
}

case_comment_flood() {
  printf 'PUB m\n  {\n'
  rep '  comment line inside a method\n' 100000
  printf '  }\n'
  rep "  ' quote comment\n" 100000
  printf '  x := 1\n'
}

case_headers_missing_parts() {
  printf 'PUB\n  x := 1\nPRI\nPUB (\n  y\nPUB a(\n  y\nPUB b(x\n  y\nPUB c(x,\n  y\n'
  printf 'PUB d(x) :\n  y\nPUB e |\n  y\nPUB f | x[\n  y\nPRI :\nPUB ) |\nPUB g(,) : , | ,\n'
  printf 'PUB h((((\nPRI i ) ) )\nPUB j(x) : r | l[4\nPUB k :=\nPUB |\nPUB :\npub\npri\n'
}

case_only_operators() {
  printf 'PUB m\n  := + - * / ** // #> <# ~~ ~ @ @@\n  +\n  :=\n  ==\n  -> <- >< ..\n'
  printf '  ++ -- ?\n  ~ ~~\n  @@@\n  \\\n  #\n  ,\n  , , ,\n  . .. ...\n  ^^ || |< >|\n'
  printf '  =< => <> === =<= =>= **= //= ->= <-= ><= #>= <#=\n'
}

case_only_brackets() {
  printf 'PUB m\n  (((\n  )))\n  [[[\n  ]]]\n  ([)]\n  ()\n  []\n  )(\n  ][\n  ([{}])\n'
  printf '  x[\n  x]\n  x(\n  x)\n  x[1][\n  f(()\n  byte[\n  long[][]\n  word[)\n'
}

case_string_and_at_at_line_end() {
  printf 'PUB m\n  x := string\n  y := string(\n  z := @\n  w := @@\n  v := x @\n'
  printf '  string\n  @\n  @@\n  u := string(x, \n  t := lookup\n  s := lookdown(\n'
  printf 'DAT\nt word @\n  long @@\n  byte string\n'
}

case_case_labels_without_case() {
  printf 'PUB m\n  1:\n    x := 1\n  other:\n    y\n  2..3: z\n  4, 5:\n      w\n'
  printf '  other\n  :\n  ::\n'
}

case_case_without_labels() {
  printf 'PUB m\n  case\n  case x\n  case x\n    case y\n      case z\n  x := 1\n'
}

case_repeat_from_without_to() {
  printf 'PUB m\n  repeat i from 1\n    x\n  repeat i from\n  repeat from 1 to\n'
  printf '  repeat i from 1 step 2\n    y\n  repeat i to 5\n  repeat from\n  repeat i from 1 to\n'
  printf '  repeat step\n  repeat to step\n  repeat i from 1 to 2 step\n    z\n'
}

case_keywords_alone() {
  printf 'PUB m\n  if\n  elseif\n  else\n  ifnot\n  elseifnot\n  while\n  until\n  repeat\n'
  printf '  return\n  abort\n  quit\n  next\n  result\n  to\n  step\n  from\n  other\n'
}

case_sections_without_content() {
  printf 'CON\nVAR\nOBJ\nDAT\nPUB\nPRI\nCON\n  =\n  = 1\n  A =\nVAR\n  long\n  byte [\n'
  printf 'OBJ\n  x :\n  y : "\n  :\n  z[ : "w"\nDAT\n  long\n  byte 1[\nt\n'
}

# The whole file one line of 10 MB (no line end): read, split and tokenized once.
case_one_line_10mb() { printf 'DAT t byte 1'; rep ', 1' 3495253; }

# A million empty lines inside a method, between two of its statements.
case_million_empty_lines() { printf 'PUB m | x\n  x := 0\n'; rep '\n' 1000000; printf '  x := 1\n'; }

# Brace comments nested 100,000 deep: within a code line and across lines, and
# a comment-only line that opens them all, closed on the next line.
case_deep_nested_brace_comments() {
  printf 'PUB m | x\n  x := 1 '; rep '{' 100000; printf '\n'; rep '}' 100000; printf ' + 2\n'
  rep '{' 100000; printf ' text\n'; rep ' }' 100000; printf '\n  x := '; rep '{' 100000; rep '}' 100000
  printf ' 3\n'
}

case_cr_only_lines() { rep 'PUB m\r  x := 1\r  repeat\r    x++\r' 20000; }

# A used object's file is read for its names: whatever it holds, the run goes
# on. A setup_NAME function prepares the scratch folder before the run.
uses_child() { printf 'OBJ\n  c : "child"\nPUB m\n  c.Start(c#Baud)\n  c[1].str\n'; }

case_used_object_garbage() { uses_child; }
setup_used_object_garbage() { for _ in 1 2 3 4 5 6 7 8; do garbage; done > child.spin; }

case_used_object_directory() { uses_child; }
setup_used_object_directory() { mkdir child.spin; }

case_used_object_unreadable() { uses_child; }
setup_used_object_unreadable() { printf 'PUB start\n' > child.spin; chmod 000 child.spin; }

case_used_object_huge() { uses_child; }
setup_used_object_huge() {
  { printf 'CON\n'; rep '  Baud = 1, #0, A, B[2]\n' 100000; rep 'PUB start(a) : b | c\n  c := a\n' 100000; } > child.spin
}

case_used_object_long_lines() { uses_child; }
setup_used_object_long_lines() { { printf 'PUB '; rep aaaaaaaaaaaaaaaa 65536; printf '\nCON\n  A = 1'; rep ' + 1' 262144; printf '\n'; } > child.spin; }

# ---------------------------------------------------------------------------

if ! declare -F "case_$name" >/dev/null; then
  echo "no case $name"
  exit 2
fi
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
"case_$name" > "$work/obj.spin"
if declare -F "setup_$name" >/dev/null; then (cd "$work" && "setup_$name"); fi
(cd "$work" && "$bin" obj.spin) > "$work/stdout" 2> "$work/stderr"
status=$?

fail=0
# Status 1 goes with an error message for a line (assembly the chip's assembler
# refuses); the object is written all the same.
expected=0
LC_ALL=C grep -a -q -E '^obj\.spin:[0-9]+: error: ' "$work/stderr" && expected=1
if [ $status -ne $expected ]; then echo "--- exit status $status, expected $expected"; fail=1; fi
if [ -s "$work/stdout" ]; then echo "--- standard output not empty:"; head -c 2000 "$work/stdout"; fail=1; fi
# Standard error holds the translator's warnings and errors and nothing else.
if LC_ALL=C grep -a -v -q -E '^obj\.spin:[0-9]+: (warning|error): ' "$work/stderr"; then
  echo "--- standard error holds more than warnings and errors:"
  LC_ALL=C grep -a -v -E '^obj\.spin:[0-9]+: (warning|error): ' "$work/stderr" | head -c 4000
  fail=1
fi
for out in obj.h obj.cpp; do
  [ -f "$work/$out" ] || { echo "--- $out not written"; fail=1; }
done
[ $fail -eq 0 ] && echo "ok: $(wc -c < "$work/obj.spin") bytes in, $(cat "$work/obj.h" "$work/obj.cpp" 2>/dev/null | wc -c) bytes out"
exit $fail

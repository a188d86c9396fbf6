{{ stats: running count, sum, minimum and maximum of a series of samples. }}
VAR
  long count, total, low, high

PUB reset
  count := total := 0
  low := POSX
  high := NEGX

PUB add(sample)
  count++
  total += sample
  low <#= sample
  high #>= sample

PUB samples
  result := count

PUB average
  ifnot count
    abort -1
  result := total / count

PUB minimum
  result := low

PUB maximum
  result := high

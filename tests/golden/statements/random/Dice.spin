VAR
  long seed, pool[4]
  byte small
PUB roll : r
  r := ?seed
  r := seed?
  ?seed
  seed?
  r := ?pool[2] + pool[1]?
  small?
  r := ?cnt            ' the usual seed: cnt is read-only, nothing is stored
  seed := ?cnt
  r := ?long[@seed]
  r := ?seed >> 16

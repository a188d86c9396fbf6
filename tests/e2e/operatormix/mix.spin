' Every binary operator against every operator of another rank:
' mix(k, a, b, c) gives expression k of the list in driver.cpp.
PUB mix(k, a, b, c)
  case k
    0:
      return a -> b & c
    1:
      return a -> b | c
    2:
      return a -> b ^ c
    3:
      return a -> b * c
    4:
      return a -> b ** c
    5:
      return a -> b / c
    6:
      return a -> b // c
    7:
      return a -> b + c
    8:
      return a -> b - c
    9:
      return a -> b #> c
    10:
      return a -> b <# c
    11:
      return a -> b < c
    12:
      return a -> b > c
    13:
      return a -> b <> c
    14:
      return a -> b == c
    15:
      return a -> b =< c
    16:
      return a -> b => c
    17:
      return a <- b & c
    18:
      return a <- b | c
    19:
      return a <- b ^ c
    20:
      return a <- b * c
    21:
      return a <- b ** c
    22:
      return a <- b / c
    23:
      return a <- b // c
    24:
      return a <- b + c
    25:
      return a <- b - c
    26:
      return a <- b #> c
    27:
      return a <- b <# c
    28:
      return a <- b < c
    29:
      return a <- b > c
    30:
      return a <- b <> c
    31:
      return a <- b == c
    32:
      return a <- b =< c
    33:
      return a <- b => c
    34:
      return a >> b & c
    35:
      return a >> b | c
    36:
      return a >> b ^ c
    37:
      return a >> b * c
    38:
      return a >> b ** c
    39:
      return a >> b / c
    40:
      return a >> b // c
    41:
      return a >> b + c
    42:
      return a >> b - c
    43:
      return a >> b #> c
    44:
      return a >> b <# c
    45:
      return a >> b < c
    46:
      return a >> b > c
    47:
      return a >> b <> c
    48:
      return a >> b == c
    49:
      return a >> b =< c
    50:
      return a >> b => c
    51:
      return a << b & c
    52:
      return a << b | c
    53:
      return a << b ^ c
    54:
      return a << b * c
    55:
      return a << b ** c
    56:
      return a << b / c
    57:
      return a << b // c
    58:
      return a << b + c
    59:
      return a << b - c
    60:
      return a << b #> c
    61:
      return a << b <# c
    62:
      return a << b < c
    63:
      return a << b > c
    64:
      return a << b <> c
    65:
      return a << b == c
    66:
      return a << b =< c
    67:
      return a << b => c
    68:
      return a ~> b & c
    69:
      return a ~> b | c
    70:
      return a ~> b ^ c
    71:
      return a ~> b * c
    72:
      return a ~> b ** c
    73:
      return a ~> b / c
    74:
      return a ~> b // c
    75:
      return a ~> b + c
    76:
      return a ~> b - c
    77:
      return a ~> b #> c
    78:
      return a ~> b <# c
    79:
      return a ~> b < c
    80:
      return a ~> b > c
    81:
      return a ~> b <> c
    82:
      return a ~> b == c
    83:
      return a ~> b =< c
    84:
      return a ~> b => c
    85:
      return a >< b & c
    86:
      return a >< b | c
    87:
      return a >< b ^ c
    88:
      return a >< b * c
    89:
      return a >< b ** c
    90:
      return a >< b / c
    91:
      return a >< b // c
    92:
      return a >< b + c
    93:
      return a >< b - c
    94:
      return a >< b #> c
    95:
      return a >< b <# c
    96:
      return a >< b < c
    97:
      return a >< b > c
    98:
      return a >< b <> c
    99:
      return a >< b == c
    100:
      return a >< b =< c
    101:
      return a >< b => c
    102:
      return a & b -> c
    103:
      return a & b <- c
    104:
      return a & b >> c
    105:
      return a & b << c
    106:
      return a & b ~> c
    107:
      return a & b >< c
    108:
      return a & b | c
    109:
      return a & b ^ c
    110:
      return a & b * c
    111:
      return a & b ** c
    112:
      return a & b / c
    113:
      return a & b // c
    114:
      return a & b + c
    115:
      return a & b - c
    116:
      return a & b #> c
    117:
      return a & b <# c
    118:
      return a & b < c
    119:
      return a & b > c
    120:
      return a & b <> c
    121:
      return a & b == c
    122:
      return a & b =< c
    123:
      return a & b => c
    124:
      return a | b -> c
    125:
      return a | b <- c
    126:
      return a | b >> c
    127:
      return a | b << c
    128:
      return a | b ~> c
    129:
      return a | b >< c
    130:
      return a | b & c
    131:
      return a | b * c
    132:
      return a | b ** c
    133:
      return a | b / c
    134:
      return a | b // c
    135:
      return a | b + c
    136:
      return a | b - c
    137:
      return a | b #> c
    138:
      return a | b <# c
    139:
      return a | b < c
    140:
      return a | b > c
    141:
      return a | b <> c
    142:
      return a | b == c
    143:
      return a | b =< c
    144:
      return a | b => c
    145:
      return a ^ b -> c
    146:
      return a ^ b <- c
    147:
      return a ^ b >> c
    148:
      return a ^ b << c
    149:
      return a ^ b ~> c
    150:
      return a ^ b >< c
    151:
      return a ^ b & c
    152:
      return a ^ b * c
    153:
      return a ^ b ** c
    154:
      return a ^ b / c
    155:
      return a ^ b // c
    156:
      return a ^ b + c
    157:
      return a ^ b - c
    158:
      return a ^ b #> c
    159:
      return a ^ b <# c
    160:
      return a ^ b < c
    161:
      return a ^ b > c
    162:
      return a ^ b <> c
    163:
      return a ^ b == c
    164:
      return a ^ b =< c
    165:
      return a ^ b => c
    166:
      return a * b -> c
    167:
      return a * b <- c
    168:
      return a * b >> c
    169:
      return a * b << c
    170:
      return a * b ~> c
    171:
      return a * b >< c
    172:
      return a * b & c
    173:
      return a * b | c
    174:
      return a * b ^ c
    175:
      return a * b + c
    176:
      return a * b - c
    177:
      return a * b #> c
    178:
      return a * b <# c
    179:
      return a * b < c
    180:
      return a * b > c
    181:
      return a * b <> c
    182:
      return a * b == c
    183:
      return a * b =< c
    184:
      return a * b => c
    185:
      return a ** b -> c
    186:
      return a ** b <- c
    187:
      return a ** b >> c
    188:
      return a ** b << c
    189:
      return a ** b ~> c
    190:
      return a ** b >< c
    191:
      return a ** b & c
    192:
      return a ** b | c
    193:
      return a ** b ^ c
    194:
      return a ** b + c
    195:
      return a ** b - c
    196:
      return a ** b #> c
    197:
      return a ** b <# c
    198:
      return a ** b < c
    199:
      return a ** b > c
    200:
      return a ** b <> c
    201:
      return a ** b == c
    202:
      return a ** b =< c
    203:
      return a ** b => c
    204:
      return a / b -> c
    205:
      return a / b <- c
    206:
      return a / b >> c
    207:
      return a / b << c
    208:
      return a / b ~> c
    209:
      return a / b >< c
    210:
      return a / b & c
    211:
      return a / b | c
    212:
      return a / b ^ c
    213:
      return a / b + c
    214:
      return a / b - c
    215:
      return a / b #> c
    216:
      return a / b <# c
    217:
      return a / b < c
    218:
      return a / b > c
    219:
      return a / b <> c
    220:
      return a / b == c
    221:
      return a / b =< c
    222:
      return a / b => c
    223:
      return a // b -> c
    224:
      return a // b <- c
    225:
      return a // b >> c
    226:
      return a // b << c
    227:
      return a // b ~> c
    228:
      return a // b >< c
    229:
      return a // b & c
    230:
      return a // b | c
    231:
      return a // b ^ c
    232:
      return a // b + c
    233:
      return a // b - c
    234:
      return a // b #> c
    235:
      return a // b <# c
    236:
      return a // b < c
    237:
      return a // b > c
    238:
      return a // b <> c
    239:
      return a // b == c
    240:
      return a // b =< c
    241:
      return a // b => c
    242:
      return a + b -> c
    243:
      return a + b <- c
    244:
      return a + b >> c
    245:
      return a + b << c
    246:
      return a + b ~> c
    247:
      return a + b >< c
    248:
      return a + b & c
    249:
      return a + b | c
    250:
      return a + b ^ c
    251:
      return a + b * c
    252:
      return a + b ** c
    253:
      return a + b / c
    254:
      return a + b // c
    255:
      return a + b #> c
    256:
      return a + b <# c
    257:
      return a + b < c
    258:
      return a + b > c
    259:
      return a + b <> c
    260:
      return a + b == c
    261:
      return a + b =< c
    262:
      return a + b => c
    263:
      return a - b -> c
    264:
      return a - b <- c
    265:
      return a - b >> c
    266:
      return a - b << c
    267:
      return a - b ~> c
    268:
      return a - b >< c
    269:
      return a - b & c
    270:
      return a - b | c
    271:
      return a - b ^ c
    272:
      return a - b * c
    273:
      return a - b ** c
    274:
      return a - b / c
    275:
      return a - b // c
    276:
      return a - b #> c
    277:
      return a - b <# c
    278:
      return a - b < c
    279:
      return a - b > c
    280:
      return a - b <> c
    281:
      return a - b == c
    282:
      return a - b =< c
    283:
      return a - b => c
    284:
      return a #> b -> c
    285:
      return a #> b <- c
    286:
      return a #> b >> c
    287:
      return a #> b << c
    288:
      return a #> b ~> c
    289:
      return a #> b >< c
    290:
      return a #> b & c
    291:
      return a #> b | c
    292:
      return a #> b ^ c
    293:
      return a #> b * c
    294:
      return a #> b ** c
    295:
      return a #> b / c
    296:
      return a #> b // c
    297:
      return a #> b + c
    298:
      return a #> b - c
    299:
      return a #> b < c
    300:
      return a #> b > c
    301:
      return a #> b <> c
    302:
      return a #> b == c
    303:
      return a #> b =< c
    304:
      return a #> b => c
    305:
      return a <# b -> c
    306:
      return a <# b <- c
    307:
      return a <# b >> c
    308:
      return a <# b << c
    309:
      return a <# b ~> c
    310:
      return a <# b >< c
    311:
      return a <# b & c
    312:
      return a <# b | c
    313:
      return a <# b ^ c
    314:
      return a <# b * c
    315:
      return a <# b ** c
    316:
      return a <# b / c
    317:
      return a <# b // c
    318:
      return a <# b + c
    319:
      return a <# b - c
    320:
      return a <# b < c
    321:
      return a <# b > c
    322:
      return a <# b <> c
    323:
      return a <# b == c
    324:
      return a <# b =< c
    325:
      return a <# b => c
    326:
      return a < b -> c
    327:
      return a < b <- c
    328:
      return a < b >> c
    329:
      return a < b << c
    330:
      return a < b ~> c
    331:
      return a < b >< c
    332:
      return a < b & c
    333:
      return a < b | c
    334:
      return a < b ^ c
    335:
      return a < b * c
    336:
      return a < b ** c
    337:
      return a < b / c
    338:
      return a < b // c
    339:
      return a < b + c
    340:
      return a < b - c
    341:
      return a < b #> c
    342:
      return a < b <# c
    343:
      return a > b -> c
    344:
      return a > b <- c
    345:
      return a > b >> c
    346:
      return a > b << c
    347:
      return a > b ~> c
    348:
      return a > b >< c
    349:
      return a > b & c
    350:
      return a > b | c
    351:
      return a > b ^ c
    352:
      return a > b * c
    353:
      return a > b ** c
    354:
      return a > b / c
    355:
      return a > b // c
    356:
      return a > b + c
    357:
      return a > b - c
    358:
      return a > b #> c
    359:
      return a > b <# c
    360:
      return a <> b -> c
    361:
      return a <> b <- c
    362:
      return a <> b >> c
    363:
      return a <> b << c
    364:
      return a <> b ~> c
    365:
      return a <> b >< c
    366:
      return a <> b & c
    367:
      return a <> b | c
    368:
      return a <> b ^ c
    369:
      return a <> b * c
    370:
      return a <> b ** c
    371:
      return a <> b / c
    372:
      return a <> b // c
    373:
      return a <> b + c
    374:
      return a <> b - c
    375:
      return a <> b #> c
    376:
      return a <> b <# c
    377:
      return a == b -> c
    378:
      return a == b <- c
    379:
      return a == b >> c
    380:
      return a == b << c
    381:
      return a == b ~> c
    382:
      return a == b >< c
    383:
      return a == b & c
    384:
      return a == b | c
    385:
      return a == b ^ c
    386:
      return a == b * c
    387:
      return a == b ** c
    388:
      return a == b / c
    389:
      return a == b // c
    390:
      return a == b + c
    391:
      return a == b - c
    392:
      return a == b #> c
    393:
      return a == b <# c
    394:
      return a =< b -> c
    395:
      return a =< b <- c
    396:
      return a =< b >> c
    397:
      return a =< b << c
    398:
      return a =< b ~> c
    399:
      return a =< b >< c
    400:
      return a =< b & c
    401:
      return a =< b | c
    402:
      return a =< b ^ c
    403:
      return a =< b * c
    404:
      return a =< b ** c
    405:
      return a =< b / c
    406:
      return a =< b // c
    407:
      return a =< b + c
    408:
      return a =< b - c
    409:
      return a =< b #> c
    410:
      return a =< b <# c
    411:
      return a => b -> c
    412:
      return a => b <- c
    413:
      return a => b >> c
    414:
      return a => b << c
    415:
      return a => b ~> c
    416:
      return a => b >< c
    417:
      return a => b & c
    418:
      return a => b | c
    419:
      return a => b ^ c
    420:
      return a => b * c
    421:
      return a => b ** c
    422:
      return a => b / c
    423:
      return a => b // c
    424:
      return a => b + c
    425:
      return a => b - c
    426:
      return a => b #> c
    427:
      return a => b <# c

PUB Start(baud)
PUB Str(p)

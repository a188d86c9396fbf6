PUB start(baud)

PUB run

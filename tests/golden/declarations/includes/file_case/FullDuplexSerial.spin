' a used object; only its name is read

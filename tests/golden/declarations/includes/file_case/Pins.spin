' a used object in the case it is named

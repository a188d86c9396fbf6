' a used object in a folder

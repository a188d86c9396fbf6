PUB	main
	repeat
		outa := 1
	  ina

PUB deep | a
  if a
    if a
      if a
        if a
          if a
            if a
              if a
                if a
                  if a
                    if a
                      if a
                        if a
                          if a
                            if a
                              if a
                                if a
                                  if a
                                    if a
                                      repeat a from 1 to 2
                                        a := 1
  a := 2

' looked for beside top.spin, not in the working folder

' not beside the source: not used

// One fuzz input, shared by the libFuzzer target and the regression replay.
#pragma once

#include <cstddef>
#include <cstdint>

// Translates the bytes as they are (8-bit text, or UTF-16LE when they begin with
// FF FE), then once more behind the FF FE mark so that every input is also read
// as UTF-16LE. Aborts when two translations of the same bytes differ: all state
// lives in the Translation record, so a repeat must give the same text.
void FuzzOneInput(const uint8_t* data, size_t size);

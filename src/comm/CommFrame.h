#pragma once
// Framing of one text: DLE STX, the text with every DLE doubled, DLE ETX and the check
// byte (XOR of the text bytes, each counted once, and of ETX).
#include <cstddef>
#include <cstdint>
#include <vector>

// The check byte of a text.
uint8_t gfn_FrameCheck(const uint8_t* text, size_t count);

// Builds the frame of a text into frame. False, with frame left as it was, when the frame
// would be longer than kMaxFrame bytes.
bool gfn_BuildFrame(const uint8_t* text, size_t count, std::vector<uint8_t>& frame);

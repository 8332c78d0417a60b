/*
 * Frames a text in a local vector, so a text found too long part-way leaves the caller's frame
 * untouched.
 */
#include "comm/CommFrame.h"

#include "comm/CommLink.h"

uint8_t gfn_FrameCheck(const uint8_t* text, size_t count) {
    uint8_t check = 0;
    for (size_t i = 0; i < count; ++i) {
        check ^= text[i];
    }
    return static_cast<uint8_t>(check ^ kETX);
}

bool gfn_BuildFrame(const uint8_t* text, size_t count, std::vector<uint8_t>& frame) {
    std::vector<uint8_t> work;
    work.reserve(kMaxFrame);
    work.push_back(kDLE);
    work.push_back(kSTX);
    for (size_t i = 0; i < count; ++i) {
        work.push_back(text[i]);
        if (text[i] == kDLE) {
            work.push_back(kDLE);
        }
        // Keeps room for DLE, ETX and the check byte: 251 plain bytes give 253 here and a full
        // 256-byte frame.
        if (work.size() > kMaxFrame - 3) {
            return false;
        }
    }
    work.push_back(kDLE);
    work.push_back(kETX);
    work.push_back(gfn_FrameCheck(text, count));
    frame = std::move(work);
    return true;
}

#include "data/model/LevelWords.h"

std::string gfn_LevelNumber(int64_t dB) {
    // Plain decimal, the same under every locale.
    return std::to_string(dB);
}

std::string gfn_LevelText(int64_t dB, const std::string& unit) {
    return (dB > 0 ? "+" : "") + gfn_LevelNumber(dB) + " " + unit;
}

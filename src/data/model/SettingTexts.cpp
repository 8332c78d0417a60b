/*
 * Joins numbers to the caller's captions and adds no spaces, so a caption must bring any spacing
 * it needs.
 */
#include "data/model/SettingTexts.h"

std::string gfn_EmrDurationText(int32_t duration, const std::string& unit,
                                const std::string& noLimit) {
    return duration != 0 ? std::to_string(duration) + unit : noLimit;
}

std::string gfn_DsName(const std::string& prefix, int32_t sf, int32_t k) {
    return prefix + std::to_string(sf) + "-" + std::to_string(k);
}

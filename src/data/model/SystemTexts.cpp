/*
 * Composes display texts from stored project fields.
 */
#include "data/model/SystemTexts.h"

#include "data/db/DateTimeText.h"

// The fourth version number is not shown: {2, 1, 0, 5} gives "V2.1.0".
std::string gfn_VersionText(const std::array<int32_t, 4>& version) {
    return "V" + std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
           std::to_string(version[2]);
}

std::string gfn_MakeDateText(const std::string& makeDate) {
    return makeDate.size() >= 8 ? gfn_CnvStrToDate(makeDate.substr(0, 8)) : std::string();
}

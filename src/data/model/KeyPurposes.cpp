/*
 * Maps stored codes to option numbers and item texts with fixed switches and ranges, keeping no
 * state. An emergency key takes two calls: gfn_RmSwOption gives the shared emergency option and
 * gfn_RmSwEmrUse the use within it.
 */
#include "data/model/KeyPurposes.h"

int16_t gfn_RmSwOption(int32_t function, int32_t basePtnId) {
    switch (function) {
        case 3:
            return basePtnId != 0 ? 1 : 15;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            // Codes 4 to 9 become options 2 to 7.
            return static_cast<int16_t>(function - 2);
        case 10:
        case 11:
        case 20:
        case 21:
        case 22:
        case 23:
        case 30:
            return kRmSwOptEmergency;
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            return static_cast<int16_t>(function - 5);
        case 24:
            return 17;
        case 25:
            return 16;
        case 27:
            return 18;
        default:
            return 0;
    }
}

int16_t gfn_RmSwEmrUse(int32_t function) {
    // These cases must stay the same codes as the emergency group in gfn_RmSwOption, or a key
    // would show the emergency option with use -1.
    switch (function) {
        case 10:
            return 0;
        case 20:
        case 21:
        case 22:
        case 23:
            return static_cast<int16_t>(function - 19);
        case 11:
            return 5;
        case 30:
            return 6;
        default:
            return -1;
    }
}

std::string gfn_RmSwTimeOutItem(int32_t value, const std::string& noTimeOut) {
    return value == 21 ? noTimeOut : std::to_string(value);
}

int16_t gfn_RmSwChimeOption(int32_t chimeNo) {
    return chimeNo >= 1 && chimeNo <= 4 ? static_cast<int16_t>(chimeNo - 1) : int16_t{-1};
}

int16_t gfn_CinOption(int32_t function, int32_t basePtnId) {
    // Must precede the range test below, which would return 3 for a base stop too.
    if (function == 3 && basePtnId == 0) {
        return 14;
    }
    if (function >= 1 && function <= 13) {
        return static_cast<int16_t>(function);
    }
    switch (function) {
        case 23:
            return 15;
        case kExtFaultFunctionCode:
            return 16;
        case 30:
            return 17;
        default:
            return 0;
    }
}

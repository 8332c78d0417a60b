#include "shell/lifecycle/SfCountRules.h"

#include <algorithm>

namespace {

// The most SF units one KZ page offers.
constexpr int16_t kSfCountPageOptions = 5;

int16_t& Cnt(typKzStatus& status, int16_t u) {
    return status.KzSf[static_cast<size_t>(u - 1)].SfCnt;
}

int16_t Used(const typKzStatus& status, int16_t u) {
    return status.KzSf[static_cast<size_t>(u - 1)].SfCnt >= 1 ? 1 : 0;
}

// Selects the first option of a page: one SF unit.
void sb_InitOptControl(int16_t& selected) {
    selected = 0;
}

// Clears the counts of the KZ units beyond the KZ count.
void sb_InitSFInf(typKzStatus& status, typSfCntOptions& options) {
    for (int16_t u = 4; u > status.KzCnt; --u) {
        status.KzSf[static_cast<size_t>(u - 1)] = typKzSf{};
        sb_InitOptControl(options[static_cast<size_t>(u - 1)]);
    }
}

// Brings one SF count between one and top and selects its option.
void sb_ChkSFCntOvr(int16_t& count, int16_t top, int16_t& selected) {
    count = std::clamp<int16_t>(count, 1, std::max<int16_t>(1, top));
    selected = static_cast<int16_t>(count - 1);
}

// Brings the counts of the KZ units in use between one and their maximum, in unit order, so
// that later units keep their one SF unit. The counts of units 2 on are read again from
// their options first.
void sb_RoundSFCnt(typKzStatus& status, typSfCntOptions& options) {
    for (int16_t u = 2; u <= status.KzCnt; ++u) {
        Cnt(status, u) = std::max<int16_t>(1, fn_GetSFCnt(options[static_cast<size_t>(u - 1)]));
    }
    for (int16_t u = 1; u <= status.KzCnt; ++u) {
        const auto top = std::min(kSfCountPageOptions, fn_GetSFMax(status, u));
        sb_ChkSFCntOvr(Cnt(status, u), top, options[static_cast<size_t>(u - 1)]);
    }
}

// Sets the maxima of the four KZ units from the counts; 0 beyond the KZ count.
void sb_SetSFInf(typKzStatus& status) {
    for (int16_t u = 1; u <= 4; ++u) {
        status.KzSf[static_cast<size_t>(u - 1)].SfMax =
            u <= status.KzCnt ? fn_GetSFMax(status, u) : int16_t{0};
    }
}

}  // namespace

int16_t fn_GetSFMax(const typKzStatus& s, int16_t u) {
    const auto c = [&s](int16_t k) { return s.KzSf[static_cast<size_t>(k - 1)].SfCnt; };
    switch (u) {
        case 1:
            return static_cast<int16_t>(9 - s.KzCnt);
        case 2:
            return static_cast<int16_t>(8 - (c(1) + Used(s, 3) + Used(s, 4)));
        case 3:
            return static_cast<int16_t>(8 - (c(1) + c(2) + Used(s, 4)));
        case 4:
            return static_cast<int16_t>(8 - (c(1) + c(2) + c(3)));
        default:
            return 0;
    }
}

int16_t fn_GetSFCnt(int16_t selected) {
    return selected < 0 ? int16_t{0} : static_cast<int16_t>(selected + 1);
}

void sb_CtrlSFInf(typKzStatus& status, typSfCntOptions& options, int16_t which, int16_t value) {
    if (which == 0) {
        status.KzCnt = std::clamp<int16_t>(value, 1, 4);
    } else if (which >= 1 && which <= 4) {
        Cnt(status, which) = value;
        options[static_cast<size_t>(which - 1)] = static_cast<int16_t>(value - 1);
    }
    sb_InitSFInf(status, options);
    sb_RoundSFCnt(status, options);
    sb_SetSFInf(status);
}

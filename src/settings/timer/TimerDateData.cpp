// The date texts of the timer dialog's calendar lists, built from the list positions the
// model keeps (the lists show consecutive values, so a position names its value).
#include <cstdio>

#include "data/app/Guard.h"
#include "settings/timer/TimerSetModel.h"

namespace {

// The value shown at a list position as digits, or "" when the list selects nothing.
std::string Shown(int32_t first, int16_t pos, int width) {
    if (pos < 0) {
        return "";
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, first + pos);
    return buf;
}

}  // namespace

std::string clsTimerSetModel::fn_GetDateData(int16_t kind, int32_t side, int32_t day) const {
    return gfn_Guard("fn_GetDateData", std::string(), [&] {
        const auto& w = m_W;
        const bool summer = kind >= 10;
        const int16_t k = static_cast<int16_t>(summer ? kind - 10 : kind);
        if (k == 4 || k == 5) {
            if (summer) {
                return fn_GetDateData(13, k - 4, 0);
            }
            const typDateParts p = HolidayViewDate(k - 4);
            return gfn_DateText(p.Year, p.Month, p.Day);
        }
        if ((k != 0 && k != 2 && k != 3) || side < 0 || side > 1) {
            return std::string();
        }
        const std::size_t e = summer ? static_cast<std::size_t>(14 + 4 * side)
                                     : static_cast<std::size_t>(8 + 3 * side);
        const std::string year = Shown(summer ? kSummerYear : w.FirstYear, w.ListIdx[e], 4);
        const std::string month = Shown(1, w.ListIdx[e + 1], 2);
        switch (k) {
            case 0:
                return year + "/" + month + "/" + Shown(1, w.ListIdx[e + 2], 2);
            case 2:
                return year + "/" + month + "/" + std::to_string(day);
            default:
                return year + month + Shown(1, w.ListIdx[e + 2], 2);
        }
    });
}

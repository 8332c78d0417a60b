#include "data/db/DateTimeText.h"

#include <cstdio>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/db/TextChars.h"
#include "platform/Clock.h"

std::string gfn_CnvStrToDate(const std::string& text) {
    return gfn_Guard("gfn_CnvStrToDate", std::string(), [&] {
        return gfn_CharMid(text, 1, 4) + "/" + gfn_CharMid(text, 5, 2) + "/" +
               gfn_CharMid(text, 7, 2);
    });
}

std::string gfn_CnvStrToTime(const std::string& text, int16_t secFlag) {
    return gfn_Guard("gfn_CnvStrToTime", std::string(), [&] {
        std::string shown = gfn_CharMid(text, 1, 2) + ":" + gfn_CharMid(text, 3, 2);
        if (secFlag == kTrue) {
            shown += ":" + gfn_CharMid(text, 5, 2);
        }
        return shown;
    });
}

std::string gfn_TodayText() {
    const LocalDateTime now = gfn_Clock().Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", now.Year % 10000, now.Month % 100,
                  now.Day % 100);
    return buf;
}

/*
 * Builds the clock, mode, flash and version texts, and reads the unit's clock, version and log
 * replies. Builders choose by g_FCode what to append and return 0, or -2 when the code or the data
 * cannot be sent. Parsers check the reply's length before they index g_RcvText, then pass the
 * values to the answer views, if present, or to the log table. fn_SprAFrame selects the parser by
 * the running operation.
 */
#include "comm/messages/UnitMsgs.h"

#include <chrono>
#include <string>

#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/CommUi.h"
#include "comm/messages/CheckMsgs.h"
#include "comm/messages/CommDateTime.h"
#include "data/app/Guard.h"
#include "data/tables/LogTable.h"
#include "platform/RuntimeFault.h"

namespace {

// 0 Sunday .. 6 Saturday; a date that does not exist fails.
uint8_t fn_WeekDay(const typCommDateTime& t) {
    using namespace std::chrono;
    const year_month_day ymd{year{t.YearH * 256 + t.YearL}, month{t.Month}, day{t.Day}};
    // This test must come before the conversion to sys_days, which would roll a day such as 30
    // February over into March rather than fail.
    if (!ymd.ok() || t.Hour > 23 || t.Minute > 59 || t.Second > 59) {
        throw RuntimeFault(kFaultInternal, "Invalid procedure call or argument");
    }
    return static_cast<uint8_t>(weekday{sys_days{ymd}}.c_encoding());
}

// The clock text must be 14 digits at least; anything else cannot be sent.
void sb_CheckClockText(const std::string& text) {
    if (text.size() < 14) {
        throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
    }
    // Characters after the 14th are not examined.
    for (size_t i = 0; i < 14; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
        }
    }
}

}  // namespace

int16_t fn_BldTime() {
    return gfn_Guard("fn_BldTime", int16_t{-2}, [&]() -> int16_t {
        if (g_FCode == 0x20) {
            return 0;
        }
        if (g_FCode != 0x21) {
            return -2;
        }
        if (g_RecCnt == -1) {
            g_KindFrames = 1;
        }
        sb_CheckClockText(g_SendTimeText);
        typCommDateTime t;
        sb_CnvDate(g_SendTimeText, t);
        // Worked out before the first append, so an impossible date throws, and gives -2, before
        // any clock byte is added. The year goes out as two bytes: 2024 is 7, 232.
        const uint8_t weekDay = fn_WeekDay(t);
        for (uint8_t b : {t.YearH, t.YearL, t.Month, t.Day, t.Hour, t.Minute, t.Second, weekDay}) {
            sb_SetDataB(b);
        }
        return 0;
    });
}

int16_t fn_BldMode() {
    // The mode kind has its own first codes: 'P' goes without data, 'Q' carries the mode byte.
    if (g_FCode == 'P') {
        return 0;
    }
    if (g_FCode == 'Q') {
        sb_SetDataB(g_ModeToSend);
        return 0;
    }
    return -2;
}

int16_t fn_BldFlash() {
    if (g_FCode != 0x21) {
        return -2;
    }
    if (g_RecCnt == -1) {
        g_KindFrames = 1;
    }
    sb_SetDataB(g_FlashFlag);
    return 0;
}

int16_t fn_BldVersion() {
    return g_FCode == 0x20 ? 0 : -2;
}

bool fn_SprKzTime(uint8_t& errCode) {
    return gfn_Guard("fn_SprKzTime", false, [&] {
        // Two codes and the eight bytes that fn_BldTime also sends; the view gets the year to the
        // minute.
        if (g_RcvTextLen != 10) {
            errCode = 201;
            return false;
        }
        const auto& t = g_RcvText;
        const std::array<std::string, 5> texts = {std::to_string(t[2] * 256 + t[3]),
                                                  std::to_string(t[4]), std::to_string(t[5]),
                                                  std::to_string(t[6]), std::to_string(t[7])};
        if (IUnitAnswerViews* views = gfn_CommUi().Answers) {
            views->SetUnitClock(texts);
        }
        return true;
    });
}

bool fn_SprVersion(uint8_t& errCode) {
    return gfn_Guard("fn_SprVersion", false, [&] {
        if (g_RcvTextLen != 4) {
            errCode = 201;
            return false;
        }
        const uint8_t minor = g_RcvText[3];
        // The minor number is shown with two digits: bytes 3 and 5 give "Ver. 3.05".
        const std::string text = "Ver. " + std::to_string(g_RcvText[2]) + "." +
                                 std::to_string(minor / 10) + std::to_string(minor % 10);
        if (IUnitAnswerViews* views = gfn_CommUi().Answers) {
            views->SetKZVersion(text);
        }
        return true;
    });
}

bool fn_SprLog(uint8_t& errCode) {
    return gfn_Guard("fn_SprLog", false, [&] {
        if (g_RcvTextLen != 18) {
            errCode = 205;
            return false;
        }
        const auto& t = g_RcvText;
        typLog rec;
        rec.Id = g_LogRecNo;
        rec.LogDate = fn_GetDate(t[2], t[3], t[4], t[5]);
        rec.LogTime = fn_GetTime(t[6], t[7], t[8]);
        // One byte holds both values, the mode in the high four bits and the code in the low four:
        // 0x23 gives mode 2, code 3.
        rec.LogMvMode = static_cast<uint8_t>(t[9] / 16);
        rec.LogCode = static_cast<uint8_t>(t[9] % 16);
        for (size_t i = 0; i < 8; ++i) {
            rec.LogData[i] = t[10 + i];
        }
        if (gfn_LogAddRs(rec) == -2) {
            errCode = kCommLogStoreFail;
            return false;
        }
        // Advances only after the row is stored, so a failed store does not use up a record
        // number.
        ++g_LogRecNo;
        return true;
    });
}

bool fn_SprAFrame(uint8_t& errCode) {
    switch (g_CommKind) {
        case kCommGetLog:
            return fn_SprLog(errCode);
        case kCommSvChk:
            return fn_SprSvChk(errCode);
        case kCommCnctChk:
            return fn_SprCnctChk(errCode);
        default:
            return false;
    }
}

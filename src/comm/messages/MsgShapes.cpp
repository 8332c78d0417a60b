/*
 * Carries out the small steps that message builders and parsers share: numbering a request,
 * reading payload bytes, and checking a record number or value the unit sent. The checks report a
 * refusal through errCode and their result, and leave it to the calling parser to stop. Progress
 * is kept in globals: g_RecIdx counts the records taken so far and g_RecCnt the planned ones, with
 * -1 for a kind not yet started.
 */
#include "comm/messages/MsgShapes.h"

#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/ProjectSchema.h"
#include "data/tables/AmpZoneTables.h"

int16_t gfn_BldRequest(int16_t requests) {
    gsb_SetDataL(g_RecIdx + 1);
    ++g_RecIdx;
    g_RecCnt = requests;
    return 0;
}

void gsb_SetZeros(int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        sb_SetDataB(0);
    }
}

uint8_t gfn_Pay(int i) {
    // Two code bytes precede the payload; at() throws past the end of the reply instead of reading
    // on.
    return g_RcvText.at(static_cast<size_t>(2 + i));
}

bool gfn_AnyPay(int from, int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        if (gfn_Pay(from + i) != 0) {
            return true;
        }
    }
    return false;
}

int32_t gfn_CommEvOption() {
    // Unit numbers start at 1 and rows at 0; unit 0 wraps to a huge index, which the tests below
    // turn into option 0.
    const auto idx = static_cast<size_t>(g_CommUnitNo - 1);
    return g_CommUnitNo >= 1 && idx < g_KzUnitTbl.size() ? g_KzUnitTbl[idx].EVOption : 0;
}

bool gfn_TakeMonitorAmp(uint8_t p, int32_t& sfId, int32_t& slot, int32_t& ss, uint8_t& errCode) {
    std::vector<typAmp> amps;
    const int16_t n = gfn_AmpSelectRs(0, 0, amps, 0);
    if (n < 1) {
        errCode = 203;
        return false;
    }
    if (p >= 1 && p <= n && static_cast<size_t>(p) <= amps.size()) {
        sfId = amps[static_cast<size_t>(p - 1)].SFId;
        slot = amps[static_cast<size_t>(p - 1)].SFSlotNo;
        ss = 1;
    }
    return true;
}

enmRecNo gfn_RecNo(uint8_t number, uint8_t& errCode) {
    if (number == 0) {
        return enmRecNo::Nothing;
    }
    if (number != g_ReqRecNo) {
        errCode = 202;
        return enmRecNo::Wrong;
    }
    return enmRecNo::Match;
}

bool gfn_UnitValueFits(const char* table, const char* field, int64_t value, uint8_t& errCode) {
    if (gfn_NumberAllowed(gfn_ProjectField(table, field).Allowed, value)) {
        return true;
    }
    errCode = 203;
    return false;
}

bool gfn_UnitTextFits(const char* table, const char* field, const std::string& text,
                      uint8_t& errCode) {
    if (gfn_TextAllowed(gfn_ProjectField(table, field).Allowed, text)) {
        return true;
    }
    errCode = 203;
    return false;
}

int64_t gfn_RowsChanged() {
    return g_ProjectDb.RowsReached();
}

void gsb_EarlyEnd(int32_t stepsLeft) {
    gsb_UpdProgress(stepsLeft);
    g_SCode = fn_SuccessorOf(g_SCode);
    g_DayHalf = 1;
    // Index 0 with count -1 is the not-started state, so the following kind asks for record 1
    // first.
    g_RecIdx = 0;
    g_RecCnt = -1;
}

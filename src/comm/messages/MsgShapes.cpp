#include "comm/messages/MsgShapes.h"

#include <sqlite3.h>

#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"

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
    const auto idx = static_cast<size_t>(g_CommUnitNo - 1);
    return g_CommUnitNo >= 1 && idx < g_KzUnitTbl.size() ? g_KzUnitTbl[idx].EVOption : 0;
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

int64_t gfn_RowsChanged() {
    sqlite3* db = g_ProjectDb.Handle();
    return db == nullptr ? 0 : sqlite3_total_changes64(db);
}

void gsb_EarlyEnd(int32_t stepsLeft) {
    gsb_UpdProgress(stepsLeft);
    g_SCode = fn_SuccessorOf(g_SCode);
    g_DayHalf = 1;
    g_RecIdx = 0;
    g_RecCnt = -1;
}

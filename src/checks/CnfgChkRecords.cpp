/*
 * Builds the project side of the configuration check from the database tables and the unit and
 * slot tables in memory. gfn_BuildCnfgChkRecords() resets the three global records, reads both
 * tables, and only then fills the records, so a failed read leaves them in their reset state. The
 * entry positions must match those the dialog's writers read.
 */
#include "checks/CnfgChkRecords.h"

#include <vector>

#include "data/app/Guard.h"
#include "data/model/TableIo.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/RmTable.h"

namespace {

constexpr size_t kShown = 8;

// Keeps the low 8 bits only, so 256 would become 0.
uint8_t fn_Byte(int32_t v) {
    return static_cast<uint8_t>(v);
}

bool fn_IsAmpModule(int32_t module) {
    return module == 2 || module == 9 || module == 10 || module == 11;
}

const typAmp* fn_FindAmp(const std::vector<typAmp>& amps, int32_t sfId, int32_t slot) {
    for (const typAmp& a : amps) {
        if (a.SFId == sfId && a.SFSlotNo == slot) {
            return &a;
        }
    }
    return nullptr;
}

// Reads a table; false after reporting message 99/MsgNo when the read failed.
template <class Row, class Select>
bool fn_Read(std::vector<Row>& rows, int16_t msgNo, Select select) {
    const int16_t n = select(rows);
    // Only -2 counts as a failed read. Any other negative result is taken as an empty table and
    // still returns true.
    if (n == -2) {
        rows.clear();
        gsb_LogTableError(msgNo, 0);
        return false;
    }
    if (n < 0) {
        rows.clear();
    }
    return true;
}

void sb_BuildKz() {
    g_CnfgChkKz[0] = 1;
    if (!g_KzUnitTbl.empty()) {
        g_CnfgChkKz[1] = fn_Byte(g_KzUnitTbl[0].EVOption);
    }
    // Slot s is stored at s + 1, behind the two unit entries. A slot not found in the table keeps
    // its reset value.
    for (int32_t s = 1; s <= 8; ++s) {
        const int16_t idx = fn_FindKZSlotIdx(g_KzSlotTbl, 1, s);
        if (idx >= 0) {
            g_CnfgChkKz[static_cast<size_t>(s + 1)] =
                fn_Byte(g_KzSlotTbl[static_cast<size_t>(idx)].Module);
        }
    }
}

void sb_BuildSf(const std::vector<typAmp>& amps) {
    // A negative SfCnt is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. The smallest of the three limits wins, so no index passes the end of g_SfUnitTbl.
    const size_t count = std::min<size_t>(
        {kShown, static_cast<size_t>(std::max<int16_t>(g_KzStatus.SfCnt, 0)), g_SfUnitTbl.size()});
    for (size_t i = 0; i < count; ++i) {
        typCnfgChkSf& rec = g_CnfgChkSf[i];
        // The record follows the position in the table, while slots and amplifiers are looked up
        // by SFId.
        const int32_t sfId = g_SfUnitTbl[i].SFId;
        rec[0] = 1;
        for (int32_t s = 1; s <= 10; ++s) {
            const int16_t idx = fn_FindSFSlotIdx(g_SfSlotTbl, sfId, s);
            if (idx < 0) {
                continue;
            }
            const int32_t module = g_SfSlotTbl[static_cast<size_t>(idx)].Module;
            rec[static_cast<size_t>(s)] = gfn_CnfgChkModuleCode(module);
            // Tests the table's module number, not the converted code: module 9 is stored as 3,
            // which would fail this test.
            if (fn_IsAmpModule(module)) {
                if (const typAmp* amp = fn_FindAmp(amps, sfId, s)) {
                    rec[static_cast<size_t>(s + 11)] = fn_Byte(amp->EQ);
                }
            }
        }
    }
}

void sb_BuildRm(const std::vector<typRm>& rms) {
    for (size_t i = 0; i < std::min(kShown, rms.size()); ++i) {
        g_CnfgChkRm[i] = typCnfgChkRm{{1, fn_Byte(rms[i].Device), fn_Byte(rms[i].Unit)}};
    }
}

}  // namespace

// Renumbers four modules (2 to 1, 6 to 7, 7 to 8, 9 to 3) and passes the others through, so 10
// stays 10.
uint8_t gfn_CnfgChkModuleCode(int32_t module) {
    switch (module) {
        case 2:
            return 1;
        case 6:
            return 7;
        case 7:
            return 8;
        case 9:
            return 3;
        default:
            return fn_Byte(module);
    }
}

bool gfn_BuildCnfgChkRecords() {
    return gfn_Guard("sb_InitData", false, [] {
        std::vector<typRm> rms;
        std::vector<typAmp> amps;
        // The reset comes first because the builders write only entries they have data for; values
        // of an earlier project would otherwise remain.
        gsb_InitChkInf(g_CnfgChkKz, g_CnfgChkSf, g_CnfgChkRm);
        // When the first read fails the second is skipped, so only one error is reported.
        if (!fn_Read(rms, 110, [](auto& r) { return gfn_RmSelectRs(0, 0, 0, r); }) ||
            !fn_Read(amps, 100, [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); })) {
            return false;
        }
        sb_BuildKz();
        sb_BuildSf(amps);
        sb_BuildRm(rms);
        return true;
    });
}

/*
 * Derives one 0-or-1 flag for an SF unit from g_System and the slot table, and stores it in both
 * Amp and StandbyAmp of the unit's row.
 */
#include "data/model/SfConnect.h"

#include <cstddef>

#include "data/app/DbErrLog.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/SfTables.h"

int16_t gsb_UpdSFConnect(int32_t SFId) {
    return gfn_Guard("gsb_UpdSFConnect", int16_t{-2}, [&]() -> int16_t {
        // Unit 1 has no preceding unit to link to; the range test also keeps SFId - 1 a sensible
        // index below.
        if (SFId > g_KzStatus.SfCnt || SFId == 1 || SFId < 1) {
            return 0;
        }
        const typSf& row = g_SfUnitTbl.at(static_cast<std::size_t>(SFId - 1));
        if (row.KZId != 1) {
            return 0;
        }
        int32_t flag = 0;
        if (g_System.Sv != 0) {
            for (int16_t i = 0;
                 i < g_KzStatus.SfSlotCnt && static_cast<std::size_t>(i) < g_SfSlotTbl.size();
                 ++i) {
                const typSfSlot& slot = g_SfSlotTbl[static_cast<std::size_t>(i)];
                // Stopping here relies on slot rows in ascending SFId order: for unit 3, a module
                // 8 in unit 2 is met before the first row of unit 3 ends the search.
                if (slot.SFId >= SFId) {
                    break;
                }
                if (slot.SFId == SFId - 1 && slot.Module == 8) {
                    flag = 1;
                    break;
                }
            }
        }
        if (row.StandbyAmp == flag && row.Amp == flag) {
            return 0;
        }
        // The row is written first: memory takes the flags only once the project holds them.
        typSf changed = row;
        changed.StandbyAmp = flag;
        changed.Amp = flag;
        if (gfn_SFUpDateRs(changed) == -2) {
            gsb_CtrlDBErr(g_DbErrFlag, 10, g_DlgId, SFId, 0);
            g_DbErrFlag = 1;
            return -2;
        }
        g_SfUnitTbl.at(static_cast<std::size_t>(SFId - 1)) = changed;
        return 0;
    });
}

#include "data/model/ReadData.h"

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/model/TopologyCheck.h"

#include <utility>
#include "data/tables/TableAccess.h"
#include "data/tables/TableFrame.h"

namespace {

// The count of damaged-file messages when the load began: a reader that failed on a value
// of the file has told the user so, naming the file, and that one message is enough.
uint32_t s_DamageShownAtStart = 0;

// Shows load message 0/number, unless the file was just reported damaged, and gives the
// load's failure result.
int16_t LoadFailed(int16_t number) {
    if (gfn_DamageMessagesShown() == s_DamageShownAtStart) {
        gfn_DspMsg(0, number, kTrue, "", "", "");
    }
    return -2;
}

}  // namespace

int16_t gfn_ReadTopology(typTopology& t) {
    if (gfn_SystemSelectRs(t.System) == -2) {
        return 0;
    }
    if (gfn_KZSelectRs(0, t.KzUnits) <= 0) {
        return 1;
    }
    if (gfn_KzSlotSelectRs(0, 0, t.KzSlots) <= 0) {
        return 2;
    }
    if (t.System.RunType == 0) {
        if (gfn_SFSelectRs(0, t.SfUnits, 1) <= 0) {
            return 3;
        }
        if (gfn_SfSlotSelectRs(0, 0, t.SfSlots) <= 0) {
            return 4;
        }
    }
    return -1;
}

int16_t gfn_ReadData() {
    return gfn_Guard("gfn_ReadData", int16_t{-2}, []() -> int16_t {
        // Everything is read, checked and counted aside; the model is replaced only when all
        // of it succeeded, so a failed load leaves the earlier project's model in place.
        typTopology t;
        s_DamageShownAtStart = gfn_DamageMessagesShown();
        if (const int16_t failed = gfn_ReadTopology(t); failed >= 0) {
            return LoadFailed(failed);
        }
        if (const std::string fault = gfn_TopologyFault(t); !fault.empty()) {
            gfn_DspMsg(0, kMsgUnitsUnusable, kTrue, g_ProjectDb.FileName(), fault, "");
            return -2;
        }
        gsb_CountTopology(t);
        gsb_SetTopology(std::move(t));
        return 0;
    });
}

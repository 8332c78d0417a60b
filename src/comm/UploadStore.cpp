#include "comm/UploadStore.h"

#include "comm/CommEnd.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/model/TopologyCheck.h"
#include "data/model/ZoneMapBounds.h"
#include "data/project/UploadMark.h"

uint8_t gfn_UploadUnusable(std::string& fault) {
    fault.clear();
    if (gfn_ClearZonesBeyond() != 0) {
        return kCommDbFail;
    }
    typTopology t;
    if (gfn_ReadTopology(t) >= 0) {
        return kCommDbFail;
    }
    fault = gfn_TopologyFault(t);
    if (fault.empty()) {
        fault = gfn_KzWithoutSfFault(t);
    }
    return fault.empty() ? uint8_t{0} : uint8_t{kCommUnitsUnusable};
}

bool gfn_CommitUpload() {
    return gfn_MarkUploadPending(g_ProjectDb, false) == kTrue && g_ProjectDb.CommitTrans() == kTrue;
}

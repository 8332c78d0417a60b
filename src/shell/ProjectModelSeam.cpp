#include "shell/ProjectModelSeam.h"

#include <memory>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

namespace {

typProjectTexts g_Texts;

// Message 0/0: the project's system row cannot be read.
int16_t fn_ReadSystemRow() {
    std::unique_ptr<clsRecordSet> rs;
    const int16_t result =
        g_ProjectDb.SelectDB(rs, "SystemName, ApExpl, Warning", "system_tbl", "", "Id = 1", "");
    if (result != kDbDone || !rs) {
        gfn_DspMsg(0, 0, kTrue, "", "", "");
        return kDbFailure;
    }
    g_Texts.SystemName = rs->Fields(0).AsTextOrEmpty();
    g_Texts.ApExpl = rs->Fields(1).AsTextOrEmpty();
    g_Texts.Warning = rs->Fields(2).AsTextOrEmpty();
    return kDbDone;
}

typProjectModelSeam fn_SystemRowReader() {
    return {fn_ReadSystemRow, [] { return g_Texts; }};
}

typProjectModelSeam g_Seam = fn_SystemRowReader();

}  // namespace

typProjectModelSeam& gfn_ProjectModel() {
    return g_Seam;
}

void gsb_ResetProjectModel() {
    g_Texts = {};
    g_Seam = fn_SystemRowReader();
}

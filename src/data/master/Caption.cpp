#include "data/master/Caption.h"

#include "data/app/Guard.h"
#include "data/db/clsDataBase.h"
#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"

std::vector<std::string> g_Caption;
std::vector<std::string> g_CaptionEN;

namespace {

// Reads every row of the caption table into target, in stored order, and adds the empty
// end marker. A table of more than 32767 rows stops with an overflow after its 32768th text,
// before the end marker.
int16_t fn_CaptionSelect(const char* procName, const std::string& key,
                         std::vector<std::string>& target) {
    target.clear();
    return gfn_Guard(procName, static_cast<int16_t>(kDbDone), [&] {
        int16_t n = 0;
        if (gfn_MasterEachRow(g_NameCol, key, "", "", [&](const clsRecordSet& rs) {
                n = gfn_StoreListText(target, n, rs.Fields(0));
            }) != kDbDone) {
            return static_cast<int16_t>(kDbFailure);
        }
        target.resize(static_cast<size_t>(n) + 1);
        return n == 0 ? static_cast<int16_t>(kDbFailure) : static_cast<int16_t>(kDbDone);
    });
}

}  // namespace

int16_t gfn_CaptionSelectRs(const std::string& key) {
    return fn_CaptionSelect("gfn_CaptionSelectRs", key, g_Caption);
}

int16_t gfn_CaptionSelectRsEN(const std::string& key) {
    return fn_CaptionSelect("gfn_CaptionSelectRsEN", key, g_CaptionEN);
}

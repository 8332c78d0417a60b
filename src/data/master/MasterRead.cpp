#include "data/master/MasterRead.h"

#include <limits>
#include <memory>

#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"

int16_t gfn_MasterEachRow(const std::string& SqlSel, const std::string& SqlTbl,
                          const std::string& SqlWhr, const std::string& SqlOdr,
                          const std::function<void(const clsRecordSet&)>& onRow) {
    std::unique_ptr<clsRecordSet> rs;
    const int16_t result = g_MasterDb.SelectDB(rs, SqlSel, SqlTbl, "", SqlWhr, SqlOdr);
    if (result != kDbDone) {
        return result;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        onRow(*rs);
    }
    rs->Close();
    return result;
}

int16_t gfn_StoreListText(std::vector<std::string>& list, int16_t n, const DbValue& value) {
    // The element is made before the value is read, so a row that cannot be read leaves an
    // empty text at its place and a walk over the list stops there.
    list.resize(static_cast<size_t>(n) + 1);
    list[static_cast<size_t>(n)] = value.AsText();
    if (n == std::numeric_limits<int16_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(n + 1);
}

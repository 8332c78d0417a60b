#include "data/tables/SystemUpdate.h"

#include "data/tables/SvFactTable.h"
#include "data/tables/SystemTable.h"
#include "data/tables/TableFrame.h"

namespace {

constexpr int16_t kUpdateFailed = -1;
constexpr int16_t kAddFailed = -2;
constexpr int16_t kSeedFailed = -3;

// Whether the system row exists: 0 yes, -1 no, -2 unknown. The full read says so, and then
// read is true with the row in stored; when it fails on a damaged row, a read of the key alone
// decides, so that a row that cannot be read is rewritten rather than taken for missing (its
// add would change nothing).
int16_t fn_SystemRowState(typSystem& stored, bool& read) {
    const int16_t r = gfn_SystemSelectRs(stored);
    read = r == kDbDone;
    if (r != kDbFailure) {
        return r;
    }
    std::unique_ptr<clsRecordSet> rs;
    return g_ProjectDb.SelectDB(rs, "Id", gfn_SystemDesc().Table(), "", "Id=1", "");
}

int16_t fn_SeedSvFact() {
    if (g_ProjectDb.CountDB(gfn_SvFactDesc().Table()) > 0) {
        return kDbDone;  // existing supervision factors are never changed or completed
    }
    typSavPF row{};
    for (int32_t n = 1; n <= kSvFactDefaultRows; ++n) {
        row.SvFactID = n;
        if (gfn_SerAddRs(row) != kDbDone) {
            return kSeedFailed;
        }
    }
    return kDbDone;
}

}  // namespace

int16_t fnc_SystemUpdate(const typSystem& rec) {
    return gfn_Guard("fnc_SystemUpdate", kSeedFailed, [&]() -> int16_t {
        clsTableTrans trans;
        typSystem stored;
        bool read = false;
        const int16_t state = fn_SystemRowState(stored, read);
        if (state == kDbFailure) {
            return kAddFailed;
        }
        // A row read whole gets only the fields that differ; one that could not be read, the
        // whole record.
        if (state == kDbNoRows) {
            if (gfn_SystemAddRs(rec) != kDbDone) {
                return kAddFailed;
            }
        } else if ((read ? gfn_SystemUpDateChanged(stored, rec) : gfn_SystemUpDateRs(rec)) !=
                   kDbDone) {
            return kUpdateFailed;
        }
        if (const int16_t seeded = fn_SeedSvFact(); seeded != kDbDone) {
            return seeded;
        }
        return trans.Commit() ? int16_t{kDbDone} : kSeedFailed;
    });
}

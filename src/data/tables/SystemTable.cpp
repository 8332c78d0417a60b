/*
 * Binds the system record to its one row and runs select, update and add on it through the shared
 * frames. The writers take their statements from one descriptor, while the select finds its row by
 * a fixed condition. The update that reads first chains the others: it selects the stored row,
 * then writes the differences or the whole record.
 */
#include "data/tables/SystemTable.h"

#include "data/tables/TableFrame.h"

namespace {
constexpr const char* kRowOne = "Id=1";
}

const clsTableDesc<typSystem>& gfn_SystemDesc() {
    using R = typSystem;
    // Built on the first call and shared from then on. The literal 1 stands in the statement text
    // itself, so Id is read from the row but its member is never bound to a write. Version
    // elements 0 to 2 go to columns Version1 to Version3.
    static const clsTableDesc<R> desc(
        "system_tbl", Col("Id", &R::Id).Always("1"), Col("RunType", &R::RunType),
        Col("RunMode", &R::RunMode), Col("Sv", &R::Sv), Col("BatIntvl", &R::BatIntvl),
        Col("SSSv", &R::SSSv), Col("Mixing", &R::Mixing), Col("MakeDate", &R::MakeDate),
        Col("ProjName", &R::ProjName).ViaRsData(), Col("MakePerson", &R::MakePerson).ViaRsData(),
        Run("Version", &R::Version, 1, 3), Col("SystemName", &R::SystemName).ViaRsData(),
        Col("ApExpl", &R::ApExpl).ViaRsData(), Col("Warning", &R::Warning).ViaRsData(),
        Col("SmrTmStr", &R::SmrTmStr).ViaRsData(), Col("SmrTmEnd", &R::SmrTmEnd).ViaRsData(),
        Col("ImpTime", &R::ImpTime).ViaRsData(), Col("ImpIntv", &R::ImpIntv),
        Col("ImpUnit", &R::ImpUnit), Col("BatTime", &R::BatTime).ViaRsData(),
        Col("BatCycle", &R::BatCycle), Col("SmrTmEnabled", &R::SmrTmEnabled),
        Col("StbySvInterval", &R::StbySvInterval), Col("StbySvUnit", &R::StbySvUnit));
    return desc;
}

int16_t gfn_SystemSelectRs(typSystem& rec) {
    return gfn_Guard("gfn_SystemSelectRs", kTblFailed, [&] {
        std::unique_ptr<clsRecordSet> rs;
        const int16_t r = gfn_OpenRows(rs, gfn_SystemDesc().Table(), kRowOne, "");
        if (r == kDbDone) {
            // Read into a copy so that a failure halfway leaves the caller's record as it was.
            typSystem read = rec;
            // Caught here rather than left to the guard, so that the report gets the table's name.
            // A Null in a number column ends up here.
            try {
                gfn_SystemDesc().ReadRow(*rs, read);
            } catch (const std::exception& e) {
                gsb_ReportDamagedRows("gfn_SystemSelectRs", gfn_SystemDesc().Table(), e);
                return kTblFailed;
            }
            rec = read;
        }
        return r;
    });
}

int16_t gfn_SystemUpDateRs(const typSystem& rec) {
    return gfn_UpdateRow("gfn_SystemUpDateRs", gfn_SystemDesc(), rec);
}

int16_t gfn_SystemUpDateChanged(const typSystem& before, const typSystem& rec) {
    return gfn_UpdateChangedFoundRow("gfn_SystemUpDateRs", gfn_SystemDesc(), before, rec);
}

int16_t gfn_SystemUpDateAsStored(const typSystem& rec) {
    typSystem stored;
    // No row and a failed read take the same branch, the full update.
    return gfn_SystemSelectRs(stored) == kDbDone ? gfn_SystemUpDateChanged(stored, rec)
                                                 : gfn_SystemUpDateRs(rec);
}

int16_t gfn_SystemAddRs(const typSystem& rec) {
    return gfn_AddRow("gfn_SystemAddRs", gfn_SystemDesc(), rec);
}

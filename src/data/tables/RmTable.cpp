/*
 * Reads and writes the rows of rm_tbl as typRm records through one descriptor, with the select and
 * the delete choosing their rows by the same key cascade.
 */
#include "data/tables/RmTable.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

const clsTableDesc<typRm>& gfn_RmDesc() {
    using R = typRm;
    static const clsTableDesc<R> desc(
        "rm_tbl", Col("KZId", &R::KZId), Col("KZSlotNo", &R::KZSlotNo), Col("RMNo", &R::RMNo),
        Col("Name", &R::Name), Col("Device", &R::Device), Col("Kind", &R::Kind),
        Col("Unit", &R::Unit), Col("MicCheck", &R::MicCheck), Col("Compressor", &R::Compressor),
        Col("Password", &R::Password), Col("EmrBtn", &R::EmrBtn));
    return desc;
}

int16_t gfn_RmSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, std::vector<typRm>& recs) {
    // Shape B keeps an empty result (-1) apart from a failed read (-2), so callers must not take
    // every negative result as a failure.
    return gfn_SelectRows("gfn_RmSelectRs", gfn_RmDesc(), enmSelShape::B, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}}),
                          "KZId,KZSlotNo,RMNo");
}

int16_t gfn_RmUpDateRs(typRm& rec) {
    // Set in the caller's own record before the write, so it stays 1 there even when the write
    // fails.
    rec.MicCheck = 1;
    return gfn_UpdateRow("gfn_RmUpDateRs", gfn_RmDesc(), rec);
}

int16_t gfn_RmAddRs(typRm& rec) {
    rec.MicCheck = 1;
    return gfn_AddRow("gfn_RmAddRs", gfn_RmDesc(), rec);
}

int16_t gfn_RmDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo) {
    return gfn_DeleteRows("gfn_RmDeleteRs", gfn_RmDesc().Table(),
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}}));
}

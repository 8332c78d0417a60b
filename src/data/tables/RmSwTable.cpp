/*
 * Reads, writes, counts and deletes the rows of rmsw_tbl as typRmSw records, using one descriptor
 * for the columns and the table name. Two selects serve different callers: one treats 0 as a key
 * not given and cannot tell a failed read from an empty one, the other wants the full key of one
 * RM and reports the failure. The count and the delete of a range of keys build their condition in
 * the same helper, so with equal arguments they cover the same rows.
 */
#include "data/tables/RmSwTable.h"

#include <string>

#include "data/db/DbGlobals.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {
constexpr const char* kRmSwRowOrder = "KZId,KZSlotNo,RMNo,SWNo";
}

const clsTableDesc<typRmSw>& gfn_RmSwDesc() {
    using R = typRmSw;
    // Run maps a series of numbered columns to one array member: Zone1 to Zone13 and Cout1 to
    // Cout16.
    static const clsTableDesc<R> desc(
        "rmsw_tbl", Col("KZId", &R::KZId), Col("KZSlotNo", &R::KZSlotNo), Col("RMNo", &R::RMNo),
        Col("SWNo", &R::SWNo), Col("Name", &R::Name), Col("Function", &R::Function),
        Run("Zone", &R::Zone, 1, 13), Run("Cout", &R::Cout, 1, 16),
        Col("Pulse_Level", &R::Pulse_Level), Col("TalkSwType", &R::TalkSwType),
        Col("Timeout", &R::Timeout), Col("OnChime", &R::OnChime), Col("OffChime", &R::OffChime),
        Col("ChimeNo", &R::ChimeNo), Col("SFId", &R::SFId), Col("SFSlotNo", &R::SFSlotNo),
        Col("SSNo", &R::SSNo), Col("EVNo", &R::EVNo), Col("BasePtnID", &R::BasePtnID),
        Col("CoutPtnID", &R::CoutPtnID), Col("VolPtnID", &R::VolPtnID),
        Col("EVNo_War", &R::EVNo_War), Col("EVNo_Eva", &R::EVNo_Eva), Col("EVNo_Fal", &R::EVNo_Fal),
        Col("EVNo_Res", &R::EVNo_Res), Col("SvFactID", &R::SvFactID), Col("EmrPtnID", &R::EmrPtnID),
        Col("TimeoutPass", &R::TimeoutPass));
    return desc;
}

int16_t gfn_RmSwSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t SWNo,
                         std::vector<typRmSw>& recs, int32_t Function) {
    auto where = [&]() -> std::string {
        if (KZId == 0) {
            // Function counts in this branch alone: once a unit is given it is ignored, just as
            // slot, RM and key number are ignored here.
            return Function != 0 ? gfn_KeyTerm("Function", Function) : "";
        }
        // Without a slot the RM and key numbers are dropped, and the whole unit is read. With slot
        // 2, RM 0 and key 5, key 5 of each RM in that slot is read.
        if (KZSlotNo == 0) {
            return gfn_KeyTerm("KZId", KZId);
        }
        // With the slot given, the key number counts even when the RM number is not given.
        return gfn_JoinTerms({gfn_KeyTerms({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}}),
                              RMNo != 0 ? gfn_KeyTerm("RMNo", RMNo) : "",
                              SWNo != 0 ? gfn_KeyTerm("SWNo", SWNo) : ""});
    };
    return gfn_SelectRows("gfn_RmSwSelectRs", gfn_RmSwDesc(), enmSelShape::A, recs, where,
                          kRmSwRowOrder);
}

int16_t gfn_RmSwSelectKeys(int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                           std::vector<typRmSw>& recs) {
    // The three keys are taken as they stand, with no test for 0 as in gfn_RmSwSelectRs, so the
    // caller must know all of them.
    const std::string where =
        gfn_KeyTerms({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}});
    return gfn_SelectRows("gfn_RmSwSelectRs", gfn_RmSwDesc(), enmSelShape::B, recs, where,
                          kRmSwRowOrder);
}

int16_t gfn_RmSwUpDateRs(const typRmSw& rec) {
    return gfn_UpdateRow("gfn_RmSwUpDateRs", gfn_RmSwDesc(), rec);
}

int16_t gfn_RmSwUpDateChanged(const typRmSw& before, const typRmSw& rec) {
    return gfn_UpdateChangedRow("gfn_RmSwUpDateRs", gfn_RmSwDesc(), before, rec);
}

int16_t gfn_RmSwAddRs(const typRmSw& rec) {
    return gfn_AddRow("gfn_RmSwAddRs", gfn_RmSwDesc(), rec);
}

int16_t gfn_RmSwDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t SWNo) {
    // The plain key cascade, not the condition of gfn_RmSwSelectRs: do not assume that the same
    // four arguments cover the same rows in both.
    return gfn_DeleteRows(
        "gfn_RmSwDeleteRs", gfn_RmSwDesc().Table(),
        gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}, {"SWNo", SWNo}}));
}

namespace {

std::string fn_RangeWhere(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t firstSWNo,
                          int32_t lastSWNo) {
    // Both ends belong to the range: 11 to 20 covers up to ten keys, and a first number above the
    // last matches none.
    return gfn_JoinTerms({gfn_KeyTerms({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}}),
                          "SWNo>=" + std::to_string(firstSWNo),
                          "SWNo<=" + std::to_string(lastSWNo)});
}

}  // namespace

int32_t gfn_RmSwCountRange(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t firstSWNo,
                           int32_t lastSWNo) {
    int32_t count = 0;
    const int16_t read = g_ProjectDb.SelectEach(
        "SWNo", gfn_RmSwDesc().Table(), fn_RangeWhere(KZId, KZSlotNo, RMNo, firstSWNo, lastSWNo),
        "", [&count](const clsRecordSet&) { ++count; });
    // Only -2 is passed on; a read that finds no row never runs the callback and so gives 0.
    return read == -2 ? -2 : count;
}

int16_t gfn_RmSwDeleteRange(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t firstSWNo,
                            int32_t lastSWNo) {
    return gfn_DeleteRows("gfn_RmSwDeleteRange", gfn_RmSwDesc().Table(),
                          fn_RangeWhere(KZId, KZSlotNo, RMNo, firstSWNo, lastSWNo));
}

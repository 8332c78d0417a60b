/*
 * Stores and reads the control-output and control-input terminals, which share the same four key
 * columns. Selects build their condition with a cascade in which 0 widens the result, while
 * deletes build theirs from a mode and take the numbers literally. Both conditions then go to the
 * shared row helpers with the table's description or name. The input select has a second way in,
 * by function code, which applies only when no unit is given.
 */
#include "data/tables/CtrTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

// Keeps the two selects on the same keys. TermNo is not among them, so even a full key such as
// KZId 2, SFId 5, SFSlotNo 3 returns every terminal of that slot.
std::string fn_TerminalCascade(int32_t KZId, int32_t SFId, int32_t SFSlotNo) {
    return gfn_KeyCascade({{"KZId", KZId}, {"SFId", SFId}, {"SFSlotNo", SFSlotNo}});
}

// The id and slot number are written whatever they hold: 0 is no wildcard here.
std::string fn_DeleteWhere(int32_t id, int32_t SFSlotNo, int32_t mode) {
    switch (mode) {
        case kCtrDelKz:
            // Matches on KZId alone, so the rows of SF units stored under this KZ unit are
            // included, whatever their SFId and SFSlotNo.
            return gfn_KeyTerm("KZId", id);
        case kCtrDelSf:
            return gfn_KeyTerm("SFId", id);
        case kCtrDelSfSlot:
            // Mode 2 with id 5 and slot 0 means exactly the rows with SFId 5 and SFSlotNo 0; a
            // cascade would read that 0 as a wildcard.
            return gfn_KeyTerms({{"SFId", id}, {"SFSlotNo", SFSlotNo}});
        default:
            // Yields an empty condition, which the delete applies to the whole table, so a mode
            // outside the enum has the widest effect.
            return {};
    }
}

}  // namespace

const clsTableDesc<typCOut>& gfn_CtrOutDesc() {
    using R = typCOut;
    static const clsTableDesc<R> desc("cout_tbl", Col("KZId", &R::KZId), Col("SFId", &R::SFId),
                                      Col("SFSlotNo", &R::SFSlotNo), Col("TermNo", &R::TermNo),
                                      Col("Name", &R::Name));
    return desc;
}

const clsTableDesc<typCIn>& gfn_CtrInDesc() {
    using R = typCIn;
    static const clsTableDesc<R> desc(
        "cin_tbl", Col("KZId", &R::KZId), Col("SFId", &R::SFId), Col("SFSlotNo", &R::SFSlotNo),
        Col("TermNo", &R::TermNo), Col("Name", &R::Name), Col("Function", &R::Function),
        Col("VolWidth", &R::VolWidth), Col("Monitor_SFID", &R::Monitor_SFID),
        Col("Monitor_SFSlotNo", &R::Monitor_SFSlotNo), Col("Monitor_SSNo", &R::Monitor_SSNo),
        Col("IntPtnID", &R::IntPtnID), Col("EVPtnID", &R::EVPtnID), Col("BasePtnID", &R::BasePtnID),
        Col("CoutPtnID", &R::CoutPtnID), Col("VolPtnID", &R::VolPtnID),
        Col("EmrPtnID", &R::EmrPtnID), Col("CoutTermNo", &R::CoutTermNo),
        Col("CinFaultCheck", &R::CinFaultCheck));
    return desc;
}

int16_t gfn_CtrOutSelectRs(int32_t KZId, int32_t SFId, int32_t SFSlotNo,
                           std::vector<typCOut>& recs) {
    return gfn_SelectRows("gfn_CtrOutSelectRs", gfn_CtrOutDesc(), enmSelShape::A, recs,
                          fn_TerminalCascade(KZId, SFId, SFSlotNo), kCtrOrder);
}

int16_t gfn_CtrOutUpDateRs(const typCOut& rec) {
    return gfn_UpdateRow("gfn_CtrOutUpDateRs", gfn_CtrOutDesc(), rec);
}

int16_t gfn_CtrOutAddRs(const typCOut& rec) {
    return gfn_AddRow("gfn_CtrOutAddRs", gfn_CtrOutDesc(), rec);
}

// The meaning of id depends on mode: a KZ unit number for kCtrDelKz, an SF unit number for the
// other two named modes. SFSlotNo counts only for kCtrDelSfSlot.
int16_t gfn_CtrOutDeleteRs(int32_t id, int32_t SFSlotNo, int32_t mode) {
    return gfn_DeleteRows("gfn_CtrOutDeleteRs", gfn_CtrOutDesc().Table(),
                          fn_DeleteWhere(id, SFSlotNo, mode));
}

int16_t gfn_CtrInSelectRs(int32_t KZId, int32_t SFId, int32_t SFSlotNo, std::vector<typCIn>& recs,
                          int32_t Function) {
    // A unit number takes precedence and Function is then ignored. With KZId 0, SFId and SFSlotNo
    // are ignored instead: KZId 0, SFId 4, Function 7 reads the inputs of function 7 in every
    // unit. When KZId and Function are both 0, every row is read.
    const std::string where = KZId != 0       ? fn_TerminalCascade(KZId, SFId, SFSlotNo)
                              : Function != 0 ? gfn_KeyTerm("Function", Function)
                                              : std::string();
    return gfn_SelectRows("gfn_CtrInSelectRs", gfn_CtrInDesc(), enmSelShape::A, recs, where,
                          kCtrOrder);
}

int16_t gfn_CtrInUpDateRs(const typCIn& rec) {
    return gfn_UpdateRow("gfn_CtrInUpDateRs", gfn_CtrInDesc(), rec);
}

int16_t gfn_CtrInAddRs(const typCIn& rec) {
    return gfn_AddRow("gfn_CtrInAddRs", gfn_CtrInDesc(), rec);
}

int16_t gfn_CtrInDeleteRs(int32_t id, int32_t SFSlotNo, int32_t mode) {
    return gfn_DeleteRows("gfn_CtrInDeleteRs", gfn_CtrInDesc().Table(),
                          fn_DeleteWhere(id, SFSlotNo, mode));
}

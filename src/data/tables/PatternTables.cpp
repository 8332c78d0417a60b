/*
 * Stores and reads four kinds of patterns that belong to a KZ unit: control-output, interrupt, EV
 * and volume. The kinds differ in their columns and in the name of their id column, so each has
 * its own description, while one template serves all four selects. Updates and adds pass a whole
 * record to the shared row helpers. Deletes take only a unit number, so a single pattern cannot be
 * removed through these functions.
 */
#include "data/tables/PatternTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

// R is deduced from both desc and recs, so pairing a description with the wrong record vector does
// not compile. The column name is plain text without such a check and must be the id column of the
// table that desc describes.
template <class R>
int16_t fn_SelectPatterns(const char* proc, const clsTableDesc<R>& desc, const char* idColumn,
                          int32_t KZId, int32_t id, std::vector<R>& recs) {
    // The id column serves twice, in the condition and in the order. For EVPtnID with unit 3 and
    // pattern 7, both columns are narrowed and the order text is KZId,EVPtnID.
    return gfn_SelectRows(proc, desc, enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {idColumn, id}}, " and "),
                          std::string("KZId,") + idColumn);
}

}  // namespace

const clsTableDesc<typCOutPtn>& gfn_OutPtnDesc() {
    using R = typCOutPtn;
    // Created once, on first use. The member pointers are checked by the compiler, but the column
    // texts are not, so a misspelt one shows up only when the database is used.
    static const clsTableDesc<R> desc("outptn_tbl", Col("KZId", &R::KZId),
                                      Col("CoutPtnID", &R::CoutPtnID), Col("Name", &R::Name),
                                      Col("Use", &R::Use), Run("Cout", &R::Cout, 1, 16));
    return desc;
}

const clsTableDesc<typIntPtn>& gfn_IntPtnDesc() {
    using R = typIntPtn;
    // KZSlotNo is an ordinary column here and not part of the select's key, so patterns cannot be
    // narrowed by slot through gfn_IntPtnSelectRs.
    static const clsTableDesc<R> desc("intptn_tbl", Col("KZId", &R::KZId),
                                      Col("IntPtnID", &R::IntPtnID), Col("Name", &R::Name),
                                      Col("Use", &R::Use), Col("KZSlotNo", &R::KZSlotNo),
                                      Run("Zone", &R::Zone, 1, 13), Run("Cout", &R::Cout, 1, 16));
    return desc;
}

const clsTableDesc<typEvPtn>& gfn_EvPtnDesc() {
    using R = typEvPtn;
    static const clsTableDesc<R> desc("evptn_tbl", Col("KZId", &R::KZId),
                                      Col("EVPtnID", &R::EVPtnID), Col("Name", &R::Name),
                                      Col("Use", &R::Use), Col("EVNo", &R::EVNo),
                                      Run("Zone", &R::Zone, 1, 13), Run("Cout", &R::Cout, 1, 16));
    return desc;
}

const clsTableDesc<typVolPtn>& gfn_VolPtnDesc() {
    using R = typVolPtn;
    // A row holds both a KZ slot and an SF unit with its slot, yet a pattern is still found by
    // KZId and VolPtnID alone.
    static const clsTableDesc<R> desc(
        "volptn_tbl", Col("KZId", &R::KZId), Col("VolPtnID", &R::VolPtnID), Col("Name", &R::Name),
        Col("Use", &R::Use), Col("InOut", &R::InOut), Col("KZSlotNo", &R::KZSlotNo),
        Col("SFId", &R::SFId), Col("SFSlotNo", &R::SFSlotNo), Run("Amp", &R::Amp, 1, 13));
    return desc;
}

int16_t gfn_OutPtnSelectRs(int32_t KZId, int32_t CoutPtnID, std::vector<typCOutPtn>& recs) {
    // CoutPtnID 0 widens the read to all output patterns of the given unit, and KZId 0 to every
    // row.
    return fn_SelectPatterns("gfn_OutPtnSelectRs", gfn_OutPtnDesc(), "CoutPtnID", KZId, CoutPtnID,
                             recs);
}

int16_t gfn_OutPtnUpDateRs(const typCOutPtn& rec) {
    return gfn_UpdateRow("gfn_OutPtnUpDateRs", gfn_OutPtnDesc(), rec);
}

int16_t gfn_OutPtnAddRs(const typCOutPtn& rec) {
    return gfn_AddRow("gfn_OutPtnAddRs", gfn_OutPtnDesc(), rec);
}

int16_t gfn_OutPtnDeleteRs(int32_t KZId) {
    // Passes the unit number on without a cascade, so a 0 left in by mistake does not empty the
    // table.
    return gfn_DeleteUnitRows("gfn_OutPtnDeleteRs", gfn_OutPtnDesc().Table(), KZId);
}

int16_t gfn_IntPtnSelectRs(int32_t KZId, int32_t IntPtnID, std::vector<typIntPtn>& recs) {
    return fn_SelectPatterns("gfn_IntPtnSelectRs", gfn_IntPtnDesc(), "IntPtnID", KZId, IntPtnID,
                             recs);
}

int16_t gfn_IntPtnUpDateRs(const typIntPtn& rec) {
    return gfn_UpdateRow("gfn_IntPtnUpDateRs", gfn_IntPtnDesc(), rec);
}

int16_t gfn_IntPtnAddRs(const typIntPtn& rec) {
    return gfn_AddRow("gfn_IntPtnAddRs", gfn_IntPtnDesc(), rec);
}

int16_t gfn_IntPtnDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_IntPtnDeleteRs", gfn_IntPtnDesc().Table(), KZId);
}

int16_t gfn_EvPtnSelectRs(int32_t KZId, int32_t EVPtnID, std::vector<typEvPtn>& recs) {
    // The column name and the number must belong together: both are typed loosely enough that
    // another table's id would compile.
    return fn_SelectPatterns("gfn_EvPtnSelectRs", gfn_EvPtnDesc(), "EVPtnID", KZId, EVPtnID, recs);
}

int16_t gfn_EvPtnUpDateRs(const typEvPtn& rec) {
    return gfn_UpdateRow("gfn_EvPtnUpDateRs", gfn_EvPtnDesc(), rec);
}

int16_t gfn_EvPtnAddRs(const typEvPtn& rec) {
    return gfn_AddRow("gfn_EvPtnAddRs", gfn_EvPtnDesc(), rec);
}

int16_t gfn_EvPtnDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_EvPtnDeleteRs", gfn_EvPtnDesc().Table(), KZId);
}

int16_t gfn_VolPtnSelectRs(int32_t KZId, int32_t VolPtnID, std::vector<typVolPtn>& recs) {
    return fn_SelectPatterns("gfn_VolPtnSelectRs", gfn_VolPtnDesc(), "VolPtnID", KZId, VolPtnID,
                             recs);
}

int16_t gfn_VolPtnUpDateRs(const typVolPtn& rec) {
    // The record supplies both the keys and the new values, so it should be filled completely,
    // usually by reading it first.
    return gfn_UpdateRow("gfn_VolPtnUpDateRs", gfn_VolPtnDesc(), rec);
}

int16_t gfn_VolPtnAddRs(const typVolPtn& rec) {
    return gfn_AddRow("gfn_VolPtnAddRs", gfn_VolPtnDesc(), rec);
}

int16_t gfn_VolPtnDeleteRs(int32_t KZId) {
    // Removes the unit's volume patterns only; its output, interrupt and EV patterns each need
    // their own delete call from this group.
    return gfn_DeleteUnitRows("gfn_VolPtnDeleteRs", gfn_VolPtnDesc().Table(), KZId);
}

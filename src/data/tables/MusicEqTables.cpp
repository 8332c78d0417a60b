/*
 * Stores and reads the music sources of the KZ slots and the equaliser rows of the KZ units. Both
 * tables are addressed by a unit number and a second number, and select and delete build the same
 * cascade from the two. Updates and adds take the whole record with its keys inside. The two
 * selects differ in how they report an empty result, so callers cannot share one test for it.
 */
#include "data/tables/MusicEqTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

const clsTableDesc<typMusic>& gfn_MusicDesc() {
    using R = typMusic;
    static const clsTableDesc<R> desc("music_tbl", Col("KZId", &R::KZId),
                                      Col("KZSlotNo", &R::KZSlotNo), Col("Name", &R::Name),
                                      Col("BGM", &R::BGM), Col("InitVol", &R::InitVol),
                                      Run("Cout", &R::Cout, 1, 16), Run("Zone", &R::Zone, 1, 13));
    return desc;
}

const clsTableDesc<typKzEq>& gfn_KzEqDesc() {
    using R = typKzEq;
    static const clsTableDesc<R> desc("kzeq_tbl", Col("KZId", &R::KZId), Col("EQNo", &R::EQNo),
                                      Run("EQBand", &R::EQBand, 1, 9),
                                      Col("EQBypass", &R::EQBypass));
    return desc;
}

int16_t gfn_MusicSelectRs(int32_t KZId, int32_t KZSlotNo, std::vector<typMusic>& recs) {
    // Shape B reports no rows as -1, while shape A in gfn_KzEqSelectRs reports 0. A caller testing
    // only for 0 would miss an empty music result.
    return gfn_SelectRows("gfn_MusicSelectRs", gfn_MusicDesc(), enmSelShape::B, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}}),
                          "KZId,KZSlotNo");
}

int16_t gfn_MusicUpDateRs(const typMusic& rec) {
    // No separate key is passed, so the row to change follows from rec alone; a record whose keys
    // were edited no longer points to the row it was read from.
    return gfn_UpdateRow("gfn_MusicUpDateRs", gfn_MusicDesc(), rec);
}

int16_t gfn_MusicAddRs(const typMusic& rec) {
    return gfn_AddRow("gfn_MusicAddRs", gfn_MusicDesc(), rec);
}

int16_t gfn_MusicDeleteRs(int32_t KZId, int32_t KZSlotNo) {
    // Uses the cascade of gfn_MusicSelectRs, so it removes what that select would return for the
    // same numbers, and KZId 0 is not limited to one unit.
    return gfn_DeleteRows("gfn_MusicDeleteRs", gfn_MusicDesc().Table(),
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}}));
}

int16_t gfn_KzEqSelectRs(int32_t KZId, int32_t EQNo, std::vector<typKzEq>& recs) {
    return gfn_SelectRows("gfn_KzEqSelectRs", gfn_KzEqDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"EQNo", EQNo}}), "KZId,EQNo");
}

int16_t gfn_KzEqUpDateRs(const typKzEq& rec) {
    return gfn_UpdateRow("gfn_KzEqUpDateRs", gfn_KzEqDesc(), rec);
}

int16_t gfn_KzEqAddRs(const typKzEq& rec) {
    return gfn_AddRow("gfn_KzEqAddRs", gfn_KzEqDesc(), rec);
}

int16_t gfn_KzEqDeleteRs(int32_t KZId, int32_t EQNo) {
    // The same rule as for music: EQNo narrows the delete within the unit, and a 0 widens it
    // instead of matching a stored 0.
    return gfn_DeleteRows("gfn_KzEqDeleteRs", gfn_KzEqDesc().Table(),
                          gfn_KeyCascade({{"KZId", KZId}, {"EQNo", EQNo}}));
}

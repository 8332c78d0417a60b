/*
 * Stores and reads the KZ units and their slots. Each table has one description that drives its
 * select, update and add, while the deletes need only its table name. A unit can also be updated
 * by comparing two copies of its record, and a slot's InitVol takes part only when the row is
 * added.
 */
#include "data/tables/KzTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

const clsTableDesc<typKz>& gfn_KzDesc() {
    using R = typKz;
    static const clsTableDesc<R> desc(
        "kz_tbl", Col("KZId", &R::KZId), Col("Name", &R::Name), Col("EQOption", &R::EQOption),
        Col("EVOption", &R::EVOption), Col("TimerOption", &R::TimerOption),
        Col("LockOut", &R::LockOut), Run("InitVol", &R::InitVol, 1, 11));
    return desc;
}

const clsTableDesc<typKzSlot>& gfn_KzSlotDesc() {
    using R = typKzSlot;
    // OnlyAdded on InitVol protects the stored value: a select leaves the member 0, so a slot
    // read, edited and written back would otherwise overwrite it with 0.
    static const clsTableDesc<R> desc(
        "kzslot_tbl", Col("KZId", &R::KZId), Col("KZSlotNo", &R::KZSlotNo), Col("Name", &R::Name),
        Col("Module", &R::Module), Col("InitVol", &R::InitVol).OnlyAdded());
    return desc;
}

int16_t gfn_KZSelectRs(int32_t KZId, std::vector<typKz>& recs) {
    return gfn_SelectRows("gfn_KZSelectRs", gfn_KzDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}}), "KZId");
}

int16_t gfn_KZUpDateRs(const typKz& rec) {
    return gfn_UpdateRow("gfn_KZUpDateRs", gfn_KzDesc(), rec);
}

int16_t gfn_KZUpDateChanged(const typKz& before, const typKz& rec) {
    // It passes the name of gfn_KZUpDateRs, so the helper sees the same name for both updates. The
    // two records have the same type, so the compiler will not notice if before and rec are
    // swapped.
    return gfn_UpdateChangedFoundRow("gfn_KZUpDateRs", gfn_KzDesc(), before, rec);
}

int16_t gfn_KzAddRs(const typKz& rec) {
    return gfn_AddRow("gfn_KzAddRs", gfn_KzDesc(), rec);
}

int16_t gfn_KZDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_KZDeleteRs", gfn_KzDesc().Table(), KZId);
}

int16_t gfn_KzSlotSelectRs(int32_t KZId, int32_t KZSlotNo, std::vector<typKzSlot>& recs) {
    return gfn_SelectRows("gfn_KzSlotSelectRs", gfn_KzSlotDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}}),
                          "KZId,KZSlotNo");
}

int16_t gfn_KzSlotUpDateRs(const typKzSlot& rec) {
    return gfn_UpdateRow("gfn_KzSlotUpDateRs", gfn_KzSlotDesc(), rec);
}

int16_t gfn_KzSlotAddRs(const typKzSlot& rec) {
    return gfn_AddRow("gfn_KzSlotAddRs", gfn_KzSlotDesc(), rec);
}

// Built on the same cascade as the slot select, so it removes the rows that select would return
// for the same numbers. Unlike in gfn_KZDeleteRs, 0 acts as a wildcard here.
int16_t gfn_KzSlotDeleteRs(int32_t KZId, int32_t KZSlotNo) {
    return gfn_DeleteRows("gfn_KzSlotDeleteRs", gfn_KzSlotDesc().Table(),
                          gfn_KeyCascade({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}}));
}

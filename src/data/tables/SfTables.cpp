/*
 * Reads and writes SF units (sf_tbl) and their module slots (sfslot_tbl), each table through its
 * own descriptor. Units are selected by a run of numbers and slots by a key cascade, and both
 * selects give 0 for no rows. The deletes differ in how they treat 0: a unit is matched by its
 * exact number, while slots follow the cascade.
 */
#include "data/tables/SfTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

const clsTableDesc<typSf>& gfn_SfDesc() {
    using R = typSf;
    static const clsTableDesc<R> desc(
        "sf_tbl", Col("SFId", &R::SFId), Col("Name", &R::Name).ViaRsData(), Col("KZId", &R::KZId),
        Col("Ds1", &R::Ds1), Col("Ds2", &R::Ds2), Col("Amp", &R::Amp),
        Col("StandbyAmp", &R::StandbyAmp), Col("SAmpUse", &R::SAmpUse),
        Col("SAmpName", &R::SAmpName).ViaRsData());
    return desc;
}

const clsTableDesc<typSfSlot>& gfn_SfSlotDesc() {
    using R = typSfSlot;
    static const clsTableDesc<R> desc("sfslot_tbl", Col("SFId", &R::SFId),
                                      Col("SFSlotNo", &R::SFSlotNo), Col("Name", &R::Name),
                                      Col("Module", &R::Module));
    return desc;
}

int16_t gfn_SFSelectRs(int32_t SFId, std::vector<typSf>& recs, int16_t count) {
    // SFId 4 with a count of 3 reads units 4, 5 and 6; with SFId 0 the count is ignored.
    auto where = [&] { return SFId == 0 ? std::string() : gfn_RangeTerm("SFId", SFId, count); };
    return gfn_SelectRows("gfn_SFSelectRs", gfn_SfDesc(), enmSelShape::A, recs, where, "SFId");
}

int16_t gfn_SFUpDateRs(const typSf& rec) {
    return gfn_UpdateRow("gfn_SFUpDateRs", gfn_SfDesc(), rec);
}

int16_t gfn_SFAddRs(const typSf& rec) {
    return gfn_AddRow("gfn_SFAddRs", gfn_SfDesc(), rec);
}

int16_t gfn_SFDeleteRs(int32_t SFId) {
    // A single key term instead of the cascade, so that an SFId left at 0 does not widen the
    // delete to other units.
    return gfn_DeleteRows("gfn_SFDeleteRs", gfn_SfDesc().Table(), gfn_KeyTerm("SFId", SFId));
}

int16_t gfn_SfSlotSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typSfSlot>& recs) {
    return gfn_SelectRows("gfn_SfSlotSelectRs", gfn_SfSlotDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"SFId", SFId}, {"SFSlotNo", SFSlotNo}}),
                          "SFId,SFSlotNo");
}

int16_t gfn_SfSlotUpDateRs(const typSfSlot& rec) {
    return gfn_UpdateRow("gfn_SfSlotUpDateRs", gfn_SfSlotDesc(), rec);
}

int16_t gfn_SfSlotAddRs(const typSfSlot& rec) {
    return gfn_AddRow("gfn_SfSlotAddRs", gfn_SfSlotDesc(), rec);
}

int16_t gfn_SfSlotDeleteRs(int32_t SFId, int32_t SFSlotNo) {
    // Here 0 does widen: SFSlotNo 0 takes all slots of the unit, so a caller that means one slot
    // must pass its number.
    return gfn_DeleteRows("gfn_SfSlotDeleteRs", gfn_SfSlotDesc().Table(),
                          gfn_KeyCascade({{"SFId", SFId}, {"SFSlotNo", SFSlotNo}}));
}

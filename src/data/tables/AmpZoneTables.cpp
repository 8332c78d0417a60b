/*
 * Reads and writes the amplifier and output zone rows of the SF units. A descriptor per table ties
 * its columns to record members, and the public functions pass it, or just its table name, to the
 * shared row functions. Both selects build their condition in fn_SfRangeWhere, whereas the deletes
 * use a plain key cascade and so address a single SF unit, not a range.
 */
#include "data/tables/AmpZoneTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

// The unit range of SF units, then the slot and station numbers as a key cascade.
std::string fn_SfRangeWhere(int32_t SFId, int16_t count, int32_t SFSlotNo, int32_t SSNo) {
    // Without a unit the slot and station are ignored as well, and the empty condition selects the
    // whole table.
    if (SFId == 0) {
        return {};
    }
    // The range covers units only; slot and station are the same for all of them. SFId 3, count 2,
    // slot 4 and SSNo 0 select slot 4 of units 3 and 4, with all its stations.
    return gfn_JoinTerms({gfn_RangeTerm("SFId", SFId, count),
                          gfn_KeyCascade({{"SFSlotNo", SFSlotNo}, {"SSNo", SSNo}})});
}

}  // namespace

const clsTableDesc<typAmp>& gfn_AmpDesc() {
    using R = typAmp;
    // Built on the first call and shared afterwards. The run maps EQBand elements 0 to 8 to the
    // columns EQBand1 to EQBand9.
    static const clsTableDesc<R> desc(
        "amp_tbl", Col("SFId", &R::SFId), Col("SFSlotNo", &R::SFSlotNo),
        Col("Name", &R::Name).ViaRsData(), Col("StandbyFlg", &R::StandbyFlg),
        Col("InitVol", &R::InitVol), Col("EQ", &R::EQ), Run("EQBand", &R::EQBand, 1, 9),
        Col("OutAtt", &R::OutAtt), Col("EQBypass", &R::EQBypass));
    return desc;
}

const clsTableDesc<typOutZone>& gfn_OutZoneDesc() {
    using R = typOutZone;
    static const clsTableDesc<R> desc("zone_tbl", Col("SFId", &R::SFId),
                                      Col("SFSlotNo", &R::SFSlotNo), Col("SSNo", &R::SSNo),
                                      Col("Name", &R::Name));
    return desc;
}

int16_t gfn_AmpSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typAmp>& recs, int16_t count) {
    // amp_tbl has no station column, so SSNo is passed as 0 to keep that term out of the
    // condition.
    return gfn_SelectRows(
        "gfn_AmpSelectRs", gfn_AmpDesc(), enmSelShape::B, recs,
        [&] { return fn_SfRangeWhere(SFId, count, SFSlotNo, 0); }, "SFId,SFSlotNo");
}

int16_t gfn_AmpUpDateRs(const typAmp& rec) {
    return gfn_UpdateRow("gfn_AmpUpDateRs", gfn_AmpDesc(), rec);
}

int16_t gfn_AmpAddRs(const typAmp& rec) {
    return gfn_AddRow("gfn_AmpAddRs", gfn_AmpDesc(), rec);
}

// A slot of 0 ends the cascade at the unit, which removes all amplifiers of that SF unit.
int16_t gfn_AmpDeleteRs(int32_t SFId, int32_t SFSlotNo) {
    return gfn_DeleteRows("gfn_AmpDeleteRs", gfn_AmpDesc().Table(),
                          gfn_KeyCascade({{"SFId", SFId}, {"SFSlotNo", SFSlotNo}}));
}

int16_t gfn_OutZoneSelectRs(int32_t SFId, int32_t SFSlotNo, int32_t SSNo,
                            std::vector<typOutZone>& recs, int16_t count) {
    return gfn_SelectRows(
        "gfn_OutZoneSelectRs", gfn_OutZoneDesc(), enmSelShape::B, recs,
        [&] { return fn_SfRangeWhere(SFId, count, SFSlotNo, SSNo); }, "SFId,SFSlotNo,SSNo");
}

int16_t gfn_OutZoneUpDateRs(const typOutZone& rec) {
    return gfn_UpdateRow("gfn_OutZoneUpDateRs", gfn_OutZoneDesc(), rec);
}

int16_t gfn_OutZoneAddRs(const typOutZone& rec) {
    return gfn_AddRow("gfn_OutZoneAddRs", gfn_OutZoneDesc(), rec);
}

// The cascade narrows from unit to slot to station. With slot 0 a given SSNo has no effect and the
// zones of the whole unit are removed.
int16_t gfn_OutZoneDeleteRs(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) {
    return gfn_DeleteRows("gfn_OutZoneDeleteRs", gfn_OutZoneDesc().Table(),
                          gfn_KeyCascade({{"SFId", SFId}, {"SFSlotNo", SFSlotNo}, {"SSNo", SSNo}}));
}

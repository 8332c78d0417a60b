/*
 * Reads and writes the SS modules (ss_tbl) and watari modules (watari_tbl) that sit in the slots
 * of SF units. Each table has its own descriptor and record type, but both are keyed by SFId and
 * SFSlotNo, so their selects and deletes share one condition helper and the selects one row order.
 * A change to either shared piece therefore acts on both tables.
 */
#include "data/tables/SsWatariTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

constexpr const char* kSsWatariOrder = "SFId,SFSlotNo";

std::string fn_SlotCascade(int32_t SFId, int32_t SFSlotNo) {
    // SFId 2 with slot 3 names one slot, SFId 2 with slot 0 all slots of unit 2. The deletes use
    // this too, so a slot number left at 0 removes the modules of the whole unit.
    return gfn_KeyCascade({{"SFId", SFId}, {"SFSlotNo", SFSlotNo}});
}

}  // namespace

const clsTableDesc<typSS>& gfn_SSDesc() {
    using R = typSS;
    static const clsTableDesc<R> desc("ss_tbl", Col("SFId", &R::SFId),
                                      Col("SFSlotNo", &R::SFSlotNo), Col("Name", &R::Name),
                                      Col("SSNum", &R::SSNum));
    return desc;
}

const clsTableDesc<typWatari>& gfn_WatariDesc() {
    using R = typWatari;
    static const clsTableDesc<R> desc("watari_tbl", Col("SFId", &R::SFId),
                                      Col("SFSlotNo", &R::SFSlotNo), Col("Name", &R::Name));
    return desc;
}

int16_t gfn_SSSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typSS>& recs) {
    return gfn_SelectRows("gfn_SSSelectRs", gfn_SSDesc(), enmSelShape::A, recs,
                          fn_SlotCascade(SFId, SFSlotNo), kSsWatariOrder);
}

int16_t gfn_SSUpDateRs(const typSS& rec) {
    return gfn_UpdateRow("gfn_SSUpDateRs", gfn_SSDesc(), rec);
}

int16_t gfn_SSAddRs(const typSS& rec) {
    return gfn_AddRow("gfn_SSAddRs", gfn_SSDesc(), rec);
}

int16_t gfn_SSDeleteRs(int32_t SFId, int32_t SFSlotNo) {
    return gfn_DeleteRows("gfn_SSDeleteRs", gfn_SSDesc().Table(), fn_SlotCascade(SFId, SFSlotNo));
}

int16_t gfn_WatariSelectRs(int32_t SFId, int32_t SFSlotNo, std::vector<typWatari>& recs) {
    return gfn_SelectRows("gfn_WatariSelectRs", gfn_WatariDesc(), enmSelShape::A, recs,
                          fn_SlotCascade(SFId, SFSlotNo), kSsWatariOrder);
}

int16_t gfn_WatariUpDateRs(const typWatari& rec) {
    return gfn_UpdateRow("gfn_WatariUpDateRs", gfn_WatariDesc(), rec);
}

int16_t gfn_WatariAddRs(const typWatari& rec) {
    return gfn_AddRow("gfn_WatariAddRs", gfn_WatariDesc(), rec);
}

int16_t gfn_WatariDeleteRs(int32_t SFId, int32_t SFSlotNo) {
    return gfn_DeleteRows("gfn_WatariDeleteRs", gfn_WatariDesc().Table(),
                          fn_SlotCascade(SFId, SFSlotNo));
}

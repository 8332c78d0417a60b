/*
 * Reads and writes the supervision-factor patterns of svfact_tbl as typSavPF records. Selects by
 * SvFactID and unfiltered selects read the table itself; a filtered select takes its rows from the
 * reach (gfn_SerSelectReached) and tests them in memory, which saves a query while a reach scope
 * is open. The filter tests therefore have to agree with the columns the reach is read by.
 */
#include "data/tables/SvFactTable.h"

#include <algorithm>
#include <span>

#include "data/db/DbGlobals.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

constexpr const char* kSvFactOrder = "SvFactID";

// The columns of a fault-source kind as the record holds them; empty for none.
std::span<const uint8_t> fn_KindRun(const typSavPF& r, uint8_t kind) {
    // The spans point into the record and hold no copy, so the record must outlive them. Their
    // lengths match the column runs in gfn_SvFactDesc.
    switch (kind) {
        case kSvFactAmp:
            return std::span<const uint8_t>(r.Amp).first(13);
        case kSvFactSpOpen:
            return std::span<const uint8_t>(r.Sp_Open).first(13);
        case kSvFactSpShort:
            return std::span<const uint8_t>(r.Sp_Short).first(13);
        case kSvFactSpGround:
            return std::span<const uint8_t>(r.Sp_Ground).first(13);
        case kSvFactDs:
            return r.DS;
        case kSvFactExtFaultCin:
            return std::span<const uint8_t>(r.ExtFaultCin).first(16);
        case kSvFactCinFault:
            return std::span<const uint8_t>(r.CinFault).first(16);
        default:
            return {};
    }
}

// Whether a pattern passes the filters of gfn_SerSelectRsEX, as its condition tests them.
bool fn_PassesFilters(const typSavPF& r, uint8_t RM, uint8_t EV, uint8_t kind, uint8_t SF,
                      uint8_t SAmp) {
    const auto run = fn_KindRun(r, kind);
    const bool anyOfKind =
        run.empty() || std::any_of(run.begin(), run.end(), [](uint8_t b) { return b >= 1; });
    // RM, SF and SAmp are lower limits, so 0 lets each pattern through, while EV must match
    // exactly unless it is 0. A DS pair of 0 and 1 passes for kSvFactDs, a pair of 0 and 0 does
    // not.
    return r.RM >= RM && (EV == 0 || r.EV == EV) && anyOfKind && r.SF >= SF && r.SAmp >= SAmp;
}

}  // namespace

const clsTableDesc<typSavPF>& gfn_SvFactDesc() {
    using R = typSavPF;
    static const clsTableDesc<R> desc(
        "svfact_tbl", Col("SvFactID", &R::SvFactID), Col("Name", &R::Name).ViaRsData(),
        Col("Use", &R::Use), Col("RM", &R::RM), Col("EV", &R::EV), Col("KZ", &R::KZ),
        Col("KZ_Sf4_Bus", &R::KZ_Sf4_Bus), Col("SF_Bus_Pickup", &R::SF_Bus_Pickup),
        Col("SF_Connect", &R::SF_Connect), Run("Sp_Pilot", &R::Sp_Pilot, 1, 13),
        Run("Sp_Open", &R::Sp_Open, 1, 13), Run("Sp_Short", &R::Sp_Short, 1, 13),
        Run("Sp_Ground", &R::Sp_Ground, 1, 13), Run("Sp_OpenShort", &R::Sp_OpenShort, 1, 13),
        Run("DS", &R::DS, 1, 2), Run("Amp", &R::Amp, 1, 13), Col("KZId", &R::KZId),
        Col("SFId", &R::SFId), Col("SFSlotNo", &R::SFSlotNo), Col("TermNo", &R::TermNo),
        Col("SAmp", &R::SAmp), Col("SF", &R::SF), Run("ExtFaultCin", &R::ExtFaultCin, 1, 16),
        Run("CinFault", &R::CinFault, 1, 16));
    return desc;
}

namespace {

// The patterns of SvFactID (every pattern for 0), a failure reported under proc.
int16_t fn_SelectSvFact(const char* proc, int32_t SvFactID, std::vector<typSavPF>& recs) {
    return gfn_SelectRows(proc, gfn_SvFactDesc(), enmSelShape::B, recs,
                          gfn_KeyCascade({{"SvFactID", SvFactID}}), kSvFactOrder);
}

}  // namespace

int16_t gfn_SerSelectRs(int32_t SvFactID, std::vector<typSavPF>& recs) {
    return fn_SelectSvFact("gfn_SerSelectRs", SvFactID, recs);
}

int16_t gfn_SerUpDateRs(const typSavPF& rec) {
    // Writes past the reach: during an open scope this moves the table's change mark, and the next
    // use of the reach reads its rows again.
    return gfn_UpdateRow("gfn_SerUpDateRs", gfn_SvFactDesc(), rec);
}

int16_t gfn_SerUpDateChanged(const typSavPF& before, const typSavPF& rec) {
    return gfn_UpdateChangedRow("gfn_SerUpDateRs", gfn_SvFactDesc(), before, rec);
}

int16_t gfn_SerAddRs(const typSavPF& rec) {
    return gfn_AddRow("gfn_SerAddRs", gfn_SvFactDesc(), rec);
}

int16_t gfn_SerSelectRsEX(uint8_t RM, uint8_t EV, uint8_t kind, std::vector<typSavPF>& recs,
                          uint8_t SF, uint8_t SAmp) {
    // A kind outside this range sets no filter. The seven kinds of fn_KindRun must stay within
    // these two ends.
    const bool ofKind = kind >= kSvFactAmp && kind <= kSvFactCinFault;
    // With no filter set, patterns without a factor belong to the result too, and the reach leaves
    // those out, so the table is read. A new filter must be tested here and must look at a column
    // of the reach condition, or matching patterns would be missed.
    if (RM == 0 && EV == 0 && !ofKind && SF == 0 && SAmp == 0) {
        return fn_SelectSvFact("gfn_SerSelectRsEX", 0, recs);
    }
    // A pattern that passes a filter holds a factor: it is one of the reach.
    return gfn_SerSelectReached(
        [&](const typSavPF& r) { return fn_PassesFilters(r, RM, EV, kind, SF, SAmp); }, recs);
}

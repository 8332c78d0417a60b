#include "data/tables/SvFactTable.h"

#include <iterator>

#include "data/db/DbGlobals.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

constexpr const char* kSvFactOrder = "SvFactID";

// "(Prefix1>=1 or Prefix2>=1 or ...)" for the columns of a fault-source kind.
std::string fn_KindTerm(uint8_t kind) {
    struct Run {
        const char* Prefix;
        int Count;
    };
    static const Run runs[] = {
        {"", 0},           {"Amp", 13}, {"Sp_Open", 13},     {"Sp_Short", 13},
        {"Sp_Ground", 13}, {"DS", 2},   {"ExtFaultCin", 16}, {"CinFault", 16}};
    if (kind >= std::size(runs) || runs[kind].Count == 0) {
        return {};
    }
    std::vector<std::string> terms;
    for (int n = 1; n <= runs[kind].Count; ++n) {
        terms.push_back(std::string(runs[kind].Prefix) + std::to_string(n) + ">=1");
    }
    return "(" + gfn_JoinTerms(terms, " or ") + ")";
}

std::string fn_AtLeast(const char* column, uint8_t value) {
    return value == 0 ? std::string() : std::string(column) + ">=" + std::to_string(value);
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

int16_t gfn_SerSelectRs(int32_t SvFactID, std::vector<typSavPF>& recs) {
    return gfn_SelectRows("gfn_SerSelectRs", gfn_SvFactDesc(), enmSelShape::B, recs,
                          gfn_KeyCascade({{"SvFactID", SvFactID}}), kSvFactOrder);
}

int16_t gfn_SerUpDateRs(const typSavPF& rec) {
    return gfn_UpdateRow("gfn_SerUpDateRs", gfn_SvFactDesc(), rec);
}

int16_t gfn_SerAddRs(const typSavPF& rec) {
    return gfn_AddRow("gfn_SerAddRs", gfn_SvFactDesc(), rec);
}

int16_t gfn_SerSelectRsEX(uint8_t RM, uint8_t EV, uint8_t kind, std::vector<typSavPF>& recs,
                          uint8_t SF, uint8_t SAmp) {
    const std::string where =
        gfn_JoinTerms({fn_AtLeast("RM", RM), EV != 0 ? gfn_KeyTerm("EV", EV) : "",
                       fn_KindTerm(kind), fn_AtLeast("SF", SF), fn_AtLeast("SAmp", SAmp)});
    return gfn_SelectRows("gfn_SerSelectRsEX", gfn_SvFactDesc(), enmSelShape::B, recs, where,
                          kSvFactOrder);
}

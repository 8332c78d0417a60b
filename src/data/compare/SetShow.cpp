#include "data/compare/SetShow.h"

#include "data/project/ProjectSchema.h"

namespace {

// The run's numbers whose byte is not 0, each after the place word, joined by ", ".
std::string fn_SetNumbers(const clsShowContext& ctx, typPlaceWord word) {
    const auto& table = gfn_ProjectTable(ctx.Table());
    const auto& run =
        gfn_FindNamed(table.Columns, &typColumnDef::Name, std::string(ctx.Setting().Column));
    std::string text;
    for (int16_t n = run.First; n <= run.Last; ++n) {
        const DbValue& v = ctx.Column(run.Name + std::to_string(n));
        if (v.IsNull() || v.AsLong() == 0) {
            continue;
        }
        text +=
            (text.empty() ? "" : ", ") + ctx.Caption(gfn_PlaceWord(word)) + " " + std::to_string(n);
    }
    return text.empty() ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : text;
}

}  // namespace

std::string gfn_ShowZoneSet(const clsShowContext& ctx) {
    return fn_SetNumbers(ctx, kPlaceZone);
}

std::string gfn_ShowCoutSet(const clsShowContext& ctx) {
    return fn_SetNumbers(ctx, kPlaceCout);
}

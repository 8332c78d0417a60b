/*
 * Joins the groups' views into one list in project table order and finds a table's view in it by
 * name. The list is built on the first request and kept, so references handed out stay valid. The
 * rest gives contexts their default behaviour and composes the bracketed texts for stored and
 * hidden values.
 */
#include "data/compare/SettingViews.h"

#include <algorithm>

#include "data/compare/CmpPunct.h"
#include "data/compare/CmpWords.h"
#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"

namespace {

// The groups' views in the order of the project's tables, so that every reader goes through
// the tables as a new project file holds them.
std::vector<typTableView> fn_JoinViews() {
    std::vector<typTableView> all;
    for (auto&& group :
         {gfn_DeviceViews(), gfn_RmViews(), gfn_PatternViews(), gfn_EmergencyViews()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    std::vector<typTableView> ordered;
    // A view whose table the project schema does not name is left out of the result.
    for (const auto& table : gfn_ProjectTables()) {
        for (const auto& view : all) {
            if (table.Name == view.Table) {
                ordered.push_back(view);
            }
        }
    }
    return ordered;
}

}  // namespace

const DbValue& clsShowContext::RunColumn(int16_t n) const {
    // With the run prefix Zone and n = 3 this reads the column Zone3.
    return Column(Setting().Column + std::to_string(n));
}

const std::vector<std::vector<DbValue>>& clsShowContext::Rows(const std::string& /*table*/) const {
    // Static, because the caller receives a reference; a context without rows thus makes sets show
    // numbers without names.
    static const std::vector<std::vector<DbValue>> none;
    return none;
}

std::string gfn_ShownAndStored(const clsShowContext& ctx, const std::string& shown,
                               const DbValue& stored) {
    return gfn_CmpBracketed(ctx, shown, stored.AsTextOrEmpty());
}

std::string gfn_HiddenText(const clsShowContext& ctx, const std::string& shown) {
    const std::string word = ctx.Caption(gfn_CmpWord(kCmpNotShown));
    // A hidden empty set gives the not-shown word alone, while a hidden "Zone 1" gives "(not
    // shown) (Zone 1)".
    return shown == ctx.Caption(gfn_PlaceWord(kPlaceNone)) ? word
                                                           : gfn_CmpBracketed(ctx, word, shown);
}

const std::vector<typTableView>& gfn_SettingViews() {
    static const std::vector<typTableView> views = fn_JoinViews();
    return views;
}

const typTableView& gfn_TableView(const std::string& table) {
    auto it = std::find_if(gfn_SettingViews().begin(), gfn_SettingViews().end(),
                           [&](const typTableView& v) { return table == v.Table; });
    if (it == gfn_SettingViews().end()) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    return *it;
}

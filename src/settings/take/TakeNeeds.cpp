#include "settings/take/TakeNeeds.h"

#include <set>
#include <string>
#include <tuple>

#include "settings/take/TakeFollow.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"

namespace {

using typDiffRef = std::tuple<typDiffKind, std::string, std::vector<int64_t>, std::string>;

typDiffRef fn_Ref(const typSettingDiff& diff) {
    return {diff.Kind, diff.Table, diff.Key, diff.Column};
}

// Whether taking the difference changes the installation's structure.
bool fn_Structure(const typSettingDiff& diff) {
    if (diff.Kind != typDiffKind::Changed) {
        return gfn_TakeRowRuleOf(diff.Table).Rule == enmTakeRule::Value;
    }
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return rule != nullptr && rule->Rule == enmTakeRule::Value && gfn_StructureWriter(rule->Writer);
}

bool fn_Map(const typSettingDiff& diff) {
    const typTakeRule* rule =
        diff.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
    return rule != nullptr && rule->Map;
}

}  // namespace

std::vector<typTakeNeed> gfn_TakeNeeds(const std::vector<typSettingDiff>& ticked,
                                       const std::vector<typSettingDiff>& listed,
                                       clsProjectRows& project, clsProjectRows& other) {
    std::set<typDiffRef> tickedRefs;
    for (const typSettingDiff& diff : ticked) {
        tickedRefs.insert(fn_Ref(diff));
    }
    // The structure left unticked: few beside a whole list, so each ticked row looks at all.
    std::vector<const typSettingDiff*> structure;
    for (const typSettingDiff& diff : listed) {
        if (fn_Structure(diff) && tickedRefs.count(fn_Ref(diff)) == 0) {
            structure.push_back(&diff);
        }
    }
    std::vector<typTakeNeed> needs;
    if (structure.empty()) {
        return needs;
    }
    int sameItems = -1;  // looked at once, when a map is ticked
    for (const typSettingDiff& diff : ticked) {
        typTakeNeed need{diff, {}};
        if (fn_Map(diff)) {
            if (sameItems < 0) {
                sameItems = gfn_SameItemLists(project, other) ? 1 : 0;
            }
            for (const typSettingDiff* s : structure) {
                if (sameItems == 0) {
                    need.Needs.push_back(*s);
                }
            }
        } else if (diff.Kind != typDiffKind::Changed) {
            for (const typSettingDiff* s : structure) {
                if (gfn_TakeBrings(*s, diff.Table, diff.Key) && fn_Ref(*s) != fn_Ref(diff)) {
                    need.Needs.push_back(*s);
                }
            }
        }
        if (!need.Needs.empty()) {
            needs.push_back(std::move(need));
        }
    }
    return needs;
}

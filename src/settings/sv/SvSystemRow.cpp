/*
 * Plans the write of the system row and tests stored start times by their numeric value.
 */
#include "settings/sv/SvSystemRow.h"

#include "data/model/TextUtil.h"
#include "data/tables/SystemUpdate.h"

void gsb_PlanSystemRow(typSavePlan& plan, const typSystem& rec, int32_t progress) {
    // The step holds its own copy of rec, so later edits don't reach it.
    plan.Add("fnc_SystemUpdate", progress, [rec] { return fnc_SystemUpdate(rec); });
}

bool gfn_IsStoredTime(const std::string& text) {
    if (gfn_ChkNumeric(text) == 0) {
        return false;
    }
    // Leading zeros aside, more than four digits are beyond 2359.
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        return true;
    }
    // Counting digits first keeps std::stoi from overflowing; "00930" leaves 930 and passes.
    return text.size() - first <= 4 && std::stoi(text.substr(first)) <= 2359;
}

// The writer of priorities (TakeWriters.h), through the priority window's model, one model per
// KZ unit as the window opens one per unit. The window moves the sources of its two movable
// groups (emergency microphones, business sources) and sets the rule of the sources that
// share a value; the other groups' values follow their sources' kinds, set by the windows of
// those (the EV message window's save puts a message into its kind's band).
#include <algorithm>

#include "settings/emergency/PriSetModel.h"
#include "settings/take/TakeRecords.h"

namespace {

std::vector<int64_t> fn_Key(const typPri& p) {
    return {p.KZId, p.KZSlotNo, p.RMNo, p.EVNo};
}

// Runs take on every source of the unit's movable groups that the window offers, with the
// other side's value of column.
template <class Take>
void sb_EachMovable(clsPriSetModel& model, const clsTakeSource& other, const char* column,
                    Take take) {
    for (const int16_t group : {kPriDlgEmrRm, kPriDlgGym}) {
        if (!model.GroupOffered(group)) {
            continue;
        }
        const auto count = static_cast<int32_t>(model.Work().List.at(group).size());
        for (int32_t k = 0; k < count; ++k) {
            const typPri& p = model.PriOf(group, k);
            take(group, k, p, other.Long("pri_tbl", fn_Key(p), column));
        }
    }
}

// A value of the group's band that no source holds, other than the selected one's; -1: none.
int32_t fn_FreeValue(const clsPriSetModel& model, int16_t group) {
    const std::vector<typPri>& rows = model.Work().Pri;
    const std::array<int32_t, 2> band = model.Band(group);
    for (int32_t v = band[0]; v <= band[1]; ++v) {
        if (std::none_of(rows.begin(), rows.end(), [v](const typPri& p) { return p.Pri == v; })) {
            return v;
        }
    }
    return -1;
}

// The rule of the selected source. While it shares its value the window's rule option sets
// it. A source the structure left alone at its value keeps the rule it had, and the window
// hides the option; a user gives it the rule of a lone source (0) by moving it to a free
// value and back, and so does the take.
void sb_TakeRule(clsPriSetModel& model, int16_t group, int32_t rule) {
    if (model.SameEnabled()) {
        model.SetRule(rule);
        return;
    }
    const int32_t free = fn_FreeValue(model, group);
    const int32_t value = model.Work().Pri.at(static_cast<size_t>(model.Work().SelPriIdx)).Pri;
    if (rule == 0 && free >= 0 && model.MoveTo(free)) {
        model.MoveTo(value);
    }
}

int16_t fn_TakePriUnit(int32_t kzId, const clsTakeSource& other) {
    clsPriSetModel model;
    model.Load(kzId);
    if (!model.Editable()) {
        return -2;
    }
    // The values first, each source moved with its up-down; a move takes the rule found at
    // the new value, so the rules are set once every source stands where it goes.
    sb_EachMovable(model, other, "Pri", [&](int16_t group, int32_t k, const typPri& p, int32_t v) {
        if (v != p.Pri) {
            model.ShowGroup(group);
            model.Select(group, k);
            model.MoveTo(v);
        }
    });
    sb_EachMovable(model, other, "PriStyle",
                   [&](int16_t group, int32_t k, const typPri& p, int32_t rule) {
                       if (rule != p.PriStyle) {
                           model.ShowGroup(group);
                           model.Select(group, k);
                           sb_TakeRule(model, group, rule);
                       }
                   });
    return model.Save();
}

}  // namespace

int16_t gfn_TakePriorities(const typTakeDiffs& diffs, const clsTakeSource& other) {
    return gfn_TakeEachUnit(diffs, [&](int32_t kzId) { return fn_TakePriUnit(kzId, other); });
}

#include "settings/take/TakeNeeds.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "data/compare/ProjectRows.h"
#include "data/project/ProjectSchema.h"

#include "settings/take/TakeFollow.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRenewal.h"
#include "settings/take/TakeRowNeeds.h"
#include "settings/take/TakeRules.h"

namespace {

using typDiffRef = typTakeDiffRef;

typDiffRef fn_Ref(const typSettingDiff& diff) {
    return gfn_TakeDiffRef(diff);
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

// Units come and go at the end only (UnitTake.cpp): the take adds the other side's units in
// their order and deletes the project's from the last. A unit's place in its side's order is
// an SF unit's id, and a KZ unit's first SF unit's, which comes and goes with it.
bool fn_Unit(const typSettingDiff& diff) {
    return diff.Kind != typDiffKind::Changed && (diff.Table == "kz_tbl" || diff.Table == "sf_tbl");
}

// An SF unit on another KZ unit on the other side: it goes and comes back with the units after
// it.
bool fn_Moved(const typSettingDiff& diff) {
    return diff.Kind == typDiffKind::Changed && diff.Table == "sf_tbl" && diff.Column == "KZId";
}

int64_t fn_UnitPlace(const typSettingDiff& unit, clsProjectRows& side) {
    const int64_t id = unit.Key.at(0);
    if (unit.Table == "sf_tbl") {
        return id;
    }
    const typRowSet& sf = side.Table("sf_tbl");
    const int kzAt = sf.Index("KZId");
    int64_t first = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; kzAt >= 0 && i < sf.Keys.size(); ++i) {
        if (sf.Rows[i][static_cast<size_t>(kzAt)].AsLong() == id) {
            first = std::min(first, sf.Keys[i].at(0));
        }
    }
    return first;
}

// Whether the other side's rows of a KZ unit it adds hold a map in use (a pattern's zones, a
// source's links): taken with the unit, such a map names the other side's zones and outputs,
// which the same bits name in the project only once every unit and module stands as there
// (the take refuses a map taken while the two sides list other items).
bool fn_UnitHoldsMaps(const typSettingDiff& unit, clsProjectRows& other) {
    if (unit.Table != "kz_tbl") {
        return false;
    }
    const int64_t KZId = unit.Key.at(0);
    for (const typTableDef& def : gfn_ProjectTables()) {
        if (def.Keys.empty() || def.Keys.front() != "KZId") {
            continue;
        }
        const typRowSet& set = other.Table(def.Name);
        std::vector<size_t> maps;
        for (size_t c = 0; c < set.Fields.size(); ++c) {
            const typTakeRule* rule = gfn_TakeRuleOf(def.Name, set.Fields[c]);
            if (rule != nullptr && rule->Map) {
                maps.push_back(c);
            }
        }
        for (size_t i = 0; i < set.Keys.size() && !maps.empty(); ++i) {
            if (set.Keys[i].front() != KZId) {
                continue;
            }
            for (const size_t c : maps) {
                if (set.Rows[i][c].AsLong() != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether taking then needs first, both RMs of one slot only on one side: RMs come and go
// at their chain's end (KzSlotTake.cpp), so an RM added needs those before it added, and one
// removed those after it removed.
bool fn_RmNeeds(const typSettingDiff& then, const typSettingDiff& first) {
    const auto rm = [](const typSettingDiff& d) {
        return d.Kind != typDiffKind::Changed && d.Table == "rm_tbl" && d.Key.size() == 3;
    };
    if (!rm(then) || !rm(first) || then.Key[0] != first.Key[0] || then.Key[1] != first.Key[1]) {
        return false;
    }
    const bool adds = gfn_TakeAddsRow(then);
    if (gfn_TakeAddsRow(first) != adds) {
        return false;
    }
    return adds ? first.Key[2] < then.Key[2] : first.Key[2] > then.Key[2];
}

// What each difference cannot be taken without, among the listed ones not ticked.
class clsNeeds {
  public:
    clsNeeds(const std::vector<typSettingDiff>& ticked, const std::vector<typSettingDiff>& listed,
             clsProjectRows& project, clsProjectRows& other)
        : m_Project(project), m_Other(other) {
        for (const typSettingDiff& diff : ticked) {
            m_Ticked.insert(fn_Ref(diff));
        }
        // The structure left unticked: few beside a whole list, so each row looks at all.
        for (const typSettingDiff& diff : listed) {
            if (m_Ticked.count(fn_Ref(diff)) != 0) {
                continue;
            }
            m_Unticked.push_back(&diff);
            if (fn_Structure(diff)) {
                m_Structure.push_back(&diff);
            }
        }
        m_RowNeeds = std::make_unique<clsRowNeeds>(listed, m_Ticked, project, other);
    }

    bool None() const { return m_Unticked.empty(); }

    // The needs of diff, and theirs in turn: a KZ unit's slot needs the unit, which needs the
    // units before it.
    std::vector<typSettingDiff> Of(const typSettingDiff& diff) {
        std::vector<typSettingDiff> needs;
        std::set<typDiffRef> seen = {fn_Ref(diff)};
        std::vector<const typSettingDiff*> open = Direct(diff);
        for (size_t i = 0; i < open.size(); ++i) {
            const typSettingDiff& need = *open[i];
            if (!seen.insert(fn_Ref(need)).second) {
                continue;
            }
            needs.push_back(need);
            const std::vector<const typSettingDiff*>& further = DirectOfNeeded(need);
            open.insert(open.end(), further.begin(), further.end());
        }
        return needs;
    }

  private:
    // The needs of a difference itself.
    std::vector<const typSettingDiff*> Direct(const typSettingDiff& diff) {
        std::vector<const typSettingDiff*> needs = m_RowNeeds->Of(diff);
        if (diff.Kind == typDiffKind::Changed && diff.Table == "pri_tbl" &&
            diff.Column == "PriStyle") {
            RuleNeeds(diff, needs);
        }
        if (!needs.empty()) {
            return needs;
        }
        if (fn_Map(diff)) {
            // A map taken empty names no item; any other names the other side's items only
            // once every unit and module stands as there.
            if (!gfn_TakeMapEmpty(m_Other, diff) && !SameItems()) {
                needs = m_Structure;
            }
        } else if (fn_Moved(diff)) {
            needs = MoveNeeds(diff);
        } else if (fn_Unit(diff) && gfn_TakeAddsRow(diff) && !SameItems() &&
                   fn_UnitHoldsMaps(diff, m_Other)) {
            // Its maps come with it, and name the other side's zones and outputs only once
            // every unit and module stands as there.
            for (const typSettingDiff* s : m_Structure) {
                if (fn_Ref(*s) != fn_Ref(diff)) {
                    needs.push_back(s);
                }
            }
        } else if (diff.Kind != typDiffKind::Changed) {
            for (const typSettingDiff* s : m_Structure) {
                if (fn_Ref(*s) != fn_Ref(diff) && (gfn_TakeBrings(*s, diff.Table, diff.Key) ||
                                                   UnitNeeds(diff, *s) || fn_RmNeeds(diff, *s))) {
                    needs.push_back(s);
                }
            }
        }
        return needs;
    }

    // A same-priority rule is set for every source at its value: the structure that brings
    // or takes a source at that value on either side (a module with its input) comes first.
    void RuleNeeds(const typSettingDiff& rule, std::vector<const typSettingDiff*>& needs) {
        for (clsProjectRows* side : {&m_Project, &m_Other}) {
            const DbValue* value = gfn_TakeCell(*side, rule, "Pri");
            const typRowSet& pri = side->Table("pri_tbl");
            const int at = pri.Index("Pri");
            for (size_t i = 0; value != nullptr && at >= 0 && i < pri.Keys.size(); ++i) {
                if (pri.Keys[i].front() != rule.Key.front() ||
                    pri.Rows[i][static_cast<size_t>(at)].AsLong() != value->AsLong()) {
                    continue;
                }
                for (const typSettingDiff* s : m_Structure) {
                    if (gfn_TakeBrings(*s, "pri_tbl", pri.Keys[i]) &&
                        std::find(needs.begin(), needs.end(), s) == needs.end()) {
                        needs.push_back(s);
                    }
                }
            }
        }
    }

    // Whether the two sides list the same units, modules and zones, looked at once.
    bool SameItems() {
        if (m_SameItems < 0) {
            m_SameItems = gfn_SameItemLists(m_Project, m_Other) ? 1 : 0;
        }
        return m_SameItems == 1;
    }

    // Direct, kept for a difference needed: many ticked rows need the same unit.
    const std::vector<const typSettingDiff*>& DirectOfNeeded(const typSettingDiff& diff) {
        const typDiffRef ref = fn_Ref(diff);
        auto found = m_Known.find(ref);
        if (found == m_Known.end()) {
            found = m_Known.emplace(ref, Direct(diff)).first;
        }
        return found->second;
    }

    // Whether taking then needs first, both differences of units, which come and go at the
    // end only (UnitTake.cpp):
    //     then adds a unit         first adds one at or before it in the other side's order,
    //                              or moves an SF unit there
    //     then deletes a unit      first deletes one at or after it in the project's order,
    //                              or moves an SF unit from there, which would go with it
    //     then moves SF unit s     first adds, deletes or moves a unit from s on: those go and
    //                              come back as the other side holds them
    bool UnitNeeds(const typSettingDiff& then, const typSettingDiff& first) {
        if (fn_Moved(then)) {
            const int64_t s = then.Key.at(0);
            if (fn_Moved(first)) {
                return first.Key.at(0) > s;
            }
            return fn_Unit(first) &&
                   fn_UnitPlace(first, gfn_TakeAddsRow(first) ? m_Other : m_Project) >= s;
        }
        if (!fn_Unit(then)) {
            return false;
        }
        const bool adds = gfn_TakeAddsRow(then);
        if (fn_Moved(first)) {
            // An SF unit the other side keeps on another KZ unit goes with a KZ unit deleted
            // at or before it, and comes back only as a move.
            const int64_t s = first.Key.at(0);
            return adds ? s <= fn_UnitPlace(then, m_Other) : s >= fn_UnitPlace(then, m_Project);
        }
        if (!fn_Unit(first) || gfn_TakeAddsRow(first) != adds) {
            return false;
        }
        if (adds) {
            return fn_UnitPlace(first, m_Other) <= fn_UnitPlace(then, m_Other);
        }
        return fn_UnitPlace(first, m_Project) >= fn_UnitPlace(then, m_Project);
    }

    // What a moved SF unit needs: the other moves and units it renews (UnitNeeds), and every
    // other setting of the units that go and come back, which come as the other side holds
    // them (their names stay out: a take never takes a name).
    std::vector<const typSettingDiff*> MoveNeeds(const typSettingDiff& move) {
        const clsTakeRenewal renewal(m_Project, move.Key.at(0));
        std::vector<const typSettingDiff*> needs;
        for (const typSettingDiff* d : m_Unticked) {
            if (fn_Ref(*d) == fn_Ref(move)) {
                continue;
            }
            const typTakeRule* rule =
                d->Kind == typDiffKind::Changed ? gfn_TakeRuleOf(d->Table, d->Column) : nullptr;
            const bool name = rule != nullptr && rule->Rule == enmTakeRule::Name;
            if (UnitNeeds(move, *d) ||
                (!name && renewal.Holds(gfn_ProjectTable(d->Table), d->Key))) {
                needs.push_back(d);
            }
        }
        return needs;
    }

    clsProjectRows& m_Project;
    clsProjectRows& m_Other;
    std::set<typDiffRef> m_Ticked;
    std::vector<const typSettingDiff*> m_Unticked;
    std::vector<const typSettingDiff*> m_Structure;
    std::unique_ptr<clsRowNeeds> m_RowNeeds;  // after m_Ticked, which it looks at
    std::map<typDiffRef, std::vector<const typSettingDiff*>> m_Known;
    int m_SameItems = -1;  // looked at once, when a map needs it
};

}  // namespace

std::vector<typTakeNeed> gfn_TakeNeeds(const std::vector<typSettingDiff>& ticked,
                                       const std::vector<typSettingDiff>& listed,
                                       clsProjectRows& project, clsProjectRows& other) {
    clsNeeds needsOf(ticked, listed, project, other);
    std::vector<typTakeNeed> needs;
    if (needsOf.None()) {
        return needs;
    }
    for (const typSettingDiff& diff : ticked) {
        typTakeNeed need{diff, needsOf.Of(diff)};
        if (!need.Needs.empty()) {
            needs.push_back(std::move(need));
        }
    }
    return needs;
}

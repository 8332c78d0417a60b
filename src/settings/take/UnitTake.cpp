// The writer of the installation's units (TakeWriters.h): KZ and SF units on one side only
// (kz_tbl and sf_tbl rows) and the operating type (system_tbl RunType), as the diagram and the
// KZ unit window of unit 1 change them (LastUnitEdits.h, clsKzPropModel).
//
// Units come and go at the end only, as the diagram offers them. SF units are numbered on
// through the KZ units, so the other side's units are added in their ids' order: each next SF
// unit either on the project's last KZ unit (an SF unit added) or as the first of the next KZ
// unit (that KZ unit added with it). The project's units are removed last first: KZ units
// (never KZ unit 1) with their SF units, then SF units, each while the diagram would delete
// it. A unit the diagram would not add or delete here (in the middle, behind a watari module,
// the only SF unit of its KZ unit, past the limits) is left: the file read back then names its
// difference and the take is refused.
//
// Leaving the system type, the window's save clears the references to SF units and the
// diagram then deletes every KZ unit but the first and every SF unit; coming back, it adds an
// SF unit to the last KZ unit, which is the first unit the other side's SF units add.
#include <cstdint>
#include <set>

#include "data/model/LastUnitEdits.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "settings/kz/KzPropModel.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeWriters.h"

namespace {

// The diagram offers a further KZ unit while there are fewer than 7 and an SF unit while
// there are fewer than 8.
constexpr int16_t kMaxKzUnits = 7;
constexpr int16_t kMaxSfUnits = 8;
// The operating type with SF units.
constexpr int32_t kSystemType = 0;

struct typUnitDiffs {
    std::set<int32_t> AddKz, AddSf, DropKz, DropSf;
    const typSettingDiff* RunType = nullptr;
};

typUnitDiffs fn_Sort(const typTakeDiffs& diffs) {
    typUnitDiffs units;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Kind == typDiffKind::Changed) {
            units.RunType = diff;  // system_tbl RunType: the writer's only column
            continue;
        }
        const bool kz = diff->Table == "kz_tbl";
        const auto id = static_cast<int32_t>(diff->Key.at(0));
        if (gfn_TakeAddsRow(*diff)) {
            (kz ? units.AddKz : units.AddSf).insert(id);
        } else {
            (kz ? units.DropKz : units.DropSf).insert(id);
        }
    }
    return units;
}

// The operating type as the KZ unit window of unit 1 saves it.
int16_t fn_TakeRunType(int32_t type) {
    clsKzPropModel model(nullptr);
    if (model.Load(1, 1) != 0) {
        return -2;
    }
    model.SetRunType(static_cast<int16_t>(type));
    return model.Save();
}

// Whether the diagram deletes the last SF unit on its own: not the only SF unit of its KZ
// unit, and not linked to the unit before it.
bool fn_SfDeletable(const typSf& sf) {
    const int16_t ofKz = g_KzStatus.KzSf.at(static_cast<std::size_t>(sf.KZId - 1)).SfCnt;
    return ofKz > 1 && !gfn_SfUnitLinkedBefore(sf.SFId);
}

// Deletes the project's last units while the other side lacks them, or, leaving the system
// type (all), every unit but KZ unit 1 as the diagram then does.
int16_t fn_Remove(const typUnitDiffs& units, bool all) {
    while (!g_KzUnitTbl.empty()) {
        const int32_t KZId = g_KzUnitTbl.back().KZId;
        if (!gfn_KzUnitDeletable(KZId) || (!all && units.DropKz.count(KZId) == 0)) {
            break;
        }
        if (fnc_LastKzUnitDelete(KZId) != 0) {
            return -2;
        }
    }
    while (!g_SfUnitTbl.empty()) {
        const typSf& sf = g_SfUnitTbl.back();
        if (!all && (units.DropSf.count(sf.SFId) == 0 || !fn_SfDeletable(sf))) {
            break;
        }
        if (fnc_LastSfUnitDelete(sf.SFId) != 0) {
            return -2;
        }
    }
    return 0;
}

// Adds the other side's next units while each is the next the diagram adds: its next SF unit
// on the project's last KZ unit, or with its next KZ unit.
int16_t fn_Append(const typUnitDiffs& units, const clsTakeSource& other) {
    while (g_System.RunType == kSystemType && g_KzStatus.SfCnt < kMaxSfUnits) {
        const int32_t SFId = g_KzStatus.SfCnt + 1;
        const int32_t KZId = g_KzStatus.KzCnt + 1;
        if (units.AddSf.count(SFId) == 0) {
            break;
        }
        const int32_t owner = other.Long("sf_tbl", {SFId}, "KZId");
        int16_t result = 0;
        if (owner == KZId && units.AddKz.count(KZId) != 0 && g_KzStatus.KzCnt < kMaxKzUnits) {
            result = fnc_KzUnitAppend();
        } else if (!g_KzUnitTbl.empty() && owner == g_KzUnitTbl.back().KZId) {
            result = fnc_SfUnitAppend();
        } else {
            break;
        }
        if (result != 0) {
            return -2;
        }
    }
    return 0;
}

}  // namespace

int16_t gfn_TakeUnits(const typTakeDiffs& diffs, const clsTakeSource& other) {
    const typUnitDiffs units = fn_Sort(diffs);
    if (units.RunType != nullptr) {
        const int32_t type = other.Long("system_tbl", units.RunType->Key, "RunType");
        const bool leaving = g_System.RunType == kSystemType && type != kSystemType;
        if (fn_TakeRunType(type) != 0 || (leaving && fn_Remove(units, true) != 0)) {
            return -2;
        }
    }
    if (fn_Remove(units, false) != 0) {
        return -2;
    }
    return fn_Append(units, other);
}

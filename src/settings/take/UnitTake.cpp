// The writer of the installation's units (TakeWriters.h): KZ and SF units on one side only
// (kz_tbl and sf_tbl rows) and the operating type (system_tbl RunType), as the diagram and the
// KZ unit window of unit 1 change them (LastUnitEdits.h, clsKzPropModel).
//
// Units come and go at the end only, as the diagram offers them. SF units are numbered on
// through the KZ units, so the other side's units are added in their ids' order: each next SF
// unit either on the project's last KZ unit (an SF unit added) or as the first of the next KZ
// unit (that KZ unit added with it). The project's units are removed last first: KZ units
// (never KZ unit 1) with their SF units, then SF units, each while the diagram would delete
// it. A unit the diagram would not add or delete here (behind a watari module, the only SF
// unit of its KZ unit, past the limits) is left: the file read back then names its difference
// and the take is refused.
//
// An SF unit that hangs on another KZ unit on the other side (sf_tbl KZId) moves the only way
// the diagram moves one: it and every SF unit after it are deleted, with each KZ unit left
// without an SF unit, and added again as the other side holds them.
//
//     project  KZ 1: SF 1, SF 2    KZ 2: SF 3, SF 4
//     other    KZ 1: SF 1          KZ 2: SF 2          KZ 3: SF 3 ...
//     SF 2 moved: KZ 2 (SF 3, SF 4) and SF 2 go; KZ 2 with SF 2, KZ 3 with SF 3 ... come
//
// The units added again are rows the take adds (clsTakeRows): the take core gives them the
// other side's settings, modules and names in its further rounds.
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
    // The SF units whose KZ unit the other side names (sf_tbl KZId).
    std::set<int32_t> Moved;
    // Filled while removing: the units of both sides deleted to be added again.
    std::set<int32_t> RenewKz, RenewSf;
};

typUnitDiffs fn_Sort(const typTakeDiffs& diffs) {
    typUnitDiffs units;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Kind == typDiffKind::Changed) {
            if (diff->Table == "sf_tbl") {
                units.Moved.insert(static_cast<int32_t>(diff->Key.at(0)));
            } else {
                units.RunType = diff;  // system_tbl RunType
            }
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

// The first SF unit that hangs on another KZ unit than the other side's: it and every SF unit
// after it go and come back. 0 when none moves.
int32_t fn_FirstMoved(const typUnitDiffs& units, const clsTakeSource& other) {
    for (const typSf& sf : g_SfUnitTbl) {
        if (units.Moved.count(sf.SFId) != 0 && other.Long("sf_tbl", {sf.SFId}, "KZId") != sf.KZId) {
            return sf.SFId;
        }
    }
    return 0;
}

// The first SF unit of a KZ unit; 0 without one.
int32_t fn_FirstSfOf(int32_t KZId) {
    const std::vector<int32_t> ofKz = gfn_SfUnitsOfKz(KZId);
    return ofKz.empty() ? 0 : ofKz.back();
}

// Deletes the project's last units while the other side lacks them or they are to come back
// (from the SF unit from on; 0: none), or, leaving the system type (all), every unit but KZ
// unit 1 as the diagram then does.
int16_t fn_Remove(typUnitDiffs& units, int32_t from, bool all) {
    const auto renew = [from](int32_t SFId) { return from != 0 && SFId >= from; };
    while (!g_KzUnitTbl.empty()) {
        const int32_t KZId = g_KzUnitTbl.back().KZId;
        const bool drop = units.DropKz.count(KZId) != 0;
        if (!gfn_KzUnitDeletable(KZId) || (!all && !drop && !renew(fn_FirstSfOf(KZId)))) {
            break;
        }
        // Its SF units the other side holds (on another KZ unit, if this one is dropped)
        // come back.
        for (const int32_t SFId : gfn_SfUnitsOfKz(KZId)) {
            if (units.DropSf.count(SFId) == 0) {
                units.RenewSf.insert(SFId);
            }
        }
        if (!drop) {
            units.RenewKz.insert(KZId);
        }
        if (fnc_LastKzUnitDelete(KZId) != 0) {
            return -2;
        }
    }
    while (!g_SfUnitTbl.empty()) {
        const typSf& sf = g_SfUnitTbl.back();
        const bool drop = units.DropSf.count(sf.SFId) != 0;
        if (!all && ((!drop && !renew(sf.SFId)) || !fn_SfDeletable(sf))) {
            break;
        }
        if (!drop) {
            units.RenewSf.insert(sf.SFId);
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
        if (units.AddSf.count(SFId) == 0 && units.RenewSf.count(SFId) == 0) {
            break;
        }
        const int32_t owner = other.Long("sf_tbl", {SFId}, "KZId");
        const bool newKz = units.AddKz.count(KZId) != 0 || units.RenewKz.count(KZId) != 0;
        int16_t result = 0;
        if (owner == KZId && newKz && g_KzStatus.KzCnt < kMaxKzUnits) {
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
    typUnitDiffs units = fn_Sort(diffs);
    if (units.RunType != nullptr) {
        const int32_t type = other.Long("system_tbl", units.RunType->Key, "RunType");
        const bool leaving = g_System.RunType == kSystemType && type != kSystemType;
        if (fn_TakeRunType(type) != 0 || (leaving && fn_Remove(units, 0, true) != 0)) {
            return -2;
        }
    }
    if (fn_Remove(units, fn_FirstMoved(units, other), false) != 0) {
        return -2;
    }
    return fn_Append(units, other);
}

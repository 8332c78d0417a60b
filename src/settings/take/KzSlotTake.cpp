// The writer of KZ slots (TakeWriters.h), in the structure step, in four steps that run in this
// order, each as its window or diagram edit does it:
//
//   1. RMs the other side lacks at the end of a slot's chain, removed as the diagram's item
//      popup removes the last RM (RmChainEdits.h), first, so that the room they free is there;
//   2. a slot's kind and module and its music source's BGM switch and links, through the KZ
//      unit property window's model, one model per unit: the kind option, the module list,
//      the BGM box and the link grid's boxes, then its save with its upkeep (the RMs of a slot
//      made an RM input or taken away, the source's row, the priorities, default names);
//   3. RMs the other side adds after a chain's last, appended as the popup's Add RM does;
//   4. an RM's device and expansion units, through the RM property window's model, whose save
//      adds or removes the RM's keys.
//
// What these add is followed by the take's next round: a slot made an RM input brings its first
// RM, whose further RMs come back here as rows on one side only; an appended RM's device comes
// back here as a difference of the row the take added; the keys' settings go to the key
// dialog's writer.
//
// An RM in the middle of a chain cannot be removed without renumbering the RMs after it, which
// would give them other RMs' settings: it is left, and the file read back refuses the take. An
// RM whose number is not the chain's next is not appended either.
#include <algorithm>
#include <map>
#include <set>

#include "data/model/KzSlotKinds.h"
#include "data/model/RmChainEdits.h"
#include "data/tables/RmTable.h"
#include "settings/kz/KzPropModel.h"
#include "settings/rm/RmPropModel.h"
#include "settings/take/TakeMaps.h"
#include "settings/take/TakeRmSelect.h"
#include "settings/take/TakeWriters.h"

namespace {

using typKey = std::vector<int64_t>;

int32_t fn_At(const typKey& key, std::size_t at) {
    return static_cast<int32_t>(key.at(at));
}

// The differences of one pass, sorted by what takes them.
struct typSlotDiffs {
    std::map<int32_t, typTakeDiffs> Units;      // by KZ unit: its slots' and sources' settings
    std::set<typKey> Modules;                   // slots whose module differs
    std::map<typKey, std::set<int32_t>> Adds;   // by slot: RMs to append
    std::map<typKey, std::set<int32_t>> Drops;  // by slot: RMs to remove
    std::set<typKey> Rms;                       // RMs whose device or units differ
};

typSlotDiffs fn_Sort(const typTakeDiffs& diffs) {
    typSlotDiffs sorted;
    for (const typSettingDiff* diff : diffs) {
        const typKey& key = diff->Key;
        if (diff->Table != "rm_tbl") {
            sorted.Units[fn_At(key, 0)].push_back(diff);
            if (diff->Table == "kzslot_tbl") {
                sorted.Modules.insert(key);
            }
        } else if (diff->Kind == typDiffKind::Changed) {
            sorted.Rms.insert(key);
        } else {
            auto& rms = gfn_TakeAddsRow(*diff) ? sorted.Adds : sorted.Drops;
            rms[{key.at(0), key.at(1)}].insert(fn_At(key, 2));
        }
    }
    return sorted;
}

// The slot's kind option and, for an audio input, its entry in the module list. A code the
// list does not store (a model's further codes, from an upload) is left as it is.
void sb_TakeModule(clsKzPropModel& model, int32_t slot, int32_t module) {
    model.ShowSlot(slot);
    const int16_t option = gfn_KzSlotOption(module);
    // -2: the RM limits refused it, in a box, which fails the take.
    if (model.SetSlotKind(slot, option) < 0 || option != kKzOptAudio) {
        return;
    }
    model.ShowSlot(slot);
    model.SetModule(slot, gfn_KzModuleIndex(module));
}

// The boxes of one of the link grid's lists whose marks differ from want.
void sb_TakeLinks(clsKzPropModel& model, int32_t slot, int16_t grid, ConstMapBytes want) {
    const typKzPropWork& w = model.Work();
    const int32_t rows = grid == kKzLinkZone ? w.ZoneCnt : w.CoutCnt;
    const int32_t adj = grid == kKzLinkZone ? w.ZoneAdj : w.CoutAdj;
    for (int32_t row = 1; row <= rows; ++row) {
        if (gfn_MapBit(want, row + adj) != model.LinkSet(slot, grid, row)) {
            model.ToggleLink(slot, grid, row);
        }
    }
}

// The source's BGM box and links, where the slot has a source.
void sb_TakeMusic(clsKzPropModel& model, const typKey& key, const clsTakeSource& other) {
    const int32_t slot = fn_At(key, 1);
    const int32_t bgm = other.Long("music_tbl", key, "BGM");
    if (model.MusicIdx(slot) < 0 || (bgm != 0 && bgm != 1)) {
        return;
    }
    model.SetBgm(slot, bgm == 1);
    sb_TakeLinks(model, slot, kKzLinkZone,
                 gfn_TakeMap<typZoneMap>(other, "music_tbl", key, "Zone"));
    sb_TakeLinks(model, slot, kKzLinkCout,
                 gfn_TakeMap<typCoutMap>(other, "music_tbl", key, "Cout"));
}

// Step 2 for one unit: the modules first, so that a source the module change keeps or makes
// is there for its switch and links.
int16_t fn_TakeUnitSlots(int32_t kzId, const typTakeDiffs& diffs, const clsTakeSource& other) {
    clsKzPropModel model(nullptr);
    if (model.Load(kzId, 1) != 0) {
        return -2;
    }
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "kzslot_tbl") {
            sb_TakeModule(model, fn_At(diff->Key, 1),
                          other.Long("kzslot_tbl", diff->Key, "Module"));
        }
    }
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "music_tbl") {
            sb_TakeMusic(model, diff->Key, other);
        }
    }
    return model.Save();
}

// The numbers of the slot's RMs as the file holds them now, in chain order.
std::vector<int32_t> fn_Chain(const typKey& slot) {
    std::vector<typRm> rows;
    const int16_t n = gfn_RmSelectRs(fn_At(slot, 0), fn_At(slot, 1), 0, rows);
    std::vector<int32_t> chain;
    for (int16_t i = 0; i < n; ++i) {
        chain.push_back(rows[static_cast<std::size_t>(i)].RMNo);
    }
    std::sort(chain.begin(), chain.end());
    return chain;
}

// The chain's last RMs the other side lacks, from the end, before any module is changed: the
// room they free in the unit's RM and key limits is there for the slots made RM inputs.
int16_t fn_DropRms(const typKey& slot, const std::set<int32_t>& drops) {
    const int32_t kzId = fn_At(slot, 0);
    std::vector<int32_t> chain = fn_Chain(slot);
    for (auto rm = drops.rbegin(); rm != drops.rend(); ++rm) {
        if (chain.empty() || chain.back() != *rm) {
            continue;
        }
        // The mixing the edit sets follows the diagram's RM list, as it is before the edit.
        gsb_TakenRmList(kzId);
        std::vector<typRm> rows;
        int16_t n = 0;
        if (fnc_RmRemoveLast(kzId, fn_At(slot, 1), *rm, rows, n) != 0) {
            return -2;
        }
        chain.pop_back();
    }
    gsb_TakenRmList(kzId);
    return 0;
}

// The RMs the other side adds after the chain's last, in order, once the modules are changed;
// the first RM of a slot made an RM input is there already, and a slot that is not an RM input
// gets none.
int16_t fn_AppendRms(const typKey& slot, const std::set<int32_t>& adds) {
    const int32_t kzId = fn_At(slot, 0);
    std::vector<int32_t> chain = fn_Chain(slot);
    for (const int32_t rm : adds) {
        if (chain.empty() || rm != chain.back() + 1) {
            continue;
        }
        gsb_TakenRmList(kzId);
        std::vector<typRm> rows;
        int16_t n = 0;
        if (fnc_RmAppend(kzId, fn_At(slot, 1), rm, rows, n) != 0) {
            return -2;
        }
        chain.push_back(rm);
    }
    gsb_TakenRmList(kzId);
    return 0;
}

// Step 4 for one RM: the device option, then the unit list, where the window offers them.
int16_t fn_TakeDevice(const typKey& key, const clsTakeSource& other) {
    clsRmPropModel model(nullptr);
    if (!gfn_SelectTakenRm(key)) {
        return 0;  // gone with its slot's module: the file read back tells
    }
    if (model.Load(0, true) != 0) {
        return -2;
    }
    const int32_t device = other.Long("rm_tbl", key, "Device");
    if (device != model.Rm().Device && (device == 0 || device == 1) &&
        model.PageState().DeviceEnabled.at(static_cast<std::size_t>(device)) &&
        model.SetDevice(static_cast<int16_t>(device)) != 0) {
        return -2;
    }
    const int32_t unit = other.Long("rm_tbl", key, "Unit");
    if (unit != model.Rm().Unit && unit >= 0 && unit <= model.UnitHigh()) {
        model.SetUnit(static_cast<int16_t>(unit));
    }
    return model.Dirty() ? model.Save() : int16_t{0};
}

}  // namespace

int16_t gfn_TakeKzSlots(const typTakeDiffs& diffs, const clsTakeSource& other) {
    const typSlotDiffs sorted = fn_Sort(diffs);
    for (const auto& [slot, rms] : sorted.Drops) {
        // A slot whose module changes loses its RMs with the module.
        if (sorted.Modules.count(slot) == 0 && fn_DropRms(slot, rms) != 0) {
            return -2;
        }
    }
    for (const auto& [kzId, unit] : sorted.Units) {
        if (fn_TakeUnitSlots(kzId, unit, other) != 0) {
            return -2;
        }
    }
    for (const auto& [slot, rms] : sorted.Adds) {
        if (fn_AppendRms(slot, rms) != 0) {
            return -2;
        }
    }
    for (const typKey& rm : sorted.Rms) {
        if (fn_TakeDevice(rm, other) != 0) {
            return -2;
        }
    }
    // The writers after this one select RMs in the diagram's list: a module change made or
    // removed some.
    for (const auto& [kzId, unit] : sorted.Units) {
        gsb_TakenRmList(kzId);
    }
    return 0;
}

// The writer of SF slots' modules and station modules' zone counts (TakeWriters.h), through
// the SF property window's model as a user sets them: a module chosen in the slot's module
// list, a slot emptied with the slot grid's Clear (which also empties the kinds the list does
// not offer), a 5-station SS module's zone count chosen on its page; then the model's save,
// whose upkeep adds and removes the slot's rows, renumbers the maps and the default names.
//
// The limits count the modules and zones of the whole project, so every SF unit's slots free
// their room first (emptied, given a module of another family, fewer zones) and take room
// after; a module changed between amplifier kinds is changed in one step, as it keeps its
// amplifier (its name, attenuator and bypass):
//
//     SF 1 slot 3 amplifier -> control inputs     emptied (SF 1), then control inputs (SF 1)
//     SF 2 slot 4 control inputs -> none          emptied (SF 2)
//     order: SF 1 slot 3 emptied, SF 2 slot 4 emptied, SF 1 slot 3 control inputs
//
// A kind the module list does not offer (a standby amplifier, an SS module, a crossing
// module, kind 12) is not put in, and a zone count is set on a 5-station SS module only: the
// file read back then refuses the take, naming the slot.
#include <map>
#include <optional>

#include "data/model/SfModuleKinds.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
#include "settings/sf/SfPropModel.h"
#include "settings/take/TakeWriters.h"
#include "ui/common/GridPopup.h"

namespace {

// What the take sets in one slot: the other side's module, a station module's zone count.
struct typSlotWish {
    std::optional<int32_t> Kind;
    std::optional<int32_t> Zones;
};

using typSlotWishes = std::map<int32_t, typSlotWish>;  // by slot number

enum class enmSfPass : uint8_t {
    Frees,  // modules taken out, zone counts lowered
    Takes,  // the modules put in, the other zone counts
};

int32_t fn_Zones(const typSfPropWork& w, int32_t slot) {
    const int32_t s = gfn_FirstOfSlot(w.SsRec, w.SsCnt, w.SfId, slot);
    return s < 0 ? 0 : w.SsRec[gfn_Index(s)].SSNum;
}

// The slot emptied as the grid's Clear empties it. The crossing question is not asked: the
// other side holds no crossing module there.
int16_t fn_Empty(clsSfPropModel& model, int32_t slot) {
    const clsSlotClipboard<typSfSlotSnap>::typSaved popup{g_GridClipFlag, g_GridUndoFlag,
                                                          g_GridUndoRow};
    return model.GridAction(kGridClear, static_cast<int16_t>(slot - 1), popup) ? 0 : -2;
}

// The kind chosen in the slot's module list; a kind the list does not offer is left.
int16_t fn_Choose(clsSfPropModel& model, int32_t slot, int32_t kind) {
    const int16_t pos = fn_CnvData(kind, 1);
    if (fn_CnvData(pos, 0) != kind) {
        return 0;
    }
    return model.SetModule(slot, pos) == -2 ? int16_t{-2} : int16_t{0};
}

int16_t fn_TakeSlot(clsSfPropModel& model, int32_t slot, const typSlotWish& wish, enmSfPass pass) {
    const int32_t kind = model.Work().SlotRec[gfn_Index(slot - 1)].Module;
    const bool changes = wish.Kind && *wish.Kind != kind;
    if (pass == enmSfPass::Frees) {
        const bool ampToAmp = changes && gfn_IsAmpListKind(kind) && gfn_IsAmpListKind(*wish.Kind);
        if (changes && kind != 0 && !ampToAmp) {
            return fn_Empty(model, slot);
        }
        // A slot whose module changes takes its zones with the new module.
        const bool fewer = wish.Zones && *wish.Zones < fn_Zones(model.Work(), slot);
        return fewer && !changes ? model.SetZoneCount(slot, *wish.Zones) : int16_t{0};
    }
    if (changes && fn_Choose(model, slot, *wish.Kind) != 0) {
        return -2;
    }
    const bool other = wish.Zones && *wish.Zones != fn_Zones(model.Work(), slot);
    return other ? model.SetZoneCount(slot, *wish.Zones) : int16_t{0};
}

// One SF unit's slots in one pass, saved when anything changed.
int16_t fn_TakeUnit(int32_t sfId, const typSlotWishes& slots, enmSfPass pass) {
    const int32_t kzId = gfn_GetRelationKZID(sfId);
    clsSfPropModel model(nullptr);
    if (kzId == 0 || model.Load(kzId, sfId, 1) != 0) {
        return -2;
    }
    model.AgreeCrossingRemoval();
    for (const auto& [slot, wish] : slots) {
        if (fn_TakeSlot(model, slot, wish, pass) != 0) {
            return -2;
        }
    }
    return model.Dirty() ? model.Save() : int16_t{0};
}

}  // namespace

int16_t gfn_TakeSfSlots(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::map<int32_t, typSlotWishes> units;
    for (const typSettingDiff* diff : diffs) {
        typSlotWish& wish =
            units[static_cast<int32_t>(diff->Key.at(0))][static_cast<int32_t>(diff->Key.at(1))];
        const int32_t value = other.Long(diff->Table.c_str(), diff->Key, diff->Column);
        (diff->Table == "sfslot_tbl" ? wish.Kind : wish.Zones) = value;
    }
    for (const enmSfPass pass : {enmSfPass::Frees, enmSfPass::Takes}) {
        for (const auto& [sfId, slots] : units) {
            if (fn_TakeUnit(sfId, slots, pass) != 0) {
                return -2;
            }
        }
    }
    return 0;
}

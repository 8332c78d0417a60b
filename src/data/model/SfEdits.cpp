#include "data/model/SfEdits.h"

#include <optional>
#include <string>
#include <vector>

#include "data/model/BitRenumber.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/model/SfModules.h"
#include "data/model/ViewPorts.h"
#include "data/tables/TableAccess.h"
#include "data/tables/TableConditions.h"

namespace {

constexpr int16_t kSfEditFailed = -2;
constexpr int32_t kSfUnitSlots = 10;
constexpr int32_t kSfModuleTerminals = 16;

// A map run's result (-1 done) as a step.
void fn_MapRun(int16_t result) {
    gsb_StepAs(result == -1 ? 0 : kSfEditFailed, kSfEditFailed);
}

// The target slot as the walk over every slot row finds it, with its positions.
struct typSlotAt {
    typSfSlot Slot;
    int32_t AmpPos = 0;
    int32_t CoutBlock = 1;
};

std::optional<typSlotAt> fn_FindSlot(int32_t SFId, int32_t SFSlotNo) {
    std::vector<typSfSlot> rows;
    gsb_StepAs(gfn_SfSlotSelectRs(0, 0, rows) == kDbFailure ? kSfEditFailed : 0, kSfEditFailed);
    typSlotAt at;
    for (const typSfSlot& row : rows) {
        if (row.SFId == SFId && row.SFSlotNo == SFSlotNo) {
            at.Slot = row;
            return at;
        }
        at.AmpPos += gfn_IsAmpModule(row.Module) ? 1 : 0;
        at.CoutBlock += row.Module == kSfModuleCout ? 1 : 0;
    }
    return std::nullopt;
}

// The slot's SS row and the zone position of its first zone, when it has one.
struct typZonesAt {
    typSS SS;
    int32_t Pos = 0;
};

std::optional<typZonesAt> fn_FindZones(int32_t SFId, int32_t SFSlotNo) {
    std::vector<typSS> rows;
    gsb_StepAs(gfn_SSSelectRs(0, 0, rows) == kDbFailure ? kSfEditFailed : 0, kSfEditFailed);
    typZonesAt at;
    for (const typSS& row : rows) {
        if (row.SFId == SFId && row.SFSlotNo == SFSlotNo) {
            at.SS = row;
            return at;
        }
        at.Pos += row.SSNum;
    }
    return std::nullopt;
}

void fn_AddZones(int32_t SFId, int32_t SFSlotNo, int32_t from, int32_t to) {
    for (int32_t n = from; n <= to; ++n) {
        gsb_Step(gfn_OutZoneAddRs(typOutZone{SFId, SFSlotNo, n, "Zone-"}));
    }
}

// Inserts the slot's zones 1 to count and opens their positions.
void fn_NewZones(int32_t SFId, int32_t SFSlotNo, int32_t count) {
    fn_AddZones(SFId, SFSlotNo, 1, count);
    if (const auto at = fn_FindZones(SFId, SFSlotNo)) {
        fn_MapRun(gfn_ZoneBitAdd(at->Pos, at->SS.SSNum));
    }
}

// Changes the number of zones of the slot's SS to count: new zones after the existing ones,
// removed ones from the last.
void fn_ChangeZoneCount(int32_t SFId, int32_t SFSlotNo, int32_t count) {
    auto at = fn_FindZones(SFId, SFSlotNo);
    if (!at || at->SS.SSNum == count) {
        return;
    }
    const int32_t old = at->SS.SSNum;
    if (count > old) {
        fn_AddZones(SFId, SFSlotNo, old + 1, count);
        fn_MapRun(gfn_ZoneBitAdd(at->Pos + old, count - old));
    } else {
        for (int32_t n = count + 1; n <= old; ++n) {
            gsb_Step(gfn_OutZoneDeleteRs(SFId, SFSlotNo, n));
        }
        fn_MapRun(gfn_ZoneBitDel(at->Pos + count, old - count));
    }
    at->SS.SSNum = count;
    gsb_Step(gfn_SSUpDateRs(at->SS));
}

// Takes the zones of the slot's SS, when it has one, out of every zone map.
void fn_ZonesOut(int32_t SFId, int32_t SFSlotNo) {
    if (const auto at = fn_FindZones(SFId, SFSlotNo)) {
        fn_MapRun(gfn_ZoneBitDel(at->Pos, at->SS.SSNum));
    }
}

// The shifts that take the module the slot holds out of every selection map, by its stored
// kind, in the order its removal does: the amplifier's position, then its zones; an output
// block.
void fn_ModuleShifts(const typSlotAt& at, std::vector<typMapShift>& shifts) {
    const auto zonesOut = [&] {
        if (const auto zones = fn_FindZones(at.Slot.SFId, at.Slot.SFSlotNo)) {
            shifts.push_back(gfn_ZoneShift(false, zones->Pos, zones->SS.SSNum));
        }
    };
    switch (at.Slot.Module) {
        case 2:
        case 4:
        case 9:
        case 10:
        case 11:
            shifts.push_back(gfn_AmpShift(false, at.AmpPos));
            zonesOut();
            break;
        case 3:
        case 5:
            zonesOut();
            break;
        case kSfModuleCout:
            shifts.push_back(gfn_CoutShift(false, 16 * at.CoutBlock));
            break;
        default:
            break;
    }
}

// Removes the module the slot holds, by its stored kind.
void fn_RemoveModule(const typSlotAt& at) {
    const int32_t sf = at.Slot.SFId;
    const int32_t slot = at.Slot.SFSlotNo;
    switch (at.Slot.Module) {
        case 1:
            gsb_Step(fnc_StadbyAmpDelete(sf, slot));
            break;
        case 2:
        case 4:
        case 9:
        case 10:
        case 11:
            gsb_Step(fnc_AmpDelete(sf, slot, at.AmpPos));
            break;
        case 3:
        case 5:
            gsb_Step(fnc_SSDelete(sf, slot));
            break;
        case 6:
        case 12:
            gsb_Step(fnc_CtrInDelete(sf, slot));
            break;
        case 7:
            gsb_Step(fnc_CtrOutDelete(sf, slot));
            break;
        case 8:
            gsb_Step(fnc_WatariDelete(sf, slot));
            break;
        default:
            break;
    }
}

void fn_WriteSfSlotModule(typSfSlot slot, int32_t module) {
    slot.Module = module;
    gsb_Step(gfn_SfSlotUpDateRs(slot));
}

// Runs a slot edit: finds the target slot (nothing to do without it) and hands it to body.
template <class F>
int16_t fn_SlotEdit(const char* name, int32_t SFId, int32_t SFSlotNo, F&& body) {
    return gfn_CompoundEdit(name, kSfEditFailed, [&]() -> int16_t {
        const auto at = fn_FindSlot(SFId, SFSlotNo);
        if (at) {
            body(*at);
        }
        return 0;
    });
}

template <class F>
int16_t fn_Edit(const char* name, F&& body) {
    return gfn_CompoundEdit(name, kSfEditFailed, [&]() -> int16_t {
        body();
        return 0;
    });
}

}  // namespace

int16_t fnc_SfAdd(const typSf& rec) {
    return fn_Edit("fnc_SfAdd", [&] {
        // The unit must be new, and its row is refused without a failure when its KZ unit
        // does not exist: it must be there afterwards.
        const std::string key = gfn_KeyTerm("SFId", rec.SFId);
        gsb_RequireNew("sf_tbl", key);
        gsb_Step(gfn_SFAddRs(rec));
        gsb_StepAs(gfn_RowExists("sf_tbl", key), kSfEditFailed);
        gsub_DspSFID();
        for (int32_t n = 1; n <= kSfUnitSlots; ++n) {
            gsb_Step(gfn_SfSlotAddRs(typSfSlot{rec.SFId, n, "Slot-" + std::to_string(n), 0}));
        }
    });
}

int16_t fnc_SfDelete(int32_t SFId) {
    return fn_Edit("fnc_SfDelete", [&] {
        gsb_Step(gfn_OutZoneDeleteRs(SFId, 0, 0));
        gsb_Step(gfn_SSDeleteRs(SFId, 0));
        gsb_Step(gfn_AmpDeleteRs(SFId, 0));
        gsb_Step(gfn_WatariDeleteRs(SFId, 0));
        gsb_Step(gfn_CtrInDeleteRs(SFId, 0, 1));
        gsb_Step(gfn_CtrOutDeleteRs(SFId, 0, 1));
        gsb_Step(gfn_SfSlotDeleteRs(SFId, 0));
        gsb_Step(gfn_SFDeleteRs(SFId));
    });
}

int16_t fnc_AmpAdd(const typAmp& amp, int32_t zoneCount, int32_t kind) {
    return fn_SlotEdit("fnc_AmpAdd", amp.SFId, amp.SFSlotNo, [&](const typSlotAt& at) {
        if (at.Slot.Module != kind) {
            fn_RemoveModule(at);
            gsb_Step(gfn_AmpAddRs(amp));
            if (kind != 1) {
                const std::string name =
                    "SS-" + std::to_string(amp.SFId) + "-" + std::to_string(amp.SFSlotNo);
                gsb_Step(gfn_SSAddRs(typSS{amp.SFId, amp.SFSlotNo, name, zoneCount}));
                fn_NewZones(amp.SFId, amp.SFSlotNo, zoneCount);
            }
        } else {
            gsb_Step(gfn_AmpUpDateRs(amp));
            if (kind == 4) {
                fn_ChangeZoneCount(amp.SFId, amp.SFSlotNo, zoneCount);
            }
        }
        fn_WriteSfSlotModule(at.Slot, kind);
    });
}

int16_t fnc_SSAdd(const typSS& ss, int32_t kind) {
    return fn_SlotEdit("fnc_SSAdd", ss.SFId, ss.SFSlotNo, [&](const typSlotAt& at) {
        if (at.Slot.Module != kind) {
            fn_RemoveModule(at);
            gsb_Step(gfn_SSAddRs(ss));
            fn_NewZones(ss.SFId, ss.SFSlotNo, ss.SSNum);
        } else {
            fn_ChangeZoneCount(ss.SFId, ss.SFSlotNo, ss.SSNum);
        }
        fn_WriteSfSlotModule(at.Slot, kind);
    });
}

int16_t fnc_WatariAdd(const typWatari& watari) {
    return fn_SlotEdit("fnc_WatariAdd", watari.SFId, watari.SFSlotNo, [&](const typSlotAt& at) {
        if (at.Slot.Module == 8) {
            gsb_Step(gfn_WatariUpDateRs(watari));
        } else {
            fn_RemoveModule(at);
            gsb_Step(gfn_WatariAddRs(watari));
        }
        fn_WriteSfSlotModule(at.Slot, 8);
    });
}

int16_t fnc_CtrInAdd(int32_t SFId, int32_t SFSlotNo, int32_t kind) {
    return fn_SlotEdit("fnc_CtrInAdd", SFId, SFSlotNo, [&](const typSlotAt& at) {
        if (at.Slot.Module != 6 && at.Slot.Module != 12) {
            fn_RemoveModule(at);
            for (int32_t t = 1; t <= kSfModuleTerminals; ++t) {
                typCIn in{};
                in.KZId = kSfTerminalKzId;
                in.SFId = SFId;
                in.SFSlotNo = SFSlotNo;
                in.TermNo = t;
                gsb_Step(gfn_CtrInAddRs(in));
            }
        }
        fn_WriteSfSlotModule(at.Slot, kind);
    });
}

int16_t fnc_CtrOutAdd(int32_t SFId, int32_t SFSlotNo) {
    return fn_SlotEdit("fnc_CtrOutAdd", SFId, SFSlotNo, [&](const typSlotAt& at) {
        if (at.Slot.Module == kSfModuleCout) {
            fn_WriteSfSlotModule(at.Slot, kSfModuleCout);
            return;
        }
        fn_RemoveModule(at);
        for (int32_t t = 1; t <= kSfModuleTerminals; ++t) {
            gsb_Step(gfn_CtrOutAddRs(typCOut{kSfTerminalKzId, SFId, SFSlotNo, t, "Cout-"}));
        }
        // The new outputs take their numbers within the unit at once, as every other output
        // of the unit shows its own: "Cout-" alone is only a mark for the numbering.
        gsb_Step(gsb_SetDefCoutNm());
        fn_WriteSfSlotModule(at.Slot, kSfModuleCout);
        fn_MapRun(gfn_CoutBitAdd(at.CoutBlock));
    });
}

int16_t fnc_SfSlotDelete(int32_t SFId, int32_t SFSlotNo) {
    return fn_SlotEdit("fnc_SfSlotDelete", SFId, SFSlotNo, [&](const typSlotAt& at) {
        fn_RemoveModule(at);  // a failed removal ends the edit: no slot loses its rows half way
        fn_WriteSfSlotModule(at.Slot, 0);
    });
}

int16_t fnc_SfSlotsMapsOut(int32_t SFId, const std::vector<int32_t>& SFSlotNos) {
    return fn_Edit("fnc_SfSlotsMapsOut", [&] {
        std::vector<typMapShift> shifts;
        for (const int32_t slot : SFSlotNos) {
            if (const auto at = fn_FindSlot(SFId, slot)) {
                fn_ModuleShifts(*at, shifts);
            }
        }
        if (!shifts.empty()) {
            fn_MapRun(gfn_MapShifts("fnc_SfSlotsMapsOut", shifts));
        }
    });
}

int16_t fnc_StadbyAmpDelete(int32_t SFId, int32_t SFSlotNo) {
    return gfn_AmpDeleteRs(SFId, SFSlotNo);
}

int16_t fnc_AmpDelete(int32_t SFId, int32_t SFSlotNo, int32_t ampPos) {
    return fn_Edit("fnc_AmpDelete", [&] {
        fn_MapRun(fnc_AmpBitDel(ampPos));
        gsb_Step(fnc_SSDelete(SFId, SFSlotNo));
        gsb_Step(gfn_AmpDeleteRs(SFId, SFSlotNo));
    });
}

int16_t fnc_SSDelete(int32_t SFId, int32_t SFSlotNo) {
    return fn_Edit("fnc_SSDelete", [&] {
        fn_ZonesOut(SFId, SFSlotNo);
        gsb_Step(gfn_OutZoneDeleteRs(SFId, SFSlotNo, 0));
        gsb_Step(gfn_SSDeleteRs(SFId, SFSlotNo));
    });
}

int16_t fnc_WatariDelete(int32_t SFId, int32_t SFSlotNo) {
    return gfn_WatariDeleteRs(SFId, SFSlotNo);
}

int16_t fnc_CtrInDelete(int32_t SFId, int32_t SFSlotNo) {
    return gfn_CtrInDeleteRs(SFId, SFSlotNo, 2);
}

int16_t fnc_CtrOutDelete(int32_t SFId, int32_t SFSlotNo) {
    return fn_Edit("fnc_CtrOutDelete", [&] {
        // The block is the slot's place among the control-output modules, as when it was
        // added; a slot that holds no such module has no block in the maps.
        const auto at = fn_FindSlot(SFId, SFSlotNo);
        if (at && at->Slot.Module == kSfModuleCout) {
            fn_MapRun(gfn_CoutBitDel(16 * at->CoutBlock));
        }
        gsb_Step(gfn_CtrOutDeleteRs(SFId, SFSlotNo, 2));
    });
}

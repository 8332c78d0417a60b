// The writer of RM keys' functions (TakeWriters.h), through the key function dialog's model,
// one model per RM as its property window opens one per RM. A key's function and parameters
// are one record that the dialog's key list pastes whole (its keys kept): each key that
// differs is pasted with the other side's settings and the project's own name. A key the
// dialog would not take so is left as it is, and the take finds it unwritten: a function the
// dialog does not offer the RM, or a pattern,
// EV message, zone or supervision factor the project does not use. A key's zone and output maps
// are then marked box by box in the dialog's two check lists; a box of another KZ unit's item
// cannot be marked and refuses the take so.
#include <algorithm>
#include <set>

#include "data/db/DbGlobals.h"
#include "data/tables/RmTable.h"
#include "settings/rm/RmSwModel.h"
#include "settings/take/TakeMaps.h"
#include "settings/take/TakeRecords.h"

namespace {

using typRmKey = std::vector<int64_t>;  // KZId, KZSlotNo, RMNo

// The key as the take gives it: every setting the dialog edits as the source has it. The
// zone and output maps stay: they are marked in the check lists afterwards.
typRmSw fn_TakenKey(const typRmSw& rec, const clsTakeSource& other) {
    typRmSw taken = rec;
    gsb_TakeMembers(taken, "rmsw_tbl", {rec.KZId, rec.KZSlotNo, rec.RMNo, rec.SWNo}, other,
                    {{"Function", &typRmSw::Function},   {"TalkSwType", &typRmSw::TalkSwType},
                     {"Timeout", &typRmSw::Timeout},     {"OnChime", &typRmSw::OnChime},
                     {"OffChime", &typRmSw::OffChime},   {"ChimeNo", &typRmSw::ChimeNo},
                     {"SFId", &typRmSw::SFId},           {"SFSlotNo", &typRmSw::SFSlotNo},
                     {"SSNo", &typRmSw::SSNo},           {"EVNo", &typRmSw::EVNo},
                     {"BasePtnID", &typRmSw::BasePtnID}, {"CoutPtnID", &typRmSw::CoutPtnID},
                     {"VolPtnID", &typRmSw::VolPtnID},   {"EVNo_War", &typRmSw::EVNo_War},
                     {"EVNo_Eva", &typRmSw::EVNo_Eva},   {"EVNo_Fal", &typRmSw::EVNo_Fal},
                     {"EVNo_Res", &typRmSw::EVNo_Res},   {"SvFactID", &typRmSw::SvFactID},
                     {"EmrPtnID", &typRmSw::EmrPtnID},   {"TimeoutPass", &typRmSw::TimeoutPass}});
    return taken;
}

bool fn_InIds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool fn_InMessages(const std::vector<typEvMsg>& messages, int32_t number) {
    return std::any_of(messages.begin(), messages.end(),
                       [number](const typEvMsg& m) { return m.EVNo == number; });
}

// Whether a reference the take changes names what the dialog's list offers: a new value is
// either none (0) or an item of its list.
bool fn_RefOffered(int32_t taken, int32_t was, bool offered) {
    return taken == was || taken == 0 || offered;
}

bool fn_ZoneOffered(const typRmSwWork& w, const typRmSw& key) {
    return std::any_of(w.OutZone.begin(), w.OutZone.end(), [&](const typOutZone& z) {
        return z.SFId == key.SFId && z.SFSlotNo == key.SFSlotNo && z.SSNo == key.SSNo;
    });
}

// Whether the dialog offers the key's function and everything it refers to that the take
// changes.
bool fn_KeyOffered(const clsRmSwModel& model, const typRmSw& taken, const typRmSw& was) {
    const typRmSwWork& w = model.Work();
    const int16_t option = clsRmSwModel::AbiOptOfCode(taken.Function, taken.BasePtnID);
    const int16_t use = gfn_RmSwEmrUse(taken.Function);
    if ((option > 0 && !w.AbiEnabled.at(static_cast<size_t>(option))) ||
        (use >= 0 && !model.View().EmrEnabled.at(static_cast<size_t>(use)))) {
        return false;
    }
    const bool zoneSame =
        taken.SFId == was.SFId && taken.SFSlotNo == was.SFSlotNo && taken.SSNo == was.SSNo;
    return (zoneSame || taken.SFId == 0 || fn_ZoneOffered(w, taken)) &&
           fn_RefOffered(taken.BasePtnID, was.BasePtnID, fn_InIds(w.BasePtnIds, taken.BasePtnID)) &&
           fn_RefOffered(taken.CoutPtnID, was.CoutPtnID, fn_InIds(w.CoutPtnIds, taken.CoutPtnID)) &&
           fn_RefOffered(taken.VolPtnID, was.VolPtnID, fn_InIds(w.VolPtnIds, taken.VolPtnID)) &&
           fn_RefOffered(taken.SvFactID, was.SvFactID, fn_InIds(w.SavPFIds, taken.SvFactID)) &&
           fn_RefOffered(taken.EmrPtnID, was.EmrPtnID, fn_InIds(w.EmrPtnIds, taken.EmrPtnID)) &&
           fn_RefOffered(taken.EVNo, was.EVNo, fn_InMessages(w.EvBiz, taken.EVNo)) &&
           fn_RefOffered(taken.EVNo_War, was.EVNo_War, fn_InMessages(w.EvWar, taken.EVNo_War)) &&
           fn_RefOffered(taken.EVNo_Eva, was.EVNo_Eva, fn_InMessages(w.EvEva, taken.EVNo_Eva)) &&
           fn_RefOffered(taken.EVNo_Fal, was.EVNo_Fal, fn_InMessages(w.EvFal, taken.EVNo_Fal)) &&
           fn_RefOffered(taken.EVNo_Res, was.EVNo_Res, fn_InMessages(w.EvRes2, taken.EVNo_Res));
}

// The boxes of a check list of the shown key whose marks differ from want.
void sb_TakeChecks(clsRmSwModel& model, int16_t list, ConstMapBytes want) {
    const int32_t adj = list == kRmSwZones ? model.Work().ZoneAdj : model.Work().CoutAdj;
    for (int16_t row = 1; row <= model.CheckRows(list); ++row) {
        if (gfn_MapBit(want, row + adj) != model.CheckRowSet(list, row)) {
            model.ToggleCheck(list, row);
        }
    }
}

// Each key whose maps differ from the take's is shown (a click on its row) and its boxes marked.
void sb_TakeKeyMaps(clsRmSwModel& model, const clsTakeSource& other) {
    for (int16_t k = 0; k < model.Work().SwCnt; ++k) {
        const typRmSw& key = model.Work().RmSw.at(static_cast<size_t>(k));
        const typRmKey at = {key.KZId, key.KZSlotNo, key.RMNo, key.SWNo};
        const typZoneMap zones = gfn_TakeMap<typZoneMap>(other, "rmsw_tbl", at, "Zone");
        const typCoutMap couts = gfn_TakeMap<typCoutMap>(other, "rmsw_tbl", at, "Cout");
        // The last byte of each is not stored (SelectionMaps.h).
        if (std::equal(zones.begin(), zones.end() - 1, key.Zone.begin()) &&
            std::equal(couts.begin(), couts.end() - 1, key.Cout.begin())) {
            continue;
        }
        model.ShowKey(key.SWNo);
        sb_TakeChecks(model, kRmSwZones, zones);
        sb_TakeChecks(model, kRmSwCouts, couts);
    }
}

// The RM's device and kind as the file holds them now (the property window's step may have
// changed the kind), which the dialog is opened with; false without the RM.
bool fn_Request(const typRmKey& key, typRmSwRequest& request) {
    std::vector<typRm> rows;
    const auto kzId = static_cast<int32_t>(key.at(0));
    const auto slot = static_cast<int32_t>(key.at(1));
    const auto rmNo = static_cast<int32_t>(key.at(2));
    if (gfn_RmSelectRs(kzId, slot, rmNo, rows) < 1) {
        return false;
    }
    request = {kzId, slot, rmNo, rows.front().Device, rows.front().Kind, 1};
    return true;
}

int16_t fn_TakeKeysOf(const typRmKey& rmKey, const clsTakeSource& other) {
    typRmSwRequest request;
    clsRmSwModel model;
    if (!fn_Request(rmKey, request) || model.Load(request, typRmSwTexts{}) != 0) {
        return -2;
    }
    for (int16_t k = 0; k < model.Work().SwCnt; ++k) {
        const typRmSw was = model.Work().RmSw.at(static_cast<size_t>(k));
        const typRmSw taken = fn_TakenKey(was, other);
        // Key 1 is taken with any function the dialog offers the RM, although its list offers
        // key 1 only none, its own function and the emergency ones: the unit holds any of
        // them on key 1 and an upload brings it, so no window could set it instead.
        if (taken == was || !fn_KeyOffered(model, taken, was)) {
            continue;
        }
        model.KeyRecord(k) = taken;
        model.Flag(k) = kTrue;
        model.AfterClipboard(k);
    }
    sb_TakeKeyMaps(model, other);
    return model.Save();
}

}  // namespace

int16_t gfn_TakeRmKeys(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::set<typRmKey> rms;
    for (const typSettingDiff* diff : diffs) {
        rms.insert({diff->Key.at(0), diff->Key.at(1), diff->Key.at(2)});
    }
    for (const typRmKey& rm : rms) {
        if (fn_TakeKeysOf(rm, other) != 0) {
            return -2;
        }
    }
    return 0;
}

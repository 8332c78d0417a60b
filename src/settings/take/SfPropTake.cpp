// The writer of an SF unit's properties (TakeWriters.h): the standby amplifier's use and each
// amplifier's EQ switch and output attenuator, through the SF property window's model, one
// model per SF unit as the window opens one per unit.
#include <map>

#include "data/model/Topology.h"
#include "settings/sf/SfPropModel.h"
#include "settings/take/TakeWriters.h"

namespace {

// The KZ unit of SF unit sfId as the project's model holds it; 0 when there is none.
int32_t fn_KzOfSf(int32_t sfId) {
    for (const typSf& sf : g_SfUnitTbl) {
        if (sf.SFId == sfId) {
            return sf.KZId;
        }
    }
    return 0;
}

// The EQ switch puts the bands back to 0 (the EQ window then sets those of an EQ turned on)
// and clears the bypass where the other side has none, whichever box of the window turned it
// there: the amplifier ends with the other side's bypass.
void sb_TakeAmp(clsSfPropModel& model, const typSettingDiff& diff, const clsTakeSource& other) {
    const auto slot = static_cast<int32_t>(diff.Key.at(1));
    const bool on = other.Long("amp_tbl", diff.Key, diff.Column) != 0;
    if (diff.Column == "EQ") {
        model.SetAmpEq(slot, on, other.Long("amp_tbl", diff.Key, "EQBypass") == 0);
    } else {
        model.SetOutAtt(slot, on);
    }
}

int16_t fn_TakeSfUnit(int32_t sfId, const typTakeDiffs& diffs, const clsTakeSource& other) {
    clsSfPropModel model(nullptr);
    const int32_t kzId = fn_KzOfSf(sfId);
    if (kzId == 0 || model.Load(kzId, sfId, 1) != 0) {
        return -2;
    }
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "sf_tbl") {
            model.SetStandby(other.Long("sf_tbl", diff->Key, diff->Column) != 0);
        } else {
            sb_TakeAmp(model, *diff, other);
        }
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakeSfProps(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::map<int32_t, typTakeDiffs> units;
    for (const typSettingDiff* diff : diffs) {
        units[static_cast<int32_t>(diff->Key.at(0))].push_back(diff);
    }
    for (const auto& [sfId, rows] : units) {
        if (fn_TakeSfUnit(sfId, rows, other) != 0) {
            return -2;
        }
    }
    return 0;
}

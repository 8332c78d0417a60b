// The writer of initial volumes (TakeWriters.h): each KZ unit's sources and, on unit 1, the
// amplifiers, through the initial volume window's model, one model per KZ unit as the window
// opens one per unit.
#include <set>

#include "settings/take/TakeWriters.h"
#include "settings/vol/InitVolModel.h"

namespace {

// The amplifier list's row of the amplifier key names (SFId, SFSlotNo); 0 when it is not
// listed.
int32_t fn_AmpRow(const clsInitVolModel& model, const std::vector<int64_t>& key) {
    const std::vector<typAmp>& amps = model.Work().Amp;
    for (size_t i = 0; i < amps.size(); ++i) {
        if (amps[i].SFId == key.at(0) && amps[i].SFSlotNo == key.at(1)) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

// Sets a row to value unless it holds it: the window's editor refuses an unfitted row and a
// value outside its range, which then stays as it was.
void sb_TakeVolume(clsInitVolModel& model, int16_t list, int32_t row, int32_t value) {
    if (row > 0 && model.Value(list, row) != value) {
        model.SetValue(list, row, value);
    }
}

int16_t fn_TakeUnit(int32_t kzId, const typTakeDiffs& amps, const clsTakeSource& other) {
    clsInitVolModel model;
    if (model.Load(kzId, 0, 0, 0) != 0) {
        return -2;
    }
    for (int32_t row = 1; row <= kVolSourceRows; ++row) {
        sb_TakeVolume(model, kVolListM, row,
                      other.Long("kz_tbl", {kzId}, "InitVol" + std::to_string(row)));
    }
    for (const typSettingDiff* diff : amps) {
        sb_TakeVolume(model, kVolListA, fn_AmpRow(model, diff->Key),
                      other.Long("amp_tbl", diff->Key, "InitVol"));
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakeVolumes(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::set<int32_t> units;
    typTakeDiffs amps;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "amp_tbl") {
            // The window lists the amplifiers on unit 1 alone.
            units.insert(1);
            amps.push_back(diff);
        } else {
            units.insert(static_cast<int32_t>(diff->Key.at(0)));
        }
    }
    for (const int32_t kzId : units) {
        if (fn_TakeUnit(kzId, kzId == 1 ? amps : typTakeDiffs{}, other) != 0) {
            return -2;
        }
    }
    return 0;
}

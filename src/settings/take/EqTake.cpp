// The writer of EQ settings (TakeWriters.h): the bands and the bypass of amplifiers (amp mode)
// or of a KZ unit's EQ slots (unit mode), through the EQ window's model, one model per KZ unit
// as the window opens one per unit.
#include <map>

#include "data/records/DeviceRecords.h"
#include "settings/eq/EqSetModel.h"
#include "settings/take/TakeWriters.h"

namespace {

// The model's index of a band column ("EQBand3" is 2) or of the bypass (kEqBypassIdx).
int16_t fn_BandIndex(const std::string& column) {
    static const std::string kBand = "EQBand";
    if (column.compare(0, kBand.size(), kBand) != 0) {
        return kEqBypassIdx;
    }
    return static_cast<int16_t>(std::stoi(column.substr(kBand.size())) - 1);
}

void sb_TakeRow(clsEqSetModel& model, const typSettingDiff& diff, const clsTakeSource& other) {
    const bool amp = diff.Table == "amp_tbl";
    const int32_t row = amp ? model.AmpRow(static_cast<int32_t>(diff.Key.at(0)),
                                           static_cast<int32_t>(diff.Key.at(1)))
                            : model.SlotRow(static_cast<int32_t>(diff.Key.at(1)));
    if (row > 0) {
        model.sb_UpdData(row, fn_BandIndex(diff.Column),
                         other.Long(diff.Table.c_str(), diff.Key, diff.Column));
    }
}

}  // namespace

int16_t gfn_TakeEq(const typTakeDiffs& diffs, const clsTakeSource& other) {
    // The amplifiers are listed by the window of any unit; a unit's EQ slots by its own.
    std::map<int32_t, typTakeDiffs> units;
    for (const typSettingDiff* diff : diffs) {
        const bool amp = diff->Table == "amp_tbl";
        units[amp ? 1 : static_cast<int32_t>(diff->Key.at(0))].push_back(diff);
    }
    for (const auto& [kzId, rows] : units) {
        clsEqSetModel model;
        if (model.Load(kzId, 0, 0) != 0) {
            return -2;
        }
        for (const typSettingDiff* diff : rows) {
            sb_TakeRow(model, *diff, other);
        }
        if (model.Save() != 0) {
            return -2;
        }
    }
    return 0;
}

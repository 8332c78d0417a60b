// The writer of a KZ unit's properties (TakeWriters.h): the timer switch, the EV messages'
// option and the system's operation mode, through the KZ unit property window's model, one
// model per unit as the window opens one per unit.
#include <map>
#include <set>

#include "data/model/CompoundEdit.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/KzUnitEdits.h"
#include "settings/kz/KzPropModel.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeWriters.h"

namespace {

// The operation mode is the system's: only unit 1's window offers it.
constexpr int32_t kModeUnit = 1;

// The EV option as the window's list chooses it; a stored value the list lacks is left. Turned
// on, the save adds the unit's sixteen EV messages with their priorities as a new unit's; the
// take then gives them the other side's values. Turned off, the save keeps them.
void sb_TakeEv(clsKzPropModel& model, int32_t option) {
    const int16_t listIdx = gfn_KzEvListIndex(option);
    if (listIdx >= 0) {
        model.SetEvSelect(listIdx);
    }
}

// The unit's four EQ slots, one bit each. The window keeps their boxes hidden, but the unit
// holds them and an upload brings them, so a take from the unit (or from a file an upload
// made) sets them through the model as the boxes would; a bit beyond the four is left.
void sb_TakeEqSlots(clsKzPropModel& model, int32_t option) {
    constexpr int16_t kSlots = 4;
    for (int16_t k = 0; k < kSlots; ++k) {
        model.SetEqSlot(k, (option >> k & 1) != 0);
    }
}

// The check box and the two option buttons write 0 or 1; another stored value is left.
void sb_TakeKzOption(clsKzPropModel& model, const typSettingDiff& diff, int32_t value) {
    const bool onOff = value == 0 || value == 1;
    if (diff.Column == "TimerOption" && onOff) {
        model.SetTimer(value == 1);
    } else if (diff.Column == "RunMode" && onOff) {
        model.SetRunMode(static_cast<int16_t>(value));
    } else if (diff.Column == "EQOption") {
        sb_TakeEqSlots(model, value);
    } else if (diff.Column == "EVOption") {
        sb_TakeEv(model, value);
    }
}

int16_t fn_TakeKzUnit(int32_t kzId, const typTakeDiffs& diffs, const clsTakeSource& other) {
    clsKzPropModel model(nullptr);
    if (model.Load(kzId, 1) != 0) {
        return -2;
    }
    for (const typSettingDiff* diff : diffs) {
        sb_TakeKzOption(model, *diff, other.Long(diff->Table.c_str(), diff->Key, diff->Column));
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakeKzProps(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::map<int32_t, typTakeDiffs> units;
    std::set<int32_t> messagesGo;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Kind != typDiffKind::Changed) {
            // An EV message only the project holds goes with its unit's option turned off;
            // one only the other side holds comes with the option turned on, as its save adds.
            if (!gfn_TakeAddsRow(*diff)) {
                messagesGo.insert(static_cast<int32_t>(diff->Key.at(0)));
            }
            continue;
        }
        const bool system = diff->Table == "system_tbl";
        units[system ? kModeUnit : static_cast<int32_t>(diff->Key.at(0))].push_back(diff);
    }
    for (const auto& [kzId, rows] : units) {
        if (fn_TakeKzUnit(kzId, rows, other) != 0) {
            return -2;
        }
    }
    for (const int32_t kzId : messagesGo) {
        if (fnc_EvMsgRemove(kzId) != 0) {
            return -2;
        }
    }
    return 0;
}

/*
 * Turns a list of slot, kind and zone entries into calls of the model's writers, one call for each
 * entry in list order. The kind alone picks the writer, and a kind that no case names clears the
 * slot instead. The first non-zero code ends the run, and the entries before it have already gone
 * to their writers.
 */
#include "support/SfModules.h"

#include <string>

#include "data/model/SfEdits.h"
#include "data/records/DeviceRecords.h"

namespace {

int16_t Place(int32_t SFId, const typSfModuleAt& m) {
    switch (m.Kind) {
        case 1:
        case 2:
        case 4:
        case 9:
        case 10:
        case 11: {
            typAmp amp;
            amp.SFId = SFId;
            amp.SFSlotNo = m.Slot;
            amp.Name = "Zone-";
            amp.StandbyFlg = m.Kind == 1 ? 1 : 0;
            // Kind 1 passes 0 zones whatever the entry says: {2, 1} has the default Zones of 1 and
            // still goes in with 0.
            return fnc_AmpAdd(amp, m.Kind == 1 ? 0 : m.Zones, m.Kind);
        }
        case 3:
        case 5:
            return fnc_SSAdd(typSS{SFId, m.Slot, "SS-" + std::to_string(m.Slot), m.Zones}, m.Kind);
        case 6:
        case 12:
            return fnc_CtrInAdd(SFId, m.Slot, m.Kind);
        case 7:
            return fnc_CtrOutAdd(SFId, m.Slot);
        case 8:
            return fnc_WatariAdd(typWatari{SFId, m.Slot, "Watari"});
        default:
            return fnc_SfSlotDelete(SFId, m.Slot);
    }
}

}  // namespace

int16_t gfn_PlaceSfModules(int32_t SFId, const std::vector<typSfModuleAt>& modules) {
    for (const typSfModuleAt& m : modules) {
        if (const int16_t rc = Place(SFId, m); rc != 0) {
            return rc;
        }
    }
    return 0;
}

std::vector<typSfModuleAt> gfn_SfModulePerPage() {
    return {{1, 0}, {2, 1}, {3, 10}, {4, 3}, {5, 4, 2}, {6, 5, 3}, {7, 6}, {8, 7}, {9, 8}, {10, 9}};
}

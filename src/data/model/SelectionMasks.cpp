#include "data/model/SelectionMasks.h"

#include <vector>

#include "data/app/Guard.h"
#include "data/model/SelectionBits.h"
#include "data/tables/TableAccess.h"

// Keeps the first count positions (count rows of the project, at least one) of the 80 in
// elements 0 to 9.
int16_t gfn_MaskStateRows(MapBytes map, int32_t rows) {
    const int32_t count = rows <= 0 ? 1 : rows;
    return gfn_MaskState(map, kZonePositions, static_cast<int16_t>(count + 1));
}

int16_t gfn_MaskStateZone(MapBytes map, int16_t sfCount) {
    return gfn_Guard("gfn_MaskStateZone", int16_t{-2}, [&] {
        std::vector<typOutZone> zones;
        return gfn_MaskStateRows(map, gfn_OutZoneSelectRs(1, 0, 0, zones, sfCount));
    });
}

int16_t gfn_MaskStateAmp(MapBytes map, int16_t sfCount) {
    return gfn_Guard("gfn_MaskStateAmp", int16_t{-2}, [&] {
        std::vector<typAmp> amps;
        return gfn_MaskStateRows(map, gfn_AmpSelectRs(1, 0, amps, sfCount));
    });
}

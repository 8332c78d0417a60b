#pragma once
// The lookup tables that the download builders consult for every record they append: the
// control outputs behind a fault pattern, the amplifiers and RMs behind an RM key, and the
// zone and amplifier counts of the masks. They are read once per operation instead of once
// per record.
//
// The sequencer opens the lookups when a download (or an initial-volume or EQ send) starts
// and closes them when the operation ends, so each operation reads the project as it is at
// its start: a change made between two downloads is seen by the second. An upload writes the
// tables they would read, so it runs with them closed. While closed, every call reads the
// project itself, as a builder called on its own expects.
//
// Example: a download of a unit with 8 RMs of 40 keys reads the RM rows of the unit on its
// first key and answers the other 319 from memory; the operation's end forgets them.
#include <cstdint>
#include <vector>

#include "data/model/SelectionBits.h"
#include "data/records/DeviceRecords.h"

template <class T>
struct typLookupRows {
    int16_t Count = 0;  // what the select returned: the row count, or below 1 for none
    std::vector<T> Rows;
};

void gsb_OpenMsgLookups();
void gsb_CloseMsgLookups();

// Every control-output row of the project (gfn_CtrOutSelectRs(0, 0, 0)).
const typLookupRows<typCOut>& gfn_LookCOuts();
// The RM rows of a KZ unit (gfn_RmSelectRs(KZId, 0, 0)).
const typLookupRows<typRm>& gfn_LookRms(int32_t KZId);
// The amplifier rows of SF units 1 to sfCount (gfn_AmpSelectRs(1, 0, sfCount)).
const typLookupRows<typAmp>& gfn_LookAmps(int16_t sfCount);
// gfn_GetAmpNoEX2(SFId, SFSlotNo, 0) over the amplifier rows read once.
int32_t gfn_LookAmpNo(int32_t SFId, int32_t SFSlotNo);
// gfn_MaskStateZone and gfn_MaskStateAmp over the row counts read once.
int16_t gfn_LookMaskZone(MapBytes map, int16_t sfCount);
int16_t gfn_LookMaskAmp(MapBytes map, int16_t sfCount);

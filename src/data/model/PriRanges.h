#pragma once
// Priority ranges and mixing. Every sound source of a KZ unit has a priority row; its Pri must
// lie in the range of the source's group (enmPriGroup), which differs between KZ unit 1 and the
// other units. gsb_UpdPri moves every Pri that left its range to the range's start, gives a
// moved row the same-priority rule of an unmoved row that shares its Pri, and writes the moved
// rows in one transaction. gsb_SetMixing keeps the system's Mixing flag in step with the
// emergency-capable microphones of KZ unit 1 (the diagram's RM list).
#include <cstdint>
#include <span>
#include <vector>

#include "data/records/DeviceRecords.h"

enum enmPriGroup : int32_t {
    kPriGroupBgm = 0,
    kPriGroupBusiness = 1,
    kPriGroupFixed48 = 2,
    kPriGroupEmergencyMic = 3,
    kPriGroupRecovery = 4,
    kPriGroupEvacuation = 5,
    kPriGroupAlarm = 6,
    kPriGroupNone = 7,
};

// The inclusive range of a group on a unit.
struct typPriRange {
    int32_t Lo;
    int32_t Hi;
};
typPriRange gfn_PriRange(int32_t group, int32_t KZId);
// The group of an EV message by its kind: 1 business, 2 evacuation, 3 alarm, 5 recovery; none
// for any other kind.
int32_t gfn_EvPriGroup(int32_t kind);

// One entry per source: its group and keys. force True (-1) writes every named row and gives it
// its rule anew. Any number of entries and priority rows; an entry that names no row of the
// unit changes nothing. 0, or -2 when a row could not be written (nothing is written then).
int16_t gsb_UpdPri(std::span<const int32_t> groups, int32_t KZId, std::span<const int32_t> slots,
                   std::span<const int32_t> rms, std::span<const int32_t> evs, int16_t force);

// Sets Mixing of sys from the microphones of KZ unit 1 (nothing for another KZId) and, when
// write is True (-1), rewrites the system row. 0, or -2 when the write failed.
int16_t gsb_SetMixing(typSystem& sys, int32_t KZId, int16_t write);
// The same from an RM list in the diagram list's order (KZ unit, slot, RM number), for a save
// that sets Mixing before the diagram shows its RMs.
int16_t gsb_SetMixingFrom(typSystem& sys, int32_t KZId, const std::vector<typRm>& rms,
                          int16_t count, int16_t write);

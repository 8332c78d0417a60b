/*
 * Holds the loaded topology and answers lookups on it. A load fills a typTopology, has
 * gsb_CountTopology derive its Status, and then hands it to gsb_SetTopology, which swaps it in.
 * The slot lookups are bounded by the counts in g_KzStatus and not by the size of the array
 * passed, so the tables and the counts have to change together.
 */
#include "data/model/Topology.h"

#include "data/model/RowFind.h"

#include <string>
#include <utility>

typSystem g_System;
std::vector<typKz> g_KzUnitTbl;
std::vector<typKzSlot> g_KzSlotTbl;
std::vector<typSf> g_SfUnitTbl;
std::vector<typSfSlot> g_SfSlotTbl;

namespace {

// Slot -1 asks for the unit's first row; the arrays are ordered by unit and slot, so that is
// the unit's lowest slot.
template <class Slot, class UnitOf, class SlotOf>
int16_t FindSlot(const std::vector<Slot>& slots, int16_t count, int32_t unit, int32_t slot,
                 UnitOf unitOf, SlotOf slotOf) {
    return fn_FindRow(slots, count, [&](const Slot& s) {
        return unitOf(s) == unit && (slot == -1 || slotOf(s) == slot);
    });
}

// The count comes from the global status even when slots is a caller's own array, so that array
// must match the counts in g_KzStatus.
int16_t FindKz(const std::vector<typKzSlot>& slots, int32_t KZId, int32_t KZSlotNo) {
    return FindSlot(
        slots, g_KzStatus.KzSlotCnt, KZId, KZSlotNo, [](const typKzSlot& s) { return s.KZId; },
        [](const typKzSlot& s) { return s.KZSlotNo; });
}

int16_t FindSf(const std::vector<typSfSlot>& slots, int32_t SFId, int32_t SFSlotNo) {
    return FindSlot(
        slots, g_KzStatus.SfSlotCnt, SFId, SFSlotNo, [](const typSfSlot& s) { return s.SFId; },
        [](const typSfSlot& s) { return s.SFSlotNo; });
}

// Makes a missing row look like row 0, so callers of the gfn_ lookups cannot tell the two apart;
// the fn_ lookups keep the -1.
int16_t NotFoundAsZero(int16_t idx) {
    return idx < 0 ? 0 : idx;
}

}  // namespace

int16_t gfn_GetKZSlotIdx(const std::vector<typKzSlot>& slots, int32_t KZId, int32_t KZSlotNo) {
    return gfn_Guard("gfn_GetKZSlotIdx", int16_t{0},
                     [&] { return NotFoundAsZero(FindKz(slots, KZId, KZSlotNo)); });
}

int16_t gfn_GetSFSlotIdx(const std::vector<typSfSlot>& slots, int32_t SFId, int32_t SFSlotNo) {
    return gfn_Guard("gfn_GetSFSlotIdx", int16_t{0},
                     [&] { return NotFoundAsZero(FindSf(slots, SFId, SFSlotNo)); });
}

int16_t fn_FindKZSlotIdx(const std::vector<typKzSlot>& slots, int32_t KZId, int32_t KZSlotNo) {
    return gfn_Guard("gfn_GetKZSlotIdx", int16_t{-1},
                     [&] { return FindKz(slots, KZId, KZSlotNo); });
}

int16_t fn_FindSFSlotIdx(const std::vector<typSfSlot>& slots, int32_t SFId, int32_t SFSlotNo) {
    return gfn_Guard("gfn_GetSFSlotIdx", int16_t{-1},
                     [&] { return FindSf(slots, SFId, SFSlotNo); });
}

int16_t gfn_GetRelationKZID(int32_t SFId) {
    int32_t total = 0;
    for (int16_t k = 1; k <= 7; ++k) {
        // The running total is the highest SFId of KZ unit k. With counts 2, 0 and 3 the totals
        // are 2, 2 and 5, so SFId 3 belongs to unit 3, and unit 2, which has none, is never
        // returned. SFId is expected to start at 1.
        total += g_KzStatus.KzSf[k - 1].SfCnt;
        if (SFId <= total) {
            return k;
        }
    }
    return 0;
}

void gsb_CountTopology(typTopology& t) {
    typKzStatus& s = t.Status;
    gsb_InitKZStatus(s);
    s.KzCnt = gfn_Int16(static_cast<int64_t>(t.KzUnits.size()));
    s.SfCnt = gfn_Int16(static_cast<int64_t>(t.SfUnits.size()));
    // The loop below adds one per SF unit, so each count has to start from zero.
    for (typKzSf& kz : s.KzSf) {
        kz.SfCnt = 0;
    }
    for (const typSf& sf : t.SfUnits) {
        // KZId becomes a subscript just below, so it is checked first. A throw here leaves
        // t.Status only partly counted.
        if (sf.KZId < 1 || sf.KZId > static_cast<int32_t>(s.KzSf.size())) {
            throw RuntimeFault(kFaultSubscript, "SF unit " + std::to_string(sf.SFId) +
                                                    " belongs to KZ unit " +
                                                    std::to_string(sf.KZId) + ", which cannot be");
        }
        typKzSf& kz = s.KzSf[static_cast<std::size_t>(sf.KZId - 1)];
        kz.SfCnt = gfn_Int16(kz.SfCnt + 1);
    }
    s.KzSlotCnt = gfn_Int16(static_cast<int64_t>(t.KzSlots.size()));
    s.SfSlotCnt = gfn_Int16(static_cast<int64_t>(t.SfSlots.size()));
}

// Status must already be counted, as it is copied as it stands. The arrays are moved out of t, so
// the caller must not use its rows afterwards, and references into the old global tables become
// invalid.
void gsb_SetTopology(typTopology&& t) {
    g_System = std::move(t.System);
    g_KzUnitTbl = std::move(t.KzUnits);
    g_KzSlotTbl = std::move(t.KzSlots);
    g_SfUnitTbl = std::move(t.SfUnits);
    g_SfSlotTbl = std::move(t.SfSlots);
    g_KzStatus = t.Status;
}

#pragma once
// The topology model: the project's system row, its KZ units with their eight slots, its SF
// units with their ten slots, and the counts record g_KzStatus. gfn_ReadData replaces all of
// it from the open project; between loads the diagram editing and the system information
// dialog adjust it.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/KzStatus.h"

extern typSystem g_System;
extern std::vector<typKz> g_KzUnitTbl;      // KzCnt rows, by KZId
extern std::vector<typKzSlot> g_KzSlotTbl;  // KzSlotCnt rows, by KZId, KZSlotNo
extern std::vector<typSf> g_SfUnitTbl;      // SfCnt rows, by SFId (none without SF units)
extern std::vector<typSfSlot> g_SfSlotTbl;  // SfSlotCnt rows, by SFId, SFSlotNo

// The index of a KZ slot's row among slots 0 to g_KzStatus.KzSlotCnt - 1: the first row of
// KZId and KZSlotNo, or with KZSlotNo -1 the first row of KZId. 0 when no row matches.
int16_t gfn_GetKZSlotIdx(const std::vector<typKzSlot>& slots, int32_t KZId, int32_t KZSlotNo);
// The same over SFId and SFSlotNo, among slots 0 to g_KzStatus.SfSlotCnt - 1.
int16_t gfn_GetSFSlotIdx(const std::vector<typSfSlot>& slots, int32_t SFId, int32_t SFSlotNo);

// The same lookups for callers inside the model, which must not take a missing slot for the
// first row: -1 when no row matches (and after a failure, which is reported).
int16_t fn_FindKZSlotIdx(const std::vector<typKzSlot>& slots, int32_t KZId, int32_t KZSlotNo);
int16_t fn_FindSFSlotIdx(const std::vector<typSfSlot>& slots, int32_t SFId, int32_t SFSlotNo);

// The KZId (1 to 7) of the KZ unit that SF unit SFId hangs from, from the per-KZ SF counts
// (SF units are numbered on through the KZ units in KZ order); 0 when SFId lies beyond them.
int16_t gfn_GetRelationKZID(int32_t SFId);

// A whole topology as one load builds it, before it replaces the model.
struct typTopology {
    typSystem System;
    std::vector<typKz> KzUnits;
    std::vector<typKzSlot> KzSlots;
    std::vector<typSf> SfUnits;
    std::vector<typSfSlot> SfSlots;
    typKzStatus Status;
};

// Counts the rows of a topology into its Status (gsb_InitKZStatus, then the unit, SF and slot
// counts and the SF units of each KZ position). Throws a run-time failure, leaving nothing
// global touched, when an SF unit names a KZ unit outside 1 to 8 or a count passes 16 bits.
void gsb_CountTopology(typTopology& t);

// Replaces the model (g_System, the four arrays, g_KzStatus) with a counted topology.
void gsb_SetTopology(typTopology&& t);

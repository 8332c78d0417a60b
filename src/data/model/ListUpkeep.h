#pragma once
// In-memory list upkeep for the setting dialogs: when a slot's module kind, an RM's device
// model or expansion units, or a slot's zone count changes, the dependent rows appear in or
// vanish from the dialog's working lists at once, before anything reaches the database. The
// routines touch only the caller's lists (see WorkingList.h for the mechanism) and renew the
// default names where the rows' numbers moved.
//
// Mode 1 asks for the slot's rows to be added or kept, any other mode for them to be removed.
// Every list comes with its 16-bit row count, updated in place.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"

// KZ side.
void gsb_UpdRM(std::vector<typRm>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
               int32_t unused, int16_t& count);
void gsb_UpdRMSWExp(std::vector<typRmSw>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo, int16_t& count);  // the 10 keys of one expansion unit
void gsb_UpdRMSWDev(std::vector<typRmSw>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo, int16_t& count);  // keys 6 to 15 on a device-model change
void gsb_UpdMusic(std::vector<typMusic>& rows, int16_t& count, int16_t mode, int32_t KZId,
                  int32_t KZSlotNo);

// SF side.
void gsb_UpdAmp(std::vector<typAmp>& rows, int16_t& count, int16_t mode, int32_t SFId,
                int32_t SFSlotNo, int32_t StandbyFlg);
void gsb_UpdSS(std::vector<typSS>& rows, int16_t& count, int16_t mode, int32_t SFId,
               int32_t SFSlotNo, int32_t zoneCount);
void gsb_UpdOutZone(std::vector<typOutZone>& zones, int16_t& count, int16_t mode, int32_t SFId,
                    int32_t SFSlotNo, int32_t zoneCount, const std::vector<typSS>& ss,
                    int16_t ssCount, const std::vector<typAmp>& amps, int16_t ampCount);
// Brings the slot's zones from the count in its SS row to newCount. The SS row's SSNum is
// left for the caller to set next with gsb_UpdSS.
void gsb_UpdOutZoneChg(std::vector<typOutZone>& zones, int16_t& count, int32_t SFId,
                       int32_t SFSlotNo, int32_t newCount, const std::vector<typSS>& ss,
                       int16_t ssCount, const std::vector<typAmp>& amps, int16_t ampCount);
void gsb_UpdCIn(std::vector<typCIn>& rows, int16_t& count, int16_t mode, int32_t KZId, int32_t SFId,
                int32_t SFSlotNo);
void gsb_UpdCOut(std::vector<typCOut>& rows, int16_t& count, int16_t mode, int32_t KZId,
                 int32_t SFId, int32_t SFSlotNo);
void gsb_UpdWatari(std::vector<typWatari>& rows, int16_t& count, int16_t mode, int32_t SFId,
                   int32_t SFSlotNo);

// Sorts an RM list by KZId, KZSlotNo, RMNo. A failure goes to the caller.
void gsb_SortRm(std::vector<typRm>& rows, int16_t count);

// True (-1) when a row of the list has the key row's unit and slot (KZId and KZSlotNo for
// RMs, SFId and SFSlotNo otherwise), else False (0). dir non-zero scans upward, 0 downward.
// Control outputs are looked at only on the first row of each block of 16.
int16_t gfn_GetExistRm(const typRm& key, const std::vector<typRm>& rows, int16_t count,
                       int16_t dir);
int16_t gfn_GetExistAmp(const typAmp& key, const std::vector<typAmp>& rows, int16_t count,
                        int16_t dir);
int16_t gfn_GetExistCout(const typCOut& key, const std::vector<typCOut>& rows, int16_t count,
                         int16_t dir);
int16_t gfn_GetExistCin(const typCIn& key, const std::vector<typCIn>& rows, int16_t count,
                        int16_t dir);

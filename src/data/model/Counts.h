#pragma once
// Counts over the caller's row arrays and the diagram's lists: the amplifiers, control-input
// and control-output modules, watari modules and zones of an SF unit (with the indexes of the
// rows counted), the first SF unit of a KZ unit, the start positions of a KZ unit's zones
// and amplifiers in the system-wide maps, and whether a remote microphone can make emergency
// announcements.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"

// Each counts rows 0 to n - 1 and hands back, in ascending order, the indexes of the rows
// counted (an empty list when the count is 0). Control inputs and outputs come in blocks of
// 16 rows, one per terminal; only the first row of each block (0, 16, 32, ...) is looked at,
// so the count is the number of modules.
int16_t gfn_GetAmpCnt(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t flag,
                      std::vector<int16_t>& idx);
int16_t gfn_GetCinCnt(const std::vector<typCIn>& rows, int16_t n, int32_t SFId,
                      std::vector<int16_t>& idx);
int16_t gfn_GetCoutCnt(const std::vector<typCOut>& rows, int16_t n, int32_t SFId,
                       std::vector<int16_t>& idx);
int16_t gfn_GetWatariCnt(const std::vector<typWatari>& rows, int16_t n, int32_t SFId,
                         std::vector<int16_t>& idx);
int16_t gfn_GetZoneCnt(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                       std::vector<int16_t>& idx);

// Amplifiers: SFId 0 counts those of every SF unit with StandbyFlg == flag; otherwise flag -1
// counts all of SF unit SFId, any other flag those of SFId with StandbyFlg == flag.
int16_t gfn_GetAmpCntEX(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t flag);

// 1 when a remote microphone is emergency-capable (Device 1, or Device 0 with Kind 1), else 0.
int16_t gfn_GetRMAttr(const typRm& rm);
int16_t gfn_GetRMAttrEX(const typKzDtl& entry);  // Device and Kind of a diagram RM entry
int16_t gfn_GetRMAttrEX2(int32_t Device, int32_t Kind);
// The emergency button the RM window gives a microphone of Device and Kind: present on an
// FM-6400 and on any kind other than business (0), absent otherwise.
int32_t gfn_RmEmrBtn(int32_t Device, int32_t Kind);
// The emergency-capable rows among rows 0 to n - 1.
int16_t gfn_GetEmrRMCntEX(const std::vector<typRm>& rows, int16_t n);
// The diagram's RMs of KZ unit KZId that are emergency-capable, also counting any device code
// other than 0 and 1.
int16_t gfn_GetEmrRMCnt(int32_t KZId);

// The SFId of the first SF unit of KZ unit KZId in the diagram; 0 when it has none.
int32_t gfn_GetRelationSFID(int32_t KZId);
// The bit position of KZ unit KZId's first zone (first ordinary amplifier) in the
// system-wide zone (amplifier) maps: the index of its first entry in the diagram's zone
// (amplifier) list; 0 for KZ unit 1 and for a unit with none.
int32_t gfn_GetZoneAdj(int32_t KZId);
int32_t gfn_GetAmpAdj(int32_t KZId);
// Control-output maps are shown from bit 0 for every unit.
int32_t gfn_GetCoutAdj(int32_t KZId);

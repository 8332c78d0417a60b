#pragma once
// Lookups by key over the caller's row arrays, and the numbers under which amplifiers,
// standby amplifiers, zones and microphones are shown and sent. Every lookup scans rows 0 to
// n - 1 from row 0 and returns the first match (see RowFind.h); nothing is cached.
//
// The index lookups answer 0 for "no row", as the unit's messages and the stored files expect,
// which cannot be told apart from a match in row 0. A caller that must tell them apart passes
// its own not-found value, -1 in practice:
//
//     const int16_t a = gfn_GetAmpIdx(rows, n, SFId, SFSlotNo, -1);  // -1: the slot has none
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

// Index lookups: the first row whose key fields equal the keys. Not found: notFound (0 unless
// the caller says otherwise).
int16_t gfn_GetRMIdx(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                     int32_t RMNo, int16_t notFound = 0);  // RMNo -1: the first RM of the slot
int16_t gfn_GetRMSWIdx(const std::vector<typRmSw>& rows, int16_t n, int32_t KZSlotNo, int32_t RMNo,
                       int32_t SWNo, int16_t notFound = 0);  // KZId is not compared
int16_t gfn_GetMusicIdx(const std::vector<typMusic>& rows, int16_t n, int32_t KZId,
                        int32_t KZSlotNo, int16_t notFound);
int16_t gfn_GetMusicIdxEX(const std::vector<typMusic>& rows, int16_t n, int32_t KZId,
                          int32_t KZSlotNo);  // -1 when not found
int16_t gfn_GetEVMsgIdx(const std::vector<typEVMsg>& rows, int16_t n, int32_t KZId, int32_t EVNo,
                        int16_t notFound = 0);
int16_t gfn_GetAmpIdx(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                      int16_t notFound = 0);
int16_t gfn_GetSSIdx(const std::vector<typSS>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                     int16_t notFound = 0);
int16_t gfn_GetOutZoneIdx(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                          int32_t SFSlotNo, int32_t SSNo, int16_t notFound = 0);
int16_t gfn_GetWatariIdx(const std::vector<typWatari>& rows, int16_t n, int32_t SFId,
                         int32_t SFSlotNo, int16_t notFound = 0);
int16_t gfn_GetBaseZoneIdx(const std::vector<typBaseZone>& rows, int16_t n, int32_t KZId,
                           int32_t BasePtnID, int32_t KZSlotNo,
                           int16_t notFound = 0);  // KZSlotNo -1: first row
int16_t gfn_GetPriIdx(const std::vector<typPri>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                      int32_t RMNo, int32_t EVNo,
                      int16_t notFound = 0);  // -1 matches only a stored -1
int16_t gfn_GetIntPtnIdx(const std::vector<typIntPtn>& rows, int16_t n, int32_t KZId,
                         int32_t IntPtnID, int16_t notFound = 0);
int16_t gfn_GetEVPtnIdx(const std::vector<typEVPtn>& rows, int16_t n, int32_t KZId, int32_t EVPtnID,
                        int16_t notFound = 0);
int16_t gfn_GetBasePtnIdx(const std::vector<typBasePtn>& rows, int16_t n, int32_t KZId,
                          int32_t BasePtnID, int16_t notFound = 0);
int16_t gfn_GetCoutPtnIdx(const std::vector<typCoutPtn>& rows, int16_t n, int32_t KZId,
                          int32_t CoutPtnID, int16_t notFound = 0);
int16_t gfn_GetVolPtnIdx(const std::vector<typVolPtn>& rows, int16_t n, int32_t KZId,
                         int32_t VolPtnID, int16_t notFound = 0);
int16_t gfn_GetCInNo(const std::vector<typCIn>& rows, int16_t n, int32_t KZId, int32_t SFId,
                     int32_t SFSlotNo, int32_t TermNo,
                     int16_t notFound = 0);  // TermNo -1: first terminal
int16_t gfn_GetCinIdx(const std::vector<typCIn>& rows, int16_t n, int32_t KZId, int32_t SFId,
                      int32_t SFSlotNo, int32_t TermNo, int16_t notFound = 0);
int16_t gfn_GetCOutNo(const std::vector<typCOut>& rows, int16_t n, int32_t KZId, int32_t SFId,
                      int32_t SFSlotNo, int32_t TermNo, int16_t notFound);  // TermNo -1 ok
int16_t gfn_GetCOutIdx(const std::vector<typCOut>& rows, int16_t n, int32_t KZId, int32_t SFId,
                       int32_t SFSlotNo, int32_t TermNo, int16_t notFound = 0);

// The 0-based position of EV message EVNo among the messages of rows 0 to 15 of its own Kind;
// 0 when EVNo is not in rows 0 to 15.
int16_t gfn_GetEVMsgIdxEX(const std::vector<typEVMsg>& rows, int32_t EVNo);

// The number (decimal text) of the ordinary amplifier at SFId, SFSlotNo among the ordinary
// amplifiers, and its name; for a standby amplifier those of the nearest ordinary one before
// it. Empty texts when there is none.
std::string gfn_GetAmpNo(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                         std::string& name);
// The number and name of the standby amplifier that serves the amplifier at SFId, SFSlotNo:
// the nearest one before it in key order, on its own SF unit or linked to it by a watari row
// on every SF unit in between. Empty texts when none serves it.
std::string gfn_GetSAmpNo(const std::vector<typAmp>& rows, int16_t n, int32_t SFId,
                          int32_t SFSlotNo, std::string& name, const std::vector<typWatari>& watari,
                          int16_t watariCnt);
// How many rows up to and including the one of SFId, SFSlotNo have StandbyFlg == flag; 0
// when that row is missing.
int32_t gfn_GetAmpNoEX(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                       int32_t flag);
// The same over every amplifier row of the project, which it reads itself (0 when the read
// finds none or fails).
int32_t gfn_GetAmpNoEX2(int32_t SFId, int32_t SFSlotNo, int32_t flag);
// The 1-based position of the zone's row (decimal text) and its name; empty when missing.
std::string gfn_GetOutZoneNo(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                             int32_t SFSlotNo, int32_t SSNo, std::string& name);
// The 1-based number of the RM among the rows of its KZ unit; 0 when missing.
int32_t gfn_GetRMNo(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo);
// The same over the diagram's RM list g_RmMng.
int32_t gfn_GetRMID(int32_t KZId, int32_t KZSlotNo, int32_t RMNo);

#pragma once
// The twelve diagram lists and the one engine behind them.
//
// A list ties every loaded diagram control to the project item it stands for: its element
// holds the item's keys and the control index shared by the item's controls. The KZ side
// keys elements by KZId (Key1) with the function code in Key5; the SF side by SFId (Key1)
// with the function code in Key6. Every lookup and builder below is one template over the
// two element types, so the twelve lists behave alike.
//
// Example: an SF unit 2 with zones in slots 3, 3, 5 rebuilds its part of g_ZoneMng with
// gsb_BldZoneMng: its old elements go, three new ones take the lowest control indexes no
// other element uses (say 4, 5, 7 when 6 is held by SF unit 1), the list is sorted by SF
// unit, slot and SS number, and the builder hands back 4, 5, 7 in row order.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"

extern typKzMng g_KzMng;     // one element per KZ panel
extern typKzMng g_KzCmdMng;  // 20 command buttons per KZ unit
extern typKzMng g_MusicMng;  // music sources

// Selection set by a click on an SF-side control.
extern int32_t g_CurSfFlag;
// Index of the command button last selected.
extern int16_t g_CmdBtnIdx;
// Not 0 while the navigator window is open.
extern int16_t g_ViewOpen;

// Empties a KZ-side list.
void gsb_InitKZMng(typKzMng& list);

// Lookups. None reports anything; a missing element gives 0.
int16_t gfn_GetKZPicIndex(const typKzMng& list, int32_t KZId);
int16_t gfn_GetKZCmdIndex(const typKzMng& list, int32_t KZId, int32_t slot, int32_t func);
int16_t gfn_GetKZMngCnt(const typKzMng& list, int32_t KZId, int16_t& first);
int16_t gfn_SetKZIndex(const typKzMng& list, int32_t KZId, std::vector<int16_t>& indexes);
int16_t gfn_GetSFPicIndex(const typSfMng& list, int32_t SFId);
int16_t gfn_GetSFCmdIndex(const typSfMng& list, int32_t SFId, int32_t slot, int32_t func);
int16_t gfn_GetSFMngCnt(const typSfMng& list, int32_t SFId, int16_t& first);
int16_t gfn_SetSFIndex(const typSfMng& list, int32_t SFId, std::vector<int16_t>& indexes);

// Full builders of the panel and button lists.
void gsb_BldKZMng();
void gsb_BldSFMng();

// Item list builders: each replaces the unit's elements by one per selected row and returns
// the new control indexes (and, SF side, the row positions) in row order.
void gsb_BldRMMng(const std::vector<typRm>& rows, int16_t count, int32_t KZId,
                  std::vector<int16_t>& indexes, int16_t& n);
void gsb_BldMusicMng(const std::vector<typMusic>& rows, int16_t count, int32_t KZId,
                     std::vector<int16_t>& indexes, int16_t& n);
void gsb_BldSAmpMng(const std::vector<typAmp>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldSAmpMngEX(const std::vector<typSf>& rows, int16_t count, int32_t SFId,
                      std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldAmpMng(const std::vector<typAmp>& rows, int16_t count, int32_t SFId,
                   std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldZoneMng(const std::vector<typOutZone>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldCinMng(const std::vector<typCIn>& rows, int16_t count, int32_t SFId,
                   std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldCoutMng(const std::vector<typCOut>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);
void gsb_BldWatariMng(const std::vector<typWatari>& rows, int16_t count, int32_t SFId,
                      std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n);

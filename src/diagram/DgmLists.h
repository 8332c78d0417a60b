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

#include "data/model/SfConnect.h"  // the link flags, kept up with the SF units
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"

extern typKzMng g_KzMng;     // one element per KZ panel
extern typKzMng g_KzCmdMng;  // 20 command buttons per KZ unit
extern typKzMng g_MusicMng;  // music sources

// Selection set by a click on a diagram control (the rest lives with the shell's state).
extern int32_t g_CurRmNo;
extern int32_t g_CurRmDevice;
extern int32_t g_CurSfFlag;
// Function code (or RM kind) of the element last selected; -1 for panels and music.
extern int32_t g_CmdBtnIdx;
// Not 0 while the navigator window is open.
extern int16_t g_ViewOpen;

// Empties a KZ-side list.
void gsb_InitKZMng(typKzMng& list);

// Selection: copies the keys of the element with that control index into the selection
// globals; without one only g_CurCtlIdx changes.
void gsb_SetKZCurSelect(const typKzMng& list, int16_t ctlIdx);
void gsb_SetSFCurSelect(const typSfMng& list, int16_t ctlIdx);
// Removes a unit's elements; with renumber the higher ids move down by one (and, SF side with
// renumberKZ, their KZ id too).
void gsb_UpdKZMng(typKzMng& list, int32_t KZId, bool renumber);
void gsb_UpdSFMng(typSfMng& list, int32_t SFId, bool renumber, bool renumberKZ);
void gsb_SortKZMng(typKzMng& list);
void gsb_SortSFMng(typSfMng& list, int16_t threeKeys);
// The lowest control index from 1 to Cnt that no element holds; 0 when there is none.
int16_t gfn_GetKZGapIndex(const typKzMng& list);
int16_t gfn_GetSFGapIndex(const typSfMng& list);
// Position of the first element with that control index (0 when none).
int16_t gfn_GetKZMngIdx(const typKzMng& list, int16_t ctlIdx);
int16_t gfn_GetSFMngIdx(const typSfMng& list, int16_t ctlIdx);
int16_t gfn_GetSFMngIdxEX(const typSfMng& list, int32_t SFId, int32_t key2, int32_t key6);
// The ids that follow a unit in g_KzMng (g_SfMng), ascending.
int16_t gfn_GetFollowKZId(int32_t KZId, std::vector<int32_t>& ids);
int16_t gfn_GetFollowSFId(int32_t SFId, std::vector<int32_t>& ids);
// True when the unit's last element is the list's last one.
bool gfn_ChkLastKZMng(const typKzMng& list, int32_t KZId);
bool gfn_ChkLastSFMng(const typSfMng& list, int32_t SFId);
int16_t gfn_GetRMImgIndex(int32_t KZId, int32_t slotNo, int32_t RMNo);
// Overwrites the keys and key count of the RM element with that control index in place.
void gsb_SetRMDtl(int16_t ctlIdx, const typKzDtl& entry);
int16_t gfn_GetSWCnt(int32_t Device, int32_t Unit);
int16_t gfn_GetSWCntEX(const typKzMng& list, int32_t KZId);
// Elements whose KZ id (Key3) is KZId.
int16_t gfn_GetSFCnt(const typSfMng& list, int32_t KZId);
// True when the amplifier (kind 1: standby) with that index is its SF unit's last element.
bool gfn_ChkSFLastControl(int32_t kind, int16_t ctlIdx);
// True when one of the first ten slot rows is a watari module of SF unit SFId.
bool gfn_ChkWatari(const std::vector<typSfSlot>& slots, int32_t SFId);

// Lookups. None reports anything; a missing element gives 0.
int16_t gfn_GetKZPicIndex(const typKzMng& list, int32_t KZId);
int16_t gfn_GetKZCmdIndex(const typKzMng& list, int32_t KZId, int32_t slot, int32_t func);
int16_t gfn_GetKZMngCnt(const typKzMng& list, int32_t KZId, int16_t& first);
int16_t gfn_SetKZIndex(const typKzMng& list, int32_t KZId, std::vector<int16_t>& indexes);
int16_t gfn_GetSFPicIndex(const typSfMng& list, int32_t SFId);
int16_t gfn_GetSFCmdIndex(const typSfMng& list, int32_t SFId, int32_t slot, int32_t func);
int16_t gfn_GetSFMngCnt(const typSfMng& list, int32_t SFId, int16_t& first);
// Unlike gfn_SetKZIndex, an SFId of 0 stands for no unit.
int16_t gfn_SetSFIndex(const typSfMng& list, int32_t SFId, std::vector<int16_t>& indexes);

// Full builders of the panel and button lists.
void gsb_BldKZMng();
void gsb_BldSFMng();
// The lists the setting windows look units and zones up in, built as the diagram builds them:
// the KZ units, the SF units and each SF unit's zones. For work on the project's model where
// no diagram is drawn (a command, a test).
void gsb_BldUnitZoneLists();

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

#pragma once
// The purposes of a control input as the control input dialog offers them. The dialog shows
// 18 purpose options; cin_tbl stores a purpose code in Function. Base pattern and base stop
// share code 3 and are told apart by BasePtnID (0: base stop):
//
//     option  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17
//     code    0  1  2  3  4  5  6  7  8  9 10 11 12 13  3 23 28 30
//
// Each purpose shows one parameter panel, whose lists (enmCinList) choose its parameters.
#include <cstdint>
#include <vector>

#include "data/model/KeyPurposes.h"
#include "data/records/DeviceRecords.h"

inline constexpr int16_t kCinPanels = 10;

// The parameter lists, also the slots of the lists' last shown index.
enum enmCinList : int16_t {
    kCinListIntPtn = 0,
    kCinListEVPtn = 1,
    kCinListBasePtn = 2,
    kCinListCoutPtn = 3,
    kCinListVoiceZone = 4,
    kCinListVUpPtn = 5,
    kCinListVDownPtn = 6,
    kCinListEmrPtn = 7,
    kCinListVUpW = 8,
    kCinListVDownW = 9,
    kCinListCout = 10,
    kCinLists = 11,
};

// The option a stored record shows: gfn_CinOption (data/model/KeyPurposes.h).
// The Function an option stores; 0 outside 0..17.
int32_t gfn_CinFunctionCode(int16_t option);
// The parameter panel of a record's purpose (0: none).
int16_t gfn_CinPanel(const typCIn& rec);
// The lists of a panel, in the order the dialog shows them.
std::vector<int16_t> gfn_CinPanelLists(int16_t panel);
// The panel whose lists include list.
int16_t gfn_CinListPanel(int16_t list);
// Every parameter field back to 0 (keys, name, purpose and fault check stay).
void sb_InitCin(typCIn& rec);

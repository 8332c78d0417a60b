#pragma once
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"

class FlexGridModel;

// Rows of a selection grid that the dialog's KZ unit cannot choose. A row's state value is
// the KZ unit its item belongs to (zones and amplifiers through their SF unit, control
// outputs and inputs directly, all 1 while the project has no SF unit); a row is invalid
// when that differs from the dialog's unit (for zones and amplifiers, unit 1 may choose
// every row). Invalid rows are greyed and the selection steps over them:
//
//   CurRow 3, rows 4 and 5 invalid
//   arrow down -> SelChange on 4   NavState 0: on to 6, NavState 14
//   echo SelChange on 6            NavState 14: re-anchored on CurRow 6, NavState 0
//   arrow down -> SelChange on 7   an ordinary step
//
// A mouse press sets NavState 15, so that a click on an invalid row returns to CurRow
// instead of skipping on. Each routine reports a failure with message 0/102 under its name.
struct typInvRow {
    int32_t CurRow = 0;    // current valid row, 0 when the grid has none
    int16_t NavState = 0;  // 0 none, 15 a mouse press came, 14 moved on over invalid rows
    int16_t InvCnt = 0;
    std::vector<int32_t> InvRows;   // invalid grid rows, ascending
    std::vector<int32_t> RowState;  // the KZ unit of grid row i + 1
};

enum enmNavState : int16_t { kNavNone = 0, kNavMovedOn = 14, kNavPressed = 15 };

void gsb_InitZoneInvRow(typInvRow& State, const std::vector<typOutZone>& Zones, int16_t Count);
void gsb_InitAmpInvRow(typInvRow& State, const std::vector<typAmp>& Amps, int16_t Count);
void gsb_InitCoutInvRow(typInvRow& State, const std::vector<typCOut>& Couts, int16_t Count);
// Grid row 1 shows Cins[Offset].
void gsb_InitCinInvRow(typInvRow& State, const std::vector<typCIn>& Cins, int16_t Count,
                       int16_t Offset);

// Greys the invalid rows and puts the selection on the first valid row. The zone form
// (zones and amplifiers) makes every row valid for unit 1.
void gsb_SetZoneInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted);
void gsb_SetCoutInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted);
void gsb_SetCinInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted);

int16_t gfn_ChkInvalidRow(const typInvRow& State, int32_t Row);
// The nearest valid row beyond CurRow downwards (Direction > 0) or upwards; CurRow when none.
int32_t gfn_GetValidRow(const typInvRow& State, int32_t Rows, int32_t Direction);
// Mode 0 from the grid's MouseDown (left button), any other mode from its SelChange. Column
// is where a moved selection starts (0 but in the output-zone matrix).
void gsb_CtrlInvRow(FlexGridModel& Grid, typInvRow& State, int16_t Mode, int32_t Column);

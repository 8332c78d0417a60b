#pragma once
// pri_tbl (the priorities of a unit's RMs, music sources and EV messages) and evmsg_tbl
// (the EV messages of a unit).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typPri>& gfn_PriDesc();
const clsTableDesc<typEvMsg>& gfn_EvMsgDesc();

// Every row for KZId 0; else the unit's rows narrowed by the slot, RM and message numbers in
// turn, where -1 marks a key that is not given and ends the chain (0 is a real key value).
// No ORDER BY: stored order. Rows read, -1 none, -2 failed.
int16_t gfn_PriSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t EVNo,
                        std::vector<typPri>& recs);
int16_t gfn_PriUpDateRs(const typPri& rec);
// The row as its caller read it (before) and changed it (rec): only the columns that differ
// are written (gfn_UpdateChangedFoundRow).
int16_t gfn_PriUpDateChanged(const typPri& before, const typPri& rec);
int16_t gfn_PriAddRs(const typPri& rec);
// Mode 0: the unit's rows; 1: one slot's; 2: one RM's; 3: the unit's rows of one message
// number; any other mode: every row.
int16_t gfn_PriDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t EVNo, int32_t mode);

// Every row for KZId 0; else the unit's messages, narrowed to EVNo when not 0 and to Kind
// when not -1. Ordered by KZId, EVNo. Rows read (0 for none).
int16_t gfn_EvMsgSelectRs(int32_t KZId, int32_t EVNo, int32_t Kind, std::vector<typEvMsg>& recs);
int16_t gfn_EvMsgUpDateRs(const typEvMsg& rec);
int16_t gfn_EvMsgAddRs(const typEvMsg& rec);
int16_t gfn_EvMsgDeleteRs(int32_t KZId, int32_t EVNo);

#pragma once
// system_tbl: the single row (Id 1) of the project's system-wide settings.
#include <cstdint>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

const clsTableDesc<typSystem>& gfn_SystemDesc();

// Reads row Id 1 into rec: 0 read, -1 no row, -2 failed. The record changes only when the
// whole row was read.
int16_t gfn_SystemSelectRs(typSystem& rec);
// Both write the row Id 1, whatever rec.Id holds.
int16_t gfn_SystemUpDateRs(const typSystem& rec);
int16_t gfn_SystemAddRs(const typSystem& rec);
// The row as its caller read it (before) and changed it (rec): only the columns that differ
// are written (gfn_UpdateChangedFoundRow).
int16_t gfn_SystemUpDateChanged(const typSystem& before, const typSystem& rec);
// Writes the row Id 1 as rec, reading it first: only the columns that differ are written (the
// whole record when the row cannot be read), so that a row holding rec already stays as it is.
int16_t gfn_SystemUpDateAsStored(const typSystem& rec);

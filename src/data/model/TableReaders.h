#pragma once
// The table readers: each loads one table of the project into a caller's working array through
// its select function (TableIo.h). A reader returns the number of rows read, or 0 when there
// was none or the read failed; a database error is logged once under message 99/MsgNo. Keys
// of 0 put no condition on their column, and a later key counts only after a non-zero one.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

int16_t gfn_ReadRM(std::vector<typRm>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                   int16_t MsgNo);
int16_t gfn_ReadRMSW(std::vector<typRmSw>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                     int16_t MsgNo);
int16_t gfn_ReadMusic(std::vector<typMusic>& rows, int32_t KZId, int32_t KZSlotNo, int16_t MsgNo);
int16_t gfn_ReadAmp(std::vector<typAmp>& rows, int32_t SFId, int32_t SFSlotNo, int16_t MsgNo);
int16_t gfn_ReadSS(std::vector<typSS>& rows, int16_t MsgNo);
int16_t gfn_ReadOutZone(std::vector<typOutZone>& rows, int32_t SFId, int16_t MsgNo);
int16_t gfn_ReadCIn(std::vector<typCIn>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadCout(std::vector<typCOut>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadWatari(std::vector<typWatari>& rows, int32_t SFId, int16_t MsgNo);
int16_t gfn_ReadEVMsg(std::vector<typEVMsg>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadKZEQ(std::vector<typKzEq>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadPri(std::vector<typPri>& rows, int32_t KZId, int16_t MsgNo);  // table order
int16_t gfn_ReadIntPtn(std::vector<typIntPtn>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadEVPtn(std::vector<typEVPtn>& rows, int32_t KZId, int16_t MsgNo);
// Also completes the unit's base patterns to 20 in the database (with their base-zone rows);
// returns the rows read before completing.
int16_t gfn_ReadBasePtn(std::vector<typBasePtn>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadCoutPtn(std::vector<typCoutPtn>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadVolPtn(std::vector<typVolPtn>& rows, int32_t KZId, int16_t MsgNo);
// Every row of their table; the key goes only into an error report.
int16_t gfn_ReadEmrPtn(std::vector<typEmrPtn>& rows, int32_t reportKey, int16_t MsgNo);
int16_t gfn_ReadSavPF(std::vector<typSavPF>& rows, int32_t reportKey, int16_t MsgNo);
// The patterns with a bit in their external-fault or input-fault map, in SvFactID order: the
// only ones a mask of those maps can change (from the reach, data/tables/SvFactReach.h).
int16_t gfn_ReadSavPFInputMapped(std::vector<typSavPF>& rows, int32_t reportKey, int16_t MsgNo);
int16_t gfn_ReadEmr(std::vector<typEmr>& rows, int32_t reportKey, int16_t MsgNo);
int16_t gfn_ReadDayTimer(std::vector<typDayProgram>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadTimerEvent(std::vector<typTimerEvent>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadWeekTimer(std::vector<typWeekProgram>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadHolidayTimer(std::vector<typHolidayProgram>& rows, int32_t KZId, int16_t MsgNo);
int16_t gfn_ReadBaseZone(std::vector<typBaseZone>& rows, int32_t KZId, int16_t MsgNo);

#pragma once
// The changed-row writers: each updates, in one table of the project, exactly the rows of a
// caller's working array whose change flag is True (-1), one statement per row, through the
// table's update function (TableIo.h). A failed row does not stop the others; one report
// for all failures goes to the database error log under message 99/MsgNo with the log key.
// Every writer returns 0, or -2 when a row could not be written, so that its caller can tell
// the user; the flags are left as they are.
#include <cstdint>
#include <span>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

using ChgFlags = std::span<const int16_t>;

int16_t gsb_WriteSystem(typSystem& row, int16_t flag, int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteKZ(typKz& row, int16_t flag, int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteRM(std::vector<typRm>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                    int16_t MsgNo);
int16_t gsb_WriteRMSW(std::vector<typRmSw>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo);
int16_t gsb_WriteMusic(std::vector<typMusic>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo);
int16_t gsb_WriteAmp(std::vector<typAmp>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo);
int16_t gsb_WriteOutZone(std::vector<typOutZone>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo);
int16_t gsb_WriteCIn(std::vector<typCIn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo);
int16_t gsb_WriteCout(std::vector<typCOut>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo);
int16_t gsb_WriteEVMsg(std::vector<typEVMsg>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo);
int16_t gsb_WriteKZEQ(std::vector<typKzEq>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo);
int16_t gsb_WritePri(std::vector<typPri>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo);

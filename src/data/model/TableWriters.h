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

// One row, one flag.
int16_t gsb_WriteSystem(typSystem& row, int16_t flag, int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteKZ(typKz& row, int16_t flag, int32_t logKey, int16_t MsgNo);

// One flag per row.
int16_t gsb_WriteRM(std::vector<typRm>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                    int16_t MsgNo);
// read: the keys as the caller read them (see gsb_WriteSavPF).
int16_t gsb_WriteRMSW(std::vector<typRmSw>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo, std::span<const typRmSw> read = {});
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
// The same given the rows as the caller read them (read, in the order of rows): a row that holds
// its values already is not written, and counts as written.
int16_t gsb_WritePriFromRead(std::vector<typPri>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                             int16_t MsgNo, std::span<const typPri> read);
// One flag for all n rows; read as for the pattern writers below.
int16_t gsb_WriteEmr(std::vector<typEmr>& rows, int16_t n, int16_t flag, int32_t logKey,
                     int16_t MsgNo, std::span<const typEmr> read = {});
// Rows start to start + n - 1, flag i belonging to row start + i; start ends behind them.
int16_t gsb_WriteBaseZone(std::vector<typBaseZone>& rows, int16_t n, int16_t& start, ChgFlags flags,
                          int32_t logKey, int16_t MsgNo, std::span<const typBaseZone> read = {});

// The pattern writers given read, the patterns as the caller read them in the order of rows:
// a row with one there writes only the columns it changed, and a row that holds its values
// already is not written and counts as written; the others are written whole.
int16_t gsb_WriteCoutPtn(std::vector<typCoutPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo, std::span<const typCoutPtn> read = {});
int16_t gsb_WriteIntPtn(std::vector<typIntPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typIntPtn> read = {});
int16_t gsb_WriteEVPtn(std::vector<typEVPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo, std::span<const typEVPtn> read = {});
int16_t gsb_WriteBasePtn(std::vector<typBasePtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo, std::span<const typBasePtn> read = {});
int16_t gsb_WriteVolPtn(std::vector<typVolPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typVolPtn> read = {});
int16_t gsb_WriteEmrPtn(std::vector<typEmrPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typEmrPtn> read = {});
int16_t gsb_WriteDayTimer(std::vector<typDayProgram>& rows, int16_t n, ChgFlags flags,
                          int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteTimerEvent(std::vector<typTimerEvent>& rows, int16_t n, ChgFlags flags,
                            int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteWeekTimer(std::vector<typWeekProgram>& rows, int16_t n, ChgFlags flags,
                           int32_t logKey, int16_t MsgNo);
int16_t gsb_WriteHolidayTimer(std::vector<typHolidayProgram>& rows, int16_t n, ChgFlags flags,
                              int32_t logKey, int16_t MsgNo);
// read: the patterns as the caller read them, in the order of rows. A row with one there
// writes only the columns it changed; the others, and every row without one, are written
// whole.
int16_t gsb_WriteSavPF(std::vector<typSavPF>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo, std::span<const typSavPF> read = {});

#pragma once
// Clearing the references to patterns that fell out of use: the control inputs, RM keys and
// timer events that name one lose it, and a day program left without an event in use is no
// longer in use, nor are the week and holiday rows that ran it. One transaction.
//
// Patterns and day programs are numbered per KZ unit, so the clearing reaches the rows of the
// pattern's unit only (KZId); emergency patterns are numbered across the system and are
// cleared everywhere (KZId 0).
//
// An operation that takes many patterns out of use clears them in one pass: per referring table
// and unit one UPDATE over the rows that name any of them, and the day programs once at the end,
// in place of one run per pattern (each a scan of every table and ten probes of the timer
// events). The file ends as the runs one pattern at a time leave it, cell for cell:
//   - every clearing sets fixed values in the rows whose id column names a pattern, and sets
//     that column to 0, which no pattern carries, so no clearing changes what another matches;
//     a row named in several columns gets the same values whichever comes first;
//   - timer events only ever lose their Function, so the day programs without an event in use
//     after the last run include those of every earlier run, and clearing a day program twice
//     writes what clearing it once writes.
//
// The sets run in the callers' order, except that those of single units between two sets of
// every unit (KZId 0) run together: a unit's clearing reaches that unit's rows alone, but one of
// every unit finds a day program in use while any unit's event runs it, so what a unit's set
// before it clears must be gone when it runs.
//
// Each id column is tested against its ids as one list, a text the engine reads into a look-up
// table once per statement: the statement has one shape however many ids there are and however
// they are spread, so it is prepared once and each row costs one probe.
//
// clang-format off
//     gsb_UpdReldatPtns({{"CoutPtnID", 0, 0, 1, {3, 4, 7}}, {"IntPtnID", -1, 0, 1, {9}}})
//
//       UPDATE cin_tbl
//          SET CoutPtnID=CASE WHEN CoutPtnID IN (SELECT value FROM json_each('[3,4,7]'))
//                             THEN 0 ELSE CoutPtnID END,
//              IntPtnID=CASE WHEN IntPtnID IN (SELECT value FROM json_each('[9]'))
//                            THEN 0 ELSE IntPtnID END,
//              Function=0,Name=NULL,VolWidth=0
//        WHERE (CoutPtnID IN (SELECT value FROM json_each('[3,4,7]'))
//               or IntPtnID IN (SELECT value FROM json_each('[9]'))) and KZId=1
//       UPDATE rmsw_tbl SET CoutPtnID=0,Function=0,Name=NULL          (IntPtnID: RmKeys -1)
//        WHERE (CoutPtnID IN (SELECT value FROM json_each('[3,4,7]'))) and KZId=1
//       UPDATE timerevent_tbl ...     (both columns, as cin_tbl;
//                                      Function=0,VolWidth=0,StrTime='0000',EndTime='0015')
//       SELECT DISTINCT DayProgramID FROM timerevent_tbl
//        WHERE DayProgramID IN (SELECT value FROM json_each('[1,2,3,4,5,6,7,8,9,10]'))
//          and Function<>0 and KZId=1
//       UPDATE dayprogram_tbl SET Name=NULL,Use=0
//        WHERE DayProgramID IN (SELECT value FROM json_each('[<the others>]')) and KZId=1
//       UPDATE weekprogram_tbl SET DayProgramID=0,Name=NULL,Use=0 WHERE ...   (as dayprogram_tbl)
//       UPDATE holidayprogram_tbl SET DayProgramID=0,Name=NULL,Use=0 WHERE ... (as dayprogram_tbl)
// clang-format on
//
// Measured on the large sample, first operation after opening it (bench_ptn_set,
// bench_ev_msg_set, bench_emr_set; callgrind instructions of the save, before -> after, and after
// divided by the net change replayed with raw SQLite on a copy opened afresh):
//   pattern dialog's OK, 296 patterns out of use   562 M -> 17.1 M (1.73)
//   EV message Apply, 16 business messages        41.9 M -> 5.5 M (1.34)
//   emergency Apply, 50 patterns out of use       40.8 M -> 8.1 M (0.80)
#include <cstdint>
#include <string>
#include <vector>

// The patterns of one id column of one unit (0: every unit) that fell out of use, and what their
// clearing reaches. RmKeys and Timer: 0 includes the RM keys (the timer events and day programs),
// any other value leaves them alone.
struct typPtnRefs {
    std::string Column;
    int16_t RmKeys = 0;
    int16_t Timer = 0;
    int32_t KZId = 0;
    std::vector<int32_t> Ids;
};

// Clears the references to every pattern of sets (sets without ids change nothing). fnMask 1 also
// resets Function. 0 done, -2 when a statement failed; nothing is written then.
int16_t gsb_UpdReldatPtns(const std::vector<typPtnRefs>& sets, int16_t fnMask = 1);

// The same for one pattern.
int16_t gsb_UpdReldatPtn(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                         int16_t timer, int32_t KZId);

// What gsb_UpdReldatPtns runs. A test puts a reference in its place to compare files; nullptr
// puts the program's own back.
using PtnRefClearFn = int16_t (*)(const std::vector<typPtnRefs>& sets, int16_t fnMask);
void gsb_SetPtnRefClear(PtnRefClearFn clear);

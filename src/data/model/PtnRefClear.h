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
// and unit one read of the unit's rows, tested here against the patterns, and a write of the rows
// that name one; the day programs once at the end. It replaces one run per pattern (each a scan of
// every table and ten probes of the timer events). The file ends as the runs one pattern at a time
// leave it, cell for cell:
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
// The rows are tested here, not by the engine: a statement that tests columns against many ids
// costs more to prepare than the unit's rows cost to read, more the more the ids are spread, and
// a table whose rows name none of the patterns then costs one read and no write. A cell names a
// pattern when it holds its id as a whole number, as the test column=id takes it. The rows that
// change alike are written by their rowids: one UPDATE a row, or one over all of them when they
// are many (8 or more).
//
// clang-format off
//     gsb_UpdReldatPtns({{"CoutPtnID", 0, 0, 1, {3, 4, 7}}, {"IntPtnID", -1, 0, 1, {9}}})
//
//       SELECT rowid,CoutPtnID,IntPtnID FROM cin_tbl WHERE KZId=1
//           rowid 12: 4, 9    rowid 13: 5, 9    rowid 14: 5, 0    (and others naming none)
//       UPDATE cin_tbl SET CoutPtnID=0,IntPtnID=0,Function=0,Name=NULL,VolWidth=0 WHERE rowid=12
//       UPDATE cin_tbl SET IntPtnID=0,Function=0,Name=NULL,VolWidth=0 WHERE rowid=13
//       SELECT rowid,CoutPtnID FROM rmsw_tbl WHERE KZId=1                (IntPtnID: RmKeys -1)
//       UPDATE rmsw_tbl SET CoutPtnID=0,Function=0,Name=NULL
//        WHERE rowid IN (SELECT value FROM json_each('[31,32,40,41,45,50,51,60]'))
//       SELECT rowid,CoutPtnID,IntPtnID FROM timerevent_tbl WHERE KZId=1  (and UPDATEs as cin_tbl,
//                                      Function=0,VolWidth=0,StrTime='0000',EndTime='0015')
//       SELECT DISTINCT DayProgramID FROM timerevent_tbl
//        WHERE DayProgramID IN (1,2,3,4,5,6,7,8,9,10) and Function<>0 and KZId=1     -> 2, 5
//       SELECT rowid,DayProgramID,Name,Use FROM dayprogram_tbl WHERE KZId=1
//       UPDATE dayprogram_tbl SET Name=NULL,Use=0 WHERE rowid=...
//                                      (1, 3, 4 and 6 to 10, but for those with Name NULL, Use 0)
//       SELECT rowid,DayProgramID FROM weekprogram_tbl WHERE KZId=1
//       UPDATE weekprogram_tbl SET DayProgramID=0,Name=NULL,Use=0 WHERE rowid=...
//                                      (the rows that run 1, 3, 4 or 6 to 10)
//       (holidayprogram_tbl as weekprogram_tbl)
// clang-format on
//
// Measured on the first operation after opening a project (bench_ptn_set, bench_ev_msg_set;
// callgrind instructions of the save, before the rows were tested here -> after, and after
// divided by the net change replayed with raw SQLite on a copy opened afresh):
//                                            large sample               File > New
//   pattern OK, all 296 out of use           15.8 M -> 16.8 M (1.71)    13.5 M -> 13.5 M (2.13)
//   pattern OK, every second out of use       130 M -> 10.7 M (2.01)     127 M ->  8.6 M (2.46)
//   pattern OK, every third out of use       63.4 M ->  9.1 M (2.18)    61.1 M ->  7.0 M (2.70)
//   pattern OK, a few scattered out of use    7.8 M ->  5.4 M (3.64)     7.1 M ->  4.2 M (4.68)
//   EV message Apply, 16 business messages    5.4 M ->  5.3 M (1.30)             3.3 M (4.98)
//     (File > New: 2.95 M (4.41) once the EV upkeep reads the ids of the patterns alone)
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

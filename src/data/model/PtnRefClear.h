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
// The ids are tested here, not by the engine: a statement that tests columns against many ids or
// ranges of them costs more to prepare than the unit's rows cost to read. The engine passes only
// the rows that may matter, by a test as cheap to prepare as to run (each id column <>0), so a
// table whose rows name none of the patterns costs one read and no write. A cell names a
// pattern when it holds its id as a whole number, as the test column=id takes it. The rows that
// change alike are written by their rowids: one UPDATE a row, or one over all of them when they
// are many (8 or more). The one read of the timer events also finds the day programs an event
// left in use runs: a row the clearing leaves alone keeps its Function.
//
// clang-format off
//     gsb_UpdReldatPtns({{"CoutPtnID", 0, 0, 1, {3, 4, 7}}, {"IntPtnID", -1, 0, 1, {9}}})
//
//       SELECT rowid,CoutPtnID,IntPtnID FROM cin_tbl
//        WHERE KZId=1 and (CoutPtnID<>0 or IntPtnID<>0)
//           rowid 12: 4, 9    rowid 13: 5, 9    rowid 14: 5, 0    (and others naming none)
//       UPDATE cin_tbl SET CoutPtnID=0,IntPtnID=0,Function=0,Name=NULL,VolWidth=0 WHERE rowid=12
//       UPDATE cin_tbl SET IntPtnID=0,Function=0,Name=NULL,VolWidth=0 WHERE rowid=13
//       SELECT rowid,CoutPtnID FROM rmsw_tbl WHERE KZId=1 and (CoutPtnID<>0)  (IntPtnID: RmKeys -1)
//       UPDATE rmsw_tbl SET CoutPtnID=0,Function=0,Name=NULL
//        WHERE rowid IN (SELECT value FROM json_each('[31,32,40,41,45,50,51,60]'))
//       SELECT rowid,CoutPtnID,IntPtnID,DayProgramID,Function FROM timerevent_tbl
//        WHERE KZId=1 and (Function<>0 or CoutPtnID<>0 or IntPtnID<>0)
//                                      (UPDATEs as cin_tbl, Function=0,VolWidth=0,StrTime='0000',
//                                       EndTime='0015'; the rows left alone run day programs 2, 5)
//       SELECT rowid,DayProgramID,Name,Use FROM dayprogram_tbl
//        WHERE KZId=1 and (Name IS NOT NULL or Use IS NOT 0)
//       UPDATE dayprogram_tbl SET Name=NULL,Use=0 WHERE rowid=...   (1, 3, 4 and 6 to 10)
//       SELECT rowid,DayProgramID FROM weekprogram_tbl WHERE KZId=1 and (DayProgramID<>0)
//       UPDATE weekprogram_tbl SET DayProgramID=0,Name=NULL,Use=0 WHERE rowid=...
//                                      (the rows that run 1, 3, 4 or 6 to 10)
//       (holidayprogram_tbl as weekprogram_tbl)
// clang-format on
//
// Measured on the first operation after opening a project (bench_ptn_set, bench_ev_msg_set,
// bench_emr_set): callgrind instructions of the save divided by those of its net change replayed
// with raw SQLite on a copy opened afresh, small / medium / large sample / File > New, before the
// referring tables' reads passed only rows naming some pattern and the timer events' read found
// the day programs in use (and the dialogs wrote only changed fields) -> after:
// clang-format off
//   pattern OK, all 296 out of use         2.03 / 1.85 / 1.71 / 2.13  ->  1.60 / 1.48 / 1.39 / 1.65
//   pattern OK, every second out of use    2.34 / 2.16 / 2.01 / 2.46  ->  1.74 / 1.64 / 1.55 / 1.80
//   pattern OK, every third out of use     2.57 / 2.29 / 2.18 / 2.70  ->  1.87 / 1.73 / 1.69 / 1.93
//   pattern OK, a few scattered out of use 4.24 / 3.62 / 3.64 / 4.68  ->  2.63 / 2.40 / 2.50 / 2.79
//   EV message Apply, 16 business messages 2.50 / 1.78 / 1.30 / 4.41  ->  2.18 / 1.44 / 1.10 / 3.75
// clang-format on
// What is left over the net change is reading: the referring tables are read (a File > New
// unit's 320 timer events through the unit's key), which the net change never needs.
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

#pragma once
// The supervision-factor patterns an upkeep can reach, read once for one operation.
//
// The upkeep of the supervision factors (model/SvFactUpkeep.h) runs once per device kind and
// position: an SF deletion runs it for the SF bit, the standby amplifier, the DS pair, four
// zone maps for each amplifier of the unit and the outputs of each output module, and then
// masks the input maps. Each run changes only patterns that hold a factor of its kind, and a
// project holds 315 patterns of about 130 columns, most of them with no factor at all. So the
// operation reads, once, the patterns in which any factor column or the driven output is not 0
// (the reach); each run picks its rows from them and writes through them:
//
//     { clsSvFactReachScope reach;            the operation (an SF deletion) opens the scope
//       gfn_SerSelectReached(SF bit ...)      first use: one select, the 2 patterns with a
//                                             factor of the 315 read and kept
//       gfn_SerUpDateReached(row)             the row written, the kept copy follows it
//       gfn_SerSelectReached(zone map ...)    picked from the kept rows, no select
//     }                                       the scope ends: the kept rows go
//
// The kept rows stay what the file holds while the scope is open: a run only moves or clears
// factors, so a pattern outside the reach never gets one; the upkeep writes each row through
// gfn_SerUpDateReached, which moves the kept copy and the mark it holds along; and every other
// change the engine can make to svfact_tbl moves the table's change mark in the database class
// (clsDataBase::ChangeMark: a write of the table by any writer or statement, a level of a
// transaction rolled back, a failed statement, a change of the schema), so that the next use
// finds the mark moved and reads the rows again. Nothing is kept after the outermost scope
// ends. Outside any scope, gfn_SerSelectReached reads the reach for its own call.
//
// Measured gain (callgrind, millions of instructions of the first operation after opening the
// project, flushes off), on the samples of teron_demoproject and on a project made through
// File > New, next to the floor (it reads the live rows of every table the operation examines,
// svfact_tbl included, and writes the net change). The reach column is also what the upkeep
// and the map shifts gain by writing back only the rows they changed:
//
//                                  every run reads      the reach read      floor
//                                  the whole table      once
//     SF deletion        small          283                 18.9             14.2
//                        medium         353                 21.9             16.3
//                        large          788                 47.5             26.3
//                        File > New      72.4               11.2             14.0
//     SF Apply, 1 module small           93.9               15.7              9.5
//                        medium          95.9               18.3             11.0
//                        large          118                 40.7             20.7
//                        File > New      92.6               14.5              9.2
#include <cstdint>
#include <functional>
#include <vector>

#include "data/records/SettingRecords.h"

// Keeps the reach for its length; nested scopes share the outermost one's.
class clsSvFactReachScope {
  public:
    clsSvFactReachScope();
    ~clsSvFactReachScope();
    clsSvFactReachScope(const clsSvFactReachScope&) = delete;
    clsSvFactReachScope& operator=(const clsSvFactReachScope&) = delete;

  private:
    bool m_Owner;
};

// The patterns of the reach for which pass is true, in SvFactID order: rows read, -1 none,
// -2 failed (as gfn_SerSelectRs).
int16_t gfn_SerSelectReached(const std::function<bool(const typSavPF&)>& pass,
                             std::vector<typSavPF>& recs);
// Writes a pattern of the reach as gfn_SerUpDateRs does; the kept copy follows a row written.
int16_t gfn_SerUpDateReached(const typSavPF& rec);
// Drops the kept rows: the next use reads them again (the scope's end).
void gsb_ForgetSvFactReach();

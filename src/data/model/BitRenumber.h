#pragma once
// Renumbering the selection maps stored across the project when zones, amplifiers or a block
// of 16 control outputs are inserted or removed. Each run reads, from a list of tables, the
// rows with a map of its kind in use (only those: a table of clear maps costs one scan, not its
// records), shifts their maps (SelectionBits.h) and writes them back, all in one transaction: a
// failed read or write undoes the run and gives 0. Several shifts run together (gfn_MapShifts)
// read and write each table once, each row shifted by each in turn, with the same result as
// the runs one after another: a shift changes only the maps of its own kind.
//
//     gfn_ZoneBitAdd(6, 2)   zone 6 and up move two places in music sources, base zones,
//                            interrupt, EV and emergency patterns and RM keys
//
// Zones, amplifiers and control outputs are numbered across the whole system, so every KZ
// unit's rows move, the volume patterns' amplifier maps included. The zone and output runs
// advance the status-bar progress (owner 2) by exactly gfn_GetReldatCnt(100) or (101) steps.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/model/LiveRows.h"
#include "data/model/SelectionBits.h"

// One renumbering of one kind of map (kLiveZone, kLiveCout or kLiveAmp): tests a map and, when
// it is in use, shifts it; true when it was in use.
struct typMapShift {
    unsigned Maps;
    std::function<bool(MapBytes)> Op;
};

// The shifts of the runs below: positions added or removed.
typMapShift gfn_ZoneShift(bool add, int32_t pos, int32_t n);
typMapShift gfn_CoutShift(bool add, int32_t at);
typMapShift gfn_AmpShift(bool add, int32_t pos);
// The shifts in one run, in order: -1 done, 0 failed; progress as the runs one by one.
int16_t gfn_MapShifts(const char* name, const std::vector<typMapShift>& shifts);

// The map shifts of several edits run one after another, walked together once they have all
// run: each table read and written once for all of them, with the result of a walk after each
// edit, as long as nothing between the edits reads the maps (slot edits only write the rows of
// their modules). An SF unit window's save changes up to ten slots and adds their amplifiers,
// each a walk over every table of maps.
//
//     clsMapShiftBatch batch;
//     batch.Gather([&] { return fnc_AmpAdd(amp, 2, 4); });   // zone shift kept, not walked
//     batch.Gather([&] { return fnc_SSAdd(ss, 3); });        // another kept
//     batch.Walk("fnc_SfSlots")                               // one walk: -1 done, 0 failed
//
// Shifts gathered and not walked (an edit failed, and the save with it) are dropped.
class clsMapShiftBatch {
  public:
    // Runs the edit, every map shift it asks for (gfn_MapShifts and the runs below) kept
    // here and done at once: its result.
    int16_t Gather(const std::function<int16_t()>& edit);
    // The kept shifts in one run, in the order they were asked for: -1 done (also with none),
    // 0 failed.
    int16_t Walk(const char* name);

  private:
    std::vector<typMapShift> m_Shifts;
};

// The tables a walk found without a map of its kinds in use, remembered for one operation of
// many walks (a take over runs one or two for each SF unit window's save): a later walk of
// those kinds skips reading such a table while its change mark (clsDataBase::ChangeMark) has
// not moved, as a read would find nothing to shift there. Any write of the table, a rollback
// or a failed statement moves the mark, and the next walk reads it again. Nested scopes share
// the outermost one's; nothing is remembered outside a scope.
//
//     { clsMapWalkScope walks;
//       gfn_ZoneBitAdd(40, 2)     intptn_tbl read: no zone map in use, its mark remembered
//       gfn_ZoneBitAdd(50, 1)     intptn_tbl not read (the mark stands)
//       UPDATE intptn_tbl ...     the mark moves
//       gfn_ZoneBitAdd(60, 1)     intptn_tbl read again
//     }
class clsMapWalkScope {
  public:
    clsMapWalkScope();
    ~clsMapWalkScope();
    clsMapWalkScope(const clsMapWalkScope&) = delete;
    clsMapWalkScope& operator=(const clsMapWalkScope&) = delete;
};

// Zone maps: n (1 to 5) positions inserted or removed at pos (from 0). -1 done, 0 failed.
int16_t gfn_ZoneBitAdd(int32_t pos, int32_t n);
int16_t gfn_ZoneBitDel(int32_t pos, int32_t n);
// Control-output maps: block (1 to 7) inserted; the block whose first output is first removed.
int16_t gfn_CoutBitAdd(int32_t block);
int16_t gfn_CoutBitDel(int32_t first);
// Amplifier maps of the volume patterns: one position inserted or removed at pos.
int16_t fnc_AmpBitAdd(int32_t pos);
int16_t fnc_AmpBitDel(int32_t pos);

// The number of progress steps of an upkeep run of the given kind (enmReldatKind); 0 for a
// kind without a run.
int16_t gfn_GetReldatCnt(int16_t kind);

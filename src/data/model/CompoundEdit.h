#pragma once
// The frame of every compound edit and every reference upkeep run of the configuration model:
// one transaction (nested as a savepoint when the caller already holds one), stopped by the
// first step that fails, and undone as a whole on any failure.
//
//     int16_t fnc_MusicDelete(KZId, KZSlotNo) {
//         return gfn_CompoundEdit("fnc_MusicDelete", -2, [&] {
//             gsb_Step(gfn_PriDeleteRs(KZId, KZSlotNo, 0, 0, 1));   // -2: stops here,
//             gsb_Step(gfn_MusicDeleteRs(KZId, KZSlotNo));          //     nothing stays
//             return int16_t{0};
//         });
//     }
//
// gsb_Step passes a result of 0 and ends the edit with any other one; gsb_StepAs ends it
// with the edit's own code for that step. The body may also return a non-zero code itself.
// Either way the transaction is rolled back and the code reaches the caller. A run-time
// failure inside the body is reported under the edit's name (message 0/102) and ends it with
// its failure code, never with the 0 of success. A commit that does not stand gives the
// failure code as well.
#include <cstdint>
#include <string>

#include "data/app/Guard.h"
#include "data/tables/TableFrame.h"

// Ends a compound edit with a step's code.
struct typStepFailure {
    int16_t Code;
};

// A step's result: 0 goes on, anything else ends the edit with that result.
inline void gsb_Step(int16_t result) {
    if (result != 0) {
        throw typStepFailure{result};
    }
}

// A step's result: 0 goes on, anything else ends the edit with code.
inline void gsb_StepAs(int16_t result, int16_t code) {
    if (result != 0) {
        throw typStepFailure{code};
    }
}

template <class F>
int16_t gfn_CompoundEdit(const char* procName, int16_t failResult, F&& body) {
    return gfn_Guard(procName, failResult, [&]() -> int16_t {
        clsTableTrans trans;
        if (!trans.Begun()) {
            return failResult;
        }
        int16_t result;
        try {
            result = body();
        } catch (const typStepFailure& stop) {
            return stop.Code;
        }
        if (result != 0) {
            return result;
        }
        return trans.Commit() ? int16_t{0} : failResult;
    });
}

// A select's result as a step: the rows read (0 for none); a failed read ends the edit.
int16_t gfn_StepRows(int16_t result);

// Whether a row matches where in table: 0 yes, -1 no, -2 the query failed.
int16_t gfn_RowExists(const std::string& table, const std::string& where);

// An insert that would duplicate a key changes nothing and reports success, so a row an edit
// adds must be new: a step that ends the edit with -2 when a row matches (or the query fails).
inline void gsb_RequireNew(const std::string& table, const std::string& where) {
    gsb_StepAs(gfn_RowExists(table, where) == -1 ? 0 : -2, -2);
}

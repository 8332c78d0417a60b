#include "data/model/KzSlotEdits.h"

#include <span>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/tables/RmSwTable.h"
#include "data/tables/TableAccess.h"
#include "data/tables/TableConditions.h"

namespace {

constexpr int16_t kKzSlotEditFailed = -2;

bool fn_IsAudioModule(int32_t module) {
    return module >= 2 && module <= 18;
}

int32_t fn_RmPri(const typRm& rm) {
    if (rm.KZId != 1) {
        return 160;
    }
    return rm.Device == 0 ? 64 : 32;
}

int32_t fn_MusicPri(const typMusic& music) {
    if (music.BGM != 0) {
        return music.KZId == 1 ? 208 : 216;
    }
    return music.KZId == 1 ? 64 : 160;
}

typRmSw fn_Key(const typRm& rm, int32_t SWNo) {
    typRmSw key{};
    key.KZId = rm.KZId;
    key.KZSlotNo = rm.KZSlotNo;
    key.RMNo = rm.RMNo;
    key.SWNo = SWNo;
    return key;
}

// The slot row; -1 ends the edit when it is missing or its read failed.
typKzSlot fn_ReadSlot(int32_t KZId, int32_t KZSlotNo) {
    std::vector<typKzSlot> rows;
    if (gfn_KzSlotSelectRs(KZId, KZSlotNo, rows) < 1) {
        throw typStepFailure{-1};
    }
    return rows.front();
}

void fn_WriteKzSlotModule(typKzSlot slot, int32_t module, int16_t code) {
    slot.Module = module;
    gsb_StepAs(gfn_KzSlotUpDateRs(slot), code);
}

// Key SWNo that a stored microphone gains: the last of the caller's rows with the same four
// keys (the row a write of them all would leave), else a default key with its default name.
typRmSw fn_GainedKey(const typRm& rm, int32_t SWNo, std::span<const typRmSw> rows) {
    const typRmSw key = fn_Key(rm, SWNo);
    for (auto k = rows.rbegin(); k != rows.rend(); ++k) {
        if (k->KZId == key.KZId && k->KZSlotNo == key.KZSlotNo && k->RMNo == key.RMNo &&
            k->SWNo == SWNo) {
            return *k;
        }
    }
    typRmSw named = key;
    named.Name = gfn_GetDefNm("SW-", 0, rm.KZSlotNo, "SW-", rm.RMNo, SWNo);
    return named;
}

// The caller's rows for the keys first..last, when none of them stands in the file yet (an
// insert over one would change nothing); else none.
std::span<const typRmSw> fn_RowsToInsert(const typRm& rm, int32_t first, int32_t last,
                                         typRmFinalKeys* finalKeys) {
    if (finalKeys == nullptr || first > last ||
        gfn_RmSwCountRange(rm.KZId, rm.KZSlotNo, rm.RMNo, first, last) != 0) {
        return {};
    }
    finalKeys->First = first;
    finalKeys->Last = last;
    return finalKeys->Rows;
}

// Brings the stored microphone's keys to the count of rm's device and units, then rewrites it.
// The keys above a lower count go in one statement.
void fn_UpdateStoredRm(typRm& rm, typRmFinalKeys* finalKeys) {
    std::vector<typRm> stored;
    gsb_StepAs(gfn_RmSelectRs(rm.KZId, rm.KZSlotNo, rm.RMNo, stored) >= 1 ? 0 : kKzSlotEditFailed,
               kKzSlotEditFailed);
    const int32_t oldCount = gfn_RmKeyCount(stored.front().Device, stored.front().Unit);
    const int32_t newCount = gfn_RmKeyCount(rm.Device, rm.Unit);
    const std::span<const typRmSw> rows = fn_RowsToInsert(rm, oldCount + 1, newCount, finalKeys);
    for (int32_t n = oldCount + 1; n <= newCount; ++n) {
        gsb_Step(gfn_RmSwAddRs(fn_GainedKey(rm, n, rows)));
    }
    if (newCount < oldCount) {
        gsb_StepAs(gfn_RmSwDeleteRange(rm.KZId, rm.KZSlotNo, rm.RMNo, newCount + 1, oldCount),
                   kKzSlotEditFailed);
    }
    gsb_StepAs(gfn_RmUpDateRs(rm), kKzSlotEditFailed);
}

}  // namespace

int32_t gfn_RmKeyCount(int32_t Device, int32_t Unit) {
    const int32_t own = Device == 0 ? 15 : Device == 1 ? 5 : 0;
    return own + 10 * Unit;
}

int16_t fnc_RmAdd(typRm& rm) {
    return gfn_CompoundEdit("fnc_RmAdd", kKzSlotEditFailed, [&]() -> int16_t {
        gsb_RequireNew(
            "rm_tbl",
            gfn_KeyTerms({{"KZId", rm.KZId}, {"KZSlotNo", rm.KZSlotNo}, {"RMNo", rm.RMNo}}));
        gsb_Step(gfn_RmAddRs(rm));
        gsb_Step(gfn_PriAddRs(typPri{rm.KZId, rm.KZSlotNo, rm.RMNo, 0, 1, fn_RmPri(rm), 0}));
        const int32_t keys = gfn_RmKeyCount(rm.Device, rm.Unit);
        for (int32_t n = 1; n <= keys; ++n) {
            gsb_Step(gfn_RmSwAddRs(fn_Key(rm, n)));
        }
        return 0;
    });
}

namespace {

// The rows of a new audio input: its music row, which must be new, and its priority row. A
// failed step ends the edit with its own result, or with code when one is given (the edit of a
// caller that holds the transaction already, which undoes these rows with its own). An insert
// that would repeat a key changes nothing and reports success, so a music row that reached no
// row (the slot has one already, or the file refused it) ends the edit with -2.
void fn_AddMusicRows(const typMusic& music, int16_t code = 0) {
    const auto step = [code](int16_t result) {
        if (code == 0) {
            gsb_Step(result);
        } else {
            gsb_StepAs(result, code);
        }
    };
    const int64_t reached = g_ProjectDb.RowsReached();
    step(gfn_MusicAddRs(music));
    step(g_ProjectDb.RowsReached() > reached ? 0 : -2);
    step(gfn_PriAddRs(typPri{music.KZId, music.KZSlotNo, 0, 0, 2, fn_MusicPri(music), 0}));
}

}  // namespace

int16_t fnc_MusicAdd(const typMusic& music) {
    return gfn_CompoundEdit("fnc_MusicAdd", kKzSlotEditFailed, [&]() -> int16_t {
        fn_AddMusicRows(music);
        return 0;
    });
}

int16_t fnc_RmUpdate(typRm& rm, int16_t mode, typRmFinalKeys* finalKeys) {
    if (finalKeys != nullptr) {
        finalKeys->First = 1;
        finalKeys->Last = 0;
    }
    return gfn_CompoundEdit("fnc_RmUpdate", kKzSlotEditFailed, [&]() -> int16_t {
        const typKzSlot slot = fn_ReadSlot(rm.KZId, rm.KZSlotNo);
        if (slot.Module == 0) {
            gsb_StepAs(fnc_RmAdd(rm), kKzSlotEditFailed);
        } else if (slot.Module == 1 && mode == 1) {
            gsb_StepAs(fnc_RmAdd(rm), kKzSlotEditFailed);
            gsb_StepAs(gfn_RmUpDateRs(rm), kKzSlotEditFailed);
        } else if (slot.Module == 1) {
            fn_UpdateStoredRm(rm, finalKeys);
        } else if (fn_IsAudioModule(slot.Module)) {
            gsb_StepAs(fnc_MusicDelete(rm.KZId, rm.KZSlotNo), -4);
            gsb_StepAs(fnc_RmAdd(rm), -5);
        }
        fn_WriteKzSlotModule(slot, 1, -6);
        return 0;
    });
}

namespace {

// The audio input of the edit; the slot row is then written as finalRow when one is given
// (the caller's whole row, of the same module), else as read with the new module.
int16_t fn_MusicUpdate(const typMusic& music, int32_t module, const typKzSlot* finalRow) {
    return gfn_CompoundEdit("fnc_MusicUpdate", kKzSlotEditFailed, [&]() -> int16_t {
        if (module < 2) {
            return -1;
        }
        const typKzSlot slot = fn_ReadSlot(music.KZId, music.KZSlotNo);
        // The rows are added within this edit's own transaction: a failure undoes them with it.
        if (slot.Module == 0) {
            fn_AddMusicRows(music, kKzSlotEditFailed);
        } else if (slot.Module == 1) {
            gsb_StepAs(fnc_RmDelete(slot.KZId, slot.KZSlotNo, 0), -3);
            fn_AddMusicRows(music, kKzSlotEditFailed);
        } else if (fn_IsAudioModule(slot.Module)) {
            gsb_StepAs(gfn_MusicUpDateRs(music), -4);
        }
        fn_WriteKzSlotModule(finalRow != nullptr ? *finalRow : slot, module, -5);
        return 0;
    });
}

}  // namespace

int16_t fnc_MusicUpdate(const typMusic& music, int32_t module) {
    return fn_MusicUpdate(music, module, nullptr);
}

int16_t fnc_MusicUpdate(const typMusic& music, const typKzSlot& slotRow) {
    return fn_MusicUpdate(music, slotRow.Module, &slotRow);
}

int16_t fnc_KzSlotDelete(int32_t KZId, int32_t KZSlotNo) {
    return gfn_CompoundEdit("fnc_KzSlotDelete", kKzSlotEditFailed, [&]() -> int16_t {
        const typKzSlot slot = fn_ReadSlot(KZId, KZSlotNo);
        if (slot.Module == 1) {
            gsb_StepAs(fnc_RmDelete(KZId, KZSlotNo, 0), kKzSlotEditFailed);
        } else if (fn_IsAudioModule(slot.Module)) {
            gsb_StepAs(fnc_MusicDelete(KZId, KZSlotNo), -3);
        }
        fn_WriteKzSlotModule(slot, 0, -4);
        return 0;
    });
}

int16_t fnc_MusicDelete(int32_t KZId, int32_t KZSlotNo) {
    return gfn_CompoundEdit("fnc_MusicDelete", kKzSlotEditFailed, [&]() -> int16_t {
        gsb_Step(gfn_PriDeleteRs(KZId, KZSlotNo, 0, 0, 1));
        gsb_Step(gfn_MusicDeleteRs(KZId, KZSlotNo));
        return 0;
    });
}

int16_t fnc_RmDelete(int32_t KZId, int32_t KZSlotNo, int32_t RMNo) {
    return gfn_CompoundEdit("fnc_RmDelete", kKzSlotEditFailed, [&]() -> int16_t {
        gsb_Step(gfn_PriDeleteRs(KZId, KZSlotNo, RMNo, 0, RMNo > 0 ? 2 : 1));
        gsb_Step(gfn_RmDeleteRs(KZId, KZSlotNo, RMNo));
        std::vector<typRm> left;
        const int16_t n = gfn_RmSelectRs(KZId, KZSlotNo, 0, left);
        gsb_StepAs(n == kDbFailure ? kKzSlotEditFailed : 0, kKzSlotEditFailed);
        const std::string k = std::to_string(KZId);
        const std::string s = std::to_string(KZSlotNo);
        int32_t i = 0;
        // Going up through the old numbers, each new number is free when its turn comes.
        for (const typRm& rm : left) {
            const std::string to = std::to_string(++i);
            const std::string from = std::to_string(rm.RMNo);
            const std::string unit = "KZId=" + k + " AND KZSlotNo=" + s + " AND RMNo=";
            gsb_Step(g_ProjectDb.UpdateDB(
                "pri_tbl", "KZId=" + k + ",KZSlotNo=" + s + ",RMNo=" + to + ",EVNo=0",
                unit + from + " AND EVNo=0"));
            gsb_Step(g_ProjectDb.UpdateDB("rm_tbl", "KZId=" + k + ",KZSlotNo=" + s + ",RMNo=" + to,
                                          unit + from));
        }
        return 0;
    });
}

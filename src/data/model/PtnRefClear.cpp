#include "data/model/PtnRefClear.h"

#include "data/model/CompoundEdit.h"
#include "data/model/UpdData.h"

namespace {

constexpr int32_t kPtnDayPrograms = 10;

// Whether any timer event of day program d (of the unit, or of any unit for 0) is in use.
bool fn_DayProgramInUse(int32_t d, int32_t KZId) {
    std::string where = "DayProgramID=" + std::to_string(d) + " AND Function<>0";
    if (KZId != 0) {
        where += " AND KZId=" + std::to_string(KZId);
    }
    const int16_t found = gfn_RowExists("timerevent_tbl", where);
    if (found == kDbFailure) {
        throw typStepFailure{kDbFailure};
    }
    return found == kDbDone;
}

}  // namespace

int16_t gsb_UpdReldatPtn(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                         int16_t timer, int32_t KZId) {
    return gfn_CompoundEdit("gsb_UpdReldatPtn", kDbFailure, [&]() -> int16_t {
        gsb_Step(gsb_UpdDataAt("cin_tbl", column, id, fnMask + kUpdName + kUpdVolWidth, -1, KZId));
        if (rmKeys == 0) {
            gsb_Step(gsb_UpdDataAt("rmsw_tbl", column, id, fnMask + kUpdName, -1, KZId));
        }
        if (timer != 0) {
            return 0;
        }
        gsb_Step(gsb_UpdDataAt("timerevent_tbl", column, id,
                               kUpdFunction + kUpdVolWidth + kUpdTimes, -1, KZId));
        for (int32_t d = 1; d <= kPtnDayPrograms; ++d) {
            if (fn_DayProgramInUse(d, KZId)) {
                continue;
            }
            gsb_Step(
                gsb_UpdDataAt("dayprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, 0, KZId));
            gsb_Step(
                gsb_UpdDataAt("weekprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, -1, KZId));
            gsb_Step(gsb_UpdDataAt("holidayprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, -1,
                                   KZId));
        }
        return 0;
    });
}

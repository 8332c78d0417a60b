// The writer of control inputs (TakeWriters.h), through the control input window's model, one
// model per KZ unit as the window opens one per unit. An input's purpose and parameters are
// one record that the window's list pastes whole (its keys kept): each input that differs is
// pasted with the other side's settings and the project's own name. An input whose purpose or
// parameter the window would not offer (a pattern the project does not use, a zone or output
// it does not list) is left as it is, and the take finds it unwritten.
#include "settings/cio/CinSetModel.h"
#include "settings/take/TakeRecords.h"

namespace {

// The input as the take gives it: every setting the window edits as the source has it.
typCIn fn_TakenInput(const typCIn& rec, const clsTakeSource& other) {
    typCIn taken = rec;
    gsb_TakeMembers(taken, "cin_tbl", {rec.KZId, rec.SFId, rec.SFSlotNo, rec.TermNo}, other,
                    {{"Function", &typCIn::Function},
                     {"VolWidth", &typCIn::VolWidth},
                     {"Monitor_SFID", &typCIn::Monitor_SFID},
                     {"Monitor_SFSlotNo", &typCIn::Monitor_SFSlotNo},
                     {"Monitor_SSNo", &typCIn::Monitor_SSNo},
                     {"IntPtnID", &typCIn::IntPtnID},
                     {"EVPtnID", &typCIn::EVPtnID},
                     {"BasePtnID", &typCIn::BasePtnID},
                     {"CoutPtnID", &typCIn::CoutPtnID},
                     {"VolPtnID", &typCIn::VolPtnID},
                     {"EmrPtnID", &typCIn::EmrPtnID},
                     {"CoutTermNo", &typCIn::CoutTermNo},
                     {"CinFaultCheck", &typCIn::CinFaultCheck}});
    return taken;
}

int16_t fn_TakeCinUnit(int32_t kzId, const clsTakeSource& other) {
    clsCinSetModel model;
    if (model.Load(kzId, typCinTexts{}) != 0) {
        return -2;
    }
    clsCinSetModel::List& rows = model.Rows();
    for (int32_t row = 1; row <= rows.Count(); ++row) {
        const typCIn taken = fn_TakenInput(rows.RowAt(row), other);
        if (!(taken == rows.RowAt(row)) && model.Offers(taken)) {
            rows.Edit(row) = taken;
            rows.Flag(row);
        }
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakeControlInputs(const typTakeDiffs& diffs, const clsTakeSource& other) {
    return gfn_TakeEachUnit(diffs, [&](int32_t kzId) { return fn_TakeCinUnit(kzId, other); });
}

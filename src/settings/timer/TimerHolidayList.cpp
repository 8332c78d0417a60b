// The holiday list of the timer dialog: typed names, the popup's copy, cut, clear, paste
// and undo on one program, and the date check that every save runs first.
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "platform/IndexCast.h"
#include "settings/timer/TimerClipAction.h"
#include "settings/timer/TimerSetModel.h"

// Stores the typed text as it is, without deriving a name or touching Use. An index outside the
// list makes at() throw before the name is changed.
void clsTimerSetModel::RenameHoliday(int32_t k, const std::string& name) {
    gsb_Guard("txtNameH_Change", [&] {
        m_W.HolidayTimer.at(gfn_Index(k)).Name = name;
        m_W.HolidayChg.at(gfn_Index(k)) = kTrue;
        m_Dirty = true;
    });
}

bool clsTimerSetModel::GridActionH(int16_t action, int32_t k) {
    return gfn_Guard("sb_CtrlGridMenuH", false, [&] {
        auto& w = m_W;
        if (k < 0 || k >= w.Cnt[3]) {
            return false;
        }
        typHolidayTimer& rec = w.HolidayTimer.at(gfn_Index(k));
        // The blank record that cut and clear put in place. The row's own KZId and Id are copied
        // back afterwards, so a program pasted from another row is still saved as this row's
        // record.
        typHolidayTimer fresh;
        gsb_InitHolidayTimer(fresh);
        if (!gfn_ClipAction(action, rec, w.HolidayClipRec, w.HolidayUndoRec, fresh,
                            [](typHolidayTimer& r, const typHolidayTimer& keys) {
                                r.KZId = keys.KZId;
                                r.Id = keys.Id;
                            })) {
            return false;
        }
        // The action may have brought in another row's name and Use, so the name is derived again
        // for this row's number, k + 1.
        gfn_GetPtnNm(kPtnNameHoliday, rec.Name, rec.Use, w.KZId, k + 1);
        SetHolidayRow(k + 1);
        ShowHoliday(k);
        w.HolidayChg[gfn_Index(k)] = kTrue;
        m_Dirty = true;
        return true;
    });
}

int32_t clsTimerSetModel::FirstDisorderedHoliday() const {
    return gfn_Guard("fn_ChkInputDate", int32_t{-2}, [&] {
        const auto& w = m_W;
        for (int32_t i = 0; i < w.Cnt[3]; ++i) {
            const typHolidayTimer& h = w.HolidayTimer.at(gfn_Index(i));
            // Eight-digit yyyymmdd texts sort as their dates do, so a plain text comparison is
            // enough. Equal dates pass, as a program of one day. The guard's -2 keeps a failed
            // check apart from -1, which means that all are in order.
            if (h.StrDate > h.EndDate) {
                return i;
            }
        }
        return int32_t{-1};
    });
}

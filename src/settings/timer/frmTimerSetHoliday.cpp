// The holiday page of the timer dialog: the list of the unit's holiday programs with its
// name editor and popup, and for the program shown its start and end dates (year, month
// and day lists held in step with a month view on each side) and its day program. Every
// edit goes to the model first; the widgets are then filled from it without raising a
// choice, so a list the code fills never stores anything.
#include <QCalendarWidget>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/Clock.h"
#include "platform/IndexCast.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/timer/frmTimerSet.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameEditStart.h"
#include "ui/common/NameEditor.h"

namespace {

constexpr int16_t kHolidayDlgTimer = 16;
constexpr int16_t kDlgHoliday = 18;  // the holiday list's popup

QString ZeroPadded(int32_t n, int width) {
    return QString("%1").arg(n, width, 10, QChar('0'));
}

}  // namespace

void frmTimerSet::BuildHolidayPage() {
    QWidget* page = m_PicBase[2];
    m_FraHoliday[0] = gfn_PlaceTwips(new QGroupBox(page), 0, 0, 3000, 4815);
    m_FraHoliday[1] = gfn_PlaceTwips(new QGroupBox(page), 3060, 0, 8300, 4815);
    for (int i = 0; i < 2; ++i) {
        m_FraHoliday[gfn_Index(i)]->setObjectName(QString("fraHoliday%1").arg(i));
    }
    m_MsgHoliday = new PopupGrid(kDlgHoliday, m_FraHoliday[0], 2, 2);
    m_MsgHoliday->setObjectName("msgHoliday");
    m_MsgHoliday->Model().Move(120, 280, 2760, 540);
    auto& ev = m_MsgHoliday->Model().Events;
    ev.Click = [this] { msgHoliday_Click(); };
    ev.SelChange = [this] { msgHoliday_SelChange(); };
    ev.LeaveCell = [this] { msgHoliday_LeaveCell(); };
    ev.Scroll = [this] { msgHoliday_Scroll(); };
    ev.MouseDown = [this](int16_t button, int16_t shift, float, float y) {
        msgHoliday_MouseDown(button, shift, y);
    };
    m_HolidayStart = BuildNameBoxes(
        m_FraHoliday[0], "txtNameH", *m_MsgHoliday, m_TxtBaseH, m_TxtNameH,
        [this](int32_t row, const std::string& name) {
            m_Model.RenameHoliday(row - 1, name);
            m_MsgHoliday->Model().SetTextMatrix(row, 1, gfn_QText(name));
        },
        [this](int32_t row) { PaintHolidayRow(row, true); },
        [this] {
            const auto& w = m_Model.Work();
            OpenNameEditor(*m_MsgHoliday, *m_TxtNameH, *m_TxtBaseH, w.HolidayRow, w.Cnt[3],
                           [&w](size_t i) { return w.HolidayTimer[i].Use == 1; });
        });
    BuildHolidayDates();
}

// The start and end frames with their lists and month views, and the day-program frame.
void frmTimerSet::BuildHolidayDates() {
    static const char* const names[3] = {"cmbYear", "cmbMonth", "cmbDay"};
    const int32_t lefts[3] = {120, 1320, 2400};
    const int32_t widths[3] = {1080, 960, 960};
    for (int side = 0; side < 2; ++side) {
        auto* fra =
            gfn_PlaceTwips(new QGroupBox(m_FraHoliday[1]), 240 + 3960 * side, 300, 3840, 3600);
        m_FraHoliday[gfn_Index(2 + side)] = fra;
        for (int part = 0; part < 3; ++part) {
            m_LblHoliday[gfn_Index(3 * side + part)] =
                gfn_PlaceTwips(new QLabel(fra), lefts[part], 300, widths[part], 195);
            auto* cmb = gfn_PlaceTwips(new VbComboBox(fra), lefts[part], 540, widths[part], 315);
            cmb->setObjectName(QString("%1%2").arg(names[part]).arg(side));
            cmb->Click = [this, side, part] { cmbDate_Click(side, part); };
            m_CmbDate[gfn_Index(3 * side + part)] = cmb;
        }
        auto* mvw = gfn_PlaceTwips(new QCalendarWidget(fra), 120, 1020, 3600, 2460);
        mvw->setObjectName(side == 0 ? "mvwStr" : "mvwEnd");
        mvw->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        mvw->setLocale(gfn_LanguageLocale(g_LangIdx));
        connect(mvw, &QCalendarWidget::selectionChanged, this,
                [this, side] { mvwDate_SelChange(side); });
        connect(mvw, &QCalendarWidget::clicked, this, [this, side] { mvwDate_DateClick(side); });
        m_Mvw[gfn_Index(side)] = mvw;
    }
    m_FraHoliday[4] = gfn_PlaceTwips(new QGroupBox(m_FraHoliday[1]), 240, 3960, 7800, 720);
    m_LblHoliday[6] = gfn_PlaceTwips(new QLabel(m_FraHoliday[4]), 240, 330, 1500, 195);
    m_CmbHoliday = gfn_PlaceTwips(new VbComboBox(m_FraHoliday[4]), 1800, 270, 3600, 315);
    m_CmbHoliday->setObjectName("cmbHoliday0");
    m_CmbHoliday->Click = [this] { cmbHoliday_Click(); };
}

VbComboBox& frmTimerSet::cmbDate(int side, int part) {
    return *m_CmbDate.at(gfn_Index(3 * side + part));
}

// The holiday page at load: with programs, the year lists run over the first list year
// and the next twenty (the month views' range), the day program list is filled when the
// unit has day programs, and program 1 is shown; without, the page shows today, disabled.
void frmTimerSet::sb_InitHolidayPage() {
    gsb_Guard("sb_InitControl", [&] {
        FillScope fill(m_Filling);
        const auto& w = m_Model.Work();
        if (w.Cnt[3] < 1) {
            ShowHolidayToday();
        } else {
            sb_InitMonthView();
            sb_SetDateCombo();
            m_CmbHoliday->setEnabled(w.Cnt[0] >= 1);
            if (w.Cnt[0] >= 1) {
                sb_SetHoliDayCombo();
            }
            sb_DspCtrlH(0);
        }
        sb_InitFlexGridH();
    });
}

// Both month views run from 1 January of the first list year to 31 December twenty years on.
void frmTimerSet::sb_InitMonthView() {
    const int32_t firstYear = m_Model.Work().FirstYear;
    const QDate first(firstYear, 1, 1);
    const QDate last(firstYear + kYearSpan, 12, 31);
    for (int side = 0; side < 2; ++side) {
        m_Mvw[gfn_Index(side)]->setDateRange(first, last);
    }
}

// The year lists of both sides hold the month views' years, the month lists 01 to 12; the
// day lists follow the month shown (FillDateSide).
void frmTimerSet::sb_SetDateCombo() {
    const int32_t firstYear = m_Model.Work().FirstYear;
    for (int side = 0; side < 2; ++side) {
        VbComboBox& year = cmbDate(side, 0);
        VbComboBox& month = cmbDate(side, 1);
        year.clear();
        month.clear();
        for (int32_t y = firstYear; y <= firstYear + kYearSpan; ++y) {
            year.addItem(ZeroPadded(y, 4));
        }
        for (int32_t m = 1; m <= 12; ++m) {
            month.addItem(ZeroPadded(m, 2));
        }
    }
}

// The day-program list at load; the model kept the shown program's position when it loaded.
void frmTimerSet::sb_SetHoliDayCombo() {
    sb_ChgHoliDayCombo();
}

// No holiday programs: both frames disabled, the month views on today and disabled, and
// each date list holding only today's year, month or day.
void frmTimerSet::ShowHolidayToday() {
    m_FraHoliday[0]->setEnabled(false);
    m_FraHoliday[1]->setEnabled(false);
    const LocalDateTime now = gfn_Clock().Now();
    const QDate today(now.Year, now.Month, now.Day);
    const int32_t parts[3] = {now.Year, now.Month, now.Day};
    for (int side = 0; side < 2; ++side) {
        m_Mvw[gfn_Index(side)]->setSelectedDate(today);
        m_Mvw[gfn_Index(side)]->setEnabled(false);
        for (int part = 0; part < 3; ++part) {
            VbComboBox& cmb = cmbDate(side, part);
            cmb.clear();
            cmb.addItem(ZeroPadded(parts[part], part == 0 ? 4 : 2));
            cmb.SetListIndex(0);
        }
    }
}

void frmTimerSet::sb_InitFlexGridH() {
    FlexGridModel& g = m_MsgHoliday->Model();
    const auto& w = m_Model.Work();
    const int32_t n = w.Cnt[3];
    gsb_SetFlexGrid(g, n, {350, 2340}, 1, 17);
    if (n <= 0) {
        g.SetTextMatrix(1, 0, " * ");
        return;
    }
    g.SetColAlignment(1, 1);
    for (int32_t r = 1; r <= n; ++r) {
        const typHolidayTimer& h = w.HolidayTimer[gfn_Index(r - 1)];
        g.SetTextMatrix(r, 1, h.Use == 1 ? gfn_QText(h.Name) : QString());
    }
    gsb_SetFlexGridCurrentCell(g);
}

// Refills the day-program list with the programs in use and selects the position the model
// keeps for the program shown.
void frmTimerSet::sb_ChgHoliDayCombo() {
    gsb_Guard("sb_ChgHoliDayCombo", [&] {
        if (m_Model.Work().Cnt[3] < 1 || !m_CmbHoliday->isEnabled()) {
            return;
        }
        FillScope fill(m_Filling);
        m_CmbHoliday->clear();
        for (const std::string& name : m_Model.DayChoices()) {
            m_CmbHoliday->addItem(gfn_QText(name));
        }
        m_CmbHoliday->SetListIndex(m_Model.Work().ListIdx[7]);
    });
}

// Shows holiday program k: its dates in both sides' lists and month views, and its day
// program.
void frmTimerSet::sb_DspCtrlH(int32_t k) {
    gsb_Guard("sb_DspCtrlH", [&] {
        FillScope fill(m_Filling);
        m_Model.ShowHoliday(k);
        FillDateSide(0);
        FillDateSide(1);
        if (m_CmbHoliday->isEnabled()) {
            m_CmbHoliday->SetListIndex(m_Model.Work().ListIdx[7]);
        }
    });
}

// The lists of a side select the positions the model keeps (none for a stored value they
// lack), the day list holds the days of the month shown, and the month view shows the
// stored date or the nearest it can.
void frmTimerSet::FillDateSide(int side) {
    FillScope fill(m_Filling);
    const auto& w = m_Model.Work();
    const std::size_t e = gfn_Index(8 + 3 * side);
    VbComboBox& day = cmbDate(side, 2);
    day.clear();
    for (int32_t d = 1; d <= w.HolidayDays[gfn_Index(side)].Count; ++d) {
        day.addItem(ZeroPadded(d, 2));
    }
    for (int part = 0; part < 3; ++part) {
        cmbDate(side, part).SetListIndex(w.ListIdx[e + gfn_Index(part)]);
    }
    sb_SetMonthView(side);
}

// The side's month view shows the stored date or the nearest it can.
void frmTimerSet::sb_SetMonthView(int side) {
    FillScope fill(m_Filling);
    const typDateParts p = m_Model.HolidayViewDate(side);
    m_Mvw[gfn_Index(side)]->setSelectedDate(QDate(p.Year, p.Month, p.Day));
}

void frmTimerSet::PaintHolidayRow(int32_t row, bool selected) {
    if (row >= 1 && row <= m_Model.Work().Cnt[3]) {
        PaintGridRow(m_MsgHoliday->Model(), row, selected,
                     m_Model.Work().HolidayChg[gfn_Index(row - 1)]);
    }
}

void frmTimerSet::msgHoliday_Click() {
    if (m_Filling != 0) {
        return;
    }
    FlexGridModel& g = m_MsgHoliday->Model();
    const int32_t row = g.Row();
    if (row < 1 || row > m_Model.Work().Cnt[3]) {
        return;
    }
    m_State = kEditIdle;
    if (row == m_Model.Work().HolidayRow) {
        return;
    }
    PaintHolidayRow(m_ShownHolidayRow, false);
    m_ShownHolidayRow = row;
    PaintHolidayRow(row, true);
    m_Model.SetHolidayRow(row);
    sb_DspCtrlH(row - 1);
}

void frmTimerSet::msgHoliday_SelChange() {
    FlexGridModel& g = m_MsgHoliday->Model();
    if (g.Row() != g.RowSel()) {
        gsb_DtrPluralSelect(g);
    }
    msgHoliday_Click();
}

void frmTimerSet::msgHoliday_LeaveCell() {
    if (m_Filling != 0 || m_State == kEditLoading || m_State == kEditApplying) {
        return;
    }
    m_TxtNameH->SetVisible(false);
    m_TxtBaseH->SetVisible(false);
    m_State = kEditLeft;
    FlexGridModel& g = m_MsgHoliday->Model();
    g.SetRowSel(g.Row());
    PaintHolidayRow(g.Row(), false);
}

void frmTimerSet::msgHoliday_MouseDown(int16_t button, int16_t shift, float y) {
    gsb_Guard("msgHoliday_MouseDown", [&] {
        FlexGridModel& g = m_MsgHoliday->Model();
        if ((shift & 7) == 1) {
            gsb_DtrPluralSelect(g);
        }
        const int32_t row = g.Row();
        if (row < 1 || row > m_Model.Work().Cnt[3]) {
            return;
        }
        if (button == 2) {
            RunPopup(*m_MsgHoliday, y, 2, row, m_Model.Work().HolidayChg[gfn_Index(row - 1)],
                     [this, row](int16_t action) {
                         const int32_t k = g_PopupRecIdx;
                         if (!m_Model.GridActionH(action, k)) {
                             return false;
                         }
                         FlexGridModel& h = m_MsgHoliday->Model();
                         if (row != k + 1) {
                             PaintHolidayRow(row, false);
                         }
                         if (k + 1 < h.TopRow() || k + 1 >= h.TopRow() + 17) {
                             h.SetTopRow(std::max(k + 1 - 7, 1));
                         }
                         const typHolidayTimer& rec = m_Model.Work().HolidayTimer[gfn_Index(k)];
                         h.SetTextMatrix(k + 1, 1, rec.Use == 1 ? gfn_QText(rec.Name) : QString());
                         gsb_SelectGridRow(h, k + 1);
                         m_ShownHolidayRow = k + 1;
                         PaintHolidayRow(k + 1, true);
                         sb_DspCtrlH(k);
                         return true;
                     });
        } else if (button == 1) {
            m_HolidayStart->Press();
        }
    });
}

void frmTimerSet::msgHoliday_Scroll() {
    if (m_TxtNameH->Visible() && m_TxtNameH->LostFocus) {
        m_TxtNameH->LostFocus();  // the editor closes as when it loses the focus
    }
}

void frmTimerSet::cmbHoliday_Click() {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    if (!m_Model.ChooseHoliday(m_CmbHoliday->ListIndex())) {
        return;
    }
    const int32_t row = m_Model.Work().HolidayRow;
    const typHolidayTimer& h = m_Model.Work().HolidayTimer[gfn_Index(row - 1)];
    m_MsgHoliday->Model().SetTextMatrix(row, 1, h.Use == 1 ? gfn_QText(h.Name) : QString());
    gsb_SelectGridRow(m_MsgHoliday->Model(), row);
    PaintHolidayRow(row, true);
    MarkChanged();
}

void frmTimerSet::cmbDate_Click(int side, int part) {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    if (!m_Model.EditHolidayCombo(side, part, cmbDate(side, part).ListIndex())) {
        return;
    }
    ShowDateEdit(side);
}

void frmTimerSet::mvwDate_SelChange(int side) {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    const QDate d = m_Mvw[gfn_Index(side)]->selectedDate();
    if (!m_Model.PickHolidayDate(side, d.year(), d.month(), d.day())) {
        return;
    }
    ShowDateEdit(side);
}

// After a date edit: the side's lists and view show the new date, and the program's row is
// selected and painted changed.
void frmTimerSet::ShowDateEdit(int side) {
    FillDateSide(side);
    const int32_t row = m_Model.Work().HolidayRow;
    gsb_SelectGridRow(m_MsgHoliday->Model(), row);
    PaintHolidayRow(row, true);
    MarkChanged();
}

void frmTimerSet::mvwDate_DateClick(int side) {
    cmbDate(side, 0).setFocus();
}

bool frmTimerSet::fn_ChkInputDate() {
    const int32_t k = m_Model.FirstDisorderedHoliday();
    if (k == -1) {
        return true;
    }
    if (k < 0) {
        return false;  // the check failed and has been reported: nothing is written
    }
    m_Tab->setCurrentIndex(2);  // the tab change shows the holiday page
    FlexGridModel& g = m_MsgHoliday->Model();
    if (m_ShownHolidayRow != k + 1) {
        PaintHolidayRow(m_ShownHolidayRow, false);
    }
    if (k + 1 < g.TopRow() || k + 1 >= g.TopRow() + 17) {
        g.SetTopRow(std::max(k + 1 - 7, 1));
    }
    gsb_SelectGridRow(g, k + 1);
    m_ShownHolidayRow = k + 1;
    PaintHolidayRow(k + 1, true);
    m_Model.SetHolidayRow(k + 1);
    sb_DspCtrlH(k);
    gfn_DspMsg(kHolidayDlgTimer, 0, kTrue, "", "", "");
    cmbDate(0, 0).setFocus();
    return false;
}

/*
 * Runs the timer dialog: a tab bar over day, week, holiday and summer pages, with the frame, the
 * day page and the bars beside the event list handled here. Grid, box and bar events first settle
 * a time entry that is still open, then call the model, then redraw the rows and bars concerned
 * and mark the dialog changed. Grid rows count from 1, while the model's records count from 0 over
 * the events of all days, and EventIdx converts between them. m_Filling silences handlers while
 * code fills controls, and m_State tells how far an in-place edit has got. Form_Load must run
 * before the dialog is shown.
 */
#include "settings/timer/frmTimerSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <algorithm>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/IndexCast.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/timer/TimeBar.h"
#include "settings/timer/TimeEntryLayout.h"
#include "settings/timer/TimerEntry.h"
#include "settings/timer/frmEventSet.h"
#include "shell/CommandRegistry.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameEditStart.h"
#include "ui/common/NameEditor.h"
#include "ui/common/NameLabel.h"
#include "ui/common/PageTurn.h"
#include "ui/common/TimePartRefusal.h"

namespace {

// These numbers serve as the grid ids of the two popup lists and as values of g_DlgId; 16 is also
// the number the dialog's command is registered under.
constexpr int16_t kDlgTimer = 16;
constexpr int16_t kDlgEvent = 17;
// One bar stands beside each visible event row: bar k belongs to row TopRow + k, so with top row 5
// bar 3 shows row 8.
constexpr int32_t kBarCount = 16;

template <std::size_t N>
typChgFlags Flags(const std::array<int16_t, N>& flags) {
    return typChgFlags(flags.begin(), flags.end());
}

// A focus stop: reaching it by the keyboard ends a pending time entry.
class FocusStop : public QWidget {
  public:
    explicit FocusStop(QWidget* parent, std::function<void()> gotFocus)
        : QWidget(parent), m_GotFocus(std::move(gotFocus)) {
        // With Qt::TabFocus a mouse click does not give this widget the focus, so the callback
        // runs for the keyboard and for focus set from code.
        setFocusPolicy(Qt::TabFocus);
    }

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        m_GotFocus();
    }

  private:
    std::function<void()> m_GotFocus;
};

// Reaching a button by the keyboard ends a pending time entry as the focus stop does; a
// click runs the same check in the save itself.
class KeyboardFocusHook : public QObject {
  public:
    KeyboardFocusHook(QObject* parent, std::function<void()> gotFocus)
        : QObject(parent), m_GotFocus(std::move(gotFocus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus gained by a click or from code is passed over here; only Tab and Shift+Tab run
            // the check.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                m_GotFocus();
            }
        }
        // The base filter returns false, so the button still receives its focus event after the
        // check has run.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_GotFocus;
};

// The pair (hour box, minute box) and the time of a box: 0 start, 1 end.
int PairOf(int box) {
    // Integer division puts boxes 0 and 1 in pair 0 and boxes 2 and 3 in pair 1.
    return box / 2;
}

}  // namespace

frmTimerSet::frmTimerSet(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmTimerSet");
    PlaceCentredTwips(11910, 6585);
    m_LblTimerSet = gfn_PlaceTwips(new QLabel(this), 240, 120, 800, 195);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1080, 120, 6540, 195);
    QFont bold = m_LblKZName->font();
    bold.setBold(true);
    bold.setUnderline(true);
    m_LblKZName->setFont(bold);
    m_Tab = gfn_PlaceTwips(new QTabBar(this), 120, 600, 11655, 420);
    m_Tab->setObjectName("tabTimerSet");
    // Tabs start without text, since sb_SetCaption names them later, and the pages start hidden.
    // The first tab becomes current while it is added, before the signal is connected, so no page
    // is shown by that change.
    for (int i = 0; i < 4; ++i) {
        m_Tab->addTab(QString());
        m_PicBase[gfn_Index(i)] =
            gfn_PlaceTwips(new QWidget(this), 240, 1080, i == 1 ? 10335 : 11415, 4815);
        m_PicBase[gfn_Index(i)]->hide();
    }
    // The page follows the tab that became current (by a click, a key or code); a tab that
    // is refused puts the Day tab back, and the change that causes is passed over.
    connect(m_Tab, &QTabBar::currentChanged, this, [this](int i) { tabTimerSet_Click(i); });
    new clsPageTurn(*this, *m_Tab, [this](int tab) { return m_PicBase[gfn_Index(tab)]; });
    m_CmdSort = gfn_PlaceTwips(new QPushButton(this), 6480, 6100, 1215, 375);
    m_CmdSort->setObjectName("cmdSort");
    connect(m_CmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    PlaceButtons(6100, 7880, 9230, 10580);
    BuildDayPage();
    BuildWeekPage();
    BuildHolidayPage();
    BuildSummerPage();
    // The detail dialog lives only for this call. Its results stay in h, which belongs to the
    // caller and is read after the dialog is gone.
    ShowEventSet = [this](typEventHandOver& h) {
        frmEventSet dlg(h, this);
        dlg.Form_Load();
        dlg.ShowModal();
    };
}

frmTimerSet::~frmTimerSet() = default;

void frmTimerSet::BuildDayPage() {
    QWidget* page = m_PicBase[0];
    m_FraDay[0] = gfn_PlaceTwips(new QGroupBox(page), 0, 0, 3000, 4815);
    m_FraDay[1] = gfn_PlaceTwips(new QGroupBox(page), 3060, 0, 8300, 4815);
    m_MsgDay = new PopupGrid(kDlgTimer, m_FraDay[0], 2, 2);
    m_MsgDay->setObjectName("msgDay");
    m_MsgDay->Model().Move(120, 280, 2760, 540);
    auto& ev = m_MsgDay->Model().Events;
    ev.Click = [this] { msgDay_Click(); };
    ev.SelChange = [this] { msgDay_SelChange(); };
    ev.LeaveCell = [this] { msgDay_LeaveCell(); };
    // The name boxes are placed over a row, so they are hidden when the list scrolls away under
    // them.
    ev.Scroll = [this] { m_TxtNameD->SetVisible(false), m_TxtBaseD->SetVisible(false); };
    ev.MouseDown = [this](int16_t button, int16_t shift, float, float y) {
        msgDay_MouseDown(button, shift, y);
    };
    m_DayStart = BuildNameBoxes(
        m_FraDay[0], "txtNameD", *m_MsgDay, m_TxtBaseD, m_TxtNameD,
        [this](int32_t row, const std::string& name) {
            // The grid row counts from 1 and the model's record from 0. The week and holiday
            // combos offer day programs by name, so both are refreshed with each change of the
            // text.
            m_Model.RenameDay(row - 1, name);
            m_MsgDay->Model().SetTextMatrix(row, 1, gfn_QText(name));
            sb_ChgWeekCombo();
            sb_ChgHoliDayCombo();
        },
        [this](int32_t row) { PaintDayRow(row, true); },
        [this] {
            const auto& w = m_Model.Work();
            OpenNameEditor(*m_MsgDay, *m_TxtNameD, *m_TxtBaseD, w.DayRow, w.Cnt[0],
                           [&w](size_t i) { return w.DayTimer[i].Use == 1; });
        });
    BuildEventList();
    BuildTimeEntry();
    BuildBars();
}

// The in-place name editor of a list: two borderless light-yellow boxes, hidden until an
// edit starts. Each typed text goes to rename with the grid's row (not while the editor
// fills itself) and marks the dialog changed; Enter goes back to the grid and leaving the
// box hides both; each paints the row as selected again.
clsNameEditStart* frmTimerSet::BuildNameBoxes(
    QWidget* parent, const char* name, FlexGrid& grid, VbTextBox*& base, VbTextBox*& edit,
    std::function<void(int32_t, const std::string&)> rename,
    std::function<void(int32_t)> paintSelected, std::function<void()> open) {
    // Both pointers are parameters by reference, so the caller's members are set here, before a
    // handler that uses them can run.
    base = new VbTextBox(parent);
    edit = new VbTextBox(parent);
    edit->setObjectName(name);
    for (VbTextBox* box : {base, edit}) {
        box->setFrame(false);
        box->setStyleSheet("background-color: #FFFF80");
        box->SetVisible(false);
    }
    WireNameBox(*edit);
    VbTextBox* box = edit;
    edit->Change = [this, box, &grid, rename] {
        if (m_Filling != 0 || m_State == kEditLoading || m_State == kEditOpening) {
            return;
        }
        rename(grid.Model().Row(), box->Text());
        MarkChanged();
    };
    edit->KeyDown = [&grid, paintSelected](int16_t& key, int16_t) {
        if (key == 13) {
            paintSelected(grid.Model().Row());
            grid.setFocus();
            // Enter is used up here. Moving the focus to the grid also runs LostFocus below, which
            // hides the two boxes.
            key = 0;
        }
    };
    // The handler that is already on the box is kept and called first. WireNameBox therefore has
    // to run before this line, or its own handler would not be part of the chain.
    const auto lost = edit->LostFocus;
    VbTextBox* frame = base;
    edit->LostFocus = [box, frame, &grid, lost, paintSelected] {
        if (lost) {
            lost();
        }
        box->SetVisible(false);
        frame->SetVisible(false);
        paintSelected(grid.Model().Row());
    };
    return new clsNameEditStart(grid.Model(), *edit, std::move(open), edit);
}

void frmTimerSet::BuildEventList() {
    m_MsgEvent = new PopupGrid(kDlgEvent, m_FraDay[1], 2, 5);
    m_MsgEvent->setObjectName("msgEvent");
    m_MsgEvent->Model().Move(2740, 280, 5420, 540);
    auto& ev = m_MsgEvent->Model().Events;
    ev.Click = [this] { msgEvent_Click(); };
    ev.SelChange = [this] { msgEvent_SelChange(); };
    ev.LeaveCell = [this] { msgEvent_LeaveCell(); };
    ev.Scroll = [this] { msgEvent_Scroll(); };
    ev.MouseDown = [this](int16_t button, int16_t shift, float x, float y) {
        msgEvent_MouseDown(button, shift, x, y);
    };
    m_CmdEvent = gfn_PlaceTwips(new QPushButton("...", m_FraDay[1]), 0, 0, 205, 205);
    m_CmdEvent->setObjectName("cmdEvent");
    // The button stays hidden until PlaceEventButton has found the row it belongs to.
    m_CmdEvent->hide();
    connect(m_CmdEvent, &QPushButton::clicked, this, [this] { cmdEvent_Click(); });
    // Shared by the focus stop and the hook on OK and Apply. It does nothing unless the time boxes
    // are on screen, so tabbing through the dialog without an open entry costs nothing.
    const auto stop = [this] {
        if (m_PicTime->isVisible()) {
            CheckPendingEntry();
        }
    };
    m_PicDummy = gfn_PlaceTwips(new FocusStop(m_FraDay[1], stop), 4920, 840, 135, 135);
    auto* hook = new KeyboardFocusHook(this, stop);
    OkButton()->installEventFilter(hook);
    ApplyButton()->installEventFilter(hook);
}

void frmTimerSet::BuildTimeEntry() {
    m_PicTime = gfn_PlaceTwips(new QWidget(m_FraDay[1]), 2880, 840, 1400, 255);
    m_PicTime->setObjectName("picTime");
    m_PicTime->setAutoFillBackground(true);
    QPalette pal = m_PicTime->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));  // the boxes' background
    m_PicTime->setPalette(pal);
    m_PicTime->hide();
    const char* names[4] = {"txtHour1", "txtMinute1", "txtHour2", "txtMinute2"};
    // Box 0 is the start hour, 1 the start minute, 2 the end hour and 3 the end minute. PairOf,
    // sb_CtrlChange and TimeBoxEnter all work from this order.
    for (int b = 0; b < 4; ++b) {
        auto* box = new VbTextBox(m_PicTime);
        box->setObjectName(names[b]);
        box->SetNumberField(true);
        box->setFrame(false);
        box->setPalette(pal);
        box->Change = [this, b] { sb_CtrlChange(b); };
        box->KeyPress = [this, b](int32_t& key) { TimeBoxKeyPress(b, key); };
        box->KeyDown = [this, b](int16_t& key, int16_t) { TimeBoxEnter(b, key); };
        // The whole text is selected on entry, so the first digit typed replaces the old value.
        // TakeDefault is undone by RestoreDefault when the entry is finished, the page changes or
        // the first box loses the focus.
        box->GotFocus = [this, b, box] {
            m_Model.SetTimeBoxIdx(static_cast<int16_t>(b));
            box->SetSelStart(0);
            box->SetSelLength(static_cast<int32_t>(box->Text().size()));
            TakeDefault();
        };
        box->LostFocus = [this, b, box] {
            // The padded text is set under the guard, otherwise sb_CtrlChange would take it for
            // typing and mark the dialog changed.
            FillScope fill(m_Filling);
            box->SetText(gfn_PaddedTimePart(box->Text()));
            if (b == 0) {
                RestoreDefault();
            }
        };
        m_TxtTime[gfn_Index(b)] = box;
    }
    for (int s = 0; s < 4; ++s) {
        m_LblTimeSepa[gfn_Index(s)] = new QLabel(s % 2 == 0 ? ":" : "|", m_PicTime);
    }
    LayoutTimeEntry();
}

void frmTimerSet::LayoutTimeEntry() {
    gsb_LayoutTimeEntry(*m_PicTime, {m_TxtTime[0], m_TxtTime[1], m_TxtTime[2], m_TxtTime[3]},
                        m_LblTimeSepa);
}

void frmTimerSet::BuildBars() {
    for (int k = 0; k < kBarCount; ++k) {
        // The bars are 255 apart, the same row height PlaceEventButton and OpenEntry reckon with:
        // bar 0 starts at 535 and bar 15 at 535 + 3825 = 4360.
        auto* holder = gfn_PlaceTwips(new QFrame(m_FraDay[1]), 60, 535 + 255 * k, 2660, 255);
        holder->setFrameShape(QFrame::Box);
        auto* bar = gfn_PlaceTwips(new TimeBar(holder), 60, 0, 2496, 255);
        bar->setObjectName(QString("picSlider%1").arg(k));
        bar->MouseDown = [this, k](double x, double y) { BarDown(k, x, y); };
        bar->MouseMove = [this, k](double x, double y) { BarMove(k, x, y); };
        bar->MouseUp = [this, k](double, double) { BarUp(k); };
        m_Slider[gfn_Index(k)] = bar;
    }
    // Centred where the design puts them (120 + 105 / 2, 1320 and 2520 + 195 / 2), a little
    // wider than designed so that "0", "12" and "24" fit.
    const int32_t lefts[3] = {105, 1290, 2490};
    for (int i = 0; i < 3; ++i) {
        m_LblDay[gfn_Index(i)] =
            gfn_PlaceTwips(new QLabel(m_FraDay[1]), lefts[i], 330, i == 0 ? 135 : 255, 180);
        m_LblDay[gfn_Index(i)]->setAlignment(Qt::AlignCenter);
    }
}

bool frmTimerSet::Form_Load() {
    {
        // The guard ends with this inner block and not with the method, because sb_ShowPlace below
        // works through click handlers that return at once while m_Filling is set.
        FillScope fill(m_Filling);
        m_State = kEditLoading;
        gfn_CaptionSelectRs("TimerSet");
        // The captions come before the lists are filled, since they also give the model the texts
        // it needs for the function column.
        sb_SetCaption();
        m_Model.Load(g_CurKzId);
        const std::size_t kz = gfn_Index(g_CurKzId - 1);
        gsb_SetNameLabel(*m_LblKZName,
                         kz < g_KzUnitTbl.size() ? gfn_QText(g_KzUnitTbl[kz].Name) : QString());
        const auto& w = m_Model.Work();
        sb_InitFlexGridD();
        sb_InitFlexGridE();
        // The day page needs both day programs and events; with either list empty both of its
        // frames are disabled.
        const bool days = w.Cnt[0] >= 1 && w.Cnt[1] >= 1;
        m_FraDay[0]->setEnabled(days);
        m_FraDay[1]->setEnabled(days);
        // Bar 0 is left out of the loop, so one bar stays beside the placeholder row when there
        // are no events.
        for (int k = 1; k < kBarCount; ++k) {
            m_Slider[gfn_Index(k)]->setVisible(w.Cnt[1] >= 1);
        }
        if (w.Cnt[1] >= 1) {
            sb_SetPicSlider(0, kBarCount - 1, 0);
        }
        m_FraWeek->setEnabled(w.Cnt[0] >= 1 && w.Cnt[2] >= 1);
        if (m_FraWeek->isEnabled()) {
            sb_SetWeekCombo();
        }
        sb_InitHolidayPage();
        sb_SetDateComboST();
        sb_DspCtrlS();
        // Sorting is offered only when the temporary table could be built. Form_Unload drops that
        // table again.
        m_CmdSort->setEnabled(m_Model.fn_BldTempTbl());
        // The controls of a list that could not be read stay disabled: the events hang on
        // their day programs, and the week and holiday lists choose day programs.
        const auto& read = w.Read;
        const std::vector<QWidget*> week(m_CmbWeek.begin(), m_CmbWeek.end());
        // These calls follow the setEnabled lines above, which would otherwise switch the controls
        // back on. m_CmbHoliday stands in two of the lists, so it is held when either the day
        // programs or the holiday rows could not be read.
        HoldUnread(read[0] && read[1], {m_MsgEvent, m_CmdEvent, m_CmdSort});
        HoldUnread(read[0], {m_MsgDay, m_TxtNameD, m_CmbHoliday});
        HoldUnread(read[0] && read[2], week);
        HoldUnread(read[3], {m_MsgHoliday, m_TxtNameH, m_CmbHoliday});
        // The Day tab is already current on a first load, so setting index 0 reports no change and
        // the page has to be shown directly.
        m_PicBase[0]->show();
        m_Tab->setCurrentIndex(0);
        ClearChanged();
        m_State = kEditIdle;
        StartIn(m_MsgDay);  // the day programs of the first page
    }
    // Runs with the guard released and the changed mark cleared, so the jump to a row works as a
    // click would and is not itself an edit.
    sb_ShowPlace();
    gsb_SetHourglass(false);  // the opener's hourglass ends with the load
    return true;
}

// The rows of "TimerSet" in order.
void frmTimerSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // i is the running caption row and moves on with each call, so adding, dropping or
        // swapping a call shifts the texts of the controls after it.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblTimerSet, i);
        m_LblTimerSet->adjustSize();
        gsb_SetTabStripCaption(*m_Tab, i, 4);
        gsb_SetCaption(typCtlArray(m_FraDay.begin(), m_FraDay.end()), i, 2);
        gsb_SetFlexGridCaption(m_MsgDay->Model(), i, 2, kTrue);
        gsb_SetCaption(typCtlArray(m_LblDay.begin(), m_LblDay.end()), i, 3);
        gsb_SetFlexGridCaptionEX(m_MsgEvent->Model(), i, 5, {1, 4, 4, 1, 1});
        gsb_SetCaptionEX(m_FraWeek, i);
        gsb_SetCaption(typCtlArray(m_LblWeek.begin(), m_LblWeek.end()), i, 7);
        gsb_SetCaption(typCtlArray(m_FraHoliday.begin(), m_FraHoliday.end()), i, 5);
        gsb_SetFlexGridCaption(m_MsgHoliday->Model(), i, 2, kTrue);
        gsb_SetCaption(typCtlArray(m_LblHoliday.begin(), m_LblHoliday.end()), i, 7);
        gsb_SetCmdBtnCaption(*this, i, 3);
        const auto text = [&](int16_t at) {
            // A row past the end of the caption table gives an empty text instead of reading
            // outside it.
            return gfn_Index(at) < g_Caption.size() ? g_Caption[gfn_Index(at)] : std::string();
        };
        std::array<std::string, 9> abi;
        for (int16_t k = 0; k < 9; ++k) {
            abi[gfn_Index(k)] = text(static_cast<int16_t>(i + 1 + k));
        }
        m_Model.SetTexts(text(i), abi);
        // The lambda reads at a fixed row and leaves i alone, so the ten rows are skipped by hand:
        // from i = 40, row 40 is the text for none, rows 41 to 49 are the functions and the next
        // caption is row 50.
        i = static_cast<int16_t>(i + 1 + 9);  // none, functions
        gsb_SetCaption(typCtlArray(m_FraST.begin(), m_FraST.end()), i, 2);
        gsb_SetCaption(typCtlArray(m_LblST.begin(), m_LblST.end()), i, 7);
        gsb_SetCaptionEX(m_ChkST, i);
        gsb_SetCaptionEX(m_CmdSort, i);
    });
}

void frmTimerSet::sb_InitFlexGridD() {
    FlexGridModel& g = m_MsgDay->Model();
    const int32_t n = m_Model.Work().Cnt[0];
    gsb_SetFlexGrid(g, n, {350, 2340}, 1, 17);
    if (n <= 0) {
        // An empty list still shows one row, marked with a star. It is no record, which is why the
        // handlers test the row against Cnt[0].
        g.SetTextMatrix(1, 0, " * ");
        return;
    }
    g.SetColAlignment(1, 1);
    for (int32_t r = 1; r <= n; ++r) {
        g.SetTextMatrix(r, 1, gfn_QText(m_Model.DayCell(r - 1)));
    }
    gsb_SetFlexGridCurrentCell(g);
}

// The row (from 1) of the record of rows[0..count) whose id is id; 0 when none is.
template <class Rec>
static int32_t fn_TimerRowOf(const std::vector<Rec>& rows, int32_t Rec::*field, int64_t id,
                             int32_t count) {
    // The search ends at the count or at the end of the vector, whichever comes first, and gives
    // the first match. Callers treat 0 as no row, since row 0 of the grid is the header.
    for (int32_t i = 0; i < count && gfn_Index(i) < rows.size(); ++i) {
        if (rows[gfn_Index(i)].*field == id) {
            return i + 1;
        }
    }
    return 0;
}

// Opens the dialog at the record g_DlgPlace names by table and keys. A table not listed here, or a
// day program that is not found, leaves the first page as Form_Load set it up.
void frmTimerSet::sb_ShowPlace() {
    const typDlgPlace& place = g_DlgPlace;
    const auto& w = m_Model.Work();
    if (place.Table == "dayprogram_tbl" || place.Table == "timerevent_tbl") {
        const int32_t day = fn_TimerRowOf(w.DayTimer, &typDayTimer::DayProgramID,
                                          place.KeyAt(place.Table.c_str(), 1), w.Cnt[0]);
        if (day < 1) {
            return;
        }
        FlexGridModel& days = m_MsgDay->Model();
        gsb_SelectGridRow(days, day);
        // The row is put at the top of the list, but no further down than the last top row the
        // grid allows, so the list does not scroll past its end.
        days.SetTopRow(std::min(day, days.MaxTopRow()));
        // The click has to come before the event search: it makes the model show this day, and
        // EventIdx then finds the events of this day and not of the one shown before.
        msgDay_Click();
        const int64_t id = place.KeyAt("timerevent_tbl", 2);
        // A negative id means that no event is asked for, and the loop does not run.
        for (int32_t r = 1; id >= 0 && r <= kTmrEventsPerDay && w.Cnt[1] >= 1; ++r) {
            if (w.TimerEvent[gfn_Index(m_Model.EventIdx(r))].Id == id) {
                // The click on the day has just painted row 1 as selected, so that is taken back
                // before row r is selected.
                PaintEventRow(1, false);
                SelectEventRow(r);
                m_Model.SetEventRow(r);
                FlexGridModel& events = m_MsgEvent->Model();
                events.SetTopRow(std::min(r, events.MaxTopRow()));
                msgEvent_Click();
                StartIn(m_MsgEvent);
                break;
            }
        }
    } else if (place.Table == "weekprogram_tbl") {
        m_Tab->setCurrentIndex(1);
        const int64_t day = place.KeyAt("weekprogram_tbl", 1);
        // Weekday keys count from 1, so key 1 is the first combo. A key out of range still opens
        // the page but leaves the focus alone.
        if (day >= 1 && day <= static_cast<int64_t>(m_CmbWeek.size())) {
            StartIn(m_CmbWeek[gfn_Index(day - 1)]);
        }
    } else if (place.Table == "holidayprogram_tbl") {
        const int32_t row = fn_TimerRowOf(w.HolidayTimer, &typHolidayTimer::Id,
                                          place.KeyAt("holidayprogram_tbl", 1), w.Cnt[3]);
        m_Tab->setCurrentIndex(2);
        if (row >= 1) {
            gsb_SelectGridRow(m_MsgHoliday->Model(), row);
            msgHoliday_Click();
            StartIn(m_MsgHoliday);
        }
    } else if (place.Table == "system_tbl" && place.Column.rfind("SmrTm", 0) == 0) {
        // Comparing rfind from position 0 with 0 tests for a prefix: it holds only when the column
        // name begins with SmrTm.
        m_Tab->setCurrentIndex(3);
    }
}

void frmTimerSet::sb_InitFlexGridE() {
    FlexGridModel& g = m_MsgEvent->Model();
    // The list shows either the full set of event rows of a day or none; there is no partly filled
    // list.
    const int32_t n = m_Model.Work().Cnt[1] >= 1 ? kTmrEventsPerDay : 0;
    gsb_SetFlexGrid(g, n, {370, 700, 700, 2100, 1500}, 3, 17);
    if (n < 1) {
        g.SetTextMatrix(1, 0, " * ");
        return;
    }
    g.SetColAlignment(1, 4);
    g.SetColAlignment(2, 4);
    g.SetColAlignment(3, 1);
    g.SetColAlignment(4, 1);
    FillEventRows();
    gsb_SetFlexGridCurrentCell(g);
    PlaceEventButton();
}

void frmTimerSet::FillEventRow(int32_t row) {
    FlexGridModel& g = m_MsgEvent->Model();
    // The same grid row stands for a different record after the day changes, so the index is
    // worked out again at each fill.
    const int32_t idx = m_Model.EventIdx(row);
    g.SetTextMatrix(row, 1, gfn_QText(m_Model.StrCell(idx)));
    g.SetTextMatrix(row, 2, gfn_QText(m_Model.EndCell(idx)));
    g.SetTextMatrix(row, 3, gfn_QText(m_Model.AbiStr(idx)));
    g.SetTextMatrix(row, 4, gfn_QText(m_Model.PtnName(idx)));
}

void frmTimerSet::FillEventRows() {
    for (int32_t r = 1; r <= kTmrEventsPerDay; ++r) {
        FillEventRow(r);
    }
}

void frmTimerSet::PaintDayRow(int32_t row, bool selected) {
    // A row outside the list is ignored, so callers may pass a remembered row that does not stand
    // for a record.
    if (row >= 1 && row <= m_Model.Work().Cnt[0]) {
        PaintGridRow(m_MsgDay->Model(), row, selected, m_Model.Work().DayChg[gfn_Index(row - 1)]);
    }
}

void frmTimerSet::PaintEventRow(int32_t row, bool selected) {
    if (row >= 1 && row <= kTmrEventsPerDay && m_Model.Work().Cnt[1] >= 1) {
        PaintGridRow(m_MsgEvent->Model(), row, selected,
                     m_Model.Work().EventChg[gfn_Index(m_Model.EventIdx(row))]);
    }
}

// Row r across all columns becomes the event list's selection, painted selected.
void frmTimerSet::SelectEventRow(int32_t row) {
    FlexGridModel& g = m_MsgEvent->Model();
    gsb_SelectGridRow(g, row);
    gsb_ChgRowState(g, 1, m_Model.Work().EventChg[gfn_Index(m_Model.EventIdx(row))]);
}

void frmTimerSet::PlaceEventButton() {
    FlexGridModel& g = m_MsgEvent->Model();
    // The widths of columns 0 to 3 add up to the right edge of the function column, so 370 + 700 +
    // 700 + 2100 = 3870 with the widths sb_InitFlexGridE sets. Less the button's own width of 205,
    // that puts the button at the right end of the cell; dividing by 15 turns twips into pixels.
    int32_t colPos = 0;
    for (int c = 0; c < 4; ++c) {
        colPos += g.ColWidth(c);
    }
    const int32_t rowPos = (g.Row() - g.TopRow() + 1) * 255;
    m_CmdEvent->move((g.Left() + colPos - 205 + 20) / 15, (g.Top() + rowPos + 85) / 15);
    // Sixteen rows are in view, TopRow to TopRow + 15. When the selected row is scrolled out, the
    // button is hidden and not left beside a foreign row.
    const bool shown = g.Row() >= g.TopRow() && g.Row() <= g.TopRow() + 15;
    m_CmdEvent->setVisible(shown && m_Model.Work().Cnt[1] >= 1);
    m_CmdEvent->raise();
}

void frmTimerSet::sb_SetPicSlider(int32_t first, int32_t last, int32_t firstEvent) {
    const auto& w = m_Model.Work();
    for (int32_t k = first; k <= last && k < kBarCount; ++k) {
        // Bar first shows event firstEvent and the following bars the following events: with first
        // 0 and firstEvent 48, bar 3 shows event 51. Bars for which there is no event are cleared,
        // so no old span stays on screen.
        const int32_t e = firstEvent + k - first;
        if (k < 0) {
            continue;
        }
        if (e >= 0 && e < w.Cnt[1]) {
            m_Slider[gfn_Index(k)]->SetSpan(w.StrGroup[gfn_Index(e)], w.EndGroup[gfn_Index(e)]);
        } else {
            m_Slider[gfn_Index(k)]->Clear();
        }
    }
}

void frmTimerSet::RedrawBars() {
    sb_SetPicSlider(0, kBarCount - 1, m_Model.EventIdx(m_MsgEvent->Model().TopRow()));
}

void frmTimerSet::RedrawEventBar(int32_t idx) {
    // With event 10 in the top row, event 14 falls on bar 4. An event above the view gives a
    // negative bar and one below it 16 or more, and then nothing needs drawing.
    const int32_t bar = idx - m_Model.EventIdx(m_MsgEvent->Model().TopRow());
    if (bar >= 0 && bar < kBarCount) {
        sb_SetPicSlider(bar, bar, idx);
    }
}

// The names of the day programs after a Use change, and the week and holiday lists, whose
// rows keep their programs by id; the holiday programs that lost theirs show no name.
void frmTimerSet::ShowCascade(const typUseCascade& cascade) {
    const int32_t row = cascade.DayIdx + 1;
    m_MsgDay->Model().SetTextMatrix(row, 1, gfn_QText(m_Model.DayCell(cascade.DayIdx)));
    // The cascade lists its rows from 0. Week labels take that number as it is, while the holiday
    // grid needs j + 1 because of its header row.
    for (const int32_t j : cascade.WeekRows) {
        SetWeekLabelChanged(j, true);
    }
    sb_ChgWeekCombo();
    for (const int32_t j : cascade.HolidayRows) {
        m_MsgHoliday->Model().SetTextMatrix(j + 1, 1, QString());
        PaintHolidayRow(j + 1, j + 1 == m_ShownHolidayRow);
    }
    sb_ChgHoliDayCombo();
}

void frmTimerSet::HideEntry() {
    // Box panel and model entry are closed together, because fn_ChkInputTime takes an entry as
    // pending only when both are open. Nothing is committed here.
    m_PicTime->hide();
    m_Model.CloseEntry();
}

// fn_CtrlTimeWidthDel(1) and the committing check, for the callers that end the entry.
bool frmTimerSet::CheckPendingEntry() {
    // The end time is derived before the check, so that a function without an end time of its own
    // is tested and stored with an end that fits the new start. With no entry pending the method
    // returns true and changes nothing.
    if (m_Model.EntryOpen()) {
        m_Model.DeriveEntryEnd();
    }
    if (!fn_ChkInputTime(false, true)) {
        return false;
    }
    HideEntry();
    return true;
}

bool frmTimerSet::fn_ChkInputTime(bool silent, bool beep) {
    // Without a pending entry there is nothing to refuse. In a silent call the method only tells
    // whether the entry would pass: no message, no commit. Otherwise it either reports the fault
    // and keeps the boxes open, or commits and redraws the row.
    if (!m_PicTime->isVisible() || !m_Model.EntryOpen()) {
        return true;
    }
    FlexGridModel& g = m_MsgEvent->Model();
    const auto& w = m_Model.Work();
    // A box that holds no number of its range comes first: the event still holds the last
    // time the boxes formed, which is not what they show.
    int box = -1;
    typTimePartFault fault;
    for (int pair = 0; pair < 2 && box < 0; ++pair) {
        // The end boxes are hidden for a function without an end time and are then not checked.
        // The test is made relative to the panel, so it depends on the boxes themselves.
        if (m_TxtTime[gfn_Index(pair * 2)]->isVisibleTo(m_PicTime)) {
            fault = gfn_CheckTimeBoxes(m_TxtTime[gfn_Index(pair * 2)]->Text(),
                                       m_TxtTime[gfn_Index(pair * 2 + 1)]->Text());
            // A fault in the minute of the end pair gives 1 * 2 + 1 = 3, the index of the end
            // minute box.
            box = !fault.Found() ? -1 : pair * 2 + (fault.Part == kPartHour ? 0 : 1);
        }
    }
    // The model's own check is asked only once the boxes hold proper numbers, since it judges the
    // stored times.
    const int16_t error = box < 0 ? m_Model.CheckEntry() : int16_t{0};
    if (box >= 0 || error != 0) {
        g.SetTopRow(w.EditTopRow > 8 ? w.EditTopRow : 1);
        if (silent) {
            return false;
        }
        {
            FillScope fill(m_Filling);
            for (VbTextBox* b : m_TxtTime) {
                b->SetText(gfn_PaddedTimePart(b->Text()));
            }
        }
        if (box >= 0) {
            gsb_RefuseTimePart(fault, *m_TxtTime[gfn_Index(box)], beep);
        } else {
            gfn_DspMsg(kDlgTimer, error, beep ? kTrue : kFalse, "", "", "");
            gsb_GiveBoxBack(*m_TxtTime[0]);
        }
        return false;
    }
    // A silent call stops before the commit; LeaveCellEndsEntry relies on that and commits with a
    // second call.
    if (silent) {
        return true;
    }
    // The row where the entry began is used and not the grid's current one, because the selection
    // may already have moved on when this runs.
    const int32_t idx = m_Model.EventIdx(w.EditEventRow);
    if (m_Model.CommitEntry()) {
        MarkChanged();
    }
    // The top row is set before the bar is redrawn, because RedrawEventBar finds the bar from the
    // top row.
    g.SetTopRow(w.EditTopRow);
    RedrawEventBar(idx);
    g.SetTextMatrix(w.EditEventRow, 1, gfn_QText(m_Model.StrCell(idx)));
    g.SetTextMatrix(w.EditEventRow, 2, gfn_QText(m_Model.EndCell(idx)));
    return true;
}

void frmTimerSet::msgDay_Click() {
    if (m_Filling != 0) {
        return;
    }
    FlexGridModel& g = m_MsgDay->Model();
    // Leaves out the header and the placeholder row of an empty list.
    if (g.Row() < 1 || g.Row() > m_Model.Work().Cnt[0]) {
        return;
    }
    m_State = kEditIdle;
    if (!m_Model.ShowDay(g.Row())) {
        return;
    }
    // The model has already switched to the new day here. The guard keeps the event list's click,
    // scroll and leave handlers quiet while its rows are replaced.
    FillScope fill(m_Filling);
    // The row shown before is painted back before m_ShownDayRow takes the new one, or it would
    // stay marked.
    PaintDayRow(m_ShownDayRow, false);
    m_ShownDayRow = g.Row();
    PaintDayRow(g.Row(), true);
    FillEventRows();
    FlexGridModel& e = m_MsgEvent->Model();
    gfn_ChgAllRowState(e, Flags(m_Model.Work().EventChg),
                       static_cast<int16_t>(m_Model.Work().EventBase), 1, 1);
    m_Model.SetEventRow(1);
    PlaceEventButton();
    sb_SetPicSlider(0, kBarCount - 1, m_Model.Work().EventBase);
}

void frmTimerSet::msgDay_SelChange() {
    FlexGridModel& g = m_MsgDay->Model();
    if (g.Row() != g.RowSel()) {
        gsb_DtrPluralSelect(g);
    }
    // A refused entry keeps the list on the program it was typed in.
    if (!fn_ChkInputTime(true, true)) {
        // The row is set back only if it has moved, so a further selection change caused by this
        // finds the right row and does not set it again.
        if (g.Row() != m_Model.Work().EditDayRow) {
            gsb_SelectGridRow(g, m_Model.Work().EditDayRow);
        }
        return;
    }
    msgDay_Click();
}

// Leaving a cell of either list ends a pending time entry that passes the silent check; one
// that fails keeps it open, and the list stays where the entry began.
bool frmTimerSet::LeaveCellEndsEntry() {
    // While code fills, loads or applies, a cell left is not a user's step: the caller gets false
    // and neither commits nor repaints.
    if (m_Filling != 0 || m_State == kEditLoading || m_State == kEditApplying) {
        return false;
    }
    if (m_Model.EntryOpen()) {
        m_Model.DeriveEntryEnd();
    }
    // The silent check comes first, so a faulty entry brings up no message in the middle of a cell
    // change. With no entry open both calls give true, and the row is simply painted as left.
    return fn_ChkInputTime(true, true) && CheckPendingEntry();
}

void frmTimerSet::msgDay_LeaveCell() {
    if (!LeaveCellEndsEntry()) {
        return;
    }
    m_TxtNameD->SetVisible(false);
    m_TxtBaseD->SetVisible(false);
    m_State = kEditLeft;
    PaintDayRow(m_MsgDay->Model().Row(), false);
}

void frmTimerSet::msgDay_MouseDown(int16_t button, int16_t shift, float y) {
    gsb_Guard("msgDay_MouseDown", [&] {
        FlexGridModel& g = m_MsgDay->Model();
        // Of the low three bits only the first may be set: a shift value of 1 passes, 3 or 5 does
        // not.
        if ((shift & 7) == 1) {
            gsb_DtrPluralSelect(g);
        }
        // This is the loud check. If the entry is refused, neither the menu nor the name editor
        // opens and the list goes back to the program the entry belongs to.
        if (!CheckPendingEntry()) {
            gsb_SelectGridRow(g, m_Model.Work().EditDayRow);
            return;
        }
        const int32_t row = g.Row();
        if (row < 1 || row > m_Model.Work().Cnt[0]) {
            return;
        }
        if (button == 2) {
            RunPopup(*m_MsgDay, y, 0, row, m_Model.Work().DayChg[gfn_Index(row - 1)],
                     [this](int16_t action) {
                         typUseCascade cascade;
                         // The record the menu worked on need not be the one under the mouse, so
                         // the selection is moved to it below and the row left is painted back
                         // first.
                         const int32_t idx = g_PopupRecIdx;
                         if (!m_Model.sb_CtrlGridMenuD(action, idx, &cascade)) {
                             return false;
                         }
                         ShowCascade(cascade);
                         FlexGridModel& d = m_MsgDay->Model();
                         if (d.Row() != idx + 1) {
                             PaintDayRow(d.Row(), false);
                         }
                         gsb_SelectGridRow(d, idx + 1);
                         msgDay_Click();
                         PaintDayRow(idx + 1, true);
                         // msgDay_Click returns early when the model has no new day to show, so
                         // the event rows, their colours and the bars are brought up to date here
                         // as well.
                         FillEventRows();
                         gfn_ChgAllRowState(m_MsgEvent->Model(), Flags(m_Model.Work().EventChg),
                                            static_cast<int16_t>(m_Model.Work().EventBase), 1, 1);
                         PlaceEventButton();
                         RedrawBars();
                         return true;
                     });
        } else if (button == 1) {
            m_DayStart->Press();
        }
    });
}

void frmTimerSet::OpenNameEditor(FlexGrid& list, VbTextBox& edit, VbTextBox& base, int32_t lastRow,
                                 int32_t count, const std::function<bool(size_t idx)>& inUse) {
    FlexGridModel& g = list.Model();
    const int32_t row = g.Row();
    // The range is tested before inUse is asked, because that callback indexes the records with
    // row - 1.
    if (row >= 1 && row <= count && inUse(gfn_Index(row - 1))) {
        gsb_SetInputTxt(m_State, g, edit, base, lastRow, 0, 0, 0, 0);
    }
}

// The shared grid popup for list g of this dialog: the list's own clip and undo state goes
// into the popup globals before the menu and comes back after it.
void frmTimerSet::RunPopup(PopupGrid& popupGrid, float y, int16_t g, int32_t popupRow,
                           int16_t rowFlag, const std::function<bool(int16_t action)>& act) {
    const auto& w = m_Model.Work();
    g_GridClipFlag = w.GridClipFlag[gfn_Index(g)];
    g_GridUndoFlag = w.GridUndoFlag[gfn_Index(g)];
    g_GridUndoRow = w.GridUndoRow[gfn_Index(g)];
    FlexGridModel& grid = popupGrid.Model();
    if (gfn_SetGridMenu(grid, y) == kTrue) {
        g_DlgId = popupGrid.GridId();
        g_PopupGridRow = popupRow;
        g_PopupRowFlag = rowFlag;
        // Cleared before the menu opens, so a menu closed without a choice, or no loaded menu at
        // all, is seen below as no action.
        g_PopupAction = kGridNone;
        if (clsGridMenu* menu = gfn_LoadedGridMenu()) {
            menu->Show(*this);
        }
        // The callback tells whether something was done; only then is the dialog marked changed.
        if (g_PopupAction != kGridNone && act(g_PopupAction)) {
            MarkChanged();
        }
    }
    // The state goes back to the model even when no menu came up, so the other list can use the
    // same globals in between.
    m_Model.SetPopupState(g, g_GridClipFlag, g_GridUndoFlag, g_GridUndoRow);
}

void frmTimerSet::msgEvent_Click() {
    if (m_Filling != 0 || m_Model.Work().Cnt[1] < 1) {
        return;
    }
    FlexGridModel& g = m_MsgEvent->Model();
    if (g.Row() == 1) {
        g.SetTopRow(1);
    }
    PlaceEventButton();
    m_State = kEditIdle;
    gsb_ChgRowState(g, 1, m_Model.Work().EventChg[gfn_Index(m_Model.EventIdx(g.Row()))]);
}

void frmTimerSet::msgEvent_SelChange() {
    FlexGridModel& g = m_MsgEvent->Model();
    if (g.Row() != g.RowSel()) {
        gsb_DtrPluralSelect(g);
    }
    // A refused entry keeps the list on the row it was typed in.
    if (!fn_ChkInputTime(true, true)) {
        if (g.Row() != m_Model.Work().EditEventRow) {
            gsb_SelectGridRow(g, m_Model.Work().EditEventRow);
        }
        return;
    }
    // The click handler repaints first and the model learns the row afterwards. The detail dialog
    // opens only when the model's EventRow and the grid's row agree.
    msgEvent_Click();
    m_Model.SetEventRow(g.Row());
}

void frmTimerSet::msgEvent_LeaveCell() {
    if (m_Model.Work().Cnt[1] < 1 || !LeaveCellEndsEntry()) {
        return;
    }
    m_State = kEditLeft;
    FlexGridModel& g = m_MsgEvent->Model();
    g.SetRowSel(g.Row());
    PaintEventRow(g.Row(), false);
}

void frmTimerSet::msgEvent_MouseDown(int16_t button, int16_t shift, float x, float y) {
    gsb_Guard("msgEvent_MouseDown", [&] {
        FlexGridModel& g = m_MsgEvent->Model();
        if (m_Model.Work().Cnt[1] < 1) {
            return;
        }
        if ((shift & 7) == 1) {
            gsb_DtrPluralSelect(g);
        }
        if (!CheckPendingEntry()) {
            gsb_SelectGridRow(g, m_Model.Work().EditEventRow);
            return;
        }
        const int32_t idx = m_Model.EventIdx(g.Row());
        if (button == 2) {
            // The popup gets the record number over all days counted from 1, and not the grid row.
            // The callback takes EventBase off again: with a base of 32, record 37 is row 5.
            RunPopup(*m_MsgEvent, y, 1, idx + 1, m_Model.Work().EventChg[gfn_Index(idx)],
                     [this](int16_t action) {
                         FlexGridModel& e = m_MsgEvent->Model();
                         const int32_t rec = g_PopupRecIdx;
                         const int32_t popupRow = g_PopupGridRow - m_Model.Work().EventBase;
                         const int32_t r = g_GridUndoRow - m_Model.Work().EventBase;
                         // Integer division gives the day a record belongs to. An undo can concern
                         // an event of another day, and then no row of the visible list is
                         // touched.
                         const bool shown =
                             rec / kTmrEventsPerDay == m_Model.Work().EventBase / kTmrEventsPerDay;
                         // An undo selects the row it restores, so the row where the menu was
                         // opened loses its mark beforehand.
                         if (action == kGridUndo && shown && popupRow != r) {
                             PaintEventRow(popupRow, false);
                         }
                         typUseCascade cascade;
                         if (!m_Model.sb_CtrlGridMenuE(action, rec, &cascade)) {
                             PlaceEventButton();
                             return false;
                         }
                         ShowCascade(cascade);
                         if (shown) {
                             // A row out of view is brought to about the middle: row 20 gives top
                             // row 13, row 5 gives 1. This has to precede the redraw, which finds
                             // the bar from the top row.
                             if (r < e.TopRow() || r >= e.TopRow() + kBarCount) {
                                 e.SetTopRow(std::max(r - 7, 1));
                             }
                             FillEventRow(r);
                             RedrawEventBar(rec);
                             SelectEventRow(r);
                             m_Model.SetEventRow(r);
                         }
                         PaintDayRow(cascade.DayIdx + 1,
                                     cascade.DayIdx + 1 == m_MsgDay->Model().Row());
                         PlaceEventButton();
                         return true;
                     });
            return;
        }
        if (button != 1 || m_State == kEditLeft) {
            return;
        }
        const int32_t col = g.MouseColAt(x);
        if (col == 3) {
            // The function column opens the detail dialog only for the row the model already holds
            // as current.
            if (g.Row() == m_Model.Work().EventRow) {
                HideEntry();
                HandOverEvent();
            }
        } else if (col == 1 || col == 2) {
            OpenEntry(col);
        } else {
            HideEntry();
            gsb_ChgRowState(g, 1, m_Model.Work().EventChg[gfn_Index(idx)]);
            RestoreDefault();
        }
    });
}

void frmTimerSet::OpenEntry(int32_t col) {
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t row = g.Row();
    // The model opens the entry first and answers with the column to focus, which need not be the
    // column clicked.
    const int32_t focusCol = m_Model.OpenEntry(row, g.TopRow(), col);
    int32_t colPos1 = g.ColWidth(0);
    // The panel covers the start and end columns: 700 + 700 - 10 = 1390 twips, or 92 pixels after
    // division by 15.
    const int32_t width = g.ColWidth(1) + g.ColWidth(2) - 10;
    const int32_t rowPos = (row - g.TopRow() + 1) * 255;
    m_PicTime->setGeometry((g.Left() + colPos1 + 15) / 15, (g.Top() + rowPos + 65) / 15, width / 15,
                           (255 - 30) / 15);
    LayoutTimeEntry();
    const typTimerEvent& e = m_Model.EntryEvent();
    {
        FillScope fill(m_Filling);
        // Times are held as four digits, hour then minute: "0830" fills the boxes with "08" and
        // "30". The text must have at least two characters, since substr throws when it starts
        // past the end.
        m_TxtTime[0]->SetText(e.StrTime.substr(0, 2));
        m_TxtTime[1]->SetText(e.StrTime.substr(2, 2));
        m_TxtTime[2]->SetText(e.EndTime.substr(0, 2));
        m_TxtTime[3]->SetText(e.EndTime.substr(2, 2));
    }
    // Without an end time the end boxes and the colon between them are hidden, and fn_ChkInputTime
    // then passes over that pair.
    const bool end = m_Model.HasEndTime(m_Model.EventIdx(row));
    m_TxtTime[2]->SetVisible(end);
    m_TxtTime[3]->SetVisible(end);
    m_LblTimeSepa[2]->setVisible(end);
    m_PicTime->show();
    m_PicTime->raise();
    // The focus is set after the panel is shown, because a hidden box cannot take it.
    m_TxtTime[focusCol == 1 ? 0 : 2]->SetFocus();
}

void frmTimerSet::msgEvent_Scroll() {
    if (m_Filling != 0) {
        return;
    }
    // If the entry is refused the bars are not moved, since the check itself sets the top row of
    // the list.
    if (m_PicTime->isVisible() && !CheckPendingEntry()) {
        return;
    }
    RedrawBars();
    PlaceEventButton();
}

void frmTimerSet::cmdEvent_Click() {
    m_MsgEvent->setFocus();
    // The button acts only when the model's current row and the selected row agree; otherwise the
    // click just gives the focus to the list.
    if (m_MsgEvent->Model().Row() != m_Model.Work().EventRow) {
        return;
    }
    if (m_PicTime->isVisible() && !CheckPendingEntry()) {
        return;
    }
    HandOverEvent();
}

// Shows the event detail dialog for the current event and takes back what it hands over:
// its Apply while it is open, its OK or Yes when it closes.
void frmTimerSet::HandOverEvent() {
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t row = g.Row();
    const int32_t idx = m_Model.EventIdx(row);
    gsb_ChgRowState(g, 1, m_Model.Work().EventChg[gfn_Index(idx)]);
    RestoreDefault();
    typEventHandOver h;
    // The event is handed over as a copy, so closing the dialog without taking the result leaves
    // the model's record as it was.
    h.EventRec = m_Model.Work().TimerEvent[gfn_Index(idx)];
    h.EventNo = row;
    h.SubDlgTitle = m_MsgDay->Model().TextMatrix(m_MsgDay->Model().Row(), 1).toStdString();
    // idx and row are captured by value and name the event for which the dialog was opened, both
    // for an Apply meanwhile and for the result at the end.
    const auto take = [this, idx, row](const typTimerEvent& rec) {
        const typUseCascade cascade = m_Model.TakeEvent(idx, rec);
        ShowCascade(cascade);
        PaintDayRow(m_MsgDay->Model().Row(), true);
        FillEventRow(row);
        RedrawEventBar(idx);
        SelectEventRow(row);
        MarkChanged();
    };
    h.Applied = take;
    // The detail dialog runs under its own id, and the former id is put back as soon as it closes.
    const int16_t keepDlgId = g_DlgId;
    g_DlgId = kDlgEvent;
    ShowEventSet(h);
    g_DlgId = keepDlgId;
    if (h.DlgResult == 0) {
        take(h.EventRec);
    }
}

void frmTimerSet::cmdSort_Click() {
    if (!CheckPendingEntry()) {
        return;
    }
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t newRow = m_Model.fn_SortTimerEvent(g.Row());
    // Row 0 means that nothing was sorted, so no redraw follows and the dialog is not marked
    // changed.
    if (newRow == 0) {
        return;
    }
    FillScope fill(m_Filling);
    FillEventRows();
    PaintDayRow(m_MsgDay->Model().Row(), true);
    // The event that was selected stays in view at its new place: new row 20 gives top row 12, new
    // row 8 or less gives 1.
    g.SetTopRow(newRow > 8 ? newRow - 8 : 1);
    gfn_ChgAllRowState(g, Flags(m_Model.Work().EventChg),
                       static_cast<int16_t>(m_Model.Work().EventBase), newRow, g.TopRow());
    m_Model.SetEventRow(g.Row());
    RedrawBars();
    PlaceEventButton();
    MarkChanged();
}

void frmTimerSet::tabTimerSet_Click(int index) {
    if (!m_Tab->isTabEnabled(index)) {
        return;
    }
    // Going back to tab 0 below raises this handler again from within setCurrentIndex. The flag
    // makes that inner call return at once, and it is cleared afterwards too, in case no change
    // was reported.
    if (m_TabSkip != 0) {
        m_TabSkip = 0;
        return;
    }
    if (!CheckPendingEntry()) {
        m_TabSkip = 1;
        m_Tab->setCurrentIndex(0);
        m_TabSkip = 0;
        return;
    }
    if (m_Model.Work().Cnt[0] > 0 && m_Model.Work().Cnt[1] > 0) {
        PaintEventRow(m_MsgEvent->Model().Row(), true);
    }
    ShowPage(index);
}

void frmTimerSet::ShowPage(int index) {
    m_CmdSort->setVisible(index == 0);
    RestoreDefault();
    for (int i = 0; i < 4; ++i) {
        m_PicBase[gfn_Index(i)]->setVisible(i == index);
    }
}

void frmTimerSet::TimeBoxKeyPress(int box, int32_t& key) {
    const VbTextBox& b = *m_TxtTime[gfn_Index(box)];
    // The filter gets the selection along with the text, since the typed key replaces the selected
    // part. Setting the key to 0 drops it.
    if (!gfn_TimeKeyFilter(b.Text(), b.SelStart(), b.SelLength(), key)) {
        key = 0;
    }
}

void frmTimerSet::sb_CtrlChange(int box) {
    // Texts set by code, and texts set while no entry is open, are not edits.
    if (m_Filling != 0 || !m_Model.EntryOpen()) {
        return;
    }
    FillScope fill(m_Filling);
    const int pair = PairOf(box);
    VbTextBox& hour = *m_TxtTime[gfn_Index(pair * 2)];
    VbTextBox& minute = *m_TxtTime[gfn_Index(pair * 2 + 1)];
    const typTimeChange c = gfn_TimeChangeRule(hour.Text(), minute.Text(),
                                               box % 2 == 0 ? kTimeBoxHour : kTimeBoxMinute);
    VbTextBox& changed = box % 2 == 0 ? hour : minute;
    if (c.SelectAll) {
        changed.SetSelStart(0);
        changed.SetSelLength(static_cast<int32_t>(changed.Text().size()));
    }
    // Only a pair that forms a time reaches the model, as the start for pair 0 and as the end for
    // pair 1.
    if (!c.Time.empty()) {
        m_Model.SetEntryTime(static_cast<int16_t>(pair), c.Time);
        gsb_ChgRowState(m_MsgEvent->Model(), 1, kTrue);
    }
    // A text that forms no time is an edit still: the end of the entry (OK, Apply, the Yes
    // of the close question) names its box, and the event keeps the last time formed.
    MarkChanged();
    // Only while the user types into it: a whole hour set from code keeps the keys where they are.
    if (c.ToMinute && changed.hasFocus()) {
        minute.SetFocus();
    }
}

void frmTimerSet::TimeBoxEnter(int box, int16_t& key) {
    if (key != 13) {
        return;
    }
    key = 0;
    const int32_t row = m_Model.Work().EditEventRow;
    // Enter walks through the boxes: hour to minute, then start minute to end hour if there is an
    // end time. From the last box, or from the start minute when no end follows, it goes on to the
    // check and the commit.
    switch (box) {
        case 0:
        case 2:
            m_TxtTime[gfn_Index(box + 1)]->SetFocus();
            return;
        case 1:
            if (m_Model.HasEndTime(m_Model.EventIdx(row))) {
                m_TxtTime[2]->SetFocus();
                return;
            }
            m_Model.DeriveEntryEnd();
            break;
        default:
            break;
    }
    // A refused entry keeps the boxes open for correction. Unlike the other callers that end an
    // entry, this one asks for no beep.
    if (!fn_ChkInputTime(false, false)) {
        return;
    }
    PaintEventRow(row, true);
    m_MsgEvent->setFocus();
    HideEntry();
    RestoreDefault();
}

void frmTimerSet::BarDown(int k, double x, double) {
    // While the time boxes are open the bars do not react, so an event cannot be changed in two
    // ways at once.
    if (m_PicTime->isVisible()) {
        return;
    }
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t row = g.TopRow() + k;
    const int32_t idx = m_Model.EventIdx(row);
    // The row is tested first, so the model is not asked about a bar below the last event row.
    if (row > kTmrEventsPerDay || !m_Model.BarPress(idx, x, m_Slider[gfn_Index(k)]->Pointer())) {
        return;
    }
    PaintEventRow(g.Row(), false);
    gsb_SelectGridRow(g, row);
    PlaceEventButton();
    m_Model.SetEventRow(row);
    m_State = kEditIdle;
    PaintEventRow(row, true);
}

void frmTimerSet::BarMove(int k, double x, double y) {
    if (m_PicTime->isVisible()) {
        return;
    }
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t row = g.TopRow() + k;
    const int32_t idx = m_Model.EventIdx(row);
    TimeBar& bar = *m_Slider[gfn_Index(k)];
    // The pointer shape follows the position on the bar, whether or not a drag is under way.
    bar.SetPointer(m_Model.BarPointer(idx, x, bar.Pointer()));
    const int16_t moved = m_Model.BarMove(x, y, TimeBar::kScaleHeight);
    // The model can end the drag during a move. The changed mark is set here for that case,
    // because BarUp does nothing once Dragging is 0.
    if (moved == kTmrDragEnded) {
        bar.SetPointer(0);
        if (m_Model.Work().EventChg[gfn_Index(idx)] != 0) {
            MarkChanged();
        }
    }
    if (moved != kTmrDragNone) {
        g.SetTextMatrix(row, 1, gfn_QText(m_Model.StrCell(idx)));
        g.SetTextMatrix(row, 2, gfn_QText(m_Model.EndCell(idx)));
        sb_SetPicSlider(k, k, idx);
    }
}

void frmTimerSet::BarUp(int k) {
    FlexGridModel& g = m_MsgEvent->Model();
    const int32_t row = g.TopRow() + k;
    const int32_t idx = m_Model.EventIdx(row);
    if (m_PicTime->isVisible() || m_Model.Work().Dragging == 0) {
        return;
    }
    if (m_Model.BarRelease()) {
        PaintEventRow(row, true);
        MarkChanged();
    }
    // The cells and the bar are rewritten even if the release brought no change, so both show what
    // the model holds.
    g.SetTextMatrix(row, 1, gfn_QText(m_Model.StrCell(idx)));
    g.SetTextMatrix(row, 2, gfn_QText(m_Model.EndCell(idx)));
    sb_SetPicSlider(k, k, idx);
}

bool frmTimerSet::Save() {
    // The time entry is settled before the dates are checked, and a refusal by either stops the
    // save before the model is asked to apply.
    if (!CheckPendingEntry() || !fn_ChkInputDate()) {
        return false;
    }
    // In this state LeaveCellEndsEntry returns at once, so cells left while the model applies are
    // not handled as the user's.
    m_State = kEditApplying;
    const int16_t result = m_Model.Apply();
    m_State = kEditIdle;
    return result == 0;
}

void frmTimerSet::AfterApply() {
    FillScope fill(m_Filling);
    const auto& w = m_Model.Work();
    FlexGridModel& d = m_MsgDay->Model();
    if (w.Cnt[0] >= 1) {
        for (int32_t r = 1; r <= w.Cnt[0]; ++r) {
            // The rows are painted from the model's change flags as they stand after the apply,
            // with the selected row kept marked.
            PaintDayRow(r, r == d.Row());
        }
    }
    if (w.Cnt[1] >= 1) {
        FlexGridModel& e = m_MsgEvent->Model();
        // Row and top row are handed back to the repaint, so the list stays where the user had it.
        const int32_t keepTop = e.TopRow();
        FillEventRows();
        gfn_ChgAllRowState(e, Flags(w.EventChg), static_cast<int16_t>(w.EventBase), e.Row(),
                           keepTop);
        RedrawBars();
    }
    for (int32_t i = 0; i < 7; ++i) {
        SetWeekLabelChanged(i, false);
    }
    for (int32_t r = 1; r <= w.Cnt[3]; ++r) {
        PaintHolidayRow(r, r == m_ShownHolidayRow);
    }
    m_Tab->setFocus();
}

void frmTimerSet::Form_Unload() {
    // Counterpart of fn_BldTempTbl in Form_Load; it comes before the base class closes the form.
    m_Model.DropTempTable();
    SettingDialog::Form_Unload();
}

void gsb_RegisterTimerCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdDialog, 0, kDlgTimer, [parent] {
        // g_DlgId is set before the form is built and loaded. The form lives on the stack until
        // ShowModal returns, and the captured parent must still exist whenever the command is run.
        g_DlgId = kDlgTimer;
        frmTimerSet form(parent);
        form.Form_Load();
        form.ShowModal();
    });
}

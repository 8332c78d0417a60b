// The timer dialog and the event detail dialog on screen (offscreen), on the timer tests'
// project and the built master text database: opening from the timer button, captions,
// typing in the time entry, refusals that leave the file as it was, bar drags by mouse, the
// grid popups, the event detail dialog and the 0/99 answers.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "TimerSetTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/timer/TimeBar.h"
#include "settings/timer/frmEventSet.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

// Drives real frmTimerSet and frmEventSet windows against a copy of the built master project, by
// calling their handlers or sending them Qt events. SetUp opens that copy and selects unit 1, and
// Form() then shows the dialog on day program 3, where most tests start. From there a test checks
// up to four places: the grid cells, the working records of Model().Work(), the texts the
// Presenter was asked to show, and the rows of the project file. Working events are zero-based
// with 32 to a program, so event 1 of program 3 is TimerEvent[(3 - 1) * 32] = TimerEvent[64].
class TimerFormTest : public TimerSetTest {
  protected:
    // The QApplication has to exist before any widget is built, so it is asked for first. The
    // master copy is opened after the base SetUp because it goes into the base fixture's Folder.
    void SetUp() override {
        QtTestAppEnvironment::App();
        TimerSetTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        g_CurKzId = 1;
    }
    // The registered commands are cleared before the base fixture takes the project down, so none
    // registered by one test is left for the next.
    void TearDown() override {
        gfn_Commands().Clear();
        TimerSetTest::TearDown();
    }
    // A loaded, shown form on day program 3.
    std::unique_ptr<frmTimerSet> Form() {
        // The row is set on the grid's model, and DeliverEvents then hands the form the events
        // this raised. Without it the row would move while the event list still waited to follow.
        auto form = gfn_ShownForm<frmTimerSet>();
        FlexGridModel& d = form->msgDay().Model();
        d.SetRow(3);
        d.DeliverEvents();
        return form;
    }
    // Twips of the middle of column col and row row of the event list.
    static float X(int col) {
        // Column widths of the event list in twips, left to right. X(1) is 370 + 100 = 470, which
        // lies inside the Start column; X(2) is 1170 in End and X(3) is 1870 in Function.
        const int widths[] = {370, 700, 700, 1860, 1500};
        float x = 0;
        for (int c = 0; c < col; ++c) {
            x += static_cast<float>(widths[c]);
        }
        return x + 100;
    }
    // Rows count from the heading as row 0 and are taken as 255 twips high, so Y(3) = 885 lies 120
    // twips into row 3. It holds for a list that is not scrolled.
    static float Y(int row) { return static_cast<float>(row * 255 + 120); }
    // Selects the whole text first, so the typed text replaces it. To add a second digit a test
    // calls TypeText on the box directly, since a second Type would overwrite the first digit.
    static void Type(VbTextBox& box, const char* text) {
        box.SetFocus();
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int32_t>(box.Text().size()));
        box.TypeText(text);
    }
    static void Enter(VbTextBox& box) { QTest::keyClick(&box, Qt::Key_Return); }
    // Sends a mouse event to the middle height of a bar, at quarter hour `group` out of the day's
    // 96. The added 0.2 keeps the point inside the quarter, clear of rounding at its border. A
    // move carries no button of its own, as Qt defines it; the buttons held during a drag go in
    // `buttons`.
    static void Mouse(QWidget& w, QEvent::Type type, double group, Qt::MouseButtons buttons) {
        const QPointF pos((group + 0.2) * w.width() / 96.0, w.height() / 2.0);
        QMouseEvent e(type, pos, w.mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    // Text of the event list as shown: column 1 is the start, 2 the end, 3 the function and 4 the
    // pattern. Row 0 is the heading, so row n is event n of the shown program.
    std::string Cell(frmTimerSet& f, int row, int col) {
        return f.msgEvent().Model().TextMatrix(row, col).toStdString();
    }
};

TEST_F(TimerFormTest, OpensFromTheTimerButtonWithItsCaptions) {
    gsb_RegisterTimerCommands(nullptr);
    EXPECT_TRUE(gfn_KzCmdDlgReady(12));
    bool seen = false;
    // The dialog is modal, so Run does not return until it closes. The checks are queued
    // beforehand and run inside the dialog's own event loop. An ASSERT in the lambda leaves just
    // the lambda, which is why `seen` is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmTimerSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Timer Setting");
        EXPECT_EQ(form->lblKZName().text().toStdString(), "Main");
        const char* tabs[] = {"Day Program", "Week Program", "Holiday Program", "SummerTime"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form->tabTimerSet().tabText(i).toStdString(), tabs[i]);
            EXPECT_TRUE(form->tabTimerSet().isTabEnabled(i));
        }
        const FlexGridModel& d = form->msgDay().Model();
        EXPECT_EQ(d.TextMatrix(0, 1).toStdString(), "Day Program Name");
        EXPECT_EQ(d.TextMatrix(3, 1).toStdString(), "Mornings");
        // Program 2 is not in use, and its name cell stays blank.
        EXPECT_EQ(d.TextMatrix(2, 1).toStdString(), "");
        const FlexGridModel& e = form->msgEvent().Model();
        const char* heads[] = {"No.", "Start", "End", "Function", "Pattern"};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(e.TextMatrix(0, c).toStdString(), heads[c]);
        }
        EXPECT_EQ(e.TextMatrix(1, 1).toStdString(), "00:00");
        EXPECT_EQ(form->cmdSort().text().toStdString(), "Sort");
        EXPECT_TRUE(form->cmdSort().isEnabled());
        EXPECT_EQ(form->ApplyButton()->text().toStdString(), "Apply");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        // Closes the dialog from inside so that Run can return. Nothing was edited, so no save
        // question is expected here.
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdDialog, 0, 16);
    EXPECT_TRUE(seen);
    // Opening and closing the dialog must leave no temporary table or other temporary object on
    // the project's connection.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sqlite_temp_master"), 0);
}

TEST_F(TimerFormTest, TypingAndEnterInTheTimeEntry) {
    auto form = Form();
    EXPECT_EQ(Cell(*form, 1, 3), "Interrupt Broadcast");
    EXPECT_EQ(Cell(*form, 1, 4), "Bell");
    form->msgEvent_MouseDown(1, 0, X(1), Y(1));
    ASSERT_TRUE(form->picTime().isVisible());
    EXPECT_EQ(form->txtTime(0).Text(), "08");
    Type(form->txtTime(0), "1");
    // A single digit stays as typed while the box is being edited; the zero in front comes with
    // Enter, as the minute below shows with 7 becoming 07.
    EXPECT_EQ(form->txtTime(0).Text(), "1");
    form->txtTime(0).TypeText("0");
    EXPECT_EQ(form->txtTime(0).Text(), "10");
    Enter(form->txtTime(0));
    Type(form->txtTime(1), "7");
    EXPECT_EQ(form->txtTime(1).Text(), "7");
    Enter(form->txtTime(1));
    EXPECT_EQ(form->txtTime(1).Text(), "07");
    Type(form->txtTime(2), "2");
    form->txtTime(2).TypeText("4");
    // Hour 24 does not force the minute to 00 by itself. The 30 stays until the user replaces it,
    // which the next lines do before the entry ends.
    EXPECT_EQ(form->txtTime(3).Text(), "30") << "the minute stays as it was";
    Enter(form->txtTime(2));
    Type(form->txtTime(3), "00");
    // Enter in the last box ends the whole entry: the overlay goes away and the two cells take the
    // new times.
    Enter(form->txtTime(3));
    EXPECT_FALSE(form->picTime().isVisible());
    EXPECT_EQ(Cell(*form, 1, 1), "10:07");
    EXPECT_EQ(Cell(*form, 1, 2), "24:00");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_TRUE(form->picSlider(0).HasSpan());
    // SpanEnd is the last quarter hour covered, not the one after it. 24:00 is 24 * 4 = 96
    // quarters, so the last one is 95.
    EXPECT_EQ(form->picSlider(0).SpanEnd(), 95);
    form->cmdOK_Click();
    // The file keeps times as four digits without the colon, so 10:07 is stored as 1007.
    EXPECT_EQ(gfn_ProjectRows("SELECT StrTime,EndTime FROM timerevent_tbl WHERE KZId=1 AND "
                              "DayProgramID=3 AND Id=1"),
              "1007|2400\n");
}

// Digits typed as a user types them, each key to the box that has the keys then: a whole
// hour hands them on to its minute, so "2430" is 24:30, not an hour of "30".
TEST_F(TimerFormTest, AWholeHourTakesTheKeysOnToItsMinute) {
    auto form = Form();
    // QApplication::focusWidget() answers for the active window, so the form is made active before
    // keys are sent to whichever box holds the focus.
    QApplication::setActiveWindow(form.get());
    form->msgEvent_MouseDown(1, 0, X(1), Y(1));
    ASSERT_TRUE(form->picTime().isVisible());
    struct typPair {
        int Hour;
        const char* Keys;
        const char* HourText;
        const char* MinuteText;
    };
    // Hour is the index of the hour box: 0 for the start, with its minute in box 1, and 2 for the
    // end, with its minute in box 3.
    const typPair pairs[] = {{0, "2430", "24", "30"}, {2, "1245", "12", "45"}};
    for (const typPair& p : pairs) {
        SCOPED_TRACE(p.Keys);
        VbTextBox& hour = form->txtTime(p.Hour);
        VbTextBox& minute = form->txtTime(p.Hour + 1);
        // Nothing is selected by hand here, so the test also relies on the first digit replacing
        // the hour already shown, such as 08, instead of being added to it.
        hour.SetFocus();
        for (const char* k = p.Keys; *k != 0; ++k) {
            // The focus is looked up again for each key. With 2430 the keys 2 and 4 go to the
            // hour, which then passes the focus on, and 3 and 0 land in the minute.
            QTest::keyClick(QApplication::focusWidget(), *k);
        }
        EXPECT_EQ(hour.Text(), p.HourText);
        EXPECT_EQ(minute.Text(), p.MinuteText);
        EXPECT_EQ(QApplication::focusWidget(), &minute);
    }
}

// Digits typed with a Japanese input method on come in full width, committed by the method:
// the time boxes take them as digits. Any other letter, narrow or wide, is refused as it is
// typed, and the box keeps what it held.
TEST_F(TimerFormTest, TheTimeBoxesTakeFullWidthDigitsAndRefuseOtherLetters) {
    auto form = Form();
    QApplication::setActiveWindow(form.get());
    form->msgEvent_MouseDown(1, 0, X(1), Y(1));
    ASSERT_TRUE(form->picTime().isVisible());
    // Delivers text the way an input method does, as one commit event instead of key presses. It
    // therefore reaches the box by another route than keyClick, and the letter checks have to hold
    // on both.
    auto commit = [](const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    };
    form->txtTime(0).SetFocus();
    commit(QString::fromUtf8("１"));
    commit(QString::fromUtf8("ａ"));
    QTest::keyClick(QApplication::focusWidget(), 'x');
    // The full-width digit is held as a plain 1, and the two letters after it, one committed and
    // one typed, left no trace.
    EXPECT_EQ(form->txtTime(0).Text(), "1");
    commit(QString::fromUtf8("９"));
    EXPECT_EQ(form->txtTime(0).Text(), "19");
    // A second digit that comes by commit completes the hour and moves the focus on, just as a
    // typed one does. The commits below depend on it, since they go to the focused box.
    ASSERT_EQ(QApplication::focusWidget(), &form->txtTime(1));
    // Both digits arrive in a single commit, so the box must convert and accept a text of more
    // than one character at once.
    commit(QString::fromUtf8("０５"));
    commit(QString::fromUtf8("：あ"));
    EXPECT_EQ(form->txtTime(1).Text(), "05");
    // The working record follows the boxes while they are typed in, before any Enter. 19:05 is
    // already past the end of 08:30 here; that order is checked when the entry ends, not while
    // typing.
    EXPECT_EQ(form->Model().Work().TimerEvent[64].StrTime, "1905");
}

// Every box of the time entry shows any two digits whole in its face, inside the overlay and
// beside the other boxes. A line edit keeps 2 pixels a side inside its contents and scrolls
// its text, cutting the first digit (")0"), once the text and the cursor's pixel do not fit.
TEST_F(TimerFormTest, TheTimeBoxesShowTheirTwoDigitsWhole) {
    auto form = Form();
    form->msgEvent_MouseDown(1, 0, X(1), Y(1));
    ASSERT_TRUE(form->picTime().isVisible());
    const QRect overlay = form->picTime().rect();
    // Starts as a null rectangle, which intersects nothing, so the first box passes the check
    // against its neighbour.
    QRect left;
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        VbTextBox& box = form->txtTime(b);
        ASSERT_TRUE(box.isVisible());
        const QFontMetrics fm(box.font());
        int widest = 0;
        // Measures every text from 00 to 99 in the box's own font, since digits need not be
        // equally wide in it.
        for (int n = 0; n <= 99; ++n) {
            widest =
                std::max(widest, fm.horizontalAdvance(QString("%1").arg(n, 2, 10, QChar('0'))));
        }
        // The room left for text once the frame and the text margins are taken off.
        const QRect field = box.contentsRect().marginsRemoved(box.textMargins());
        // One pixel for the cursor and two on either side. If the widest pair of digits takes 14
        // pixels, the field must be at least 14 + 1 + 4 = 19 wide.
        EXPECT_LE(widest + 1 + 2 * 2, field.width());
        EXPECT_LE(fm.height(), field.height());
        EXPECT_TRUE(overlay.contains(box.geometry())) << "not cut by the overlay";
        EXPECT_FALSE(box.geometry().intersects(left)) << "beside the box before it";
        left = box.geometry();
    }
}

TEST_F(TimerFormTest, ABadTimeEntryRefusesEveryWayOut) {
    auto form = Form();
    const std::string dump = gfn_ProjectDump();
    form->msgEvent_MouseDown(1, 0, X(2), Y(1));
    Type(form->txtTime(2), "0");
    // With the old minute of 30 the end becomes 07:30, before the start of 08:00. The working
    // record takes it at once, while the cell still shows 08:30.
    form->txtTime(2).TypeText("7");
    EXPECT_EQ(form->Model().Work().TimerEvent[64].EndTime, "0730");
    // Empties the record of shown boxes, so that the list compared below holds just the refusals
    // from here on.
    Presenter.Boxes.clear();
    form->cmdApply_Click();
    form->cmdOK_Click();
    form->msgDay_MouseDown(1, 0, Y(5));
    form->msgEvent_MouseDown(1, 0, X(1), Y(4));
    // Scrolls as a user would, unlike SetTopRow. The overlay lies over a row of the list, so the
    // scroll is refused too and the top row stays at 1.
    form->msgEvent().Model().UserScrollTo(10);
    form->picDummy().setFocus(Qt::TabFocusReason);
    Presenter.Answers = {6};  // Yes to saving on Cancel
    form->cmdCancel_Click();
    // Every way out is refused; Cancel asks to save first, and the save is refused too.
    const std::string refused = "The start time is later than the end time.";
    // Six refusals for Apply, OK, the other day program, the other event, the scroll and the focus
    // leaving the entry, in that order. Cancel then adds its question and, after Yes, a seventh
    // refusal.
    EXPECT_THAT(Shown(), testing::ElementsAre(refused, refused, refused, refused, refused, refused,
                                              testing::HasSubstr("Do you want to save"), refused));
    EXPECT_EQ(form->msgEvent().Model().TopRow(), 1);
    EXPECT_EQ(form->msgEvent().Model().Row(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->picTime().isVisible());
    EXPECT_EQ(form->Model().Work().DayRow, 3);
    EXPECT_EQ(Cell(*form, 1, 2), "08:30");  // the cells keep the last accepted times
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectDump(), dump);
}

TEST_F(TimerFormTest, BarsDragByMouse) {
    auto form = Form();
    TimeBar& bar = form->picSlider(0);
    // 08:00 to 08:30 covers quarters 32 and 33: 8 * 4 = 32 is the first, and 33 is the last one
    // covered.
    EXPECT_EQ(bar.SpanStart(), 32);
    EXPECT_EQ(bar.SpanEnd(), 33);
    Mouse(bar, QEvent::MouseMove, 50, Qt::NoButton);
    // The pointer tells whether a drag could start: 0 well away from the span, and 9 over quarter
    // 33, where the span ends.
    EXPECT_EQ(bar.Pointer(), 0);
    Mouse(bar, QEvent::MouseMove, 33, Qt::NoButton);
    EXPECT_EQ(bar.Pointer(), 9);
    Mouse(bar, QEvent::MouseButtonPress, 33, Qt::LeftButton);
    Mouse(bar, QEvent::MouseMove, 34, Qt::LeftButton);
    Mouse(bar, QEvent::MouseMove, 36, Qt::LeftButton);
    // The cell follows the drag before the button is released. Quarter 36 begins at 09:00 and the
    // end time is its far side, 37 * 15 = 555 minutes, which is 09:15.
    EXPECT_EQ(Cell(*form, 1, 2), "09:15");
    Mouse(bar, QEvent::MouseButtonRelease, 36, Qt::NoButton);
    EXPECT_EQ(bar.SpanEnd(), 36);
    // The drag has to mark the event as changed, not just move the bar, because the mark shows it
    // as an edit still to be saved.
    EXPECT_EQ(form->Model().Work().EventChg[64], kTrue);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // A press away from the edges starts nothing.
    Mouse(form->picSlider(1), QEvent::MouseButtonPress, 40, Qt::LeftButton);
    // Event 2's bar is pressed at quarter 40 and no drag is begun, so later moves would have
    // nothing to change.
    EXPECT_EQ(form->Model().Work().Dragging, 0);
}

TEST_F(TimerFormTest, PopupsCopyWholeProgramsAndEvents) {
    clsGridMenu menu;
    // Answers the popup in place of a user: Script holds the index of the entry to take. In these
    // tests 0 copies, 1 cuts, 2 clears, 3 pastes and 5 undoes.
    ScriptedPopup popup;
    auto form = Form();
    popup.Script = {0};  // copy program 3
    form->msgDay_MouseDown(2, 0, Y(3));
    FlexGridModel& d = form->msgDay().Model();
    // The paste goes to the current program, so row 5 is made current and its events delivered
    // before the popup is opened on it.
    d.SetRow(5);
    d.DeliverEvents();
    popup.Script = {3};  // paste on program 5
    form->msgDay_MouseDown(2, 0, Y(5));
    EXPECT_EQ(d.TextMatrix(5, 1).toStdString(), "Mornings");
    EXPECT_EQ(Cell(*form, 1, 4), "Bell");
    // EventBase is the working index of the shown program's first event: program 5 has four
    // programs of 32 before it, so it is 128.
    EXPECT_EQ(form->Model().Work().EventBase, 4 * 32);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());

    popup.Script = {1};  // cut event 1 of program 5: the program goes out of use
    form->msgEvent_MouseDown(2, 0, X(1), Y(1));
    EXPECT_EQ(Cell(*form, 1, 3), "None");
    // The cut took the only event of program 5. A program left without a used event is out of use
    // and shows no name.
    EXPECT_EQ(d.TextMatrix(5, 1).toStdString(), "");
    popup.Script = {5};  // undo
    form->msgEvent_MouseDown(2, 0, X(1), Y(1));
    EXPECT_EQ(Cell(*form, 1, 3), "Interrupt Broadcast");
    // Undo brings the event back and with it the program into use, under the default name made
    // from its number. The name Mornings that came with the paste does not return.
    EXPECT_EQ(d.TextMatrix(5, 1).toStdString(), "DAYPROG-5");
}

TEST_F(TimerFormTest, TheEventDetailDialogHandsItsEventBack) {
    auto form = Form();
    // Event 2 is made the current row first, since cmdEvent_Click opens the dialog for the current
    // event.
    form->msgEvent().Model().SetRow(2);
    form->msgEvent().Model().DeliverEvents();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<frmEventSet*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Event Setting");
        EXPECT_EQ(dlg->lblEventNo().text().toStdString(), "2");
        EXPECT_EQ(dlg->lblDayName().text().toStdString(), "Mornings");
        EXPECT_FALSE(dlg->optAbility(2).isEnabled());
        // The option index is one less than the Function value: option 5 gives the Function 6 that
        // is checked below.
        dlg->optAbility(5).click();
        dlg->Combo(kEvtCmbVUpW).SetListIndex(3);
        // Apply hands the event back while the dialog is still open, so the list behind it must
        // show the new function before OK is pressed.
        dlg->cmdApply_Click();
        EXPECT_EQ(Cell(*form, 2, 3), "Volume Up");
        dlg->cmdOK_Click();
    });
    form->cmdEvent_Click();
    ASSERT_TRUE(seen);
    // Event 2 of program 3 is at 64 + 1 = 65.
    const auto& e = form->Model().Work().TimerEvent[65];
    EXPECT_EQ(e.Function, 6);
    EXPECT_EQ(e.VolWidth, 12);
    EXPECT_EQ(Cell(*form, 2, 4), "Hall");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // The hand-over reaches the timer dialog's working copy and stops there. The file keeps
    // Function 0 until the timer dialog itself is saved.
    EXPECT_EQ(gfn_ProjectInt("SELECT Function FROM timerevent_tbl WHERE KZId=1 AND "
                             "DayProgramID=3 AND Id=2"),
              0);

    // Column 3 of the current row opens it too; its close box answered No hands nothing back.
    seen = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<frmEventSet*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        // Makes a change, so that closing has something to ask about. With No the choice is
        // dropped and Function stays at the 6 from the first visit.
        dlg->optAbility(0).click();
        Presenter.Expect("Do you want to save the changes?");
        Presenter.Answers = {7};
        dlg->close();
    });
    form->msgEvent_MouseDown(1, 0, X(3), Y(2));
    ASSERT_TRUE(seen);
    EXPECT_EQ(form->Model().Work().TimerEvent[65].Function, 6);
}

TEST_F(TimerFormTest, CancelAsksAndEachAnswerKeepsItsPromise) {
    // For an answer to the save question: whether the dialog closes, and which Function event 1
    // then has in the file. Here 2 is Cancel, 7 is No and 6 is Yes.
    struct Case {
        int answer;
        bool closes;
        int64_t stored;
    };
    // Yes has to come last. The cases share one project file, and its save turns the stored
    // Function from 1 into 0, which the other two expect to find unchanged.
    for (const Case c : {Case{2, false, 1}, Case{7, true, 1}, Case{6, true, 0}}) {
        auto form = Form();
        form->Model();
        clsGridMenu menu;
        ScriptedPopup popup;
        popup.Script = {2};  // clear event 1 of program 3
        form->msgEvent_MouseDown(2, 0, X(1), Y(1));
        Presenter.Expect("Do you want to save the changes?");
        Presenter.Answers = {c.answer};
        form->cmdCancel_Click();
        EXPECT_EQ(form->isVisible(), !c.closes) << c.answer;
        EXPECT_EQ(gfn_ProjectInt("SELECT Function FROM timerevent_tbl WHERE KZId=1 AND "
                                 "DayProgramID=3 AND Id=1"),
                  c.stored);
        // Cancel left the dialog open with its change. It is closed with No, so the change is
        // dropped and the next case starts from the file as it was.
        if (form->isVisible()) {
            Presenter.Expect("Do you want to save the changes?");
            Presenter.Answers = {7};
            form->close();
        }
    }
}

TEST_F(TimerFormTest, TheNameEditorOpensOnlyOnAUsedShownProgram) {
    auto form = Form();
    VbTextBox& name = form->txtNameD();
    FlexGridModel& d = form->msgDay().Model();
    form->msgDay_MouseDown(1, 0, Y(3));
    ASSERT_TRUE(name.Visible());
    EXPECT_EQ(name.Text(), "Mornings");
    // The text replaces Mornings instead of being added to it, so the editor is expected to open
    // with its whole text selected. The cell in the list follows while typing.
    name.TypeText("Evening");
    EXPECT_EQ(d.TextMatrix(3, 1).toStdString(), "Evening");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Return ends the name editor alone; the dialog must not take the key as its OK.
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(name.Visible());
    // Programs are counted from zero in the working records, so program 3 is DayTimer[2].
    EXPECT_EQ(form->Model().Work().DayTimer[2].Name, "Evening");

    d.SetRow(2);
    d.DeliverEvents();
    EXPECT_EQ(form->Model().Work().DayRow, 2);
    // The row is current and shown, so the one thing that keeps the editor shut is that program 2
    // is not in use.
    form->msgDay_MouseDown(1, 0, Y(2));
    EXPECT_FALSE(name.Visible());
}

TEST_F(TimerFormTest, AUnitWithoutTimerRowsOpensWithItsPagesDisabled) {
    gsb_ProjectExec("DELETE FROM timerevent_tbl WHERE KZId=2");
    gsb_ProjectExec("DELETE FROM dayprogram_tbl WHERE KZId=2");
    g_CurKzId = 2;
    // Built by hand instead of with Form(), which would move to day program 3, and this unit has
    // no day programs left.
    frmTimerSet form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    EXPECT_EQ(form.msgDay().Model().TextMatrix(1, 0).toStdString(), " * ");
    EXPECT_EQ(form.msgEvent().Model().TextMatrix(1, 0).toStdString(), " * ");
    // The heading and one placeholder row. Just one bar is visible to go with it, as the slider
    // checks below confirm.
    EXPECT_EQ(form.msgEvent().Model().Rows(), 2);
    EXPECT_FALSE(form.msgDay().isEnabled());
    EXPECT_FALSE(form.msgEvent().isEnabled());
    EXPECT_TRUE(form.picSlider(0).isVisible());
    EXPECT_FALSE(form.picSlider(1).isVisible());
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    EXPECT_FALSE(form.cmbHoliday().isEnabled());  // no day program to choose
    // The unit's holiday rows were not deleted, so the holiday list stays usable while the choice
    // of a day program beside it is disabled.
    EXPECT_TRUE(form.msgHoliday().isEnabled());
    // With nothing loaded and nothing changed, OK must still close the dialog.
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TimerFormTest, AUnitWithoutHolidayProgramsShowsTodayDisabled) {
    // The day programs of unit 2 stay in place here, so it is the lack of holiday rows alone that
    // disables the two frames.
    gsb_ProjectExec("DELETE FROM holidayprogram_tbl WHERE KZId=2");
    g_CurKzId = 2;
    frmTimerSet form;
    ASSERT_TRUE(form.Form_Load());
    EXPECT_EQ(form.msgHoliday().Model().TextMatrix(1, 0).toStdString(), " * ");
    EXPECT_FALSE(form.fraHoliday(0).isEnabled());
    EXPECT_FALSE(form.fraHoliday(1).isEnabled());
    const QDate today = QDate::currentDate();
    const int32_t parts[3] = {today.year(), today.month(), today.day()};
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(form.mvwDate(side).selectedDate(), today);
        for (int part = 0; part < 3; ++part) {
            // With no program to show, each date list holds a single entry, the matching part of
            // today, instead of a full range to choose from.
            ASSERT_EQ(form.cmbDate(side, part).count(), 1);
            // Compared as numbers because a shown part can have a zero in front: 05 and 5 are the
            // same month.
            EXPECT_EQ(form.cmbDate(side, part).currentText().toInt(), parts[part]);
        }
    }
    form.cmdOK_Click();
}

TEST_F(TimerFormTest, AFailedSaveKeepsTheDialogOpenWithItsChanges) {
    auto form = Form();
    clsGridMenu menu;
    ScriptedPopup popup;
    popup.Script = {2};  // clear event 1 of program 3
    form->msgEvent_MouseDown(2, 0, X(1), Y(1));
    // Makes updates of the week table fail, although the edit was made to an event. The save has
    // to fail as a whole, including what it writes for the event.
    Inject("weekprogram_tbl", "UPDATE");
    // Taken after the injection, so that whatever it puts into the project is in both dumps and
    // the comparison shows just what the save did.
    const std::string dump = gfn_ProjectDump();
    form->cmdOK_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectDump(), dump);
    // The change mark survives the failed save. If it were cleared, a second try could pass over
    // the event and lose the edit.
    EXPECT_EQ(form->Model().Work().EventChg[64], kTrue);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), gfn_WriteFailedText());
}

// A time box that holds no number of its range is refused where the entry ends, by a box that
// names it with its range: the box keeps what was typed, with the focus, the event's cells keep
// their times, and nothing reaches the file. An hour typed 25 does not become 02, nor an
// emptied box 00, nor the minute of an hour typed 24 become 00.
TEST_F(TimerFormTest, ATimeBoxOutOfItsRangeIsRefusedByNameAndKeepsWhatWasTyped) {
    auto form = Form();
    const std::string event1 =
        "SELECT StrTime,EndTime FROM timerevent_tbl WHERE KZId=1 AND DayProgramID=3 AND Id=1";
    const std::string stored = gfn_ProjectRows(event1);
    form->msgEvent_MouseDown(1, 0, X(1), Y(1));
    ASSERT_TRUE(form->picTime().isVisible());
    // Fills the four boxes anew. Delete comes before the typing so that an empty string leaves the
    // box empty, and the keys are sent to the box itself, so a focus that moves on after two
    // digits does not divert them.
    auto type = [&form](const std::array<const char*, 4>& typed) {
        for (int b = 0; b < 4; ++b) {
            VbTextBox& box = form->txtTime(b);
            box.SetFocus();
            box.selectAll();
            QTest::keyClick(&box, Qt::Key_Delete);
            QTest::keyClicks(&box, typed[static_cast<size_t>(b)]);
        }
    };
    struct Case {
        const char* name;
        std::array<const char*, 4> typed;  // start hour, minute, end hour, minute
        // The box expected to be named and focused: 0 and 1 are the start's hour and minute, 2 and
        // 3 the end's.
        int box;
        const char* says;
    };
    const Case cases[] = {
        {"hour 25", {"25", "00", "09", "00"}, 0, "Enter an hour from 0 to 24."},
        {"minute 60", {"08", "60", "09", "00"}, 1, "Enter a minute from 0 to 59."},
        {"hour 30", {"30", "00", "09", "00"}, 0, "Enter an hour from 0 to 24."},
        {"24:30", {"08", "00", "24", "30"}, 3, "With hour 24 the minute can only be 00."},
        {"an empty hour", {"08", "00", "", "00"}, 2, "Enter an hour from 0 to 24."},
        {"an empty minute", {"08", "", "09", "00"}, 1, "Enter a minute from 0 to 59."},
    };
    // The cases run one after another in the same open entry. That works because a refusal leaves
    // the overlay up, and type() then overwrites all four boxes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.typed);
        const size_t boxes = Presenter.Boxes.size();
        // The entry is ended from the last box whichever box is wrong, so the focus must be seen
        // to move back to the one at fault.
        Enter(form->txtTime(3));
        // Exactly one box may appear for one refusal; a focus change caused by the refusal must
        // not raise another.
        ASSERT_EQ(Presenter.Boxes.size(), boxes + 1);
        EXPECT_EQ(Presenter.Boxes.back().Text, c.says);
        EXPECT_TRUE(form->picTime().isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &form->txtTime(c.box));
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(form->txtTime(b).Text(), c.typed[static_cast<size_t>(b)]) << b;
        }
        EXPECT_EQ(Cell(*form, 1, 1), "08:00");
        EXPECT_EQ(Cell(*form, 1, 2), "08:30");
    }
    // OK ends the entry first, and refuses it the same way.
    form->cmdOK_Click();
    EXPECT_TRUE(form->isVisible());
    // The boxes still hold the last case, the empty start minute, so OK names the minute.
    EXPECT_EQ(Shown().back(), "Enter a minute from 0 to 59.");
    EXPECT_EQ(gfn_ProjectRows(event1), stored);

    // The largest end allowed: hour 24 is accepted with minute 00 and refused with any other, as
    // the 24:30 case shows.
    type({"08", "15", "24", "00"});
    Enter(form->txtTime(3));
    EXPECT_FALSE(form->picTime().isVisible());
    EXPECT_EQ(Cell(*form, 1, 1), "08:15");
    EXPECT_EQ(Cell(*form, 1, 2), "24:00");
    form->cmdOK_Click();
    EXPECT_EQ(gfn_ProjectRows(event1), "0815|2400\n");
}

// The first edit of an entry may leave the boxes forming no time ("60" pasted over the
// minute, "99" over the hour): it is a change still, so Apply is enabled, and OK, Apply and the Yes
// of the close question each refuse it by name, keep what was typed and write nothing.
TEST_F(TimerFormTest, AFirstEditThatFormsNoTimeIsAChangeEveryWayOutRefuses) {
    struct Edit {
        const char* name;
        int box;
        const char* pasted;  // over the box's whole text
        const char* says;
    };
    const Edit edits[] = {
        {"60 over the start minute", 1, "60", "Enter a minute from 0 to 59."},
        {"99 over the start hour", 0, "99", "Enter an hour from 0 to 24."},
    };
    enum Way { kOk, kApply, kCancelYes };
    // Taken once before the loop, since none of the six runs may change the file.
    const std::string dump = gfn_ProjectDump();
    for (const Edit& e : edits) {
        for (const Way way : {kOk, kApply, kCancelYes}) {
            SCOPED_TRACE(std::string(e.name) + " way " + std::to_string(way));
            auto form = Form();
            form->msgEvent_MouseDown(1, 0, X(1), Y(1));
            ASSERT_TRUE(form->picTime().isVisible());
            ASSERT_FALSE(form->ApplyButton()->isEnabled());
            VbTextBox& box = form->txtTime(e.box);
            box.SetFocus();
            box.selectAll();
            // A paste brings both characters in one step. Typing 60 would first put a 6 in the
            // box, which is a valid minute, and the first edit would no longer be the one that
            // forms no time.
            QGuiApplication::clipboard()->setText(e.pasted);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(box.Text(), e.pasted);
            EXPECT_TRUE(form->ApplyButton()->isEnabled()) << "the edit is a change";
            Presenter.Boxes.clear();
            if (way == kOk) {
                form->cmdOK_Click();
            } else if (way == kApply) {
                form->cmdApply_Click();
            } else {
                Presenter.Expect("Do you want to save the changes?");
                Presenter.Answers = {6};
                form->cmdCancel_Click();
            }
            ASSERT_FALSE(Shown().empty());
            // Just the last text is compared, because on the Cancel way the save question is shown
            // before the refusal.
            EXPECT_EQ(Shown().back(), e.says);
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(form->picTime().isVisible());
            EXPECT_EQ(box.Text(), e.pasted);
            EXPECT_EQ(QApplication::focusWidget(), &box);
            EXPECT_TRUE(form->ApplyButton()->isEnabled());
            EXPECT_EQ(gfn_ProjectDump(), dump);
        }
    }
}

// Sends whole clicks through the grid's own model, where the row would move, unlike the tests that
// call the form's mouse handlers directly. The row must end where it was, and one click must give
// one message.
TEST_F(TimerFormTest, ClicksOnOtherRowsStayOnTheRefusedEntry) {
    auto form = Form();
    form->msgEvent_MouseDown(1, 0, X(2), Y(1));
    Type(form->txtTime(2), "0");
    form->txtTime(2).TypeText("7");
    Presenter.Boxes.clear();
    form->msgDay().Model().UserMouseDown(1, 0, 500, Y(5));
    form->msgDay().Model().UserMouseUp(1, 0, 500, Y(5));
    // Lets anything the click queued run before the checks, so that a late row change or a second
    // message would be caught here.
    QApplication::processEvents();
    EXPECT_THAT(Shown(), testing::ElementsAre("The start time is later than the end time."));
    EXPECT_EQ(form->msgDay().Model().Row(), 3);
    EXPECT_EQ(form->Model().Work().DayRow, 3);
    form->msgEvent().Model().UserMouseDown(1, 0, X(1), Y(6));
    form->msgEvent().Model().UserMouseUp(1, 0, X(1), Y(6));
    QApplication::processEvents();
    // One message from the click on the day list and one from the click on the event list.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown().back(), "The start time is later than the end time.");
    EXPECT_EQ(form->msgEvent().Model().Row(), 1);
    EXPECT_TRUE(form->picTime().isVisible());

    // Once the entry is good, a click on another row ends it there.
    Type(form->txtTime(2), "1");
    form->txtTime(2).TypeText("1");
    form->msgEvent().Model().UserMouseDown(1, 0, X(1), Y(6));
    form->msgEvent().Model().UserMouseUp(1, 0, X(1), Y(6));
    QApplication::processEvents();
    EXPECT_FALSE(form->picTime().isVisible());
    EXPECT_EQ(form->msgEvent().Model().Row(), 6);
    // The hour 11 was typed and the minute 30 was left, so the end is 11:30, after the start of
    // 08:00. The click ends the entry and then moves the row as usual.
    EXPECT_EQ(Cell(*form, 1, 2), "11:30");
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(TimerFormTest, TheEventDialogsCancelAndCloseBoxAskFirst) {
    // closeBox tells the window's close box from the Cancel button. Both must ask the same
    // question and treat its three answers alike.
    struct Case {
        bool closeBox;
        int answer;
        bool open;
        // The result left for the caller: 0 when the event was handed back, and -3 when it was
        // not, also while the dialog is still open.
        int16_t result;
    };
    const Case cases[] = {{false, 2, true, -3}, {false, 7, false, -3}, {false, 6, false, 0},
                          {true, 2, true, -3},  {true, 7, false, -3},  {true, 6, false, 0}};
    for (const Case& c : cases) {
        // The dialog works on this record and its results are read from it afterwards, so it is
        // declared first and outlives the dialog.
        typEventHandOver h;
        h.EventRec = Ev(1, 1, "0800", "0830");
        frmEventSet dlg(h);
        dlg.Form_Load();
        dlg.show();
        dlg.optAbility(6).click();
        Presenter.Expect("Do you want to save the changes?");
        Presenter.Answers = {c.answer};
        if (c.closeBox) {
            dlg.close();
        } else {
            dlg.cmdCancel_Click();
        }
        // Adds 100 for the close box, so a failure shows which of the two ways it came from: 107
        // is No by the close box, 7 is No by Cancel.
        SCOPED_TRACE(c.answer + (c.closeBox ? 100 : 0));
        EXPECT_EQ(dlg.isVisible(), c.open);
        EXPECT_EQ(h.DlgResult, c.result);
        // Option 6 stands for Function 7. Unless the answer was Yes the caller's record must still
        // have the Function 1 it came with.
        EXPECT_EQ(h.EventRec.Function, c.result == 0 ? 7 : 1);
    }
}

TEST_F(TimerFormTest, SortReordersTheShownProgramAndFollowsTheSelectedEvent) {
    auto form = Form();
    // Puts a late event into place 30 of program 3 (64 + 29 = 93), with unused places between it
    // and event 1.
    form->Model().TakeEvent(64 + 29, Ev(1, 2, "2300", "2330"));
    FlexGridModel& e = form->msgEvent().Model();
    // Scrolls down to where row 30 can be seen, so that the test shows the list coming back to the
    // top with the event.
    e.SetTopRow(17);
    e.SetRow(30);
    e.DeliverEvents();
    form->cmdSort_Click();
    EXPECT_EQ(Cell(*form, 2, 1), "23:00");
    EXPECT_EQ(Cell(*form, 2, 4), "Chime");
    // An unused event reads 00:00 but is sorted behind the used ones; going by the time alone it
    // would come before 08:00.
    EXPECT_EQ(Cell(*form, 30, 1), "00:00");
    // The selection stays on the event, not on the row number: it went from row 30 to row 2, and
    // the list scrolled back to show it.
    EXPECT_EQ(e.Row(), 2);
    EXPECT_EQ(e.TopRow(), 1);
    // 23:00 is 23 * 4 = 92. The bars must be redrawn from the new order as well, not just the
    // cells.
    EXPECT_EQ(form->picSlider(1).SpanStart(), 92);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->Model().Work().DayChg[2], kTrue);
}

TEST_F(TimerFormTest, LeavingTheDayTabWithABadEntryStaysOnIt) {
    auto form = Form();
    form->msgEvent_MouseDown(1, 0, X(2), Y(1));
    Type(form->txtTime(2), "0");
    form->txtTime(2).TypeText("7");  // ends at 07:30, before its start
    Presenter.Boxes.clear();
    QTabBar& tab = form->tabTimerSet();
    // A real click, for which the tab bar moves its index by itself. The form has to bring both
    // the index and the pages back to the day tab, and still show one message.
    QTest::mouseClick(&tab, Qt::LeftButton, {}, tab.tabRect(2).center());
    EXPECT_THAT(Shown(), testing::ElementsAre("The start time is later than the end time."));
    EXPECT_EQ(tab.currentIndex(), 0);
    EXPECT_TRUE(form->msgEvent().isVisible());
    EXPECT_FALSE(form->msgHoliday().isVisible());
    EXPECT_TRUE(form->picTime().isVisible());

    Type(form->txtTime(2), "0");
    form->txtTime(2).TypeText("9");
    QTest::mouseClick(&tab, Qt::LeftButton, {}, tab.tabRect(2).center());
    // Still the one earlier message: with an end of 09:30 the click ends the entry quietly and the
    // page changes.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(tab.currentIndex(), 2);
    EXPECT_TRUE(form->msgHoliday().isVisible());
    EXPECT_FALSE(form->picTime().isVisible());
    EXPECT_EQ(form->Model().Work().TimerEvent[64].EndTime, "0930");
}

}  // namespace

namespace {

// Tells whether a label is marked as changed but not yet saved, by looking for the blue in its
// style sheet.
bool Blue(QLabel& label) {
    return label.styleSheet().contains("#0000FF");
}

TEST_F(TimerFormTest, WeekListsChooseAProgramPerWeekday) {
    auto form = Form();
    EXPECT_EQ(form->fraWeek().title().toStdString(), "Week Program");
    EXPECT_EQ(form->lblWeek(0).text().toStdString(), "Sunday");
    EXPECT_EQ(form->lblWeek(6).text().toStdString(), "Saturday");
    VbComboBox& tue = form->cmbWeek(2);
    // Entry 0 stands for no program, and after it come the day programs in use, here just
    // Mornings.
    ASSERT_EQ(tue.count(), 2);
    EXPECT_EQ(tue.itemText(1).toStdString(), "Mornings");
    EXPECT_EQ(tue.ListIndex(), 0);
    EXPECT_EQ(form->cmbWeek(1).ListIndex(), 1);

    tue.SetListIndex(0);  // the entry shown: nothing happens
    EXPECT_FALSE(Blue(form->lblWeek(2)));
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    tue.SetListIndex(1);
    EXPECT_TRUE(Blue(form->lblWeek(2)));
    EXPECT_FALSE(Blue(form->lblWeek(1)));
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdApply_Click();
    EXPECT_FALSE(Blue(form->lblWeek(2)));
    // List position and stored value differ: entry 1 is stored as program number 3. The weekday's
    // row is its index plus one, so Tuesday at index 2 is Id 3, and it gets a default name when it
    // comes into use.
    EXPECT_EQ(gfn_ProjectText("SELECT Name||'|'||DayProgramID FROM weekprogram_tbl WHERE "
                              "KZId=1 AND Id=3"),
              "WEEKPROG-3|3");

    form->cmbWeek(1).SetListIndex(0);
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // A new form reads the file again, so both the choice saved by Apply and the one saved by OK
    // must come back.
    auto again = Form();
    EXPECT_EQ(again->cmbWeek(1).ListIndex(), 0);
    EXPECT_EQ(again->cmbWeek(2).ListIndex(), 1);
}

TEST_F(TimerFormTest, WeekListsFollowTheDayPage) {
    ScriptedPopup popup;
    clsGridMenu menu;
    auto form = Form();
    VbTextBox& name = form->txtNameD();
    form->msgDay_MouseDown(1, 0, Y(3));
    ASSERT_TRUE(name.Visible());
    name.TypeText("Evening");
    EXPECT_EQ(form->cmbWeek(1).itemText(1).toStdString(), "Evening");
    EXPECT_EQ(form->cmbWeek(1).ListIndex(), 1);
    // A renamed program is still the same choice, so the weekday follows the new text without
    // being marked as changed.
    EXPECT_FALSE(Blue(form->lblWeek(1)));
    QTest::keyClick(&name, Qt::Key_Return);

    popup.Script = {1};  // cut the only event of program 3: it goes out of use
    form->msgEvent_MouseDown(2, 0, X(1), Y(1));
    EXPECT_EQ(form->cmbWeek(1).count(), 1);
    EXPECT_EQ(form->cmbWeek(1).ListIndex(), 0);
    // Monday used the program that went away, so it falls back to no program, and that is a change
    // to be saved. Tuesday had none and stays unmarked.
    EXPECT_TRUE(Blue(form->lblWeek(1)));
    EXPECT_FALSE(Blue(form->lblWeek(2)));
}

TEST_F(TimerFormTest, SummerPageShowsMonthDayAndHourAndWritesThem) {
    // The setting is held as year, month, day, hour and minute in twelve digits. It is put into
    // g_System directly, and the page is expected to show it from there.
    g_System.SmrTmEnabled = 0;
    g_System.SmrTmStr = "202603280200";
    g_System.SmrTmEnd = "202610310300";
    g_CurKzId = 2;  // every unit edits the one setting
    auto form = Form();
    form->tabTimerSet().setCurrentIndex(3);
    form->tabTimerSet_Click(3);
    EXPECT_EQ(form->fraST(0).title().toStdString(), "Start");
    EXPECT_EQ(form->fraST(1).title().toStdString(), "End");
    EXPECT_EQ(form->lblST(1).text().toStdString(), "Month");
    EXPECT_EQ(form->lblST(3).text().toStdString(), "~");
    EXPECT_EQ(form->chkST().text().toStdString(), "Use summer time");
    // The two labels for the year are hidden, as the page leaves the year out. The part lists
    // checked below therefore start at 1, for the month.
    EXPECT_FALSE(form->lblST(0).isVisible());
    EXPECT_FALSE(form->lblST(4).isVisible());
    EXPECT_TRUE(form->lblST(5).isVisible());
    const QRect start = form->fraST(0).geometry();
    EXPECT_LT(start.right(), form->lblST(3).geometry().left());
    EXPECT_LT(form->lblST(3).geometry().right(), form->fraST(1).geometry().left());
    for (int part = 1; part <= 3; ++part) {
        // A list's geometry is relative to its frame, so its right edge is compared with the
        // frame's width, not with its position on the page.
        EXPECT_LE(form->cmbSummer(0, part).geometry().right(), start.width());
    }
    const char* shown[2][3] = {{"03", "28", "02 : 00"}, {"10", "31", "03 : 00"}};
    for (int side = 0; side < 2; ++side) {
        for (int part = 1; part <= 3; ++part) {
            EXPECT_EQ(form->cmbSummer(side, part).currentText().toStdString(),
                      shown[side][part - 1]);
        }
    }
    EXPECT_EQ(form->cmbSummer(0, 3).count(), 24);
    EXPECT_FALSE(form->chkST().isChecked());
    // The dates can be edited just while the check box is set; the click further down enables both
    // frames.
    EXPECT_FALSE(form->fraST(0).isEnabled());
    EXPECT_FALSE(form->ApplyButton()->isEnabled());

    form->chkST().click();
    EXPECT_TRUE(form->fraST(0).isEnabled());
    EXPECT_TRUE(form->fraST(1).isEnabled());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmbSummer(1, 1).SetListIndex(1);  // February: the 31st becomes the 29th
    // February has 29 entries because no year is shown. The holiday page, where the year is known,
    // offers 28 for 2026.
    EXPECT_EQ(form->cmbSummer(1, 2).count(), 29);
    EXPECT_EQ(form->cmbSummer(1, 2).currentText().toStdString(), "29");
    form->cmbSummer(0, 3).SetListIndex(5);
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // The start keeps its year, but the end is stored with 2004, a leap year in which 29 February
    // exists, as it does not in 2026. The new start hour, entry 5, is stored as 0500.
    EXPECT_EQ(gfn_ProjectRows("SELECT SmrTmEnabled,SmrTmStr,SmrTmEnd FROM system_tbl"),
              "1|202603280500|200402290300\n");
    g_CurKzId = 1;
    auto again = Form();
    EXPECT_TRUE(again->chkST().isChecked());
    EXPECT_EQ(again->cmbSummer(1, 1).currentText().toStdString(), "02");
}

// Holiday page: program 1 from 1 to 31 January 2026, program 5 ("New year", on day
// program 3) from 24 December 2026 to 6 January 2027.
class TimerHolidayFormTest : public TimerFormTest {
  protected:
    void SetUp() override {
        // The base SetUp opens the project and must come first, since the updates below write to
        // it.
        TimerFormTest::SetUp();
        gsb_ProjectExec(
            "UPDATE holidayprogram_tbl SET StrDate='20260101', EndDate='20260131' WHERE "
            "KZId=1 AND Id=1");
        gsb_ProjectExec(
            "UPDATE holidayprogram_tbl SET StrDate='20261224', EndDate='20270106' WHERE "
            "KZId=1 AND Id=5");
    }
    // A shown form on the holiday page with program `row` clicked.
    std::unique_ptr<frmTimerSet> HolidayForm(int row) {
        auto form = Form();
        // Setting the index moves the tab, and the click handler is then called by hand to bring
        // up the holiday page before a row is chosen on it.
        form->tabTimerSet().setCurrentIndex(2);
        form->tabTimerSet_Click(2);
        FlexGridModel& h = form->msgHoliday().Model();
        h.SetRow(row);
        h.DeliverEvents();
        return form;
    }
    // Joins the texts of the three lists of a side, 0 for the start and 1 for the end, such as
    // 2026-01-31. A list with nothing chosen gives an empty part.
    static std::string Dates(frmTimerSet& f, int side) {
        std::string out;
        for (int part = 0; part < 3; ++part) {
            out += f.cmbDate(side, part).currentText().toStdString() + (part < 2 ? "-" : "");
        }
        return out;
    }
    // One stored program as text with | between the columns. A missing name is read as an empty
    // one, so a program out of use shows as 0|| followed by its dates.
    static std::string Stored(int id) {
        return gfn_ProjectRows(
            "SELECT Use,IFNULL(Name,''),StrDate,EndDate,DayProgramID FROM holidayprogram_tbl "
            "WHERE KZId=1 AND Id=" +
            std::to_string(id));
    }
};

TEST_F(TimerHolidayFormTest, ClicksShowAProgramAndListsAndViewsEditIt) {
    auto form = HolidayForm(1);
    EXPECT_TRUE(form->msgHoliday().isVisible());
    EXPECT_FALSE(form->cmdSort().isVisible());
    const char* frames[] = {"Holiday Program List", "Period", "Start Date", "End Date",
                            "Day Program"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->fraHoliday(i).title().toStdString(), frames[i]);
    }
    EXPECT_EQ(form->lblHoliday(0).text().toStdString(), "Year");
    EXPECT_EQ(form->lblHoliday(5).text().toStdString(), "Day");
    EXPECT_EQ(form->lblHoliday(6).text().toStdString(), "Day Program:");
    FlexGridModel& h = form->msgHoliday().Model();
    EXPECT_EQ(h.TextMatrix(0, 1).toStdString(), "Holiday Program Name");
    // The heading and 40 programs.
    EXPECT_EQ(h.Rows(), 41);
    EXPECT_EQ(h.TextMatrix(5, 1).toStdString(), "New year");
    EXPECT_EQ(Dates(*form, 1), "2026-01-31");
    ASSERT_EQ(form->cmbHoliday().count(), 2);
    EXPECT_EQ(form->cmbHoliday().ListIndex(), 0);

    // The program clicked next ends in January of the next year: every list and view moves.
    h.SetRow(5);
    h.DeliverEvents();
    EXPECT_EQ(Dates(*form, 0), "2026-12-24");
    EXPECT_EQ(Dates(*form, 1), "2027-01-06");
    EXPECT_EQ(form->mvwDate(1).selectedDate(), QDate(2027, 1, 6));
    EXPECT_EQ(form->cmbHoliday().currentText().toStdString(), "Mornings");
    // Filling the lists and views for another program changes many of them, but none of that may
    // count as an edit by the user.
    EXPECT_FALSE(form->ApplyButton()->isEnabled());

    form->cmbDate(0, 1).SetListIndex(1);  // February: day 24 stays, 28 days in 2026
    EXPECT_EQ(form->cmbDate(0, 2).count(), 28);
    // A choice in the lists moves the calendar view, and the pick below goes the other way and
    // moves the lists. Neither may undo the other.
    EXPECT_EQ(form->mvwDate(0).selectedDate(), QDate(2026, 2, 24));
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->mvwDate(1).setSelectedDate(QDate(2027, 3, 31));  // a pick in the end view
    EXPECT_EQ(Dates(*form, 1), "2027-03-31");
    EXPECT_EQ(form->cmbDate(1, 2).count(), 31);
    form->cmbHoliday().SetListIndex(0);
    EXPECT_EQ(h.TextMatrix(5, 1).toStdString(), "");
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // Choosing no day program puts the holiday program out of use and clears its name, but the
    // dates edited before are still saved.
    EXPECT_EQ(Stored(5), "0||20260224|20270331|0\n");
    auto again = HolidayForm(5);
    EXPECT_EQ(Dates(*again, 1), "2027-03-31");
    EXPECT_EQ(again->cmbHoliday().ListIndex(), 0);
}

TEST_F(TimerHolidayFormTest, StoredDatesTheListsCannotShowStayAsTheyAre) {
    gsb_ProjectExec(
        "UPDATE holidayprogram_tbl SET StrDate='2026xx01', EndDate='20990101' WHERE KZId=1 "
        "AND Id=6");
    auto form = HolidayForm(6);
    const int32_t first = form->Model().Work().FirstYear;
    EXPECT_EQ(form->cmbDate(0, 0).currentText().toStdString(), "2026");
    // The month xx matches no entry, so the list shows nothing chosen instead of some other month.
    EXPECT_EQ(form->cmbDate(0, 1).ListIndex(), -1);
    EXPECT_EQ(form->cmbDate(1, 0).ListIndex(), -1);
    EXPECT_EQ(form->cmbDate(1, 1).currentText().toStdString(), "01");
    // The view cannot go to 2099, so it stops at the last day it offers, in the twentieth year
    // after the first one.
    EXPECT_EQ(form->mvwDate(1).selectedDate(), QDate(first + 20, 12, 31));
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    form->cmbHoliday().SetListIndex(1);
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // The row is really written, as its use, name and day program show, yet both dates come back
    // exactly as they were. A save must not replace them with what the lists and views happened to
    // show.
    EXPECT_EQ(Stored(6), "1|HOLIDAYPROG-6|2026xx01|20990101|3\n");
}

TEST_F(TimerHolidayFormTest, NameEditorAndPopupOnTheList) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = HolidayForm(5);
    FlexGridModel& h = form->msgHoliday().Model();
    VbTextBox& name = form->txtNameH();
    form->msgHoliday_MouseDown(1, 0, Y(5));
    ASSERT_TRUE(name.Visible());
    EXPECT_EQ(name.Text(), "New year");
    // The apostrophe is there on purpose: it has to reach the file as typed, although it ends a
    // text in SQL.
    name.TypeText("Eve's");
    EXPECT_EQ(h.TextMatrix(5, 1).toStdString(), "Eve's");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(name.Visible());

    popup.Script = {0};  // copy program 5
    form->msgHoliday_MouseDown(2, 0, Y(5));
    h.SetRow(7);
    h.DeliverEvents();
    form->msgHoliday_MouseDown(1, 0, Y(7));  // not in use: no editor
    form->msgHoliday_MouseDown(1, 0, Y(7));
    EXPECT_FALSE(name.Visible());
    popup.Script = {3};  // paste on program 7
    form->msgHoliday_MouseDown(2, 0, Y(7));
    // The paste takes over the name, the dates and the day program, and puts program 7 into use.
    EXPECT_EQ(h.TextMatrix(7, 1).toStdString(), "Eve's");
    EXPECT_EQ(Dates(*form, 0), "2026-12-24");
    EXPECT_EQ(form->cmbHoliday().ListIndex(), 1);
    form->cmdApply_Click();
    EXPECT_EQ(Stored(7), "1|Eve's|20261224|20270106|3\n");
    popup.Script = {5};  // undo
    // Undo still works after Apply has written the paste. It is a change of its own, so Apply is
    // enabled again and has to write the old state back.
    form->msgHoliday_MouseDown(2, 0, Y(7));
    EXPECT_EQ(h.TextMatrix(7, 1).toStdString(), "");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdApply_Click();
    EXPECT_EQ(gfn_ProjectInt("SELECT Use FROM holidayprogram_tbl WHERE KZId=1 AND Id=7"), 0);
    // The program that was copied from must be untouched by the paste and its undo.
    EXPECT_EQ(Stored(5), "1|Eve's|20261224|20270106|3\n");
}

TEST_F(TimerHolidayFormTest, ASaveRefusedFromTheWeekTabLandsOnTheHolidayPage) {
    gsb_ProjectExec(
        "UPDATE holidayprogram_tbl SET StrDate='20260502', EndDate='20260501' WHERE KZId=1 AND "
        "Id IN (9, 12)");
    auto form = Form();
    form->tabTimerSet().setCurrentIndex(1);
    form->tabTimerSet_Click(1);
    // The edit is made on the week page, so the refusal comes from holiday programs that were
    // neither shown nor edited, nor are they in use.
    form->cmbWeek(2).SetListIndex(1);
    const std::string dump = gfn_ProjectDump();
    form->cmdOK_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->tabTimerSet().currentIndex(), 2);
    EXPECT_TRUE(form->msgHoliday().isVisible());
    // The first of the two programs out of order is the one brought up, together with its page and
    // its dates.
    EXPECT_EQ(form->msgHoliday().Model().Row(), 9);
    EXPECT_EQ(Dates(*form, 0), "2026-05-02");
    // Asks the form for its own focused child, which needs no active window, unlike
    // QApplication::focusWidget().
    EXPECT_EQ(form->focusWidget(), &form->cmbDate(0, 0));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().back(), "The start date is later than the end date.");
    Presenter.Answers = {6};  // Yes to saving on Cancel: refused the same way
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_THAT(Shown().Since(1),
                testing::ElementsAre(testing::HasSubstr("Do you want to save"),
                                     "The start date is later than the end date."));
    EXPECT_EQ(gfn_ProjectDump(), dump);
    // Entry 0 is day 1, so the start becomes 1 May, the same day as the end. Equal dates are in
    // order.
    form->cmbDate(0, 2).SetListIndex(0);  // program 9 from 1 May: in order now
    form->cmdApply_Click();               // program 12 is still out of order
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // One message from OK, two from Cancel and one from this Apply.
    ASSERT_EQ(Shown().size(), 4u);
    EXPECT_EQ(Shown().back(), "The start date is later than the end date.");
    EXPECT_EQ(form->msgHoliday().Model().Row(), 12);
    // Program 9 is good by now, but nothing of it is written while program 12 still fails: the
    // save takes the changes together or not at all.
    EXPECT_EQ(gfn_ProjectDump(), dump);
    form->cmbDate(0, 2).SetListIndex(0);
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Stored(9), "0||20260501|20260501|0\n");
    EXPECT_EQ(Stored(12), "0||20260501|20260501|0\n");
}

TEST_F(TimerHolidayFormTest, HolidayListsFollowTheDayPage) {
    ScriptedPopup popup;
    clsGridMenu menu;
    auto form = HolidayForm(5);
    // Goes back to the day page with holiday program 5 still current, so the changes made there
    // have to reach a page that is not on view.
    form->tabTimerSet().setCurrentIndex(0);
    form->tabTimerSet_Click(0);
    VbTextBox& name = form->txtNameD();
    form->msgDay_MouseDown(1, 0, Y(3));
    ASSERT_TRUE(name.Visible());
    name.TypeText("Evening");
    EXPECT_EQ(form->cmbHoliday().itemText(1).toStdString(), "Evening");
    EXPECT_EQ(form->cmbHoliday().ListIndex(), 1);
    QTest::keyClick(&name, Qt::Key_Return);

    popup.Script = {1};  // cut the only event of program 3: it goes out of use
    form->msgEvent_MouseDown(2, 0, X(1), Y(1));
    EXPECT_EQ(form->cmbHoliday().count(), 1);
    EXPECT_EQ(form->cmbHoliday().ListIndex(), 0);
    // Holiday program 5 ran on the day program that was cut, so it goes out of use, loses its name
    // and is marked as changed at index 5 - 1 = 4.
    EXPECT_EQ(form->msgHoliday().Model().TextMatrix(5, 1).toStdString(), "");
    EXPECT_EQ(form->Model().Work().HolidayChg[4], kTrue);
}

}  // namespace

// A new project of three SF units; the KZ unit's EV and timer options switched on, a
// background-music source on a KZ slot and an amplifier on an SF unit; then the dialogs of
// every setting mode opened from their buttons and closed with OK after one change each: EV
// messages and control outputs (configuration), EQ and initial volume (system), patterns with
// the output-zone matrix, emergency and supervision factors (operation), control inputs and
// the timer with its event dialog (start-up). The project opened again: every change is in
// the file and in the dialogs.
#include <QApplication>
#include <QSlider>
#include <QtTest/QTest>

#include "../../settings/GridClick.h"
#include "JourneyTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "diagram/DgmState.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/eq/EqBandSlider.h"
#include "settings/eq/frmEQSet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmMatrix.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvFactGrids.h"
#include "settings/sv/frmSvFact.h"
#include "settings/timer/frmEventSet.h"
#include "settings/timer/frmTimerSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "support/ProjectQuery.h"

namespace {

using ModeDialogsJourneyTest = JourneyTest;

// The diagram's setting modes, the Edit menu's items 4 to 7.
enum enmJourneyMode : int { kConfig = 4, kSystem = 5, kOperation = 6, kStartup = 7 };

// Turns a cell's QString into UTF-8, so the expectations below can compare it with plain literals
// and with text kept in a std::string.
std::string Text(FlexGrid& grid, int32_t row, int32_t col) {
    return grid.Model().TextMatrix(row, col).toStdString();
}

// The steps build on one another, so their order matters: the unit options enable the EV message
// and timer buttons, the slot and amplifier fill the later dialogs, and the pattern step puts base
// pattern 1 in use before the timer event refers to it. Each Step names a query, the expected
// changes and the action. A change such as "EVOption: 0 / 1" gives the value before and after, and
// "evmsg_tbl +16" stands for sixteen added rows.
TEST_F(ModeDialogsJourneyTest, EachModesDialogsStoreTheirChangeAndTheReopenedProjectShowsIt) {
    Start();
    // The path is kept because the same project is opened again by it near the end of the test.
    const std::string site = NewThroughFileMenu("site", 3);
    ASSERT_EQ(g_ProjectPath, site);

    // Configuration mode. The unit's EV option offers the EV message button (and the
    // emergency sequence), its timer option the timer button.
    Step("KZ unit options", "SELECT EVOption, TimerOption FROM kz_tbl WHERE KZId=1",
         {"kz_tbl 1/ EVOption: 0 / 1", "kz_tbl 1/ TimerOption: 0 / 1", "evmsg_tbl +16",
          "pri_tbl +16"},
         [this] {
             // ClickInto presses the button and runs the lambda on the dialog that opens. Its
             // result is checked because the expectations inside the lambda would otherwise be
             // skipped without a failure if the dialog never came up.
             EXPECT_TRUE(ClickInto<frmKZProperty>(KzButton(1, 1, kKzCmdName), [](frmKZProperty& d) {
                 d.cmbEVSelect().SetListIndex(1);
                 d.chkOption(5).setChecked(true);
                 d.OkButton()->click();
             }));
         });
    // After holds the query's result as text, with columns joined by a bar and each row ended by a
    // newline. Here both options read 1.
    EXPECT_EQ(Stored.back().After, "1|1\n");
    // The text after << is evaluated only when the assertion fails, so front() is never called on
    // an empty list of boxes.
    ASSERT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    ASSERT_TRUE(KzButton(1, 1, kKzCmdEvMsg)->isEnabled());
    Step("EV message", "SELECT EVNo, Name, Kind FROM evmsg_tbl WHERE KZId=1 AND EVNo=3",
         {"evmsg_tbl 1/3/ Name: <null> / Emergency alarm", "evmsg_tbl 1/3/ Kind: 0 / 3",
          "pri_tbl 1/0/0/3/ Pri: 0 / 50"},
         [this] {
             EXPECT_TRUE(ClickInto<frmEVMsgSet>(KzButton(1, 1, kKzCmdEvMsg), [](frmEVMsgSet& d) {
                 // Row 3 of the grid is EVNo 3, and option 3 becomes its Kind. Nothing is typed
                 // here, yet the name "Emergency alarm" and the priority 50 are expected too, so
                 // they have to come with the choice of the option.
                 Click(d.Grid(1).Model(), 3);
                 d.Opt(1, 3).click();
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "3|Emergency alarm|3\n");
    Step("control output", "SELECT Name FROM cout_tbl WHERE KZId=1 AND TermNo=2",
         {"cout_tbl 1/0/0/2/ Name: Cout-2 / Gate"}, [this] {
             EXPECT_TRUE(ClickInto<frmCoutSet>(KzButton(1, 1, kKzCmdCout), [](frmCoutSet& d) {
                 // Both clicks go to row 2, and the name box is expected to be visible only after
                 // the second. Without it the keys below would have no editor to land in.
                 Click(d.msgList().Model(), 2);
                 Click(d.msgList().Model(), 2);
                 EXPECT_TRUE(d.txtName().Visible());
                 // The stored name must be "Gate" alone, so the typing has to replace the old
                 // "Cout-2" and not add to it. Return ends the edit before OK is pressed.
                 QTest::keyClicks(&d.txtName(), "Gate");
                 QTest::keyClick(&d.txtName(), Qt::Key_Return);
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "Gate\n");
    // A background-music source on KZ slot 2 gives the base patterns their source.
    Step("KZ slot", "SELECT KZSlotNo, Name, BGM FROM music_tbl WHERE KZId=1",
         {"kzslot_tbl 1/2/ Name: Slot-2 / H-24", "kzslot_tbl 1/2/ Module: 0 / 12", "music_tbl +1",
          "pri_tbl +1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmKZProperty>(KzButton(1, 2, kKzCmdSlot), [](frmKZProperty& d) {
                 d.optSlotSet(kKzOptAudio).click();
                 d.chkBGM().setChecked(true);
                 d.OkButton()->click();
             }));
         });
    // Slot 2 has one music row, named "Ain-2" without any typing, with BGM on. The zone matrix
    // further down relies on this source.
    EXPECT_EQ(Stored.back().After, "2|Ain-2|1\n");
    // An amplifier with its EQ on SF unit 1 gives the EQ, volume and pattern dialogs their
    // rows.
    Step("SF unit",
         "SELECT SFSlotNo, Module, EQ FROM sfslot_tbl LEFT JOIN amp_tbl USING (SFId, SFSlotNo) "
         "WHERE SFId=1 AND SFSlotNo=1",
         {"sfslot_tbl 1/1/ Name: Slot-1 / KZ-840PA", "sfslot_tbl 1/1/ Module: 0 / 2", "amp_tbl +1",
          "ss_tbl +1", "zone_tbl +1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmSFProperty>(SfButton(1), [](frmSFProperty& d) {
                 // The list index is not the stored number: index 1 is saved as Module 2. The
                 // reopened dialog is therefore checked for index 1 and the database for 2.
                 d.cmbModule().SetListIndex(1);
                 d.chkEQAmp(0).setChecked(true);
                 d.OkButton()->click();
             }));
         });
    // The left join returns the slot's row even while amp_tbl has none for it, so the query can be
    // read before the step as well as after it.
    EXPECT_EQ(Stored.back().After, "1|2|1\n");

    // The unit's buttons depend on the diagram's mode, so the mode is switched before the EQ and
    // volume dialogs are opened from them.
    Window->ItemAction(kMenuEdit, kSystem)->trigger();
    ASSERT_TRUE(KzButton(1, 1, kKzCmdEq)->isEnabled());
    Step("EQ", "SELECT EQBand5 FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1",
         {"amp_tbl 1/1/ EQBand5: 0 / 2"}, [this] {
             EXPECT_TRUE(ClickInto<frmEQSet>(KzButton(1, 1, kKzCmdEq), [](frmEQSet& d) {
                 // Row 1 is the amplifier added in the SF unit step; without that step there would
                 // be no row to adjust.
                 EXPECT_EQ(d.ShownRow(), 1);
                 // Slider indexes start at 0, so slider 4 is the column EQBand5. A single Up key
                 // is expected to take it from 0 to 2, not to 1.
                 QTest::keyPress(&d.sldEQset(4), Qt::Key_Up);
                 QTest::keyRelease(&d.sldEQset(4), Qt::Key_Up);
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "2\n");
    Step("initial volume", "SELECT InitVol FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1",
         {"amp_tbl 1/1/ InitVol: 0 / -10"}, [this] {
             EXPECT_TRUE(
                 ClickInto<frmInitVolSet>(KzButton(1, 1, kKzCmdInitVol), [](frmInitVolSet& d) {
                     // The row is selected first, so that the slider value set next belongs to
                     // amplifier 1.
                     Click(d.msgList(kVolListA).Model(), 1);
                     d.sldInitVol(kVolListA).setValue(-10);
                     d.OkButton()->click();
                 }));
         });
    EXPECT_EQ(Stored.back().After, "-10\n");

    Window->ItemAction(kMenuEdit, kOperation)->trigger();
    // The pattern dialog's base page routes the source to the amplifier's zone through the
    // output-zone matrix, which hands its rows back to the pattern dialog's save.
    Step("pattern and zone matrix",
         "SELECT Use, Name, KZSlotNo, Zone1 FROM baseptn_tbl JOIN basezone_tbl "
         "USING (KZId, BasePtnID) WHERE KZId=1 AND BasePtnID=1 AND Zone1<>0",
         {"baseptn_tbl 1/1/ Name: <null> / BASEPTN-1", "baseptn_tbl 1/1/ Use: 0 / 1",
          "basezone_tbl 1/1/2/ Zone1: 0 / 1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmPtnSet>(KzButton(1, 1, kKzCmdPtn), [](frmPtnSet& d) {
                 d.tabPtnSet().setCurrentIndex(kPtnBase);
                 // The pattern is chosen before its source: row 1 here is base pattern 1, and row
                 // 1 of the check grid is the source it will route.
                 Click(d.List(kPtnBase).Model(), 1);
                 Click(d.CheckGrid(kPtnBase, 0).Model(), 1);
                 bool matrix = false;
                 // The answer has to be set up before the button is clicked, because the matrix is
                 // modal and the click returns only once it has closed. The flag proves that the
                 // matrix really opened.
                 AnswerModal<frmMatrix>([&matrix](frmMatrix& m) {
                     matrix = true;
                     // Zone 1 of the source's column.
                     FlexGridModel& g = m.msgMatrix().Model();
                     EXPECT_EQ(g.Row(), 1);
                     EXPECT_EQ(g.Col(), 2);
                     // 32 is the key code of the space bar, which marks the current cell. Row 1,
                     // column 2 ends up as Zone1 of the basezone_tbl row for slot 2, the slot that
                     // carries the source.
                     g.UserKeyPress(32);
                     m.OkButton()->click();
                 });
                 d.cmdEdt().click();
                 EXPECT_TRUE(matrix) << "the zone matrix";
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "1|BASEPTN-1|2|1\n");
    // Declared outside the step because the reopened dialog is compared with it at the end.
    int32_t emrTime = -1;
    Step("emergency", "SELECT Phase1_Continue FROM emr_tbl", {"emr_tbl 1/ Phase1_Continue: 1 / 5"},
         [this, &emrTime] {
             EXPECT_TRUE(ClickInto<frmEmrSet>(KzButton(1, 1, kKzCmdEmr), [&emrTime](frmEmrSet& d) {
                 // Picks an entry that differs from the one shown, so OK always has a change to
                 // store: index 4 becomes 3, and anything else becomes 4. Here 4 is chosen, and
                 // the stored value goes from 1 to 5.
                 emrTime = d.cmbTime().ListIndex() == 4 ? 3 : 4;
                 d.cmbTime().SetListIndex(emrTime);
                 d.OkButton()->click();
             }));
         });
    Step("supervision factors", "SELECT Use, Name, KZ FROM svfact_tbl WHERE SvFactID=1",
         {"svfact_tbl 1/ Name: <null> / SAVPF-1", "svfact_tbl 1/ Use: 0 / 1",
          "svfact_tbl 1/ KZ: 0 / 1"},
         [this] {
             EXPECT_TRUE(ClickInto<frmSvFact>(KzButton(1, 1, kKzCmdSvFact), [](frmSvFact& d) {
                 Click(d.msgSavPF().Model(), 1);
                 FlexGridModel& kz = d.Grid(kSvGridKZ).Model();
                 // The double click carries no position of its own, so a press and a release at
                 // the same point come first to tell the grid which cell is meant.
                 kz.UserMouseDown(1, 0, 100, 255 + 120);
                 kz.UserMouseUp(1, 0, 100, 255 + 120);
                 kz.UserDblClick();
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "1|SAVPF-1|1\n");

    Window->ItemAction(kMenuEdit, kStartup)->trigger();
    int cinOption = -1;
    Step(
        "control input", "SELECT Function FROM cin_tbl WHERE KZId=1 AND TermNo=3",
        {"cin_tbl 1/0/0/3/ Name: <null> / Cin-3", "cin_tbl 1/0/0/3/ Function: 0 / 3",
         "cin_tbl 1/0/0/3/ BasePtnID: 0 / 1"},
        [this, &cinOption] {
            EXPECT_TRUE(ClickInto<frmCinSet>(KzButton(1, 1, kKzCmdCin), [&cinOption](frmCinSet& d) {
                Click(d.msgList().Model(), 3);
                // Clicks an option other than the one already set and keeps its index, so the
                // reopened dialog can be asked for exactly that option.
                cinOption = ClickAnother([&d](int i) { return &d.optAbility(i); }, kCinOptions);
                d.OkButton()->click();
            }));
        });
    // The timer's event dialog hands its event back; the timer dialog's OK stores it.
    ASSERT_TRUE(KzButton(1, 1, kKzCmdTimer)->isEnabled());
    std::string eventText;
    Step("timer event",
         "SELECT DayProgramID, Id, Function, BasePtnID FROM timerevent_tbl WHERE KZId=1 AND "
         "Function<>0",
         {"dayprogram_tbl 1/1/ Name: <null> / DAYPROG-1", "dayprogram_tbl 1/1/ Use: 0 / 1",
          "timerevent_tbl 1/1/1/ Function: 0 / 3", "timerevent_tbl 1/1/1/ BasePtnID: 0 / 1",
          "timerevent_tbl 1/1/1/ EndTime: 0015 / 0001"},
         [this, &eventText] {
             EXPECT_TRUE(ClickInto<frmTimerSet>(KzButton(1, 1, kKzCmdTimer), [&](frmTimerSet& d) {
                 // The row is set from code and not by a mouse click, so the grid's events are
                 // delivered before the event button is used on that row.
                 d.msgEvent().Model().SetRow(1);
                 d.msgEvent().Model().DeliverEvents();
                 bool detail = false;
                 AnswerModal<frmEventSet>([&detail](frmEventSet& e) {
                     detail = true;
                     // Option 3: the base pattern, the first in use.
                     EXPECT_TRUE(e.optAbility(3).isEnabled());
                     e.optAbility(3).click();
                     e.OkButton()->click();
                 });
                 d.cmdEvent().click();
                 EXPECT_TRUE(detail) << "the event dialog";
                 // The text is read once the event dialog has handed its event back. It is kept as
                 // shown, so the reopened dialog is compared with what the user saw and not with a
                 // fixed wording.
                 eventText = Text(d.msgEvent(), 1, 3);
                 d.OkButton()->click();
             }));
         });
    EXPECT_EQ(Stored.back().After, "1|1|3|1\n");
    // A base pattern event has no end time: the event dialog asked before it handed it back.
    ASSERT_EQ(Shown().size(), 1U);
    // rfind with position 0 matches only at the start of the text, so this checks how the message
    // begins and leaves the rest open.
    EXPECT_EQ(Shown()[0].rfind("The end time of this event will be deleted.", 0), 0U) << Shown()[0];
    // The expected question is removed, so that the check at the end of the test finds only boxes
    // shown after this point.
    Presenter.Boxes.clear();

    // The file is compared before any dialog is opened again, because the dialogs below are also
    // closed with OK and could write to it.
    ReopenAndExpectEveryChange(site);

    // And the dialogs show it, each opened again from its button in its mode.
    Window->ItemAction(kMenuEdit, kConfig)->trigger();
    EXPECT_TRUE(ClickInto<frmKZProperty>(KzButton(1, 1, kKzCmdName), [](frmKZProperty& d) {
        EXPECT_EQ(d.cmbEVSelect().ListIndex(), 1);
        EXPECT_TRUE(d.chkOption(5).isChecked());
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmEVMsgSet>(KzButton(1, 1, kKzCmdEvMsg), [](frmEVMsgSet& d) {
        EXPECT_EQ(Text(d.Grid(1), 3, 1), "Emergency alarm");
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmCoutSet>(KzButton(1, 1, kKzCmdCout), [](frmCoutSet& d) {
        EXPECT_EQ(Text(d.msgList(), 2, 1), "Gate");
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmSFProperty>(SfButton(1), [](frmSFProperty& d) {
        EXPECT_EQ(d.cmbModule().ListIndex(), 1);
        EXPECT_TRUE(d.chkEQAmp(0).isChecked());
        d.OkButton()->click();
    }));
    Window->ItemAction(kMenuEdit, kSystem)->trigger();
    EXPECT_TRUE(ClickInto<frmEQSet>(KzButton(1, 1, kKzCmdEq), [](frmEQSet& d) {
        EXPECT_EQ(d.ShownRow(), 1);
        // The number beside the fifth slider must show the stored 2, which covers loading the
        // value as well as saving it.
        EXPECT_EQ(d.updEQSet(4).value(), 2);
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmInitVolSet>(KzButton(1, 1, kKzCmdInitVol), [](frmInitVolSet& d) {
        EXPECT_EQ(Text(d.msgList(kVolListA), 1, 2), "-10");
        d.OkButton()->click();
    }));
    Window->ItemAction(kMenuEdit, kOperation)->trigger();
    EXPECT_TRUE(ClickInto<frmPtnSet>(KzButton(1, 1, kKzCmdPtn), [](frmPtnSet& d) {
        d.tabPtnSet().setCurrentIndex(kPtnBase);
        EXPECT_EQ(Text(d.List(kPtnBase), 1, 1), "BASEPTN-1");
        // The check grid belongs to the selected pattern, so the row is clicked before the
        // source's "V" mark is read.
        Click(d.List(kPtnBase).Model(), 1);
        EXPECT_EQ(Text(d.CheckGrid(kPtnBase, 0), 1, 3), "V");
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmEmrSet>(KzButton(1, 1, kKzCmdEmr), [emrTime](frmEmrSet& d) {
        EXPECT_EQ(d.cmbTime().ListIndex(), emrTime);
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmSvFact>(KzButton(1, 1, kKzCmdSvFact), [](frmSvFact& d) {
        EXPECT_EQ(Text(d.msgSavPF(), 1, 1), "SAVPF-1");
        // As with the patterns, the factor is selected first, and only then does the KZ grid show
        // the mark of that factor.
        Click(d.msgSavPF().Model(), 1);
        EXPECT_EQ(Text(d.Grid(kSvGridKZ), 1, 3), "V");
        d.OkButton()->click();
    }));
    Window->ItemAction(kMenuEdit, kStartup)->trigger();
    EXPECT_TRUE(ClickInto<frmCinSet>(KzButton(1, 1, kKzCmdCin), [cinOption](frmCinSet& d) {
        Click(d.msgList().Model(), 3);
        // The index comes from the first visit, so the test does not depend on which option was
        // free to choose then.
        EXPECT_TRUE(d.optAbility(cinOption).isChecked());
        d.OkButton()->click();
    }));
    EXPECT_TRUE(ClickInto<frmTimerSet>(KzButton(1, 1, kKzCmdTimer), [&eventText](frmTimerSet& d) {
        EXPECT_EQ(Text(d.msgEvent(), 1, 3), eventText);
        d.OkButton()->click();
    }));
    // No box may have appeared since the list was cleared: reopening the project and confirming
    // each dialog unchanged must not ask or report anything.
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

}  // namespace

// The emergency dialog on screen (offscreen), on the emergency project (EmrSetTest.h) and the
// built master text database: opening from the emergency button, pages refused per EV
// option, durations and phase tabs, pattern edits and the name editor, the blocks of EV
// option 3, the outputs page, a failed Apply and the 0/99 answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "EmrSetTest.h"
#include "GridClick.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/emergency/frmEmrSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

// Drives frmEmrSet through its widgets and grid models, then compares what the controls show with
// the rows read back from the project. A test alters the project first, because the form takes its
// data when it opens, and uses Form() or the registered dialog command to show it. Presenter
// collects the message boxes and supplies the answers to questions. Grid rows and EmrPtnID count
// from 1 while tabs, phase controls and the EmrPtn array count from 0, so pattern 4 is list row 4
// and EmrPtn[3].
class EmrSetFormTest : public EmrSetTest {
  protected:
    // The application object comes first because no widget can be built without it. The base
    // set-up runs before the master text copy is opened in Folder, and g_CurKzId selects unit 1
    // before a form is shown.
    void SetUp() override {
        QtTestAppEnvironment::App();
        EmrSetTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        g_CurKzId = 1;
    }
    // The command registry is reached through a global function, so commands registered by one
    // test would otherwise still be there for the next.
    void TearDown() override {
        gfn_Commands().Clear();
        EmrSetTest::TearDown();
    }
    std::unique_ptr<frmEmrSet> Form() { return gfn_ShownForm<frmEmrSet>(); }
    static std::string Text(const QString& s) { return s.toStdString(); }
    static FlexGridModel& Grid(frmEmrSet& f, int16_t panel) { return f.Panel(panel).Grid->Model(); }
    // Text colour of a pattern name that has been changed but not yet applied; after Apply the
    // name no longer has it.
    static constexpr uint32_t kLightYellow = 0x80FFFF;
};

TEST_F(EmrSetFormTest, OpenedFromTheEmergencyButtonOnTheSequencePage) {
    gsb_RegisterEmrSetCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 19));
    bool seen = false;
    // Run does not return while the modal dialog is open, so the checks are queued beforehand and
    // execute inside the dialog's own event loop. The ASSERT leaves only the lambda, so the seen
    // flag tells the test body whether the dialog was really found.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmEmrSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(Text(form->windowTitle()), "Emergency broadcast settings");
        // Captions in the table's order, past the rows of controls that are not built.
        EXPECT_EQ(Text(form->tabEmrSet().tabText(2)), "Control outputs");
        EXPECT_EQ(Text(form->tabEmrPtn().tabText(1)), "Evacuation patterns");
        EXPECT_EQ(Text(form->Panel(frmEmrSet::kPanelCoutP).Cmd[1]->text()), "Clear all");
        EXPECT_EQ(Text(form->optAfterFM(1).text()), "Keep the emergency state");
        EXPECT_EQ(Text(form->ApplyButton()->text()), "Apply");
        EXPECT_TRUE(form->picBase(0).isVisible());
        EXPECT_FALSE(form->picBase(1).isVisible());
        EXPECT_EQ(Text(form->txtPhName(0).text()), "Phase-1");
        EXPECT_EQ(Text(form->cmbEV(0).currentText()), "Fire");
        EXPECT_EQ(Text(form->cmbEV(1).currentText()), "Leave");
        EXPECT_EQ(form->cmbEV(0).count(), 3);
        EXPECT_EQ(Text(form->cmbTime().currentText()), "3min");
        // The list has 21 entries: 0 to 19 stand for 1 to 20 minutes and entry 20 for no limit.
        EXPECT_EQ(Text(form->cmbTime().itemText(20)), "No time limit");
        // Index 1 is phase 2, which is usable because phase 1 ends after 3 minutes.
        EXPECT_TRUE(form->picPhase(1).isEnabled());
        EXPECT_TRUE(form->optAfterFM(0).isChecked());
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        // Closing the dialog ends its event loop; without this, Run below would never return.
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdDialog, 0, 19);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 19);
}

TEST_F(EmrSetFormTest, RefusedPagesKeepThePageShown) {
    struct Case {
        int32_t option;
        int first;                 // page index shown at opening
        std::vector<int> refused;  // page indexes refused, one message each
    };
    for (const Case& c : {Case{0, 2, {0, 1}}, Case{3, 1, {0}}}) {
        SCOPED_TRACE(c.option);
        SetEvOption(c.option);
        Presenter.Boxes.clear();
        auto form = Form();
        ASSERT_EQ(form->tabEmrSet().currentIndex(), c.first);
        for (int page : c.refused) {
            // The tab bar has already moved when the form refuses the page, so the form has to set
            // the index back as well as keep the old page visible.
            form->tabEmrSet().setCurrentIndex(page);
            EXPECT_EQ(form->tabEmrSet().currentIndex(), c.first);
            EXPECT_TRUE(form->picBase(static_cast<int16_t>(c.first)).isVisible());
            EXPECT_FALSE(form->picBase(static_cast<int16_t>(page)).isVisible());
        }
        // One box per refusal, two for option 0 and one for option 3, also shows that setting the
        // tab back does not raise a second message.
        ASSERT_EQ(Presenter.Boxes.size(), c.refused.size());
        for (const auto& box : Presenter.Boxes) {
            EXPECT_NE(box.Text.find("not used"), std::string::npos) << box.Text;
        }
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
    }
}

TEST_F(EmrSetFormTest, PhaseTabsFollowTheDurationOfPhaseOne) {
    auto form = Form();
    form->tabEmrSet().setCurrentIndex(1);
    QTabBar& phases = form->tabPhase();
    // Phase 1 lasts 3 minutes and phase 2 has no limit, so phase 2 is the last one and phase 3
    // gets no tab.
    ASSERT_EQ(phases.count(), 2);
    EXPECT_EQ(Text(phases.tabText(1)), "Phase-2");
    phases.setCurrentIndex(1);
    EXPECT_EQ(Text(form->txtEVMsgName().text()), "Leave");
    EXPECT_EQ(Text(form->txtContTime().text()), "No time limit");
    // Without a time limit phase 1 is the last: one tab, phase 2 disabled, tab 1 shown.
    form->cmbTime().SetListIndex(20);
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(phases.currentIndex(), 0);
    EXPECT_EQ(Text(form->txtContTime().text()), "No time limit");
    EXPECT_FALSE(form->picPhase(1).isEnabled());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_TRUE(Presenter.Boxes.empty());
    // Entry 4 stands for 5 minutes, since an entry is one less than its duration; with a limit
    // again on phase 1, the tab of phase 2 returns.
    form->cmbTime().SetListIndex(4);
    EXPECT_EQ(phases.count(), 2);
    EXPECT_EQ(Text(form->txtContTime().text()), "5min");
    EXPECT_TRUE(form->picPhase(1).isEnabled());
    form->cmdOK_Click();
    EXPECT_EQ(gfn_ProjectRows("SELECT Phase1_Continue FROM emr_tbl"), "5\n");
    form = Form();  // reopened, the dialog shows what was saved
    EXPECT_EQ(Text(form->cmbTime().currentText()), "5min");
}

TEST_F(EmrSetFormTest, PhaseMessagesGovernTheZonesOfEachPhaseTab) {
    // Phase 2 loses its message but gets a limit of 2 minutes, which is what gives phase 3 a tab.
    gsb_ProjectExec("UPDATE emr_tbl SET Phase2_EVNo=0, Phase2_Continue=2");
    auto form = Form();
    form->tabEmrSet().setCurrentIndex(1);
    FlexGridModel& list = form->msgEmrPtn().Model();
    FlexGridModel& zones = Grid(*form, frmEmrSet::kPanelZone);
    auto& zoneCmd = form->Panel(frmEmrSet::kPanelZone).Cmd;
    Click(list, 4);
    EXPECT_EQ(zones.TextMatrix(1, 3).toStdString(), "V");
    EXPECT_TRUE(zoneCmd[0]->isEnabled());
    // Phase 2 has no message: no marks, no buttons, and a toggle changes nothing.
    form->tabPhase().setCurrentIndex(1);
    EXPECT_EQ(Text(form->txtEVMsgName().text()), "(None)");
    EXPECT_FALSE(zoneCmd[0]->isEnabled());
    zones.SetRow(2);
    zones.UserDblClick();
    EXPECT_EQ(zones.TextMatrix(2, 3).toStdString(), "");
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    // Phase 3 needs no message and has no outputs.
    ASSERT_EQ(form->tabPhase().count(), 3);
    form->tabPhase().setCurrentIndex(2);
    EXPECT_TRUE(zoneCmd[0]->isEnabled());
    EXPECT_FALSE(form->Panel(frmEmrSet::kPanelCoutP).Fra->isEnabled());
    // Row 2 is still current from the refused toggle above, so this marks zone 2, which is bit 1
    // of the first zone byte: 0x02.
    zones.UserDblClick();
    EXPECT_EQ(zones.TextMatrix(2, 3).toStdString(), "V");
    EXPECT_EQ(form->Model().Work().EmrPtn[3].Phase3_Zone[0], 0x02);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
}

TEST_F(EmrSetFormTest, AZoneNamesThePatternAndTheEditorOpensOnASecondPress) {
    auto form = Form();
    form->activateWindow();
    form->tabEmrSet().setCurrentIndex(1);
    FlexGridModel& list = form->msgEmrPtn().Model();
    EXPECT_EQ(list.TextMatrix(4, 1).toStdString(), "P4");
    EXPECT_EQ(list.TextMatrix(10, 1).toStdString(), "");
    // A pattern out of use has no name to edit.
    Click(list, 10);
    // A second press on the selected row is what opens the name editor, so only this one could
    // have opened it.
    Click(list, 10);
    EXPECT_FALSE(form->txtName().isVisible());
    FlexGridModel& zones = Grid(*form, frmEmrSet::kPanelZone);
    zones.SetRow(3);
    // 32 is the space key, which toggles the zone as a double click does. Pattern 10 is still
    // selected, so it gains zone 3, comes into use and takes its default name. Zone 3 is bit 2,
    // hence the 4 read back from Phase1_Zone1 below.
    zones.UserKeyPress(32);
    EXPECT_EQ(list.TextMatrix(10, 1).toStdString(), "EMRPTN-10");
    EXPECT_EQ(list.ForeColorAt(10, 1), kLightYellow);
    // The selection moves from row 10 to row 4, so this press only selects; the next one on the
    // same row opens the editor.
    Click(list, 4);
    EXPECT_FALSE(form->txtName().isVisible());
    Click(list, 4);
    ASSERT_TRUE(form->txtName().isVisible());
    // The typed text replaces the old name: the result is Hall, not P4Hall.
    QTest::keyClicks(&form->txtName(), "Hall");
    QTest::keyClick(&form->txtName(), Qt::Key_Return);
    QApplication::processEvents();
    // Return must end only the name editor and not also trigger a button that closes the dialog.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(list.TextMatrix(4, 1).toStdString(), "Hall");
    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_NE(list.ForeColorAt(10, 1), kLightYellow);
    EXPECT_EQ(gfn_ProjectRows("SELECT EmrPtnID,Use,Name,Phase1_Zone1 FROM emrptn_tbl WHERE "
                              "EmrPtnID IN (4,10)"),
              "4|1|Hall|1\n10|1|EMRPTN-10|4\n");
}

TEST_F(EmrSetFormTest, BlocksOfOptionThreeKeepTheirRowsAndMessages) {
    // Pattern 103 is in the block 101 to 150, which is the second pattern tab under EV option 3,
    // so it appears there as list row 3.
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='Exit', Phase1_Zone1=1, EVNo=2 WHERE EmrPtnID=103");
    SetEvOption(3);
    auto form = Form();
    ASSERT_TRUE(form->picBase(1).isVisible());
    EXPECT_FALSE(form->tabPhase().isVisible());
    FlexGridModel& list = form->msgEmrPtn().Model();
    // Row 5 is selected in the first block so that the test can tell the blocks' rows apart: the
    // second block opens on its own row 1, and going back finds row 5 again.
    Click(list, 5);
    form->tabEmrPtn().setCurrentIndex(1);
    EXPECT_TRUE(form->cmbEV2(1).isVisible());
    EXPECT_FALSE(form->cmbEV2(0).isVisible());
    EXPECT_EQ(list.Row(), 1);
    EXPECT_EQ(list.TextMatrix(3, 1).toStdString(), "Exit");
    Click(list, 3);
    EXPECT_EQ(Text(form->cmbEV2(1).currentText()), "Leave");
    // None takes the pattern's zones and, with no output, its use and name.
    form->cmbEV2(1).SetListIndex(0);
    EXPECT_EQ(list.TextMatrix(3, 1).toStdString(), "");
    EXPECT_FALSE(form->Panel(frmEmrSet::kPanelZone).Cmd[0]->isEnabled());
    form->tabEmrPtn().setCurrentIndex(0);
    EXPECT_EQ(list.Row(), 5);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdOK_Click();
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,EVNo,Phase1_Zone1 FROM emrptn_tbl WHERE EmrPtnID=103"),
              "0|0|0\n");
}

TEST_F(EmrSetFormTest, OutputsPageMarksTheSequencesOutputs) {
    auto form = Form();
    form->tabEmrSet().setCurrentIndex(2);
    FlexGridModel& outs = Grid(*form, frmEmrSet::kPanelCout);
    // Eight outputs share a column, so output 9 is the first bit of Cout2 and the row reads 0|1.
    outs.SetRow(9);
    outs.UserDblClick();
    EXPECT_EQ(outs.TextMatrix(9, 3).toStdString(), "V");
    form->cmdApply_Click();
    EXPECT_EQ(gfn_ProjectRows("SELECT Cout1,Cout2 FROM emr_tbl"), "0|1\n");
    // Select all, twice: the second changes nothing and leaves Apply off.
    form->Panel(frmEmrSet::kPanelCout).Cmd[0]->click();
    // Applying here clears the edited state, so if Apply were enabled after the next click, that
    // click alone would be the cause.
    form->cmdApply_Click();
    form->Panel(frmEmrSet::kPanelCout).Cmd[0]->click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectRows("SELECT Cout1,Cout2 FROM emr_tbl"), "255|255\n");
}

TEST_F(EmrSetFormTest, WithoutTheSequenceRecordItsPagesTakeNoInput) {
    // The table stays readable and merely holds no record, unlike the tests that rename it to make
    // the read itself fail.
    gsb_ProjectExec("DELETE FROM emr_tbl");
    auto form = Form();
    EXPECT_FALSE(form->cmbEV(0).isEnabled());
    EXPECT_FALSE(form->fraEmrPtn(0).isEnabled());
    EXPECT_FALSE(form->fraEmrPtn(1).isEnabled());
    EXPECT_FALSE(form->Panel(frmEmrSet::kPanelCout).Fra->isEnabled());
    EXPECT_FALSE(form->optAfterFM(1).isEnabled());
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
}

TEST_F(EmrSetFormTest, AListThatCannotBeReadOpensEmptyAndNothingIsWrittenFromIt) {
    // The dialog opens on what it could read, after the box that names what it could not;
    // what needs the missing list takes no input, and a save writes nothing derived from it:
    // without the sequence record, patterns 1 to 50 are not cleaned from its messages.
    gsb_RegisterEmrSetCommands(nullptr);
    // Disabled holds the checks run on the open form, since each missing table blocks a different
    // part of the dialog.
    struct Case {
        std::string Table, Box;
        std::function<void(frmEmrSet&)> Disabled;
    };
    const std::vector<Case> cases = {
        {"emr_tbl", "The emergency broadcast settings cannot be read.",
         [](frmEmrSet& f) {
             EXPECT_FALSE(f.cmbEV(0).isEnabled());
             EXPECT_FALSE(f.fraEmrPtn(0).isEnabled());
             EXPECT_FALSE(f.Panel(frmEmrSet::kPanelCout).Fra->isEnabled());
         }},
        {"emrptn_tbl", "The emergency patterns cannot be read.",
         [](frmEmrSet& f) {
             // The sequence has its own table, so its message list stays usable without the
             // patterns.
             EXPECT_TRUE(f.cmbEV(0).isEnabled());
             EXPECT_FALSE(f.fraEmrPtn(0).isEnabled());
             EXPECT_FALSE(f.fraEmrPtn(1).isEnabled());
         }},
        {"zone_tbl", "The output zone settings cannot be read.",
         [](frmEmrSet& f) {
             EXPECT_TRUE(f.fraEmrPtn(0).isEnabled());
             EXPECT_FALSE(f.Panel(frmEmrSet::kPanelZone).Fra->isEnabled());
         }},
        {"cout_tbl", "The control output settings cannot be read.",
         [](frmEmrSet& f) {
             EXPECT_FALSE(f.Panel(frmEmrSet::kPanelCoutP).Fra->isEnabled());
             EXPECT_FALSE(f.Panel(frmEmrSet::kPanelCout).Fra->isEnabled());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        // Renaming makes the read fail but keeps the rows. Each case uses the same gone_tbl, so
        // the table must get its name back before the next case starts.
        gsb_ProjectExec("ALTER TABLE " + c.Table + " RENAME TO gone_tbl");
        // Taken after the renaming, so that the comparison shows only what the dialog itself
        // wrote.
        const std::string before = gfn_ProjectDump();
        const auto open = [] { gfn_Commands().Run(kCmdDialog, 0, 19); };
        EXPECT_TRUE(gfn_WhileModal<frmEmrSet>(open, [&](frmEmrSet& form) {
            ASSERT_EQ(Presenter.Boxes.size(), 1U);
            EXPECT_EQ(Presenter.Boxes[0].Text, c.Box);
            c.Disabled(form);
            // Both saving paths are tried on the incomplete data; OK also closes the dialog, which
            // lets the open call return.
            form.cmdApply_Click();
            form.cmdOK_Click();
        }));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole project dumps.
        EXPECT_TRUE(gfn_ProjectDump() == before);
        Presenter.Boxes.clear();
        gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO " + c.Table);
    }
}

TEST_F(EmrSetFormTest, WithoutItsSequenceReadTheFirstPatternsAreNotCleanedFromIt) {
    // Patterns 1 to 50 follow the phase messages of the sequence record. When that record
    // cannot be read, an edit of a pattern of the other blocks saves that pattern alone:
    // pattern 4 keeps its zones, its use and the keys and inputs that name it.
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='Exit', Phase1_Zone1=1, EVNo=2 WHERE EmrPtnID=103");
    SetEvOption(3);
    const std::string refs = gfn_ProjectRows(
        "SELECT (SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID=4), (SELECT COUNT(*) FROM cin_tbl "
        "WHERE EmrPtnID=4)");
    // There must be references to lose at the start; with none, the equal counts at the end would
    // prove nothing.
    ASSERT_NE(refs, "0|0\n");
    gsb_ProjectExec("ALTER TABLE emr_tbl RENAME TO gone_tbl");
    // Announced before Form(), because the box appears while the dialog is opening.
    Presenter.Expect("The emergency broadcast settings cannot be read.");
    auto form = Form();
    FlexGridModel& list = form->msgEmrPtn().Model();
    form->tabEmrPtn().setCurrentIndex(1);
    Click(list, 3);
    // Entry 0 is no message, which takes pattern 103 out of use and gives the save a real change
    // to write.
    form->cmbEV2(1).SetListIndex(0);
    ASSERT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdOK_Click();
    EXPECT_EQ(gfn_ProjectRows("SELECT Use FROM emrptn_tbl WHERE EmrPtnID=103"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,Name,Phase1_Zone1 FROM emrptn_tbl WHERE EmrPtnID=4"),
              "1|P4|1\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT (SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID=4), (SELECT "
                              "COUNT(*) FROM cin_tbl WHERE EmrPtnID=4)"),
              refs);
    gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO emr_tbl");
}

TEST_F(EmrSetFormTest, AFailedApplyStaysDirtyAndTheCancelAnswers) {
    auto form = Form();
    // Pattern 4 has only a phase 1 zone, so it depends on the message of phase 1, which entry 0
    // removes.
    form->cmbEV(0).SetListIndex(0);  // pattern 4 goes out of use
    FlexGridModel& list = form->msgEmrPtn().Model();
    EXPECT_EQ(list.TextMatrix(4, 1).toStdString(), "");
    const std::string before = gfn_ProjectDump();
    // The references in rmsw_tbl are cleared after the sequence and the patterns are written, so a
    // failure here means that writes already made must be undone too.
    Inject("rmsw_tbl", "UPDATE");
    form->cmdApply_Click();
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_TRUE(gfn_ProjectDump() == before);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText());
    // The trigger has to go, or the save answered with Yes at the end would fail as well.
    gsb_ProjectExec("DROP TRIGGER fail_rmsw_tbl_UPDATE");
    Presenter.Expect("Do you want to save the changes?");
    // Cancel leaves the dialog open with its edits, so the same question can be asked again and
    // answered with No.
    Presenter.Answers = {kResultCancel};
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    // Closing the window must ask the same question as the Cancel button.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(gfn_ProjectDump() == before);
    // Yes saves: the pattern and its references go.
    form = Form();
    // The new form has read the unchanged project again, so the edit must be repeated before there
    // is anything to save.
    form->cmbEV(0).SetListIndex(0);
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT Use FROM emrptn_tbl WHERE EmrPtnID=4"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID=4"), "0\n");
}

}  // namespace

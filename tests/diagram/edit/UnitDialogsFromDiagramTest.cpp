// The unit property dialogs opened from the real diagram: a slot button selects its slot, an
// RM added in the KZ dialog gets its property window afterwards, the button shows the saved
// name, and the save stands when the project is opened again.
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include "../../ui/QtTestApp.h"
#include "EditTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/SettingRecords.h"
#include "data/tables/PatternTables.h"
#include "data/tables/SystemUpdate.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbComboBox.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvCommands.h"
#include "settings/sv/frmSvFact.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/PathsAndLists.h"

namespace {

// Opens the real property dialogs by clicking buttons of the drawn diagram and checks what they
// show, what they save and what the diagram shows afterwards. Each click runs a modal dialog and
// returns when it closes, so a zero timer queued before the click does the user's part from inside
// the dialog's event loop. That callback finds the active modal form, checks it, edits it and ends
// it with OK or Cancel. Several tests then close and reopen the project to prove that the save
// reached the file.
class UnitDialogsFromDiagramTest : public EditTest {
  protected:
    void SetUp() override {
        // Widgets cannot be created before the application object exists.
        QtTestAppEnvironment::App();
        EditTest::SetUp();
        UseDeliveredMasterTables();
    }
};

TEST_F(UnitDialogsFromDiagramTest, TheSlotButtonOpensItsSlotAndNewRmsGetTheirWindows) {
    AddSystem();
    AddKz(1, {1});
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    AddRm(1, 1, 1);
    Draw();
    UseRmWindows();
    gsb_RegisterKzPropertyCommands(nullptr);
    bool seen = false;
    // Has to be queued before the click, which blocks until the dialog ends.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmKZProperty*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves the callback alone, not the test. The flag set after it tells the
        // test body that the right form really came up.
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgSlot().Model().Row(), 3);
        EXPECT_TRUE(form->optSlotSet(0).isChecked());
        form->optSlotSet(kKzOptRm).click();  // slot 3 becomes an RM input: a second RM
        form->cmdOK_Click();
    });
    const int16_t button = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 3, 1);
    cmdKZ_Click(button);
    ASSERT_TRUE(seen);
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl ORDER BY KZSlotNo"),
              "1|1|RM-1\n3|1|RM-2\n");
    // The new RM, the unit's second, gets its property window; the button its new caption.
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"open 1-3-1 0"}));
    EXPECT_EQ(g_MainChild.cmdKZ(button).Caption, "KZ-840RA");
    // Closes the window that the added RM got, so the group is empty before the project is closed.
    gsb_CtrlRMClose(1, 4);
    // The save stands when the project is opened again.
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    // The table counts from 0, so index 2 is slot 3 of KZ 1.
    EXPECT_EQ(g_KzSlotTbl[2].Module, 1);
}

TEST_F(UnitDialogsFromDiagramTest, TheSfSlotButtonOpensTheSfDialogOnItsSlot) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    Draw();
    gsb_RegisterSfPropertyCommands(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSFProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgSlot().Model().Row(), 4);
        EXPECT_EQ(form->Model().Work().SfId, 2);
        form->cmbModule().SetListIndex(1);  // an amplifier module
        form->cmdOK_Click();
    });
    const int16_t button = gfn_GetSFCmdIndex(g_SfCmdMng, 2, 4, 1);
    cmdSF_Click(button);
    ASSERT_TRUE(seen);
    EXPECT_EQ(g_MainChild.cmdSF(button).Caption, "KZ-840PA");
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    // Each SF unit takes ten entries counted from 0: SF 2, slot 4 is 10 + 4 - 1 = 13. List entry 1
    // of the module box is stored as module 2.
    EXPECT_EQ(g_SfSlotTbl[13].Module, 2);
    EXPECT_EQ(gfn_ProjectRows("SELECT SFId,SFSlotNo FROM amp_tbl"), "2|4\n");
}

TEST_F(UnitDialogsFromDiagramTest, SfSlotsWithoutTheirRowsShowEmptyAndTheOthersTheirOwn) {
    // A damaged file: SF 1 lacks slot 3's row, so by position slots 4 to 10 would take the
    // rows of slots 5 to 10 and of SF 2's slot 1; SF 2, the last unit, lacks slot 10's row.
    AddSystem();
    AddKz(1);
    AddSf(1, 1, {0, 0, 0, 7});
    AddCout(1, 4);
    AddSf(2, 1, {2});
    AddAmp(2, 1);
    gsb_ProjectExec(
        "DELETE FROM sfslot_tbl WHERE (SFId=1 AND SFSlotNo=3) OR "
        "(SFId=2 AND SFSlotNo=10)");
    // The rows are deleted behind the program's back, so the tables in memory must be read again
    // before drawing.
    ASSERT_EQ(gfn_ReadData(), 0);
    Draw();
    gsb_RegisterSfPropertyCommands(nullptr);
    // Kept to show that saving SF 1 leaves the rows of SF 2 untouched, which a save by position
    // would not.
    const std::string sf2 = gfn_ProjectRows("SELECT * FROM sfslot_tbl WHERE SFId=2");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSFProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        FlexGridModel& grid = form->msgSlot().Model();
        EXPECT_EQ(grid.TextMatrix(4, 1).toStdString(), "KZ-840PD");  // its own control outputs
        EXPECT_EQ(grid.TextMatrix(10, 1).toStdString(), "");
        EXPECT_EQ(grid.TextMatrix(3, 1).toStdString(), "");
        EXPECT_TRUE(form->cmbModule().isEnabled());
        grid.SetRow(3);
        form->msgSlot_Click();
        // Slot 3 has no row to hold a module, so the box is locked, and the model refuses the same
        // change with -2 when called directly.
        EXPECT_FALSE(form->cmbModule().isEnabled());
        EXPECT_EQ(form->Model().SetModule(3, 1), -2);
        grid.SetRow(10);
        form->msgSlot_Click();
        // Slot 10 has its row and is merely empty; moving there from slot 3 must unlock the box
        // again.
        EXPECT_TRUE(form->cmbModule().isEnabled());
        form->cmbModule().SetListIndex(1);  // an amplifier module
        form->cmdOK_Click();
    });
    cmdSF_Click(gfn_GetSFCmdIndex(g_SfCmdMng, 1, 4, 1));
    ASSERT_TRUE(seen);
    // Three slots are asked for and two rows come back: slot 4 keeps its 7, slot 10 becomes an
    // amplifier, and the save does not create the missing row of slot 3.
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo,Module FROM sfslot_tbl WHERE SFId=1 AND "
                              "SFSlotNo IN (3,4,10)"),
              "4|7\n10|2\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM sfslot_tbl WHERE SFId=2"), sf2);
    EXPECT_EQ(gfn_ProjectRows("SELECT SFId,SFSlotNo FROM amp_tbl ORDER BY SFId"), "1|10\n2|1\n");

    // The last unit opens on its missing slot, which takes no module.
    seen = false;
    // The flag was cleared above, so it proves this second dialog and not the first. It ends with
    // Cancel, as there is nothing to save.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSFProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_FALSE(form->cmbModule().isEnabled());
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(1, 1).toStdString(), "KZ-840PA");
        form->cmdCancel_Click();
    });
    cmdSF_Click(gfn_GetSFCmdIndex(g_SfCmdMng, 2, 10, 1));
    EXPECT_TRUE(seen);
}

TEST_F(UnitDialogsFromDiagramTest, TheFactorButtonOpensTheEditorOnKzOneInOperationMode) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    Draw();
    ASSERT_EQ(fnc_SystemUpdate(g_System), 0);  // seeds the patterns
    gsb_RegisterSupervisionCommands(nullptr);
    const int16_t own = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdSvFact);
    const int16_t other = gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdSvFact);
    g_SetMode = kModeConfig;
    // The buttons follow the mode only when they are refreshed, so each change of g_SetMode is
    // followed by this call.
    gsb_SetBtnEnabled(1);
    EXPECT_FALSE(g_MainChild.cmdKZ(own).Enabled);
    g_SetMode = kModeOperation;
    gsb_SetBtnEnabled(1);
    gsb_SetBtnEnabled(2);
    EXPECT_TRUE(g_MainChild.cmdKZ(own).Enabled);
    // Operation mode alone is not enough: the same button on KZ 2 stays disabled.
    EXPECT_FALSE(g_MainChild.cmdKZ(other).Enabled);
    EXPECT_TRUE(gfn_KzCmdDlgReady(kKzCmdSvFact));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSvFact*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->Model().Work().EditKzId, 1);
        // The double click on the KZ grid marks the factor for KZ 1; the row read back below has
        // Use and KZ at 1.
        form->Grid(kSvGridKZ).Model().UserDblClick();
        form->cmdOK_Click();
    });
    cmdKZ_Click(own);
    ASSERT_TRUE(seen);
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    // Read straight from the table, so the reopened project needs no gfn_ReadData first.
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, Name, KZ FROM svfact_tbl WHERE Use=1"),
              "1|1|SAVPF-1|1\n");
}

TEST_F(UnitDialogsFromDiagramTest, TheTimerButtonOpensTheTimerDialogOfItsUnit) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    Draw();
    gsb_RegisterTimerCommands(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmTimerSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->Model().KZId(), 2);
        form->chkST().click();
        form->cmdOK_Click();
    });
    // Taken before the click, because the check box flips whatever is stored: 0 has to come back
    // as 1, and any other value as 0.
    const int64_t summer = gfn_ProjectInt("SELECT SmrTmEnabled FROM system_tbl");
    // A value no dialog set here, so that a write to the result would show.
    g_DlgResult = 5;
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdTimer));
    ASSERT_TRUE(seen);
    EXPECT_EQ(g_DlgResult, 5);  // the timer dialog leaves it alone
    EXPECT_EQ(Hourglass.front(), true);
    EXPECT_FALSE(gfn_HourglassOn());
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    EXPECT_EQ(gfn_ProjectInt("SELECT SmrTmEnabled FROM system_tbl"), summer == 0 ? 1 : 0);
}

TEST_F(UnitDialogsFromDiagramTest, ThePatternButtonOpensThePatternDialogOfItsUnit) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    // The pattern belongs to KZ 2, the unit whose button is clicked, so finding its name in the
    // list shows that the dialog loaded that unit's patterns.
    typCOutPtn doors;
    gsb_InitCOutPtn(doors);
    doors.KZId = 2;
    doors.CoutPtnID = 1;
    doors.Use = 1;
    doors.Name = "Doors";
    ASSERT_EQ(gfn_OutPtnAddRs(doors), 0);
    Draw();
    gsb_RegisterPtnSetCommands(nullptr);
    ASSERT_TRUE(gfn_KzCmdDlgReady(kKzCmdPtn));
    gsb_SetHourglass(true);  // as the real diagram's hourglass does
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmPtnSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        // The pointer was set to the hourglass before the click, so the dialog must have been
        // given a normal one by the time the user can work in it.
        EXPECT_FALSE(gfn_HourglassOn());
        EXPECT_EQ(form->Model().Work().KzId, 2);
        EXPECT_EQ(form->List(kPtnCout).Model().TextMatrix(1, 1).toStdString(), "Doors");
        form->cmdCancel_Click();
    });
    g_DlgResult = 5;
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdPtn));
    ASSERT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 25);
    EXPECT_EQ(g_DlgResult, 5);  // the pattern dialog reports nothing
    EXPECT_EQ(Hourglass.front(), true);
}

}  // namespace

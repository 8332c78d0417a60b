// The RM key function dialog on screen (offscreen), on the fixture project and the built
// master text database: opening through the registry, captions, options, lists, the key
// clipboard, the name editor, the check lists and the 0/99 answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "RmPropTest.h"
#include "RmSwTest.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/TableReaders.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/RmWindows.h"
#include "platform/MessagePresenter.h"
#include "platform/Twips.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/rm/RmPropModel.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/rm/frmRMSW.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

// Puts the real dialog on top of the key function fixture. Tests either build the form with Form()
// and drive it directly, or run it modally through the command registry and act on it from a
// timer.
class RmSwFormTest : public RmSwTest {
  protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is created, so this comes before
        // everything else.
        QtTestAppEnvironment::App();
        RmSwTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
    }
    void TearDown() override {
        // The registry outlives a test; a command left in it would still be there for the next
        // one.
        gfn_Commands().Clear();
        RmSwTest::TearDown();
    }
    std::unique_ptr<frmRMSW> Form(int32_t swNo, int32_t kz = 1) {
        auto form = std::make_unique<frmRMSW>();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(form->Form_Load(Request(kz, 1, 1, swNo)));
        form->show();
        // Lets the pending show and layout events run, so that visibility and scroll position are
        // settled before a test looks at them.
        QApplication::processEvents();
        return form;
    }
    static const typRmSw& KeyOf(frmRMSW& f, int32_t swNo) {
        // Keys are numbered from 1 and stored from 0. Using at() makes a key number out of range
        // throw instead of reading past the vector.
        return f.Model().Work().RmSw.at(static_cast<size_t>(swNo - 1));
    }
    static std::string Cell(frmRMSW& f, int32_t row, int32_t col) {
        return f.msgRMSW().Model().TextMatrix(row, col).toStdString();
    }
    // A right click at the middle of a key-grid row.
    static void RightClick(frmRMSW& f, int32_t row) {
        const FlexGridModel& g = f.msgRMSW().Model();
        // Twips from the top of the grid: a row is 255 high and the header takes the first 255.
        // Row 5 with row 1 on top gives (5 - 1 + 1) * 255 + 120 = 1395, inside the band from 1275
        // to 1530. The row must be scrolled into view for this to hold.
        const float y = static_cast<float>((row - g.TopRow() + 1) * 255 + 120);
        f.msgRMSW().Model().Events.MouseDown(2, 0, 100, y);
    }
    static void Select(frmRMSW& f, int32_t row) {
        FlexGridModel& g = f.msgRMSW().Model();
        g.SelectRows(row, row);
        g.Events.SelChange();
    }
};

TEST_F(RmSwFormTest, OpensThroughTheRegistryOnTheRequestedKey) {
    // The key count is 15 of the RM itself plus 10 for each expansion unit: 15 + 9 * 10 = 105.
    gsb_AddFixtureMic(1, 1, 3, 0, 1, 9);  // an RM-6400 with nine expansion units: 105 keys
    gsb_RegisterRmSwCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdShell, 0, kShellRmSw));
    // The command takes no arguments: the unit, slot, RM and key to open are passed in these
    // globals, so they must be set before Run.
    g_CurKzId = 1;
    g_CurKzSlot = 1;
    g_CurRmNo = 3;
    g_CurRmDevice = 0;
    g_CmdBtnIdx = 1;
    g_CurRmSwNo = 25;
    bool seen = false;
    // Queued before Run, because Run blocks until the modal dialog closes; the shot fires inside
    // the dialog's own event loop. The flag proves that the checks really ran, since a lambda that
    // is never called would fail nothing.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmRMSW*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "RM key functions");
        EXPECT_EQ(form->Model().Work().SwCnt, 105);
        EXPECT_EQ(form->msgRMSW().Model().Row(), 25);
        EXPECT_EQ(form->msgRMSW().Model().TopRow(), 16);  // key 25 - 9
        EXPECT_EQ(form->optAbility(0).text().toStdString(), "None");
        EXPECT_EQ(form->optAbility(15).text().toStdString(), "Base stop");
        EXPECT_EQ(form->optAbility(16).text().toStdString(), "LAMP TEST");
        EXPECT_EQ(form->optAbility(18).text().toStdString(), "Password lock");
        EXPECT_EQ(form->optEmr(5).text().toStdString(), "Emergency recovery");
        EXPECT_EQ(form->optEmr(6).text().toStdString(), "Emergency EV mute");
        EXPECT_EQ(form->tabZone().tabText(1).toStdString(), "Control outputs");
        EXPECT_EQ(form->cmdCheck(1, 1).text().toStdString(), "Clear all");
        EXPECT_EQ(form->cmb(kCmbTimeOut).itemText(20).toStdString(), "No time-out");
        EXPECT_EQ(form->cmb(kCmbEmrPtn).itemText(0).toStdString(), "No pattern");
        EXPECT_EQ(form->cmb(kCmbResEV2).itemText(0).toStdString(), "No message");
        EXPECT_EQ(form->msgRMSW().Model().TextMatrix(0, 2).toStdString(), "Function");
        EXPECT_TRUE(form->optAbility(0).isChecked());
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        // Ends the modal loop so that Run can return. Nothing was changed, so no question comes
        // up.
        form->cmdCancel_Click();
    });
    // A marker value that the dialog would have to overwrite if it reported a result.
    g_DlgResult = -4;
    gfn_Commands().Run(kCmdShell, 0, kShellRmSw);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgResult, -4);  // the dialog reports no result
}

TEST_F(RmSwFormTest, AListThatCannotBeReadOpensEmptyAfterItsBox) {
    gsb_RegisterRmSwCommands(nullptr);
    g_CurKzId = 1;
    g_CurKzSlot = 1;
    g_CurRmNo = 1;
    g_CurRmDevice = 0;
    g_CmdBtnIdx = 1;
    g_CurRmSwNo = 1;
    // Renaming the table makes its read fail while its rows survive for the rename back at the
    // end.
    gsb_ProjectExec("ALTER TABLE outptn_tbl RENAME TO gone_tbl");
    // Taken after the rename, so the comparison below sees only what the dialog itself did to the
    // file.
    const std::string before = gfn_ProjectDump();
    EXPECT_TRUE(gfn_WhileModal<frmRMSW>(
        [] { gfn_Commands().Run(kCmdShell, 0, kShellRmSw); },
        [&](frmRMSW& form) {
            ASSERT_EQ(Presenter.Boxes.size(), 1U);
            EXPECT_EQ(Presenter.Boxes[0].Text, "The control output patterns cannot be read.");
            EXPECT_EQ(form.cmb(kCmbCoutPtn).count(), 1);  // the one blank entry
            // Option 2 stores an output pattern and has nothing to offer without the list; option
            // 1 uses the base patterns, which were read.
            EXPECT_FALSE(form.Model().Work().AbiEnabled[2]);
            EXPECT_TRUE(form.Model().Work().AbiEnabled[1]);
            EXPECT_TRUE(form.msgRMSW().isEnabled());
            form.cmdOK_Click();
        }));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole dumps.
    EXPECT_TRUE(gfn_ProjectDump() == before);
    gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO outptn_tbl");
}

TEST_F(RmSwFormTest, AnOptionShowsItsFrameAndFunctionAndListsStorePicks) {
    auto form = Form(2);
    // Option 12 is Talk. It stores function 17 with time-out 21, which is the "No time-out" entry
    // at index 20 of the list.
    form->optAbility(12).click();
    EXPECT_TRUE(form->fraAbility(12).isVisible());
    EXPECT_FALSE(form->fraAbility(8).isVisible());
    EXPECT_EQ(Cell(*form, 2, 2), "Talk");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->cmb(kCmbTimeOut).ListIndex(), 20);
    // The stored time-out is the list index plus one, so index 3 becomes 4.
    form->cmb(kCmbTimeOut).SetListIndex(3);
    EXPECT_EQ(KeyOf(*form, 2).Timeout, 4);
    // The push-to-talk lock and the time-out list share one field: choosing lock 1 stores time-out
    // 1, and the list has to follow to index 0.
    form->optLockPTT(1).click();
    EXPECT_EQ(KeyOf(*form, 2).Timeout, 1);
    EXPECT_EQ(form->cmb(kCmbTimeOut).ListIndex(), 0);

    // The emergency option starts on use 0 with the pattern list enabled. Moving to use 1 stores
    // code 20 and hands the enabling over to the warning message list.
    form->optAbility(kRmSwOptEmergency).click();
    EXPECT_TRUE(form->optEmr(0).isChecked());
    EXPECT_TRUE(form->cmb(kCmbEmrPtn).isEnabled());
    form->optEmr(1).click();
    EXPECT_EQ(KeyOf(*form, 2).Function, 20);
    EXPECT_FALSE(form->cmb(kCmbEmrPtn).isEnabled());
    EXPECT_TRUE(form->cmb(kCmbWarningEV).isEnabled());
    EXPECT_EQ(Cell(*form, 2, 2), "Emergency");
}

TEST_F(RmSwFormTest, TheKeyClipboardKeepsKeyNumbersAndGuardsKeyOne) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Form(2);
    form->optAbility(12).click();  // key 2: Talk
    // The script holds the menu entry the popup answers with: 0 copies, 1 cuts, 3 pastes, 5 undoes
    // and -1 picks nothing.
    popup.Script = {0};            // copy
    RightClick(*form, 2);
    Select(*form, 5);
    popup.Script = {3};  // paste onto key 5
    RightClick(*form, 5);
    EXPECT_EQ(KeyOf(*form, 5).Function, 17);
    // A paste takes over the function but not the key number, which says which key the record
    // belongs to.
    EXPECT_EQ(KeyOf(*form, 5).SWNo, 5);
    EXPECT_EQ(Cell(*form, 5, 2), "Talk");
    EXPECT_TRUE(form->optAbility(12).isChecked());

    Select(*form, 1);
    popup.Script = {3};  // paste onto key 1: refused
    // Key 2's Talk function is still on the clipboard. Key 1 accepts no function or an emergency
    // function only, so it must keep function 0 and stay unflagged.
    RightClick(*form, 1);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(),
              "Only a key without a function or with an emergency function can be "
              "pasted onto key 1.");
    EXPECT_EQ(KeyOf(*form, 1).Function, 0);
    EXPECT_EQ(form->Model().Work().Chg[0], kFalse);
    // Paste and the undo of key 5 are still offered.
    popup.Script = {-1};
    RightClick(*form, 1);
    // The flags follow the menu entries, so index 3 is paste and index 5 is undo. The refused
    // paste must have neither emptied the clipboard nor replaced the undo step.
    EXPECT_EQ(popup.Shown.back(), (std::vector<bool>{true, true, true, true, false, true}));

    Select(*form, 5);
    popup.Script = {5};  // undo: key 5, not the refused key 1
    RightClick(*form, 5);
    EXPECT_EQ(KeyOf(*form, 1).Function, 0);
    EXPECT_EQ(KeyOf(*form, 5).Function, 0);
    EXPECT_EQ(Cell(*form, 5, 2), "None");
    // The undo puts the old values back but leaves the key flagged, so the next save still covers
    // it.
    EXPECT_EQ(form->Model().Work().Chg[4], kTrue);

    // An emergency key goes onto key 1; a cut leaves its key without function and name.
    Select(*form, 6);
    form->optAbility(kRmSwOptEmergency).click();
    // Emergency use 5 is the recovery use with code 11, the value key 1 must hold after the paste.
    form->optEmr(5).click();
    popup.Script = {1};  // cut key 6
    RightClick(*form, 6);
    EXPECT_EQ(KeyOf(*form, 6).Function, 0);
    EXPECT_EQ(KeyOf(*form, 6).Name, "");
    Select(*form, 1);
    popup.Script = {3};
    RightClick(*form, 1);
    EXPECT_EQ(KeyOf(*form, 1).Function, 11);
    EXPECT_EQ(KeyOf(*form, 1).SWNo, 1);
    EXPECT_EQ(Cell(*form, 1, 2), "Emergency");
}

TEST_F(RmSwFormTest, TheNameEditorOpensOnTheSelectedRowAndEnterStaysInTheDialog) {
    auto form = Form(3);
    // Keyboard focus goes only to widgets of the active window, and the name editor depends on it.
    QApplication::setActiveWindow(form.get());
    const auto click = [&](int32_t row) {
        const FlexGridModel& g = form->msgRMSW().Model();
        const QPoint at(gfn_TwipsToPixels(350 + 200),
                        gfn_TwipsToPixels(255 + (row - g.TopRow()) * 255 + 120));
        // Apart in time, so that two clicks are two clicks and not a double click.
        QTest::mouseClick(form->msgRMSW().viewport(), Qt::LeftButton, {}, at, 600);
        QApplication::processEvents();
    };
    click(5);  // a press that moves the selection only selects
    EXPECT_EQ(form->msgRMSW().Model().Row(), 5);
    EXPECT_EQ(form->Model().Row(), 5);
    EXPECT_FALSE(form->txtSWName().isVisible());
    // The same spot again: a click on the row that is already selected opens the editor.
    click(5);
    ASSERT_TRUE(form->txtSWName().isVisible());
    // Typing goes straight through to the grid cell and enables Apply, before the editor is left.
    form->txtSWName().TypeText("Hall");
    EXPECT_EQ(Cell(*form, 5, 1), "Hall");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Enter in a Qt dialog normally presses the default button, which here would save and close.
    // It must only end the editing, so the name is in the model but not yet in the file.
    QTest::keyClick(&form->txtSWName(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(KeyOf(*form, 5).Name, "Hall");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE Name='Hall'"), 0);
}

TEST_F(RmSwFormTest, SpaceTogglesAZoneOfTheKey) {
    auto form = Form(3);
    form->optAbility(kRmSwOptZoneSelect).click();
    FlexGridModel& zones = form->msgZone().Model();
    // Row 10 stands for bit 9 of the zone map: byte 1, bit 1, value 2.
    zones.SetRow(10);
    QTest::keyClick(&form->msgZone(), Qt::Key_Space);
    EXPECT_EQ(KeyOf(*form, 3).Zone[1], 2);
    EXPECT_EQ(zones.TextMatrix(10, 3).toStdString(), "V");
    int32_t enter = 13;  // the grid's own handler toggles nothing on Enter
    zones.Events.KeyPress(enter);
    EXPECT_EQ(KeyOf(*form, 3).Zone[1], 2);
    // The first index is the page (0 zones, 1 outputs), the second the button (0 select all, 1
    // clear all).
    form->cmdCheck(0, 1).click();  // clear all
    EXPECT_EQ(KeyOf(*form, 3).Zone[1], 0);
    EXPECT_EQ(zones.TextMatrix(10, 3).toStdString(), "");
}

TEST_F(RmSwFormTest, AUnitWithoutSfUnitTicksNoZoneByKeyOrButton) {
    auto form = Form(2, 3);
    form->optAbility(kRmSwOptZoneSelect).click();
    FlexGridModel& zones = form->msgZone().Model();
    // Tries the ways a zone can be ticked, one after the other: the space bar, a double click and
    // the select-all button. Unit 3 has no SF unit, so the key's map must stay empty and the tick
    // column blank.
    zones.SetRow(1);
    QTest::keyClick(&form->msgZone(), Qt::Key_Space);
    zones.Events.DblClick();
    form->cmdCheck(0, 0).click();  // select all
    EXPECT_EQ(KeyOf(*form, 2).Zone, typZoneMap{});
    for (int32_t r = 1; r <= zones.Rows() - 1; ++r) {
        EXPECT_EQ(zones.TextMatrix(r, 3).toStdString(), "") << r;
    }
}

TEST_F(RmSwFormTest, AnRmWithoutKeysShowsAStarAndEditsNothing) {
    // Removes the keys but keeps the RM, so the dialog has an RM to open and nothing to edit.
    gsb_ProjectExec("DELETE FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=2");
    frmRMSW form;
    ASSERT_TRUE(form.Form_Load(Request(1, 1, 2, 1)));
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(Cell(form, 1, 0), " * ");
    EXPECT_FALSE(form.msgRMSW().isEnabled());
    for (int i = 0; i < kRmSwOptions; ++i) {
        EXPECT_FALSE(form.fraAbility(i).isVisible()) << i;
    }
    // The click must not count as a change; otherwise OK would have something to save and Apply
    // would light up.
    form.optAbility(12).click();
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(RmSwFormTest, TheAnswersToTheQuestionAndAFailedSave) {
    auto form = Form(4);
    // Makes the dialog dirty, which is what brings up the question. Cancel then keeps the dialog
    // open, and No closes it without writing.
    form->optAbility(14).click();
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT Function FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND "
                              "RMNo=1 AND SWNo=4"),
              "0");

    // The new dialog is built before the old one is destroyed by the assignment. It reads key 4
    // from the file, where No has left function 0.
    form = Form(4);
    form->optAbility(14).click();
    Presenter.Expect("The project database cannot be updated.");
    Inject("rmsw_tbl", "UPDATE", "");
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    form->close();  // the close box asks; the save fails and the dialog stays
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Still flagged after the failure, so the next OK tries the same key again.
    EXPECT_EQ(form->Model().Work().Chg[3], kTrue);
    Presenter.Expect("The project database cannot be updated.");
    form->cmdOK_Click();  // OK with a failing save stays open too
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    gsb_ProjectExec("DROP TRIGGER fail_rmsw_tbl_UPDATE");
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // Function 19 and chime 1 come from option 14. The name is the default the save gives an
    // unnamed key in use: slot, RM and key number.
    EXPECT_EQ(gfn_ProjectRows("SELECT Function, Name, ChimeNo FROM rmsw_tbl WHERE KZId=1 AND "
                              "KZSlotNo=1 AND RMNo=1 AND SWNo=4"),
              "19|SW-1-1-4|1\n");
}

TEST_F(RmSwFormTest, AKeyButtonOfAnRmWindowOpensItAndTheWindowShowsTheSavedNames) {
    const std::filesystem::path bin = std::filesystem::path(TERON_BUILT_MASTERDB).parent_path();
    for (const char* pic : {"TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"}) {
        std::filesystem::copy_file(bin / pic, Folder.File(pic));
    }
    gsb_RegisterRmSwCommands(nullptr);
    // The RM window loads from the diagram selection, so the list must be built and the RM
    // selected before Form_Load.
    gsb_BuildFixtureRmList(1);
    gsb_SelectFixtureRm(1, 1, 1);
    g_SetMode = 1;
    RecordingRmDiagram diagram;
    frmRMProperty window(&diagram);
    ASSERT_TRUE(window.Form_Load(0, true));
    window.show();
    QApplication::processEvents();
    // The window's key buttons count from 0, so button 2 belongs to key 3, the row the dialog must
    // open on.
    ASSERT_TRUE(window.cmdRMSW(2)->isEnabled());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmRMSW*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgRMSW().Model().Row(), 3);
        form->optAbility(12).click();
        form->cmdOK_Click();
    });
    // Returns only after the key dialog has closed, so the checks below see the finished save.
    window.cmdRMSW(2)->click();
    EXPECT_TRUE(seen);
    // The save gave the key its default name, and the open window must show it without being
    // loaded again.
    EXPECT_EQ(window.txtSWName(2)->Text(), "SW-1-1-3");
    EXPECT_EQ(gfn_ProjectText("SELECT Function FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND "
                              "RMNo=1 AND SWNo=3"),
              "17");
    window.close();
    gsb_ResetRmWindows();
    g_SetMode = 0;
}

}  // namespace

// The pattern dialog and the output-zone matrix on screen (offscreen), on the project of the
// unit property tests and the built master text database: opening from the pattern button,
// captions and pages, the name editor, check lists, source lists, the grid popup, the matrix
// and its hand-back, and the 0/99 answers.
#include <gtest/gtest.h>
#include <filesystem>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "GridClick.h"
#include "KzPropTest.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/MessagePresenter.h"
#include "platform/OleColor.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/ptn/frmMatrix.h"
#include "settings/ptn/frmPtnSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

// Fixture for the dialog tests on KZ unit 1. In the pattern lists the grid row equals the pattern
// id, while the model counts patterns from 0, so row 3, CoutPtnID 3 and model index 2 are the same
// pattern. A form reads the project when it is made, so a test seeds its rows and sets g_CurKzId
// before it calls Form().
class PtnSetFormTest : public KzPropTest {
  protected:
    // The QApplication comes first because Qt allows no widget before it exists. Output pattern 3
    // is then seeded as "Doors" with Cout1=1, which shows as a "V" in row 1 of the output list;
    // several tests below lean on that name and that one output.
    void SetUp() override {
        QtTestAppEnvironment::App();
        KzPropTest::SetUp();
        gsb_ProjectExec("UPDATE outptn_tbl SET Use=1, Name='Doors', Cout1=1 WHERE CoutPtnID=3");
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        g_CurKzId = 1;
    }
    void TearDown() override {
        // The command registry is global and two tests register the dialog in it, so it is emptied
        // before the base class tears the project down; otherwise the commands would still be
        // there for the next test.
        gfn_Commands().Clear();
        KzPropTest::TearDown();
    }
    // The caller owns the dialog. With form = Form() the new dialog is built before the old one is
    // destroyed, so both exist for a moment.
    std::unique_ptr<frmPtnSet> Form() { return gfn_ShownForm<frmPtnSet>(); }
    static float Y(int32_t row) { return static_cast<float>(row * 255 + 120); }
    // Text colour of a pattern name changed since the last save, in OLE order with red in the low
    // byte: red FF, green FF, blue 80.
    static constexpr uint32_t kLightYellow = 0x80FFFF;
};

// Goes through the command registry instead of Form(), so that the registration, the hourglass and
// the modal run are covered as well.
TEST_F(PtnSetFormTest, OpenedFromThePatternButtonOnItsFirstPage) {
    gsb_RegisterPtnSetCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 25));
    gsb_SetHourglass(true);  // as the diagram's button sets it
    bool seen = false;
    // Run below returns only after the modal dialog closes, so the checks are queued first and
    // fire inside the dialog's own event loop. A failing ASSERT leaves just this lambda, not the
    // test, which is why seen is checked after Run.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmPtnSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_FALSE(gfn_HourglassOn()) << "the loaded dialog shows the default pointer";
        EXPECT_EQ(form->windowTitle().toStdString(), "Pattern Settings");
        QTabBar& tabs = form->tabPtnSet();
        ASSERT_EQ(tabs.count(), 5);
        EXPECT_EQ(tabs.tabText(0).toStdString(), "Control output");
        EXPECT_EQ(tabs.tabText(4).toStdString(), "Volume");
        EXPECT_EQ(form->optSetObj(1).text().toStdString(), "Output");
        EXPECT_EQ(form->cmdEdt().text().toStdString(), "Edit");
        EXPECT_TRUE(form->Page(kPtnCout).Pic->isVisible());
        EXPECT_FALSE(form->Page(kPtnInt).Pic->isVisible());
        // Only used patterns show their names; the first pattern's outputs are shown.
        FlexGridModel& list = form->List(kPtnCout).Model();
        // One header row plus fifty output patterns; the base list further down has twenty
        // patterns, hence 21 rows.
        EXPECT_EQ(list.Rows(), 51);
        EXPECT_EQ(list.TextMatrix(3, 1).toStdString(), "Doors");
        EXPECT_EQ(form->List(kPtnBase).Model().Rows(), 21);
        EXPECT_EQ(form->SourceCombo(kPtnInt).itemText(0).toStdString(), "(None)");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        form->tabPtnSet().setCurrentIndex(2);
        EXPECT_TRUE(form->Page(kPtnEV).Pic->isVisible());
        EXPECT_FALSE(form->Page(kPtnCout).Pic->isVisible());
        // Ends the modal loop so that Run can return; with nothing changed no question is asked.
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdDialog, 0, 25);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 25);
}

// One unreadable table must cost the user that page and no other: the volume frames are disabled,
// the output page stays usable, and OK still closes the dialog.
TEST_F(PtnSetFormTest, AFailedReadOpensWithThatPageDisabledAndEndsTheHourglass) {
    gsb_RegisterPtnSetCommands(nullptr);
    gsb_ProjectExec("ALTER TABLE volptn_tbl RENAME TO gone_tbl");
    // Taken after the rename, so the comparison at the end shows what the dialog wrote and not the
    // test's own change.
    const std::string before = gfn_ProjectDump();
    gsb_SetHourglass(true);
    const auto open = [] { gfn_Commands().Run(kCmdDialog, 0, 25); };
    EXPECT_TRUE(gfn_WhileModal<frmPtnSet>(open, [&](frmPtnSet& form) {
        EXPECT_FALSE(gfn_HourglassOn());
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, "The volume patterns cannot be read.");
        EXPECT_FALSE(form.Page(kPtnVol).Fra[0]->isEnabled());
        EXPECT_FALSE(form.Page(kPtnVol).Fra[1]->isEnabled());
        EXPECT_TRUE(form.Page(kPtnCout).Fra[0]->isEnabled());
        EXPECT_EQ(form.List(kPtnCout).Model().Rows(), 51);
        // OK with the volume patterns unread must not write them back as empty rows; the dump has
        // to stay the same.
        form.cmdOK_Click();
    }));
    EXPECT_TRUE(gfn_ProjectDump() == before);
}

TEST_F(PtnSetFormTest, ASecondClickEditsTheNameAndEnterNeverPressesOk) {
    // The dialog opens on pattern 1, which needs to be in use to have an editable name.
    gsb_ProjectExec("UPDATE outptn_tbl SET Use=1, Name='Hall' WHERE KZId=1 AND CoutPtnID=1");
    auto form = Form();
    // Qt gives the keyboard focus only within the active window, and the name editor needs it.
    form->activateWindow();
    FlexGridModel& list = form->List(kPtnCout).Model();
    FlexGridModel& outs = form->CheckGrid(kPtnCout, 0).Model();
    // The first pattern is shown at opening: one click edits its name.
    Click(list, 1);
    ASSERT_TRUE(form->NameBox(kPtnCout).isVisible());
    EXPECT_EQ(form->NameBox(kPtnCout).Text(), "Hall");
    Click(list, 3);  // another row closes the editor and shows that pattern
    // Output 1 is on for pattern 3 from SetUp, so this "V" proves that the output list followed
    // the click to row 3.
    EXPECT_EQ(outs.TextMatrix(1, 3).toStdString(), "V");
    EXPECT_FALSE(form->NameBox(kPtnCout).isVisible());
    Click(list, 3);
    ASSERT_TRUE(form->NameBox(kPtnCout).isVisible());
    EXPECT_EQ(form->NameBox(kPtnCout).Text(), "Doors");
    // The typed letters replace the old name: the list must read "Gate" afterwards, with nothing
    // left of "Doors".
    QTest::keyClicks(&form->NameBox(kPtnCout), "Gate");
    // Return can press a Qt dialog's default button. Here it must end the name editor and leave
    // the dialog open; the events are processed first so that a delayed close would show.
    QTest::keyClick(&form->NameBox(kPtnCout), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->NameBox(kPtnCout).isVisible());
    EXPECT_EQ(list.TextMatrix(3, 1).toStdString(), "Gate");
    EXPECT_EQ(form->Model().NameOf(kPtnCout, 2), "Gate");
    EXPECT_EQ(list.ForeColorAt(3, 1), kLightYellow);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // The edit lives in the model until Apply or OK, so the table still holds the old name.
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM outptn_tbl WHERE KZId=1 AND CoutPtnID=3"), "Doors");
    // A pattern out of use has no name to edit.
    Click(list, 4);
    Click(list, 4);
    EXPECT_FALSE(form->NameBox(kPtnCout).isVisible());
    EXPECT_EQ(outs.TextMatrix(1, 3).toStdString(), "");
}

// Follows one pattern through its states: the first output puts it in use under a default name,
// taking the last one off frees it again, and both Apply and OK write the outputs as bits.
TEST_F(PtnSetFormTest, CheckListsToggleAndButtonsThenOkSaves) {
    auto form = Form();
    FlexGridModel& list = form->List(kPtnCout).Model();
    FlexGridModel& outs = form->CheckGrid(kPtnCout, 0).Model();
    Click(list, 5);
    // A double-click or Space acts on the grid's current row, so the row is set first.
    outs.SetRow(2);
    outs.UserDblClick();
    EXPECT_EQ(outs.TextMatrix(2, 3).toStdString(), "V");
    EXPECT_EQ(list.TextMatrix(5, 1).toStdString(), "OUTPTN-5");
    EXPECT_EQ(list.ForeColorAt(5, 1), kLightYellow);
    outs.UserKeyPress(32);  // Space undoes it: out of use again
    EXPECT_EQ(outs.TextMatrix(2, 3).toStdString(), "");
    EXPECT_EQ(list.TextMatrix(5, 1).toStdString(), "");
    form->CheckButton(kPtnCout, 0, 0).click();
    EXPECT_EQ(outs.TextMatrix(16, 3).toStdString(), "V");
    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_NE(list.ForeColorAt(5, 1), kLightYellow);  // saved: no longer drawn as changed
    // Apply saved all sixteen outputs as on. Switching output 3 off now leaves OK a change of its
    // own to save.
    outs.SetRow(3);
    outs.UserDblClick();
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    // Cout1 holds outputs 1 to 8 and Cout2 holds 9 to 16, lowest bit first. All on is 255 and 255;
    // output 3 is bit value 4, so Cout1 ends as 255 - 4 = 251.
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,Name,Cout1,Cout2 FROM outptn_tbl WHERE KZId=1 AND "
                              "CoutPtnID=5"),
              "1|OUTPTN-5|251|255\n");

    // Reopened, the dialog shows what was saved.
    form = Form();
    EXPECT_EQ(form->List(kPtnCout).Model().TextMatrix(5, 1).toStdString(), "OUTPTN-5");
    Click(form->List(kPtnCout).Model(), 5);
    EXPECT_EQ(form->CheckGrid(kPtnCout, 0).Model().TextMatrix(9, 3).toStdString(), "V");
    EXPECT_EQ(form->CheckGrid(kPtnCout, 0).Model().TextMatrix(3, 3).toStdString(), "");
}

// A name the user gave that begins with the kind's prefix is the user's: "All on" and OK keep
// it, while a default name follows the pattern's number.
TEST_F(PtnSetFormTest, AllOnAndOkKeepAUsersNameThatBeginsWithThePrefix) {
    gsb_ProjectExec(
        "UPDATE outptn_tbl SET Use=1, Name='OUTPTN-Bell', Cout1=1 WHERE KZId=1 AND "
        "CoutPtnID=2");
    // Prefix plus a number counts as a default name even when the number belongs to another
    // pattern, so pattern 4 is renamed from "OUTPTN-9" to "OUTPTN-4". "OUTPTN-Bell" has no number
    // after the prefix and stays.
    gsb_ProjectExec(
        "UPDATE outptn_tbl SET Use=1, Name='OUTPTN-9', Cout1=1 WHERE KZId=1 AND "
        "CoutPtnID=4");
    auto form = Form();
    FlexGridModel& list = form->List(kPtnCout).Model();
    EXPECT_EQ(list.TextMatrix(2, 1).toStdString(), "OUTPTN-Bell");
    for (int32_t row : {2, 4}) {
        Click(list, row);
        ASSERT_EQ(form->CheckButton(kPtnCout, 0, 0).text().toStdString(), "All on");
        form->CheckButton(kPtnCout, 0, 0).click();
    }
    EXPECT_EQ(list.TextMatrix(2, 1).toStdString(), "OUTPTN-Bell");
    EXPECT_EQ(list.TextMatrix(4, 1).toStdString(), "OUTPTN-4");
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT CoutPtnID, Use, Name FROM outptn_tbl WHERE KZId=1 AND "
                              "CoutPtnID IN (2,4) ORDER BY CoutPtnID"),
              "2|1|OUTPTN-Bell\n4|1|OUTPTN-4\n");
}

TEST_F(PtnSetFormTest, AnInterruptTakesZonesOnlyOnceItHasASource) {
    auto form = Form();
    form->tabPtnSet().setCurrentIndex(kPtnInt);
    VbComboBox& source = form->SourceCombo(kPtnInt);
    // The "none" entry and the unit's one music source.
    ASSERT_EQ(source.count(), 2);
    FlexGridModel& zones = form->CheckGrid(kPtnInt, 0).Model();
    FlexGridModel& list = form->List(kPtnInt).Model();
    zones.SetRow(3);
    zones.UserDblClick();
    EXPECT_EQ(zones.TextMatrix(3, 3).toStdString(), "");
    EXPECT_FALSE(form->ApplyButton()->isEnabled());

    source.SetListIndex(1);
    // Row 3 is still current, so this is the very double-click that was refused above; the chosen
    // source is all that differs.
    zones.UserDblClick();
    EXPECT_EQ(zones.TextMatrix(3, 3).toStdString(), "V");
    EXPECT_EQ(list.TextMatrix(1, 1).toStdString(), "INTPTN-1");
    // Showing another pattern and coming back positions the source list on each one's source.
    Click(list, 2);
    EXPECT_EQ(source.ListIndex(), 0);
    EXPECT_EQ(zones.TextMatrix(3, 3).toStdString(), "");
    Click(list, 1);
    EXPECT_EQ(source.ListIndex(), 1);
    EXPECT_EQ(zones.TextMatrix(3, 3).toStdString(), "V");
    // "None" empties the pattern.
    source.SetListIndex(0);
    EXPECT_EQ(zones.TextMatrix(3, 3).toStdString(), "");
    EXPECT_EQ(list.TextMatrix(1, 1).toStdString(), "");
}

// The popup script picks items by position: 0 copies, 3 pastes, 5 undoes. Shown records, for each
// popup opened, which of the six items were enabled.
TEST_F(PtnSetFormTest, PopupItemsAndPasteOnlyInTheListThatCopied) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Form();
    FlexGridModel& list = form->List(kPtnCout).Model();
    Click(list, 3);
    popup.Script = {0};  // copy
    Click(list, 3, 2);
    ASSERT_EQ(popup.Shown.size(), 1U);
    // On the selected row the first three items are enabled. Paste waits for a copy and Undo for a
    // change, and there has been neither.
    EXPECT_EQ(popup.Shown[0], (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(g_DlgId, 11);
    // The left click selects row 8 first, because a right click away from the selection does not
    // offer Paste.
    Click(list, 8);
    popup.Script = {3};  // paste
    Click(list, 8, 2);
    EXPECT_EQ(popup.Shown[1], (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(list.TextMatrix(8, 1).toStdString(), "Doors");
    EXPECT_EQ(form->CheckGrid(kPtnCout, 0).Model().TextMatrix(1, 3).toStdString(), "V");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Off the selection only the pending Undo is offered; it brings row 8 back and selects it.
    popup.Script = {5};
    Click(list, 12, 2);
    EXPECT_EQ(popup.Shown[2], (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(list.TextMatrix(8, 1).toStdString(), "");
    EXPECT_EQ(list.Row(), 8);
    EXPECT_EQ(form->CheckGrid(kPtnCout, 0).Model().TextMatrix(1, 3).toStdString(), "");
    // The interrupt list has no clipboard of its own.
    form->tabPtnSet().setCurrentIndex(kPtnInt);
    popup.Script = {};
    Click(form->List(kPtnInt).Model(), 1, 2);
    // Paste stays disabled although the output list holds a copy: a pattern of one kind cannot go
    // into the list of another.
    EXPECT_EQ(popup.Shown[3], (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(g_DlgId, 12);
    // The control-output list's clipboard reaches no grid after the dialog.
    form->tabPtnSet().setCurrentIndex(kPtnCout);
    // Returning to the output list brings its clipboard back into the shared grid flags. The flag
    // has to be set here, or finding it cleared after Cancel would prove nothing.
    Click(list, 8, 2);
    ASSERT_NE(g_GridClipFlag, kFalse);
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    EXPECT_EQ(g_GridClipFlag, kFalse);
    EXPECT_EQ(g_GridUndoFlag, kFalse);
}

// The base page's zones are read-only there and are edited in the matrix. The matrix hands its
// changes to the pattern dialog's model, and the database is left alone until that dialog saves.
TEST_F(PtnSetFormTest, TheMatrixOpensOnTheZoneRowAndItsApplyRedrawsTheBasePage) {
    gsb_ProjectExec("UPDATE baseptn_tbl SET Use=1, Name='Morning' WHERE KZId=1 AND BasePtnID=1");
    auto form = Form();
    form->tabPtnSet().setCurrentIndex(kPtnBase);
    FlexGridModel& zonesB = form->CheckGrid(kPtnBase, 0).Model();
    // The row selected here decides where the matrix opens.
    Click(zonesB, 5);
    zonesB.UserDblClick();  // read-only
    EXPECT_EQ(zonesB.TextMatrix(5, 3).toStdString(), "");
    bool seen = false;
    // Queued before the Edit click because the matrix is modal and cmdEdt_Click returns once it
    // has closed.
    QTimer::singleShot(0, [&] {
        auto* mtx = qobject_cast<frmMatrix*>(QApplication::activeModalWidget());
        ASSERT_NE(mtx, nullptr);
        seen = true;
        EXPECT_EQ(mtx->windowTitle().toStdString(), "Output Zone Settings");
        FlexGridModel& g = mtx->msgMatrix().Model();
        EXPECT_EQ(g.Row(), 5);
        EXPECT_EQ(g.Col(), 2);
        // Sources start at column 2, so one source makes three columns.
        EXPECT_EQ(g.Cols(), 3);  // one background-music source
        EXPECT_EQ(mtx->lblMusicName().text().toStdString(), "Ain-4");
        EXPECT_EQ(mtx->lblBasePtnName().text().toStdString(), "Morning");
        g.UserKeyPress(32);
        EXPECT_NE(g.PictureAt(5, 2), nullptr);
        mtx->cmdApply_Click();
        EXPECT_EQ(zonesB.TextMatrix(5, 3).toStdString(), "V");  // redrawn while open
        g.SetRow(6);
        g.UserDblClick();
        Presenter.Expect("Do you want to save the changes?");
        Presenter.Answers = {kResultNo};  // the second change is dropped
        mtx->cmdCancel_Click();
    });
    form->cmdEdt_Click();
    ASSERT_TRUE(seen);
    // The one question came from the matrix. Its No drops zone 6, but zone 5 had already been
    // handed back by Apply and stays.
    EXPECT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(zonesB.TextMatrix(5, 3).toStdString(), "V");
    EXPECT_EQ(zonesB.TextMatrix(6, 3).toStdString(), "");
    EXPECT_EQ(form->List(kPtnBase).Model().TextMatrix(1, 1).toStdString(), "Morning");
    // The zone handed back is an unsaved change of the pattern dialog, so Apply is enabled here.
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // The matrix wrote nothing; No in the pattern dialog keeps it so.
    const std::string zonesBefore = gfn_ProjectRows("SELECT * FROM basezone_tbl");
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM basezone_tbl"), zonesBefore);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM basezone_tbl WHERE Zone1<>0"), 0);
}

TEST_F(PtnSetFormTest, ApplyEmptiesTheShownSourceWithoutZoneAndKeepsItsOutputs) {
    // An interrupt pattern with a source and an output but no zone, a state that the save does not
    // keep.
    gsb_ProjectExec(
        "UPDATE intptn_tbl SET KZSlotNo=4, Use=1, Name='Music', Cout2=1 WHERE KZId=1 AND "
        "IntPtnID=1");
    auto form = Form();
    form->tabPtnSet().setCurrentIndex(kPtnInt);
    VbComboBox& source = form->SourceCombo(kPtnInt);
    ASSERT_EQ(source.ListIndex(), 1);
    // The incomplete interrupt pattern is not a change in itself; something has to be edited to
    // give Apply work.
    form->CheckGrid(kPtnCout, 0).Model().UserDblClick();  // any change, on another page
    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(source.ListIndex(), 0);
    EXPECT_EQ(form->List(kPtnInt).Model().TextMatrix(1, 1).toStdString(), "");
    EXPECT_EQ(form->CheckGrid(kPtnInt, 1).Model().TextMatrix(9, 3).toStdString(), "V");
    // Source, use and name are gone, the name as NULL and not as empty text. Cout2=1 is output 9,
    // the "V" in row 9 above, and it survives.
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,Use,Name,Cout2 FROM intptn_tbl WHERE KZId=1 AND "
                              "IntPtnID=1"),
              "0|0|<null>|1\n");
}

TEST_F(PtnSetFormTest, AFailedApplyKeepsTheChangesMarked) {
    auto form = Form();
    FlexGridModel& list = form->List(kPtnCout).Model();
    form->CheckGrid(kPtnCout, 0).Model().UserDblClick();
    const std::string before = gfn_ProjectDump();
    // Installs a trigger that makes updates of outptn_tbl fail. It is dropped by name further down
    // so that the same dialog can save after all.
    Inject("outptn_tbl", "UPDATE");
    Presenter.Expect("The project database cannot be updated.");
    form->cmdApply_Click();
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(list.ForeColorAt(1, 1), kLightYellow);
    EXPECT_FALSE(Presenter.Boxes.empty());
    // The failed save must leave no partial writes behind.
    EXPECT_TRUE(gfn_ProjectDump() == before);
    // Once the table takes writes again, OK saves what was kept.
    gsb_ProjectExec("DROP TRIGGER fail_outptn_tbl_UPDATE");
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM outptn_tbl WHERE KZId=1 AND CoutPtnID=1"),
              "OUTPTN-1");
}

TEST_F(PtnSetFormTest, CancelAsksOnlyWithChangesAndStaysOnCancel) {
    auto form = Form();
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Presenter.Boxes.empty());

    form = Form();
    form->CheckGrid(kPtnCout, 0).Model().UserDblClick();
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    // Closing the window takes the same path as Cancel: it asks, and Yes saves before the dialog
    // goes.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM outptn_tbl WHERE KZId=1 AND CoutPtnID=1"),
              "OUTPTN-1");

    // No writes nothing: pattern 3 taken out of use keeps its row and the input's reference.
    gsb_ProjectExec("UPDATE cin_tbl SET Function=1, CoutPtnID=3 WHERE SFId=0 AND TermNo=9");
    const std::string before = gfn_ProjectDump();
    form = Form();
    Click(form->List(kPtnCout).Model(), 3);
    form->CheckGrid(kPtnCout, 0).Model().SetRow(1);
    // Output 1 is the pattern's sole output, so switching it off takes the pattern out of use.
    form->CheckGrid(kPtnCout, 0).Model().UserDblClick();
    ASSERT_EQ(form->Model().UseOf(kPtnCout, 2), 0);
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(gfn_ProjectDump() == before);
}

TEST_F(PtnSetFormTest, AnotherUnitListsItsOwnZonesFromItsFirstBit) {
    g_CurKzId = 2;
    auto form = Form();
    EXPECT_FALSE(form->optSetObj(1).isEnabled());
    // A header row and unit 2's three zones.
    EXPECT_EQ(form->CheckGrid(kPtnInt, 0).Model().Rows(), 4);
    // No music source: only "none" and a blank base entry; Edit opens nothing.
    EXPECT_EQ(form->SourceCombo(kPtnInt).count(), 1);
    EXPECT_EQ(form->SourceCombo(kPtnBase).itemText(0).toStdString(), " ");
    // Had the matrix opened, this call would wait in its modal loop; without a music source it
    // returns at once.
    form->cmdEdt_Click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PtnSetFormTest, AUnitWithoutAnSfUnitSeesEveryZoneGreyed) {
    // SF unit 3 moves to unit 1: unit 2 then lists every zone, and none is its own.
    GiveSf3ToUnit1();
    g_CurKzId = 2;
    auto form = Form();
    FlexGridModel& zones = form->CheckGrid(kPtnEV, 0).Model();
    // A header row and all 23 zones of the project, where a unit with its own SF unit sees just
    // its own.
    ASSERT_EQ(zones.Rows(), 24);
    for (int32_t r : {1, 20, 23}) {
        EXPECT_EQ(zones.BackColorAt(r, 2), kSysButtonFace) << r;
    }
    // Unit 1 greys nothing.
    g_CurKzId = 1;
    form = Form();
    // Row 23 is the last zone, one of the rows that were grey for unit 2.
    EXPECT_NE(form->CheckGrid(kPtnEV, 0).Model().BackColorAt(23, 2), kSysButtonFace);
}

}  // namespace

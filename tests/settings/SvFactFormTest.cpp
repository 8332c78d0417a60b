// The supervision-factor editor on screen (offscreen), on the SF fixture and the built master
// text database: its opener, captions, pages, toggles, the list's name box and popup, and
// the save.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "SettingFixture.h"
#include "SfPropTest.h"
#include "data/model/TextUtil.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "data/tables/SystemUpdate.h"
#include "platform/OleColor.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/sv/SvCommands.h"
#include "settings/sv/frmSvFact.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

// Drives frmSvFact as a user would, through grid mouse and key events, Qt key clicks and popup
// picks, and compares what the widgets show, the work record behind the form and the rows left in
// svfact_tbl. The fixture extends the SF project with a master text copy, the pattern rows and a
// few input settings, then rereads it so that the global tables agree with the file. Edits a form
// is meant to show therefore come before its Form_Load; toggles then change the work record, and
// Apply or OK saves it. List row r stands for pattern r, held in SavPFRec[r - 1].
class SvFactFormTest : public SfPropTest {
  protected:
    void SetUp() override {
        // Qt needs an application object before the first widget is built, so this comes ahead of
        // the rest.
        QtTestAppEnvironment::App();
        SfPropTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        ASSERT_EQ(fnc_SystemUpdate(g_System), 0);  // seeds the 315 patterns
        gsb_ProjectExec("UPDATE kz_tbl SET Name='Main' WHERE KZId=1");
        // Two inputs with a gap between them, so that the external-fault grid gets rows whose
        // numbers differ from their input numbers: row 2 is input 3.
        gsb_ProjectExec(
            "UPDATE cin_tbl SET Function=28 WHERE KZId=1 AND SFId=0 AND TermNo IN (1, 3)");
        gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId=1 AND TermNo=1");
        // The statements above changed only the file; this reread brings the global tables in line
        // with it.
        ASSERT_EQ(gfn_ReadData(), 0);
        g_CurKzId = 1;
    }
    void TearDown() override {
        // The command registry outlives a test, so commands a test registered are removed before
        // the next one runs.
        gfn_Commands().Clear();
        g_CurKzId = 0;
        SfPropTest::TearDown();
    }
};

// The point of data row r of a grid, in twips from its inner corner (rows of 255 twips).
float RowY(const FlexGridModel& g, int32_t row) {
    // The first 255 skips the header row and 120 lands near the middle of the target row. With
    // TopRow 95, row 100 gives 255 + 5 * 255 + 120 = 1650. The row must already be scrolled into
    // view, since a row above TopRow gives a point in or above the header.
    return static_cast<float>(255 + (row - g.TopRow()) * 255 + 120);
}

// The whole path in one go: the registered command opens the dialog modally, a queued lambda
// checks and edits it, and OK ends the modal loop so that Run returns and the file can be read.
TEST_F(SvFactFormTest, OpensFromTheDiagramCodeAndSavesAToggle) {
    gsb_RegisterSupervisionCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 20));
    bool seen = false;
    // Queued before Run because Run does not return while the dialog is up; the lambda fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSvFact*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_FALSE(gfn_HourglassOn());
        EXPECT_EQ(form->windowTitle().toStdString(), "Supervision Factor Settings");
        // The sizes are in twips at 15 to the pixel, so the dialog measures 792 by 495 pixels.
        EXPECT_EQ(form->geometry().size(), QSize(11880 / 15, 7425 / 15));
        EXPECT_EQ(form->lblKZName().text().toStdString(), "Main");
        EXPECT_EQ(form->lblSavPF(7).text().toStdString(), "Control Output");
        std::vector<std::string> tabs;
        for (int t = 0; t < form->tabSavPF().count(); ++t) {
            tabs.push_back(form->tabSavPF().tabText(t).toStdString());
        }
        EXPECT_EQ(tabs, (std::vector<std::string>{"Equipment", "Amplifiers", "Speakers",
                                                  "Power Supply", "Control Inputs"}));
        EXPECT_EQ(form->Grid(kSvGridSF).Model().TextMatrix(0, 2).toStdString(), "Name");
        EXPECT_EQ(form->Grid(kSvGridCinFault).Model().TextMatrix(0, 1).toStdString(), "No.");
        // The 315 patterns and the header row.
        EXPECT_EQ(form->msgSavPF().Model().Rows(), 316);
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        // Double-click on the KZ row of pattern 1.
        FlexGridModel& kz = form->Grid(kSvGridKZ).Model();
        kz.UserMouseDown(1, 0, 100, RowY(kz, 1));
        kz.UserMouseUp(1, 0, 100, RowY(kz, 1));
        kz.UserDblClick();
        EXPECT_EQ(kz.TextMatrix(1, 3).toStdString(), "V");
        // Pattern 1 had no name; setting its first factor marks it used and fills in a default
        // name made from its number.
        EXPECT_EQ(form->msgSavPF().Model().TextMatrix(1, 1).toStdString(), "SAVPF-1");
        EXPECT_TRUE(form->optUse(1).isChecked());
        EXPECT_TRUE(form->ApplyButton()->isEnabled());
        // Besides saving, this ends the modal loop; with the dialog left open, Run would not come
        // back.
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    gsb_SetHourglass(true);  // as the diagram's button leaves it
    g_DlgId = 20;
    gfn_Commands().Run(kCmdDialog, 0, 20);
    // The checks inside the lambda count for nothing if no dialog came up, so this makes that case
    // fail.
    EXPECT_TRUE(seen);
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, Name, KZ FROM svfact_tbl WHERE Use<>0"),
              "1|1|SAVPF-1|1\n");
}

TEST_F(SvFactFormTest, PagesPanelsAndTabs) {
    // Index 1 is SF 2. Only the table in memory changes, after the fixture's reread, so another
    // reread would lose it.
    g_SfUnitTbl.at(1).SAmpUse = 1;
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    ASSERT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
    clsSvFactPages& pages = form.Pages();
    // No RM, no EV: those panels are off and show " * "; the rest have rows.
    EXPECT_FALSE(pages.Panel(0).isEnabled());
    EXPECT_FALSE(pages.Panel(1).isEnabled());
    EXPECT_EQ(form.Grid(kSvGridEV).Model().TextMatrix(1, 1).toStdString(), " * ");
    EXPECT_TRUE(pages.Panel(6).isEnabled());
    EXPECT_FALSE(pages.Panel(7).isVisible());
    EXPECT_TRUE(pages.Panel(12).isEnabled());
    // Standby amplifiers: only SF 2's row has height, numbered 1.
    FlexGridModel& samp = form.Grid(kSvGridSAmp).Model();
    // Rows of units without a standby amplifier stay in the grid at height 0, so the row index
    // remains the SF unit number while the shown numbers count only the visible rows.
    EXPECT_EQ(samp.RowHeight(1), 0);
    EXPECT_EQ(samp.TextMatrix(2, 1).toStdString(), "1");
    EXPECT_EQ(samp.RowHeight(3), 0);
    // External-fault rows are numbered by input position; DS rows are named per SF unit.
    FlexGridModel& ext = form.Grid(kSvGridExtFault).Model();
    EXPECT_EQ(ext.TextMatrix(2, 1).toStdString(), "3");
    // Each SF unit takes two rows, so the second supply of SF 3 is row (3 - 1) * 2 + 2 = 6.
    EXPECT_EQ(form.Grid(kSvGridDS).Model().TextMatrix(6, 2).toStdString(), "DS3-2");
    // Input 17 checks faults, 18 does not: its mark cell is grey.
    FlexGridModel& cin = form.Grid(kSvGridCinFault).Model();
    // The grid starts after the KZ unit's own sixteen inputs, so row 1 is the first input of SF
    // 1's module.
    EXPECT_EQ(cin.TextMatrix(1, 1).toStdString(), "17");
    EXPECT_NE(cin.BackColorAt(1, 0), cin.BackColorAt(2, 0));
    EXPECT_EQ(cin.BackColorAt(2, 0), static_cast<typOleColor>(kSysButtonFace));

    EXPECT_TRUE(pages.Page(0).isVisible());
    // Tab index to page index. Page 1 belongs to no tab and has to stay hidden throughout, which
    // the inner loop also checks.
    const std::vector<int> pageOfTab{0, 2, 3, 4, 5};
    // Runs downwards so that tab 0 is reached by a real change; selecting the tab that is already
    // current makes Qt send no change signal.
    for (int t = 4; t >= 0; --t) {
        form.tabSavPF().setCurrentIndex(t);
        for (int p = 0; p < clsSvFactPages::kPages; ++p) {
            EXPECT_EQ(pages.Page(p).isVisible(), p == pageOfTab[static_cast<size_t>(t)])
                << "tab " << t << " page " << p;
        }
    }
}

TEST_F(SvFactFormTest, DoubleClickAndSpaceToggleRefusedRowsDoNot) {
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, KZ=1, Name='Door' WHERE SvFactID=1");
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::processEvents();
    const typSvFactWork& w = form.Model().Work();

    // Space on amplifier row 2 sets it; Enter and letters do nothing.
    FlexGridModel& amp = form.Grid(kSvGridAmp).Model();
    amp.SetRow(2);
    amp.UserKeyPress(13);
    amp.UserKeyPress('a');
    EXPECT_EQ(w.SavPFRec[0].Amp[0], 0);
    amp.UserKeyPress(' ');
    // Factors are stored as bits, with row r at bit r - 1: row 2 is 1 << 1 = 2, and zone 7 below
    // is 1 << 6 = 64.
    EXPECT_EQ(w.SavPFRec[0].Amp[0], 2);
    EXPECT_EQ(amp.TextMatrix(2, 3).toStdString(), "V");
    EXPECT_NE(amp.PictureAt(2, 0), nullptr);
    EXPECT_EQ(form.msgSavPF().Model().TextMatrix(1, 1).toStdString(), "Door");

    // The speaker grid: the short column of zone 7, its marker in column 6.
    FlexGridModel& sp = form.Grid(kSvGridSpeaker).Model();
    sp.SetRow(7);
    sp.SetCol(3);
    sp.UserDblClick();
    EXPECT_EQ(w.SavPFRec[0].Sp_Short[0], 64);
    EXPECT_EQ(sp.TextMatrix(7, 6).toStdString(), "V");
    EXPECT_NE(sp.PictureAt(7, 3), nullptr);
    EXPECT_EQ(sp.PictureAt(7, 2), nullptr);
    // The keyboard cannot take the current cell into the hidden marker columns.
    sp.SetCol(4);
    // Events are delivered before and after the key, so that work posted by a column change has
    // finished by the time Col is read.
    QApplication::processEvents();
    sp.UserKeyDown(39, 0);
    QApplication::processEvents();
    EXPECT_EQ(sp.Col(), 4);
    // Back to the short column: the removal loop further down toggles the current cell, and from
    // column 4 it would set another factor instead of clearing this one.
    sp.SetCol(3);

    // A grey control-input-fault row is refused, an eligible one toggles bit 16.
    FlexGridModel& cin = form.Grid(kSvGridCinFault).Model();
    cin.SetRow(2);
    cin.UserDblClick();
    EXPECT_EQ(cin.TextMatrix(2, 3).toStdString(), "");
    cin.SetRow(1);
    cin.UserDblClick();
    // Input 17 is bit 16 counted from 0. With eight inputs to an element it falls in element 16 /
    // 8 = 2 at bit 0, hence the value 1.
    EXPECT_EQ(w.SavPFRec[0].CinFault[2], 1);

    // Removing every factor empties the typed name and shows the pattern unused.
    for (FlexGridModel* g : {&amp, &sp, &cin}) {
        g->UserDblClick();
    }
    FlexGridModel& kz = form.Grid(kSvGridKZ).Model();
    kz.UserDblClick();
    EXPECT_EQ(w.SavPFRec[0].Use, 0);
    EXPECT_EQ(form.msgSavPF().Model().TextMatrix(1, 1).toStdString(), "");
    EXPECT_TRUE(form.optUse(0).isChecked());
    EXPECT_EQ(w.SavPFChg[0], kTrue);
}

TEST_F(SvFactFormTest, TheNameBoxRenamesAndEnterNeverPressesOk) {
    // The pattern has to be in use, because the name box does not open on an unused one.
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, KZ=1, Name='SAVPF-1' WHERE SvFactID=1");
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    // Key clicks and focus changes depend on an active window, which the offscreen form is not
    // certain to become by itself.
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    FlexGridModel& list = form.msgSavPF().Model();
    list.UserMouseDown(1, 0, 800, RowY(list, 1));
    list.UserMouseUp(1, 0, 800, RowY(list, 1));
    QApplication::processEvents();
    ASSERT_TRUE(form.txtName().Visible());
    // The typed text replaces the old name instead of extending it, so the box must open with its
    // text selected.
    QTest::keyClicks(&form.txtName(), "Hall");
    EXPECT_EQ(form.Model().Work().SavPFRec[0].Name, "Hall");
    EXPECT_EQ(list.TextMatrix(1, 1).toStdString(), "Hall");
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    // The name stops at 60 bytes; Backspace still works.
    QTest::keyClicks(&form.txtName(), QString(70, 'x'));
    // The box already holds the four letters of Hall, so 56 of the 70 typed characters fit and the
    // rest are dropped.
    EXPECT_EQ(form.Model().Work().SavPFRec[0].Name.size(), 60U);
    QTest::keyClick(&form.txtName(), Qt::Key_Backspace);
    EXPECT_EQ(form.Model().Work().SavPFRec[0].Name.size(), 59U);
    form.txtName().selectAll();
    QTest::keyClicks(&form.txtName(), "Hall");
    // Return closes only the name box. The form must stay visible, which shows that the key did
    // not reach the OK button.
    QTest::keyClick(&form.txtName(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.txtName().Visible());

    // A pattern not in use opens no box.
    list.UserMouseDown(1, 0, 800, RowY(list, 2));
    list.UserMouseUp(1, 0, 800, RowY(list, 2));
    QApplication::processEvents();
    list.UserMouseDown(1, 0, 800, RowY(list, 2));
    QApplication::processEvents();
    EXPECT_FALSE(form.txtName().Visible());
    form.cmdApply_Click();
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM svfact_tbl WHERE SvFactID=1"), "Hall");

    // A selection over several rows keeps only the row where it ends, and shows its pattern.
    gsb_ProjectExec("UPDATE svfact_tbl SET KZ=0 WHERE SvFactID=1");
    list.SelectRows(3, 6);
    QApplication::processEvents();
    EXPECT_EQ(list.Row(), 6);
    EXPECT_EQ(list.RowSel(), 6);
    // Pattern 6 has no KZ factor, so the empty marker shows that the pages follow the row where
    // the selection ended.
    EXPECT_EQ(form.Grid(kSvGridKZ).Model().TextMatrix(1, 3).toStdString(), "");
}

TEST_F(SvFactFormTest, PopupCopyPasteUndoAndTheOutputCombo) {
    // ExtFaultCin1=4 is bit 2, which is input 3, shown on row 2 of the external-fault grid. That
    // is the marker looked for after the paste.
    gsb_ProjectExec(
        "UPDATE svfact_tbl SET Use=1, KZ=1, ExtFaultCin1=4, Name='Door' "
        "WHERE SvFactID=1");
    // Declared ahead of the form so that both outlive it: locals are destroyed in reverse order.
    clsGridMenu menu;
    ScriptedPopup popup;
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::processEvents();
    FlexGridModel& list = form.msgSavPF().Model();
    const typSvFactWork& w = form.Model().Work();
    // The header never opens the popup; copy on row 1.
    list.UserMouseDown(2, 0, 800, 100);
    EXPECT_TRUE(popup.Shown.empty());
    popup.Script = {0};
    list.UserMouseDown(2, 0, 800, RowY(list, 1));
    ASSERT_EQ(popup.Shown.size(), 1U);
    // Entries 3 and 5, Paste and Undo, are off because nothing has been copied or changed yet.
    EXPECT_EQ(popup.Shown[0], (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(form.ApplyButton()->isEnabled());

    // Paste on row 100, scrolled into view.
    list.SetTopRow(95);
    gsb_SelectGridRow(list, 100);
    QApplication::processEvents();
    popup.Script = {3};
    list.UserMouseDown(2, 0, 800, RowY(list, 100));
    EXPECT_EQ(w.SavPFRec[99].Name, "Door");
    // A paste brings over the name and factors but keeps the number of the target record; the
    // copied number 1 would point the save at the wrong row.
    EXPECT_EQ(w.SavPFRec[99].SvFactID, 100);
    EXPECT_EQ(list.TextMatrix(100, 1).toStdString(), "Door");
    EXPECT_EQ(form.Grid(kSvGridExtFault).Model().TextMatrix(2, 3).toStdString(), "V");
    EXPECT_TRUE(form.ApplyButton()->isEnabled());

    // Undo from the top of the list scrolls back to row 100.
    list.SetTopRow(1);
    gsb_SelectGridRow(list, 1);
    QApplication::processEvents();
    popup.Script = {5};
    // The popup opens over row 5, yet the undo acts on the record of the last paste, whichever row
    // was clicked.
    list.UserMouseDown(2, 0, 800, RowY(list, 5));
    EXPECT_EQ(w.SavPFRec[99].Use, 0);
    // Row 100 comes back as the eighth row below the header: 100 - 7 = 93.
    EXPECT_EQ(list.TopRow(), 93);
    EXPECT_EQ(list.Row(), 100);
    EXPECT_EQ(list.TextMatrix(100, 1).toStdString(), "");

    // The combo: choosing the shown entry changes nothing, another stores the output.
    form.cmbCout().SetListIndex(0);
    const int16_t flags = static_cast<int16_t>(gfn_GetChgCnt(w.SavPFChg, 315));
    form.cmbCout().SetListIndex(2);
    // Entry 0 of the combo stands for no output, so entry n is CoutRec[n - 1].
    EXPECT_EQ(w.SavPFRec[99].TermNo, w.CoutRec[1].TermNo);
    // The count stays the same because record 100 already carried its change flag from the paste
    // and undo.
    EXPECT_EQ(gfn_GetChgCnt(w.SavPFChg, 315), flags);
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
    // An output alone does not put a pattern in use: the row is saved with Use 0 and still keeps
    // its KZ unit and terminal number.
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, KZId, TermNo FROM svfact_tbl WHERE "
                              "SvFactID=100"),
              "100|0|1|" + std::to_string(w.CoutRec[1].TermNo) + "\n");
    // The next dialog opens with Paste and Undo off.
    EXPECT_EQ(g_GridClipFlag, kFalse);
    EXPECT_EQ(g_GridUndoFlag, kFalse);
}

TEST_F(SvFactFormTest, AFailedSaveStaysOpenAndDirtyAnEmptyTableOpensDisabled) {
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    form.Grid(kSvGridKZ).Model().UserDblClick();
    const std::string dump = gfn_ProjectDump();
    // The trigger makes the first UPDATE of the save fail inside the database, so the form meets a
    // real write error.
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON svfact_tbl BEGIN SELECT RAISE(ABORT, 'x'); END");
    form.cmdOK_Click();
    // Dropped before the second dump, so that both dumps are taken with the same schema.
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_TRUE(gfn_ProjectDump() == dump);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(LastShown(), gfn_WriteFailedText());  // 99/10
    // The change flag has to survive the failure, or a second attempt would have nothing to write.
    EXPECT_EQ(form.Model().Work().SavPFChg[0], kTrue);
    // Closing from the close box asks; Cancel keeps the dialog and its change.
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form.close();
    EXPECT_TRUE(form.isVisible());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form.close();
    EXPECT_FALSE(form.isVisible());

    // With no pattern rows the form still loads, but its frames and combo are disabled and the
    // list shows the empty marker.
    gsb_ProjectExec("DELETE FROM svfact_tbl");
    frmSvFact empty;
    ASSERT_TRUE(empty.Form_Load());
    EXPECT_FALSE(empty.fraSavPF(0).isEnabled());
    EXPECT_FALSE(empty.fraSavPF(1).isEnabled());
    EXPECT_FALSE(empty.cmbCout().isEnabled());
    EXPECT_EQ(empty.msgSavPF().Model().TextMatrix(1, 0).toStdString(), " * ");
}

TEST_F(SvFactFormTest, AUnitWithoutOutputsOrSfInputs) {
    // KZ unit 2 has only its own sixteen inputs; its outputs are removed.
    gsb_ProjectExec("DELETE FROM cout_tbl WHERE KZId=2");
    // Selects the unit the next form loads, so it has to be set before Form_Load.
    g_CurKzId = 2;
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    const typSvFactWork& w = form.Model().Work();
    // SF 3 has only an amplifier, so no module adds inputs to the sixteen. The control-input-fault
    // panel lists just those added inputs and is therefore off.
    EXPECT_EQ(w.CinCnt, 16);
    EXPECT_EQ(form.cmbCout().count(), 1);
    EXPECT_EQ(form.cmbCout().currentIndex(), 0);
    EXPECT_FALSE(form.Pages().Panel(12).isEnabled());
    EXPECT_EQ(form.Grid(kSvGridCinFault).Model().TextMatrix(1, 1).toStdString(), " * ");
    // A double click on the empty grid changes nothing.
    form.Grid(kSvGridCinFault).Model().UserDblClick();
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
}

TEST_F(SvFactFormTest, ASystemWithoutSfUnitsHasNoSfStandbyOrDsRows) {
    // Only the globals change here; the project file still holds its three SF units, so the
    // missing rows follow from the tables in memory.
    g_System.RunType = 1;
    g_KzStatus.SfCnt = 0;
    g_SfUnitTbl.clear();
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    // SF units (panel 10), standby amplifiers (9) and DC supplies (5): no rows, " * ", off.
    for (const auto& [grid, panel] :
         {std::pair{kSvGridSF, 10}, std::pair{kSvGridSAmp, 9}, std::pair{kSvGridDS, 5}}) {
        // Names the grid in a failure message, since the three passes share the same assertions.
        SCOPED_TRACE(gfn_SvFactGrid(grid).Grid);
        EXPECT_EQ(form.Model().GridRows(grid), 0);
        EXPECT_FALSE(form.Pages().Panel(panel).isEnabled());
        EXPECT_EQ(form.Grid(grid).Model().TextMatrix(1, 1).toStdString(), " * ");
        form.Grid(grid).Model().UserDblClick();
    }
    // Checked once after the loop: a toggle let through on any of the three empty grids would have
    // enabled Apply.
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    EXPECT_TRUE(form.Pages().Panel(6).isEnabled());
}

TEST_F(SvFactFormTest, SpaceTwiceInTheFocusedGridTogglesTwice) {
    frmSvFact form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    // A click on the name column of another row first.
    FlexGridModel& list = form.msgSavPF().Model();
    // Makes pattern 2 current, so the keys below change SavPFRec[1]. The pattern is unused, so no
    // name box opens to take the focus.
    list.UserMouseDown(1, 0, 800, RowY(list, 2));
    list.UserMouseUp(1, 0, 800, RowY(list, 2));
    QApplication::processEvents();
    FlexGrid& kz = form.Grid(kSvGridKZ);
    kz.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&kz, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(form.Model().Work().SavPFRec[1].KZ, 1);
    // The first toggle also refreshes the list. If that moved the focus, the second Space would go
    // to another widget and the factor would stay set.
    EXPECT_TRUE(kz.hasFocus());
    QTest::keyClick(&kz, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(form.Model().Work().SavPFRec[1].KZ, 0);
}

TEST_F(SvFactFormTest, AFailedReadOpensNothingAndEndsTheHourglass) {
    gsb_RegisterSupervisionCommands(nullptr);
    // With the zone table gone under its name, the read ahead of the dialog fails.
    gsb_ProjectExec("ALTER TABLE zone_tbl RENAME TO zone_gone");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<frmSvFact*>(QApplication::activeModalWidget())) {
            opened = true;
            // Reached only if the dialog opens after all; closing it lets Run return, so the test
            // fails instead of hanging.
            form->cmdCancel_Click();
        }
    });
    gsb_SetHourglass(true);
    gfn_Commands().Run(kCmdDialog, 0, 20);
    // No modal loop ran, so the queued lambda is still waiting. It is delivered here, while the
    // local flag it captures by reference still exists.
    QApplication::processEvents();
    gsb_ProjectExec("ALTER TABLE zone_gone RENAME TO zone_tbl");
    EXPECT_FALSE(opened);
    EXPECT_FALSE(gfn_HourglassOn());
    EXPECT_EQ(LastShown(), "The output zone settings cannot be read.");  // 99/220
}

}  // namespace

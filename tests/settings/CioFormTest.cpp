// The control input and output dialogs on screen (offscreen), on the control-line project
// (CioTest.h) and the built master text database: opening through the registry, captions,
// the row's purpose and parameters, in-place names by keys, the grid popup, and Apply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "CioTest.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/records/DiagramLists.h"
#include "platform/OleColor.h"
#include "platform/Twips.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridMenu.h"

namespace {

// Runs the real forms over the fixture's project. The forms load the unit that g_CurKzId names, so
// a test for another unit must set it before it builds a form. Saves are checked in the project
// file with SQL, apart from what the grid shows.
class CioFormTest : public CioTest {
  protected:
    // The application has to exist before any widget is built. The unit is renamed before
    // gfn_ReadData, so that the data read already holds the name "Main".
    void SetUp() override {
        QtTestAppEnvironment::App();
        CioTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        gsb_ProjectExec("UPDATE kz_tbl SET Name='Main' WHERE KZId=1");
        ASSERT_EQ(gfn_ReadData(), 0);
        g_CurKzId = 1;
    }
    // The command registry and g_CurKzId are global and outlive the test, so both are reset here
    // or the next test would start with them.
    void TearDown() override {
        gfn_Commands().Clear();
        g_CurKzId = 0;
        CioTest::TearDown();
    }
    // Loads and shows a form without a modal loop, so the test goes on while it is open. The
    // window is made active so that typed keys reach its controls, and pending events are
    // processed before the first click. The caller owns the form.
    template <class Form>
    std::unique_ptr<Form> Shown() {
        auto form = std::make_unique<Form>();
        EXPECT_TRUE(form->Form_Load());
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        return form;
    }
    // A click on data row r (as shown) of a list grid, apart in time from the last one.
    static void Click(NameListForm& form, int32_t row, Qt::MouseButton button = Qt::LeftButton) {
        // Finds the click point from the grid's layout in twips. With TopRow 1, row 3 lies at 255
        // + 2 * 255 + 120 = 885 twips, which is 59 pixels at 15 twips each. The grid is not
        // scrolled here, so the row must already be in view.
        const FlexGridModel& m = form.msgList().Model();
        const QPoint at(gfn_TwipsToPixels(350 + 200),
                        gfn_TwipsToPixels(255 + (row - m.TopRow()) * 255 + 120));
        // The 600 ms delay keeps a second click on the same row from counting as a double click;
        // the name tests need two single clicks.
        QTest::mouseClick(form.msgList().viewport(), button, {}, at, 600);
    }
    static std::string Cell(NameListForm& form, int32_t row, int32_t col) {
        return form.msgList().Model().TextMatrix(row, col).toStdString();
    }
};

}  // namespace

TEST_F(CioFormTest, InputDialogOpensFromItsButtonCodeWithEnglishCaptions) {
    gsb_RegisterCioCommands(nullptr);
    gsb_SetHourglass(true);  // as the diagram's button sets it
    bool seen = false;
    // Run does not return while the modal dialog is open, so the checks are queued first and run
    // inside the dialog's own event loop. The callback has to close the dialog to let Run return,
    // and "seen" proves that it ran at all.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(gfn_HourglassOn()) << "the loaded dialog shows the default pointer";
        auto* form = qobject_cast<frmCinSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Control Input Settings");
        EXPECT_EQ(form->geometry().size(), QSize(11265 / 15, 8145 / 15));
        EXPECT_EQ(form->lblKZName().text().toStdString(), "Main");
        // One caption row and 16 inputs.
        EXPECT_EQ(form->msgList().Model().Rows(), 17);
        EXPECT_EQ(Cell(*form, 0, 2), "Purpose");
        EXPECT_EQ(Cell(*form, 1, 1), "Cin");
        EXPECT_EQ(Cell(*form, 1, 2), "External fault input");  // the second caption table
        EXPECT_EQ(Cell(*form, 4, 2), "Base stop");
        // Input 5 stores the unknown code 20, which is shown as no purpose.
        EXPECT_EQ(Cell(*form, 5, 2), "None");
        // Row 1 is current on opening; its stored code 28 belongs to option 16, so option number
        // and stored code differ.
        EXPECT_TRUE(form->optAbility(16).isChecked());
        EXPECT_EQ(form->optAbility(17).text().toStdString(), "Emergency EV mute");
        EXPECT_TRUE(form->picAbility(0).isVisibleTo(form));
        EXPECT_FALSE(form->optAbility(13).isVisibleTo(form));
        EXPECT_FALSE(form->optAbility(2).isEnabled()) << "no EV pattern in use";
        EXPECT_TRUE(form->optAbility(10).isEnabled());
        EXPECT_EQ(form->cmbList(kCinListCout).itemText(0).toStdString(), "(No output)");
        EXPECT_EQ(form->cmbList(kCinListEmrPtn).itemText(0).toStdString(), "(No pattern)");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        form->cmdCancel_Click();
    });
    ASSERT_TRUE(gfn_Commands().Run(kCmdDialog, 0, 5));
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 5);
}

TEST_F(CioFormTest, ARowShowsItsPurposeAndPanelAndChoicesAreSaved) {
    clsGridMenu menu;
    auto form = Shown<frmCinSet>();
    Click(*form, 3);
    EXPECT_TRUE(form->optAbility(6).isChecked());
    EXPECT_TRUE(form->picAbility(6).isVisibleTo(form.get()));
    EXPECT_FALSE(form->picAbility(0).isVisibleTo(form.get()));
    EXPECT_TRUE(form->fraAbility(6).isEnabled());
    EXPECT_EQ(form->cmbList(kCinListVUpPtn).currentText().toStdString(), "Vol-2");
    EXPECT_EQ(form->cmbList(kCinListVUpW).currentText().toStdString(), "12");
    EXPECT_FALSE(form->ApplyButton()->isEnabled()) << "showing a row changes nothing";

    // The widths start at 3 and rise in steps of 3, so index 4 is 15 in place of the stored 12.
    form->cmbList(kCinListVUpW).SetListIndex(4);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(form->msgList().Model().ForeColorAt(3, 1), 0x80FFFFU);

    Click(*form, 6);
    EXPECT_TRUE(form->picAbility(9).isVisibleTo(form.get()));
    EXPECT_EQ(form->cmbList(kCinListCout).currentIndex(), -1) << "output 99 cannot be shown";
    EXPECT_TRUE(Presenter.Boxes.empty());

    Click(*form, 3);
    // Choosing a purpose resets the parameters, so the 15 picked above is dropped and pattern 2
    // gives way to pattern 1. The saved row is therefore 7|1|3.
    form->optAbility(7).click();  // volume down: first pattern, 3 dB
    EXPECT_EQ(Cell(*form, 3, 2), "Volume DOWN");
    EXPECT_TRUE(form->picAbility(7).isVisibleTo(form.get()));
    EXPECT_FALSE(form->fraAbility(6).isEnabled());
    EXPECT_EQ(form->cmbList(kCinListVDownW).currentText().toStdString(), "3");

    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectRows("SELECT Function,VolPtnID,VolWidth FROM cin_tbl WHERE TermNo=3"),
              "7|1|3\n");
    // Row 6 was only selected, never edited, so it keeps the normal text colour.
    EXPECT_EQ(form->msgList().Model().ForeColorAt(6, 1), kSysWindowText);
}

TEST_F(CioFormTest, NamesAreTypedInPlaceAndDefaultNamesShowAfterApply) {
    auto form = Shown<frmCinSet>();
    Click(*form, 9);
    EXPECT_FALSE(form->txtName().Visible());
    // The first click only selects the row; a click on the row that is already current opens the
    // text box over its name.
    Click(*form, 9);
    ASSERT_TRUE(form->txtName().Visible());
    QTest::keyClicks(&form->txtName(), "Door bell");
    // The cell follows the typing, before Enter is pressed.
    EXPECT_EQ(Cell(*form, 9, 1), "Door bell");
    QTest::keyClick(&form->txtName(), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible()) << "Enter never presses OK";
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Row 10 gets a purpose but no name.
    Click(*form, 10);
    form->optAbility(9).click();
    EXPECT_EQ(Cell(*form, 10, 2), "Supervision reset");
    form->cmdApply_Click();
    EXPECT_EQ(Cell(*form, 9, 1), "") << "an input without purpose keeps no name";
    // Row 10 still had its stored name "Cin", and a default name is given only where the name is
    // empty.
    EXPECT_EQ(Cell(*form, 10, 1), "Cin");
    // Row 11 needs an empty name to get the default one. The open form holds its own copy of the
    // rows, so a new form is built to read the change.
    gsb_ProjectExec("UPDATE cin_tbl SET Name=NULL WHERE TermNo=11");
    form = Shown<frmCinSet>();
    Click(*form, 11);
    form->optAbility(12).click();
    form->cmdApply_Click();
    EXPECT_EQ(Cell(*form, 11, 1), "Cin-11");
    EXPECT_EQ(gfn_ProjectRows("SELECT TermNo,Name FROM cin_tbl WHERE TermNo IN (9,11)"),
              "9|<null>\n11|Cin-11\n");
}

TEST_F(CioFormTest, PopupPastesAWholeInputSetting) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Shown<frmCinSet>();
    Click(*form, 2);
    // The script is the answer to the next popup, so it must be set before the right click that
    // opens it.
    popup.Script = {0};  // Copy
    Click(*form, 2, Qt::RightButton);
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    Click(*form, 12);
    popup.Script = {3};  // Paste
    Click(*form, 12, Qt::RightButton);
    EXPECT_EQ(Cell(*form, 12, 2), "Interrupt pattern");
    EXPECT_TRUE(form->optAbility(1).isChecked());
    EXPECT_TRUE(form->picAbility(1).isVisibleTo(form.get()));
    EXPECT_EQ(form->cmbList(kCinListIntPtn).currentText().toStdString(), "Int-3");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdOK_Click();
    // The purpose and pattern come from row 2, but TermNo stays 12: a paste never carries the keys
    // over.
    EXPECT_EQ(gfn_ProjectRows("SELECT Function,IntPtnID,TermNo FROM cin_tbl WHERE TermNo=12"),
              "1|3|12\n");
}

TEST_F(CioFormTest, AUnitWithoutInputsShowsAStarAndOffersNothing) {
    // Unit 2 has no inputs in this project. TearDown sets the global back to 0.
    g_CurKzId = 2;
    auto form = Shown<frmCinSet>();
    EXPECT_EQ(Cell(*form, 1, 0), " * ");
    EXPECT_FALSE(form->fraList().isEnabled());
    EXPECT_FALSE(form->fraSettings().isEnabled());
    EXPECT_FALSE(form->optAbility(10).isEnabled());
}

TEST_F(CioFormTest, AFailedReadOpensAfterItsBoxAndWritesNothing) {
    gsb_RegisterCioCommands(nullptr);
    gsb_ProjectExec("ALTER TABLE cin_tbl RENAME TO gone_tbl");
    // The dump is taken after the table is renamed, so a difference can only come from the dialog.
    const std::string before = gfn_ProjectDump();
    EXPECT_TRUE(gfn_WhileModal<frmCinSet>(
        [] { gfn_Commands().Run(kCmdDialog, 0, 5); },
        [&](frmCinSet& form) {
            // The box has already been shown by the time the dialog is up, and the dialog opens
            // with no rows.
            ASSERT_EQ(Presenter.Boxes.size(), 1U);
            EXPECT_EQ(Presenter.Boxes[0].Text, "The control input settings cannot be read.");
            EXPECT_EQ(form.Model().Rows().Count(), 0);
            form.cmdOK_Click();
        }));
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole dumps.
    EXPECT_TRUE(gfn_ProjectDump() == before);
}

TEST_F(CioFormTest, OutputDialogNamesItsOutputs) {
    gsb_RegisterCioCommands(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmCoutSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Control Output Names");
        EXPECT_EQ(form->geometry().size(), QSize(4155 / 15, 6255 / 15));
        EXPECT_EQ(Cell(*form, 0, 1), "Name");
        EXPECT_EQ(Cell(*form, 3, 1), "Door");
        form->cmdCancel_Click();
    });
    ASSERT_TRUE(gfn_Commands().Run(kCmdDialog, 0, 6));
    EXPECT_TRUE(seen);
    // SetUp leaves g_DlgId at 5, so the 6 was set by opening this dialog.
    EXPECT_EQ(g_DlgId, 6);

    auto form = Shown<frmCoutSet>();
    Click(*form, 4);
    Click(*form, 4);
    ASSERT_TRUE(form->txtName().Visible());
    // The apostrophe must reach the table as typed, although it is also SQL's quote character.
    QTest::keyClicks(&form->txtName(), "Gate's lamp");
    QTest::keyClick(&form->txtName(), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible()) << "Enter never presses OK";
    form->cmdOK_Click();
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM cout_tbl WHERE KZId=1 AND TermNo=4"),
              "Gate's lamp\n");
}

// The EV message dialog on screen (offscreen), on the project of the unit property tests and
// the built master text database: opening from the EV message button, the layout of option
// 1, kinds chosen and saved, the name editor, the shared popup across both lists, a failed
// Apply and the 0/99 answers.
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
#include "platform/MessagePresenter.h"
#include "platform/qt/VbTextBox.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

// Runs the real dialog against the project database: clicks go to its grids, option buttons and
// buttons, and the results are read from the grid cells, the dialog's model and the stored
// evmsg_tbl rows. Setup names message 2 "Open" with kind 1, and the tests use it as the one
// message that can be edited or copied at once. Question boxes are answered by the presenter of
// the base fixture, whose answers must be set before the action that asks.
class EvMsgSetFormTest : public KzPropTest {
  protected:
    void SetUp() override {
        QtTestAppEnvironment::App();
        KzPropTest::SetUp();
        gsb_ProjectExec("UPDATE evmsg_tbl SET Name='Open', Kind=1 WHERE KZId=1 AND EVNo=2");
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        g_CurKzId = 1;
    }
    void TearDown() override {
        // The first test registers commands in the shared registry; clearing it keeps them out of
        // later tests.
        gfn_Commands().Clear();
        KzPropTest::TearDown();
    }
    // Unit 1 with EV option 3, by the unit dialog's own edit.
    void OptionThree() {
        // The edit takes a list index, so 2 stands for option 3. It must be saved before a form is
        // built, which then shows the second list.
        Open(1);
        ASSERT_TRUE(Model.SetEvSelect(2));
        ASSERT_EQ(Model.Save(), 0);
    }
    std::unique_ptr<frmEVMsgSet> Form() { return gfn_ShownForm<frmEVMsgSet>(nullptr); }
    static constexpr uint32_t kLightYellow = 0x80FFFF;
};

TEST_F(EvMsgSetFormTest, OpenedFromTheEvMessageButtonWithOneListOnOptionOne) {
    gsb_RegisterEvMsgSetCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 9));
    bool seen = false;
    // Run does not return while the modal dialog is open, so the checks are queued first and run
    // inside the dialog's own event loop. A failed ASSERT leaves only the lambda, which is why
    // seen is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmEVMsgSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "EV Message Setting");
        EXPECT_EQ(form->width(), 6075 / 15);
        EXPECT_FALSE(form->FraEV(2).isVisible());
        EXPECT_EQ(form->OkButton()->x(), 1920 / 15);
        EXPECT_EQ(form->Opt(1, 5).text().toStdString(), "Emergency recovery");
        EXPECT_FALSE(form->Opt(1, 4).isVisible());
        EXPECT_EQ(form->Opt(1, 2).y(), 1440 / 15);
        FlexGridModel& g = form->Grid(1).Model();
        // Nine rows are row 0 plus messages 1 to 8, so in this list the row number is the message
        // number.
        EXPECT_EQ(g.Rows(), 9);
        EXPECT_EQ(g.TextMatrix(2, 1).toStdString(), "Open");
        EXPECT_TRUE(form->Opt(1, 0).isChecked());  // message 1 has no kind
        // Without this the dialog would stay open and Run would never return.
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdDialog, 0, 9);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 9);
}

TEST_F(EvMsgSetFormTest, AChosenKindNamesTheRowAndOkSavesIt) {
    auto form = Form();
    FlexGridModel& g = form->Grid(1).Model();
    Click(g, 3);
    // The button acts on the selected row. Message 3 had no name, so it takes the name of the
    // chosen kind, and the yellow text marks the row as changed.
    form->Opt(1, 3).click();
    EXPECT_EQ(g.TextMatrix(3, 1).toStdString(), "Emergency alarm");
    EXPECT_EQ(g.ForeColorAt(3, 1), kLightYellow);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    // Selecting a row also sets the buttons from its kind, here 1 for message 2.
    Click(g, 2);
    EXPECT_TRUE(form->Opt(1, 1).isChecked());
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Kind FROM evmsg_tbl WHERE KZId=1 AND EVNo=3"),
              "Emergency alarm|3\n");
    form = Form();
    EXPECT_EQ(form->Grid(1).Model().TextMatrix(3, 1).toStdString(), "Emergency alarm");
}

TEST_F(EvMsgSetFormTest, TheEditorOpensOnASecondPressAndEnterNeverPressesOk) {
    auto form = Form();
    form->activateWindow();
    FlexGridModel& g = form->Grid(1).Model();
    Click(g, 2);
    // The first click selects the row; the second, on the row already selected, opens the name
    // editor.
    Click(g, 2);
    ASSERT_TRUE(form->NameBox(1).isVisible());
    EXPECT_EQ(form->NameBox(1).Text(), "Open");
    // The typed text replaces "Open" instead of being added to it.
    QTest::keyClicks(&form->NameBox(1), "Gate");
    QTest::keyClick(&form->NameBox(1), Qt::Key_Return);
    // Queued events are delivered first, so that a Return passed on to OK would have closed the
    // form before the check.
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->NameBox(1).isVisible());
    EXPECT_EQ(g.TextMatrix(2, 1).toStdString(), "Gate");
    // The model counts messages from 0, so message 2 is at index 1.
    EXPECT_EQ(form->Model().Work().EvMsg[1].Name, "Gate");
    // A message without kind has no name to edit.
    Click(g, 4);
    Click(g, 4);
    EXPECT_FALSE(form->NameBox(1).isVisible());
}

TEST_F(EvMsgSetFormTest, OneClipboardForBothListsAndUndoInTheListOfTheChange) {
    OptionThree();
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Form();
    ASSERT_TRUE(form->FraEV(2).isVisible());
    FlexGridModel& one = form->Grid(1).Model();
    FlexGridModel& two = form->Grid(2).Model();
    Click(one, 2);
    // The script holds the menu entry to pick and must be set before the right click that opens
    // the popup.
    popup.Script = {0};  // copy
    Click(one, 2, 2);
    Click(two, 3);
    popup.Script = {3};  // paste
    Click(two, 3, 2);
    EXPECT_EQ(two.TextMatrix(3, 1).toStdString(), "Open");
    EXPECT_TRUE(form->Opt(2, 1).isChecked());
    EXPECT_EQ(two.ForeColorAt(3, 1), kLightYellow);
    // A cut in EV1, undone from EV2 off its selection.
    Click(one, 2);
    popup.Script = {1};
    Click(one, 2, 2);
    EXPECT_EQ(one.TextMatrix(2, 1).toStdString(), "");
    popup.Script = {5};
    // The click is on row 7 of the second list, yet undo restores row 2 of the first and moves
    // that list's selection back to it.
    Click(two, 7, 2);
    EXPECT_EQ(one.TextMatrix(2, 1).toStdString(), "Open");
    EXPECT_EQ(one.Row(), 2);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    // Row 3 of the second list is message 8 + 3 = 11; after the answer No the pasted name was not
    // stored.
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Kind FROM evmsg_tbl WHERE KZId=1 AND EVNo=11"),
              "<null>|0\n");
}

TEST_F(EvMsgSetFormTest, AFailedApplyKeepsTheDialogDirty) {
    auto form = Form();
    FlexGridModel& g = form->Grid(1).Model();
    Click(g, 3);
    form->Opt(1, 1).click();
    const std::string before = gfn_ProjectDump();
    // Installs a trigger that makes each update of evmsg_tbl fail until it is dropped below.
    Inject("evmsg_tbl", "UPDATE");
    form->cmdApply_Click();
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(g.ForeColorAt(3, 1), kLightYellow);
    EXPECT_TRUE(gfn_ProjectDump() == before);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText());
    gsb_ProjectExec("DROP TRIGGER fail_evmsg_tbl_UPDATE");
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    // Closing the window asks the same question as Cancel; with the trigger gone, Yes now saves
    // the edit that the failed Apply kept.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Kind FROM evmsg_tbl WHERE KZId=1 AND EVNo=3"),
              "Business|1\n");
}

}  // namespace

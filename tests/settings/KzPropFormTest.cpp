// The KZ unit property dialog on screen (offscreen), on the fixture project and the built
// master text database: opening, the clicked slot, Apply and the 0/99 answers, Enter in the
// name box, row colours, and what the diagram gets after OK.
#include <gtest/gtest.h>
#include <filesystem>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "../ui/UiDoubles.h"
#include "KzPropTest.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/frmKZProperty.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridMenu.h"

namespace {

class KzPropFormTest : public KzPropTest {
  protected:
    void SetUp() override {
        QtTestAppEnvironment::App();
        KzPropTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        g_CurKzId = 1;
        g_CurKzSlot = 4;
    }
    void TearDown() override {
        gfn_Commands().Clear();
        KzPropTest::TearDown();
    }
    // A loaded, shown form.
    std::unique_ptr<frmKZProperty> Form() { return gfn_ShownForm<frmKZProperty>(&Diagram); }
    static constexpr uint32_t kLightYellow = 0x80FFFF;
};

TEST_F(KzPropFormTest, OpenedThroughTheRegistryOnTheClickedSlot) {
    gsb_RegisterKzPropertyCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 1));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmKZProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgSlot().Model().Row(), 4);
        EXPECT_TRUE(form->optSlotSet(3).isChecked());
        EXPECT_EQ(form->cmbModule().ListIndex(), 3);
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(4, 1).toStdString(), "N-24");
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        EXPECT_EQ(form->windowTitle().toStdString(), "KZ Unit Properties");
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdShell, 0, kShellKzProperty);
    EXPECT_TRUE(seen);
    EXPECT_EQ(g_DlgId, 1);
    EXPECT_EQ(g_DlgResult, -3);
}

TEST_F(KzPropFormTest, TypingEnablesApplyAndTheAnswersToTheQuestion) {
    auto form = Form();
    form->txtKZName().setFocus();
    form->txtKZName().TypeText("X");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());

    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->txtKZName().Text(), "X");

    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "Main");
    EXPECT_TRUE(Diagram.Calls.empty());

    form = Form();
    form->txtKZName().end(false);  // the caret after the name, as End puts it
    form->txtKZName().TypeText("Y");
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    form->close();  // the close box asks the same question
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "MainY");
}

TEST_F(KzPropFormTest, EnterInTheNameBoxNeverPressesOk) {
    auto form = Form();
    form->activateWindow();
    form->txtKZName().setFocus();
    QApplication::processEvents();
    form->txtKZName().TypeText("Z");
    QTest::keyClick(&form->txtKZName(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->focusWidget(), &form->msgSlot());
    EXPECT_EQ(form->txtKZName().Text(), "Z");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "Main");
}

TEST_F(KzPropFormTest, PagesAndRowColoursFollowTheModel) {
    auto form = Form();
    FlexGridModel& grid = form->msgSlot().Model();
    grid.SetRow(6);
    form->msgSlot_Click();
    EXPECT_TRUE(form->optSlotSet(0).isChecked());
    EXPECT_FALSE(form->fraSlotSet(1).isVisible());
    form->optSlotSet(0).click();  // the slot's own kind again: nothing changes
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    form->optSlotSet(2).click();
    EXPECT_TRUE(form->fraSlotSet(1).isVisible());
    EXPECT_EQ(grid.TextMatrix(6, 1).toStdString(), "KZ-840RB");
    EXPECT_EQ(grid.TextMatrix(6, 2).toStdString(), "Ain-6");
    EXPECT_EQ(grid.ForeColorAt(6, 1), kLightYellow);  // selected and changed
    EXPECT_TRUE(form->ApplyButton()->isEnabled());

    // The zone grid of unit 1 offers all 23 zones; a double click links the row's bit.
    FlexGridModel& zones = form->msgZone().Model();
    EXPECT_EQ(zones.Rows(), 24);
    zones.SetRow(9);
    zones.UserDblClick();
    QApplication::processEvents();
    EXPECT_EQ(zones.TextMatrix(9, 3).toStdString(), "V");
    EXPECT_EQ(form->Model().Work().Music[form->Model().MusicIdx(6)].Zone[1], 1);

    grid.SetRow(2);
    form->msgSlot_Click();
    EXPECT_EQ(grid.ForeColorAt(6, 1), 0xFF0000U);  // changed, not selected: blue
    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectText("SELECT Zone2 FROM music_tbl WHERE KZId=1 AND KZSlotNo=6"), "1");
}

TEST_F(KzPropFormTest, AfterOkTheDiagramShowsTheNewNames) {
    auto form = Form();
    form->txtKZName().end(false);  // the caret after the name, as End puts it
    form->txtKZName().TypeText(" hall");
    form->cmbModule().SetListIndex(4);
    form->cmdOK_Click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_FALSE(Diagram.Calls.empty());
    EXPECT_EQ(Diagram.Calls[0],
              "captions 1 Main hall|KZ-840RA|Slot-2|KZ-840RB|N-26|Slot-5|Slot-6|Slot-7|Slot-8");
    EXPECT_EQ(gfn_ProjectText("SELECT Module FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=4"), "7");
}

TEST_F(KzPropFormTest, PopupItemsFollowTheModel) {
    clsGridMenu menu;
    ScriptedPopup popup;
    auto form = Form();
    FlexGridModel& grid = form->msgSlot().Model();
    const auto y = [&](int32_t row) { return static_cast<float>(row * 270 + 135); };
    popup.Script = {0};  // copy slot 4 (code 5, its source)
    form->msgSlot_MouseDown(2, y(4));
    ASSERT_EQ(popup.Shown.size(), 1U);
    EXPECT_EQ(popup.Shown[0], (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(form->ApplyButton()->isEnabled());

    grid.SetRow(7);
    form->msgSlot_Click();
    popup.Script = {3};  // paste on slot 7
    form->msgSlot_MouseDown(2, y(7));
    EXPECT_EQ(popup.Shown[1], (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(grid.TextMatrix(7, 1).toStdString(), "N-24");
    EXPECT_EQ(grid.TextMatrix(7, 2).toStdString(), "Ain-7");
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_TRUE(form->optSlotSet(3).isChecked());

    // Off the selection with an undo pending only Undo is offered; it brings slot 7 back.
    popup.Script = {5};
    form->msgSlot_MouseDown(2, y(2));
    EXPECT_EQ(popup.Shown[2], (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(grid.TextMatrix(7, 1).toStdString(), "");
    EXPECT_EQ(form->Model().Work().Slot[6].Module, 0);
    // A right click off the selection with nothing to undo opens nothing.
    form->msgSlot_MouseDown(2, y(2));
    EXPECT_EQ(popup.Shown.size(), 3U);
}

}  // namespace

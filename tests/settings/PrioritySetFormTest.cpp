// The priority dialog on screen (offscreen), on the project of the unit property tests and the
// built master text database: opening from the priority button, moving a business source up
// with the up-down, and a failed Apply.
#include <gtest/gtest.h>
#include <filesystem>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "KzPropTest.h"
#include "SettingFixture.h"
#include "ShownForm.h"
#include "data/db/DbGlobals.h"
#include "settings/emergency/frmPrioritySet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

// Adds to the unit project what a real dialog needs: a running QApplication, the master texts for
// captions, and a current unit.
class PrioritySetFormTest : public KzPropTest {
  protected:
    void SetUp() override {
        // Qt widgets need the application object first, so it is made before anything else.
        QtTestAppEnvironment::App();
        KzPropTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        // Neither Form nor the command passes a unit number; the tests below expect the rows of
        // unit 1.
        g_CurKzId = 1;
    }
    void TearDown() override {
        // The command registry is shared by the whole process, so a command registered by one test
        // must not reach the next.
        gfn_Commands().Clear();
        KzPropTest::TearDown();
    }
    std::unique_ptr<frmPrioritySet> Form() { return gfn_ShownForm<frmPrioritySet>(); }
    // Shows the business page and selects its first source.
    static void SelectFirstBusiness(frmPrioritySet& form) {
        // The page comes first because a group switch drops the selection.
        form.OptPri(kPriDlgGym).click();
        form.SourceBtn(kPriDlgGym, 0).click();
    }
};

TEST_F(PrioritySetFormTest, OpenedFromThePriorityButton) {
    gsb_RegisterPrioritySetCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 24));
    bool seen = false;
    // Run blocks while the modal dialog is open, so the checks are queued beforehand and run
    // inside the dialog's event loop. Cancelling at the end lets Run return.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmPrioritySet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // A failed ASSERT leaves only the lambda, so the flag is what tells the test that the
        // dialog really appeared.
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Priority Setting");
        EXPECT_EQ(form->OptPri(kPriDlgGym).text().toStdString(), "Business");
        EXPECT_EQ(form->OptSamePri(1).text().toStdString(), "Earliest wins");
        EXPECT_EQ(form->ApplyButton()->text().toStdString(), "Apply");
        // The emergency microphone page opens first since unit 1 has such a source, RM 2.
        EXPECT_TRUE(form->OptPri(kPriDlgEmrRm).isChecked());
        EXPECT_TRUE(form->PageWidget(kPriDlgEmrRm).isVisible());
        EXPECT_FALSE(form->PageWidget(kPriDlgGym).isVisible());
        EXPECT_FALSE(form->UpdPri().isEnabled());
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        form->cmdCancel_Click();
    });
    gfn_Commands().Run(kCmdDialog, 0, 24);
    EXPECT_TRUE(seen);
}

TEST_F(PrioritySetFormTest, TheUpArrowMovesTheSourceUpAndApplyWritesIt) {
    // Starts at 70 because 64 is the top of the band and would leave no room to move up.
    gsb_ProjectExec("UPDATE pri_tbl SET Pri=70 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1");
    auto form = Form();
    SelectFirstBusiness(*form);
    ASSERT_TRUE(form->UpdPri().isEnabled());
    EXPECT_EQ(form->UpdPri().value(), 70);
    QPushButton& b = form->SourceBtn(kPriDlgGym, 0);
    EXPECT_TRUE(b.isChecked());
    const int top = b.y();
    // Smaller values stand higher, so the up arrow subtracts a step.
    form->UpdPri().triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(form->UpdPri().value(), 69);
    // One value is a row of 360 twips; at 15 twips to the pixel the button rises 24 pixels.
    EXPECT_EQ(b.y(), top - 360 / 15);
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    form->cmdApply_Click();
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectRows("SELECT Pri FROM pri_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1"),
              "69\n");
}

TEST_F(PrioritySetFormTest, AFailedApplyKeepsTheDialogOpenAndDirty) {
    auto form = Form();
    SelectFirstBusiness(*form);
    // The source starts at 64, the top of its band, so the edit goes down to 65.
    form->UpdPri().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_TRUE(form->ApplyButton()->isEnabled());
    const std::string before = gfn_ProjectDump();
    Inject("pri_tbl", "UPDATE");
    Presenter.Expect("The project database cannot be updated.");
    // OK must save before it closes; the failed write keeps the dialog visible and the edit
    // pending.
    form->cmdOK_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ApplyButton()->isEnabled());
    EXPECT_TRUE(gfn_ProjectDump() == before);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    Presenter.Expect("Do you want to save the changes?");
    // The answer is queued before close() because the unsaved edit brings up the question. No
    // discards the edit and lets the dialog go.
    Presenter.Answers = {kResultNo};
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PrioritySetFormTest, FixedSourcesStayReleasedAndAGroupSwitchClearsTheSelection) {
    // Two business sources at 70 under rule 1: the frame shows and offers the rule.
    gsb_ProjectExec(
        "UPDATE pri_tbl SET Pri=70, PriStyle=1 WHERE KZId=1 AND EVNo=0 AND "
        "((KZSlotNo=1 AND RMNo=1) OR (KZSlotNo=3 AND RMNo=0))");
    auto form = Form();
    SelectFirstBusiness(*form);
    EXPECT_TRUE(form->FraSamePri().isVisible());
    EXPECT_TRUE(form->OptSamePri(1).isChecked());
    EXPECT_TRUE(form->OptSamePri(0).isEnabled());
    // Switching groups must hide the rule frame, disable the up-down and release the button on the
    // page just left.
    form->OptPri(kPriDlgBgm).click();
    EXPECT_FALSE(form->FraSamePri().isVisible());
    EXPECT_FALSE(form->UpdPri().isEnabled());
    EXPECT_FALSE(form->SourceBtn(kPriDlgGym, 0).isChecked());
    EXPECT_FALSE(form->PageWidget(kPriDlgGym).isVisible());
    // A BGM source has a fixed value, so its button springs back after the click and the up-down
    // stays off.
    form->SourceBtn(kPriDlgBgm, 0).click();
    EXPECT_FALSE(form->SourceBtn(kPriDlgBgm, 0).isChecked());
    EXPECT_FALSE(form->UpdPri().isEnabled());
    // Selecting and switching pages are not edits, so there is nothing to apply.
    EXPECT_FALSE(form->ApplyButton()->isEnabled());
}

}  // namespace

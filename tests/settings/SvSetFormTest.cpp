// The supervision settings and impedance supervision dialogs on screen (offscreen), on the SF
// fixture and the built master text database: their openers, captions, the typed time, the
// detail frame and the close question.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <utility>

#include "../ui/QtTestApp.h"
#include "SettingFixture.h"
#include "SfPropTest.h"
#include "data/records/DiagramLists.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvCommands.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvrcSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

namespace {

// Drives the dialogs by clicks and key presses, then compares the widgets, system_tbl and
// g_System. A test writes its starting row by SQL and calls gfn_ReadData to bring it into g_System
// before a form loads. Dialogs opened as modal are examined from a zero timer queued beforehand,
// because the opening call returns only once they close; the other tests build the form themselves
// and call its handlers directly. Answers to message boxes are placed in Presenter before the
// action that asks.
class SvSetFormTest : public SfPropTest {
  protected:
    void SetUp() override {
        // Qt needs its application object before any widget is built, so this comes first.
        QtTestAppEnvironment::App();
        SfPropTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        // The name has to be in the file before gfn_ReadData below; the impedance dialog's
        // lblKZName is expected to show it.
        gsb_ProjectExec("UPDATE kz_tbl SET Name='Main' WHERE KZId=1");
        ASSERT_EQ(gfn_ReadData(), 0);
        g_CurKzId = 1;
        g_CurSfId = 1;
        g_CurSfSlot = 1;
    }
    void TearDown() override {
        // The registry outlives a test. Emptying it keeps one test's handlers from satisfying
        // another test's Has checks.
        gfn_Commands().Clear();
        g_CurKzId = 0;
        SfPropTest::TearDown();
    }
    // Sets the impedance columns and reads them back into memory, so file and g_System agree. The
    // time goes into the SQL text as it is and must not contain a quote. A failed ASSERT here
    // leaves this helper, not the calling test.
    void StoreImp(const std::string& time, int interval, int unit) {
        gsb_ProjectExec("UPDATE system_tbl SET ImpTime='" + time + "', ImpIntv=" +
                        std::to_string(interval) + ", ImpUnit=" + std::to_string(unit));
        ASSERT_EQ(gfn_ReadData(), 0);
    }
};

TEST_F(SvSetFormTest, DetailOpensTheImpedanceDialogWhileTheAttenuatorIsOn) {
    gsb_RegisterSfPropertyCommands(nullptr);
    gsb_RegisterSupervisionCommands(nullptr);
    StoreImp("0800", 6, 1);
    frmSFProperty sf(&Diagram);
    ASSERT_TRUE(sf.Form_Load());
    sf.show();
    EXPECT_FALSE(sf.cmdDtl().isEnabled());
    sf.chkOutAtt().setChecked(true);
    ASSERT_TRUE(sf.cmdDtl().isEnabled());

    bool seen = false;
    // The click below stays inside the dialog's modal loop until the dialog closes, so the checks
    // are queued first and run from that loop. The seen flag shows that they got as far as finding
    // the dialog.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmImpSvrcSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Impedance Supervision Settings");
        EXPECT_EQ(form->lblKZName().text().toStdString(), "Main");
        EXPECT_EQ(form->lblComment().text().count('\n'), 2);
        EXPECT_EQ(form->Interval().cmbInterval->count(), 24);
        // The list starts at 1, so the stored interval 6 is index 5. Unit 1 offers 24 entries.
        EXPECT_EQ(form->Interval().cmbInterval->currentIndex(), 5);
        EXPECT_EQ(form->dtpStrTime().Text(), "08:00");
        // Integer division gives 326 by 253 pixels.
        EXPECT_EQ(form->geometry().size(), QSize(4890 / 15, 3795 / 15));
        EXPECT_FALSE(form->ApplyButton()->isEnabled());
        // A typed time, then Enter: OK saves the time as typed.
        form->dtpStrTime().setFocus();
        // Home puts the cursor on the hour, so typing 09 turns 08:00 into 09:00 and leaves the
        // minutes alone.
        QTest::keyClick(&form->dtpStrTime(), Qt::Key_Home);
        QTest::keyClicks(&form->dtpStrTime(), "09");
        EXPECT_TRUE(form->ApplyButton()->isEnabled());
        // Enter also ends the modal loop, which lets the mouse click that opened the dialog
        // return.
        QTest::keyClick(&form->dtpStrTime(), Qt::Key_Return);
    });
    QTest::mouseClick(&sf.cmdDtl(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    // The time is stored as four digits without the colon. File and memory are both checked, since
    // a save has to update the two together.
    EXPECT_EQ(gfn_ProjectText("SELECT ImpTime FROM system_tbl"), "0900");
    EXPECT_EQ(g_System.ImpTime, "0900");
    sf.chkOutAtt().setChecked(false);
    EXPECT_FALSE(sf.cmdDtl().isEnabled());
}

TEST_F(SvSetFormTest, ImpedanceUnitsApplyAndTheCloseQuestion) {
    StoreImp("1275", 6, 1);  // passes the test, no time: 00:00, kept until edited
    frmImpSvrcSet form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    EXPECT_EQ(form.dtpStrTime().Text(), "00:00");
    // Changing from unit 1 to unit 0 refills the list with 60 entries and selects the last one,
    // index 59, instead of keeping index 5.
    form.Interval().optInterval[0]->click();
    EXPECT_EQ(form.Interval().cmbInterval->count(), 60);
    EXPECT_EQ(form.Interval().cmbInterval->currentIndex(), 59);
    form.Interval().cmbInterval->SetListIndex(5);
    ASSERT_TRUE(form.ApplyButton()->isEnabled());
    form.cmdApply_Click();
    EXPECT_FALSE(form.ApplyButton()->isEnabled());
    // A widget has focus only while its window is active, so the check also passes where the
    // platform did not activate the form.
    EXPECT_TRUE(form.dtpStrTime().hasFocus() || !form.isActiveWindow());
    // Index 5 is written as interval 6 and option 0 as unit 0. The time was not edited, so 1275
    // stays although the field shows 00:00.
    EXPECT_EQ(gfn_ProjectRows("SELECT ImpTime, ImpIntv, ImpUnit FROM system_tbl"), "1275|6|0\n");

    // Cancel with changes asks 0/99; No closes without saving.
    form.Interval().optInterval[1]->click();
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    form.cmdCancel_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT ImpIntv, ImpUnit FROM system_tbl"), "6|0\n");
    // The click on unit 1 lived only in the form, so memory still has the unit that Apply saved.
    EXPECT_EQ(g_System.ImpUnit, 0);
}

TEST_F(SvSetFormTest, SupervisionSettingsFromTheDiagramCode) {
    gsb_RegisterSupervisionCommands(nullptr);
    ASSERT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 10));
    EXPECT_TRUE(gfn_Commands().Has(kCmdDialog, 0, 20));
    gsb_ProjectExec("UPDATE system_tbl SET BatIntvl=2, BatTime='0130'");
    ASSERT_EQ(gfn_ReadData(), 0);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmSvrcSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->windowTitle().toStdString(), "Supervision Settings");
        EXPECT_FALSE(form->fraSvrcSet(0).isVisible());
        EXPECT_FALSE(form->fraSvrcSet(2).isVisible());
        EXPECT_EQ(form->fraSvrcSet(1).title().toStdString(), "Battery Check");
        // The option's index is the stored BatIntvl value.
        EXPECT_TRUE(form->optBatteryCheck(2).isChecked());
        EXPECT_EQ(form->fraBaChk().title().toStdString(), "Check time");
        // With no day or weekday list on show the time field sits at 16 pixels; when the day list
        // appears it moves to 104.
        EXPECT_EQ(form->dtpBaChk().x(), 240 / 15);
        EXPECT_FALSE(form->cmbBaChkW().isVisible());
        EXPECT_EQ(form->dtpBaChk().Text(), "01:30");

        form->optBatteryCheck(4).click();
        EXPECT_TRUE(form->cmbBaChkD().isVisible());
        EXPECT_EQ(form->cmbBaChkD().count(), 31);
        EXPECT_EQ(form->dtpBaChk().x(), 1560 / 15);
        form->cmbBaChkD().SetListIndex(29);
        EXPECT_TRUE(form->lblBaChk().isVisible());
        form->optBatteryCheck(3).click();
        EXPECT_TRUE(form->cmbBaChkW().isVisible());
        EXPECT_EQ(form->cmbBaChkW().itemText(0).toStdString(), "Sunday");
        // The weekday index is stored unchanged, counting from Sunday as 0, so BatCycle becomes 2.
        // The 29 picked earlier in the day list is not used, because option 3 is the one saved.
        form->cmbBaChkW().SetListIndex(2);
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    g_DlgId = 10;
    gfn_Commands().Run(kCmdDialog, 0, 10);
    EXPECT_TRUE(seen);
    EXPECT_EQ(gfn_ProjectRows("SELECT BatIntvl, BatCycle, BatTime FROM system_tbl"), "3|2|0130\n");
}

// A time typed that forms none ("2599" over the hour: 25:99) is kept and is an edit: leaving
// with Escape or the Cancel button asks whether to save it, and No closes with the stored
// time as it was.
TEST_F(SvSetFormTest, ATypedTimeThatFormsNoneIsAskedAboutWhenTheDialogIsLeft) {
    gsb_RegisterSupervisionCommands(nullptr);
    gsb_ProjectExec("UPDATE system_tbl SET BatIntvl=2, BatTime='0130'");
    ASSERT_EQ(gfn_ReadData(), 0);
    // Escape is sent to the time field itself, so it has to take effect from inside a half-edited
    // field; Cancel is a real mouse click.
    const std::pair<const char*, std::function<void(frmSvrcSet&)>> leaves[] = {
        {"Escape", [](frmSvrcSet& f) { QTest::keyClick(&f.dtpBaChk(), Qt::Key_Escape); }},
        {"Cancel", [](frmSvrcSet& f) { QTest::mouseClick(f.CancelButton(), Qt::LeftButton); }},
    };
    for (const auto& [name, leave] : leaves) {
        SCOPED_TRACE(name);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<frmSvrcSet*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen = true;
            form->activateWindow();
            // Focus and key handling depend on an active window, so typing waits for it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            form->dtpBaChk().setFocus();
            QTest::keyClick(&form->dtpBaChk(), Qt::Key_Home);
            // The first two digits fill the hour and the next two the minutes, with no key needed
            // to move between them.
            QTest::keyClicks(&form->dtpBaChk(), "2599");
            EXPECT_EQ(form->dtpBaChk().Text(), "25:99");
            EXPECT_TRUE(form->ApplyButton()->isEnabled());
            Presenter.Expect("Do you want to save the changes?");
            Presenter.Answers = {kResultNo};
            leave(*form);
            // A dialog left open would keep Run below in its modal loop and hang the test, so it
            // is reported and unloaded.
            if (form->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form->Unload();
            }
        });
        g_DlgId = 10;
        gfn_Commands().Run(kCmdDialog, 0, 10);
        EXPECT_TRUE(seen);
        // No leaves file and memory alone, which also gives the second pass the same starting
        // time.
        EXPECT_EQ(gfn_ProjectText("SELECT BatTime FROM system_tbl"), "0130");
        EXPECT_EQ(g_System.BatTime, "0130");
    }
}

// A time typed and then hidden by "No battery backup" is no part of what OK saves: the
// interval is saved with the stored time, and nothing taken from the half-typed hour.
TEST_F(SvSetFormTest, ATimeHiddenByNoBatteryBackupKeepsTheStoredTime) {
    gsb_ProjectExec("UPDATE system_tbl SET BatIntvl=2, BatTime='0130'");
    ASSERT_EQ(gfn_ReadData(), 0);
    frmSvrcSet form(nullptr);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    form.dtpBaChk().setFocus();
    QTest::keyClick(&form.dtpBaChk(), Qt::Key_Home);
    // Only the hour is typed, so the edit is still unfinished when the option below hides the
    // frame.
    QTest::keyClicks(&form.dtpBaChk(), "25");
    form.optBatteryCheck(0).click();
    EXPECT_FALSE(form.fraBaChk().isVisible());
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gfn_ProjectRows("SELECT BatIntvl, BatTime FROM system_tbl"), "0|0130\n");
}

TEST_F(SvSetFormTest, AFailedSaveKeepsTheDialogOpenAndDirty) {
    frmSvrcSet form(nullptr);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    form.optBatteryCheck(1).click();
    // The trigger makes SQLite itself abort the update, so the form meets a real write error. It
    // is dropped before the second OK.
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON system_tbl "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    Presenter.Expect("The project database cannot be updated.");
    form.cmdOK_Click();
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    // Memory must not run ahead of the file: the chosen 1 is still only in the form.
    EXPECT_EQ(g_System.BatIntvl, 0);
    // The retry works without a new edit because the failed save kept the choice.
    form.cmdOK_Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT BatIntvl FROM system_tbl"), "1");
}

// The fixture's system row is written without the record initialiser, so it holds
// StbySvInterval 0: the list then has no selection, as for any stored 0. A row made by the
// initialiser (24 hours) shows its entry.
TEST_F(SvSetFormTest, TheIntervalListShowsTheStoredInterval) {
    struct typCase {
        const char* Stored;
        int Index;
        int UnitOption;
    };
    // The index is the stored interval minus one: 24 gives 23, 45 gives 44, and 0 gives -1, which
    // is no selection.
    for (const typCase& c : {typCase{"StbySvInterval=0, StbySvUnit=0", -1, 0},
                             typCase{"StbySvInterval=24, StbySvUnit=1", 23, 1},
                             typCase{"StbySvInterval=45, StbySvUnit=0", 44, 0}}) {
        gsb_ProjectExec(std::string("UPDATE system_tbl SET ") + c.Stored);
        ASSERT_EQ(gfn_ReadData(), 0);
        // Each case needs a new form, since Form_Load is what fills the widgets from g_System.
        frmSvrcSet form(nullptr);
        ASSERT_TRUE(form.Form_Load());
        EXPECT_EQ(form.Interval().cmbInterval->currentIndex(), c.Index) << c.Stored;
        EXPECT_TRUE(form.Interval().optInterval[static_cast<size_t>(c.UnitOption)]->isChecked());
    }
}

TEST_F(SvSetFormTest, TheCloseBoxAsksAndApplyFocusesTheChosenInterval) {
    frmSvrcSet form(nullptr);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::setActiveWindow(&form);
    // Without changes the close box closes at once.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Presenter.Boxes.empty());

    form.show();
    // Closing gave up activation, so it is set again; the focus check after Apply depends on it.
    QApplication::setActiveWindow(&form);
    form.optBatteryCheck(3).click();
    form.cmdApply_Click();
    EXPECT_TRUE(form.optBatteryCheck(3).hasFocus());
    EXPECT_EQ(gfn_ProjectText("SELECT BatIntvl FROM system_tbl"), "3");

    // Cancel keeps the dialog and the change; Yes saves and closes.
    form.optBatteryCheck(1).click();
    // The answer is set anew for each question, since the same box is answered differently the
    // second time.
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultCancel};
    form.close();
    EXPECT_TRUE(Presenter.Boxes.back().BeepedBefore) << "asked as Cancel asks, with its beep";
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultYes};
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(gfn_ProjectText("SELECT BatIntvl FROM system_tbl"), "1");
    EXPECT_EQ(g_System.BatIntvl, 1);
    // Two questions for three closes: the unchanged close asked nothing, and neither did Apply.
    EXPECT_EQ(Presenter.Boxes.size(), 2U);
}

}  // namespace

// The RM property window on screen (offscreen), on the RM fixture project and the built
// master text database: opened as the diagram opens it, single and in a batch, the group
// close, the name and password boxes, device and unit changes on the pages, tab refusals,
// the key buttons with a test key dialog, and failures that must keep or close the window.
#include <gtest/gtest.h>
#include <filesystem>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include "../ui/QtTestApp.h"
#include "RmPropTest.h"
#include "SettingFixture.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/PrintChoice.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/RmWindows.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/rm/frmRMProperty.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

// Drives the property window through its widgets and compares what it shows with the window's
// model and with the rows in the project database. A test typically opens one window with Form or
// several with OpenBatch, queues answers for the message boxes and then clicks or types. The
// answers have to be queued before the click, because the box is answered while the click is still
// running. Windows of a batch affect one another through shared globals such as g_RmPropCnt and
// g_RmPropInUse, so TearDown resets the window state before the next test. The constant below is
// the text that the window captions start with.
constexpr const char* kRow0 = "Remote Microphone Property";

// Adds to the model tests' fixture what a visible window needs: the Qt application, the master
// texts, the key pictures and the window factory. SetUp hooks into process-wide objects, so
// whatever it installs there has to be taken out again in TearDown.
class RmPropFormTest : public RmPropTest {
  protected:
    void SetUp() override {
        // The application object must exist before the first widget is built. The base SetUp comes
        // next because the lines below it already use Folder.
        QtTestAppEnvironment::App();
        RmPropTest::SetUp();
        ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
        // The key pages' pictures beside the program, as the build installs them.
        const std::filesystem::path bin = std::filesystem::path(TERON_BUILT_MASTERDB).parent_path();
        // The pictures are copied into the test's own folder, so a test can delete one without
        // touching the built files. copy_file throws when a source is missing or the target
        // already exists, which fails the test here rather than later in a window.
        for (const char* pic : {"TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"}) {
            std::filesystem::copy_file(bin / pic, Folder.File(pic));
        }
        gsb_RegisterRmPropertyWindows(nullptr);
        // The hook captures this fixture, so it must be cleared before the fixture is destroyed.
        // It records the calls instead of enabling a real main window.
        gfn_EditUi().EnableWindow = [this](bool on) { MainEnabled.push_back(on); };
    }
    // The order matters: the windows go first, while the factory, the hook and the commands they
    // may still use are in place. The base TearDown comes last.
    void TearDown() override {
        gsb_ResetRmWindows();
        QApplication::processEvents();
        // processEvents leaves deferred deletions in the queue when no event loop is running, so
        // they are sent explicitly. Otherwise a window released with deleteLater could outlive its
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gsb_SetRmWindowFactory({});
        gfn_EditUi().EnableWindow = nullptr;
        // Handlers registered by the tests capture local variables by reference, and those are
        // gone by now. None may stay registered for the next test.
        gfn_Commands().Clear();
        RmPropTest::TearDown();
    }
    // A shown single window of the RM, loaded as the modal opener loads it.
    std::unique_ptr<frmRMProperty> Form(int32_t kz, int32_t slot, int32_t rm) {
        // Select has to come first, since Form_Load is told only the slot and the single flag, not
        // which RM to load. The window is shown with show, so the test carries on without a modal
        // loop, and the returned pointer owns it.
        Select(kz, slot, rm);
        auto form = std::make_unique<frmRMProperty>(&Diagram);
        EXPECT_TRUE(form->Form_Load(0, true));
        form->show();
        QApplication::processEvents();
        return form;
    }
    // Opens a batch for the RMs (KZ id, slot, RM no.) as the KZ dialog's result does.
    static void OpenBatch(const std::vector<std::array<int32_t, 3>>& rms) {
        // Clearing the record first keeps entries of an earlier, longer batch out of this one. The
        // RM listed first gets number 1 in its caption but the highest slot: of three RMs, the
        // third sits in slot 0 and carries <3>.
        g_NewRm = {};
        for (std::size_t i = 0; i < rms.size(); ++i) {
            g_NewRm.KZId[i] = rms[i][0];
            g_NewRm.KZSlotNo[i] = rms[i][1];
            g_NewRm.RMNo[i] = rms[i][2];
        }
        // A first argument of 1 opens the batch. Its windows are not modal, so the call returns
        // with them open and the test can work on them.
        gsb_CtrlRMOpen(1, 0, 0);
        QApplication::processEvents();
    }
    // An empty slot counts as a test failure here. Where a slot is expected to be empty, the tests
    // call gfn_RmPropForm directly and compare with null.
    static frmRMProperty& Win(int16_t slot) {
        frmRMProperty* f = gfn_RmPropForm(slot);
        EXPECT_NE(f, nullptr) << "no window in slot " << slot;
        return *f;
    }
    static std::string Title(int16_t slot) { return Win(slot).windowTitle().toStdString(); }
    // Reads the name from the project database and not from the window, so it proves whether a
    // save took place. The KZ id is fixed at 1.
    static std::string RmName(int slot, int rm) {
        return gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=" +
                               std::to_string(slot) + " AND RMNo=" + std::to_string(rm));
    }
    // The texts of the boxes shown since the mark.
    BoxTexts ShownSince(std::size_t mark) const { return Shown().Since(mark); }
    // A widget holds the keyboard focus only in the active window, so the window is activated
    // first. processEvents then lets the focus change arrive before keys are sent.
    static void Focus(QWidget& w) {
        w.window()->activateWindow();
        w.setFocus();
        QApplication::processEvents();
    }
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test.
    static bool Starts(const std::string& text, const std::string& head) {
        return text.rfind(head, 0) == 0;
    }

    // The values passed to the EnableWindow hook, in call order. A batch adds false when it opens
    // and true when its last window has closed.
    std::vector<bool> MainEnabled;
};

TEST_F(RmPropFormTest, TheDiagramsSelectionOpensOneCentredModalWindow) {
    Select(1, 2, 2);
    bool seen = false;
    // The open call below blocks in the modal window's own event loop, so the checks are queued
    // beforehand and run inside that loop. They use EXPECT because a fatal ASSERT would leave the
    // lambda before the OK click, and the modal loop would not end.
    QTimer::singleShot(0, [&] {
        frmRMProperty& f = Win(0);
        seen = true;
        EXPECT_TRUE(Shown().empty());
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(f.windowTitle().toStdString(), kRow0);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_LE(std::abs(f.geometry().center().x() - screen.center().x()), 2);
        EXPECT_TRUE(f.optDevice(0).isChecked());
        EXPECT_FALSE(f.optDevice(1).isEnabled());  // four other emergency RMs on unit 1
        // With no expansion unit there are two tabs, the common settings and the main key page.
        // Each unit adds one more.
        EXPECT_EQ(f.tabRM().count(), 2);
        EXPECT_FALSE(f.ApplyButton()->isEnabled());
        f.txtRMName().SetText("Desk 2");
        EXPECT_EQ(f.windowTitle().toStdString(), kRow0);  // no name in a single caption
        // This click saves the name and ends the modal loop, which lets gsb_CtrlRMOpen return.
        f.OkButton()->click();
    });
    gsb_CtrlRMOpen(0, 0, 0);
    // Without this check the test could pass with none of the lambda's expectations having run.
    EXPECT_TRUE(seen);
    EXPECT_EQ(RmName(2, 2), "Desk 2");
    EXPECT_EQ(g_RmPropCnt, 0);
    EXPECT_EQ(gfn_RmPropForm(0), nullptr);
}

TEST_F(RmPropFormTest, ABatchNumbersCascadesAndFreesTheMainWindowWhenTheLastCloses) {
    OpenBatch({{1, 1, 2}, {1, 1, 3}, {1, 2, 2}});
    ASSERT_EQ(g_RmPropCnt, 3);
    EXPECT_EQ(Title(0), std::string(kRow0) + " - <3> [Desk]");
    EXPECT_EQ(Title(1), std::string(kRow0) + " - <2> [RM-3]");
    EXPECT_EQ(Title(2), std::string(kRow0) + " - <1> [RM-2]");
    // At 15 twips to the pixel, one step of 320 twips is 21.3 pixels, cut to 21. Two steps give
    // 42.
    EXPECT_EQ(Win(2).pos() - Win(0).pos(), QPoint(42, 42));  // 2 x 320 twips
    EXPECT_FALSE(Win(0).isModal());
    // Three windows were opened, yet the main window was disabled a single time.
    EXPECT_EQ(MainEnabled, std::vector<bool>{false});

    // An unchanged window's close box still asks once, and No closes every window.
    const std::size_t mark = Shown().size();
    // One answer is enough, because the question is asked for the whole group and not for each
    // window.
    Presenter.Answers = {kResultNo};
    Win(1).close();
    QApplication::processEvents();
    ASSERT_EQ(ShownSince(mark).size(), 1U);
    EXPECT_TRUE(
        Starts(ShownSince(mark)[0], "The settings of the open remote microphone windows may"));
    for (int16_t s = 0; s < 3; ++s) {
        EXPECT_EQ(gfn_RmPropForm(s), nullptr);
    }
    EXPECT_EQ(MainEnabled, (std::vector<bool>{false, true}));
}

TEST_F(RmPropFormTest, OkChecksAStoredShortPasswordEvenWithoutChanges) {
    // The short password is written before the window loads, so the window itself has seen no
    // edit. A check that ran only for changed windows would let it through.
    gsb_ProjectExec("UPDATE rm_tbl SET Password='12' WHERE KZId=1 AND KZSlotNo=1 AND RMNo=2");
    auto f = Form(1, 1, 2);
    EXPECT_TRUE(f->optPassword(1).isChecked());
    f->OkButton()->click();
    EXPECT_EQ(Shown().back(), "Enter a password of four digits from 1 to 5.");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(RmPropFormTest, AMissingPictureIsReportedOnceAndTheTabsStillFollowTheUnits) {
    g_SetMode = 1;
    // The picture has to be gone before the window loads, since the message is expected from
    // loading.
    std::filesystem::remove(Folder.File("TeronRM660.bmp"));
    auto f = Form(1, 1, 1);  // an FM-6400 with one unit
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_NE(Shown()[0].find("sb_CtrlTabVisible"), std::string::npos) << Shown()[0];
    EXPECT_FALSE(f->picBase(1).pixmap().isNull());  // the built-in drawing
    // The list index equals the number of units. Three units give 2 + 3 = 5 tabs and, on an
    // FM-6400 with five main keys, 5 + 3 x 10 = 35 keys.
    f->cmbUnit().SetListIndex(3);
    EXPECT_EQ(Shown().size(), 1U);
    EXPECT_EQ(f->tabRM().count(), 5);
    EXPECT_EQ(f->Model().Work().RmSwCnt, 35);
    // Boxes 0 to 14 belong to the main page and each unit takes ten more, so 44 is the last box of
    // unit 3. On this device it stands for key 35.
    EXPECT_EQ(f->txtSWName(44)->Text(), f->Model().KeyName(44));
}

TEST_F(RmPropFormTest, AKindChangeInOneWindowReachesTheOtherWindowsOptions) {
    OpenBatch({{1, 1, 2}, {1, 2, 2}});  // slot 0: "Desk", business; slot 1: RM 1-1-2, kind 1
    frmRMProperty& desk = Win(0);
    EXPECT_FALSE(desk.optDevice(1).isEnabled());  // four emergency RMs on unit 1
    EXPECT_FALSE(desk.optKind(1).isEnabled());
    // This RM stops being an emergency RM, which leaves three others on the unit, and the Desk
    // window may offer the emergency device and kind again.
    Win(1).optKind(0).click();
    EXPECT_TRUE(desk.optDevice(1).isEnabled());
    EXPECT_TRUE(desk.optKind(1).isEnabled());
    EXPECT_FALSE(desk.ApplyButton()->isEnabled());  // the other window's state is no edit here
    Win(1).optKind(1).click();
    EXPECT_FALSE(desk.optDevice(1).isEnabled());
    EXPECT_FALSE(desk.optKind(1).isEnabled());
}

TEST_F(RmPropFormTest, TheMarkCutsTheCaptionAfterTheFirstBracket) {
    OpenBatch({{1, 1, 2}});
    frmRMProperty& f = Win(0);
    EXPECT_EQ(Title(0), std::string(kRow0) + " - <1> [RM-2]");
    f.txtRMName().SetText("A]B");
    // Setting the mark cuts the caption behind its first closing bracket. For the name A]B that
    // bracket is the one inside the name, so B is lost from the caption, while the saved name
    // keeps it.
    EXPECT_EQ(Title(0), std::string(kRow0) + " - <1> [A] *");
    Presenter.Expect("The settings of the open remote microphone windows are saved.");
    Presenter.Answers = {kResultOk};
    f.ApplyButton()->click();
    EXPECT_EQ(Title(0), std::string(kRow0) + " - <1> [A]");
    EXPECT_EQ(RmName(1, 2), "A]B");
    EXPECT_FALSE(f.ApplyButton()->isEnabled());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(RmPropFormTest, GroupOkStopsAtAShortPasswordAndSavesNothing) {
    OpenBatch({{1, 1, 2}, {1, 1, 3}});
    // Slot 1 holds RM 1-1-2, the first of the list, and slot 0 holds RM 1-1-3.
    frmRMProperty& other = Win(1);
    other.txtRMName().SetText("Changed");
    other.optPassword(1).click();
    Focus(other.txtPassword());
    other.txtPassword().TypeText("123");
    const std::size_t mark = Shown().size();
    Presenter.Answers = {kResultOk};
    // OK is pressed in the window whose own settings are in order. The short password in the other
    // window must still stop the save for both.
    Win(0).OkButton()->click();
    const auto shown = ShownSince(mark);
    ASSERT_EQ(shown.size(), 2U);  // 0/97 once, then 3/3
    EXPECT_TRUE(
        Starts(shown[0], "The settings of the open remote microphone windows are saved and"));
    EXPECT_TRUE(Starts(shown[1], "Enter a password of four digits"));
    // The refused password is selected in the window it belongs to, ready to be typed over.
    EXPECT_EQ(other.txtPassword().selectedText(), "123");
    EXPECT_EQ(RmName(1, 2), "RM-2");
    EXPECT_EQ(RmName(1, 3), "RM-3");
    EXPECT_TRUE(Win(0).isVisible());
    EXPECT_TRUE(other.isVisible());
    // A refusal by OK does not count as a refused close. The flag becomes 1 when the close box's
    // question is cancelled, as the failure test below shows.
    EXPECT_EQ(g_RMCloseRefused, 0);
}

TEST_F(RmPropFormTest, GroupApplySavesEveryWindowAndKeepsThemOpen) {
    OpenBatch({{1, 1, 2}, {1, 1, 3}});
    Win(0).txtRMName().SetText("First");
    // The other window is made active first, so the later check on the active window shows that
    // Apply brought its own window back to the front.
    Focus(Win(1).txtRMName());
    const std::size_t mark = Shown().size();
    Presenter.Expect("The settings of the open remote microphone windows are saved.");
    Presenter.Answers = {kResultOk};
    Win(0).ApplyButton()->click();  // one question; the unchanged window saves as well
    QApplication::processEvents();
    EXPECT_EQ(ShownSince(mark).size(), 1U);
    EXPECT_TRUE(Starts(ShownSince(mark)[0],
                       "The settings of the open remote microphone windows are saved."));
    EXPECT_EQ(QApplication::activeWindow(), &Win(0));  // the window whose Apply was pressed
    EXPECT_EQ(RmName(1, 3), "First");
    for (int16_t s = 0; s < 2; ++s) {
        EXPECT_TRUE(Win(s).isVisible());
        EXPECT_FALSE(Win(s).ApplyButton()->isEnabled());
        // -1 marks a slot whose window is open, and 0 a free one. Apply must leave the slots
        // taken.
        EXPECT_EQ(g_RmPropInUse[static_cast<std::size_t>(s)], -1);
    }
    EXPECT_EQ(Title(0).back(), ']');

    Presenter.Expect("The settings of the open remote microphone windows are saved.");
    Presenter.Answers = {kResultCancel};  // Cancel to 0/98 leaves everything
    Win(0).txtRMName().SetText("Second");
    Win(0).ApplyButton()->click();
    EXPECT_EQ(RmName(1, 3), "First");
    // The cancelled change is still pending, so Apply has to stay available.
    EXPECT_TRUE(Win(0).ApplyButton()->isEnabled());
}

TEST_F(RmPropFormTest, EnterMovesAlongTheBoxesAndNeverPressesOkFromTheName) {
    g_SetMode = 1;
    auto rm = Form(1, 1, 2);
    Focus(rm->txtRMName());
    QTest::keyClick(&rm->txtRMName(), Qt::Key_Return);
    EXPECT_TRUE(rm->isVisible());
    // Return moved the focus to the first device option, and the window is still open, so the key
    // did not reach OK as a default button.
    EXPECT_TRUE(rm->optDevice(0).hasFocus());

    // tabRM_Click counts the tabs from 1, so 2 is the main key page. The tab control's own
    // currentIndex counts from 0.
    rm->tabRM_Click(2);
    struct Case {
        int from;
        QWidget* to;
    };
    // Box 4 is not shown on an RM-6400, so Return goes from box 3 straight to box 5. Box 14 is the
    // last of the page and leads to OK.
    for (const Case& c : {Case{3, rm->txtSWName(5)}, Case{14, rm->OkButton()}}) {
        Focus(*rm->txtSWName(c.from));
        QTest::keyClick(rm->txtSWName(c.from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << "from box " << c.from;
    }
    // A click into a box without the focus selects its whole text; the next places the caret.
    VbTextBox& box = *rm->txtSWName(1);
    box.SetText("Paging");
    // The loop above left the focus on OK, so this is a click into a box without the focus.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(box.selectedText(), "Paging");
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(box.selectedText().isEmpty());
    // Form loads into slot 0 every time, so the first window is destroyed before the second opens.
    rm.reset();
    auto fm = Form(1, 2, 1);
    fm->tabRM_Click(2);
    // An FM-6400 has five main keys, which makes box 4 the last one and sends Return to OK.
    Focus(*fm->txtSWName(4));
    QTest::keyClick(fm->txtSWName(4), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), fm->OkButton());
    EXPECT_TRUE(fm->isVisible());
}

TEST_F(RmPropFormTest, NameAndPasswordFiltersHoldForTypedAndPastedText) {
    g_SetMode = 1;
    auto f = Form(1, 1, 2);
    f->optPassword(1).click();
    VbTextBox& pw = f->txtPassword();
    Focus(pw);
    // 9 lies outside 1 to 5 and a is no digit, so 1 and 2 remain.
    pw.TypeText("19a2");
    EXPECT_EQ(pw.Text(), "12");
    QGuiApplication::clipboard()->setText("6453");
    // Of the pasted 6453 the 6 is dropped, 4 and 5 fill the two free places, and 3 no longer fits.
    QTest::keyClick(&pw, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pw.Text(), "1245");
    EXPECT_EQ(f->Model().Rm().Password, "1245");
    // Composed text passes the same filter: of "3x4" after "12" only the digits fit.
    pw.SetText("12");
    pw.setCursorPosition(2);
    QInputMethodEvent compose;
    compose.setCommitString("3x4");
    // An input method commits its text through this event and not through key presses, so a filter
    // on keys alone would miss it.
    QApplication::sendEvent(&pw, &compose);
    EXPECT_EQ(pw.Text(), "1234");
    // Enter goes to OK and presses nothing.
    QTest::keyClick(&pw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->OkButton());
    EXPECT_TRUE(f->isVisible());

    f->tabRM_Click(2);
    VbTextBox& key = *f->txtSWName(1);
    Focus(key);
    key.TypeText(QString(58, 'k'));
    QGuiApplication::clipboard()->setText("xyz");
    // 58 characters are in the box and the limit is 60, so two of the three pasted ones are taken.
    // Backspace must still work in a full box.
    QTest::keyClick(&key, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(key.text().size(), 60);
    QTest::keyClick(&key, Qt::Key_Backspace);
    EXPECT_EQ(key.text().size(), 59);
}

TEST_F(RmPropFormTest, DeviceAndUnitChangesRelayTheKeyPages) {
    g_SetMode = 1;
    auto f = Form(1, 1, 2);  // an RM-6400 of kind 1: three other emergency RMs
    EXPECT_EQ(f->picBase(0).width(), 6375 / 15);
    f->optDevice(1).click();
    EXPECT_EQ(f->Model().Rm().Device, 1);
    // The picture narrows from 6375 to 4335 twips, which is 425 to 289 pixels.
    EXPECT_EQ(f->picBase(0).width(), 4335 / 15);
    // isHidden tells whether the widget itself was hidden, so the result does not depend on which
    // tab is in front.
    EXPECT_TRUE(f->cmdRMSW(5)->isHidden());
    EXPECT_TRUE(f->txtSWName(0)->isHidden());
    EXPECT_FALSE(f->LblLedName(2).isHidden());
    EXPECT_TRUE(f->optKind(1).isChecked());
    EXPECT_FALSE(f->optKind(0).isEnabled());
    EXPECT_TRUE(f->ApplyButton()->isEnabled());

    f->cmbUnit().SetListIndex(2);
    EXPECT_EQ(f->tabRM().count(), 4);
    EXPECT_EQ(f->tabRM().tabText(3).toStdString(), "Unit 2");
    EXPECT_EQ(f->txtSWName(15)->Text(), f->Model().KeyName(15));
    EXPECT_FALSE(f->Model().KeyName(15).empty());
    f->cmbUnit().SetListIndex(0);
    EXPECT_EQ(f->tabRM().count(), 2);
    f->cmbUnit().SetListIndex(1);
    EXPECT_EQ(f->tabRM().count(), 3);
    EXPECT_EQ(f->txtSWName(15)->Text(), f->Model().KeyName(15));  // the old page comes back
    EXPECT_FALSE(f->picBase(1).pixmap().isNull());

    f->optDevice(0).click();
    EXPECT_EQ(f->picBase(0).width(), 6375 / 15);
    EXPECT_FALSE(f->cmdRMSW(5)->isHidden());
    EXPECT_TRUE(f->LblLedName(2).isHidden());
    // These are the edges of the pages: the first box, the range that an FM-6400 leaves out, and
    // both ends of unit 1.
    for (int b : {0, 5, 14, 15, 24}) {
        EXPECT_EQ(f->txtSWName(b)->Text(), f->Model().KeyName(static_cast<int16_t>(b))) << b;
    }
}

TEST_F(RmPropFormTest, SettingModesRefuseTabsAndThePrintButtonFollowsTheTab) {
    g_SetMode = 0;
    auto f = Form(1, 1, 2);
    EXPECT_EQ(f->tabRM().currentIndex(), 0);
    // Changing the index of the tab control lets the window switch first and then put the old tab
    // back, so the index is checked again after the message.
    f->tabRM().setCurrentIndex(1);  // as a click
    // The refusal says what lets the user see the keys: a mode that shows them.
    EXPECT_EQ(Shown().back(),
              "The key settings cannot be shown in configuration mode.\rTo see them, close this "
              "window, choose another setting mode under Edit (for example Start-up setting "
              "mode, F8) and open the remote microphone's properties again.");
    EXPECT_EQ(f->tabRM().currentIndex(), 0);
    EXPECT_TRUE(f->fraBase(0).isVisible());
    EXPECT_TRUE(f->cmdPrint().isHidden());
    f.reset();

    // The mode is set before the window is built, because it decides the tab the window opens on.
    g_SetMode = 3;
    f = Form(1, 1, 1);  // an FM-6400 with one unit opens on its keys
    EXPECT_EQ(f->tabRM().currentIndex(), 1);
    f->tabRM().setCurrentIndex(2);
    f->tabRM().setCurrentIndex(0);
    EXPECT_EQ(Shown().back(),
              "The common settings cannot be shown in start-up mode.\rTo see them, close this "
              "window, choose another setting mode under Edit (for example Configuration setting "
              "mode, F5) and open the remote microphone's properties again.");
    // The refused change returns to the tab it came from, here unit 1, and not to the first key
    // page.
    EXPECT_EQ(f->tabRM().currentIndex(), 2);
    EXPECT_TRUE(f->fraBase(2).isVisible());
    EXPECT_FALSE(f->cmdPrint().isHidden());
    EXPECT_FALSE(f->cmdPrint().isEnabled());  // no print dialog registered

    bool printed = false;
    gfn_Commands().Register(kCmdShell, 0, kShellPrintSel, [&] {
        printed = true;
        EXPECT_EQ(g_PrintMode, 4);
        EXPECT_EQ(g_PrintOneRm, 1);
        EXPECT_EQ(g_PrintRmRec.KZSlotNo * 10 + g_PrintRmRec.RMNo, 11);
    });
    // The button is still disabled from when the window opened, and click does nothing on a
    // disabled button. The handler is therefore called directly.
    f->cmdPrint_Click();
    EXPECT_TRUE(printed);
}

TEST_F(RmPropFormTest, KeyButtonsSaveFirstAndOpenTheKeyDialogOnThisRm) {
    g_SetMode = 1;
    {
        // The inner scope destroys this window before the command is registered. The window opened
        // afterwards finds the command and enables its buttons.
        auto f = Form(1, 1, 1);
        EXPECT_FALSE(f->cmdRMSW(0)->isEnabled());  // no key dialog yet
    }
    std::vector<int32_t> opened;
    gfn_Commands().Register(kCmdShell, 0, kShellRmSw, [&] {
        opened.push_back(g_CurRmSwNo);
        EXPECT_EQ(g_CurKzId * 100 + g_CurKzSlot * 10 + g_CurRmNo, 111);
        EXPECT_EQ(g_CurRmDevice, 1);
        // Writes to the key table as a key dialog would. The new name can reach the box only if
        // the window reads its keys again afterwards.
        gsb_ProjectExec(
            "UPDATE rmsw_tbl SET Name='Set' WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo=6");
    });
    auto f = Form(1, 1, 1);
    ASSERT_TRUE(f->cmdRMSW(15)->isEnabled());
    f->txtRMName().SetText("Talk");

    Presenter.Expect("The settings are saved before the key functions are set.");
    Presenter.Answers = {kResultCancel};
    f->cmdRMSW(15)->click();
    // Cancel stops both steps: no key dialog opens and the new name is not saved.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(RmName(1, 1), "RM-1");

    Presenter.Expect("The settings are saved before the key functions are set.");
    Presenter.Answers = {kResultOk};
    f->cmdRMSW(15)->click();
    EXPECT_EQ(opened, std::vector<int32_t>{6});  // FM button 15 is key 6
    EXPECT_EQ(RmName(1, 1), "Talk");
    EXPECT_EQ(f->txtSWName(15)->Text(), "Set");
    // Taking over the key dialog's rows is not an edit, so there is nothing left to apply.
    EXPECT_FALSE(f->ApplyButton()->isEnabled());
}

TEST_F(RmPropFormTest, FailuresKeepTheChangesOrCloseAWindowThatLostItsKeys) {
    g_SetMode = 1;
    int keyDialogs = 0;
    gfn_Commands().Register(kCmdShell, 0, kShellRmSw, [&] { ++keyDialogs; });
    auto f = Form(1, 1, 2);
    // Copied before the device change, because the change alters the diagram's entry at once and
    // not just when it is saved.
    const typKzDtl before = Entry(1, 1, 2);
    f->optDevice(1).click();
    Presenter.Expect("The project database cannot be updated.");
    // Makes the update of rm_tbl fail, so the stored device has to stay 0 and the change has to
    // stay pending.
    Inject("rm_tbl", "UPDATE");
    f->ApplyButton()->click();
    EXPECT_TRUE(f->ApplyButton()->isEnabled());
    EXPECT_EQ(gfn_ProjectText("SELECT Device FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=2"),
              "0");
    // A key button whose save failed opens no key dialog on keys the file does not hold: it
    // tries the save once more, which fails again.
    Presenter.Expect("The settings are saved before the key functions are set.");
    Presenter.Expect("The project database cannot be updated.");
    Presenter.Answers = {kResultOk};
    f->cmdRMSW(1)->click();
    EXPECT_EQ(keyDialogs, 0);
    EXPECT_TRUE(f->ApplyButton()->isEnabled());
    Presenter.Expect("Do you want to save the changes?");
    // No to the close box's question puts the diagram's entry back.
    Presenter.Answers = {kResultCancel};
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(g_RMCloseRefused, 1);
    Presenter.Expect("Do you want to save the changes?");
    Presenter.Answers = {kResultNo};
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Entry(1, 1, 2).Key4, before.Key4);
    EXPECT_EQ(Entry(1, 1, 2).SwCnt, before.SwCnt);

    // Takes the place of the counting handler. Renaming the key table inside the key dialog makes
    // the read that follows it fail.
    gfn_Commands().Register(kCmdShell, 0, kShellRmSw,
                            [] { gsb_ProjectExec("ALTER TABLE rmsw_tbl RENAME TO gone_tbl"); });
    OpenBatch({{1, 1, 2}, {1, 1, 3}});
    Presenter.Expect("The remote microphone key settings cannot be read.");
    // Slot 1 loses its keys and must close, while the window in slot 0 stays open and the count
    // falls from 2 to 1.
    Win(1).cmdRMSW(0)->click();
    // The table gets its name back before anything else needs the keys.
    gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO rmsw_tbl");
    EXPECT_EQ(gfn_RmPropForm(1), nullptr);
    EXPECT_EQ(g_RmPropInUse[1], 0);
    EXPECT_EQ(g_RmPropCnt, 1);
    EXPECT_TRUE(Win(0).isVisible());
}

}  // namespace

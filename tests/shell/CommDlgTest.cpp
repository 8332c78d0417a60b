// The communication dialog offscreen: its place, captions, percent bar and Cancel.
#include <QApplication>
#include <QTest>

#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/qt/QtCommUi.h"
#include "support/TempFolder.h"
#include "ui/QtTestApp.h"

namespace {

// Drives the communication dialog through a QtCommUi object that SetUp registers in several slots
// of the program's gfn_CommUi(), so the global progress and state code reaches the same dialog the
// tests inspect. Each test calls Ui.Load() first and then checks the widgets after calling the
// progress functions or pressing Esc. The communication state lives in globals, so TearDown
// unloads a dialog that is still there and resets them for the next test.
class CommDlgTest : public ShellTest {
  protected:
    void SetUp() override {
        // The application object has to exist before Ui.Load() creates a widget.
        gfn_TestApp();
        ShellTest::SetUp();
        gfn_CommUi() = {&Ui, &Ui, nullptr, &Ui, nullptr, &Ui};
    }
    void TearDown() override {
        // A cancelled operation has already removed its dialog, so Unload runs only when one is
        // left. This happens while Ui is still registered; the slots are emptied further down.
        if (Ui.Dialog() != nullptr) {
            Ui.Unload();
        }
        QApplication::processEvents();
        gfn_CommUi() = {};
        sb_InitCommData();
        g_CommState = 0;
        ShellTest::TearDown();
    }
    QtCommUi Ui;
};

TEST_F(CommDlgTest, PlacedFromTwipsWithTheCaptionsOfTheMasterDatabase) {
    Ui.Load();
    frmCommDlg* dlg = Ui.Dialog();
    // In pixels. Both labels and the button end at the same right edge: 16+377, 24+369 and 312+81
    // all give 393.
    EXPECT_EQ(dlg->size(), QSize(402, 156));
    EXPECT_EQ(dlg->lblCom()->geometry(), QRect(16, 16, 377, 13));
    EXPECT_EQ(dlg->lblDtl()->geometry(), QRect(24, 40, 369, 13));
    EXPECT_EQ(dlg->picBG()->geometry(), QRect(8, 72, 388, 25));
    EXPECT_EQ(dlg->cmdCancel()->geometry(), QRect(312, 120, 81, 25));
    EXPECT_EQ(dlg->windowTitle(), "Communication");
    EXPECT_EQ(dlg->cmdCancel()->text(), "Cancel");
    EXPECT_TRUE(dlg->lblCom()->font().bold());
    EXPECT_EQ(g_CommDlgLoaded, -1);
    EXPECT_TRUE(dlg->picBG()->isHidden());
}

TEST_F(CommDlgTest, ThePercentBarCountsOnlyWhileShownAndNeverPassesItsTotal) {
    Ui.Load();
    CommBar* bar = Ui.Dialog()->picBG();
    // The count of the operation before stays until the next operation starts its bar.
    const int32_t before = g_CommProgress.done;
    gsb_UpdProgress(10);
    EXPECT_EQ(g_CommProgress.done, before) << "hidden: not counted";
    // The total is 12620, so 631 steps of 10 make 6310, exactly 50%, and another 631 reach 12620.
    gsb_InitProgress(12620, 0);
    EXPECT_EQ(bar->ShownText(), "0%");
    EXPECT_FALSE(bar->isHidden());
    for (int i = 0; i < 631; ++i)
        gsb_UpdProgress(10);
    EXPECT_EQ(bar->ShownText(), "50%");
    for (int i = 0; i < 631; ++i)
        gsb_UpdProgress(10);
    EXPECT_EQ(bar->ShownText(), "100%");
    EXPECT_FLOAT_EQ(bar->ShownFraction(), 1.0F);
    gsb_UpdProgress(10);
    EXPECT_EQ(bar->ShownText(), "100%") << "past the total nothing is drawn";
    gsb_ClrProgress();
    EXPECT_TRUE(bar->isHidden());
    // Read after gsb_ClrProgress, so the comparison shows only what the step on the hidden bar
    // does.
    const int32_t done = g_CommProgress.done;
    gsb_UpdProgress(10);
    EXPECT_EQ(g_CommProgress.done, done);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int Paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        // The base class returns false, so the paint event still reaches the bar and is only
        // counted on the way.
        return QObject::eventFilter(watched, event);
    }
};

// The line does not wait for the bar: a step that leaves the percentage as it was is not
// painted before the next text goes out.
TEST_F(CommDlgTest, ThePercentBarIsPaintedOncePerPercentage) {
    Ui.Load();
    Ui.Dialog()->show();
    // Handles the events of showing the dialog before the counter is installed, so they are not
    // counted.
    QApplication::processEvents();
    CommBar* bar = Ui.Dialog()->picBG();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    gsb_InitProgress(12620, 0);
    // One percent is 126.2, so about 12 or 13 steps of 10 share each percentage. No event loop
    // runs here, so the paints counted must happen inside the calls themselves.
    for (int i = 0; i < 1262; ++i)
        gsb_UpdProgress(10);
    EXPECT_EQ(bar->ShownText(), "100%");
    // "0%" when shown, then 1 % to 100 %.
    EXPECT_EQ(counter.Paints, 101);
    QApplication::processEvents();
    EXPECT_GE(counter.Paints, 102) << "the last fill is painted when the loop runs";
    bar->removeEventFilter(&counter);
}

TEST_F(CommDlgTest, EscCancelsTheOperationWithoutALogLine) {
    g_CommState = 1;
    g_CommKind = kCommSetClock;
    Ui.Load();
    g_CommState = 3;
    Ui.Dialog()->show();
    QTest::keyClick(Ui.Dialog(), Qt::Key_Escape);
    // State and result are checked straight after the key, before the event loop runs; the box and
    // the dialog's removal are checked after a few passes.
    EXPECT_EQ(g_CommState, 1);
    EXPECT_EQ(g_CommResult, 2);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Setting the clock was cancelled.");
    EXPECT_EQ(Ui.Dialog(), nullptr);
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("TeronComm.log")), "");
}

// The history-log read cannot be cancelled: its Cancel is hidden and Esc does nothing.
TEST_F(CommDlgTest, TheLogReadHidesCancelAndEscDoesNothing) {
    g_CommState = 1;
    g_CommKind = kCommGetLog;
    Ui.Load();
    g_CommState = 20;
    Ui.HideCancel();
    EXPECT_TRUE(Ui.Dialog()->cmdCancel()->isHidden());
    Ui.Dialog()->show();
    QTest::keyClick(Ui.Dialog(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(g_CommState, 20);
    EXPECT_TRUE(Presenter.Boxes.empty());
    ASSERT_NE(Ui.Dialog(), nullptr);
    EXPECT_TRUE(Ui.Dialog()->isVisible());
    // The dialog is still loaded here, and TearDown unloads it before it resets the state, so the
    // state leaves 20 first.
    g_CommState = 1;
}

}  // namespace

// The main window and the splash as widgets, offscreen: the window mirrors its state model,
// and its items act or are disabled.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <set>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgressSink.h"
#include "platform/Twips.h"
#include "platform/qt/PopupService.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "ui/QtTestApp.h"

namespace {

class MainWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
    }
};

TEST_F(MainWindowTest, TheWindowMirrorsItsModelAndShowsUnbuiltItemsDisabled) {
    const std::string site = NewProject("site.md2");
    g_ProjectPath = site;
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    gsb_SetFileDialog(&Dialog);  // the window installed its own
    // An item whose command is missing shows disabled: take the supervision check's away.
    gfn_Commands().Unregister(kCmdShell, 0, kShellSvChk);
    window.Load();
    EXPECT_EQ(window.windowTitle(), "Teron PC Setting");
    EXPECT_EQ(window.width(), gfn_TwipsToPixels(12000));
    EXPECT_EQ(window.height(), gfn_TwipsToPixels(9000));
    EXPECT_EQ(g_InitWinSize.Width, 12000);
    EXPECT_EQ(window.Panel(3)->text(), "site.md2");
    EXPECT_EQ(window.Panel(4)->text(), "");  // CAPS: the platform does not tell
    EXPECT_EQ(window.ItemAction(kMenuFile, 1)->text(), "&Open...");
    EXPECT_TRUE(window.ItemAction(kMenuFile, 1)->isEnabled());
    EXPECT_EQ(window.ItemAction(kMenuFile, 1)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(window.ItemAction(kMenuEdit, 6)->shortcut(), QKeySequence("F7"));
    // The window registers the print dialog as File, Print and toolbar button 4.
    EXPECT_TRUE(window.ItemAction(kMenuFile, 7)->isEnabled());
    EXPECT_TRUE(window.ButtonAction(4)->isEnabled());
    // Enabled by the start state, but nothing behind it; the history log is there.
    EXPECT_FALSE(window.ItemAction(kMenuTool, 6)->isEnabled());
    EXPECT_TRUE(window.ItemAction(kMenuTool, 8)->isEnabled());
    EXPECT_TRUE(window.ButtonAction(15)->isEnabled() && window.ButtonAction(15)->isChecked());
    EXPECT_FALSE(window.ButtonAction(5)->isEnabled());
    EXPECT_FALSE(window.ButtonAction(28)->isVisible());
    EXPECT_EQ(window.ButtonAction(3)->toolTip(), "Viewer");
    EXPECT_EQ(window.ZoomCombo()->currentText(), "100%");
    EXPECT_TRUE(window.ZoomCombo()->isEnabled());
    EXPECT_TRUE(window.ItemAction(kMenuZoom, 2)->isChecked());
    EXPECT_FALSE(window.PopupMenu(kMenuArea)->menuAction()->isVisible());
    EXPECT_FALSE(window.ItemAction(kMenuKZ, 0)->isVisible());

    // A registered command enables its item at the next mirror, and the item runs it.
    Record(kShellLog, "log");
    window.Mirror();
    ASSERT_TRUE(window.ItemAction(kMenuTool, 8)->isEnabled());
    window.ItemAction(kMenuTool, 8)->trigger();
    EXPECT_EQ(Ran, std::vector<std::string>{"log"});

    // The zoom list, the menu and the buttons stay in step.
    window.ZoomCombo()->setCurrentIndex(0);
    EXPECT_EQ(g_ZoomFactor, 1.5F);
    EXPECT_TRUE(window.ItemAction(kMenuZoom, 0)->isChecked());
    EXPECT_FALSE(window.ButtonAction(22)->isEnabled());
    window.ButtonAction(23)->trigger();
    EXPECT_EQ(window.ZoomCombo()->currentText(), "125%");
    window.ItemAction(kMenuEdit, 5)->trigger();
    EXPECT_TRUE(window.ButtonAction(16)->isChecked() && !window.ButtonAction(15)->isChecked());
    // Long work shows its progress over status panel 2 with the captions of table "Main".
    gsb_InitMainProgress(4, 2, 0, 0);
    EXPECT_TRUE(window.ProgressBox()->isVisible());
    EXPECT_TRUE(window.ProgressBox()->ShownText().startsWith("Saving..."));
    EXPECT_LE(window.ProgressBox()->width(), window.Panel(2)->width());
    // The end leaves the full bar on screen for a moment and returns at once.
    gsb_EndMainProgress(0);
    EXPECT_TRUE(window.ProgressBox()->isVisible());
    EXPECT_TRUE(window.ProgressBox()->ShownText().endsWith("100%"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.ProgressBox()->isVisible(); }, 5000));
    window.ItemAction(kMenuDisp, 4)->trigger();
    EXPECT_FALSE(window.Toolbar()->isVisibleTo(&window));
    window.close();
    EXPECT_FALSE(window.isVisible());
}

// Picks the item of a popup with the given index, as the user would.
class ScriptedPopup : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget&) override {
        Shown.push_back(menu.objectName().toStdString());
        const auto actions = menu.actions();
        if (Pick >= 0 && Pick < actions.size()) {
            actions[Pick]->trigger();
        }
    }
    int Pick = -1;
    std::vector<std::string> Shown;
};

TEST_F(MainWindowTest, PopupsLeaveTheChosenItemsCodeForTheWindowThatShowedThem) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    ScriptedPopup popup;
    gsb_SetPopupService(&popup);
    struct Case {
        enmMenu Menu;
        int Pick;
        int Code;
    };
    for (const Case& c : {Case{kMenuRM, 3, kPopupRmCopy}, Case{kMenuRM, 6, kPopupRmProperty},
                          Case{kMenuAmp, 5, kPopupVolume}, Case{kMenuEQ, 4, kPopupEqFlat},
                          Case{kMenuRM, -1, kGridNone}}) {
        g_PopupAction = kGridNone;
        popup.Pick = c.Pick;
        gfn_PopupService().Popup(*window.PopupMenu(c.Menu), window);
        EXPECT_EQ(g_PopupAction, c.Code) << c.Menu << "/" << c.Pick;
    }
    EXPECT_EQ(popup.Shown.front(), "mnuRM");
    // The EQ popup's memory submenu stores into memory A or B.
    g_PopupAction = kGridNone;
    popup.Pick = 1;
    gfn_PopupService().Popup(*window.PopupMenu(kMenuEQMem), window);
    EXPECT_EQ(g_PopupAction, kPopupEqMemB);
    gsb_SetPopupService(nullptr);
}

TEST_F(MainWindowTest, OnlyItemsWithACheckMarkAreCheckableAndSeparatorsHaveNoText) {
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    // The items whose handlers put a check mark on them; every other item is a command.
    const std::set<std::pair<int, int>> marked = {
        {kMenuEdit, 4}, {kMenuEdit, 5},  {kMenuEdit, 6}, {kMenuEdit, 7}, {kMenuDisp, 2},
        {kMenuDisp, 4}, {kMenuDisp, 5},  {kMenuZoom, 0}, {kMenuZoom, 1}, {kMenuZoom, 2},
        {kMenuZoom, 3}, {kMenuZoom, 4},  {kMenuArea, 0}, {kMenuArea, 1}, {kMenuArea, 2},
        {kMenuArea, 3}, {kMenuMusic, 2}, {kMenuAmp, 1},  {kMenuEQ, 3}};
    std::set<std::pair<int, int>> checkable;
    int items = 0;
    for (int m = 0; m < kMenuCount; ++m) {
        QMenu* menu = window.PopupMenu(static_cast<enmMenu>(m));
        ASSERT_NE(menu, nullptr) << m;
        for (int i = 0; i < menu->actions().size(); ++i) {
            QAction* action = menu->actions()[i];
            ++items;
            if (action->isCheckable()) {
                checkable.insert({m, i});
            }
            // A separator is a line only; no item is drawn as a "-".
            EXPECT_NE(action->text(), "-") << menu->objectName().toStdString() << " " << i;
            if (action->isSeparator()) {
                EXPECT_TRUE(action->text().isEmpty()) << menu->objectName().toStdString() << i;
            }
        }
    }
    EXPECT_GT(items, 60);
    EXPECT_EQ(checkable, marked);
    EXPECT_TRUE(window.PopupMenu(kMenuGrid)->actions()[4]->isSeparator());
    // The marks follow the model: the Amp popup's EQ item and Edit's mode items.
    window.Controller().Menu().Item(kMenuAmp, 1).Checked = true;
    window.Mirror();
    EXPECT_TRUE(window.ItemAction(kMenuAmp, 1)->isChecked());
    EXPECT_TRUE(window.ItemAction(kMenuEdit, 4)->isChecked());
    EXPECT_FALSE(window.ItemAction(kMenuFile, 7)->isChecked());
}

TEST_F(MainWindowTest, TheToolbarHasNoContextMenuAndPrintHasAPictureOfItsOwn) {
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    QToolBar* toolbar = window.Toolbar();
    ASSERT_TRUE(toolbar->isVisible());
    // A right click on the toolbar: a menu shown now would run its own loop; close it there.
    QString shown;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup->objectName() + "|" + popup->windowTitle();
            popup->close();
        }
    });
    const QPoint at = toolbar->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, toolbar->mapToGlobal(at));
    QApplication::sendEvent(toolbar, &click);
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(window.ItemAction(kMenuDisp, 4)->isChecked());

    // Print (button 4) shows a picture, and not the save picture of the style.
    const QImage print = window.ButtonAction(4)->icon().pixmap(24, 24).toImage();
    const QImage save =
        QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24).toImage();
    EXPECT_FALSE(print.isNull());
    EXPECT_NE(print.convertToFormat(QImage::Format_ARGB32),
              save.convertToFormat(QImage::Format_ARGB32));
}

// The darkest grey of a toolbar button's picture (0 black, 255 white).
int fn_Darkest(QWidget& button) {
    const QImage image = button.grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

// A button the user cannot press must look it: each disabled button is drawn pale, nothing
// darker than mid-grey, and clearly paler than the same button enabled (End RM property
// setting among them).
TEST_F(MainWindowTest, EveryDisabledToolbarButtonIsDrawnPalerThanWhenEnabled) {
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    frmMain window;
    window.Load();
    ASSERT_FALSE(window.ButtonAction(20)->isEnabled());
    std::vector<std::string> alike;
    for (int b = 1; b <= 31; ++b) {
        QAction* action = window.ButtonAction(b);
        QWidget* button = action != nullptr ? window.Toolbar()->widgetForAction(action) : nullptr;
        if (button == nullptr || !button->isVisible() || action->icon().isNull() ||
            action->isEnabled()) {
            continue;
        }
        const int disabled = fn_Darkest(*button);
        action->setEnabled(true);
        const int enabled = fn_Darkest(*button);
        action->setEnabled(false);
        if (disabled < 128 || disabled < enabled + 60) {
            alike.push_back(action->objectName().toStdString() + " " + std::to_string(enabled) +
                            "/" + std::to_string(disabled));
        }
    }
    EXPECT_EQ(alike, std::vector<std::string>{});
}

TEST_F(MainWindowTest, WithoutAProjectOnlyNewOpenOptionsAndTheViewItemsAreOffered) {
    // A serial device of the test's own: another test may hold the machine's port.
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    const std::string settings = TempFolder::ReadAll(gfn_IniFilePath());
    frmMain window;
    window.Load();
    EXPECT_TRUE(window.ItemAction(kMenuFile, 1)->isEnabled());
    EXPECT_TRUE(window.ButtonAction(2)->isEnabled());
    EXPECT_TRUE(window.ItemAction(kMenuDisp, 5)->isEnabled());
    EXPECT_FALSE(window.ItemAction(kMenuEdit, 4)->isEnabled());
    EXPECT_FALSE(window.ButtonAction(15)->isEnabled());
    EXPECT_FALSE(window.ButtonAction(22)->isEnabled());
    EXPECT_FALSE(window.ZoomCombo()->isEnabled());
    EXPECT_EQ(window.Panel(3)->text(), "");
    // The close box unloads the diagram window first: a refusal there keeps the window, the
    // databases and the settings file as they were.
    Host.RefuseUnload = true;
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(g_MasterDb.IsOpen());
    EXPECT_EQ(TempFolder::ReadAll(gfn_IniFilePath()), settings);
    Host.RefuseUnload = false;
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

TEST_F(MainWindowTest, TheSplashRefusesToCloseUntilAClickEnterOrTheTimer) {
    int loads = 0;
    g_StartupState = 2;
    frmSplash splash([&] { ++loads; });
    EXPECT_EQ(splash.Label(0)->text(), "Teron");
    EXPECT_TRUE(splash.Label(1)->text().startsWith("Version "));
    EXPECT_EQ(splash.Label(3)->text(), "Teron Systems");
    for (int i = 4; i < 8; ++i) {
        EXPECT_FALSE(splash.Label(i)->isVisibleTo(&splash)) << i;
    }
    splash.ShowStarted();
    EXPECT_EQ(g_StartupState, 0);
    EXPECT_TRUE(splash.Timer().isActive());
    EXPECT_EQ(splash.Timer().interval(), 1000);
    splash.close();  // a request before any click, key or tick
    EXPECT_TRUE(splash.isVisible());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&splash, &other);
    EXPECT_TRUE(splash.isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&splash, &enter);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(g_SplashCloseOk, -1);

    // The main window loads with the splash already gone, so that a message of the load
    // is not hidden behind it.
    g_SplashCloseOk = 0;
    frmSplash* shown = nullptr;
    bool visibleDuringLoad = true;
    frmSplash clicked([&] {
        ++loads;
        visibleDuringLoad = shown->isVisible();
    });
    shown = &clicked;
    clicked.ShowStarted();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(clicked.Label(2), &press);
    EXPECT_FALSE(clicked.isVisible());
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(visibleDuringLoad);
}

}  // namespace

/*
 * Builds the main window's menus, toolbar and status strip from the model that m_Controller holds,
 * and keeps the widgets in step with it. A click goes from its QAction to the controller, and
 * Mirror then copies the model's captions and states back into the widgets, with m_Mirroring set
 * so that this copy is not taken for a new choice. The constructor also hooks the window into the
 * program-wide links, sinks and command registry, and the destructor clears the pointers that
 * would outlive it. Load runs after construction and shows the window. Files handed in from
 * outside wait in m_Handed until the window is free to open them.
 */
#include "shell/frmMain.h"
#include "shell/compare/CompareRun.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "checks/qt/CheckCommands.h"
#include "comm/clsCommDrv.h"
#include "data/app/Guard.h"
#include "diagram/edit/RmWindows.h"
#include "log/qt/frmLog.h"
#include "platform/Clock.h"
#include "platform/Twips.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "print/front/frmPrint.h"
#include "settings/cio/frmCinSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/eq/frmEQSet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/rm/frmRMSW.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvCommands.h"
#include "settings/timer/frmTimerSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/CommandRegistry.h"
#include "shell/DiagramHost.h"
#include "shell/IniSettings.h"
#include "shell/PopupSwitches.h"
#include "shell/ProjectPathCheck.h"
#include "shell/SerialAccessNotice.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellPictures.h"
#include "shell/UnitLink.h"
#include "shell/frmAbout.h"
#include "shell/frmDebugOption.h"
#include "shell/frmOptions.h"
#include "shell/lifecycle/CtrlNew.h"
#include "ui/common/SaveGate.h"

namespace {

// How often a handed file looks whether the window is free again.
constexpr int kHandedLookMs = 200;

// The diagram area while it shows the title picture.
class TitleArea : public QWidget {
  public:
    explicit TitleArea(QWidget* parent) : QWidget(parent) { setObjectName("picTitle"); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The picture is drawn with the window's title in it, so a new title needs a repaint,
        // which Mirror asks for.
        p.drawPixmap(0, 0, gfn_TitlePicture(size(), window()->windowTitle()));
    }
};

// Widths in twips of status panels 2 to 7; panel 1 stretches. The date panel is 100 twips
// wider than designed so that "2026/12/12" fits inside its inset frame.
constexpr std::array<int, 6> kPanelTwips = {3000, 2400, 600, 600, 1200, 1100};
constexpr int kStripTwips = 255;

}  // namespace

frmMain::frmMain()
    : QMainWindow(nullptr), m_Controller(this), m_ComMain(g_CommDrv), m_DlgCommon(this) {
    setObjectName("frmMain");
    // The device override as the settings file gave it at start; one chosen in the options
    // dialog is used from the next start on.
    m_ComMain.SetDeviceKey(g_CommSetting.Device);
    // The one driver object fills both places of the port, here and in the unit link below. It is
    // a member, so the destructor has to take it out of both links again.
    gfn_DriverLink().SetPort(&m_ComMain, &m_ComMain);
    m_Link.SetPort(&m_ComMain, &m_ComMain);
    m_Link.SetProjectHost(&m_UploadHost);
    gsb_SetUnitLink(&m_Link);
    gsb_SetFileDialog(&m_DlgCommon);
    gsb_InstallBgmUpkeep();
    gsb_InstallSaveGate();
    BuildMenus();
    BuildToolbar();
    BuildStatusStrip();
    QWidget* view = gfn_DiagramHost().View();
    // Without a diagram view the title picture fills the middle of the window.
    m_Area = view != nullptr ? view : new TitleArea(this);
    setCentralWidget(m_Area);
    // Set only now because Mirror goes through the menu actions, the toolbar buttons and the zoom
    // box, which the Build methods above have to make first.
    m_Controller.Menu().OnChanged = [this] { Mirror(); };
    // The window's own dialogs.
    gfn_Commands().Register(kCmdShell, 0, kShellOptions, [this] {
        frmOptions dialog(this, m_ComMain.DeviceInUse());
        dialog.ShowModal();
    });
    gfn_Commands().Register(kCmdShell, 0, kShellAbout, [this] {
        frmAbout dialog(this);
        dialog.ShowModal();
    });
    gsb_RegisterLifecycleCommands(this);
    gsb_RegisterCompareCommands(this);
    gsb_RegisterKzPropertyCommands(this);
    gsb_RegisterSfPropertyCommands(this);
    gsb_RegisterPtnSetCommands(this);
    gsb_RegisterEvMsgSetCommands(this);
    gsb_RegisterPrioritySetCommands(this);
    gsb_RegisterEmrSetCommands(this);
    gsb_RegisterRmPropertyWindows(this);
    gsb_RegisterRmSwCommands(this);
    gsb_RegisterSupervisionCommands(this);
    gsb_RegisterEqCommands(this);
    gsb_RegisterInitVolCommands(this);
    gsb_RegisterCioCommands(this);
    gsb_RegisterTimerCommands(this);
    gsb_RegisterPrintCommands(this);
    gsb_RegisterCheckCommands(this);
    gsb_RegisterLogCommands(this);
    // The display language picker is a debugging aid: only this key opens it.
    auto* debugKey = new QShortcut(QKeySequence("Ctrl+Shift+F12"), this);
    connect(debugKey, &QShortcut::activated, this, [this] {
        frmDebugOption dialog(this);
        dialog.ShowModal();
    });
    connect(&m_Clock, &QTimer::timeout, this, [this] { UpdateClock(); });
    m_Clock.start(1000);
    // The first call fills the date and time at once; the timer alone would leave both panels
    // empty for a second.
    UpdateClock();
    connect(&m_HandedLook, &QTimer::timeout, this, [this] { sb_OpenHanded(); });
    // Only the interval is set here. sb_OpenHanded starts the timer when a file has to wait and
    // stops it when the files are opened.
    m_HandedLook.setInterval(kHandedLookMs);
    Mirror();
}

// Queues the file and tries to open it at once; if the window is not free, the file stays queued
// and the timer tries again.
void frmMain::OpenHandedFile(const std::string& path) {
    m_Handed.push_back(path);
    ComeToFront();
    sb_OpenHanded();
}

void frmMain::ComeToFront() {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

// Opens the waiting files in the order they came, or leaves them and looks again later. The window
// counts as held while a modal dialog is up, the controller is busy, the window is hidden, or item
// 1 of the File menu is disabled or unavailable.
void frmMain::sb_OpenHanded() {
    const bool held = QApplication::activeModalWidget() != nullptr ||
                      m_Controller.BusyState() != 0 || !isVisible() ||
                      !m_Controller.Menu().Item(kMenuFile, 1).Enabled ||
                      !m_Controller.Available(kMenuFile, 1);
    if (held) {
        m_HandedLook.start();
        return;
    }
    m_HandedLook.stop();
    std::vector<std::string> files;
    // The list is emptied before the first file opens. If A and B wait and C is handed in while A
    // is opening, C goes into the fresh m_Handed and the loop over A and B is not disturbed.
    files.swap(m_Handed);
    for (const std::string& file : files) {
        m_Controller.OpenHandedFile(file);
    }
}

frmMain::~frmMain() {
    // The callback holds this window and would run Mirror on widgets being torn down, so it goes
    // first.
    m_Controller.Menu().OnChanged = nullptr;
    gfn_Commands().Unregister(kCmdShell, 0, kShellOptions);
    gsb_UnregisterLifecycleCommands();
    gsb_UnregisterCompareCommands();
    gfn_Commands().Unregister(kCmdShell, 0, kShellAbout);
    gsb_UnregisterPrintCommands();
    gsb_UnregisterCheckCommands();
    gsb_UnregisterLogCommands();
    // The RM windows' factory makes windows owned by this one: none may be made after it.
    gsb_SetRmWindowFactory(nullptr);
    // The sink is owned by m_Progress and the status view is this window; both pointers would
    // dangle once the members are destroyed.
    gsb_SetProgressSink(nullptr);
    gsb_SetStatusBarView(nullptr);
    gsb_SetFileDialog(nullptr);
    gfn_BgmUpkeep() = {};
    gfn_SaveGate() = nullptr;
    gfn_DriverLink().SetPort(nullptr, nullptr);
    gsb_SetUnitLink(nullptr);
    m_Link.SetPort(nullptr, nullptr);
}

void frmMain::BuildMenus() {
    for (enmMenu id :
         {kMenuFile, kMenuEdit, kMenuDisp, kMenuArea, kMenuComm, kMenuTool, kMenuHelp}) {
        menuBar()->addMenu(BuildMenu(id, this));
    }
    // These menus are not in the bar. They are only built and kept in m_Menus, where PopupMenu
    // finds them.
    for (enmMenu id : {kMenuRM, kMenuKZ, kMenuSF, kMenuCMusic, kMenuMusic, kMenuAmp, kMenuEQ}) {
        BuildMenu(id, this);
    }
    // The grid menu is built by m_GridMenu, so it has no entries in m_Items, and Mirror sets its
    // captions in a loop of its own.
    m_Menus[kMenuGrid] = &m_GridMenu.mnuGrid();
}

// Makes the menu for one id and records it in m_Menus and each of its items in m_Items under the
// menu and the index. It calls itself for the zoom and the equalizer memory submenus, which hang
// at item 0 of their menus.
QMenu* frmMain::BuildMenu(enmMenu id, QWidget* parent) {
    MainMenuState& model = m_Controller.Menu();
    auto* menu = new QMenu(gfn_QText(model.Menu(id).Caption), parent);
    menu->setObjectName(gfn_QText(model.Menu(id).Name));
    m_Menus[id] = menu;
    const auto& items = model.Menu(id).Items;
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        QAction* action = nullptr;
        if (items[i].IsSeparator()) {
            action = menu->addSeparator();
        } else if ((id == kMenuDisp && index == 0) || (id == kMenuEQ && index == 0)) {
            // The submenu gets the outer menu as its parent, and by that parent Mirror tells a
            // submenu from the others.
            QMenu* sub = BuildMenu(id == kMenuDisp ? kMenuZoom : kMenuEQMem, menu);
            action = menu->addMenu(sub);
        } else {
            action = new QAction(gfn_QText(items[i].Caption), menu);
            // An item can stand ahead of one made earlier and still keep its own index: item 7
            // with ShownBefore 2 is put above item 2, but its click still reports 7. The lookup
            // finds only items already made; without a match the null pointer makes insertAction
            // append.
            const auto before = m_Items.find({id, items[i].ShownBefore});
            menu->insertAction(before == m_Items.end() ? nullptr : before->second, action);
            action->setCheckable(items[i].Checkable);
            if (!items[i].Shortcut.empty()) {
                action->setShortcut(QKeySequence(gfn_QText(items[i].Shortcut)));
            }
            connect(action, &QAction::triggered, this, [this, id, index] {
                if (!m_Mirroring) {
                    m_Controller.MenuClick(id, static_cast<int16_t>(index));
                    // Qt has already flipped a checkable action when this runs, so Mirror sets it
                    // back to what the model says.
                    Mirror();
                }
            });
        }
        // Separators are recorded too, since Mirror shows and hides them like the items.
        m_Items[{id, index}] = action;
    }
    return menu;
}

void frmMain::BuildToolbar() {
    m_Toolbar = addToolBar("tlbMain");
    m_Toolbar->setObjectName("tlbMain");
    m_Toolbar->setMovable(false);
    MainMenuState& model = m_Controller.Menu();
    // Buttons count from 1, as the controller and the model number them; element 0 of m_Buttons
    // stays unused.
    for (int b = 1; b <= kToolbarButtons; ++b) {
        const typButtonState& state = model.Button(b);
        QAction* action = nullptr;
        if (state.Kind == enmButtonKind::Separator) {
            action = m_Toolbar->addSeparator();
        } else if (state.Kind == enmButtonKind::Placeholder) {
            m_Zoom = new QComboBox(m_Toolbar);
            m_Zoom->setObjectName("cmbZoom");
            for (const char* text : kZoomTexts) {
                m_Zoom->addItem(text);
            }
            // Filling an empty box selects its first entry, so the choice is cleared again. The
            // signal is connected only afterwards, and neither change reaches the model.
            m_Zoom->setCurrentIndex(-1);
            action = m_Toolbar->addWidget(m_Zoom);
            connect(m_Zoom, &QComboBox::currentIndexChanged, this, [this](int index) {
                // This signal also comes when the program sets the index, as Mirror does, so the
                // flag is needed here; -1 means no choice.
                if (!m_Mirroring && index >= 0) {
                    m_Controller.Menu().SelectZoom(static_cast<int16_t>(index));
                    Mirror();
                }
            });
        } else {
            action = m_Toolbar->addAction(gfn_ToolbarIcon(state.Key), gfn_QText(state.Key));
            action->setObjectName(gfn_QText(state.Key));
            // A button of a group is only made checkable here. Which one of the group is down
            // comes from the model's Pressed through Mirror.
            action->setCheckable(state.Kind == enmButtonKind::Check ||
                                 state.Kind == enmButtonKind::Group);
            connect(action, &QAction::triggered, this, [this, b] {
                if (!m_Mirroring) {
                    m_Controller.tlbMain_ButtonClick(static_cast<int16_t>(b));
                    Mirror();
                }
            });
        }
        m_Buttons[static_cast<size_t>(b)] = action;
    }
}

// Lays out the seven panels and the grip in one widget that fills the status bar, then puts the
// progress box into panel 2 and offers it to the program as the progress sink.
void frmMain::BuildStatusStrip() {
    m_Strip = new QWidget(this);
    m_Strip->setObjectName("picSta");
    m_Strip->setFixedHeight(gfn_TwipsToPixels(kStripTwips));
    auto* layout = new QHBoxLayout(m_Strip);
    layout->setContentsMargins(0, 0, gfn_TwipsToPixels(280), 0);
    layout->setSpacing(2);
    for (size_t i = 0; i < m_Panels.size(); ++i) {
        auto* panel = new QLabel(m_Strip);
        panel->setObjectName(QString("staMain_%1").arg(i + 1));
        if (i == 0) {
            // The small minimum lets panel 1 shrink below the length of its text, so a long
            // message does not force the window wider.
            panel->setMinimumWidth(10);
            layout->addWidget(panel, 1);
        } else {
            // The widths start at panel 2: index 5, which is panel 6 with the date, takes
            // kPanelTwips[4], 1200 twips.
            panel->setFixedWidth(gfn_TwipsToPixels(kPanelTwips[i - 1]));
            // Panels 3 to 7 are inset; panel 2 only while a progress runs.
            panel->setFrameShape(i == 1 ? QFrame::NoFrame : QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setAlignment(i >= 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(panel);
        }
        m_Panels[i] = panel;
    }
    // The grip picture (imgMain) at the right end.
    auto* grip = new QLabel(m_Strip);
    grip->setObjectName("imgMain");
    QPixmap lines(9, 9);
    lines.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixmap is handed to the label. The loop
        // draws from (8,2) to (2,8), then (8,5) to (5,8), and last a single dot at (8,8).
        QPainter p(&lines);
        p.setPen(Qt::gray);
        for (int k = 0; k < 3; ++k) {
            p.drawLine(8, 2 + 3 * k, 2 + 3 * k, 8);
        }
    }
    grip->setPixmap(lines);
    layout->addWidget(grip);
    m_ProgressBox = new ProgressBarBox(Panel(2));
    m_ProgressBox->setObjectName("picPrgBG");
    m_ProgressBox->hide();
    m_Progress = std::make_unique<clsMainProgress>(*m_ProgressBox, std::chrono::milliseconds(300));
    gsb_SetProgressSink(m_Progress.get());
    gsb_SetStatusBarView(this);
    // Installed after the progress box is made, because each resize of the strip places that box.
    m_Strip->installEventFilter(this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(m_Strip, 1);
    statusBar()->setContentsMargins(0, 0, 0, 0);
}

void frmMain::UpdateClock() {
    const LocalDateTime now = gfn_Clock().Now();
    // Numbers are padded with zeros, so the width stays the same: 5 March 2026 at 9:07 shows as
    // 2026/03/05 and 09:07.
    Panel(6)->setText(QString::asprintf("%04d/%02d/%02d", now.Year, now.Month, now.Day));
    Panel(7)->setText(QString::asprintf("%02d:%02d", now.Hour, now.Minute));
}

QAction* frmMain::ItemAction(enmMenu menu, int index) const {
    auto it = m_Items.find({menu, index});
    return it == m_Items.end() ? nullptr : it->second;
}

// Gives nullptr for an index outside 1 to kToolbarButtons.
QAction* frmMain::ButtonAction(int index) const {
    return (index >= 1 && index <= kToolbarButtons) ? m_Buttons[static_cast<size_t>(index)]
                                                    : nullptr;
}

QMenu* frmMain::PopupMenu(enmMenu menu) const {
    auto it = m_Menus.find(menu);
    return it == m_Menus.end() ? nullptr : it->second;
}

// Copies the whole model into the widgets, whatever has changed. It runs after each click, on the
// model's OnChanged, and at the end of the constructor and of Load.
void frmMain::Mirror() {
    m_Mirroring = true;
    MainMenuState& model = m_Controller.Menu();
    if (const QString title = gfn_QText(model.Title); title != windowTitle()) {
        setWindowTitle(title);
        // The title picture shows the title.
        if (m_Area != nullptr) {
            m_Area->update();
        }
    }
    for (const auto& [key, action] : m_Items) {
        const enmMenu id = static_cast<enmMenu>(key.first);
        const typMenuItemState& item = model.Item(id, key.second);
        action->setVisible(item.Visible);
        if (item.IsSeparator()) {
            continue;
        }
        const bool submenu = action->menu() != nullptr;
        action->setText(gfn_QText(item.Caption));
        // An item needs both the model's Enabled and a command the controller can run now. An item
        // that opens a submenu runs nothing itself, so Enabled alone decides.
        action->setEnabled(item.Enabled && (submenu || m_Controller.Available(id, key.second)));
        if (!submenu) {
            action->setChecked(item.Checked);
        }
    }
    // The grid popup takes its captions from the model; its items' states are the grid's.
    const typCtlArray& gridItems = m_GridMenu.mnuGridSub();
    for (size_t i = 0; i < gridItems.size(); ++i) {
        const typMenuItemState& item = model.Item(kMenuGrid, static_cast<int>(i));
        if (!item.IsSeparator()) {
            // The grid's items are matched to the model's by position, so both lists must keep the
            // same order and length.
            static_cast<QAction*>(gridItems[i])->setText(gfn_QText(item.Caption));
        }
    }
    for (const auto& [id, menu] : m_Menus) {
        const typMenuState& state = model.Menu(static_cast<enmMenu>(id));
        // A submenu shows the caption of the item that opens it, set with the items above.
        if (qobject_cast<QMenu*>(menu->parentWidget()) != nullptr) {
            continue;
        }
        menu->setTitle(gfn_QText(state.Caption));
        // A popup has no place in the bar, so its visibility is left alone.
        if (!state.Popup && menu->menuAction() != nullptr) {
            menu->menuAction()->setVisible(state.Visible);
        }
    }
    for (int b = 1; b <= kToolbarButtons; ++b) {
        QAction* action = m_Buttons[static_cast<size_t>(b)];
        const typButtonState& state = model.Button(b);
        action->setVisible(state.Visible);
        if (state.Kind == enmButtonKind::Separator) {
            continue;
        }
        if (state.Kind == enmButtonKind::Placeholder) {
            m_Zoom->setEnabled(model.ZoomEnabled);
            m_Zoom->setToolTip(gfn_QText(model.ZoomToolTip));
            // This raises the box's change signal when the index differs; m_Mirroring keeps it
            // from going back to the model as a choice.
            m_Zoom->setCurrentIndex(model.ZoomIndex());
            continue;
        }
        action->setToolTip(gfn_QText(state.ToolTip));
        action->setEnabled(state.Enabled && m_Controller.ButtonAvailable(b));
        action->setChecked(state.Pressed);
    }
    m_Toolbar->setVisible(model.ToolbarVisible);
    statusBar()->setVisible(model.StatusBarVisible);
    // Nothing above returns early, and it must stay so: with the flag left set, menu, toolbar and
    // zoom choices would be ignored.
    m_Mirroring = false;
}

// Lets the controller load first and tells about serial access before the window appears; the last
// Mirror brings the widgets up to the loaded state.
void frmMain::Load() {
    m_Controller.MDIForm_Load();
    gsb_TellSerialAccess(m_ComMain.PortOpen(), m_ComMain.DevicePath(), gfn_IniFilePath());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the part of the screen that is free of task bars. With 1920 by 1040 free and
        // a window of 800 by 600, (959,519) less (399,299) gives (560,220).
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    Mirror();
}

void frmMain::SetWaitCursor(bool wait) {
    gsb_SetHourglass(wait);
}

void frmMain::SizeToStart() {
    resize(gfn_TwipsToPixels(12000), gfn_TwipsToPixels(9000));
    // The size is read back from the window after the resize, so that rounding and any minimum
    // size are in it. At 15 twips to the pixel the request is 800 by 600 pixels.
    g_InitWinSize.Width = gfn_PixelsToTwips(width());
    g_InitWinSize.Height = gfn_PixelsToTwips(height());
}

void frmMain::SetPanelText(int16_t panel, const std::string& text) {
    // Panels count from 1; a number outside the strip is ignored.
    if (panel >= 1 && panel <= static_cast<int16_t>(m_Panels.size())) {
        Panel(panel)->setText(gfn_QText(text));
    }
}

void frmMain::CloseWindow() {
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The clock stands still while the controller decides. A true answer from QueryUnload means
    // the window stays, so the clock runs on and the close is refused.
    m_Clock.stop();
    if (m_Controller.QueryUnload()) {
        m_Clock.start(1000);
        event->ignore();
        return;
    }
    event->accept();
}

void frmMain::picSta_Resize() {
    if (isMinimized()) {
        return;
    }
    // The box stands 30 twips in from panel 2 and 40 below the bar's top, 70 less high than
    // the bar, and 60 narrower than panel 2 (90 narrower than the bar when the bar is the
    // narrower of the two).
    QLabel* panel = Panel(2);
    const int barWidth = gfn_PixelsToTwips(m_Strip->width());
    const int panelWidth = gfn_PixelsToTwips(panel->width());
    // With a bar of 12000 twips and panel 2 at 3000 the box gets 2940; with a bar of 1500 it gets
    // 1410. A very narrow bar gives a negative width, which is raised to 0 below.
    const int width = barWidth > panelWidth ? panelWidth - 60 : barWidth - 90;
    m_ProgressBox->setGeometry(gfn_TwipsToPixels(30), gfn_TwipsToPixels(40),
                               std::max(0, gfn_TwipsToPixels(width)),
                               std::max(0, gfn_TwipsToPixels(kStripTwips - 70)));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Strip && event->type() == QEvent::Resize) {
        gsb_Guard("picSta_Resize", [this] { picSta_Resize(); });
    }
    // The event is passed on in every case, so the strip still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The controller gets the window's position in twips, x before y.
        m_Controller.MDIForm_Activate(static_cast<float>(gfn_PixelsToTwips(x())),
                                      static_cast<float>(gfn_PixelsToTwips(y())));
        // The user may come back from a program that replaced the open project (a checkout
        // in a terminal): told once the activation is through.
        QTimer::singleShot(0, this, [] { gsb_CheckProjectPathOnActivate(); });
    }
    return QMainWindow::event(event);
}

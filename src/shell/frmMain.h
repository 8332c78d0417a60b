#pragma once
// The main window: menu bar, toolbar with the zoom list, the diagram area and the status
// strip. Its behaviour is the MainController's; the window builds its widgets once from the
// menu state model and mirrors the model whenever it changes.
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/qt/QtCommUi.h"
#include "data/model/ViewPorts.h"
#include "platform/qt/QtCommLink.h"
#include "shell/MainController.h"
#include "shell/QtFileDialogService.h"
#include "shell/UploadProjectHost.h"
#include "ui/common/GridMenu.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

class frmMain : public QMainWindow, public IMainWindowUi, public IStatusBarView {
    Q_OBJECT

  public:
    frmMain();
    ~frmMain() override;

    MainController& Controller() { return m_Controller; }
    // Runs the load (captions, size, reopening the last project, start state, serial port),
    // tells a user the system refuses the port what lets them use it (SerialAccessNotice.h)
    // and shows the window centred on the screen.
    void Load();

    QAction* ItemAction(enmMenu menu, int index) const;
    QAction* ButtonAction(int index) const;
    QMenu* PopupMenu(enmMenu menu) const;
    QComboBox* ZoomCombo() const { return m_Zoom; }
    QToolBar* Toolbar() const { return m_Toolbar; }
    QWidget* StatusStrip() const { return m_Strip; }
    // Panel 1 to 7 of the status bar.
    QLabel* Panel(int index) const { return m_Panels[static_cast<size_t>(index - 1)]; }
    QWidget* DiagramArea() const { return m_Area; }
    // The progress box laid over status panel 2.
    ProgressBarBox* ProgressBox() const { return m_ProgressBox; }

    // Re-reads the whole menu state model.
    void Mirror();

    // A file a second start handed over: the window comes to the front, and the file is opened
    // (MainController::OpenHandedFile) as soon as File, Open could be chosen: at once, or once
    // the dialog or communication that holds the window has ended.
    void OpenHandedFile(const std::string& path);
    // Brings the window to the front, restored when it was minimised (a second start of the
    // program, with or without a file).
    void ComeToFront();

    void SetWaitCursor(bool wait) override;
    void SizeToStart() override;
    void CloseWindow() override;
    void SetPanelText(int16_t panel, const std::string& text) override;

    // The window has no menu of its own for the toolbar: View, Toolbar shows and hides it,
    // and a second way to hide it would leave that item's check mark wrong.
    QMenu* createPopupMenu() override { return nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    QMenu* BuildMenu(enmMenu menu, QWidget* parent);
    void BuildToolbar();
    void BuildStatusStrip();
    void UpdateClock();
    void picSta_Resize();
    // Opens the handed files while nothing holds the window; else waits for the next look.
    void sb_OpenHanded();

    MainController m_Controller;
    // The grid popup of the setting dialogs (mnuGrid), which the window owns.
    clsGridMenu m_GridMenu;
    QtCommLink m_ComMain;
    // What an upload's end does to the open project; it outlives the link that holds it.
    UploadProjectHost m_UploadHost;
    // The unit link over the sequencer, installed while the window lives.
    SequencerLink m_Link;
    QtFileDialogService m_DlgCommon;
    std::map<std::pair<int, int>, QAction*> m_Items;
    std::map<int, QMenu*> m_Menus;
    std::array<QAction*, kToolbarButtons + 1> m_Buttons{};
    QToolBar* m_Toolbar = nullptr;
    QComboBox* m_Zoom = nullptr;
    QWidget* m_Strip = nullptr;
    std::array<QLabel*, 7> m_Panels{};
    QWidget* m_Area = nullptr;
    ProgressBarBox* m_ProgressBox = nullptr;
    std::unique_ptr<clsMainProgress> m_Progress;
    QTimer m_Clock;
    // Files handed over by second starts, in their order, and the look for a free window.
    std::vector<std::string> m_Handed;
    QTimer m_HandedLook;
    bool m_Mirroring = false;
};

/*
 * Carries out requests such as drawing, zooming and scrolling on the diagram model g_MainChild and
 * then brings the window up to date through Sync, which does nothing while no window exists. The
 * constructor fills the shared edit hooks with functions that call back into this object, and the
 * destructor empties them again. View creates the window on demand. Window and navigator are held
 * by guarded pointers, which turn null when Qt deletes the widget.
 */
#include "diagram/view/DgmHost.h"

#include <QApplication>

#include "diagram/DgmBuild.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"
#include "diagram/DgmWindow.h"
#include "diagram/edit/EditCommands.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/NameEdit.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/PopupService.h"
#include "shell/frmMain.h"

namespace {
// The loaded main window, whose popup menus the diagram shows.
frmMain* fn_MainWindow(QWidget* diagram) {
    if (diagram != nullptr) {
        if (auto* main = dynamic_cast<frmMain*>(diagram->window())) {
            return main;
        }
    }
    // Reached when the diagram is null or does not sit inside a frmMain; null is returned when no
    // top-level window is one either.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = dynamic_cast<frmMain*>(w)) {
            return main;
        }
    }
    return nullptr;
}
}  // namespace

DgmHost::DgmHost() {
    gsb_InstallDiagramViewPort();
    typEditUi& ui = gfn_EditUi();
    ui.Hourglass = [](bool on) { gsb_SetHourglass(on); };
    // m_Window is read when a menu is asked for, not when the hook is set: during construction it
    // is still null. Without a main window or without that menu nothing pops up.
    ui.Popup = [this](enmMenu menu) {
        frmMain* main = fn_MainWindow(m_Window);
        if (main == nullptr || main->PopupMenu(menu) == nullptr) {
            return;
        }
        main->Mirror();
        QWidget* owner = m_Window != nullptr ? static_cast<QWidget*>(m_Window) : main;
        gfn_PopupService().Popup(*main->PopupMenu(menu), *owner);
    };
    ui.Refresh = [this] { Sync(); };
    ui.FocusCanvas = [this] { FocusCanvas(); };
    ui.EnableWindow = [this](bool on) {
        if (m_Window != nullptr) {
            m_Window->setEnabled(on);
        }
    };
    gsb_RegisterDiagramEdits();
}

DgmHost::~DgmHost() {
    gsb_UnregisterDiagramEdits();
    // The hooks hold this, so they must not outlive the object.
    gfn_EditUi() = typEditUi{};
    // A navigator made without an owner window has no parent that would delete it. After a close
    // the pointer is null, and deleting null does nothing.
    delete m_Nav.data();
}

void DgmHost::Sync() {
    if (m_Window != nullptr) {
        m_Window->Sync();
    }
}

// Called when a project has been read (start-up, open, new, upload): a new diagram.
void DgmHost::DspControls() {
    ForgetEdits();
    gsb_DspControls();
    Sync();
}

void DgmHost::DspCmd() {
    gsb_DspCmd();
    Sync();
}

void DgmHost::UnloadControl() {
    gsb_UnloadControl();
    Sync();
}

void DgmHost::CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) {
    gsb_CtrlZoom(step, useStep, factor, adjustScroll);
    Sync();
}

void DgmHost::SetBtnEnabledAll() {
    // Runs over a copy of the list, so the loop stays valid even if a call changes g_KzMng.Dtl.
    for (const typKzDtl& e : std::vector<typKzDtl>(g_KzMng.Dtl)) {
        gsb_SetBtnEnabled(e.Key1);
    }
    Sync();
}

void DgmHost::SetNameEditEnabled(bool enabled) {
    // A name being edited is stored before its box is disabled.
    if (!enabled) {
        FocusCanvas();
    }
    typMainChild& f = g_MainChild;
    for (DgmArray* a : {&f.cmdSF, &f.txtRM, &f.txtMusic, &f.txtSAmp, &f.txtAmp, &f.txtZone}) {
        // Elements count from 1, and an index in between may be unloaded, so it is asked before it
        // is used.
        for (int16_t i = 1; i <= a->UBound(); ++i) {
            if (a->IsLoaded(i)) {
                (*a)(i).Enabled = enabled;
            }
        }
    }
    Sync();
}

void DgmHost::SetScbStateH(int16_t situation) {
    gsb_SetScbStateH(situation);
    Sync();
}

void DgmHost::SetScbStateV(int16_t situation) {
    gsb_SetScbStateV(situation);
    Sync();
}

int32_t DgmHost::CanvasWidth() const {
    return static_cast<int32_t>(g_MainChild.picBase.Width);
}

void DgmHost::FocusCanvas() {
    if (m_Window != nullptr) {
        m_Window->Canvas()->setFocus();
    }
}

QWidget* DgmHost::View() {
    // Also true after Qt has deleted an earlier window, so a new one is made then.
    if (m_Window == nullptr) {
        m_Window = new DiagramWindow();
    }
    return m_Window;
}

void DgmHost::HideTitle() {
    g_MainChild.picTitle.Visible = false;
    g_MainChild.picMain.Visible = true;
    Sync();
}

QWidget* DgmHost::Viewport() {
    return m_Window != nullptr ? m_Window->Viewport() : nullptr;
}

typCanvasPlace DgmHost::CanvasPlace() const {
    const typMainChild& f = g_MainChild;
    return {f.picBase.Left, f.picBase.Top, f.scbH.Value(), f.scbV.Value()};
}

void DgmHost::SetCanvasPlace(const typCanvasPlace& place) {
    typMainChild& f = g_MainChild;
    // The bars are set before the canvas, so the stored Left and Top have the last word should
    // setting a bar move the canvas.
    f.scbH.SetValue(place.ScrollH);
    f.scbV.SetValue(place.ScrollV);
    f.picBase.Left = place.Left;
    f.picBase.Top = place.Top;
    Sync();
}

void DgmHost::ShowNavigator() {
    if (m_Nav == nullptr) {
        QWidget* owner = m_Window != nullptr ? m_Window->window() : nullptr;
        m_Nav = new frmView(owner);
        m_Nav->setAttribute(Qt::WA_DeleteOnClose);
        m_Nav->OnUnload = [owner] {
            if (auto* main = dynamic_cast<frmMain*>(owner)) {
                main->Controller().NavigatorClosed();
            }
        };
    }
    m_Nav->show();
}

void DgmHost::UnloadNavigator() {
    if (m_Nav != nullptr) {
        // Cleared before the close, so that closing from here does not call NavigatorClosed on the
        // main window.
        m_Nav->OnUnload = nullptr;
        m_Nav->close();
    }
}

// The marked name boxes belong to the diagram of one project. The RM clipboard does not: it
// stays for the run.
void DgmHost::ForgetEdits() {
    gsb_ResetNameEdit();
}

bool DgmHost::UnloadWindow() {
    const bool closed = frmMainChild_Unload();
    if (closed) {
        // A refused unload keeps the diagram, so its marked name boxes are kept too.
        ForgetEdits();
    }
    Sync();
    return closed;
}

// The zoom, area and setting-mode switches of the main window and the start state of its
// menus and toolbar.
#include <array>

#include "data/app/Guard.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
#include "shell/DiagramHost.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"

namespace {

// The index is the zoom level, from the largest factor down: level 0 is 1.5, level 2 is 1.0 and
// level 4 is 0.5. The zoom menu and the zoom box use the same index, so the order here must match
// theirs.
constexpr std::array<float, 5> kZoomFactors = {1.5F, 1.25F, 1.0F, 0.75F, 0.5F};
constexpr int16_t kZoomInButton = 22;
constexpr int16_t kZoomOutButton = 23;
// Mode and area buttons are numbered on from these first ones: mode 2 is button 17, area 3 is
// button 31.
constexpr int16_t kModeButton = 15;
constexpr int16_t kAreaButton = 28;

}  // namespace

float gfn_ZoomFactorOfLevel(int16_t level) {
    return (level >= 0 && level < 5) ? kZoomFactors[static_cast<size_t>(level)] : 1.0F;
}

int16_t gfn_ZoomLevelOfFactor(float factor) {
    for (size_t i = 0; i < kZoomFactors.size(); ++i) {
        // The factors only ever take these five values, which a float holds exactly.
        if (kZoomFactors[i] == factor) {
            return static_cast<int16_t>(i);
        }
    }
    // No level has this factor; sb_CtrlZoom tests for it before it unticks the old menu item.
    return -1;
}

void MainController::sb_SetZoomButtons(int16_t level) {
    // Level 0 is the largest factor, so zooming in ends there and zooming out ends at level 4.
    m_Menu.Button(kZoomInButton).Enabled = level != 0;
    m_Menu.Button(kZoomOutButton).Enabled = level != 4;
}

void MainController::sb_CtrlZoom(int16_t step) {
    gsb_Guard("sb_CtrlZoom", [&] {
        const int16_t oldLevel = gfn_ZoomLevelOfFactor(g_ZoomFactor);
        if (oldLevel >= 0) {
            m_Menu.Item(kMenuZoom, oldLevel).Checked = false;
        }
        gfn_DiagramHost().CtrlZoom(step, true, 0.0F, true);
        m_BusyState = 5;
        // The factor is read again after the host's call, so the tick, the box and the buttons
        // follow whatever g_ZoomFactor now holds.
        const int16_t level = gfn_ZoomLevelOfFactor(g_ZoomFactor);
        m_Menu.SelectZoom(level);
        m_Menu.Item(kMenuZoom, level).Checked = true;
        g_ZoomLevel = m_Menu.ZoomIndex();
        m_BusyState = 0;
        sb_SetZoomButtons(level);
    });
    // Stands outside the guard so that it also runs when a step above failed with the menu partly
    // changed.
    m_Menu.Changed();
}

void MainController::sb_CtrlZoomEX(int16_t level, bool updateCombo) {
    gsb_Guard("sb_CtrlZoomEX", [&] {
        // State 5 is set around SelectZoom, so a box click raised by that call ends here instead
        // of zooming a second time. Choosing the current level again does nothing either.
        if (m_BusyState == 1 || m_BusyState == 5 || g_InitStateBusy == 5 || level == g_ZoomLevel) {
            return;
        }
        // g_ZoomLevel still holds the old level here; the tick must go before the next line
        // overwrites it.
        m_Menu.Item(kMenuZoom, g_ZoomLevel).Checked = false;
        g_ZoomLevel = level;
        const float factor = gfn_ZoomFactorOfLevel(level);
        m_Menu.Item(kMenuZoom, level).Checked = true;
        sb_SetZoomButtons(level);
        if (updateCombo) {
            m_BusyState = 5;
            m_Menu.SelectZoom(level);
            m_BusyState = 0;
        }
        // g_ZoomFactor is still the old factor. From 1.0 to level 1 (1.25) the direction is 1;
        // from 1.0 to level 3 (0.75) it is -1.
        const int16_t direction = g_ZoomFactor >= factor ? -1 : 1;
        gfn_DiagramHost().CtrlZoom(direction, false, factor, true);
    });
    m_Menu.Changed();
}

void MainController::cmbZoom_Click() {
    // The box already shows the chosen level, so it is not set again; a menu click passes true to
    // bring the box along.
    gsb_Guard("cmbZoom_Click", [&] { sb_CtrlZoomEX(m_Menu.ZoomIndex(), false); });
}

void MainController::mnuZoom_Click(int16_t index) {
    gsb_Guard("mnuZoom_Click", [&] { sb_CtrlZoomEX(index, true); });
}

void MainController::sb_CtrlBlngArea(int16_t area, bool updateToolbar) {
    gsb_Guard("sb_CtrlBlngArea", [&] {
        m_Menu.CheckOnly(kMenuArea, 0, 3, area);
        if (updateToolbar) {
            const int16_t button = static_cast<int16_t>(kAreaButton + area);
            m_Menu.PressGroupButton(button);
            // Slot 1 keeps the pressed area button, slot 0 the pressed mode button. Area 2 gives
            // button 30.
            g_ToolbarGroupBtn[1] = button;
        }
    });
    m_Menu.Changed();
}

void MainController::mnuAreaSub_Click(int16_t index) {
    gsb_Guard("mnuAreaSub_Click", [&] { sb_CtrlBlngArea(index, true); });
}

void MainController::sb_CtrlSetMode(int16_t mode, bool updateToolbar) {
    gsb_Guard("sb_CtrlSetMode", [&] {
        // Checked before anything is changed, so a bad mode leaves g_SetMode, the menu and the
        // toolbar as they were.
        if (mode < 0 || mode > 3) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        g_SetMode = mode;
        // The modes are items 4 to 7 of the edit menu: mode 2 ticks item 6.
        m_Menu.CheckOnly(kMenuEdit, 4, 7, 4 + mode);
        if (updateToolbar) {
            const int16_t button = static_cast<int16_t>(kModeButton + mode);
            m_Menu.PressGroupButton(button);
            g_ToolbarGroupBtn[0] = button;
        }
        m_Menu.Changed();
        IDiagramHost& host = gfn_DiagramHost();
        host.FocusCanvas();
        host.SetBtnEnabledAll();
        host.SetNameEditEnabled(mode == kModeConfig);
    });
    m_Menu.Changed();
}

void MainController::SetInitState() {
    gsb_Guard("gsb_SetInitState", [&] {
        for (int i = 0; i <= 2; ++i) {
            m_Menu.Item(kMenuKZ, i).Visible = false;
        }
        g_ZoomSyncFlag = 5;
        m_Menu.SelectZoom(2);
        g_ZoomLevel = m_Menu.ZoomIndex();
        g_ZoomSyncFlag = 0;
        // Level 2 is factor 1.0, the same entry that the box was just set to.
        m_Menu.CheckOnly(kMenuZoom, 0, 4, 2);
        m_Menu.Menu(kMenuArea).Visible = false;
        // These stay hidden with or without a project; enabling 28 to 31 further down does not
        // show them.
        for (int b = 28; b <= 32; ++b) {
            m_Menu.Button(b).Visible = false;
        }
        m_Menu.CheckOnly(kMenuEdit, 4, 7, 4);

        // An empty path means that no project is open. This one value drives the items, the
        // buttons and the zoom box below, so they switch together.
        const bool open = !g_ProjectPath.empty();
        const std::pair<enmMenu, std::vector<int>> items[] = {{kMenuFile, {4, 7, kFileCompare}},
                                                              {kMenuEdit, {3, 4, 5, 6, 7}},
                                                              {kMenuDisp, {0, 2}},
                                                              {kMenuArea, {0, 1, 2, 3}},
                                                              {kMenuComm, {3, 4, kCommCompare}},
                                                              {kMenuTool, {2, 3, 4, 6, 8}}};
        for (const auto& [menu, indexes] : items) {
            for (int i : indexes) {
                m_Menu.Item(menu, i).Enabled = open;
            }
        }
        // Off even when a project is open, unlike the lists above.
        m_Menu.Item(kMenuEdit, 9).Enabled = false;
        m_Menu.Item(kMenuTool, 5).Enabled = false;
        for (int b : {4, 15, 16, 17, 18, 22, 23, 26, 28, 29, 30, 31}) {
            m_Menu.Button(b).Enabled = open;
        }
        m_Menu.Button(20).Enabled = false;
        m_Menu.ZoomEnabled = open;
        // Without a project the pressed mode button and its slot are left untouched.
        if (open) {
            m_Menu.PressGroupButton(kModeButton);
            g_ToolbarGroupBtn[0] = kModeButton;
        }
    });
    m_Menu.Changed();
}

void gsb_SetInitState() {
    // Does nothing while there is no main window.
    if (g_frmMain.Get() != nullptr) {
        g_frmMain.Get()->SetInitState();
    }
}

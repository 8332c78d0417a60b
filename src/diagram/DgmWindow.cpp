/*
 * Connects the diagram window's events to the shared form g_MainChild and the scroll bounds.
 * Loading hooks the scroll handlers and sets the bounds, resizing refits the viewport and both
 * bars, and scrolling turns a bar's value into a canvas position. Pointer events clear the
 * highlighted command lines and the enclosing shape. Closing first asks the RM windows to close
 * through the command registry. A small adapter object lets the configuration model ask for SF
 * number display and zone positions.
 */
#include "diagram/DgmWindow.h"

#include <algorithm>
#include <cstdint>

#include "data/app/Guard.h"
#include "data/model/ViewPorts.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmScroll.h"
#include "diagram/DgmState.h"
#include "platform/WholeNumber.h"
#include "shell/CommandRegistry.h"

namespace {
class DiagramViewPort : public IDiagramView {
  public:
    void DspSFID() override { frmMainChild_DspSFID(); }
    // Linear search on three keys; the first match wins, and 0 is returned when no zone entry
    // matches.
    int16_t GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) override {
        for (int16_t i = 0; i < g_ZoneMng.Cnt; ++i) {
            const typSfDtl& e = g_ZoneMng.Dtl[static_cast<std::size_t>(i)];
            if (e.Key1 == SFId && e.Key2 == SFSlotNo && e.Key7 == SSNo) {
                return e.CtlIdx;
            }
        }
        return 0;
    }
    float ZoneLineY1(int16_t ctlIdx) override { return g_MainChild.linZoneH(ctlIdx).Y1; }
};
// Lives at file scope because gsb_SetDiagramView is handed its address, which has to outlast the
// installing call.
DiagramViewPort g_ViewPort;

// With Max 0 the content fits and the canvas stands at minus the scroll minimum. Writing -10 x
// value then would lose that place, for example Left = -27000, so nothing is moved.
void Scroll(DgmScrollBar& bar, float& pos) {
    if (bar.Max() == 0) {
        return;
    }
    pos = -10.0F * bar.Value();
    gsb_SetDspArea();
}
}  // namespace

void gsb_InstallDiagramViewPort() {
    gsb_SetDiagramView(&g_ViewPort);
}

void frmMainChild_Load() {
    typMainChild& f = g_MainChild;
    // The order is horizontal, then vertical.
    gfn_DgmScrollChange() = {frmMainChild_ScrollH, frmMainChild_ScrollV};
    g_ScrollMinV = 0;
    g_ScrollMinH = 0;
    if (!g_ProjectPath.empty()) {
        g_ScrollExtV = gfn_CLng(f.picBase.Height);
        g_ScrollExtH = gfn_CLng(f.picBase.Width - 5000.0);
    } else {
        g_ScrollExtV = 0;
        g_ScrollExtH = 0;
    }
}

void frmMainChild_Resize(int32_t innerWidth, int32_t innerHeight, bool minimised) {
    gsb_Guard("Form_Resize", [&] {
        // Returning early keeps the last real sizes and canvas position while the window is
        // minimised or has no area.
        if (minimised || innerWidth == 0 || innerHeight == 0) {
            return;
        }
        typMainChild& f = g_MainChild;
        const auto bar = static_cast<float>(kDgmScrollBarSize);
        f.picMain.Width = static_cast<float>(innerWidth) - bar;
        // An inner height below the bar's 255 twips gives 255 instead of a negative height.
        f.picMain.Height =
            bar > static_cast<float>(innerHeight) ? bar : static_cast<float>(innerHeight) - bar;
        f.picTitle.Width = f.picMain.Width;
        f.picTitle.Height = f.picMain.Height;
        // The bars take their range from picMain, so its new size must be set first; the canvas is
        // placed after that, from the refitted bars.
        gsb_CtrlScbState(f.scbV, g_ScrollMinV, g_ScrollExtV, gfn_CLng(f.picMain.Height));
        gsb_CtrlScbState(f.scbH, g_ScrollMinH, g_ScrollExtH, gfn_CLng(f.picMain.Width));
        f.picBase.Left =
            f.scbH.Max() > 0 ? -10.0F * f.scbH.Value() : static_cast<float>(-g_ScrollMinH);
        f.picBase.Top =
            f.scbV.Max() > 0 ? -10.0F * f.scbV.Value() : static_cast<float>(-g_ScrollMinV);
        gsb_BldDspArea();
        gsb_SetDspArea();
    });
}

void frmMainChild_ScrollH() {
    gsb_Guard("scbH_Scroll", [] { Scroll(g_MainChild.scbH, g_MainChild.picBase.Left); });
}

void frmMainChild_ScrollV() {
    gsb_Guard("scbV_Scroll", [] { Scroll(g_MainChild.scbV, g_MainChild.picBase.Top); });
}

void frmMainChild_Wheel(int32_t notchesV, int32_t notchesH) {
    gsb_Guard("picMain_MouseWheel", [&] {
        const auto roll = [](DgmScrollBar& bar, int32_t notches) {
            if (notches == 0) {
                return;
            }
            // Worked out in 32 bits and limited to the int16_t range so that the cast cannot wrap.
            // From value 100 with a small change of 5, two notches away from the user give 90.
            const int32_t value = bar.Value() - notches * bar.SmallChange;
            bar.SetValue(static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)));
        };
        roll(g_MainChild.scbV, notchesV);
        roll(g_MainChild.scbH, notchesH);
    });
}

// No panel index comes with a canvas event, so the panels recorded in the display-control record
// are reset.
void frmMainChild_CanvasGotFocus() {
    gsb_ResetLineKZCmd(g_LineKzPanel);
    gsb_ResetLineSFCmd(g_LineSfPanel);
}

void frmMainChild_CanvasMouseMove() {
    frmMainChild_CanvasGotFocus();
    gsb_ResetEncloseShape();
}

void frmMainChild_KzPanelMouseMove(int16_t index) {
    gsb_ResetLineKZCmd(index);
    gsb_ResetEncloseShape();
}

void frmMainChild_SfPanelMouseMove(int16_t index) {
    gsb_ResetLineSFCmd(index);
    gsb_ResetEncloseShape();
}

bool frmMainChild_Unload() {
    return gfn_Guard("Form_Unload", true, [] {
        // Cleared first so that a refusal from an earlier attempt does not block this one. The
        // flag is read straight after the command has run.
        g_RMCloseRefused = 0;
        gfn_Commands().Run(kCmdShell, 0, kShellRmClose);
        if (g_RMCloseRefused == 1) {
            return false;
        }
        // Reached only when no RM window refused, so a refused close leaves the controls loaded.
        gsb_UnloadControl();
        return true;
    });
}

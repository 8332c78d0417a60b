/*
 * Answers the main window's diagram calls through one current host pointer. A null host is
 * replaced by the title host, so callers get a reference without testing for null.
 */
#include "shell/DiagramHost.h"

#include <cmath>

#include "data/records/DspCtrlInf.h"
#include "platform/Seam.h"
#include "shell/ShellGlobals.h"

void TitleDiagramHost::DspControls() {
    gsb_InitDspCtrlInf(g_DspCtrlInf);
}

void TitleDiagramHost::CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) {
    const float old = g_ZoomFactor;
    if (useStep) {
        // Exact comparison works because quarter steps such as 0.5, 0.75 and 1.5 have exact float
        // values.
        if ((step == -1 && old == 0.5F) || (step == 1 && old == 1.5F)) {
            return;
        }
        g_ZoomFactor = old + static_cast<float>(step) * 0.25F;
    } else {
        g_ZoomFactor = factor;
    }
    g_DspCtrlInf.g_DgmFontSize = 9.0F * g_ZoomFactor;
    if (adjustScroll) {
        // The change counts in quarters: 1.0 to 1.5 is two, adding 5000; zooming back subtracts
        // the same.
        g_ScrollExtH += static_cast<int32_t>(std::lround((g_ZoomFactor - old) / 0.25F * 2500.0F));
    }
}

namespace {
TitleDiagramHost g_TitleHost;
clsSeam<IDiagramHost*> g_Host{kSeamAtStart,
                              {"gsb_SetDiagramHost", "gfn_DiagramHost"},
                              &g_TitleHost,
                              [](IDiagramHost* const& host) { return host != &g_TitleHost; }};
}  // namespace

IDiagramHost& gfn_DiagramHost() {
    return *g_Host.Get();
}

void gsb_SetDiagramHost(IDiagramHost* host) {
    g_Host.Fill(host != nullptr ? host : &g_TitleHost);
}

/*
 * Holds the pointers to the diagram view and the status bar and passes the model's calls on to
 * them. Each call fetches the pointer anew and tests it for null, so views can come and go between
 * calls.
 */
#include "data/model/ViewPorts.h"

#include "platform/Seam.h"

namespace {
// The diagram window installs its view (gsb_InstallDiagramViewPort) when the diagram host is
// made; the main window is the status bar.
clsSeam<IDiagramView*> g_DiagramView{
    kSeamAtStart, {"gsb_SetDiagramView", "gfn_DiagramView", "gsb_InstallDiagramViewPort"}};
clsSeam<IStatusBarView*> g_StatusBarView{kSeamAtStart,
                                         {"gsb_SetStatusBarView", "gfn_StatusBarView"}};
}  // namespace

IDiagramView* gfn_DiagramView() {
    return g_DiagramView.Get();
}

IStatusBarView* gfn_StatusBarView() {
    return g_StatusBarView.Get();
}

void gsb_SetDiagramView(IDiagramView* view) {
    g_DiagramView.Fill(view);
}
void gsb_SetStatusBarView(IStatusBarView* view) {
    g_StatusBarView.Fill(view);
}

// Without a diagram the request is dropped, not kept for a later view.
void gsub_DspSFID() {
    if (g_DiagramView.Get() != nullptr) {
        g_DiagramView.Get()->DspSFID();
    }
}

// 0 also stands for a zone without a picture, so the result alone does not show whether a diagram
// is installed.
int16_t gfn_GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) {
    return g_DiagramView.Get() != nullptr
               ? g_DiagramView.Get()->GetZoneImgIndex(SFId, SFSlotNo, SSNo)
               : 0;
}

float gfn_ZoneLineY1(int16_t ctlIdx) {
    return g_DiagramView.Get() != nullptr ? g_DiagramView.Get()->ZoneLineY1(ctlIdx) : 0.0F;
}

void gsb_SetStatusPanelText(int16_t panel, const std::string& text) {
    if (g_StatusBarView.Get() != nullptr) {
        g_StatusBarView.Get()->SetPanelText(panel, text);
    }
}

#include "data/model/ViewPorts.h"

#include "platform/SeamRegistry.h"

namespace {
IDiagramView* g_DiagramView = nullptr;
IStatusBarView* g_StatusBarView = nullptr;

// The diagram window installs its view (gsb_InstallDiagramViewPort) when the diagram host is
// made; the main window is the status bar.
const SeamDecl kDiagramViewSeam{
    kSeamAtStart, {"gsb_SetDiagramView", "gfn_DiagramView", "gsb_InstallDiagramViewPort"}, [] {
        return g_DiagramView != nullptr;
    }};
const SeamDecl kStatusBarSeam{kSeamAtStart, {"gsb_SetStatusBarView", "gfn_StatusBarView"}, [] {
                                  return g_StatusBarView != nullptr;
                              }};
}  // namespace

IDiagramView* gfn_DiagramView() {
    return g_DiagramView;
}

IStatusBarView* gfn_StatusBarView() {
    return g_StatusBarView;
}

void gsb_SetDiagramView(IDiagramView* view) {
    g_DiagramView = view;
}
void gsb_SetStatusBarView(IStatusBarView* view) {
    g_StatusBarView = view;
}

void gsub_DspSFID() {
    if (g_DiagramView != nullptr) {
        g_DiagramView->DspSFID();
    }
}

int16_t gfn_GetZoneImgIndex(int32_t SFId, int32_t SFSlotNo, int32_t SSNo) {
    return g_DiagramView != nullptr ? g_DiagramView->GetZoneImgIndex(SFId, SFSlotNo, SSNo) : 0;
}

float gfn_ZoneLineY1(int16_t ctlIdx) {
    return g_DiagramView != nullptr ? g_DiagramView->ZoneLineY1(ctlIdx) : 0.0F;
}

void gsb_SetStatusPanelText(int16_t panel, const std::string& text) {
    if (g_StatusBarView != nullptr) {
        g_StatusBarView->SetPanelText(panel, text);
    }
}

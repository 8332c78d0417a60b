#include "settings/sv/SvDiagramView.h"

#include "diagram/DgmBuild.h"
#include "diagram/DgmForm.h"
#include "shell/DiagramHost.h"

void clsSvDiagramView::SetNames(const std::vector<typAmp>& amps, int16_t ampCnt,
                                const std::vector<typOutZone>& zones, int16_t zoneCnt) {
    // The canvas is hidden while its boxes take their names, so it repaints once.
    const bool shown = g_MainChild.picBase.Visible;
    g_MainChild.picBase.Visible = false;
    gsb_SetAmpNm(amps, ampCnt);
    gsb_SetOutZoneNm(zones, zoneCnt);
    g_MainChild.picBase.Visible = shown;
    gfn_DiagramHost().Refresh();
}

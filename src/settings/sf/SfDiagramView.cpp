/*
 * Carries the state of an edited SF unit over to the main window's diagram. One path only puts new
 * captions on the unit's buttons; the other draws the unit's contents again from the working set.
 * Both end with a refresh of the diagram host, after the drawing calls.
 */
#include "settings/sf/SfDiagramView.h"

#include "data/model/Checked.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "shell/DiagramHost.h"

void clsSfDiagramView::SetUnitCaptions(int32_t SFId, const std::string& name,
                                       const std::array<std::string, 10>& slotNames) {
    // The name button and the ten slot buttons of the unit, found through the diagram's list.
    const int16_t b = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 0);
    // Index 0 stands for no button, and an index whose button is not loaded is passed over, so a
    // unit without a button on the diagram is left alone.
    if (b != 0 && g_MainChild.cmdSF.IsLoaded(b)) {
        g_MainChild.cmdSF(b).Caption = name;
    }
    for (int32_t k = 1; k <= 10; ++k) {
        const int16_t s = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, k, 1);
        if (s != 0 && g_MainChild.cmdSF.IsLoaded(s)) {
            g_MainChild.cmdSF(s).Caption = slotNames[static_cast<size_t>(k - 1)];
        }
    }
    gsb_BldDspArea();
    gfn_DiagramHost().Refresh();
}

void clsSfDiagramView::Redraw(const typSfPropWork& w, bool slotsChanged) {
    const auto units = gfn_Int16(static_cast<int64_t>(g_SfUnitTbl.size()));
    // With the slots unchanged, only the standby amplifier drawing is repeated.
    if (!slotsChanged) {
        gsb_DspSAmpEX(g_SfUnitTbl, units, w.SfId);
        gfn_DiagramHost().Refresh();
        return;
    }
    gsb_DspOutZone(w.ZoneRec, w.ZoneCnt, w.KzId, w.SfId);
    // A crossing also affects the zones of the following unit, so these are drawn too, provided
    // that unit exists: with 3 units, SF 3 would need a fourth and is skipped.
    if (gfn_ChkWatari(std::vector<typSfSlot>(w.SlotRec.begin(), w.SlotRec.end()), w.SfId) &&
        g_SfMng.Cnt >= w.SfId + 1) {
        gsb_DspOutZone(w.ZoneRec, w.ZoneCnt, gfn_GetRelationKZID(w.SfId + 1), w.SfId + 1);
    }
    gsb_DspSAmpEX(g_SfUnitTbl, units, w.SfId);
    gsb_DspAmp(w.AmpRec, w.AmpCnt, w.SfId);
    gsb_DspCIn(w.CinRec, w.CinCnt, w.SfId);
    gsb_DspCOut(w.CoutRec, w.CoutCnt, w.SfId);
    gfn_DiagramHost().SetScbStateV(3);
    gsb_DspWatari(w.WatariRec, w.WatariCnt, w.SfId, w.AmpRec, w.AmpCnt);
    gsb_SetAmpNm(w.AmpRec, w.AmpCnt);
    gsb_SetOutZoneNm(w.ZoneRec, w.ZoneCnt);
    gfn_DiagramHost().Refresh();
}

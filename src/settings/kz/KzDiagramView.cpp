/*
 * Carries changes from the unit settings over to the open diagram: captions, option buttons, RM
 * and music items, and units added or removed. The methods look up the diagram's controls by index
 * in g_MainChild, skip those that are not loaded, and finish with a refresh of the host so that
 * the changes are drawn together.
 */
#include "settings/kz/KzDiagramView.h"

#include "data/model/Checked.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/edit/UnitEdits.h"
#include "shell/DiagramHost.h"

void clsKzDiagramView::SetUnitCaptions(int32_t KZId, const std::string& name,
                                       const std::array<std::string, 8>& slotNames) {
    const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, 1, 0);
    if (b == 0 || !g_MainChild.cmdKZ.IsLoaded(b)) {
        return;  // the unit has no panel on the diagram
    }
    g_MainChild.cmdKZ(b).Caption = name;
    // The eight slot buttons follow the unit's own button: with b = 10 they are 11 to 18.
    for (int16_t j = 0; j < 8; ++j) {
        const auto i = static_cast<int16_t>(b + 1 + j);
        if (g_MainChild.cmdKZ.IsLoaded(i)) {
            g_MainChild.cmdKZ(i).Caption = gfn_KzSlotCaption(slotNames[static_cast<size_t>(j)]);
        }
    }
    gfn_DiagramHost().Refresh();
}

void clsKzDiagramView::SetOptionButtons(int32_t KZId, const typKz&, const typSystem&) {
    // The buttons' rules read the unit's options from the model, which holds the saved ones.
    gsb_SetBtnEnabled(KZId);
    gfn_DiagramHost().Refresh();
}

void clsKzDiagramView::RedrawItems(int32_t KZId, const std::vector<typRm>& rms,
                                   const std::vector<typMusic>& music) {
    gsb_DspRM(rms, gfn_Int16(static_cast<int64_t>(rms.size())), KZId);
    gfn_DiagramHost().SetScbStateH(1);
    gsb_DspMusic(music, gfn_Int16(static_cast<int64_t>(music.size())), KZId);
    // Comes after both lists are drawn, so that the area is built with the new items in it.
    gsb_BldDspArea();
    gfn_DiagramHost().Refresh();
}

void clsKzDiagramView::ShowRmNames(const std::vector<typRm>& rms) {
    typMainChild& f = g_MainChild;
    for (const typRm& rm : rms) {
        const int16_t box = gfn_GetRMImgIndex(rm.KZId, rm.KZSlotNo, rm.RMNo);
        // Index 0 means that the item has no box on the diagram.
        if (box != 0 && f.txtRM.IsLoaded(box)) {
            f.txtRM(box).Caption = rm.Name;
        }
    }
    gfn_DiagramHost().Refresh();
}

void clsKzDiagramView::RunTypeChanged(int32_t, int16_t runTypeChg) {
    if (runTypeChg == 1) {
        // Leaving the system type: every KZ unit but the first goes, then every SF unit, each
        // time the last one, past the refusal behind a watari module.
        std::vector<int32_t> kz;
        // Ids are gathered before anything is deleted, because deleting changes the table being
        // read. With Cnt = 4 the indexes run 3, 2, 1, and entry 0 stays.
        for (int16_t i = g_KzMng.Cnt - 1; i >= 1; --i) {
            kz.push_back(g_KzMng.Dtl[static_cast<size_t>(i)].Key1);
        }
        std::vector<int32_t> sf;
        // Runs down to 0, so here the first entry is included.
        for (int16_t i = g_SfMng.Cnt - 1; i >= 0; --i) {
            sf.push_back(g_SfMng.Dtl[static_cast<size_t>(i)].Key1);
        }
        for (int32_t id : kz) {
            gsb_DelKZ(id);
        }
        for (int32_t id : sf) {
            // The count is read afresh for each id, as the deletions before it may have changed
            // it; an id above it is skipped.
            if (id <= g_KzStatus.SfCnt) {
                gsb_DelSF(id, false);
            }
        }
    } else if (runTypeChg == 2) {
        gsb_AddSF();
    }
    gfn_DiagramHost().SetScbStateH(1);
    gfn_DiagramHost().SetScbStateV(1);
    gfn_DiagramHost().Refresh();
}

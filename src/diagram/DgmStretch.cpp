// Stretching an SF panel's slot buttons over their zone rows, and moving what lies below.
#include "data/app/Guard.h"
#include "data/model/ViewPorts.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmAccessors.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "platform/WholeNumber.h"

namespace {
// Moves every item of SF unit SFId down by dy, kind by kind, and its number label with it.
void MoveSfUnit(int32_t SFId, float dy) {
    // The callback moves one control at a time; the panel picSFBase itself is not moved here, so
    // both callers shift its Top themselves.
    gsb_ForEachSfItem(
        SFId, [dy](const typDgmArrays& arrays, int16_t index) { gsb_MoveItem(arrays, index, dy); });
    const int16_t p = gfn_GetSFPicIndex(g_SfMng, SFId);
    if (p > 0) {
        gsb_MoveItem({&g_MainChild.lblSfId}, p, dy);
    }
}

// Moves KZ unit KZId by dy: its panel if that is loaded, then its RM and music items. A negative
// dy moves them up.
void MoveKzUnit(int32_t KZId, float dy) {
    const int16_t p = gfn_GetKZPicIndex(g_KzMng, KZId);
    if (g_MainChild.picKZBase.IsLoaded(p)) {
        g_MainChild.picKZBase(p).Top += dy;
    }
    const std::pair<const typKzMng*, typDgmArrays> kinds[] = {{&g_RmMng, gsb_SetRMObject()},
                                                              {&g_MusicMng, gsb_SetMusicObject()}};
    for (const auto& [list, arrays] : kinds) {
        std::vector<int16_t> idx;
        const int16_t n = gfn_SetKZIndex(*list, KZId, idx);
        for (int16_t k = 0; k < n; ++k) {
            gsb_MoveItem(arrays, idx[static_cast<std::size_t>(k)], dy);
        }
    }
}
}  // namespace

// Makes one slot button and its panel taller by extra twips and pushes down what follows. The
// panel and the units below grow or move relative to where they stand, while the button's height
// is set from its plain zoomed size, so stretch a given button once after gsb_ResetSFBase.
void gsb_SetSFBase(int16_t panel, int16_t button, int32_t KZId, int32_t SFId, int16_t extra) {
    gsb_Guard("gsb_SetSFBase", [&] {
        typMainChild& f = g_MainChild;
        const float dy = extra;
        const int16_t sfTotal = g_KzStatus.SfCnt;
        for (int32_t i = SFId + 1; i <= sfTotal; ++i) {
            f.picSFBase(gfn_GetSFPicIndex(g_SfMng, i)).Top += dy;
            MoveSfUnit(i, dy);
        }
        const int16_t kzCnt = g_KzStatus.KzCnt;
        for (int32_t j = KZId + 1; j <= kzCnt; ++j) {
            MoveKzUnit(j, dy);
        }
        f.picSFBase(panel).Height += dy;
        // At zoom 1 with extra 600 the button becomes 585 + 600 = 1185 twips high.
        f.cmdSF(button).Height = g_ZoomFactor * 585.0F + dy;
        const int16_t last = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 10, 1);
        // Restacks the buttons after the stretched one down to slot 10. This relies on the unit's
        // buttons having consecutive control indexes; for slot 10 itself the loop does nothing.
        for (int16_t k = static_cast<int16_t>(button + 1); k <= last; ++k) {
            const DgmCtl& above = f.cmdSF(static_cast<int16_t>(k - 1));
            f.cmdSF(k).Top = above.Top + above.Height + 15;
        }
        gsub_DspSFID();
    });
}

// Undoes the stretching of one panel and closes the gaps below it, working from the zoom instead
// of from the amounts added earlier.
void gsb_ResetSFBase(int32_t KZId, int32_t SFId) {
    gsb_Guard("gsb_ResetSFBase", [&] {
        typMainChild& f = g_MainChild;
        const float z = g_ZoomFactor;
        const int16_t p = gfn_GetSFPicIndex(g_SfMng, SFId);
        const int16_t s1 = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 1);
        const int16_t s10 = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 10, 1);
        // At zoom 1 this is 435 + 5850 + 150 + 120 = 6555 twips; the 150 matches the ten gaps of
        // 15 between the stacked buttons.
        f.picSFBase(p).Height = z * 435.0F + z * 585.0F * 10.0F + 150.0F + 120.0F;
        f.cmdSF(static_cast<int16_t>(s1 - 1)).Top = 60;
        for (int16_t k = s1; k <= s10; ++k) {
            // The button above already has its plain height here, so the tops must be worked out
            // in ascending order.
            const DgmCtl& above = f.cmdSF(static_cast<int16_t>(k - 1));
            DgmCtl& b = f.cmdSF(k);
            b.Top = above.Top + above.Height + 15;
            b.Height = z * 585.0F;
        }
        int32_t d = 0;
        const int16_t sfTotal = g_KzStatus.SfCnt;
        for (int32_t j = SFId + 1; j <= sfTotal; ++j) {
            DgmCtl& panel = f.picSFBase(gfn_GetSFPicIndex(g_SfMng, j));
            const DgmCtl& prev = f.picSFBase(gfn_GetSFPicIndex(g_SfMng, j - 1));
            // The old Top is noted before it is overwritten, because the unit's items have to
            // travel the same distance as their panel. A panel going from 7800 to 7200 gives d =
            // 600, and the items move by -600.
            const int32_t noted = gfn_CLng(panel.Top);
            panel.Top = z * 400.0F + prev.Top + prev.Height;
            d = noted - gfn_CLng(panel.Top);
            MoveSfUnit(j, static_cast<float>(-d));
        }
        const int16_t kzCnt = g_KzStatus.KzCnt;
        for (int32_t k = KZId + 1; k <= kzCnt; ++k) {
            MoveKzUnit(k, static_cast<float>(-d));
        }
        gsub_DspSFID();
    });
}

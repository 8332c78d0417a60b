#include "diagram/DgmScroll.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "platform/WholeNumber.h"

void gsb_CtrlScbState(DgmScrollBar& bar, int32_t offset, int32_t extent, int32_t view) {
    gsb_Guard("gsb_CtrlScbState", [&] {
        if (extent - offset <= view) {
            bar.SetRange(0, 0);
            bar.LargeChange = 1;
            bar.SmallChange = 1;
            return;
        }
        bar.Enabled = true;
        bar.SetRange(gfn_CInt(offset / 10.0), gfn_CInt((extent - view) / 10.0));
        const int32_t span = bar.Max() - bar.Min();
        const int16_t half = gfn_CInt(span / 2.0);
        if (half <= 0) {
            bar.LargeChange = 1;
            bar.SmallChange = 1;
            return;
        }
        bar.LargeChange = gfn_CInt(static_cast<double>(span) * view / (extent - offset));
        const int16_t t = gfn_CInt(half / 10.0);
        bar.SmallChange = t < 2 ? int16_t{1} : gfn_CInt(t / 2.0);
    });
}

namespace {

// The left end of the horizontal scroll range: 500 twips left of the leftmost RM picture,
// whose number label stands in that margin. Each KZ slot's RMs run leftwards in a chain, so
// the RM with the largest number is the leftmost one only while every chain is numbered
// from 1 without gaps; the leftmost picture is taken whatever the numbers.
int32_t fn_ScrollMinH() {
    typMainChild& f = g_MainChild;
    bool any = false;
    float left = 0;
    for (int16_t i = 0; i < g_RmMng.Cnt; ++i) {
        const int16_t c = g_RmMng.Dtl[static_cast<std::size_t>(i)].CtlIdx;
        if (f.imgRM.IsLoaded(c)) {
            left = any ? std::min(left, f.imgRM(c).Left) : f.imgRM(c).Left;
            any = true;
        }
    }
    return any ? gfn_CLng(left - 500.0) : 27000;
}

}  // namespace

void gsb_SetScbStateH(int16_t mode) {
    gsb_Guard("gsb_SetScbStateH", [&] {
        typMainChild& f = g_MainChild;
        g_ScrollMinH = fn_ScrollMinH();
        DgmScrollBar& bar = f.scbH;
        gsb_CtrlScbState(bar, g_ScrollMinH, g_ScrollExtH, gfn_CLng(f.picMain.Width));
        // Puts the canvas at the bar's value, or at the minimum while the content fits.
        auto place = [&](bool move, int16_t value) {
            if (bar.Max() > 0) {
                if (move) {
                    bar.SetValue(value);
                }
                f.picBase.Left = -10.0F * bar.Value();
            } else {
                f.picBase.Left = static_cast<float>(-g_ScrollMinH);
            }
        };
        const int16_t atMin = gfn_CInt(g_ScrollMinH / 10.0);
        switch (mode) {
            case 0:
                place(bar.Max() >= 2700, 2700);
                break;
            case 1:
                if (bar.Value() <= g_ScrollMinH / 10.0) {
                    place(true, atMin);
                }
                break;
            case 2:
                place(true, atMin);
                break;
            case 3:
                place(false, 0);
                break;
            default:
                break;
        }
        gsb_BldDspArea();
        gsb_SetDspArea();
    });
}

void gsb_SetScbStateV(int16_t mode) {
    gsb_Guard("gsb_SetScbStateV", [&] {
        typMainChild& f = g_MainChild;
        if (g_SfMng.Cnt > 0) {
            const DgmCtl& p =
                f.picSFBase(g_SfMng.Dtl[static_cast<std::size_t>(g_SfMng.Cnt - 1)].CtlIdx);
            g_ScrollExtV = gfn_CLng(p.Top + p.Height + 400.0);
        } else {
            // Without SF units only KZ unit 1 is built: the last built KZ panel counts.
            g_ScrollExtV = 7355;
            for (int16_t i = static_cast<int16_t>(g_KzMng.Cnt - 1); i >= 0; --i) {
                const int16_t c = g_KzMng.Dtl[static_cast<std::size_t>(i)].CtlIdx;
                if (f.picKZBase.IsLoaded(c)) {
                    const DgmCtl& p = f.picKZBase(c);
                    g_ScrollExtV = gfn_CLng(p.Top + p.Height + 1570.0);
                    break;
                }
            }
        }
        DgmScrollBar& bar = f.scbV;
        gsb_CtrlScbState(bar, g_ScrollMinV, g_ScrollExtV, gfn_CLng(f.picMain.Height));
        switch (mode) {
            case 0:
                bar.SetValue(gfn_CInt(g_ScrollMinV / 10.0));
                break;
            case 1:
                bar.SetValue(g_SfMng.Cnt > 1 ? bar.Max() : int16_t{0});
                break;
            case 2:
                bar.SetValue(bar.Max());
                break;
            default:
                break;
        }
        f.picBase.Top = -10.0F * bar.Value();
        gsb_BldDspArea();
        gsb_SetDspArea();
    });
}

void gsb_CtrlZoom(int16_t step, bool useStep, float factor, bool scrollUpdate) {
    gsb_Guard("gsb_CtrlZoom", [&] {
        const float old = g_ZoomFactor;
        if (useStep) {
            if ((step == -1 && old == 0.5F) || (step == 1 && old == 1.5F)) {
                return;
            }
            g_ZoomFactor = old + static_cast<float>(step) * 0.25F;
        } else {
            g_ZoomFactor = factor;
        }
        gsb_ResetEncloseShape();
        // The canvas is hidden for the whole layout so that it is repainted once; it comes
        // back on every way out, a failed one included.
        typMainChild& f = g_MainChild;
        f.picBase.Visible = false;
        struct ShowAgain {
            DgmBox& box;
            ~ShowAgain() { box.Visible = true; }
        } showAgain{f.picBase};
        typKzTop KzTop{};
        KzTop[0] = 400;
        g_DiagramFontSize = 9.0F * g_ZoomFactor;
        const float z = g_ZoomFactor;
        gsb_SetPosSF(z, KzTop, 0);
        gsb_SetPosKZ(z, KzTop, 0);
        gsb_SetPosRM(z, 0);
        gsb_SetPosMusic(z, 0);
        gsb_SetPosSAmpEX(z, 0);
        gsb_SetPosAmp(z, 0);
        gsb_SetPosOutZone(z, 0);
        gsb_SetPosCin(z, 0);
        gsb_SetPosCout(z, 0);
        gsb_SetPosWatari(z, 0);
        if (scrollUpdate) {
            g_ScrollExtH += gfn_CLng((g_ZoomFactor - old) / 0.25 * 2500.0);
            gsb_SetScbStateH(3);
            gsb_SetScbStateV(4);
        }
    });
}

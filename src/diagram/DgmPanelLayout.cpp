/*
 * Sizes and places the unit panels and their buttons for a zoom factor. gsb_SetPosSF stacks the SF
 * panels downwards and notes in KzTop where each run of SF units on one KZ unit begins;
 * gsb_SetPosKZ then puts the KZ panels at those heights, so it has to run second. Both walk the
 * button list in its stored order, where each button's place follows from the ones before it.
 * Elements whose control is not loaded are passed over.
 */
#include <array>

#include "data/app/Guard.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "platform/WholeNumber.h"

namespace {
// W0 and H0 size the name button, W1 and H1 the slot column, W2 the middle column, W3 and H3 the
// last one; W4 spans the middle and last columns.
struct KzLengths {
    int32_t W0, H0, W1, H1, W2, W3, H3, W4;
};

KzLengths KzLengthsAt(float z) {
    KzLengths l{};
    l.W0 = gfn_Zoomed(z, 2500);
    l.H0 = gfn_Zoomed(z, 435);
    l.W1 = gfn_Zoomed(z, 730);
    l.H1 = gfn_Zoomed(z, 585);
    l.W2 = gfn_Zoomed(z, 870);
    // Taken as the remainder, so the three columns and two gaps of 15 fill W0 exactly whatever the
    // rounding. At zoom 1 it is 2500 - 730 - 870 - 30 = 870, and W4 is 1755 = 870 + 15 + 870.
    l.W3 = l.W0 - l.W1 - l.W2 - 30;
    l.H3 = 2 * gfn_Zoomed(z, 585) + 15;
    l.W4 = l.W0 - l.W1 - 15;
    return l;
}

// Needs each unit's elements in the order name, slots, then the other columns: the slots record
// their Tops in rowTop, and the later buttons read them by row number r. Name and slot buttons
// keep the Left they were loaded with.
void PlaceKzButtons(float z, int16_t first, int16_t n) {
    typMainChild& f = g_MainChild;
    const KzLengths l = KzLengthsAt(z);
    std::array<float, 9> rowTop{};
    float nextTop = 0;
    float colLeft = 0;
    int r = 0;
    const DgmCtl* before = nullptr;
    for (int16_t i = first; i < first + n; ++i) {
        const typKzDtl& e = g_KzCmdMng.Dtl[static_cast<std::size_t>(i)];
        if (!f.cmdKZ.IsLoaded(e.CtlIdx)) {
            continue;
        }
        DgmCtl& b = f.cmdKZ(e.CtlIdx);
        const int32_t code = e.Key5;
        // These two codes open a new column to the right of the button placed last. That button
        // must be as wide as its column: a W4 button just before kKzCmdCout would push the last
        // column out of the panel.
        if ((code == kKzCmdSv || code == kKzCmdCout) && before != nullptr) {
            colLeft = before->Left + before->Width + 15;
            r = 0;
        }
        b.FontSize = g_DiagramFontSize;
        auto beside = [&](int32_t w, int32_t h, int rows) {
            b.Width = static_cast<float>(w);
            b.Height = static_cast<float>(h);
            b.Left = colLeft;
            b.Top = rowTop.at(static_cast<std::size_t>(r));
            r += rows;
        };
        switch (code) {
            case kKzCmdName:
                b.Bold = true;
                b.Width = static_cast<float>(l.W0);
                b.Height = static_cast<float>(l.H0);
                b.Top = 60;
                // At zoom 1 the first slot starts at 60 + 435 + 15 = 510 and the second at 1110.
                nextTop = b.Top + b.Height + 15;
                // Restarting the row count lets one call place several units; the next slots
                // overwrite the old Tops.
                r = 0;
                break;
            case kKzCmdSlot:
                b.Width = static_cast<float>(l.W1);
                b.Height = static_cast<float>(l.H1);
                b.Top = nextTop;
                nextTop = b.Top + b.Height + 15;
                rowTop.at(static_cast<std::size_t>(r)) = b.Top;
                ++r;
                break;
            case kKzCmdSv:
            case kKzCmdEvMsg:
            case kKzCmdPri:
            case kKzCmdEq:
            case kKzCmdCin:
                beside(l.W2, l.H1, 1);
                break;
            case kKzCmdEmr:
            case kKzCmdPtn:
            case kKzCmdSvFact:
                beside(l.W4, l.H1, 1);
                break;
            case kKzCmdCout:
                beside(l.W3, l.H3, 2);
                break;
            case kKzCmdInitVol:
                // The button covers two rows, but five are stepped over. After a kKzCmdCout in
                // rows 0 and 1 it takes rows 2 and 3, and the next button lands in row 7, below
                // the rows that W4 buttons can fill.
                beside(l.W3, l.H3, 5);
                break;
            case kKzCmdTimer:
                beside(l.W3, l.H1, 2);
                break;
            default:
                break;
        }
        b.Visible = true;
        before = &b;
    }
}
}  // namespace

void gsb_SetPosKZ(float zoom, const typKzTop& KzTop, int32_t KZId) {
    gsb_Guard("gsb_SetPosKZ", [&] {
        if (g_KzMng.Cnt == 0) {
            return;
        }
        int16_t first = 0;
        const int16_t n = gfn_GetKZMngCnt(g_KzCmdMng, KZId, first);
        PlaceKzButtons(zoom, first, n);
        const KzLengths l = KzLengthsAt(zoom);
        int16_t pFirst = 0;
        const int16_t pCnt = gfn_GetKZMngCnt(g_KzMng, KZId, pFirst);
        for (int16_t j = 0; j < pCnt; ++j) {
            const typKzDtl& e = g_KzMng.Dtl[static_cast<std::size_t>(pFirst + j)];
            if (!g_MainChild.picKZBase.IsLoaded(e.CtlIdx)) {
                continue;
            }
            DgmCtl& p = g_MainChild.picKZBase(e.CtlIdx);
            p.Width = static_cast<float>(l.W0 + 120);
            // The 270 holds the 60 above the name button, eight gaps of 15 and 90 below the last
            // slot.
            p.Height = static_cast<float>(l.H0 + 8 * l.H1 + 270);
            p.Left = 29500;
            // KzTop is read by position among the elements found, not by KZ id, so a call for a
            // single unit uses entry 0.
            p.Top = static_cast<float>(KzTop.at(static_cast<std::size_t>(j)));
            p.Visible = true;
        }
    });
}

void gsb_SetPosSF(float zoom, typKzTop& KzTop, int32_t SFId) {
    gsb_Guard("gsb_SetPosSF", [&] {
        typMainChild& f = g_MainChild;
        if (g_SfMng.Cnt == 0) {
            return;
        }
        const int32_t BW = gfn_Zoomed(zoom, 1635);
        const int32_t RH = gfn_Zoomed(zoom, 585);
        int16_t first = 0;
        const int16_t n = gfn_GetSFMngCnt(g_SfCmdMng, SFId, first);
        int i = -1;
        std::array<float, 9> S{};
        float nextTop = 0;
        for (int16_t k = first; k < first + n; ++k) {
            const typSfDtl& e = g_SfCmdMng.Dtl[static_cast<std::size_t>(k)];
            // Counted before the check for a loaded control, so that S stays matched to the panels
            // by position. A unit's name element must come first; otherwise i is still -1 and S.at
            // throws.
            if (e.Key6 == 0) {
                ++i;
            }
            if (!f.cmdSF.IsLoaded(e.CtlIdx)) {
                continue;
            }
            DgmCtl& b = f.cmdSF(e.CtlIdx);
            b.FontSize = g_DiagramFontSize;
            b.Width = static_cast<float>(BW);
            if (e.Key6 == 0) {
                b.Bold = true;
                b.Height = 435.0F * zoom;
                b.Top = 60;
            } else {
                b.Height = static_cast<float>(RH * e.Key7);
                b.Top = nextTop;
                S.at(static_cast<std::size_t>(i)) += b.Height;
            }
            nextTop = b.Top + b.Height + 15;
            b.Visible = true;
        }
        const int32_t PW = gfn_CLng(1635.0 * zoom + 120);
        // Covers 60 above, ten gaps of 15 and 60 below besides the name button. At zoom 1 it is
        // 705, and ten single slots make a panel of 6555.
        const int32_t PB = gfn_CLng(435.0 * zoom + 270);
        // The KZ panel's Left and width and a gap of 130 z, rounded once.
        const int32_t PL = gfn_CLng(29500 + 2500.0 * zoom + 120 + 130.0 * zoom);
        const int32_t G = gfn_Zoomed(zoom, 400);
        float top = 400;
        // A single unit starts below its predecessor's panel, which must already be placed. The
        // panels after it do not move with it.
        if (SFId > 1) {
            const DgmCtl& prev = f.picSFBase(gfn_GetSFPicIndex(g_SfMng, SFId - 1));
            top = prev.Top + prev.Height + static_cast<float>(G);
        }
        int16_t pFirst = 0;
        const int16_t pCnt = gfn_GetSFMngCnt(g_SfMng, SFId, pFirst);
        int32_t lastKz = -1;
        std::size_t t = 0;
        for (int16_t j = 0; j < pCnt; ++j) {
            const typSfDtl& e = g_SfMng.Dtl[static_cast<std::size_t>(pFirst + j)];
            if (!f.picSFBase.IsLoaded(e.CtlIdx)) {
                continue;
            }
            DgmCtl& p = f.picSFBase(e.CtlIdx);
            p.Width = static_cast<float>(PW);
            p.Height = static_cast<float>(PB) + S.at(static_cast<std::size_t>(j));
            p.Left = static_cast<float>(PL);
            p.Top = top;
            p.Visible = true;
            top = p.Top + p.Height + static_cast<float>(G);
            if (e.Key3 != lastKz) {
                lastKz = e.Key3;
                // One entry per change of KZ id: SF units on KZ 1, 1, 2 store the Tops of the
                // first and third panels.
                KzTop.at(t++) = static_cast<int32_t>(p.Top);
            }
        }
        // Runs over every loaded label, not just those of SFId. Label and panel share a control
        // index.
        for (int16_t v = 0; v <= f.lblSfId.UBound(); ++v) {
            if (!f.lblSfId.IsLoaded(v) || !f.picSFBase.IsLoaded(v)) {
                continue;
            }
            DgmCtl& lbl = f.lblSfId(v);
            lbl.FontSize = 9.0F * zoom;
            // The label must be resized after its font changes, because its new height and width
            // set it above the panel and centre it on the panel's right edge.
            f.lblSfId.AutoSizeLabel(v);
            const DgmCtl& p = f.picSFBase(v);
            lbl.Top = p.Top - lbl.Height - 25.0F * zoom;
            lbl.Left = p.Left + p.Width - lbl.Width / 2;
        }
    });
}

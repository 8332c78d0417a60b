/*
 * Writes the hover marks into the line and frame records of g_MainChild. The command lines belong
 * to a panel, so each panel index has its own four, while the frame is one shared set that a new
 * item overwrites. The set routines copy geometry from controls that must already be laid out, and
 * gsb_ResetEncloseShape hides the set again; entering the editing look of a name box calls it
 * first.
 */
#include "diagram/DgmHover.h"

#include "data/app/Guard.h"
#include "diagram/DgmLists.h"
#include "platform/WholeNumber.h"

namespace {
struct PanelLines {
    DgmArray& upper;
    DgmArray& left;
    DgmArray& right;
    DgmArray& lower;
};

PanelLines LinesOf(DgmPanelKind kind) {
    typMainChild& f = g_MainChild;
    if (kind == DgmPanelKind::KZ) {
        return {f.linKZUpper, f.linKZLeft, f.linKZRight, f.linKZLower};
    }
    return {f.linSFUpper, f.linSFLeft, f.linSFRight, f.linSFLower};
}

void SetLine(DgmCtl& l, float x1, float y1, float x2, float y2) {
    l.X1 = x1;
    l.X2 = x2;
    l.Y1 = y1;
    l.Y2 = y2;
}

void CopyLine(DgmCtl& to, const DgmCtl& from) {
    SetLine(to, from.X1, from.Y1, from.X2, from.Y2);
}

void SetFrame(float left, float top, float width, float height) {
    DgmCtl& s = g_MainChild.shpEnclose;
    s.Top = top;
    s.Left = left;
    s.Height = height;
    s.Width = width;
}
}  // namespace

void gsb_SetLineCmd(DgmPanelKind kind, const DgmCtl& b, int16_t panel) {
    gsb_Guard(kind == DgmPanelKind::KZ ? "gsb_SetLineKZCmd" : "gsb_SetLineSFCmd", [&] {
        const PanelLines l = LinesOf(kind);
        const float r = b.Left + b.Width;
        const float bottom = b.Top + b.Height;
        // For a button at 60, 60 sized 1635 x 435 the right edge is 1695 and the bottom 495. The
        // upper line then runs from 40 to 1705 at y 40, the right one from 40 to 505 at x 1695.
        SetLine(l.upper(panel), b.Left - 20, b.Top - 20, r + 10, b.Top - 20);
        SetLine(l.left(panel), b.Left - 20, b.Top - 20, b.Left - 20, bottom);
        SetLine(l.right(panel), r, b.Top - 20, r, bottom + 10);
        SetLine(l.lower(panel), b.Left - 20, bottom, r, bottom);
        for (DgmArray* a : {&l.upper, &l.right, &l.left, &l.lower}) {
            (*a)(panel).Visible = true;
        }
    });
}

void gsb_ResetLineCmd(DgmPanelKind kind, int16_t panel) {
    gsb_Guard(kind == DgmPanelKind::KZ ? "gsb_ResetLineKZCmd" : "gsb_ResetLineSFCmd", [&] {
        const int16_t count = kind == DgmPanelKind::KZ ? g_KzMng.Cnt : g_SfMng.Cnt;
        if (count == 0) {
            return;
        }
        const PanelLines l = LinesOf(kind);
        for (DgmArray* a : {&l.upper, &l.right, &l.left, &l.lower}) {
            // A panel index that is not loaded is passed over, where reading its lines would raise
            // fault 340.
            if (a->IsLoaded(panel)) {
                (*a)(panel).Visible = false;
            }
        }
    });
}

void gsb_SetEncloseShapeKZ(DgmArray& P, DgmArray& V, DgmArray& H, int16_t i, int16_t e) {
    gsb_Guard("gsb_SetEncloseShapeKZ", [&] {
        if (i == 0) {
            return;
        }
        typMainChild& f = g_MainChild;
        const DgmCtl& p = P(i);
        SetFrame(p.Left - 35, p.Top - 25, p.Width + 30 + e, p.Height + 65);
        CopyLine(f.linEncloseV, V(i));
        CopyLine(f.linEncloseH, H(i));
        f.shpEnclose.Visible = true;
        f.linEncloseV.Visible = true;
        f.linEncloseH.Visible = true;
    });
}

void gsb_SetEncloseShapeSF(DgmArray& P, DgmArray& T, DgmArray& H, int16_t i, int16_t e) {
    gsb_Guard("gsb_SetEncloseShapeSF", [&] {
        if (i == 0) {
            return;
        }
        typMainChild& f = g_MainChild;
        const DgmCtl& p = P(i);
        // The height takes in the name box under the picture: 225 + 240 + 35 = 500 for the
        // unscaled sizes of imgSAmp and txtSAmp.
        SetFrame(p.Left - 35, p.Top - 25, p.Width + 45 + e, p.Height + T(i).Height + 35);
        const DgmCtl& h = H(i);
        // A line that PlaceSfItems ended 20 inside the picture stops 10 before it once 30 is taken
        // off.
        SetLine(f.linEncloseH, h.X1, h.Y1, h.X2 - 30, h.Y2);
        f.shpEnclose.Visible = true;
        f.linEncloseH.Visible = true;
    });
}

void gsb_SetEncloseShapeZone(int16_t i) {
    gsb_Guard("gsb_SetEncloseShapeZone", [&] {
        if (i == 0) {
            return;
        }
        typMainChild& f = g_MainChild;
        const DgmCtl& amp = f.imgAmp(i);
        const DgmCtl& zone = f.imgZone(i);
        const DgmCtl& zl = f.linZoneH(i);
        const int16_t w = gfn_CInt(zl.X2 - zl.X1);
        SetFrame(amp.Left - 30, zone.Top - 25, amp.Width + w + zone.Width + f.txtZone(i).Width,
                 zone.Height + 55);
        const DgmCtl& al = f.linAmp(i);
        SetLine(f.linEncloseH, al.X1, al.Y1, al.X2 - 20, al.Y2);
        SetLine(f.linEncloseH1, zl.X1 + 30, zl.Y1, zl.X2 - 20, zl.Y2);
        f.shpEnclose.Visible = true;
        f.linEncloseH.Visible = true;
        f.linEncloseH1.Visible = true;
        // Zone frames use two horizontal lines, so a vertical one left from a KZ item has to be
        // hidden.
        f.linEncloseV.Visible = false;
    });
}

void gsb_ResetEncloseShape() {
    typMainChild& f = g_MainChild;
    // The set routines all show shpEnclose, so its flag stands for the whole frame.
    if (!f.shpEnclose.Visible) {
        return;
    }
    for (DgmCtl* c : {&f.shpEnclose, &f.linEncloseV, &f.linEncloseH, &f.linEncloseH1}) {
        c->Visible = false;
    }
}

void gsb_SetInputMode(DgmArray& boxes, int16_t i, bool leftFlag) {
    gsb_Guard("gsb_SetInputMode", [&] {
        gsb_ResetEncloseShape();
        DgmCtl& t = boxes(i);
        t.Flat = false;
        t.BackColor = 0x80FFFF;  // red 255, green 255, blue 128
        if (leftFlag) {
            t.Alignment = 0;
        }
        t.MousePointer = 0;
    });
}

void gsb_ResetInputMode(DgmArray& boxes, int16_t i, bool centreFlag) {
    gsb_Guard("gsb_ResetInputMode", [&] {
        DgmCtl& t = boxes(i);
        t.Flat = true;
        t.BackColor = -1;
        // Boxes whose template is centred, such as txtAmp, need the flag to get back what leftFlag
        // changed.
        if (centreFlag) {
            t.Alignment = 2;
        }
        t.MousePointer = 1;
    });
}

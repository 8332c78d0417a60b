// Placement of the items beside the panels: microphones and music sources left of the KZ
// panels, standby amplifiers, amplifiers and zones right of the SF panels, and the
// control-input, control-output and watari labels beside the SF slot buttons.
#include "data/app/Guard.h"
#include "data/model/TextUtil.h"
#include "diagram/DgmAccessors.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "platform/RuntimeFault.h"

namespace {
struct Scaled {
    int32_t W, H;
};
// Sizes come from element 0 rather than from the item itself, so laying out again at another zoom
// does not scale an already scaled size.
Scaled ScaledSize(float z, const DgmArray& a) {
    const DgmCtl& t = a(0);
    return {gfn_Zoomed(z, t.Width), gfn_Zoomed(z, t.Height)};
}

// An index that is not loaded falls back to the hidden template, so an item without its panel or
// button is still placed, against the template's position, and no fault 340 is raised.
const DgmCtl& Anchor(DgmArray& a, int16_t index) {
    return a.IsLoaded(index) ? a(index) : a(0);
}

// One row of microphones or music sources per slot, hanging left of the KZ panel.
void PlaceKzItems(float z, int32_t KZId, const typKzMng& list, const typDgmArrays& arr,
                  int32_t pitch) {
    if (list.Cnt < 1) {
        return;
    }
    typMainChild& f = g_MainChild;
    // The order of the arrays is fixed: picture, horizontal line, vertical line, name box, mouse
    // area and, where there is a sixth, the label left of the picture.
    DgmArray& img = *arr[0];
    DgmArray& linH = *arr[1];
    DgmArray& linV = *arr[2];
    DgmArray& txt = *arr[3];
    DgmArray& back = *arr[4];
    DgmArray* lbl = arr.size() > 5 ? arr[5] : nullptr;
    int16_t first = 0;
    const int16_t n = gfn_GetKZMngCnt(list, KZId, first);
    const Scaled p = ScaledSize(z, img);
    const Scaled t = ScaledSize(z, txt);
    const Scaled b = ScaledSize(z, back);
    const int32_t P = gfn_Zoomed(z, pitch);
    const int32_t Gx = gfn_Zoomed(z, 35);
    const int32_t Gy = gfn_Zoomed(z, 70);
    int32_t prevUnit = -1;
    int32_t prevSlot = -1;
    for (int16_t i = first; i < first + n; ++i) {
        const typKzDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        const int16_t c = e.CtlIdx;
        if (!img.IsLoaded(c)) {
            continue;
        }
        // The first item of a slot stands one pitch left of x 29500 and later ones a further pitch
        // left of their predecessor. With P = 2000 they start at 27500, 25500 and 23500.
        float X = static_cast<float>(29500 - P);
        if (e.Key1 == prevUnit && e.Key2 == prevSlot) {
            X = img(list.Dtl[static_cast<std::size_t>(i - 1)].CtlIdx).Left - static_cast<float>(P);
        }
        prevUnit = e.Key1;
        prevSlot = e.Key2;
        const DgmCtl& panel = Anchor(f.picKZBase, gfn_GetKZPicIndex(g_KzMng, e.Key1));
        const DgmCtl& btn = Anchor(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, e.Key1, e.Key2, 1));
        DgmCtl& pic = img(c);
        pic.Width = static_cast<float>(p.W);
        pic.Height = static_cast<float>(p.H);
        // With the panel at 1080 and a button at 60 of height 435 the picture starts at 1080 + 60
        // - 145 = 995, and the horizontal line runs at mid-button, 1357.5.
        pic.Top = panel.Top + btn.Top - btn.Height / 3;
        pic.Left = X;
        pic.Visible = true;
        DgmCtl& h = linH(c);
        h.X1 = pic.Left + pic.Width / 2;
        h.X2 = panel.Left + 20;
        h.Y1 = panel.Top + btn.Top + btn.Height / 2;
        h.Y2 = h.Y1;
        h.Visible = true;
        DgmCtl& v = linV(c);
        v.X1 = h.X1;
        v.X2 = v.X1;
        // The vertical line starts 20 inside the picture and ends 10 past the horizontal one, so
        // that the three parts join.
        v.Y1 = pic.Top + pic.Height - 20;
        v.Y2 = h.Y1 + 10;
        v.Visible = true;
        DgmCtl& name = txt(c);
        name.FontSize = g_DiagramFontSize;
        name.Width = static_cast<float>(t.W);
        name.Height = static_cast<float>(t.H);
        name.Top = pic.Top + static_cast<float>(Gy);
        name.Left = pic.Left + pic.Width + static_cast<float>(Gx);
        name.Visible = true;
        // The mouse area shares the picture's corner and reaches over the name box: for imgRMB
        // that takes 480 + 35 + 900 = 1415 of its 1980 twips before scaling.
        DgmCtl& area = back(c);
        area.Width = static_cast<float>(b.W);
        area.Height = static_cast<float>(b.H);
        area.Top = pic.Top;
        area.Left = pic.Left;
        area.Visible = true;
        if (lbl != nullptr) {
            DgmCtl& no = (*lbl)(c);
            // The font size has to be set before AutoSizeLabel measures with it, and the resulting
            // width is needed to end the label one Gx short of the picture.
            no.FontSize = g_DiagramFontSize;
            lbl->AutoSizeLabel(c);
            no.Top = pic.Top;
            no.Left = pic.Left - no.Width - static_cast<float>(Gx);
            // Key4 decides first and Key5 counts only while Key4 is 0: 1 gives red whatever Key5
            // is, 0 with Key5 = 1 gives red, and 2 with Key5 = 1 gives blue.
            no.ForeColor = (e.Key4 == 1 || (e.Key4 == 0 && e.Key5 == 1)) ? kDgmRed : kDgmBlue;
            no.Visible = true;
        }
    }
}

// What sets the four SF item layouts apart.
struct SfItemRule {
    const typSfMng* list;
    int32_t anchorFunc;  // 0 name button, 1 slot button
    bool zone;
    int32_t picLeft;      // x 1/zoom beyond the panel's right edge
    float picTopAdd;      // unscaled, added to PT + BT
    bool lineAtButton;    // line at BH / 3, else at R(585 z) / 3
    int32_t nameTopBack;  // name Top = pic bottom - R(z x this) (not for zones)
    bool nameVisible;
};

void PlaceSfItems(float z, int32_t SFId, const SfItemRule& rule, const typDgmArrays& arr) {
    const typSfMng& list = *rule.list;
    if (list.Cnt < 1) {
        return;
    }
    typMainChild& f = g_MainChild;
    DgmArray& img = *arr[0];
    DgmArray& lin = *arr[1];
    // The name boxes come last in arr because zones have one array more, the vertical lines at
    // index 2.
    DgmArray& txt = *arr.back();
    int16_t first = 0;
    const int16_t n = gfn_GetSFMngCnt(list, SFId, first);
    const Scaled p = ScaledSize(z, img);
    const Scaled t = ScaledSize(z, txt);
    const int32_t row = gfn_Zoomed(z, 585);
    int32_t prevUnit = -1;
    int32_t prevSlot = -1;
    int16_t offset = 0;
    for (int16_t i = first; i < first + n; ++i) {
        const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        const int16_t c = e.CtlIdx;
        if (rule.zone) {
            // Zones on one slot are stacked: with a row of 585 their offsets are 0, 585 and 1170,
            // and a new unit or slot starts at 0 again. This comes before the loaded test below,
            // so a zone that is not loaded still takes up its row.
            if (e.Key1 == prevUnit && e.Key2 == prevSlot) {
                const int32_t next = offset + row;
                // offset is 16 bits wide. With a row of 585 the 57th zone of a slot gets 32760,
                // and the 58th would need 33345 and raises the fault, which ends the layout there.
                if (next > INT16_MAX) {
                    throw RuntimeFault(kFaultOverflow, "Overflow");
                }
                offset = static_cast<int16_t>(next);
            } else {
                offset = 0;
            }
            prevUnit = e.Key1;
            prevSlot = e.Key2;
        }
        if (!img.IsLoaded(c)) {
            continue;
        }
        const DgmCtl& panel = Anchor(f.picSFBase, gfn_GetSFPicIndex(g_SfMng, e.Key1));
        const DgmCtl& btn =
            Anchor(f.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, e.Key1, e.Key2, rule.anchorFunc));
        const float R = panel.Left + panel.Width;
        const float PT = panel.Top;
        DgmCtl& pic = img(c);
        pic.Width = static_cast<float>(p.W);
        pic.Height = static_cast<float>(p.H);
        pic.Top = PT + btn.Top + rule.picTopAdd + offset;
        pic.Left = R + static_cast<float>(gfn_Zoomed(z, rule.picLeft));
        pic.Visible = true;
        DgmCtl& h = lin(c);
        // A zone's line starts where the amplifier picture ends, 2000 + 1500 = 3500 beyond the
        // panel before scaling; the other items' lines start at the panel's edge.
        h.X1 = rule.zone ? R + static_cast<float>(gfn_Zoomed(z, 3500)) : R;
        h.X2 = pic.Left + 20;
        // Standby amplifiers take the height from the button, 435 / 3 = 145 for the template's
        // size; the others take 585 / 3 = 195 unscaled, which lies 160 below the top of an
        // amplifier picture.
        h.Y1 = PT + btn.Top + (rule.lineAtButton ? btn.Height / 3 : static_cast<float>(row) / 3) +
               offset;
        h.Y2 = h.Y1;
        h.Visible = true;
        if (rule.zone) {
            int16_t show = 0;
            const int32_t Y = gfn_GetVLineParam(e.Key1, e.Key2, e.Key7, show);
            // A zone with a vertical line gets a short horizontal stub, starting 250 before X2
            // when unscaled, and the vertical line meets it at that end, running from Y to 10 past
            // it.
            if (show != 0) {
                h.X1 = h.X2 - static_cast<float>(gfn_Zoomed(z, 250));
            }
            DgmCtl& v = (*arr[2])(c);
            v.X1 = h.X1;
            v.X2 = v.X1;
            v.Y1 = static_cast<float>(Y);
            v.Y2 = h.Y1 + 10;
            v.Visible = show != 0;
        }
        DgmCtl& name = txt(c);
        name.FontSize = g_DiagramFontSize;
        name.Width = static_cast<float>(t.W);
        name.Height = static_cast<float>(t.H);
        if (rule.zone) {
            name.Top = pic.Top + static_cast<float>(gfn_Zoomed(z, 85));
            name.Left = pic.Left + pic.Width + static_cast<float>(gfn_Zoomed(z, 10));
        } else {
            // The name box sits under the picture and overlaps it a little: nameTopBack 20 puts it
            // 205 below the top of a picture 225 high.
            name.Top = pic.Top + pic.Height - static_cast<float>(gfn_Zoomed(z, rule.nameTopBack));
            name.Left = pic.Left + static_cast<float>(gfn_Zoomed(z, 20));
        }
        name.Visible = rule.nameVisible;
    }
}

// Control-input and control-output labels beside their slot buttons.
void PlaceBlockLabels(float z, int32_t SFId, const typSfMng& list, DgmArray& lbl) {
    if (list.Cnt < 1) {
        return;
    }
    typMainChild& f = g_MainChild;
    int16_t first = 0;
    const int16_t n = gfn_GetSFMngCnt(list, SFId, first);
    const Scaled s = ScaledSize(z, lbl);
    const int32_t dx = gfn_Zoomed(z, 100);
    const int32_t dy = gfn_Zoomed(z, 350);
    for (int16_t i = first; i < first + n; ++i) {
        const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        if (!lbl.IsLoaded(e.CtlIdx)) {
            continue;
        }
        const DgmCtl& panel = Anchor(f.picSFBase, gfn_GetSFPicIndex(g_SfMng, e.Key1));
        const DgmCtl& btn = Anchor(f.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, e.Key1, e.Key2, 1));
        DgmCtl& c = lbl(e.CtlIdx);
        c.FontSize = g_DiagramFontSize;
        c.Width = static_cast<float>(s.W);
        c.Height = static_cast<float>(s.H);
        c.Top = panel.Top + btn.Top + static_cast<float>(dy);
        c.Left = panel.Left + panel.Width + static_cast<float>(dx);
        c.Visible = true;
    }
}
}  // namespace

void gsb_SetPosRM(float zoom, int32_t KZId) {
    // The pitch of 2000 exceeds the 1980 width of imgRMB, so the mouse areas of neighbours in a
    // row do not overlap; music below uses 1875 for areas of 1615.
    gsb_Guard("gsb_SetPosRM", [&] { PlaceKzItems(zoom, KZId, g_RmMng, gsb_SetRMObject(), 2000); });
}

void gsb_SetPosMusic(float zoom, int32_t KZId) {
    gsb_Guard("gsb_SetPosMusic",
              [&] { PlaceKzItems(zoom, KZId, g_MusicMng, gsb_SetMusicObject(), 1875); });
}

void gsb_SetPosSAmp(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosSAmp", [&] {
        // The picture spans 300 to 1860 beyond the panel before scaling, which leaves 140 before
        // the amplifier at 2000.
        PlaceSfItems(zoom, SFId, {&g_SAmpMng, 1, false, 300, 0, true, 20, true},
                     gsb_SetSAmpObject());
    });
}

void gsb_SetPosSAmpEX(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosSAmpEX", [&] {
        PlaceSfItems(zoom, SFId, {&g_SAmpMng, 0, false, 300, 0, true, 20, true},
                     gsb_SetSAmpObject());
    });
}

void gsb_SetPosAmp(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosAmp", [&] {
        PlaceSfItems(zoom, SFId, {&g_AmpMng, 1, false, 2000, 35, false, 10, false},
                     gsb_SetAmpObject());
    });
}

void gsb_SetPosOutZone(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosOutZone", [&] {
        PlaceSfItems(zoom, SFId, {&g_ZoneMng, 1, true, 4000, 20, false, 0, true},
                     gsb_SetOutZoneObject());
    });
}

void gsb_SetPosCin(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosCin", [&] { PlaceBlockLabels(zoom, SFId, g_CinMng, g_MainChild.lblCIn); });
}

void gsb_SetPosCout(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosCout",
              [&] { PlaceBlockLabels(zoom, SFId, g_CoutMng, g_MainChild.lblCOut); });
}

void gsb_SetPosWatari(float zoom, int32_t SFId) {
    gsb_Guard("gsb_SetPosWatari", [&] {
        if (g_WatariMng.Cnt < 1) {
            return;
        }
        typMainChild& f = g_MainChild;
        int16_t first = 0;
        const int16_t n = gfn_GetSFMngCnt(g_WatariMng, SFId, first);
        const Scaled sa = ScaledSize(zoom, f.lblWatariSA);
        const Scaled a = ScaledSize(zoom, f.lblWatariA);
        const float dx = static_cast<float>(gfn_Zoomed(zoom, 300));
        const float dy = static_cast<float>(gfn_Zoomed(zoom, 230));
        const float L = static_cast<float>(gfn_Zoomed(zoom, 400));
        for (int16_t i = first; i < first + n; ++i) {
            const typSfDtl& e = g_WatariMng.Dtl[static_cast<std::size_t>(i)];
            const int16_t c = e.CtlIdx;
            // Just lblWatariSA is tested: the other label and both lines are used under the same
            // index and have to be loaded together with it, or fault 340 ends the loop.
            if (!f.lblWatariSA.IsLoaded(c)) {
                continue;
            }
            const DgmCtl& panel = Anchor(f.picSFBase, gfn_GetSFPicIndex(g_SfMng, e.Key1));
            const DgmCtl& btn = Anchor(f.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, e.Key1, e.Key2, 1));
            const float R = panel.Left + panel.Width;
            const float T = panel.Top + btn.Top;
            auto label = [&](DgmArray& arr, Scaled s, float top, DgmArray& line) {
                DgmCtl& l = arr(c);
                l.FontSize = g_DiagramFontSize;
                l.Width = static_cast<float>(s.W);
                l.Height = static_cast<float>(s.H);
                l.Top = top;
                l.Left = R + dx;
                l.Visible = true;
                DgmCtl& ln = line(c);
                ln.X1 = R;
                ln.X2 = R + L;
                // The line runs along the label's lower edge from the panel for 400, passing 100
                // under a label that starts at 300. With T = 0 the two unscaled lines lie at 180
                // and 410.
                ln.Y1 = l.Top + l.Height;
                ln.Y2 = ln.Y1;
                ln.Visible = true;
            };
            label(f.lblWatariSA, sa, T, f.linWatariSA);
            label(f.lblWatariA, a, T + dy, f.linWatariA);
        }
    });
}

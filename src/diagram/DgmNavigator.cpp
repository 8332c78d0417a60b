/*
 * Keeps the navigator's record in step with the diagram and turns a press in the miniature into a
 * scroll of the diagram. gsb_InitNavigator gives colours and fonts, gsb_BldDspArea sizes the
 * picture and places the unit frames from the KZ and SF lists, and gsb_SetDspArea lays the red
 * frame from the scroll position and zoom. The last two finish by telling the installed view.
 * frmView_MouseDown runs the red frame's arithmetic backwards with the same zoom row and reads the
 * frame's size, so the frame must have been placed before.
 */
#include "diagram/DgmNavigator.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/model/Topology.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "platform/Seam.h"
#include "platform/WholeNumber.h"

typNavigator g_Navigator;

namespace {
// The navigator window shows itself to the diagram while it is open.
clsSeam<IDgmNavigatorView*> g_NavView{kSeamWhileOpen,
                                      {"gsb_SetDgmNavigatorView", "gfn_DgmNavigatorView"}};

void Changed() {
    if (g_NavView.Get() != nullptr) {
        g_NavView.Get()->Changed();
    }
}

// Offset and factors of the frame per zoom level.
struct NavZoom {
    float zoom, X0, kx, kw, ky, kh;
};
constexpr NavZoom kNavZoom[] = {{1.5F, 5000, 0.66F, 0.72F, 0.67F, 0.74F},
                                {1.25F, 9000, 0.79F, 0.84F, 0.8F, 0.83F},
                                {1.0F, 13000, 1, 1, 1, 1},
                                {0.75F, 17000, 1.25F, 1.35F, 1.3F, 1.32F},
                                {0.5F, 21000, 1.89F, 2.03F, 1.85F, 1.94F}};

const NavZoom* ZoomRow() {
    for (const NavZoom& z : kNavZoom) {
        // The five levels are exact in binary, so == finds a factor set to one of them. Any other
        // factor gives nullptr, and the callers then leave the frame and the scroll bars as they
        // are.
        if (z.zoom == g_ZoomFactor) {
            return &z;
        }
    }
    return nullptr;
}

// Rounds to a whole twip but stays a float, so that frames stacked on one another add up whole
// numbers.
float NavX(double x) {
    return static_cast<float>(gfn_CLng(x));
}

// Adds Key7 over all the unit's button elements, the name button included, whereas the height
// estimate in gsb_BldDspArea counts only elements with Key6 1.
int16_t SfRows(int32_t SFId) {
    int16_t first = 0;
    const int16_t n = gfn_GetSFMngCnt(g_SfCmdMng, SFId, first);
    int32_t rows = 0;
    for (int16_t i = first; i < first + n; ++i) {
        rows += g_SfCmdMng.Dtl[static_cast<std::size_t>(i)].Key7;
    }
    return static_cast<int16_t>(rows);
}
}  // namespace

void gsb_InitNavigator() {
    typNavigator& v = g_Navigator;
    v = typNavigator{};
    auto design = [](auto& arr) {
        for (std::size_t i = 0; i < arr.size(); ++i) {
            arr[i].Top = 120.0F + 240.0F * static_cast<float>(i);
            arr[i].Visible = false;
        }
    };
    design(v.shpKZ);
    design(v.lblKZ);
    design(v.shpSF);
    design(v.lblSF);
    for (DgmCtl& l : v.lblKZ) {
        l.AutoSize = true;
        l.ForeColor = kDgmBlue;
        l.Bold = l.Underline = true;
    }
    for (DgmCtl& l : v.lblSF) {
        l.ForeColor = kDgmBlue;
        l.Bold = l.Underline = true;
    }
    v.shpDsp.ForeColor = kDgmRed;
}

IDgmNavigatorView* gfn_DgmNavigatorView() {
    return g_NavView.Get();
}

void gsb_SetDgmNavigatorView(IDgmNavigatorView* view) {
    g_NavView.Fill(view);
}

void gsb_BldDspArea() {
    if (g_ViewOpen == 0) {
        return;
    }
    gsb_Guard("gsb_BldDspArea", [] {
        typNavigator& v = g_Navigator;
        const typMainChild& f = g_MainChild;
        const float s = g_NaviScale;
        // Everything is hidden first, because the loops below show only units still in the lists;
        // a removed unit's frame would otherwise stay.
        for (auto* arr : {&v.shpKZ, &v.lblKZ}) {
            for (DgmCtl& c : *arr) {
                c.Visible = false;
            }
        }
        for (auto* arr : {&v.shpSF, &v.lblSF}) {
            for (DgmCtl& c : *arr) {
                c.Visible = false;
            }
        }
        float H = 7355;
        if (g_SfCmdMng.Cnt >= 1) {
            double sum = 0;
            // The inner loop moves i past the whole unit, so a unit's elements must stand together
            // in the list; a split unit would have its 705 counted twice.
            for (int16_t i = 0; i < g_SfCmdMng.Cnt;) {
                const int32_t sf = g_SfCmdMng.Dtl[static_cast<std::size_t>(i)].Key1;
                int32_t rows = 0;
                for (; i < g_SfCmdMng.Cnt && g_SfCmdMng.Dtl[static_cast<std::size_t>(i)].Key1 == sf;
                     ++i) {
                    const typSfDtl& e = g_SfCmdMng.Dtl[static_cast<std::size_t>(i)];
                    if (e.Key6 == 1) {
                        rows += e.Key7;
                    }
                }
                sum += 705.0 + 585.0 * rows;
            }
            // Each unit adds a gap of 400, and one more closes the picture. Two units of ten rows
            // each give 2 * (705 + 5850) + 800 + 400 = 14310.
            H = static_cast<float>(sum + 400.0 * g_SfMng.Cnt + 400.0);
        }
        v.PicWidth = (f.picBase.Width - 17200.0F) / s;
        v.PicHeight = f.picMain.Height > H ? (f.picMain.Height + 780.0F) / s : (H + 780.0F) / s;
        v.WinWidth = 120.0F + v.PicWidth + 240.0F;
        v.WinHeight = 120.0F + v.PicHeight + 460.0F;
        const IDgmTextMeasure& m = gfn_DgmTextMeasure();
        for (int16_t i = 0; i < g_KzMng.Cnt; ++i) {
            // No Top is set here: the SF loop below gives it. A KZ unit that no SF unit names
            // keeps the Top it had.
            DgmCtl& r = v.shpKZ.at(static_cast<std::size_t>(i));
            r.Left = NavX(16500.0 / s);
            r.Width = NavX(2620.0 / s);
            r.Height = NavX(5385.0 / s);
            r.Visible = true;
            DgmCtl& l = v.lblKZ.at(static_cast<std::size_t>(i));
            // The name is taken by position, so g_KzUnitTbl and g_KzMng must be in the same order;
            // the same holds for the SF names below.
            l.Caption = g_KzUnitTbl.at(static_cast<std::size_t>(i)).Name;
            // The label sizes itself to its name but starts no further left than the
            // picture's edge: a longer name is cut there, and the window shows its start.
            l.Width = std::min(m.TextWidth(l.Caption, 9, true), std::max(r.Left - 40, 0.0F));
            l.Height = m.TextHeight(9, true);
            l.Left = r.Left - l.Width - 40;
            l.Visible = true;
        }
        int32_t prevKz = -1;
        for (int16_t i = 0; i < g_SfMng.Cnt; ++i) {
            const typSfDtl& e = g_SfMng.Dtl[static_cast<std::size_t>(i)];
            DgmCtl& r = v.shpSF.at(static_cast<std::size_t>(i));
            float top = NavX(400.0 / s);
            // Each frame hangs below the one before it, which must already have its Top and
            // Height, so the loop has to run upwards.
            if (e.Key1 != 1 && i > 0) {
                const DgmCtl& prev = v.shpSF.at(static_cast<std::size_t>(i - 1));
                top = NavX(prev.Top + prev.Height + NavX(400.0 / s));
            }
            const int16_t rows = SfRows(e.Key1);
            const float u = NavX(6555.0 / s);
            r.Left = NavX(19250.0 / s + 30);
            r.Top = top;
            r.Width = NavX(1755.0 / s);
            // This comes to rows / 11 of u: 11 rows give u itself, 14 rows give u and three
            // elevenths.
            r.Height = NavX(u / 11.0 * (rows - 11) + u);
            r.Visible = true;
            // A KZ frame lines up with the first SF unit of its run. With SF units 1 and 2 on KZ 1
            // and unit 3 on KZ 2, KZ 1 takes the Top of SF 1 and KZ 2 that of SF 3. Key3 must be
            // at least 1, since 0 wraps to an index that at() rejects.
            if (e.Key3 != prevKz) {
                prevKz = e.Key3;
                const auto k = static_cast<std::size_t>(e.Key3 - 1);
                v.shpKZ.at(k).Top = r.Top;
                v.lblKZ.at(k).Top = r.Top + 50;
            }
            DgmCtl& l = v.lblSF.at(static_cast<std::size_t>(i));
            l.Caption = g_SfUnitTbl.at(static_cast<std::size_t>(i)).Name;
            l.Height = r.Height;
            l.Left = r.Left + r.Width + 40;
            // 800 twips, but never past the picture's right edge.
            l.Width = std::min(800.0F, std::max(v.PicWidth - l.Left, 0.0F));
            l.Top = r.Top + 50;
            l.Visible = true;
        }
        // The height above counts 585 twips a diagram row where the rectangles take about
        // 596: with many zone rows the last SF unit would reach past the picture's bottom
        // and be cut off. The picture reaches at least the gap of one unit below it.
        if (g_SfMng.Cnt >= 1) {
            const DgmCtl& last = v.shpSF.at(static_cast<std::size_t>(g_SfMng.Cnt - 1));
            const float bottom = last.Top + last.Height + NavX(400.0 / s);
            if (bottom > v.PicHeight) {
                // The window grows by the same amount to keep its margin, and must do so before
                // PicHeight is overwritten.
                v.WinHeight += bottom - v.PicHeight;
                v.PicHeight = bottom;
            }
        }
    });
    Changed();
}

void gsb_SetDspArea() {
    // Needs exactly -1, while gsb_BldDspArea runs for any value other than 0.
    if (g_ViewOpen != -1) {
        return;
    }
    gsb_Guard("gsb_SetDspArea", [] {
        const NavZoom* z = ZoomRow();
        if (z == nullptr) {
            return;
        }
        const typMainChild& f = g_MainChild;
        const float s = g_NaviScale;
        DgmCtl& d = g_Navigator.shpDsp;
        // picBase.Left goes negative as the canvas moves left, hence the sign. At zoom 1 a Left of
        // -17200 gives 4200 / s + 20.
        d.Left = (-f.picBase.Left - z->X0) / s * z->kx + 20;
        d.Width = f.picMain.Width / s * z->kw + 20;
        d.Top = -f.picBase.Top / s * z->ky + 20;
        d.Height = f.picMain.Height / s * z->kh + 20;
        d.Visible = true;
    });
    Changed();
}

void frmView_MouseDown(float X, float Y) {
    gsb_Guard("picBase_MouseDown", [&] {
        const NavZoom* z = ZoomRow();
        if (z == nullptr) {
            return;
        }
        typMainChild& f = g_MainChild;
        const float s = g_NaviScale;
        const DgmCtl& d = g_Navigator.shpDsp;
        // The value is limited to the bar's range before the cast, so that a far press cannot wrap
        // in 16 bits.
        auto clampTo = [](DgmScrollBar& bar, int32_t value) {
            bar.SetValue(static_cast<int16_t>(
                std::max<int32_t>(bar.Min(), std::min<int32_t>(value, bar.Max()))));
        };
        // Half the frame's size is taken off so that the press becomes its centre, and 20 is the
        // smallest edge the frame can have.
        float px = NavX(NavX(X) - d.Width / 2);
        px = std::max(px, 20.0F);
        // The bars count in tens of twips. At zoom 1 a press at the far left gives px 20, so 13000
        // twips and a bar value of 1300, whatever the scale.
        clampTo(f.scbH, gfn_CLng(NavX((px - 20) / z->kx * s + z->X0) / 10.0));
        float py = NavX(NavX(Y) - d.Height / 2);
        py = std::max(py, 20.0F);
        clampTo(f.scbV, gfn_CLng(NavX((py - 20) / z->ky * s) / 10.0));
    });
}

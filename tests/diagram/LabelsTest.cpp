/*
 * Checks the captions and places of the diagram's labels, the highlight lines round a button, and
 * the frame and editing look of an amplifier. The tests fill a project through the fixture's Add
 * calls, call Draw to build the controls, and then read them back from the global g_MainChild. A
 * control is reached by looking up its CtlIdx in one of the global lists, so a build has to come
 * before a lookup. Later steps rebuild or rezoom the same globals, and their expectations rest on
 * the state left by the steps before them.
 */
#include <algorithm>

#include "DiagramTest.h"
#include "data/model/TableReaders.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"
#include "diagram/DgmState.h"

namespace {
class LabelsTest : public DiagramTest {
  protected:
    // Scans for the first element with this unit in Key1 and slot in Key2. The -1 for a missing
    // element goes straight into a control array at the call sites, so a test must have added and
    // built the element first.
    int16_t Idx(const typSfMng& list, int sf, int slot) {
        for (const typSfDtl& e : list.Dtl) {
            if (e.Key1 == sf && e.Key2 == slot) {
                return e.CtlIdx;
            }
        }
        return -1;
    }
    // The control inputs of KZ unit 1 in the order the callers hand them: SF unit, slot,
    // terminal (the dialogs write the rows back in that order).
    static int16_t Blocks(std::vector<typCIn>& rows) {
        // Only the first n entries are rows of this read, so the sort stops there. The sort is
        // stable: rows equal in unit, slot and terminal keep the order in which they were read.
        const int16_t n = gfn_ReadCIn(rows, 1, 200);
        std::stable_sort(rows.begin(), rows.begin() + n, [](const typCIn& a, const typCIn& b) {
            return std::tie(a.SFId, a.SFSlotNo, a.TermNo) < std::tie(b.SFId, b.SFSlotNo, b.TermNo);
        });
        return n;
    }
    // Code 1 picks a slot button. Its Top counts from the SF panel, so the tests add the panel's
    // Top to get a place on the canvas.
    DgmCtl& SfBtn(int sf, int slot) {
        return g_MainChild.cmdSF(gfn_GetSFCmdIndex(g_SfCmdMng, sf, slot, 1));
    }
};

TEST_F(LabelsTest, ControlInputLabelsOfLaterUnitsAreRenumbered) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    AddCin(0, 0);
    AddCin(2, 3);
    Draw();
    // Elements are read afresh after each build: loading may move the array's storage.
    auto later = [&] { return g_MainChild.lblCIn(Idx(g_CinMng, 2, 3)).Caption; };
    // A label covers a block of 16 inputs, numbered by the block's place in the sorted order. Unit
    // 0 holds inputs 1 to 16, so the module of unit 2 is second and starts at 16 + 1 = 17.
    EXPECT_EQ(later(), "Cin  17->32");
    // A module added to SF unit 1: rebuilding SF unit 1 renumbers SF unit 2's label.
    AddCin(1, 4);
    // The rows are read again after each AddCin, since the new module must take its place in the
    // order: unit 0, unit 1, unit 2. That pushes unit 2 to the third block, 2 x 16 + 1 = 33.
    std::vector<typCIn> rows;
    const int16_t n = Blocks(rows);
    gsb_DspCIn(rows, n, 1);
    EXPECT_EQ(g_MainChild.lblCIn(Idx(g_CinMng, 1, 4)).Caption, "Cin  17->32");
    EXPECT_EQ(later(), "Cin  33->48");
    // And once more, from 33 to 49.
    AddCin(1, 5);
    const int16_t n2 = Blocks(rows);
    gsb_DspCIn(rows, n2, 1);
    EXPECT_EQ(later(), "Cin  49->64");
}

TEST_F(LabelsTest, LabelPlacesAtEveryZoom) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1, {2, 0, 0, 0, 0, 0, 0, 0, 8});
    AddCin(0, 0);
    AddCin(1, 3);
    AddCout(0, 0);
    AddCout(1, 4);
    AddAmp(1, 1);
    AddWatari(1, 9);
    Draw();
    struct Row {
        float z, w, h, dx, dy, ww, wh, wdx, wdy, L;
    };
    // The row for 1.0 holds the base lengths. The others are base times zoom, rounded to a whole
    // number with halves going to the even one: 1515 x 1.5 = 2272.5 gives 2272, and 1515 x 0.5 =
    // 757.5 gives 758.
    const Row rows[] = {{1.5F, 2272, 382, 150, 525, 2318, 270, 450, 345, 600},
                        {1.25F, 1894, 319, 125, 438, 1931, 225, 375, 288, 500},
                        {1.0F, 1515, 255, 100, 350, 1545, 180, 300, 230, 400},
                        {0.75F, 1136, 191, 75, 262, 1159, 135, 225, 172, 300},
                        {0.5F, 758, 128, 50, 175, 772, 90, 150, 115, 200}};
    typMainChild& f = g_MainChild;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.z);
        gsb_CtrlZoom(0, false, r.z, true);
        const DgmCtl& p = f.picSFBase(1);
        const DgmCtl& cin = f.lblCIn(Idx(g_CinMng, 1, 3));
        EXPECT_EQ(cin.Width, r.w);
        EXPECT_EQ(cin.Height, r.h);
        EXPECT_EQ(cin.Top, p.Top + SfBtn(1, 3).Top + r.dy);
        EXPECT_EQ(cin.Left, p.Left + p.Width + r.dx);
        EXPECT_EQ(f.lblCOut(Idx(g_CoutMng, 1, 4)).Top, p.Top + SfBtn(1, 4).Top + r.dy);
        const int16_t w = Idx(g_WatariMng, 1, 9);
        // R is the right edge of the SF panel and T the top of slot button 9, both in canvas
        // units. The panel itself moves and grows with the zoom, so the link's labels and lines
        // are measured from these two.
        const float R = p.Left + p.Width;
        const float T = p.Top + SfBtn(1, 9).Top;
        EXPECT_EQ(f.lblWatariSA(w).Width, r.ww);
        EXPECT_EQ(f.lblWatariSA(w).Top, T);
        EXPECT_EQ(f.lblWatariSA(w).Left, R + r.wdx);
        EXPECT_EQ(f.lblWatariA(w).Top, T + r.wdy);
        EXPECT_EQ(f.linWatariSA(w).X2, R + r.L);
        // Each line lies r.wh below the top of its own label. At 100 % that is T + 180 for the
        // upper one and T + 230 + 180 = T + 410 for the lower one.
        EXPECT_EQ(f.linWatariSA(w).Y1, T + r.wh);
        EXPECT_EQ(f.linWatariA(w).Y1, T + r.wdy + r.wh);
    }
    EXPECT_EQ(f.lblWatariA(Idx(g_WatariMng, 1, 9)).Caption, "Amp-1-1");
}

TEST_F(LabelsTest, WatariCaptionsNameTheAmplifiersBeforeTheLink) {
    AddSystem();
    AddKz(1);
    for (int sf = 1; sf <= 3; ++sf) {
        AddSf(sf, 1);
    }
    // Both amplifiers sit on unit 1, while the captions are read on unit 3. They get there because
    // units 1, 2 and 3 each have a link in slot 9.
    AddAmp(1, 1, true, "Standby-A");
    AddAmp(1, 2, false, "Main-A");
    AddWatari(1, 9);
    AddWatari(2, 9);
    AddWatari(3, 9);
    Draw();
    typMainChild& f = g_MainChild;
    const int16_t third = Idx(g_WatariMng, 3, 9);
    EXPECT_EQ(f.lblWatariSA(third).Caption, "Standby-A");
    EXPECT_EQ(f.lblWatariA(third).Caption, "Main-A");
    EXPECT_TRUE(f.lblWatariSA(third).Visible);
}

TEST_F(LabelsTest, WatariStandbyCaptionIsEmptyWithoutLinksInBetween) {
    AddSystem();
    AddKz(1);
    for (int sf = 1; sf <= 3; ++sf) {
        AddSf(sf, 1);
    }
    AddAmp(1, 1, true, "Standby-A");
    // Unit 2 gets no link here, which breaks the chain between units 1 and 3. The standby caption
    // of unit 3 must then stay empty although unit 1 has a standby amplifier.
    AddWatari(1, 9);
    AddWatari(3, 9);
    Draw();
    const int16_t third = Idx(g_WatariMng, 3, 9);
    EXPECT_EQ(g_MainChild.lblWatariSA(third).Caption, "");
    EXPECT_EQ(g_MainChild.lblWatariA(third).Caption, "") << "no amplifier before it";
    EXPECT_TRUE(g_MainChild.lblWatariA(third).Visible);
}

TEST_F(LabelsTest, NameWritersAndHoverGeometry) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1, {2, 2});
    AddAmp(1, 1);
    AddAmp(1, 2);
    AddZone(1, 1, 1);
    AddZone(1, 2, 1);
    Draw();
    typMainChild& f = g_MainChild;
    // The first two rows name the same unit and slot. The one whose fourth member is 1 must not be
    // what the box shows in the end, so its text "S" differs from "First".
    const std::vector<typAmp> amps = {{1, 1, "S", 1}, {1, 1, "First"}, {1, 2, "Second"}};
    gsb_SetAmpNm(amps, 3);
    EXPECT_EQ(f.txtAmp(g_AmpMng.Dtl[0].CtlIdx).Caption, "First");
    EXPECT_EQ(f.txtAmp(g_AmpMng.Dtl[1].CtlIdx).Caption, "Second");
    EXPECT_EQ(g_NameFillState, 0);

    // Button highlight: white upper and left, black right and lower, unscaled offsets.
    DgmCtl b;
    b.Left = 60;
    b.Top = 510;
    b.Width = 1635;
    b.Height = 585;
    gsb_SetLineCmd(DgmPanelKind::SF, b, 1);
    // The upper line starts 20 left of and 20 above the button and ends 10 past its right edge: 60
    // - 20 = 40, 510 - 20 = 490, 60 + 1635 + 10 = 1705. The right line stands on the edge itself,
    // at 1695, and ends 10 below the button, at 510 + 585 + 10 = 1105.
    const DgmCtl& up = f.linSFUpper(1);
    EXPECT_EQ(std::tie(up.X1, up.Y1, up.X2, up.Y2),
              std::make_tuple(40.0F, 490.0F, 1705.0F, 490.0F));
    const DgmCtl& right = f.linSFRight(1);
    EXPECT_EQ(std::tie(right.X1, right.Y2), std::make_tuple(1695.0F, 1105.0F));
    EXPECT_TRUE(f.linSFLower(1).Visible);
    gsb_ResetLineSFCmd(1);
    EXPECT_FALSE(f.linSFUpper(1).Visible);

    // The frame around amplifier 1 with its zone, then gone.
    const int16_t i = g_AmpMng.Dtl[0].CtlIdx;
    gsb_SetEncloseShapeZone(i);
    const DgmCtl& amp = f.imgAmp(i);
    EXPECT_EQ(f.shpEnclose.Left, amp.Left - 30);
    EXPECT_EQ(f.shpEnclose.Top, f.imgZone(i).Top - 25);
    EXPECT_EQ(f.linEncloseH.X2, f.linAmp(i).X2 - 20);
    EXPECT_EQ(f.linEncloseH1.X1, f.linZoneH(i).X1 + 30);
    EXPECT_TRUE(f.shpEnclose.Visible);
    gsb_SetEncloseShapeKZ(f.imgAmp, f.linZoneV, f.linAmp, 0, 0);
    EXPECT_EQ(f.shpEnclose.Left, amp.Left - 30) << "index 0 frames nothing";
    gsb_ResetEncloseShape();
    EXPECT_FALSE(f.shpEnclose.Visible);
    EXPECT_FALSE(f.linEncloseH1.Visible);

    // The editing look of an amplifier name box and back; it takes the frame down first.
    gsb_SetEncloseShapeZone(i);
    gsb_SetInputMode(f.txtAmp, i, true);
    // The frame was put up again just before the editing look was set. Without that, this check
    // would hold from the earlier reset alone and say nothing about gsb_SetInputMode.
    EXPECT_FALSE(f.shpEnclose.Visible);
    EXPECT_FALSE(f.txtAmp(i).Flat);
    EXPECT_EQ(f.txtAmp(i).BackColor, 0x80FFFF);
    EXPECT_EQ(f.txtAmp(i).Alignment, 0);
    gsb_ResetInputMode(f.txtAmp, i, true);
    EXPECT_TRUE(f.txtAmp(i).Flat);
    EXPECT_EQ(f.txtAmp(i).BackColor, -1);
    EXPECT_EQ(f.txtAmp(i).Alignment, 2);
    EXPECT_EQ(f.txtAmp(i).Caption, "First") << "the text stays";
}
}  // namespace

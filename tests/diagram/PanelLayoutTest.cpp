/*
 * Checks where the KZ and SF panels and their buttons stand, how large they are at each zoom, and
 * what their captions read. Draw builds the controls of a small project, and the tests then zoom,
 * place or caption them again and compare the results with fixed numbers. The SF panels form one
 * column, and a KZ panel takes its Top from its first SF panel, so the two sides depend on each
 * other. Buttons are measured from their panel, and panels from the canvas.
 */
#include "DiagramTest.h"
#include "data/model/Topology.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"

namespace {
class PanelLayoutTest : public DiagramTest {
  protected:
    // Two KZ units with three and one SF units, every slot one row high.
    void TwoUnits() {
        AddSystem();
        AddKz(1);
        AddKz(2);
        for (int sf = 1; sf <= 3; ++sf) {
            AddSf(sf, 1);
        }
        AddSf(4, 2);
        Draw();
    }
    // The slot matters only for code 1. The other buttons are kept in the list under slot 1, which
    // is why that is the default.
    DgmCtl& KzBtn(int kz, int code, int slot = 1) {
        return g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, kz, slot, code));
    }
    // Code 1 is a slot button; code 0 with slot 1 is the button with the unit's name.
    DgmCtl& SfBtn(int sf, int slot, int code = 1) {
        return g_MainChild.cmdSF(gfn_GetSFCmdIndex(g_SfCmdMng, sf, slot, code));
    }
    // The array index comes from the list and not from the unit number, because the two may differ
    // once units have been removed.
    DgmCtl& KzPanel(int kz) { return g_MainChild.picKZBase(gfn_GetKZPicIndex(g_KzMng, kz)); }
    DgmCtl& SfPanel(int sf) { return g_MainChild.picSFBase(gfn_GetSFPicIndex(g_SfMng, sf)); }
};

TEST_F(PanelLayoutTest, KzAndSfPanelLengthsAtEveryZoom) {
    TwoUnits();
    struct Row {
        float z;
        float W0, H0, W1, H1, W2, W3, H3, W4, pw, ph, col2, col3;
        float BW, RH, nameH, PW, sfH, PL;
    };
    // Button sizes scale with the zoom and round halves to the even number, as in 435 x 1.5 =
    // 652.5 to 652. The margins of 60 and the gaps of 15 do not scale. At 50 % the panel is 1250 +
    // 2 x 60 = 1370 wide and the second column starts at 60 + 365 + 15 = 440. The SF name button
    // keeps its fraction, 217.5.
    const Row rows[] = {
        {0.5F, 1250, 218, 365, 292, 435, 420, 599, 870, 1370, 2824, 440, 890, 818, 292, 217.5F, 938,
         3408, 30935},
        {0.75F, 1875, 326, 548, 439, 652, 645, 893, 1312, 1995, 4108, 623, 1290, 1226, 439, 326.25F,
         1346, 4986, 31592},
        {1.0F, 2500, 435, 730, 585, 870, 870, 1185, 1755, 2620, 5385, 805, 1690, 1635, 585, 435,
         1755, 6555, 32250},
        {1.25F, 3125, 544, 912, 731, 1088, 1095, 1477, 2198, 3245, 6662, 987, 2090, 2044, 731,
         543.75F, 2164, 8124, 32908},
        {1.5F, 3750, 652, 1095, 878, 1305, 1320, 1771, 2640, 3870, 7946, 1170, 2490, 2452, 878,
         652.5F, 2572, 9702, 33565},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.z);
        gsb_CtrlZoom(0, false, r.z, false);
        EXPECT_EQ(KzBtn(1, 0).Width, r.W0);
        EXPECT_EQ(KzBtn(1, 0).Height, r.H0);
        EXPECT_TRUE(KzBtn(1, 0).Bold);
        EXPECT_EQ(KzBtn(1, 1, 1).Width, r.W1);
        EXPECT_EQ(KzBtn(1, 1, 1).Height, r.H1);
        EXPECT_EQ(KzBtn(1, 1, 1).Left, 60);
        EXPECT_EQ(KzBtn(1, 1, 1).Top, 60 + r.H0 + 15);
        EXPECT_EQ(KzBtn(1, kKzCmdSv).Width, r.W2);
        EXPECT_EQ(KzBtn(1, kKzCmdSv).Left, r.col2);
        EXPECT_EQ(KzBtn(1, kKzCmdCout).Width, r.W3);
        // This button spans two slot rows and the gap between them: 2 x 585 + 15 = 1185 at 100 %.
        EXPECT_EQ(KzBtn(1, kKzCmdCout).Height, r.H3);
        EXPECT_EQ(KzBtn(1, kKzCmdCout).Left, r.col3);
        EXPECT_EQ(KzBtn(1, kKzCmdEmr).Width, r.W4);
        EXPECT_EQ(KzBtn(1, kKzCmdEmr).Top, KzBtn(1, 1, 5).Top);
        EXPECT_EQ(KzBtn(1, kKzCmdInitVol).Top, KzBtn(1, 1, 3).Top);
        EXPECT_EQ(KzBtn(1, kKzCmdTimer).Top, KzBtn(1, 1, 8).Top);
        EXPECT_EQ(KzBtn(1, kKzCmdCin).Top, KzBtn(1, 1, 8).Top);
        EXPECT_EQ(KzBtn(1, kKzCmdCin).FontSize, 9 * r.z);
        EXPECT_EQ(KzPanel(1).Width, r.pw);
        EXPECT_EQ(KzPanel(1).Height, r.ph);
        // The left edge of the KZ panels is the same at every zoom, and they grow to the right.
        // The SF column therefore has to move: 29500 + 2620 + 130 = 32250 at 100 %, and 29500 +
        // 1370 + 65 = 30935 at 50 %.
        EXPECT_EQ(KzPanel(1).Left, 29500);
        EXPECT_EQ(SfBtn(1, 1, 0).Width, r.BW);
        EXPECT_EQ(SfBtn(1, 1, 0).Height, r.nameH);
        EXPECT_EQ(SfBtn(1, 3).Height, r.RH);
        EXPECT_EQ(SfPanel(2).Width, r.PW);
        EXPECT_EQ(SfPanel(2).Height, r.sfH);
        EXPECT_EQ(SfPanel(2).Left, r.PL);
    }
}

TEST_F(PanelLayoutTest, SfColumnAndKzPanelsLevelWithTheirFirstSfPanel) {
    TwoUnits();
    // The first panel starts at 400, and each following one lies a panel height and a gap of 400
    // lower: 400 + 6555 + 400 = 7355.
    EXPECT_EQ(SfPanel(1).Top, 400);
    EXPECT_EQ(SfPanel(2).Top, 7355);
    EXPECT_EQ(SfPanel(3).Top, 14310);
    EXPECT_EQ(SfPanel(4).Top, 14310 + 6555 + 400);
    EXPECT_EQ(KzPanel(1).Top, 400);
    EXPECT_EQ(KzPanel(2).Top, SfPanel(4).Top);
    EXPECT_EQ(KzPanel(2).Height, 5385);
    // Slot buttons count from the panel's top, each 15 below the one before.
    for (int k = 1; k <= 10; ++k) {
        // The first slot lies below the margin, the name button and a gap, 60 + 435 + 15 = 510.
        // The step is one button and one gap, 585 + 15 = 600.
        EXPECT_EQ(SfBtn(2, k).Top, 510 + (k - 1) * 600) << k;
    }
    // Placed alone, SF unit 3 starts one gap below unit 2 and hands its Top over.
    typKzTop top{};
    gsb_SetPosSF(1.0F, top, 3);
    EXPECT_EQ(top[0], 14310);
}

TEST_F(PanelLayoutTest, ProjectWithoutSfUnitsDrawsKzUnitOneAlone) {
    AddSystem(1);
    AddKz(1);
    AddKz(2);
    Draw();
    // The list still holds both KZ units although only one panel is built. Code that walks g_KzMng
    // must therefore ask IsLoaded before it touches a panel.
    EXPECT_EQ(g_KzMng.Cnt, 2);
    EXPECT_TRUE(g_MainChild.picKZBase.IsLoaded(1));
    EXPECT_FALSE(g_MainChild.picKZBase.IsLoaded(2));
    EXPECT_EQ(KzPanel(1).Top, 400);
    EXPECT_EQ(KzPanel(1).Left, 29500);
    // Built controls start at index 1, so an upper bound of 0 means that none has been built.
    EXPECT_EQ(g_MainChild.picSFBase.UBound(), 0);
    // Zoom and teardown pass over the panel that was never built.
    gsb_CtrlZoom(1, true, 0, true);
    // One step up from 100 % is 125 %, which gives 2500 x 1.25 + 2 x 60 = 3245.
    EXPECT_EQ(KzPanel(1).Width, 3245);
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    gsb_UnloadControl();
    EXPECT_EQ(g_MainChild.cmdKZ.UBound(), 0);
}

TEST_F(PanelLayoutTest, ButtonCaptionsAndSfNumbers) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    AddSf(3, 1);
    Draw();
    EXPECT_EQ(KzBtn(1, 0).Caption, "KZ-1");
    EXPECT_EQ(KzBtn(1, 1, 2).Caption, "Slot-2");
    EXPECT_EQ(KzBtn(1, kKzCmdSv).Caption, "Sv");
    EXPECT_EQ(KzBtn(1, kKzCmdTimer).Caption, "Timer");
    EXPECT_EQ(SfBtn(2, 1, 0).Caption, "SF-2");
    for (int16_t i = 1; i <= 3; ++i) {
        const DgmCtl& l = g_MainChild.lblSfId(i);
        EXPECT_EQ(l.Caption, std::to_string(i));
        EXPECT_TRUE(l.Visible);
        EXPECT_TRUE(l.Underline);
        EXPECT_EQ(l.ForeColor, kDgmBlue);
        // Above the panel, centred on its right edge.
        const DgmCtl& p = g_MainChild.picSFBase(i);
        EXPECT_EQ(l.Top, p.Top - l.Height - 25);
        EXPECT_EQ(l.Left, p.Left + p.Width - l.Width / 2);
    }
}

TEST_F(PanelLayoutTest, NarrowSlotNamesAreCutOnlyAfterAnExactPrefix) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    Load();
    // The names are changed in memory after Load, so gsb_DspCmd is what brings them to the
    // captions. A name starting with exactly "N-" or "H-" is cut to four characters; a shorter one
    // stays as it is, and so does one with a lower-case prefix.
    g_KzSlotTbl[0].Name = "N-Amp12";
    g_KzSlotTbl[1].Name = "H-";
    g_KzSlotTbl[2].Name = "n-lower";
    g_KzSlotTbl[3].Name = "H-Ünit";
    gsb_DspCmd();
    EXPECT_EQ(KzBtn(1, 1, 1).Caption, "N-Am");
    EXPECT_EQ(KzBtn(1, 1, 2).Caption, "H-");
    EXPECT_EQ(KzBtn(1, 1, 3).Caption, "n-lower");
    // The cut counts characters, not bytes: in UTF-8 the Ü takes two bytes, and a cut after four
    // bytes would lose the n.
    EXPECT_EQ(KzBtn(1, 1, 4).Caption, "H-Ün");
}
}  // namespace

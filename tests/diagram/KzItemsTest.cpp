/*
 * Checks how the RM and music items and the command buttons of a KZ unit are laid out, numbered,
 * coloured, rebuilt and enabled. Most tests draw one shared layout and then zoom it, rebuild one
 * unit or switch the mode, and compare the global control model with worked positions. Items are
 * found by unit, slot and number, because a rebuild may give them other control indexes. The
 * button rules are asked directly, on tables that are loaded and then altered by hand.
 */
#include "DiagramTest.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"

namespace {
class KzItemsTest : public DiagramTest {
  protected:
    // KZ 1 (slot 3 a contact module) with three RMs on slot 1, two on slot 2 and music on
    // slots 3 and 4; KZ 2 with one RM on slot 8; one SF unit each.
    void Units() {
        AddSystem();
        AddKz(1, {0, 0, 2});
        AddKz(2);
        AddSf(1, 1);
        AddSf(2, 2);
        // The last two arguments are device and kind. Their pairs differ from RM to RM so that the
        // colour test can tell the cases apart.
        AddRm(1, 1, 1, 0, 0);
        AddRm(1, 1, 2, 0, 1);
        AddRm(1, 1, 3, 1, 0);
        AddRm(1, 2, 1, 0, 2);
        AddRm(1, 2, 2, 7, 1);
        AddRm(2, 8, 1);
        AddMusic(1, 3);
        AddMusic(1, 4);
        // Drawing comes last, once all rows are in the project.
        Draw();
    }
    int16_t Rm(int kz, int slot, int no) { return gfn_GetRMImgIndex(kz, slot, no); }
    // Reads the unit's rows from the project again and rebuilds its items with the count that read
    // returns.
    void RedrawRm(int kz) {
        std::vector<typRm> rows;
        gsb_DspRM(rows, gfn_ReadRM(rows, kz, 0, 0, 110), kz);
    }
};

TEST_F(KzItemsTest, RowsHangLeftOfThePanelAtEveryPitch) {
    Units();
    typMainChild& f = g_MainChild;
    struct Row {
        float z;
        float P, Pm, Gx, Gy;
    };
    // P is the pitch between RMs, Pm the one for music, Gx and Gy the gaps beside a picture.
    // Halves go to the even number: 1875 * 1.5 = 2812.5 gives 2812, while 1875 * 0.5 = 937.5 gives
    // 938.
    for (const Row& r : {Row{1.0F, 2000, 1875, 35, 70}, Row{1.5F, 3000, 2812, 52, 105},
                         Row{0.5F, 1000, 938, 18, 35}}) {
        SCOPED_TRACE(r.z);
        gsb_CtrlZoom(0, false, r.z, false);
        // Each further RM of a slot stands one pitch more to the left: at zoom 1 the third is at
        // 29500 - 3 * 2000 = 23500.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(f.imgRM(Rm(1, 1, k)).Left, 29500 - k * r.P);
        }
        EXPECT_EQ(f.imgRM(Rm(1, 2, 1)).Left, 29500 - r.P) << "a new slot starts a new row";
        EXPECT_EQ(f.imgRM(Rm(2, 8, 1)).Left, 29500 - r.P) << "a new unit starts a new row";
        const DgmCtl& pic = f.imgRM(Rm(1, 1, 2));
        EXPECT_EQ(pic.Width, gfn_Zoomed(r.z, 480));
        // At zoom 1 the second picture is at 25500, so its name box starts at 25500 + 480 + 35 =
        // 26015.
        EXPECT_EQ(f.txtRM(Rm(1, 1, 2)).Left, pic.Left + pic.Width + r.Gx);
        EXPECT_EQ(f.txtRM(Rm(1, 1, 2)).Top, pic.Top + r.Gy);
        const DgmCtl& lbl = f.lblRM(Rm(1, 1, 2));
        // The label's width varies with its text, so its right edge is what keeps the gap to the
        // picture.
        EXPECT_EQ(lbl.Left, pic.Left - lbl.Width - r.Gx);
        EXPECT_EQ(lbl.FontSize, 9 * r.z);
        const DgmCtl& h = f.linRMH(Rm(1, 1, 2));
        EXPECT_EQ(h.X1, pic.Left + pic.Width / 2);
        // The line ends 20 beyond the 29500 the rows are counted from, and this end does not scale
        // with the zoom.
        EXPECT_EQ(h.X2, 29520);
        const DgmCtl& v = f.linRMV(Rm(1, 1, 2));
        EXPECT_EQ(v.X1, h.X1);
        // The vertical line starts 20 inside the picture and runs 10 past the horizontal one, so
        // the ends overlap without a gap.
        EXPECT_EQ(v.Y1, pic.Top + pic.Height - 20);
        EXPECT_EQ(v.Y2, h.Y1 + 10);
        int16_t music = g_MusicMng.Dtl[0].CtlIdx;
        // Music has its own pitch; the first item is at 29500 - 1875 = 27625 at zoom 1.
        EXPECT_EQ(f.imgMusic(music).Left, 29500 - r.Pm);
    }
}

TEST_F(KzItemsTest, NumbersColoursAndPictures) {
    Units();
    typMainChild& f = g_MainChild;
    // Numbered 1, 2, 3 ... within the unit in row order.
    EXPECT_EQ(f.lblRM(Rm(1, 2, 2)).Caption, "5");
    // Unit 1 counts on across its slots, so the second RM of slot 2 is 3 + 2 = 5, while unit 2
    // starts afresh.
    EXPECT_EQ(f.lblRM(Rm(2, 8, 1)).Caption, "1");
    struct Case {
        int slot, no;
        int32_t colour;
    };
    // As device/kind, 0/0, 0/2 and 7/1 give blue, 0/1 and 1/0 red. Kind 1 alone therefore does not
    // decide the colour.
    for (const Case& c : {Case{1, 1, kDgmBlue}, Case{1, 2, kDgmRed}, Case{1, 3, kDgmRed},
                          Case{2, 1, kDgmBlue}, Case{2, 2, kDgmBlue}}) {
        EXPECT_EQ(f.lblRM(Rm(1, c.slot, c.no)).ForeColor, c.colour) << c.slot << "/" << c.no;
    }
    // The first item is on slot 3, a contact module, and gets the contact picture; slot 4 has
    // module kind 0 and gets the ordinary one.
    EXPECT_EQ(f.imgMusic(g_MusicMng.Dtl[0].CtlIdx).Picture, kPicCMusic);
    EXPECT_EQ(f.imgMusic(g_MusicMng.Dtl[1].CtlIdx).Picture, kPicTemplate);
    EXPECT_TRUE(f.txtRM(Rm(1, 1, 1)).Flat);
    // The counts are indexed by unit number less one.
    EXPECT_EQ(g_KzRmCnt[0], 5);
    EXPECT_EQ(g_KzMusicCnt[0], 2);
}

TEST_F(KzItemsTest, RebuildReusesTheLowestFreeIndexesAndLeavesOtherUnits) {
    Units();
    const int16_t other = Rm(2, 8, 1);
    const int16_t second = Rm(1, 1, 2);
    std::vector<typRm> rows;
    const int16_t n = gfn_ReadRM(rows, 1, 0, 0, 110);
    // Drops the first RM from the list to draw, not from the project; the count passed below must
    // shrink with it.
    rows.erase(rows.begin());
    gsb_DspRM(rows, static_cast<int16_t>(n - 1), 1);
    EXPECT_EQ(Rm(2, 8, 1), other);
    EXPECT_EQ(g_MainChild.lblRM(Rm(1, 1, 2)).Caption, "1");
    // The former second RM moves up to the first place, 29500 - 2000.
    EXPECT_EQ(g_MainChild.imgRM(Rm(1, 1, 2)).Left, 27500);
    EXPECT_LE(Rm(1, 1, 2), second);
    EXPECT_EQ(g_KzRmCnt[0], 4);
    EXPECT_FALSE(g_MainChild.imgRM.IsLoaded(5)) << "the freed index is unloaded";
}

TEST_F(KzItemsTest, SystemModeRebuildsSetPriorityAndInitialVolume) {
    Units();
    // Must be set before the rebuilds, which update these buttons in system mode only.
    g_SetMode = kModeSystem;
    auto enabled = [](int kz, int code) {
        return g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, kz, 1, code)).Enabled;
    };
    // An empty list with count 0 removes the unit's RMs, and with them the reason to set
    // priorities.
    gsb_DspRM({}, 0, 2);
    EXPECT_FALSE(enabled(2, kKzCmdPri));
    gsb_DspMusic({}, 0, 2);
    EXPECT_FALSE(enabled(2, kKzCmdInitVol));
    gsb_DspMusic({}, 0, 1);
    EXPECT_TRUE(enabled(1, kKzCmdInitVol)) << "KZ unit 1 always";
    EXPECT_TRUE(enabled(1, kKzCmdPri)) << "unit 1 still has RMs";
    // Outside system mode a rebuild touches no button.
    g_SetMode = kModeConfig;
    // Set by hand after the rebuild above left it disabled, so a rebuild that wrote to it could
    // show.
    g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdPri)).Enabled = true;
    RedrawRm(2);
    EXPECT_TRUE(enabled(2, kKzCmdPri));
}

TEST_F(KzItemsTest, ButtonRuleTable) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    // Loading is enough here: the rule works on the tables, and no amplifiers are listed until the
    // test adds one.
    Load();
    // Index 1 is KZ 2; KZ 1 keeps its options unset for contrast.
    g_KzUnitTbl[1].EVOption = 1;
    g_KzUnitTbl[1].TimerOption = 1;
    g_KzUnitTbl[1].EQOption = 1;
    g_KzEvMsgCnt[1] = 1;
    // Expected enabled codes per mode for KZ 1 and KZ 2 (EV, timer and EQ options on 2).
    struct Case {
        int16_t mode;
        std::vector<int> kz1, kz2;
    };
    // Codes 3, 4 and 12 are expected for KZ 2 alone, codes 2, 6 and 8 for KZ 1 alone. Mode 4
    // allows nothing.
    const Case cases[] = {{0, {0, 1, 2, 10}, {0, 1, 3, 10}},
                          {1, {11}, {4, 11}},
                          {2, {6, 7, 8}, {7}},
                          {3, {9}, {9, 12}},
                          {4, {}, {}}};
    for (const Case& c : cases) {
        // Codes missing from a list are checked too, and must come out disabled.
        for (int code = 0; code <= 13; ++code) {
            const bool want1 = std::find(c.kz1.begin(), c.kz1.end(), code) != c.kz1.end();
            const bool want2 = std::find(c.kz2.begin(), c.kz2.end(), code) != c.kz2.end();
            EXPECT_EQ(gfn_KzBtnRule(c.mode, code, 1), want1) << c.mode << "/" << code;
            EXPECT_EQ(gfn_KzBtnRule(c.mode, code, 2), want2) << c.mode << "/" << code;
        }
    }
    // EQ with SF units: KZ 1 only, and only when amplifiers are drawn.
    EXPECT_FALSE(gfn_KzBtnRule(1, kKzCmdEq, 1));
    // The list and its count are kept in step by hand, as one drawn amplifier would leave them.
    g_AmpMng.Dtl.resize(1);
    g_AmpMng.Cnt = 1;
    EXPECT_TRUE(gfn_KzBtnRule(1, kKzCmdEq, 1));
    EXPECT_FALSE(gfn_KzBtnRule(1, kKzCmdEq, 2));
    // Without SF units each unit follows its own EQ option.
    g_System.RunType = 1;
    // The amplifier is still listed but no longer counts for KZ 1, whose own option is unset.
    EXPECT_FALSE(gfn_KzBtnRule(1, kKzCmdEq, 1));
    EXPECT_TRUE(gfn_KzBtnRule(1, kKzCmdEq, 2));
    // The whole rule on the buttons; a mode outside 0 to 3 changes nothing.
    gsb_DspCmd();
    g_SetMode = kModeOperation;
    gsb_SetBtnEnabled(2);
    EXPECT_TRUE(g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdPtn)).Enabled);
    EXPECT_FALSE(g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdName)).Enabled);
    // Ptn was enabled in operation mode just before, so it must still be enabled after this call.
    g_SetMode = 7;
    gsb_SetBtnEnabled(2);
    EXPECT_TRUE(g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdPtn)).Enabled);
}
}  // namespace

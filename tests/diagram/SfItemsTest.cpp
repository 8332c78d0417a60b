/*
 * Checks the positions and sizes that the SF panels, their slot buttons and the zone items get on
 * the diagram. A test adds project rows, loads and draws them, then finds controls through the
 * index lists, because control arrays are addressed by a control index and not by unit or slot.
 * The expected figures are literal layout units: one zone row is 585 high at zoom 1, and items
 * further down move by what a stretched slot adds.
 */
#include "DiagramTest.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"
#include "support/ProjectQuery.h"

namespace {
class SfItemsTest : public DiagramTest {
  protected:
    DgmCtl& SfBtn(int sf, int slot, int code = 1) {
        return g_MainChild.cmdSF(gfn_GetSFCmdIndex(g_SfCmdMng, sf, slot, code));
    }
    DgmCtl& SfPanel(int sf) { return g_MainChild.picSFBase(gfn_GetSFPicIndex(g_SfMng, sf)); }
    // Searches the zone list by SF, slot and SS number. The result of -1 for no match is no
    // control index, so callers ask for zones that the project holds.
    int16_t ZoneIdx(int sf, int slot, int ss) {
        for (const typSfDtl& e : g_ZoneMng.Dtl) {
            if (e.Key1 == sf && e.Key2 == slot && e.Key7 == ss) {
                return e.CtlIdx;
            }
        }
        return -1;
    }
    // KZ 1 with SF 1 (amplifiers on slots 3 and 5, zones 3, 3, 3 and 5) and SF 2; KZ 2 with
    // SF 3 and one RM.
    void Zones() {
        AddSystem();
        AddKz(1);
        AddKz(2);
        // The list is positional: the third and fifth values give slots 3 and 5 a type, matching
        // the amplifiers added below.
        AddSf(1, 1, {0, 0, 2, 0, 2});
        AddSf(2, 1, {2});
        AddSf(3, 2, {2});
        AddAmp(1, 3);
        AddAmp(1, 5);
        AddAmp(2, 1);
        for (int ss = 1; ss <= 3; ++ss) {
            AddZone(1, 3, ss);
        }
        AddZone(1, 5, 1);
        AddZone(2, 1, 1);
        AddRm(2, 1, 1);
        AddMusic(2, 2);
    }
    // Rebuilds the zone rows of one SF unit without drawing the whole diagram again, so a test can
    // see whether the layout survives a partial update.
    void RebuildZones(int sf) {
        std::vector<typOutZone> rows;
        const int16_t n = gfn_ReadOutZone(rows, sf, 130);
        gsb_DspOutZone(rows, n, gfn_GetRelationKZID(sf), sf);
    }
};

// A slot without its row is an empty slot: its button shows no name, neither the next unit's
// slot name (SF 1) nor one past the last row (SF 2).
TEST_F(SfItemsTest, SlotsWithoutTheirRowsShowNoName) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    // The rows go before Draw, so the buttons are drawn from a slot table with gaps. SF 1 keeps
    // slots 1 to 8 and SF 2 keeps 1 to 9.
    gsb_ProjectExec(
        "DELETE FROM sfslot_tbl WHERE (SFId=1 AND SFSlotNo>8) OR (SFId=2 AND SFSlotNo=10)");
    Draw();
    ASSERT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(SfBtn(1, 8).Caption, "Slot-8");
    EXPECT_EQ(SfBtn(1, 9).Caption, "");
    EXPECT_EQ(SfBtn(1, 10).Caption, "");
    EXPECT_EQ(SfBtn(2, 1).Caption, "Slot-1");
    EXPECT_EQ(SfBtn(2, 9).Caption, "Slot-9");
    EXPECT_EQ(SfBtn(2, 10).Caption, "");
}

TEST_F(SfItemsTest, ZoneRowsStretchTheirSlotButtonAndMoveWhatFollows) {
    Zones();
    Load();
    g_ZoomFactor = 1.0F;
    gsb_DspControls();
    ASSERT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
    // Three zones on the slot need three rows: 3 * 585 = 1755. Slot 5 has a single zone and keeps
    // the plain 585.
    EXPECT_EQ(SfBtn(1, 3).Height, 1755);
    // Buttons are stacked with a gap of 15.
    EXPECT_EQ(SfBtn(1, 4).Top, SfBtn(1, 3).Top + 1755 + 15);
    EXPECT_EQ(SfBtn(1, 5).Height, 585);
    // The unstretched panel is 6555 high; slot 3 adds two rows, 2 * 585 = 1170, which gives 7725.
    EXPECT_EQ(SfPanel(1).Height, 6555 + 1170);
    EXPECT_EQ(SfPanel(2).Top, 400 + 7725 + 400);
    // KZ unit 2 stands level with its first SF panel, its items moved with it.
    const DgmCtl& kz2 = g_MainChild.picKZBase(gfn_GetKZPicIndex(g_KzMng, 2));
    EXPECT_EQ(kz2.Top, SfPanel(3).Top);
    const int16_t rm = g_RmMng.Dtl[0].CtlIdx;
    const DgmCtl& slot1 = g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, 1));
    // Slot tops are relative to their panel, so the panel's own top is added. The RM picture
    // starts a third of a button height above its slot.
    EXPECT_EQ(g_MainChild.imgRM(rm).Top, kz2.Top + slot1.Top - slot1.Height / 3);
    // A second rebuild gives the same sizes, not doubled ones.
    const float sf3Top = SfPanel(3).Top;
    RebuildZones(1);
    EXPECT_EQ(SfBtn(1, 3).Height, 1755);
    EXPECT_EQ(SfPanel(1).Height, 7725);
    EXPECT_EQ(SfPanel(3).Top, sf3Top);
    EXPECT_EQ(g_MainChild.imgRM(rm).Top, kz2.Top + slot1.Top - slot1.Height / 3);
}

TEST_F(SfItemsTest, StretchAtOtherZooms) {
    Zones();
    Load();
    gsb_DspControls();
    // Each added row is a whole number: at 1.5 a row is 877.5 and two rows add 2 * 878 = 1756, at
    // 0.5 it is 292.5 and they add 2 * 292 = 584. The second pass starts from buttons stretched at
    // 1.5, so a height built on the previous one would show.
    for (auto [zoom, extra] : std::vector<std::pair<float, float>>{{1.5F, 1756}, {0.5F, 584}}) {
        g_ZoomFactor = zoom;
        RebuildZones(1);
        EXPECT_EQ(SfBtn(1, 3).Height, zoom * 585 + extra) << zoom;
    }
}

TEST_F(SfItemsTest, ZoneLinesAndVerticalLines) {
    Zones();
    Draw();
    const DgmCtl& panel = SfPanel(1);
    const DgmCtl& btn = SfBtn(1, 3);
    const float R = panel.Left + panel.Width;
    const float base = panel.Top + btn.Top;
    const float offsets[] = {0, 585, 1170};
    for (int ss = 1; ss <= 3; ++ss) {
        SCOPED_TRACE(ss);
        const int16_t c = ZoneIdx(1, 3, ss);
        const float off = offsets[ss - 1];
        EXPECT_EQ(g_MainChild.imgZone(c).Top, base + 20 + off);
        EXPECT_EQ(g_MainChild.imgZone(c).Left, R + 4000);
        EXPECT_EQ(g_MainChild.linZoneH(c).Y1, base + 195 + off);
        EXPECT_EQ(g_MainChild.linZoneH(c).X2, R + 4020);
        const DgmCtl& v = g_MainChild.linZoneV(c);
        // The first zone's line starts further left and needs no vertical line. Later zones branch
        // off at R + 3770.
        if (ss == 1) {
            EXPECT_EQ(g_MainChild.linZoneH(c).X1, R + 3500);
            EXPECT_FALSE(v.Visible);
        } else {
            EXPECT_EQ(g_MainChild.linZoneH(c).X1, R + 3770);
            EXPECT_TRUE(v.Visible);
            EXPECT_EQ(v.X1, R + 3770);
            EXPECT_EQ(v.Y1, base + 195);
            // The vertical line runs from the first row's line to 10 past its own row; for zone 3
            // that is base + 195 to base + 1375.
            EXPECT_EQ(v.Y2, base + 195 + off + 10);
        }
    }
    // Amplifier and standby amplifier columns.
    const int16_t amp = g_AmpMng.Dtl[0].CtlIdx;
    EXPECT_EQ(g_MainChild.imgAmp(amp).Left, R + 2000);
    EXPECT_EQ(g_MainChild.imgAmp(amp).Top, base + 35);
    // The name box is filled even while it is hidden.
    EXPECT_FALSE(g_MainChild.txtAmp(amp).Visible);
    EXPECT_EQ(g_MainChild.txtAmp(amp).Caption, "Amp-1-3");
    EXPECT_TRUE(g_MainChild.txtZone(ZoneIdx(1, 3, 1)).Flat);
}
}  // namespace

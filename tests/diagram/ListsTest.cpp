/*
 * Checks the lists that tie units, slots and numbers to control indexes: how they are built,
 * renumbered, searched and used for the current selection. Some tests build them from a loaded
 * project, with the KZ list before the SF list. Others put small hand-made lists straight into the
 * globals and call one function on them. The last test follows the link flags from memory to the
 * project database and back. Output arguments often start with an odd value, which shows whether a
 * function clears them or leaves them alone.
 */
#include <gtest/gtest.h>

#include "DiagramTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "shell/ShellGlobals.h"

namespace {
// gsb_InitKZDtl runs first, so the members not passed in, such as Key4 and Key5, hold the defaults
// of an unused element. SelectionAndRmOverwrite relies on these being -1.
typKzDtl Kz(int k1, int k2, int k3, int16_t ctl) {
    typKzDtl e;
    gsb_InitKZDtl(e);
    e.Key1 = k1;
    e.Key2 = k2;
    e.Key3 = k3;
    e.CtlIdx = ctl;
    return e;
}

typKzMng List(std::vector<typKzDtl> d) {
    typKzMng m;
    // The count has to be taken before the move, because d gives its elements away. Cnt and the
    // size of Dtl must agree.
    m.Cnt = static_cast<int16_t>(d.size());
    m.Dtl = std::move(d);
    return m;
}

class ListsTest : public DiagramTest {};

TEST_F(ListsTest, FullBuildNumbersPanelsAndButtonsByPosition) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    AddSf(2, 2);
    Load();
    gsb_BldKZMng();
    gsb_BldSFMng();
    EXPECT_EQ(g_KzMng.Cnt, 2);
    EXPECT_EQ(g_KzMng.Dtl[1].CtlIdx, 2);
    // Each KZ unit has 20 buttons, so those of unit 2 start at position 20. Control indexes start
    // at 1, which makes the first of them 21.
    ASSERT_EQ(g_KzCmdMng.Cnt, 40);
    const typKzDtl& b0 = g_KzCmdMng.Dtl[20];
    EXPECT_EQ(std::tie(b0.Key1, b0.Key2, b0.Key5, b0.CtlIdx),
              std::make_tuple(2, 1, 0, int16_t{21}));
    // Within a unit, offset 0 is the button with Key5 0, and offset 8 is slot 8 with Key5 1. At
    // the last offset, 19, Key5 is 12 and Key2 is back at 1, as that button belongs to no slot.
    EXPECT_EQ(std::tie(g_KzCmdMng.Dtl[28].Key2, g_KzCmdMng.Dtl[28].Key5), std::make_tuple(8, 1));
    EXPECT_EQ(std::tie(g_KzCmdMng.Dtl[39].Key2, g_KzCmdMng.Dtl[39].Key5), std::make_tuple(1, 12));
    EXPECT_EQ(g_KzCmdMng.Dtl[39].Key3, -1);
    const typSfDtl& p2 = g_SfMng.Dtl[1];
    EXPECT_EQ(std::tie(p2.CtlIdx, p2.Key2, p2.Key3, p2.Key6, p2.Key7),
              std::make_tuple(int16_t{2}, -1, 2, -1, -1));
    // Each SF unit has 11 buttons, one with Key6 0 and then ten slot buttons with Key6 1. Unit 2
    // therefore begins at position 11 with control index 12 and ends at position 21 with slot 10.
    ASSERT_EQ(g_SfCmdMng.Cnt, 22);
    const typSfDtl& s0 = g_SfCmdMng.Dtl[11];
    EXPECT_EQ(std::tie(s0.CtlIdx, s0.Key2, s0.Key6, s0.Key7),
              std::make_tuple(int16_t{12}, 1, 0, 1));
    EXPECT_EQ(std::tie(g_SfCmdMng.Dtl[21].Key2, g_SfCmdMng.Dtl[21].Key6), std::make_tuple(10, 1));
}

TEST_F(ListsTest, GapIndexAndLowestFreeIndexInRowOrder) {
    // A -1 marks an element that has no control index yet. The result is the lowest index not in
    // use: 2 and 3 leave 1, 1 and 3 leave 2. A list without a gap and an empty list both give 0.
    EXPECT_EQ(gfn_GetKZGapIndex(List({Kz(1, 1, 1, 2), Kz(1, 1, 2, 3), Kz(1, 1, 3, -1)})), 1);
    EXPECT_EQ(gfn_GetKZGapIndex(List({Kz(1, 1, 1, 1), Kz(1, 1, 2, 2), Kz(1, 1, 3, 3)})), 0);
    EXPECT_EQ(gfn_GetKZGapIndex(List({Kz(1, 1, 1, 1), Kz(1, 1, 2, 3), Kz(1, 1, 3, -1)})), 2);
    EXPECT_EQ(gfn_GetKZGapIndex(typKzMng{}), 0);

    // Unit 1 holds index 3; unit 2's records (slot 2, RM 1) then (slot 1, RM 1) take 1 and 2.
    g_RmMng = List({Kz(1, 1, 1, 3)});
    std::vector<typRm> rows(2);
    rows[0].KZSlotNo = 2;
    rows[0].RMNo = 1;
    rows[1].KZSlotNo = 1;
    rows[1].RMNo = 1;
    rows[1].Device = 1;
    rows[1].Unit = 10;
    std::vector<int16_t> idx;
    int16_t n = 0;
    gsb_BldRMMng(rows, 2, 2, idx, n);
    EXPECT_EQ(n, 2);
    // Indexes are handed out in row order, before the list is sorted. Slot 2 comes first and takes
    // 1, then slot 1 takes 2. After sorting, slot 1 stands first with index 2, so idx must not be
    // read as the order of Dtl.
    EXPECT_EQ(idx, (std::vector<int16_t>{1, 2}));
    ASSERT_EQ(g_RmMng.Cnt, 3);
    EXPECT_EQ(g_RmMng.Dtl[1].Key2, 1) << "sorted by unit, slot, RM number";
    EXPECT_EQ(g_RmMng.Dtl[1].CtlIdx, 2);
    EXPECT_EQ(g_RmMng.Dtl[1].SwCnt, 105);
    // Only the elements of unit 2 are summed. The row with Device 1 and Unit 10 counts 105, the
    // row left at its defaults counts 15.
    EXPECT_EQ(gfn_GetSWCntEX(g_RmMng, 2), 15 + 105);
    // A rebuild with no rows leaves the unit without elements and no indexes.
    gsb_BldRMMng({}, 0, 2, idx, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(g_RmMng.Cnt, 1);
}

TEST_F(ListsTest, RemoveRenumberFollowLastAndCounts) {
    typKzMng m = List({Kz(1, 1, 0, 1), Kz(2, 1, 0, 2), Kz(2, 2, 0, 3), Kz(3, 1, 0, 4)});
    typKzMng keep = m;
    gsb_UpdKZMng(keep, 2, false);
    EXPECT_EQ(keep.Cnt, 2);
    EXPECT_EQ(keep.Dtl[1].Key1, 3);
    // With true, the units above the removed one move down by one, so unit 3 becomes 2. Its
    // control index stays 4, because the control on the diagram is still the same one.
    gsb_UpdKZMng(m, 2, true);
    EXPECT_EQ(m.Dtl[1].Key1, 2);
    EXPECT_EQ(m.Dtl[1].CtlIdx, 4);
    typKzMng absent = List({Kz(1, 1, 0, 1), Kz(3, 1, 0, 2)});
    gsb_UpdKZMng(absent, 2, true);
    EXPECT_EQ(absent.Dtl[1].Key1, 2) << "higher ids move down even when nothing was removed";

    g_KzMng = List({Kz(1, -1, -1, 1), Kz(2, -1, -1, 2), Kz(3, -1, -1, 3)});
    // The 99 shows that the result replaces what was in ids. When no unit follows, ids comes back
    // empty rather than unchanged.
    std::vector<int32_t> ids{99};
    EXPECT_EQ(gfn_GetFollowKZId(1, ids), 2);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(gfn_GetFollowKZId(3, ids), 0);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(gfn_ChkLastKZMng(g_KzMng, 3));
    EXPECT_FALSE(gfn_ChkLastKZMng(g_KzMng, 2));
    EXPECT_FALSE(gfn_ChkLastKZMng(g_KzMng, 9));

    // The 7 tells "found at position 0" from "not found": a match sets first to 0, and a miss
    // leaves it at 7. gfn_SetKZIndex likewise leaves idx alone on a miss, unlike gfn_GetFollowKZId
    // above.
    int16_t first = 7;
    EXPECT_EQ(gfn_GetKZMngCnt(g_KzMng, 0, first), 3);
    EXPECT_EQ(first, 0);
    first = 7;
    EXPECT_EQ(gfn_GetKZMngCnt(g_KzMng, 9, first), 0);
    EXPECT_EQ(first, 7);
    std::vector<int16_t> idx{5};
    EXPECT_EQ(gfn_SetKZIndex(g_KzMng, 9, idx), 0);
    EXPECT_EQ(idx, std::vector<int16_t>{5});

    // The expected counts fit a base of 15 for device 0 or 5 for device 1, plus ten per unit: 15 +
    // 9 x 10 = 105 and 5 + 10 x 10 = 105.
    for (auto [d, u, want] :
         std::vector<std::tuple<int, int, int>>{{0, 0, 15}, {1, 0, 5}, {0, 9, 105}, {1, 10, 105}}) {
        EXPECT_EQ(gfn_GetSWCnt(d, u), want);
    }
}

TEST_F(ListsTest, SelectionAndRmOverwrite) {
    g_RmMng = List({Kz(1, 2, 3, 4)});
    g_RmMng.Dtl[0].Key4 = 1;
    g_RmMng.Dtl[0].Key5 = 2;
    g_CurKzId = 7;
    gsb_SetKZCurSelect(g_RmMng, 9);
    EXPECT_EQ(g_CurCtlIdx, 9);
    EXPECT_EQ(g_CurKzId, 7) << "no element: only the control index changes";
    gsb_SetKZCurSelect(g_RmMng, 4);
    EXPECT_EQ(std::tie(g_CurKzId, g_CurKzSlot, g_CurRmNo, g_CurRmDevice, g_CmdBtnIdx),
              std::make_tuple(1, 2, 3, 1, 2));
    g_MusicMng = List({Kz(1, 3, -1, 1)});
    gsb_SetKZCurSelect(g_MusicMng, 1);
    // The music element has no RM number, device or button, so the -1 defaults must overwrite the
    // 3, 1 and 2 left by the RM selected before.
    EXPECT_EQ(std::tie(g_CurRmNo, g_CurRmDevice, g_CmdBtnIdx), std::make_tuple(-1, -1, -1));

    typKzDtl changed = g_RmMng.Dtl[0];
    changed.Key2 = 0;
    changed.Key4 = 0;
    gsb_SetRMDtl(4, changed);
    EXPECT_EQ(g_RmMng.Dtl[0].Key2, 0);
    EXPECT_EQ(g_RmMng.Dtl[0].CtlIdx, 4);

    typSfDtl amp;
    gsb_InitSFDtl(amp);
    amp.Key1 = 2;
    amp.Key2 = 3;
    amp.Key3 = 1;
    amp.Key4 = 0;
    amp.Key5 = 1;
    amp.CtlIdx = 6;
    g_AmpMng.Dtl = {amp};
    g_AmpMng.Cnt = 1;
    // Key4 and Key5 go to g_CurSfKey as {0, 1}. The button index and the flag were not set on amp,
    // so they come out as the -1 from gsb_InitSFDtl.
    gsb_SetSFCurSelect(g_AmpMng, 6);
    EXPECT_EQ(std::tie(g_CurSfId, g_CurSfSlot, g_CmdBtnIdx, g_CurSfFlag),
              std::make_tuple(2, 3, -1, -1));
    EXPECT_EQ(g_CurSfKey, (std::array<int32_t, 2>{0, 1}));
    EXPECT_TRUE(gfn_ChkSFLastControl(0, 6));
    EXPECT_FALSE(gfn_ChkSFLastControl(0, 1));
}

TEST_F(ListsTest, ZoneBuildCarriesZoneRowsOnSlotButtons) {
    AddSystem();
    AddKz(1);
    for (int sf = 1; sf <= 3; ++sf) {
        AddSf(sf, 1);
    }
    Load();
    gsb_BldKZMng();
    gsb_BldSFMng();
    const std::vector<typOutZone> rows = {{3, 2, 1, "a"}, {3, 2, 2, "b"}, {3, 4, 1, "c"}};
    std::vector<int16_t> idx;
    std::vector<int16_t> pos;
    int16_t n = 0;
    gsb_BldZoneMng(rows, 3, 3, idx, pos, n);
    // Key7 of a slot button counts the zone rows of its slot: two for slot 2, one for slot 4.
    // Without any zones it goes back to 1 and not to 0.
    EXPECT_EQ(g_SfCmdMng.Dtl[gfn_GetSFMngIdxEX(g_SfCmdMng, 3, 2, 1)].Key7, 2);
    EXPECT_EQ(g_SfCmdMng.Dtl[gfn_GetSFMngIdxEX(g_SfCmdMng, 3, 4, 1)].Key7, 1);
    EXPECT_EQ(g_ZoneMng.Dtl[1].Key7, 2);
    gsb_BldZoneMng({}, 0, 3, idx, pos, n);
    EXPECT_EQ(g_ZoneMng.Cnt, 0);
    EXPECT_EQ(g_SfCmdMng.Dtl[gfn_GetSFMngIdxEX(g_SfCmdMng, 3, 2, 1)].Key7, 1);

    // Control inputs: only rows 0, 16, 32 ... start a block.
    std::vector<typCIn> cin(48);
    for (std::size_t i = 0; i < cin.size(); ++i) {
        cin[i].SFId = i < 16 ? 0 : 2;
        cin[i].SFSlotNo = i < 32 ? 1 : 2;
    }
    // Row 20 lies inside the block that starts at row 16, so its unit is not looked at. The build
    // for unit 2 still finds blocks 16 and 32, and the build for unit 3 finds none.
    cin[20].SFId = 3;
    gsb_BldCinMng(cin, 48, 2, idx, pos, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(pos, (std::vector<int16_t>{16, 32}));
    gsb_BldCinMng(cin, 48, 3, idx, pos, n);
    EXPECT_EQ(n, 0);

    std::vector<typSfSlot> slots(11);
    slots[3] = {4, 4, "", 8};
    EXPECT_TRUE(gfn_ChkWatari(slots, 4));
    slots[3].Module = 0;
    // With the entry for slot 4 cleared, the 8 in the last of the eleven entries must not count as
    // a link.
    slots[10] = {4, 10, "", 8};
    EXPECT_FALSE(gfn_ChkWatari(slots, 4));
}

TEST_F(ListsTest, LinkFlagsFollowSupervisionAndChangeMemoryOnlyAfterTheWrite) {
    AddSystem();
    AddKz(1);
    AddKz(2);
    AddSf(1, 1, {0, 0, 8});
    AddSf(2, 1);
    AddSf(3, 2);
    Load();
    g_System.Sv = 1;
    EXPECT_EQ(gsb_UpdSFConnect(1), 0);
    EXPECT_EQ(gsb_UpdSFConnect(3), 0);
    EXPECT_EQ(gsb_UpdSFConnect(9), 0);
    EXPECT_EQ(g_SfUnitTbl[2].Amp, 0);
    // Unit 2 is the one that changes: it follows unit 1 on the same KZ unit, and unit 1 has an 8
    // in its third slot. Unit 1 is the first of its KZ unit, unit 3 is alone on its own, and unit
    // 9 does not exist; these three calls return 0 as well.
    EXPECT_EQ(gsb_UpdSFConnect(2), 0);
    EXPECT_EQ(std::tie(g_SfUnitTbl[1].Amp, g_SfUnitTbl[1].StandbyAmp), std::make_tuple(1, 1));
    Load();
    EXPECT_EQ(g_SfUnitTbl[1].Amp, 1) << "written to the project";

    // A failed write leaves memory as it was and says so.
    g_System.Sv = 0;
    g_ProjectDb.CloseDB();
    // With Sv at 0 the flags are due to change, so finding them still at 1 shows that memory is
    // touched only after the write has gone through.
    EXPECT_EQ(gsb_UpdSFConnect(2), -2);
    EXPECT_EQ(g_SfUnitTbl[1].Amp, 1);
    EXPECT_EQ(g_SfUnitTbl[1].StandbyAmp, 1);
}
}  // namespace

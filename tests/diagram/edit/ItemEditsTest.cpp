// RMs added and deleted, music sources, amplifiers and standby amplifiers deleted from the
// diagram: rows, default names, freed slots, lists, progress, and all or nothing.
#include <tuple>

#include "EditTest.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/tables/SvFactTable.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/ItemEdits.h"
#include "diagram/edit/NameEdit.h"
#include "diagram/edit/RmClipboard.h"
#include "support/ProjectQuery.h"

namespace {

// Each test runs one edit on the small project built here, then compares the rows in the project
// file with the in-memory lists and the captions of the diagram. The edits take no arguments: they
// read their target from the current selection (g_CurKzId, g_CurKzSlot, g_CurSfId and the like),
// so a test has to select an item before it calls one.
class ItemEditsTest : public EditTest {
  protected:
    // KZ 1 with RMs 1, 2 on slot 1, RM 1 on slot 2 and music on slot 3; SF 1 with amplifiers
    // on slots 1 (two zones) and 2 (one zone) and a standby amplifier in use.
    void SetUp() override {
        EditTest::SetUp();
        AddSystem();
        typKz kz{1};
        kz.Name = "Main";
        ASSERT_EQ(fnc_KzAdd(kz), 0);
        typSf sf;
        sf.SFId = 1;
        sf.KZId = 1;
        sf.Name = "SF-1";
        ASSERT_EQ(fnc_SfAdd(sf), 0);
        // The names are given as bare prefixes. The tests later expect default names numbered by
        // slot and then RM number across the unit, so an edit in slot 1 also changes the name of
        // the RM in slot 2.
        for (const auto& [slot, no] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
            typRm rm;
            rm.KZId = 1;
            rm.KZSlotNo = slot;
            rm.RMNo = no;
            rm.Name = "RM-";
            ASSERT_EQ(fnc_RmUpdate(rm, 1), 0);
        }
        typMusic music;
        music.KZId = 1;
        music.KZSlotNo = 3;
        music.Name = "Ain-3";
        ASSERT_EQ(fnc_MusicUpdate(music, 3), 0);
        for (const auto& [slot, zones] : {std::pair{1, 2}, {2, 1}}) {
            typAmp amp;
            amp.SFId = 1;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-";
            ASSERT_EQ(fnc_AmpAdd(amp, zones, 4), 0);
        }
        gsb_ProjectExec("UPDATE sf_tbl SET SAmpUse=1, SAmpName='Spare' WHERE SFId=1");
        // Nonzero and different values, so that a freed slot shows up as its own InitVol going to
        // 0 while the other one keeps its value.
        gsb_ProjectExec("UPDATE kz_tbl SET InitVol2=5, InitVol3=6 WHERE KZId=1");
        // A supervision-factor pattern of RMs 1 to 3.
        typSavPF pattern;
        pattern.SvFactID = 1;
        pattern.Use = 1;
        // Bit n-1 stands for the RM at position n of the unit, so 7 (1+2+4) covers the three RMs
        // added above.
        pattern.RM = 7;
        ASSERT_EQ(gfn_SerAddRs(pattern), 0);
        // Drawn last, after the direct SQL updates as well, so that the tests start from a diagram
        // made after all the rows are in place.
        Draw();
    }
    static std::string Rows(const std::string& sql) { return gfn_ProjectRows(sql); }
    static void SelectRm(int32_t slot, int32_t no) {
        gsb_SetKZCurSelect(g_RmMng, gfn_GetRMImgIndex(1, slot, no));
    }
    // Checks the end state of an edit that went through. Bar.Total holds the total of the last
    // start, so this has to be called before another edit starts the bar again.
    void ExpectBarDone(int32_t total) {
        EXPECT_EQ(Bar.Total, total);
        // The upkeep runs may step past the total; the bar then stands full.
        EXPECT_GE(Bar.Steps, total);
        EXPECT_FALSE(Bar.Running);
        // Needs at least one hourglass switch, the last of them off. The empty test comes first
        // because back() must not be called on an empty vector.
        EXPECT_FALSE(Hourglass.empty() || Hourglass.back());
    }
};

// The selection is RM 1-1-1, yet the new RM becomes 1-1-3: it goes to the end of the selected
// chain, not behind the selected RM. RM 2-1 thereby moves from position 3 to 4 and its default
// name follows.
TEST_F(ItemEditsTest, AddingAnRmAppendsToItsChainRenamesAndOpensItsWindow) {
    UseRmWindows();
    // The new RM takes position 3 of the unit's RMs: the factor bits from 3 on move up.
    SelectRm(1, 1);
    gsb_AddRM();
    // Before the edit 7 = 1+2+4. The bit of position 3 moves to position 4 (4 becomes 8) and the
    // new RM's own bit stays clear: 1+2+8 = 11.
    EXPECT_EQ(Rows("SELECT RM FROM svfact_tbl WHERE SvFactID=1"), "11\n");
    EXPECT_EQ(Rows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl ORDER BY KZSlotNo,RMNo"),
              "1|1|RM-1\n1|2|RM-2\n1|3|RM-3\n2|1|RM-4\n");
    EXPECT_EQ(g_RmMng.Cnt, 4);
    EXPECT_EQ(g_CurRmNo, 3);
    EXPECT_EQ(g_MainChild.txtRM(gfn_GetRMImgIndex(1, 2, 1)).Caption, "RM-4");
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"modal 1-1-3 0"}));
    // The closed modal window leaves no slot in use, so a closing pass makes no window.
    EXPECT_EQ(g_RmPropUsed[0], 0);
    gsb_CtrlRMClose(1, 4);
    EXPECT_EQ(Windows.Calls.size(), 1U);
    ExpectBarDone(gfn_RmEditTotal());
    // Pins the number itself, as the check above only compares the bar with whatever the function
    // returns. Deleting an RM is expected to use the same total.
    EXPECT_EQ(gfn_RmEditTotal(), 375);
}

TEST_F(ItemEditsTest, DeletingAnRmTakesTheChainsLastAndFreesAnEmptiedSlot) {
    // RM 1-1-2 is position 2 of the unit's RMs: its factor bit goes, RM 3's moves down.
    SelectRm(1, 1);
    gsb_DelRM();
    EXPECT_EQ(Rows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl ORDER BY KZSlotNo,RMNo"),
              "1|1|RM-1\n2|1|RM-2\n");
    // From 7, the bit worth 2 is dropped and the one worth 4 moves down to 2, which leaves 1+2 =
    // 3.
    EXPECT_EQ(Rows("SELECT RM FROM svfact_tbl WHERE SvFactID=1"), "3\n");
    // RM 1-1-1 is still there, so slot 1 keeps its module; InitVol2 belongs to the untouched slot
    // 2 and stays 5.
    EXPECT_EQ(Rows("SELECT Module FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=1"), "1\n");
    EXPECT_EQ(Rows("SELECT InitVol2 FROM kz_tbl WHERE KZId=1"), "5\n");
    ExpectBarDone(375);
    gsb_ProjectExec("UPDATE kzslot_tbl SET Name='Mics' WHERE KZId=1 AND KZSlotNo=2");
    // The SQL above changes only the file, so the in-memory entry is set to match by hand. The
    // custom name lets the test see that freeing the slot puts the default "Slot-2" back.
    g_KzSlotTbl[1].Name = "Mics";
    SelectRm(2, 1);
    gsb_DelRM();
    EXPECT_EQ(Rows("SELECT Name,Module FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=2"), "Slot-2|0\n");
    EXPECT_EQ(Rows("SELECT InitVol2,InitVol3 FROM kz_tbl WHERE KZId=1"), "0|6\n");
    EXPECT_EQ(g_KzSlotTbl[1].Module, 0);
    EXPECT_EQ(g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 2, 1)).Caption, "Slot-2");
    EXPECT_EQ(g_RmMng.Cnt, 1);
}

TEST_F(ItemEditsTest, DeletingMusicAmplifiersAndTheStandbyAmplifier) {
    // No item is selected through the lists here; the unit and slot globals alone tell
    // gsb_DelMusic what to delete.
    g_CurKzId = 1;
    g_CurKzSlot = 3;
    gsb_DelMusic();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM music_tbl"), "0\n");
    EXPECT_EQ(Rows("SELECT Name,Module FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=3"), "Slot-3|0\n");
    EXPECT_EQ(Rows("SELECT InitVol3 FROM kz_tbl WHERE KZId=1"), "0\n");
    EXPECT_EQ(g_MusicMng.Cnt, 0);
    ExpectBarDone(gfn_DelMusicTotal());
    EXPECT_EQ(gfn_DelMusicTotal(), 276);

    gsb_SetSFCurSelect(g_AmpMng, g_AmpMng.Dtl[0].CtlIdx);
    // Guards the expectations below, which hold only if the first amplifier in the list is the
    // two-zone one on slot 1.
    ASSERT_EQ(g_CurSfSlot, 1);
    gsb_DelAmp();
    EXPECT_EQ(Rows("SELECT SFSlotNo,Name FROM amp_tbl WHERE StandbyFlg=0"), "2|Zone-1\n");
    // Both zones of slot 1 go with their amplifier, and the zone left on slot 2 is renumbered to
    // Zone-1.
    EXPECT_EQ(Rows("SELECT SFSlotNo,SSNo,Name FROM zone_tbl"), "2|1|Zone-1\n");
    EXPECT_EQ(Rows("SELECT Name,Module FROM sfslot_tbl WHERE SFId=1 AND SFSlotNo=1"), "Slot-1|0\n");
    EXPECT_EQ(g_SfCmdMng.Dtl[static_cast<std::size_t>(gfn_GetSFMngIdxEX(g_SfCmdMng, 1, 1, 1))].Key7,
              1);
    EXPECT_EQ(g_MainChild.cmdSF(gfn_GetSFCmdIndex(g_SfCmdMng, 1, 1, 1)).Caption, "Slot-1");
    EXPECT_EQ(g_AmpMng.Cnt, 1);
    EXPECT_EQ(g_ZoneMng.Cnt, 1);
    EXPECT_EQ(g_MainChild.txtAmp(g_AmpMng.Dtl[0].CtlIdx).Caption, "Zone-1");
    ExpectBarDone(gfn_DelAmpTotal());
    EXPECT_EQ(gfn_DelAmpTotal(), 2922);

    g_CurSfId = 1;
    gsb_DelSAmp();
    // Only the use flag is cleared; the standby amplifier's name stays in the row.
    EXPECT_EQ(Rows("SELECT SAmpUse,SAmpName FROM sf_tbl"), "0|Spare\n");
    EXPECT_EQ(g_SfUnitTbl[0].SAmpUse, 0);
    ExpectBarDone(kDelSAmpTotal);
}

TEST_F(ItemEditsTest, AFailureAnywhereLeavesEverythingAsItWas) {
    UseRmWindows();
    // Returns a closure that selects the first RM of a slot. The slot is captured by value because
    // the closure outlives this call.
    const auto rm = [](int32_t slot) { return [slot] { SelectRm(slot, 1); }; };
    // The control index is looked up on each run, not once up front, because the project may be
    // reopened between tries.
    const auto amp = [] { gsb_SetSFCurSelect(g_AmpMng, g_AmpMng.Dtl[0].CtlIdx); };
    const auto music = [] {
        g_CurKzId = 1;
        g_CurKzSlot = 3;
    };
    // The last value of each case is the least number of injected failures the edit must meet.
    // Without it, a case whose edit never reached a failing statement would pass unnoticed.
    for (const auto& [name, prepare, edit, least] :
         {std::tuple<const char*, std::function<void()>, std::function<void()>, int>{"AddRM", rm(1),
                                                                                     gsb_AddRM, 4},
          {"DelRM", rm(1), gsb_DelRM, 3},
          {"DelRM freeing its slot", rm(2), gsb_DelRM, 4},
          {"DelMusic", music, gsb_DelMusic, 3},
          {"DelAmp", amp, gsb_DelAmp, 5},
          {"DelSAmp", [] { g_CurSfId = 1; }, gsb_DelSAmp, 1},
          {"paste",
           [] {
               // The copy is part of the preparation, so the failures are aimed at the paste
               // alone; the selection then moves to slot 2 before pasting.
               SelectRm(1, 1);
               gsb_CopyRM();
               SelectRm(2, 1);
           },
           gsb_PasteRM, 4},
          {"amplifier name", [] {},
           [] {
               // Goes through the calls a name box makes in use: it gets the focus, its text
               // changes, and it loses the focus.
               const int16_t box = g_AmpMng.Dtl[0].CtlIdx;
               gfn_NameBoxGotFocus(enmNameBox::Amp, box, false);
               gsb_NameBoxChange(enmNameBox::Amp, box, "Hall", true);
               gsb_NameBoxLostFocus(enmNameBox::Amp, box);
           },
           1}}) {
        SCOPED_TRACE(name);
        EXPECT_GE(ExpectAllOrNothingEverywhere(prepare, edit), least);
    }
}

}  // namespace

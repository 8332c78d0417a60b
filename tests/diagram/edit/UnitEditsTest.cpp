// Adding and deleting KZ and SF units on a project made by the model's own edits: rows,
// counts, lists and diagram, the refusal behind a watari module and the KZ dialog's sweep.

#include <fstream>
#include <tuple>

#include "EditTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModules.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SvFactTable.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/UnitEdits.h"
#include "settings/kz/KzDiagramView.h"
#include "support/ProjectQuery.h"

namespace {

class UnitEditsTest : public EditTest {
  protected:
    // KZ unit 1 with sfCount SF units, made as the program makes them.
    // Without SF units the operating type is not 0, as after the KZ unit dialog's sweep.
    void MakeProject(int sfCount) {
        AddSystem(sfCount == 0 ? 1 : 0);
        typKz kz{1};
        kz.Name = "Main";
        ASSERT_EQ(fnc_KzAdd(kz), 0);
        for (int sf = 1; sf <= sfCount; ++sf) {
            ASSERT_EQ(fnc_SfAdd(Sf(sf, 1)), 0);
        }
        Draw();
    }
    static typSf Sf(int32_t sf, int32_t kz) {
        typSf rec;
        rec.SFId = sf;
        rec.KZId = kz;
        rec.Name = "SF-" + std::to_string(sf);
        return rec;
    }
    static typAmp Amp(int32_t sf, int32_t slot) {
        typAmp amp;
        amp.SFId = sf;
        amp.SFSlotNo = slot;
        amp.Name = "Zone-";
        return amp;
    }
    static int64_t Int(const std::string& sql) { return gfn_ProjectInt(sql); }
    static std::string Rows(const std::string& sql) { return gfn_ProjectRows(sql); }

    void ExpectBarDone(int32_t total) {
        EXPECT_EQ(Bar.Total, total);
        // The upkeep runs may step past the total; the bar then stands full.
        EXPECT_GE(Bar.Steps, total);
        EXPECT_FALSE(Bar.Running);
        ASSERT_FALSE(Hourglass.empty());
        EXPECT_FALSE(Hourglass.back());
    }
};

TEST_F(UnitEditsTest, AddingAKzUnitAppendsItWithItsSfUnitEverywhere) {
    MakeProject(2);
    gsb_AddKZ();
    EXPECT_EQ(Rows("SELECT KZId,Name FROM kz_tbl ORDER BY KZId"), "1|Main\n2|Local1\n");
    EXPECT_EQ(Rows("SELECT Name FROM kzslot_tbl WHERE KZId=2 ORDER BY KZSlotNo"),
              "Slot-1\nSlot-2\nSlot-3\nSlot-4\nSlot-5\nSlot-6\nSlot-7\nSlot-8\n");
    EXPECT_EQ(Rows("SELECT SFId,KZId,Name FROM sf_tbl WHERE SFId=3"), "3|2|SF-3\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId=3 AND Module=0"), 10);
    EXPECT_EQ(g_KzStatus.KzCnt, 2);
    EXPECT_EQ(g_KzStatus.SfCnt, 3);
    EXPECT_EQ(g_KzStatus.KzSf[1].SfCnt, 1);
    EXPECT_EQ(g_KzStatus.KzSlotCnt, 16);
    EXPECT_EQ(g_KzStatus.SfSlotCnt, 30);
    EXPECT_EQ(g_KzUnitTbl.back().Name, "Local1");
    EXPECT_EQ(g_SfSlotTbl.back().Name, "Slot-10");
    // The 20 new buttons: codes 0, 1 (eight times), 2 to 12.
    ASSERT_EQ(g_KzCmdMng.Cnt, 40);
    std::string codes;
    std::string slots;
    for (int i = 20; i < 40; ++i) {
        codes += std::to_string(g_KzCmdMng.Dtl[static_cast<std::size_t>(i)].Key5) + " ";
        slots += std::to_string(g_KzCmdMng.Dtl[static_cast<std::size_t>(i)].Key2) + " ";
    }
    EXPECT_EQ(codes, "0 1 1 1 1 1 1 1 1 2 3 4 5 6 7 8 9 10 11 12 ");
    EXPECT_EQ(slots, "1 1 2 3 4 5 6 7 8 1 1 1 1 1 1 1 1 1 1 1 ");
    // SF buttons by list position; the panel keeps Key7 -1.
    ASSERT_EQ(g_SfCmdMng.Cnt, 33);
    for (int i = 22; i < 33; ++i) {
        const typSfDtl& e = g_SfCmdMng.Dtl[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.CtlIdx, i + 1);
        EXPECT_EQ(e.Key6, i == 22 ? 0 : 1);
        EXPECT_EQ(e.Key2, i == 22 ? 1 : i - 22);
        EXPECT_EQ(e.Key7, 1);
        EXPECT_EQ(e.Key3, 2);
    }
    EXPECT_EQ(g_SfMng.Dtl[2].Key7, -1);
    // Panels and buttons loaded and placed.
    const int16_t p = gfn_GetKZPicIndex(g_KzMng, 2);
    ASSERT_TRUE(g_MainChild.picKZBase.IsLoaded(p));
    EXPECT_TRUE(g_MainChild.picKZBase(p).Visible);
    EXPECT_EQ(g_MainChild.cmdKZ(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, 0)).Caption, "Local1");
    EXPECT_TRUE(g_MainChild.picSFBase.IsLoaded(gfn_GetSFPicIndex(g_SfMng, 3)));
    ExpectBarDone(240);
}

TEST_F(UnitEditsTest, AddingAnSfUnitGoesToTheLastKzUnitAlsoWithNoneBefore) {
    MakeProject(0);
    gsb_AddSF();
    EXPECT_EQ(Rows("SELECT SFId,KZId,Name FROM sf_tbl"), "1|1|SF-1\n");
    EXPECT_EQ(g_SfSlotTbl.size(), 10U);
    EXPECT_EQ(g_KzStatus.SfCnt, 1);
    gsb_AddKZ();
    g_CurKzId = 1;
    gsb_AddSF();
    EXPECT_EQ(Rows("SELECT SFId,KZId FROM sf_tbl ORDER BY SFId"), "1|1\n2|2\n3|2\n");
    EXPECT_EQ(g_KzStatus.KzSf[1].SfCnt, 2);
    EXPECT_EQ(g_SfMng.Cnt, 3);
    EXPECT_EQ(g_MainChild.lblSfId(gfn_GetSFPicIndex(g_SfMng, 3)).Caption, "3");
    EXPECT_TRUE(Hourglass.size() >= 2 && !Hourglass.back());
}

TEST_F(UnitEditsTest, DeletingTheLastSfUnitTakesItsRowsListsAndControls) {
    MakeProject(2);
    const std::string controlsBefore = Controls();
    gsb_AddSF();
    g_LineSfPanel = 3;
    gsb_DelSF(3);
    EXPECT_EQ(Rows("SELECT SFId FROM sf_tbl ORDER BY SFId"), "1\n2\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId=3"), 0);
    EXPECT_EQ(g_KzStatus.SfCnt, 2);
    EXPECT_EQ(g_KzStatus.KzSf[0].SfCnt, 2);
    EXPECT_EQ(g_KzStatus.SfSlotCnt, 20);
    EXPECT_EQ(g_SfMng.Cnt, 2);
    EXPECT_EQ(g_SfCmdMng.Cnt, 22);
    EXPECT_EQ(g_LineSfPanel, 1);
    EXPECT_EQ(Controls(), controlsBefore);
    ExpectBarDone(280 + 315);
    // Only the last unit can go.
    const std::string rows = gfn_ProjectDump();
    gsb_DelSF(1);
    EXPECT_EQ(gfn_ProjectDump(), rows);
}

TEST_F(UnitEditsTest, AnSfUnitBehindAWatariModuleIsRefusedExceptByTheSweep) {
    MakeProject(2);
    ASSERT_EQ(fnc_WatariAdd(typWatari{1, 10, "W"}), 0);
    ASSERT_EQ(fnc_SSAdd(typSS{2, 1, "SS-2-1", 2}, 3), 0);
    Draw();
    const std::string rows = gfn_ProjectDump();
    const std::string lists = Lists();
    gsb_DelSF(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Linked, zones without amplifier"}));
    EXPECT_EQ(gfn_ProjectDump(), rows);
    EXPECT_EQ(Lists(), lists);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 1), 1, 2), 0);
    Draw();
    gsb_DelSF(2);
    EXPECT_EQ(Shown().back(), "Linked");
    EXPECT_EQ(g_KzStatus.SfCnt, 2);
    // The KZ unit dialog's sweep goes past the refusal.
    gsb_DelSF(2, false);
    EXPECT_EQ(Rows("SELECT SFId FROM sf_tbl"), "1\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM zone_tbl WHERE SFId=2"), 0);
    gsb_DelSF(1, false);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 0);
    EXPECT_TRUE(g_SfUnitTbl.empty());
    EXPECT_TRUE(g_SfSlotTbl.empty());
    EXPECT_EQ(g_KzStatus.SfCnt, 0);
}

TEST_F(UnitEditsTest, SfDeletionRemovesEachModulesZonesAtTheirOwnPositions) {
    MakeProject(2);
    // SF 1: amplifier with 2 zones (positions 0, 1). SF 2: amplifier with 3 zones (2 to 4)
    // and an SS module with 2 zones (5, 6), an output module (block 1).
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 1), 2, 4), 0);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 1), 3, 4), 0);
    ASSERT_EQ(fnc_SSAdd(typSS{2, 2, "SS-2-2", 2}, 5), 0);
    ASSERT_EQ(fnc_CtrOutAdd(2, 3), 0);
    Draw();
    // Every zone and both output blocks selected in pattern 3.
    gsb_ProjectExec("UPDATE intptn_tbl SET Zone1=127 WHERE IntPtnID=3");
    gsb_ProjectExec("UPDATE outptn_tbl SET Cout1=1, Cout3=1 WHERE CoutPtnID=1");
    const int32_t total = gfn_DelSFProgressTotal(2);
    EXPECT_EQ(total, 280 + 315 + 2802 + 703 + 1347);
    gsb_DelSF(2);
    // Zones 0 and 1 of SF 1 stay, the five of SF 2 go; the output block of SF 2 goes.
    EXPECT_EQ(Rows("SELECT Zone1 FROM intptn_tbl WHERE KZId=1 AND IntPtnID=3"), "3\n");
    EXPECT_EQ(Rows("SELECT Cout1,Cout3 FROM outptn_tbl WHERE KZId=1 AND CoutPtnID=1"), "1|0\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM zone_tbl"), 2);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cout_tbl WHERE SFId=2"), 0);
    EXPECT_EQ(g_ZoneMng.Cnt, 2);
    EXPECT_EQ(g_AmpMng.Cnt, 1);
    ExpectBarDone(total);
}

// A pattern the first module's upkeep empties is seen reset by the upkeep of the later ones.
TEST_F(UnitEditsTest, SfDeletionResetsAPatternItsFirstModuleEmpties) {
    MakeProject(2);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 1), 2, 4), 0);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 2), 2, 4), 0);
    ASSERT_EQ(fnc_SSAdd(typSS{2, 3, "SS-2-3", 2}, 5), 0);
    ASSERT_EQ(fnc_CtrOutAdd(2, 4), 0);
    Draw();
    gsb_ProjectExec("UPDATE intptn_tbl SET Use=1, Name='P', Zone1=3 WHERE IntPtnID=2");
    gsb_DelSF(2);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 1);
    EXPECT_EQ(Rows("SELECT Use,Zone1 FROM intptn_tbl WHERE IntPtnID=2"), "0|0\n");
}

// The rows of an SF unit removed slot by slot, last first, each with its upkeep, then the unit:
// the way the deletion went before its modules' rows were left for one delete per table.
void DeleteSfSlotBySlot(int32_t SFId) {
    std::vector<typAmp> amps;
    const int16_t nAmp = gfn_AmpSelectRs(0, 0, amps, 0);
    std::vector<typCOut> outs;
    const int16_t nOut = gfn_CtrOutSelectRs(1, 0, 0, outs);
    std::vector<typSfSlot> slots;
    gfn_SfSlotSelectRs(SFId, 0, slots);
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const int32_t slot = it->SFSlotNo;
        const int32_t ampNo =
            gfn_IsAmpModule(it->Module) ? gfn_GetAmpNoEX(amps, nAmp, SFId, slot, 0) : 0;
        const int16_t first = it->Module == kSfModuleCout
                                  ? gfn_GetCOutNo(outs, nOut, 1, SFId, slot, -1, -1)
                                  : int16_t{-1};
        ASSERT_EQ(fnc_SfSlotDelete(SFId, slot), 0);
        if (ampNo > 0) {
            ASSERT_EQ(gsb_UpdReldatZone(SFId, slot, ampNo, 0), 0);
        }
        if (first >= 0) {
            const int32_t term = outs[static_cast<std::size_t>(first)].TermNo;
            ASSERT_EQ(gsb_UpdReldatCout(SFId, slot, first + 1, 0, term), 0);
        }
    }
    ASSERT_EQ(fnc_SfDelete(SFId), 0);
    ASSERT_EQ(gsb_UpdReldatSf(SFId, 0), 0);
    ASSERT_EQ(gsb_SetDefCinNm(), 0);
    ASSERT_EQ(gsb_SetDefCoutNm(), 0);
}

TEST_F(UnitEditsTest, SfDeletionLeavesTheFileAsRemovingEachSlotFirstDid) {
    MakeProject(2);
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 1), 2, 4), 0);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 1), 2, 4), 0);
    ASSERT_EQ(fnc_SSAdd(typSS{2, 2, "SS-2-2", 2}, 5), 0);
    ASSERT_EQ(fnc_CtrOutAdd(2, 3), 0);
    ASSERT_EQ(fnc_CtrInAdd(2, 4, 6), 0);
    Draw();
    // Inputs of the deleted unit and of the KZ unit that watch its SS or drive its outputs
    // (block 1 is outputs 17 to 32), maps and patterns in use across its zones and block.
    for (const char* set :
         {"cin_tbl SET Function=5, Monitor_SFID=2, Monitor_SFSlotNo=2 WHERE TermNo IN (1,2)",
          "cin_tbl SET Function=8, CoutTermNo=20 WHERE TermNo IN (3,4)",
          "cin_tbl SET Function=8, CoutTermNo=40 WHERE TermNo=5",
          "intptn_tbl SET Use=1, Name='I', Zone1=60 WHERE IntPtnID=1",
          "intptn_tbl SET Use=1, Name='J', Zone1=3, Cout3=1 WHERE IntPtnID=2",
          "outptn_tbl SET Use=1, Name='O', Cout3=4 WHERE CoutPtnID=1",
          "volptn_tbl SET Use=1, Name='V', InOut=1, Amp1=2 WHERE VolPtnID=1",
          "emrptn_tbl SET Use=1, Name='E', Phase1_Zone1=12, Phase2_Cout3=1 WHERE EmrPtnID=3"}) {
        gsb_ProjectExec(std::string("UPDATE ") + set);
    }
    ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
    DeleteSfSlotBySlot(2);
    const std::string slotBySlot = gfn_ProjectDump();
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    gsb_DelSF(2);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 1);
    EXPECT_EQ(gfn_ProjectDump(), slotBySlot);
}

// The fault maps of the supervision factors count the control inputs of KZ unit 1, among
// which every SF module's inputs are stored. Deleting an SF unit of KZ unit 2, alone or with
// its KZ unit, masks them over those: the bits of the inputs still supervised for failure or
// wired to an external fault stay, and those of the deleted module's inputs go.
class SfDeletionFaultMapsTest : public UnitEditsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SfDeletionFaultMapsTest, AreMaskedOverKzUnitOnesInputs) {
    MakeProject(1);
    gsb_AddKZ();  // KZ unit 2 with SF unit 2
    // Inputs 17 to 32 on SF unit 1, 33 to 48 on SF unit 2.
    ASSERT_EQ(fnc_CtrInAdd(1, 1, 6), 0);
    ASSERT_EQ(fnc_CtrInAdd(2, 1, 6), 0);
    Draw();
    gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId=1 AND TermNo=2");
    gsb_ProjectExec("UPDATE cin_tbl SET Function=28 WHERE KZId=1 AND SFId=0 AND TermNo=3");
    gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1, Function=28 WHERE SFId=2");
    // Input 18 supervised (byte 3, bit 1), input 3 an external fault (byte 1, bit 2), and
    // input 33 of the deleted module both (byte 5, bit 0).
    typSavPF factor{};
    factor.SvFactID = 1;
    factor.Name = "F";
    factor.Use = 1;
    factor.CinFault[2] = 2;
    factor.CinFault[4] = 1;
    factor.ExtFaultCin[0] = 4;
    factor.ExtFaultCin[4] = 1;
    ASSERT_EQ(gfn_SerAddRs(factor), 0);
    if (GetParam()) {
        gsb_DelKZ(2);
    } else {
        gsb_DelSF(2);
    }
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 1);
    EXPECT_EQ(Rows("SELECT Use, CinFault3, CinFault5, ExtFaultCin1, ExtFaultCin5 FROM svfact_tbl "
                   "WHERE SvFactID=1"),
              "1|2|0|4|0\n");
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

INSTANTIATE_TEST_SUITE_P(SfUnitOfKzUnit2, SfDeletionFaultMapsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "WithItsKzUnit" : "Alone");
                         });

TEST_F(UnitEditsTest, DeletingTheLastKzUnitTakesBothItsSfUnits) {
    MakeProject(1);
    gsb_AddKZ();
    gsb_AddSF();
    ASSERT_EQ(g_KzStatus.KzSf[1].SfCnt, 2);
    const std::string lists = Lists();
    gsb_DelKZ(1);
    EXPECT_EQ(Lists(), lists) << "KZ unit 1 never goes";
    g_LineKzPanel = 2;
    gsb_DelKZ(2);
    EXPECT_EQ(Rows("SELECT KZId FROM kz_tbl"), "1\n");
    EXPECT_EQ(Rows("SELECT SFId FROM sf_tbl"), "1\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kzslot_tbl WHERE KZId=2"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId>1"), 0);
    EXPECT_EQ(g_KzStatus.KzCnt, 1);
    EXPECT_EQ(g_KzStatus.SfCnt, 1);
    EXPECT_EQ(g_KzStatus.KzSf[1].SfCnt, 0);
    EXPECT_EQ(g_KzStatus.KzSlotCnt, 8);
    EXPECT_EQ(g_KzStatus.SfSlotCnt, 10);
    EXPECT_EQ(g_KzMng.Cnt, 1);
    EXPECT_EQ(g_KzCmdMng.Cnt, 20);
    EXPECT_EQ(g_SfMng.Cnt, 1);
    EXPECT_EQ(g_SfCmdMng.Cnt, 11);
    EXPECT_EQ(g_LineKzPanel, 1);
    int loaded = 0;
    for (int16_t i = 1; i <= g_MainChild.cmdKZ.UBound(); ++i) {
        loaded += g_MainChild.cmdKZ.IsLoaded(i) ? 1 : 0;
    }
    EXPECT_EQ(loaded, 20);
    EXPECT_FALSE(Hourglass.back());
}

TEST_F(UnitEditsTest, TheKzDialogsOperatingTypeSweepTakesEveryUnitButTheFirstKzUnit) {
    MakeProject(2);
    ASSERT_EQ(fnc_WatariAdd(typWatari{1, 10, "W"}), 0);
    gsb_AddKZ();
    Draw();
    ASSERT_EQ(g_KzStatus.SfCnt, 3);
    clsKzDiagramView view;
    g_System.RunType = 1;
    view.RunTypeChanged(1, 1);
    EXPECT_EQ(Rows("SELECT KZId FROM kz_tbl"), "1\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"), 0);
    EXPECT_EQ(g_KzStatus.SfCnt, 0);
    EXPECT_EQ(g_SfMng.Cnt, 0);
    EXPECT_EQ(g_KzMng.Cnt, 1);
    EXPECT_TRUE(Shown().empty()) << "no refusal in the sweep";
    // Back to the system type: SF unit 1 comes again.
    g_System.RunType = 0;
    view.RunTypeChanged(1, 2);
    EXPECT_EQ(Rows("SELECT SFId,KZId FROM sf_tbl"), "1|1\n");
    EXPECT_EQ(g_SfMng.Cnt, 1);
}

// A failure at any statement of an edit: file, model, lists and diagram as they were, message
// 99/10 shown and logged, bar and hourglass ended.
TEST_F(UnitEditsTest, AFailureAnywhereLeavesEverythingAsItWas) {
    MakeProject(2);
    ASSERT_EQ(fnc_AmpAdd(Amp(2, 1), 2, 4), 0);
    ASSERT_EQ(fnc_SSAdd(typSS{2, 2, "SS-2-2", 1}, 5), 0);
    ASSERT_EQ(fnc_CtrOutAdd(2, 3), 0);
    gsb_ProjectExec("UPDATE intptn_tbl SET Zone1=15 WHERE IntPtnID=3");
    gsb_ProjectExec("UPDATE outptn_tbl SET Cout1=1, Cout3=1 WHERE CoutPtnID=1");
    const auto none = [] {};
    int met = 0;
    for (const auto& [name, edit, least] :
         {std::tuple<const char*, std::function<void()>, int>{"AddKZ", gsb_AddKZ, 10},
          {"AddSF", gsb_AddSF, 2},
          {"DelSF", [] { gsb_DelSF(2); }, 8},
          {"DelKZ", [] { gsb_DelKZ(2); }, 0}}) {
        SCOPED_TRACE(name);
        const int n = ExpectAllOrNothingEverywhere(none, edit);
        EXPECT_GE(n, least);
        met += n;
    }
    std::ifstream log(Folder.File("Teron.log"));
    int logged = 0;
    for (std::string line; std::getline(log, line);) {
        logged += line.find("Writing failed") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, met);
}

}  // namespace

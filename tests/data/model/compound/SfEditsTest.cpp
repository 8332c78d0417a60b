// SF unit and slot module edits with the map renumbering they cause, on a new project file with
// two KZ units and their SF units.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CompoundTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/ViewPorts.h"
#include "data/tables/PatternTables.h"
#include "data/tables/RmSwTable.h"
#include "support/StatementCount.h"

namespace {

class SfEditsTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{2}), 0);
        for (int32_t sf : {1, 2}) {
            typSf rec;
            rec.SFId = sf;
            rec.KZId = sf;
            rec.Name = "SF-" + std::to_string(sf);
            ASSERT_EQ(fnc_SfAdd(rec), 0);
        }
    }
    static typSS Ss(int32_t sf, int32_t slot, int32_t zones) {
        return typSS{sf, slot, "SS-" + std::to_string(sf) + "-" + std::to_string(slot), zones};
    }
    // One music source and one RM key, all their maps clear (a new project has neither).
    static void AddMusicSourceAndKey() {
        const auto zeros = [](int n) {
            std::string list;
            for (int i = 0; i < n; ++i) {
                list += ",0";
            }
            return list;
        };
        Exec("INSERT INTO music_tbl VALUES (1,1,'M'" + zeros(31) + ")");
        Exec("INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo) VALUES (1,1,1)");
        Exec("INSERT INTO rmsw_tbl VALUES (1,1,1,1,'K'" + zeros(50) + ")");
    }
    static typAmp Amp(int32_t sf, int32_t slot) {
        typAmp amp;
        amp.SFId = sf;
        amp.SFSlotNo = slot;
        amp.Name = "Zone-";
        return amp;
    }
};

// Counts the renumbering of the diagram's SF labels.
class LabelCounter : public IDiagramView {
  public:
    void DspSFID() override { ++Calls; }
    int16_t GetZoneImgIndex(int32_t, int32_t, int32_t) override { return 0; }
    float ZoneLineY1(int16_t) override { return 0; }
    int Calls = 0;
};

TEST_F(SfEditsTest, NewSfUnitHasTenEmptySlots) {
    LabelCounter labels;
    gsb_SetDiagramView(&labels);
    typSf rec;
    rec.SFId = 3;
    rec.KZId = 2;
    const int16_t added = fnc_SfAdd(rec);
    gsb_SetDiagramView(nullptr);
    ASSERT_EQ(added, 0);
    EXPECT_EQ(labels.Calls, 1);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId=3 AND Module=0"), 10);
    // An SF unit that exists, or one of a KZ unit that does not, is not added.
    const std::string before = Dump();
    EXPECT_EQ(fnc_SfAdd(rec), -2);
    rec.SFId = 4;
    rec.KZId = 9;
    EXPECT_EQ(fnc_SfAdd(rec), -2);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Rows("SELECT SFSlotNo,Name,Module FROM sfslot_tbl WHERE SFId=2 AND SFSlotNo IN "
                   "(1,10) ORDER BY SFSlotNo"),
              "1|Slot-1|0\n10|Slot-10|0\n");
}

TEST_F(SfEditsTest, AddingAnSsModuleOpensItsZonesInEveryMap) {
    ASSERT_EQ(fnc_SSAdd(Ss(1, 1, 1), 3), 0);
    ASSERT_EQ(fnc_SSAdd(Ss(1, 2, 4), 5), 0);
    // Zones 0 and 5 selected in maps of both units; the zone of SF 1 slot 1 is position 0,
    // slot 2 holds positions 1 to 4, so SF 2 slot 1 starts at position 5.
    Exec("UPDATE intptn_tbl SET Zone1=33 WHERE IntPtnID=3");
    Exec("UPDATE emrptn_tbl SET Phase3_Zone1=33 WHERE EmrPtnID IN (10,60)");
    ASSERT_EQ(fnc_SSAdd(Ss(2, 1, 2), 5), 0);
    EXPECT_EQ(Rows("SELECT SSNo,Name FROM zone_tbl WHERE SFId=2"), "1|Zone-\n2|Zone-\n");
    EXPECT_EQ(Rows("SELECT KZId,Zone1,Zone2 FROM intptn_tbl WHERE IntPtnID=3 ORDER BY KZId"),
              "1|129|0\n2|129|0\n");
    // Phase 3 of a pattern of the second list is not a map of its own.
    EXPECT_EQ(Rows("SELECT EmrPtnID,Phase3_Zone1 FROM emrptn_tbl WHERE EmrPtnID IN (10,60) "
                   "ORDER BY EmrPtnID"),
              "10|129\n60|33\n");
    // Growing SF 1 slot 2 from 4 to 5 zones opens position 5 again.
    ASSERT_EQ(fnc_SSAdd(Ss(1, 2, 5), 5), 0);
    EXPECT_EQ(Rows("SELECT Zone1,Zone2 FROM intptn_tbl WHERE KZId=1 AND IntPtnID=3"), "1|1\n");
    EXPECT_EQ(Rows("SELECT SSNo FROM zone_tbl WHERE SFId=1 AND SFSlotNo=2 ORDER BY SSNo"),
              "1\n2\n3\n4\n5\n");
    EXPECT_EQ(Text("SELECT SSNum FROM ss_tbl WHERE SFId=1 AND SFSlotNo=2"), "5");
    // Emptying the slot removes its five positions.
    ASSERT_EQ(fnc_SfSlotDelete(1, 2), 0);
    EXPECT_EQ(Rows("SELECT Zone1,Zone2 FROM intptn_tbl WHERE KZId=1 AND IntPtnID=3"), "9|0\n");
    EXPECT_EQ(Rows("SELECT Name,Module FROM sfslot_tbl WHERE SFId=1 AND SFSlotNo=2"), "Slot-2|0\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM zone_tbl WHERE SFId=1 AND SFSlotNo=2"), 0);
}

TEST_F(SfEditsTest, ControlOutputBlockRoundTrip) {
    // Outputs of the unit's own block 0 and of block 1 selected.
    Exec("UPDATE outptn_tbl SET Cout1=1, Cout3=4 WHERE CoutPtnID=1");
    ASSERT_EQ(fnc_CtrOutAdd(2, 3), 0);
    EXPECT_EQ(Rows("SELECT Cout1,Cout3,Cout5 FROM outptn_tbl WHERE CoutPtnID=1"), "1|0|4\n1|0|4\n");
    ASSERT_EQ(fnc_CtrOutAdd(1, 5), 0);  // before SF 2: block 1, SF 2's block moves to 2
    EXPECT_EQ(Rows("SELECT Cout1,Cout3,Cout5,Cout7 FROM outptn_tbl WHERE KZId=1 AND CoutPtnID=1"),
              "1|0|0|4\n");
    ASSERT_EQ(fnc_SfSlotDelete(1, 5), 0);
    ASSERT_EQ(fnc_SfSlotDelete(2, 3), 0);
    // Back where it started.
    EXPECT_EQ(Rows("SELECT Cout1,Cout3,Cout5,Cout7 FROM outptn_tbl WHERE CoutPtnID=1"),
              "1|4|0|0\n1|4|0|0\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cout_tbl WHERE SFId<>0"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE Module<>0"), 0);
}

// An added output module's outputs are numbered within the KZ unit at once, after the unit's
// own sixteen and in slot order: a module added before another takes the numbers before it,
// and the later module's default names move on; a name the user typed stays.
TEST_F(SfEditsTest, AddedOutputsAreNumberedWithinTheUnit) {
    const auto names = [](int32_t sf, int32_t slot) {
        return Rows("SELECT group_concat(Name, ' ') FROM (SELECT Name FROM cout_tbl WHERE SFId=" +
                    std::to_string(sf) + " AND SFSlotNo=" + std::to_string(slot) +
                    " ORDER BY TermNo)");
    };
    const auto numbered = [](int32_t first) {
        std::string list;
        for (int32_t n = first; n < first + 16; ++n) {
            list += (list.empty() ? "Cout-" : " Cout-") + std::to_string(n);
        }
        return list + "\n";
    };
    ASSERT_EQ(fnc_CtrOutAdd(2, 3), 0);
    EXPECT_EQ(names(2, 3), numbered(17));
    Exec("UPDATE cout_tbl SET Name='Bell' WHERE SFId=2 AND SFSlotNo=3 AND TermNo=16");
    ASSERT_EQ(fnc_CtrOutAdd(1, 5), 0);
    EXPECT_EQ(names(1, 5), numbered(17));
    std::string moved = numbered(33);
    moved.replace(moved.rfind("Cout-48"), 7, "Bell");
    EXPECT_EQ(names(2, 3), moved);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cout_tbl WHERE Name='Cout-'"), 0);
}

TEST_F(SfEditsTest, MissingOutputsLeaveTheUnitsOwnBlockAlone) {
    ASSERT_EQ(fnc_CtrOutAdd(1, 1), 0);
    Exec("DELETE FROM cout_tbl WHERE SFId=1");
    Exec("UPDATE outptn_tbl SET Cout1=1, Cout3=2 WHERE CoutPtnID=1");
    ASSERT_EQ(fnc_SfSlotDelete(1, 1), 0);
    EXPECT_EQ(Rows("SELECT Cout1,Cout3 FROM outptn_tbl WHERE CoutPtnID=1"), "1|0\n1|0\n");
    // Without a control-output module in the slot the maps stay as they are.
    Exec("UPDATE outptn_tbl SET Cout3=2 WHERE CoutPtnID=1");
    ASSERT_EQ(fnc_CtrOutDelete(1, 1), 0);
    EXPECT_EQ(Rows("SELECT Cout1,Cout3 FROM outptn_tbl WHERE CoutPtnID=1"), "1|2\n1|2\n");
}

TEST_F(SfEditsTest, AmplifierPositionsMoveInEveryUnitsVolumePatterns) {
    Exec("UPDATE volptn_tbl SET Amp1=3 WHERE VolPtnID=1");
    ASSERT_EQ(fnc_AmpBitAdd(1), -1);
    EXPECT_EQ(Rows("SELECT KZId,Amp1 FROM volptn_tbl WHERE VolPtnID=1 ORDER BY KZId"),
              "1|5\n2|5\n");
    ASSERT_EQ(fnc_AmpBitDel(0), -1);
    EXPECT_EQ(Rows("SELECT KZId,Amp1 FROM volptn_tbl WHERE VolPtnID=1 ORDER BY KZId"),
              "1|2\n2|2\n");
    // An amplifier module with zones, then the same slot with fewer zones.
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 1), 3, 4), 0);
    EXPECT_EQ(Rows("SELECT Name,SSNum FROM ss_tbl"), "SS-1-1|3\n");
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 1), 2, 4), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM zone_tbl"), 2);
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 2), 0, 1), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM ss_tbl"), 1);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM amp_tbl"), 2);
}

TEST_F(SfEditsTest, RenumberingReachesEveryMapInUseWhereverItsBitsAre) {
    AddMusicSourceAndKey();
    // Zone 9 (the first bit of the second byte) in every zone map; amplifier 9 likewise.
    for (const char* set :
         {"music_tbl SET Zone2=1", "basezone_tbl SET Zone2=1 WHERE BasePtnID=1 AND KZSlotNo=1",
          "intptn_tbl SET Zone2=1 WHERE IntPtnID=1", "evptn_tbl SET Zone2=1 WHERE EVPtnID=1",
          "emrptn_tbl SET Phase3_Zone2=1 WHERE EmrPtnID=5",
          "emrptn_tbl SET Phase1_Zone2=1 WHERE EmrPtnID=60",
          "emrptn_tbl SET Phase2_Zone2=1 WHERE EmrPtnID=70", "rmsw_tbl SET Zone2=1",
          "volptn_tbl SET Amp2=1 WHERE VolPtnID=1"}) {
        Exec(std::string("UPDATE ") + set);
    }
    ASSERT_EQ(gfn_ZoneBitDel(0, 1), -1);
    ASSERT_EQ(fnc_AmpBitDel(0), -1);
    // Each moves down to zone 8; phase 2 of a pattern of the second list is no zone map.
    EXPECT_EQ(Rows("SELECT 'music',Zone1,Zone2 FROM music_tbl UNION ALL "
                   "SELECT 'base',Zone1,Zone2 FROM basezone_tbl WHERE Zone1+Zone2>0 UNION ALL "
                   "SELECT 'int',Zone1,Zone2 FROM intptn_tbl WHERE Zone1+Zone2>0 UNION ALL "
                   "SELECT 'ev',Zone1,Zone2 FROM evptn_tbl WHERE Zone1+Zone2>0 UNION ALL "
                   "SELECT 'emr5',Phase3_Zone1,Phase3_Zone2 FROM emrptn_tbl WHERE EmrPtnID=5 "
                   "UNION ALL SELECT 'emr60',Phase1_Zone1,Phase1_Zone2 FROM emrptn_tbl WHERE "
                   "EmrPtnID=60 UNION ALL SELECT 'emr70',Phase2_Zone1,Phase2_Zone2 FROM "
                   "emrptn_tbl WHERE EmrPtnID=70 UNION ALL SELECT 'rmsw',Zone1,Zone2 FROM rmsw_tbl "
                   "UNION ALL SELECT 'vol',Amp1,Amp2 FROM volptn_tbl WHERE Amp1+Amp2>0"),
              "music|128|0\nbase|128|0\nbase|128|0\nint|128|0\nint|128|0\nev|128|0\n"
              "ev|128|0\nemr5|128|0\nemr60|128|0\nemr70|0|1\nrmsw|128|0\nvol|128|0\n"
              "vol|128|0\n");
    // Output 5 of block 0 in every output map; a new block 1 leaves it where it is, so block
    // 1's outputs must move: output 17 (Cout3) goes to block 2 (Cout5).
    for (const char* set :
         {"music_tbl SET Cout3=1", "baseptn_tbl SET Cout3=1 WHERE BasePtnID=1",
          "intptn_tbl SET Cout3=1 WHERE IntPtnID=1", "outptn_tbl SET Cout3=1 WHERE CoutPtnID=1",
          "evptn_tbl SET Cout3=1 WHERE EVPtnID=1", "emr_tbl SET Cout3=1",
          "emrptn_tbl SET Phase2_Cout3=1 WHERE EmrPtnID=5",
          "emrptn_tbl SET Phase2_Cout3=1 WHERE EmrPtnID=70", "rmsw_tbl SET Cout3=1"}) {
        Exec(std::string("UPDATE ") + set);
    }
    ASSERT_EQ(gfn_CoutBitAdd(1), -1);
    EXPECT_EQ(Rows("SELECT 'music',Cout3,Cout5 FROM music_tbl UNION ALL "
                   "SELECT 'base',Cout3,Cout5 FROM baseptn_tbl WHERE BasePtnID=1 UNION ALL "
                   "SELECT 'int',Cout3,Cout5 FROM intptn_tbl WHERE IntPtnID=1 UNION ALL "
                   "SELECT 'out',Cout3,Cout5 FROM outptn_tbl WHERE CoutPtnID=1 UNION ALL "
                   "SELECT 'ev',Cout3,Cout5 FROM evptn_tbl WHERE EVPtnID=1 UNION ALL "
                   "SELECT 'emr',Cout3,Cout5 FROM emr_tbl UNION ALL "
                   "SELECT 'emr5',Phase2_Cout3,Phase2_Cout5 FROM emrptn_tbl WHERE EmrPtnID=5 "
                   "UNION ALL SELECT 'emr70',Phase2_Cout3,Phase2_Cout5 FROM emrptn_tbl WHERE "
                   "EmrPtnID=70 UNION ALL SELECT 'rmsw',Cout3,Cout5 FROM rmsw_tbl"),
              "music|0|1\nbase|0|1\nbase|0|1\nint|0|1\nint|0|1\nout|0|1\nout|0|1\nev|0|1\n"
              "ev|0|1\nemr|0|1\nemr5|0|1\nemr70|1|0\nrmsw|0|1\n");
}

// Every map column of every row of the map tables filled with a mix of clear and set bytes,
// the same each time.
void FillEveryMap(const std::function<void(const std::string&)>& exec) {
    const struct {
        const char* Table;
        std::vector<std::pair<const char*, int>> Maps;
    } tables[] = {
        {"music_tbl", {{"Zone", 13}, {"Cout", 16}}},
        {"basezone_tbl", {{"Zone", 13}}},
        {"baseptn_tbl", {{"Cout", 16}}},
        {"intptn_tbl", {{"Zone", 13}, {"Cout", 16}}},
        {"outptn_tbl", {{"Cout", 16}}},
        {"evptn_tbl", {{"Zone", 13}, {"Cout", 16}}},
        {"emr_tbl", {{"Cout", 16}}},
        {"emrptn_tbl",
         {{"Phase1_Zone", 13},
          {"Phase2_Zone", 13},
          {"Phase3_Zone", 13},
          {"Phase1_Cout", 16},
          {"Phase2_Cout", 16}}},
        {"rmsw_tbl", {{"Zone", 13}, {"Cout", 16}}},
        {"volptn_tbl", {{"Amp", 13}}},
    };
    int salt = 0;
    for (const auto& t : tables) {
        std::string set;
        for (const auto& [prefix, bytes] : t.Maps) {
            for (int n = 1; n <= bytes; ++n, ++salt) {
                const std::string column = prefix + std::to_string(n);
                set += (set.empty() ? "" : ",") + column + "=CASE WHEN (rowid+" +
                       std::to_string(salt) + ")%3=0 THEN 0 ELSE (rowid*37+" +
                       std::to_string(salt * 11) + ")%256 END";
            }
        }
        exec(std::string("UPDATE ") + t.Table + " SET " + set);
    }
}

// An SF unit's modules leave the maps in one walk: the same file, and the same progress, as
// the runs one after another.
TEST_F(SfEditsTest, ShiftsInOneWalkGiveTheFileOfTheRunsOneByOne) {
    AddMusicSourceAndKey();
    const auto exec = [this](const std::string& sql) { Exec(sql); };
    FillEveryMap(exec);
    Progress.Start(0, 2, 0, 0);  // the bar of the map runs (the writes step another)
    ASSERT_EQ(fnc_AmpBitDel(9), -1);
    ASSERT_EQ(gfn_ZoneBitDel(30, 3), -1);
    ASSERT_EQ(gfn_CoutBitDel(32), -1);
    ASSERT_EQ(gfn_ZoneBitDel(5, 2), -1);
    ASSERT_EQ(gfn_CoutBitDel(16), -1);
    const std::string oneByOne = Dump();
    const int32_t steps = Progress.OwnerSteps;
    FillEveryMap(exec);
    ASSERT_NE(Dump(), oneByOne);
    Progress.Start(0, 2, 0, 0);
    ASSERT_EQ(gfn_MapShifts("together", {gfn_AmpShift(false, 9), gfn_ZoneShift(false, 30, 3),
                                         gfn_CoutShift(false, 32), gfn_ZoneShift(false, 5, 2),
                                         gfn_CoutShift(false, 16)}),
              -1);
    EXPECT_EQ(Dump(), oneByOne);
    EXPECT_EQ(Progress.OwnerSteps, steps);
    EXPECT_EQ(steps, 2 * 703 + 2 * 614);

    // The same runs asked for by edits a batch gathers (an SF unit window's save): nothing
    // moves until the batch walks, then the file is the same.
    FillEveryMap(exec);
    const std::string filled = Dump();
    Progress.Start(0, 2, 0, 0);
    clsMapShiftBatch batch;
    ASSERT_EQ(batch.Gather([] { return fnc_AmpBitDel(9); }), -1);
    ASSERT_EQ(batch.Gather([] {
        EXPECT_EQ(gfn_ZoneBitDel(30, 3), -1);
        EXPECT_EQ(gfn_CoutBitDel(32), -1);
        return gfn_ZoneBitDel(5, 2);
    }),
              -1);
    ASSERT_EQ(batch.Gather([] { return gfn_CoutBitDel(16); }), -1);
    EXPECT_EQ(Dump(), filled);
    ASSERT_EQ(batch.Walk("together"), -1);
    EXPECT_EQ(Dump(), oneByOne);
    EXPECT_EQ(Progress.OwnerSteps, steps);
    EXPECT_EQ(batch.Walk("nothing kept"), -1);
    EXPECT_EQ(Dump(), oneByOne);
}

TEST_F(SfEditsTest, AFailedEditLeavesNoBatchGathering) {
    AddMusicSourceAndKey();
    const auto exec = [this](const std::string& sql) { Exec(sql); };
    FillEveryMap(exec);
    const std::string filled = Dump();
    {
        clsMapShiftBatch batch;
        EXPECT_THROW(batch.Gather([]() -> int16_t {
            EXPECT_EQ(gfn_ZoneBitDel(5, 2), -1);
            throw std::runtime_error("edit failed");
        }),
                     std::runtime_error);
    }
    EXPECT_EQ(Dump(), filled) << "a shift kept and never walked";
    ASSERT_EQ(gfn_ZoneBitDel(5, 2), -1);
    EXPECT_NE(Dump(), filled) << "a run after the batch's edit walked at once";
}

// Within one operation's scope, a walk reads a table found without a zone map in use again
// only once something reached it; whatever reached it, the bit it set is shifted.
TEST_F(SfEditsTest, AWalkReadsATableFoundWithoutMapsAgainOnlyOnceSomethingReachedIt) {
    const std::string read = "SELECT * FROM intptn_tbl";
    const std::string zone6 = "SELECT Zone6 FROM intptn_tbl WHERE KZId=1 AND IntPtnID=1";
    const struct {
        const char* Between;  // what reaches the table between the two walks
        std::function<void()> Reach;
        int64_t Zone6;  // zone 41 (bit 0 of Zone6) set by it, moved up one by the walk
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a map of another table", [] { Exec("UPDATE evptn_tbl SET Zone6=1 WHERE EVPtnID=1"); }, 0},
        {"a statement on the connection",
         [] { Exec("UPDATE intptn_tbl SET Zone6=1 WHERE KZId=1 AND IntPtnID=1"); }, 2},
        {"the table's writer",
         [] {
             std::vector<typIntPtn> rows;
             ASSERT_GT(gfn_IntPtnSelectRs(1, 1, rows), 0);
             rows[0].Zone[5] = 1;
             ASSERT_EQ(gfn_IntPtnUpDateRs(rows[0]), 0);
         },
         2},
        // The map cleared inside a transaction when the first walk read the table, the
        // clearing then rolled back.
        {"a rollback", [] { ASSERT_EQ(g_ProjectDb.Rollback(), kTrue); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Between);
        Exec("UPDATE intptn_tbl SET Zone6=0, Zone7=0");
        Exec("UPDATE evptn_tbl SET Zone6=0");
        const bool rollback = std::string(c.Between) == "a rollback";
        if (rollback) {
            Exec("UPDATE intptn_tbl SET Zone6=1 WHERE KZId=1 AND IntPtnID=1");
            ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
            Exec("UPDATE intptn_tbl SET Zone6=0");
        }
        const clsMapWalkScope walks;
        const StatementCount statements;
        ASSERT_EQ(gfn_ZoneBitAdd(60, 1), -1);
        ASSERT_EQ(statements.Count(read), 1);
        c.Reach();
        const int readBefore = statements.Count(read);  // the writer's own read counted out
        ASSERT_EQ(gfn_ZoneBitAdd(40, 1), -1);
        const bool reached = c.Zone6 != 0;
        EXPECT_EQ(statements.Count(read) - readBefore, reached ? 1 : 0);
        EXPECT_EQ(Int(zone6), c.Zone6);
    }
    // Outside a scope, every walk reads the table.
    const StatementCount statements;
    ASSERT_EQ(gfn_ZoneBitAdd(60, 1), -1);
    ASSERT_EQ(gfn_ZoneBitAdd(60, 1), -1);
    EXPECT_EQ(statements.Count(read), 2);
}

TEST_F(SfEditsTest, ZoneAndOutputRunsAdvanceTheirFixedSteps) {
    Progress.Steps = 0;
    ASSERT_EQ(gfn_ZoneBitAdd(0, 1), -1);
    EXPECT_EQ(Progress.Steps, 703);
    Progress.Steps = 0;
    ASSERT_EQ(gfn_CoutBitAdd(1), -1);
    EXPECT_EQ(Progress.Steps, 614);
    for (int16_t kind : {1, 9, 99, -1}) {
        EXPECT_EQ(gfn_GetReldatCnt(kind), 0);
    }
    EXPECT_EQ(gfn_GetReldatCnt(4), 630);
    EXPECT_EQ(gfn_GetReldatCnt(5), 3616);
}

TEST_F(SfEditsTest, DeletingAKzUnitWithItsSfUnits) {
    ASSERT_EQ(fnc_SSAdd(Ss(2, 1, 2), 3), 0);
    ASSERT_EQ(fnc_CtrOutAdd(2, 2), 0);
    ASSERT_EQ(fnc_CtrInAdd(2, 3, 6), 0);
    ASSERT_EQ(fnc_SfDelete(2), 0);
    ASSERT_EQ(fnc_KzDelete(2), 0);
    for (const char* where :
         {"sf_tbl WHERE SFId=2", "sfslot_tbl WHERE SFId=2", "ss_tbl WHERE SFId=2",
          "zone_tbl WHERE SFId=2", "cin_tbl WHERE KZId=2 OR SFId=2",
          "cout_tbl WHERE KZId=2 OR SFId=2", "kzslot_tbl WHERE KZId=2", "intptn_tbl WHERE KZId=2",
          "timerevent_tbl WHERE KZId=2"}) {
        EXPECT_EQ(Int(std::string("SELECT COUNT(*) FROM ") + where), 0) << where;
    }
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId=1"), 10);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kz_tbl"), 1);
}

TEST_F(SfEditsTest, AFailureHalfWayLeavesEveryTableAsItWas) {
    ASSERT_EQ(fnc_SSAdd(Ss(1, 1, 2), 3), 0);
    ASSERT_EQ(fnc_CtrOutAdd(1, 2), 0);
    ASSERT_EQ(fnc_AmpAdd(Amp(1, 3), 1, 2), 0);
    Exec("UPDATE intptn_tbl SET Zone1=3, Cout3=1");
    Exec("UPDATE volptn_tbl SET Amp1=1");
    Exec("INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo) VALUES (1,1,1)");
    typRmSw key{};
    key.KZId = key.KZSlotNo = key.RMNo = key.SWNo = 1;
    key.Zone[0] = 255;
    ASSERT_EQ(gfn_RmSwAddRs(key), 0);
    ExpectUndone({
        // The zone rows go after the maps moved.
        {"zone_tbl", "DELETE", "1", -2, [] { return fnc_SfSlotDelete(1, 1); }},
        {"sfslot_tbl", "UPDATE", "1", -2, [] { return fnc_SSAdd(Ss(2, 1, 3), 3); }},
        {"rmsw_tbl", "UPDATE", "1", -2, [] { return fnc_SSAdd(Ss(2, 1, 3), 3); }},
        {"cout_tbl", "DELETE", "1", -2, [] { return fnc_SfSlotDelete(1, 2); }},
        {"cout_tbl", "INSERT", "NEW.TermNo=16", -2, [] { return fnc_CtrOutAdd(2, 1); }},
        {"sfslot_tbl", "INSERT", "NEW.SFSlotNo=9", -2,
         [] {
             typSf rec;
             rec.SFId = 3;
             rec.KZId = 1;
             return fnc_SfAdd(rec);
         }},
        {"sf_tbl", "DELETE", "1", -2, [] { return fnc_SfDelete(1); }},
        {"zone_tbl", "INSERT", "NEW.SSNo=3", -2, [] { return fnc_AmpAdd(Amp(2, 4), 3, 2); }},
        {"volptn_tbl", "UPDATE", "1", -2, [] { return fnc_SfSlotDelete(1, 3); }},
        {"cin_tbl", "INSERT", "NEW.TermNo=8", -2, [] { return fnc_CtrInAdd(1, 1, 12); }},
        {"watari_tbl", "INSERT", "1", -2,
         [] {
             return fnc_WatariAdd(typWatari{1, 1, "W"});
         }},
    });
    // Without a failure the same edits go through.
    EXPECT_EQ(fnc_AmpAdd(Amp(2, 4), 3, 2), 0);
    EXPECT_EQ(fnc_SfSlotDelete(1, 3), 0);
}

}  // namespace

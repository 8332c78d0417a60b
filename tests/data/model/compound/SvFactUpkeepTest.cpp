// Supervision-factor upkeep on the patterns of a project file: bits that follow inserted and
// removed devices, patterns that fall out of use with the RM keys that named them, the DS map
// across its two columns, and the input-fault masks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CompoundTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/UpdData.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/SvFactTable.h"
#include "support/StatementCount.h"

namespace {

class SvFactUpkeepTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        typSavPF row{};
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        for (int32_t n = 1; n <= 315; ++n) {
            row.SvFactID = n;
            ASSERT_EQ(gfn_SerAddRs(row), 0);
        }
        ASSERT_EQ(g_ProjectDb.CommitTrans(), kTrue);
        Exec("INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo) VALUES (1,1,1)");
    }
    // A used pattern with a name, a control output and an RM key that names it.
    static void Used(int id, const std::string& set) {
        const std::string n = std::to_string(id);
        Exec("UPDATE svfact_tbl SET Use=1,Name='F" + n + "',KZId=1,SFId=2,SFSlotNo=3,TermNo=4," +
             set + " WHERE SvFactID=" + n);
        Exec(
            "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,SvFactID) VALUES "
            "(1,1,1," +
            n + ",'Key',12," + n + ")");
    }
    static std::string Pattern(int id, const std::string& cols) {
        return Rows("SELECT " + cols + " FROM svfact_tbl WHERE SvFactID=" + std::to_string(id));
    }
};

TEST_F(SvFactUpkeepTest, RemovingAnRmMovesTheHigherRmsDownInEveryPattern) {
    Used(1, "RM=45");
    Used(2, "RM=3");  // RMs 1 and 2 only: not read
    Used(3, "RM=4");  // RM 3 alone: the pattern falls out of use
    ASSERT_EQ(gsb_UpdReldatRm(3, 0), 0);
    EXPECT_EQ(Pattern(1, "RM,Use,Name"), "21|1|F1\n");
    EXPECT_EQ(Pattern(2, "RM,Use,Name"), "3|1|F2\n");
    EXPECT_EQ(Pattern(3, "RM,Use,Name,KZId,SFId,SFSlotNo,TermNo"), "0|0|<null>|0|0|0|0\n");
    EXPECT_EQ(Rows("SELECT SWNo,SvFactID,Function,Name FROM rmsw_tbl ORDER BY SWNo"),
              "1|1|12|Key\n2|2|12|Key\n3|0|0|<null>\n");
    ASSERT_EQ(gsb_UpdReldatRm(3, 1), 0);
    EXPECT_EQ(Pattern(1, "RM"), "41\n");  // bits 0, 2, 4 -> 0, 3, 5
    // An RM beyond the patterns' bit field is refused with the failure report.
    EXPECT_EQ(gsb_UpdReldatRm(9, 0), -2);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("Failure in gsb_UpdReldatRm.", 0), 0U)
        << Presenter.Boxes[0].Text;
}

TEST_F(SvFactUpkeepTest, ZonePositionsMoveAcrossTheBytesOfTheMap) {
    Used(1, "Amp2=3,Amp3=1");
    Used(2, "Amp11=1,Amp13=1");           // no bit in bytes 0 to 9: left alone
    ASSERT_EQ(gsb_UpdReldatSf(0, 1), 0);  // an added SF unit changes nothing
    typSvFactMove m;
    m.ZonePos = 9;
    m.Kind = kSvFactAmp;
    ASSERT_EQ(sb_UpdReldatSvFact(m), 0);
    EXPECT_EQ(Pattern(1, "Amp2,Amp3"), "129|0\n");
    EXPECT_EQ(Pattern(2, "Amp11,Amp13,Use"), "1|1|1\n");
    m.Dir = 1;
    m.ZonePos = 1;
    ASSERT_EQ(sb_UpdReldatSvFact(m), 0);
    EXPECT_EQ(Pattern(1, "Amp1,Amp2,Amp3"), "0|2|1\n");
}

TEST_F(SvFactUpkeepTest, RemovingAnSfUnitMovesItsBitsAndDsPairsAcrossBothColumns) {
    // SF bits of SF 2, 3 and 5; DS pairs of SF 2 (bits 2, 3), SF 4 (6, 7) and SF 5 (DS2 bits
    // 0, 1): the pair of SF 5 moves from DS2 into DS1.
    Used(1, "SF=22,SAmp=6,DS1=204,DS2=3");
    ASSERT_EQ(gsb_UpdReldatSf(2, 0), 0);
    EXPECT_EQ(Pattern(1, "SF,SAmp,DS1,DS2"), "10|2|240|0\n");
}

TEST_F(SvFactUpkeepTest, PatternsWithOnlyOpenShortFaultsFallOutOfUse) {
    Used(4, "SAmp=1,Sp_OpenShort1=5");
    ASSERT_EQ(gsb_UpdReldatSAmp(1, 0), 0);
    EXPECT_EQ(Pattern(4, "Use,Name,Sp_OpenShort1"), "0|<null>|5\n");
    EXPECT_EQ(Text("SELECT SvFactID FROM rmsw_tbl WHERE SWNo=4"), "0");
}

TEST_F(SvFactUpkeepTest, InputPositionsAndTheRemovedOutputBlock) {
    Used(1, "ExtFaultCin1=6,CinFault1=4");
    ASSERT_EQ(gsb_UpdReldatCin(2, 0), 0);
    EXPECT_EQ(Pattern(1, "ExtFaultCin1,CinFault1"), "2|2\n");
    Used(2, "RM=1");
    Exec("UPDATE svfact_tbl SET SFSlotNo=4 WHERE SvFactID=2");
    ASSERT_EQ(sb_UpdReldatSvFactEX(2, 3, 1), 0);
    EXPECT_EQ(Pattern(1, "KZId,SFId,SFSlotNo,TermNo,Use,Name"), "0|0|0|0|1|F1\n");
    EXPECT_EQ(Pattern(2, "SFId,SFSlotNo,TermNo"), "2|4|4\n");
}

TEST_F(SvFactUpkeepTest, UseGoneFromOneToZeroUnlinksTheKeys) {
    Used(5, "RM=1");
    Used(6, "RM=1");
    std::vector<typSavPF> rows(2);
    rows[0].SvFactID = 5;
    rows[1].SvFactID = 6;
    const std::vector<int32_t> oldUse = {1, 0};
    ASSERT_EQ(gsb_UpdReldatSvFact(oldUse, rows), 0);
    EXPECT_EQ(Rows("SELECT SWNo,SvFactID FROM rmsw_tbl ORDER BY SWNo"), "5|0\n6|6\n");
}

// The keys of patterns that fell out of use are reset by one range statement per run of
// consecutive ids; the file ends as one statement per pattern left it. Keys name the dropped
// ids, ids next to them that stay in use, and the "no pattern" 0.
TEST_F(SvFactUpkeepTest, DroppedPatternsUnlinkTheirKeysAsOneStatementPerPatternDid) {
    for (int id = 0; id <= 12; ++id) {
        const std::string n = std::to_string(id);
        Exec(
            "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,SvFactID) VALUES (1,1,1," +
            std::to_string(20 + id) + ",'K" + n + "',12," + n + ")");
        Exec(
            "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,SvFactID) VALUES (1,1,1," +
            std::to_string(40 + id) + ",NULL,5," + n + ")");
    }
    // Dropped: 10, 2, 3, 4, 7, 9 (4 listed twice); 5 was not in use, 6 still is.
    const std::vector<int32_t> ids = {10, 2, 5, 3, 4, 6, 7, 9, 4};
    const std::vector<int32_t> oldUse = {1, 1, 0, 1, 1, 1, 1, 1, 1};
    std::vector<typSavPF> rows(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        rows[i].SvFactID = ids[i];
        rows[i].Use = ids[i] == 6 ? 1 : 0;
    }
    ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (oldUse[i] == 1 && rows[i].Use == 0) {
            ASSERT_EQ(gsb_UpdDataAt("rmsw_tbl", "SvFactID", ids[i], kUpdFunction + kUpdName, -1),
                      0);
        }
    }
    const std::string perPattern = Dump();
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);

    const StatementCount statements;
    ASSERT_EQ(gsb_UpdReldatSvFact(oldUse, rows), 0);
    EXPECT_EQ(Dump(), perPattern);
    EXPECT_EQ(statements.Count("UPDATE rmsw_tbl"), 3) << "2..4, 7, 9..10";
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE SvFactID=0 AND Function=0"), 2 * 6);
}

TEST(IdRunsTest, RunsOfConsecutiveIds) {
    const std::vector<std::pair<std::vector<int32_t>, std::vector<typIdRun>>> cases = {
        {{}, {}},
        {{7, 3, 4, 3, 9, 8}, {{3, 4}, {7, 9}}},
        {{1}, {{1, 1}}},
        // A last key of -1 would mean the first: -1 starts a run.
        {{-3, -2, -1, 0, 1}, {{-3, -2}, {-1, 1}}},
        {{2147483647, 2147483646, -2147483647 - 1},
         {{-2147483647 - 1, -2147483647 - 1}, {2147483646, 2147483647}}},
    };
    for (const auto& [ids, runs] : cases) {
        EXPECT_EQ(gfn_IdRuns(ids), runs);
    }
}

// The runs of one operation share the patterns the first of them read, and meet the file as it
// is after the pattern writers of the program (the unit's upload, the editor) and after a run
// that was rolled back.
TEST_F(SvFactUpkeepTest, RunsOfOneOperationMeetOtherWritesAndRollbacks) {
    Used(1, "RM=4");
    const clsSvFactReachScope operation;
    ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);  // the first run reads: pattern 1 alone, RM 3 -> 2
    std::vector<typSavPF> rows;
    ASSERT_EQ(gfn_SerSelectRs(2, rows), 1);
    rows[0].RM = 4;
    ASSERT_EQ(gfn_SerUpDateRs(rows[0]), 0);
    ASSERT_EQ(gfn_SerSelectRs(3, rows), 1);
    typSavPF edited = rows[0];
    edited.RM = 8;
    ASSERT_EQ(gfn_SerUpDateChanged(rows[0], edited), 0);
    ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);
    EXPECT_EQ(Rows("SELECT SvFactID,RM FROM svfact_tbl WHERE SvFactID<=3"), "1|1\n2|2\n3|4\n");

    const auto runThenFail = [] {
        gsb_Step(gsb_UpdReldatRm(1, 0));
        return int16_t{-2};
    };
    ASSERT_EQ(gfn_CompoundEdit("rolled back", -2, runThenFail), -2);
    EXPECT_EQ(Rows("SELECT SvFactID,RM FROM svfact_tbl WHERE SvFactID<=3"), "1|1\n2|2\n3|4\n");
    ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);
    EXPECT_EQ(Rows("SELECT SvFactID,RM,Use FROM svfact_tbl WHERE SvFactID<=3"),
              "1|0|0\n2|1|0\n3|2|0\n");
}

// Each pattern writer on its own between two runs of one operation: the second run meets the
// pattern the writer stored, which the first run's read did not hold.
TEST_F(SvFactUpkeepTest, EachPatternWriterAloneIsMetByTheNextRun) {
    const std::pair<const char*, std::function<int16_t(const typSavPF&)>> writers[] = {
        {"gfn_SerUpDateRs",
         [](const typSavPF& row) {
             typSavPF rec = row;
             rec.RM = 4;
             return gfn_SerUpDateRs(rec);
         }},
        {"gfn_SerUpDateChanged",
         [](const typSavPF& row) {
             typSavPF rec = row;
             rec.RM = 4;
             return gfn_SerUpDateChanged(row, rec);
         }},
    };
    Used(1, "RM=4");
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        Exec("UPDATE svfact_tbl SET RM=4 WHERE SvFactID=1");
        Exec("UPDATE svfact_tbl SET RM=0 WHERE SvFactID=2");
        const clsSvFactReachScope operation;
        ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);  // reads pattern 1 alone: RM 3 -> 2
        std::vector<typSavPF> rows;
        ASSERT_EQ(gfn_SerSelectRs(2, rows), 1);
        ASSERT_EQ(write(rows[0]), 0);
        ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);
        EXPECT_EQ(Rows("SELECT SvFactID,RM FROM svfact_tbl WHERE SvFactID<=2"), "1|1\n2|2\n");
    }
}

// Between two runs of one operation the file changes behind the pattern writers: a level rolled
// back straight through the database class, or svfact_tbl written by a statement of its own.
// The second run meets the file as it is, and writes back nothing the change undid.
TEST_F(SvFactUpkeepTest, ARunMeetsARollbackOrARawWriteMadeBehindThePatternWriters) {
    struct Case {
        const char* Name;
        std::function<void()> Before, Between;
        const char* Rows;
    };
    const Case cases[] = {
        // The first run, 3 -> 2, is undone: the second makes it again, not 2 -> 1.
        {"clsDataBase::Rollback", [] { ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue); },
         [] { ASSERT_EQ(g_ProjectDb.Rollback(), kTrue); }, "1|2\n2|0\n"},
        // RM 5 -> 4 in pattern 1, and pattern 2 now reachable: RM 3 -> 2.
        {"clsDataBase::UpdateDB", [] {},
         [] {
             ASSERT_EQ(g_ProjectDb.UpdateDB("svfact_tbl", "RM=16", "SvFactID=1"), 0);
             ASSERT_EQ(g_ProjectDb.UpdateDB("svfact_tbl", "RM=4", "SvFactID=2"), 0);
         },
         "1|8\n2|2\n"},
        {"a statement straight to the engine", [] {},
         [] {
             Exec(
                 "UPDATE svfact_tbl SET RM=16 WHERE SvFactID=1;"
                 "UPDATE svfact_tbl SET RM=4 WHERE SvFactID=2");
         },
         "1|8\n2|2\n"},
    };
    Used(1, "RM=4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Exec("UPDATE svfact_tbl SET RM=4 WHERE SvFactID=1");
        Exec("UPDATE svfact_tbl SET RM=0 WHERE SvFactID=2");
        {
            const clsSvFactReachScope operation;
            c.Before();
            ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);  // reads pattern 1 alone: RM 3 -> 2
            c.Between();
            ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);
        }
        EXPECT_EQ(Rows("SELECT SvFactID,RM FROM svfact_tbl WHERE SvFactID<=2"), c.Rows);
    }
}

// Within one run, between the read of the patterns the operation keeps and the upkeep's own
// write of one of them, another kept pattern changes behind the kept copy: by a statement of
// its own, a plain pattern writer, or a level rolled back. The own write then stands for itself
// alone, not for the change it came after: the next run meets pattern 2 as the file holds it.
TEST_F(SvFactUpkeepTest, TheUpkeepsOwnWriteHidesNoChangeMadeBehindTheKeptPatterns) {
    const auto patternTwo = [](int rm) {
        std::vector<typSavPF> rows;
        EXPECT_EQ(gfn_SerSelectRs(2, rows), 1);
        typSavPF rec = rows.at(0);
        rec.RM = rm;
        return std::pair{rows.at(0), rec};
    };
    struct Case {
        const char* Name;
        std::function<void()> Before, Behind;
        const char* Rows;
    };
    const Case cases[] = {
        {"a statement straight to the engine", [] {},
         [] { Exec("UPDATE svfact_tbl SET RM=16 WHERE SvFactID=2"); }, "1|1\n2|8\n"},
        {"clsDataBase::UpdateDB", [] {},
         [] { ASSERT_EQ(g_ProjectDb.UpdateDB("svfact_tbl", "RM=16", "SvFactID=2"), 0); },
         "1|1\n2|8\n"},
        {"gfn_SerUpDateRs", [] {}, [&] { ASSERT_EQ(gfn_SerUpDateRs(patternTwo(16).second), 0); },
         "1|1\n2|8\n"},
        {"gfn_SerUpDateChanged", [] {},
         [&] {
             const auto [read, rec] = patternTwo(16);
             ASSERT_EQ(gfn_SerUpDateChanged(read, rec), 0);
         },
         "1|1\n2|8\n"},
        // The patterns are kept inside a level that then rolls back: pattern 2 is RM 3 again.
        {"clsDataBase::Rollback",
         [] {
             ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
             Exec("UPDATE svfact_tbl SET RM=16 WHERE SvFactID=2");
         },
         [] { ASSERT_EQ(g_ProjectDb.Rollback(), kTrue); }, "1|1\n2|2\n"},
    };
    Used(1, "RM=4");
    Used(2, "RM=4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Exec("UPDATE svfact_tbl SET RM=4 WHERE SvFactID IN (1,2)");
        {
            const clsSvFactReachScope operation;
            c.Before();
            std::vector<typSavPF> kept;
            ASSERT_EQ(gfn_SerSelectReached([](const typSavPF& p) { return p.SvFactID <= 2; }, kept),
                      2);
            c.Behind();
            typSavPF own = kept.at(0);
            own.RM = 2;  // pattern 1: RM 3 -> 2, as a run with RM 1 taken out writes it
            ASSERT_EQ(gfn_SerUpDateReached(own), 0);
            ASSERT_EQ(gsb_UpdReldatRm(1, 0), 0);  // the next run: every RM moves down
        }
        EXPECT_EQ(Rows("SELECT SvFactID,RM FROM svfact_tbl WHERE SvFactID<=2"), c.Rows);
    }
}

TEST_F(SvFactUpkeepTest, AFailureHalfWayLeavesEveryTableAsItWas) {
    Used(1, "RM=4");
    Used(2, "RM=12");
    ExpectUndone({
        {"svfact_tbl", "UPDATE", "NEW.SvFactID=2", -2, [] { return gsb_UpdReldatRm(3, 0); }},
        {"rmsw_tbl", "UPDATE", "1", -2, [] { return gsb_UpdReldatRm(3, 0); }},
    });
}

TEST_F(SvFactUpkeepTest, InputFaultMasksKeepOnlyInputsWithThatPurpose) {
    std::vector<typCIn> inputs(3);
    inputs[1].Function = 28;
    std::vector<typSavPF> patterns(2);
    patterns[0].ExtFaultCin[0] = 7;
    patterns[0].Use = 1;
    patterns[1].ExtFaultCin[0] = 2;
    patterns[1].Use = 1;
    const auto changed = gfn_MaskExtFaultCin(patterns, inputs);
    EXPECT_EQ(patterns[0].ExtFaultCin[0], 2);
    EXPECT_EQ(patterns[1].ExtFaultCin[0], 2);
    EXPECT_TRUE(changed[0]);
    EXPECT_FALSE(changed[1]);
    EXPECT_EQ(changed.size(), 316U);
    patterns[0].CinFault[3] = 9;
    const auto cleared = gfn_MaskCinFault(patterns, inputs);
    EXPECT_EQ(patterns[0].CinFault[3], 0);
    EXPECT_TRUE(cleared[0]);
    EXPECT_EQ(patterns[0].Use, 1);
}

}  // namespace

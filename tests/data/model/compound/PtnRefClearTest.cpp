// The bulk field reset and the clearing of references to a pattern: statements built from the
// mask, the reach limited to the pattern's unit, day programs counted within their unit.
#include <gtest/gtest.h>

#include "CompoundTest.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/PtnRefClear.h"
#include "data/model/UpdData.h"

namespace {

using UpdDataTest = CompoundTest;

TEST_F(UpdDataTest, SetListFollowsTheFixedOrderOfTheMask) {
    struct Case {
        int32_t mask;
        int16_t keyReset;
        const char* expected;
    } cases[] = {
        {18, 0, "Name=NULL,Kind=0"},
        {3, -1, "EVNo_Res=0,Function=0,Name=NULL"},
        {0, -1, "EVNo_Res=0"},
        {0, 0, ""},
        {kUpdTerminal + kUpdUse + kUpdName, 0, "Name=NULL,Use=0,TermNo=0,KZId=0,SFId=0,SFSlotNo=0"},
        {kUpdTimes + kUpdVolWidth + kUpdFunction, 0,
         "Function=0,VolWidth=0,StrTime='0000',EndTime='0015'"},
        {kUpdAmp + kUpdRM, 0, "RM=7,Amp3=7"},
        {kUpdCinFault + 32768, 0, "CinFault3=7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_UpdDataSetList("EVNo_Res", c.mask, c.keyReset, 7, 3), c.expected) << c.mask;
    }
}

TEST_F(UpdDataTest, RangeAndUnitOfTheUpdate) {
    ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
    ASSERT_EQ(fnc_KzAdd(typKz{2}), 0);
    Exec("UPDATE intptn_tbl SET Name='P', Use=1");
    int32_t last = -1;
    ASSERT_EQ(gsb_UpdData("intptn_tbl", "IntPtnID", 5, last, kUpdName + kUpdUse, 0, 0, 0, 2), 0);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(Rows("SELECT KZId,IntPtnID FROM intptn_tbl WHERE Use=0"), "2|5\n");
    last = 4;
    ASSERT_EQ(gsb_UpdData("intptn_tbl", "IntPtnID", 9, last, kUpdUse, 0, 0, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM intptn_tbl WHERE Use=0"), 1);
    // System-wide reach: every unit's rows with the key.
    last = 7;
    ASSERT_EQ(gsb_UpdData("intptn_tbl", "IntPtnID", 6, last, kUpdUse, 0, 0, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM intptn_tbl WHERE Use=0"), 5);
    // Refused statements are failures the caller sees.
    const std::string before = Dump();
    EXPECT_EQ(gsb_UpdDataAt("intptn_tbl", "IntPtnID", 1, 0, 0), -2);
    EXPECT_EQ(gsb_UpdDataAt("outptn_tbl", "CoutPtnID", 1, kUpdZone, 0), -2);
    EXPECT_EQ(Dump(), before);
}

class PtnRefClearTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{2}), 0);
        Exec("INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo,Name) VALUES (1,1,1,'RM-1'),(2,1,1,'RM-1')");
        for (int kz : {1, 2}) {
            const std::string k = std::to_string(kz);
            Exec(
                "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,CoutPtnID,EmrPtnID) "
                "VALUES (" +
                k + ",1,1,1,'Key',3,7,4),(" + k + ",1,1,2,'Other',3,8,0)");
            Exec("UPDATE cin_tbl SET Name='In',Function=9,VolWidth=2,CoutPtnID=7 WHERE KZId=" + k +
                 " AND TermNo=1");
            // Day program 3 runs pattern 7 only; day program 4 runs it and pattern 8.
            Exec(
                "UPDATE timerevent_tbl SET Function=4,VolWidth=1,CoutPtnID=7,StrTime='0800',"
                "EndTime='0900' WHERE KZId=" +
                k + " AND DayProgramID IN (3,4) AND Id=1");
            Exec("UPDATE timerevent_tbl SET Function=4,CoutPtnID=8 WHERE KZId=" + k +
                 " AND DayProgramID=4 AND Id=2");
            Exec("UPDATE dayprogram_tbl SET Name='Day',Use=1 WHERE KZId=" + k);
            Exec("UPDATE weekprogram_tbl SET Name='Week',Use=1,DayProgramID=3 WHERE KZId=" + k +
                 " AND Id=1");
            Exec("UPDATE holidayprogram_tbl SET Name='Hol',Use=1,DayProgramID=3 WHERE KZId=" + k +
                 " AND Id=1");
        }
    }
};

TEST_F(PtnRefClearTest, ClearingAControlOutputPatternReachesItsOwnUnitOnly) {
    ASSERT_EQ(gsb_UpdReldatPtn(7, "CoutPtnID", 0, 1, 0, 2), 0);
    EXPECT_EQ(Rows("SELECT KZId,CoutPtnID,Function,VolWidth,Name FROM cin_tbl WHERE TermNo=1 AND "
                   "SFId=0 ORDER BY KZId"),
              "1|7|9|2|In\n2|0|0|0|<null>\n");
    EXPECT_EQ(Rows("SELECT KZId,SWNo,CoutPtnID,Function,Name FROM rmsw_tbl ORDER BY KZId,SWNo"),
              "1|1|7|3|Key\n1|2|8|3|Other\n2|1|0|0|<null>\n2|2|8|3|Other\n");
    EXPECT_EQ(
        Rows("SELECT KZId,DayProgramID,Function,VolWidth,CoutPtnID,StrTime,EndTime FROM "
             "timerevent_tbl WHERE Id=1 AND DayProgramID IN (3,4) ORDER BY KZId,DayProgramID"),
        "1|3|4|1|7|0800|0900\n1|4|4|1|7|0800|0900\n"
        "2|3|0|0|0|0000|0015\n2|4|0|0|0|0000|0015\n");
    // Unit 2's day program 3 has no event left in use; day program 4 still runs pattern 8;
    // unit 1's programs are untouched although its numbers are the same.
    EXPECT_EQ(Rows("SELECT KZId,DayProgramID,Name,Use FROM dayprogram_tbl WHERE DayProgramID IN "
                   "(3,4) ORDER BY KZId,DayProgramID"),
              "1|3|Day|1\n1|4|Day|1\n2|3|<null>|0\n2|4|Day|1\n");
    EXPECT_EQ(
        Rows("SELECT KZId,DayProgramID,Name,Use FROM weekprogram_tbl WHERE Id=1 ORDER BY KZId"),
        "1|3|Week|1\n2|0|<null>|0\n");
    EXPECT_EQ(
        Rows("SELECT KZId,DayProgramID,Name,Use FROM holidayprogram_tbl WHERE Id=1 ORDER BY KZId"),
        "1|3|Hol|1\n2|0|<null>|0\n");
}

// Several patterns in one pass reach the rows that clearing each in turn reaches: a value between
// two of them names none.
TEST_F(PtnRefClearTest, ClearingSeveralPatternsAtOnceReachesWhatClearingEachReaches) {
    Exec(
        "UPDATE cin_tbl SET Name='x',Function=1,CoutPtnID=CASE TermNo WHEN 2 THEN 7.5 WHEN 3 "
        "THEN '7' WHEN 5 THEN 8 ELSE CoutPtnID END WHERE TermNo<=5");
    Exec("UPDATE timerevent_tbl SET Function=2,CoutPtnID=9 WHERE DayProgramID=5 AND Id=1");
    Exec("UPDATE cin_tbl SET IntPtnID=8 WHERE TermNo=4");
    ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
    for (const auto& [id, column] :
         {std::pair{7, "CoutPtnID"}, {8, "CoutPtnID"}, {9, "CoutPtnID"}, {8, "IntPtnID"}}) {
        ASSERT_EQ(gsb_UpdReldatPtn(id, column, column[0] == 'C' ? 0 : -1, 1, 0, 2), 0);
    }
    const std::string oneByOne = Dump();
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    ASSERT_EQ(gsb_UpdReldatPtns({typPtnRefs{"CoutPtnID", 0, 0, 2, {9, 7, 8}},
                                 typPtnRefs{"IntPtnID", -1, 0, 2, {8}}}),
              0);
    EXPECT_EQ(Dump(), oneByOne);
    EXPECT_EQ(Rows("SELECT CoutPtnID FROM cin_tbl WHERE KZId=2 AND SFId=0 AND TermNo<=5 ORDER BY "
                   "TermNo"),
              "0\n7.5\n0\n0\n0\n");
}

// The sets run in the callers' order. Unit 2's event of day program 4 that runs pattern 9 is
// its last in use there once patterns 7 and 8 go from every unit. Cleared first, by a set of unit
// 2 before the set of every unit, it leaves no unit running day program 4, and every unit's day
// program 4 goes out of use; the set of every unit run first finds it and leaves day program 4 of
// unit 1 in use. Each order ends as clearing one pattern at a time in that order.
TEST_F(PtnRefClearTest, SetsOfOneUnitAndOfEveryUnitRunInTheCallersOrder) {
    Exec("UPDATE timerevent_tbl SET CoutPtnID=9 WHERE KZId=2 AND DayProgramID=4 AND Id=2");
    const std::vector<typPtnRefs> unitFirst = {typPtnRefs{"CoutPtnID", 0, 0, 2, {9}},
                                               typPtnRefs{"CoutPtnID", 0, 0, 0, {7, 8}}};
    const std::vector<typPtnRefs> everyUnitFirst = {unitFirst[1], unitFirst[0]};
    for (const auto* sets : {&unitFirst, &everyUnitFirst}) {
        SCOPED_TRACE(sets == &unitFirst ? "unit first" : "every unit first");
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        for (const typPtnRefs& s : *sets) {
            for (const int32_t id : s.Ids) {
                ASSERT_EQ(gsb_UpdReldatPtn(id, s.Column, s.RmKeys, 1, s.Timer, s.KZId), 0);
            }
        }
        const std::string oneByOne = Dump();
        const std::string days = Rows(
            "SELECT KZId,DayProgramID,Use FROM dayprogram_tbl WHERE DayProgramID=4 ORDER BY KZId");
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
        EXPECT_EQ(days, sets == &unitFirst ? "1|4|0\n2|4|0\n" : "1|4|1\n2|4|0\n");
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        ASSERT_EQ(gsb_UpdReldatPtns(*sets), 0);
        EXPECT_EQ(Dump(), oneByOne);
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    }
}

TEST_F(PtnRefClearTest, EmergencyPatternsAreClearedEverywhereButNotFromTimers) {
    Exec("UPDATE cin_tbl SET EmrPtnID=4,Name='E' WHERE TermNo=2 AND SFId=0");
    const std::string timers = Rows("SELECT * FROM timerevent_tbl ORDER BY rowid") +
                               Rows("SELECT * FROM dayprogram_tbl ORDER BY rowid");
    ASSERT_EQ(gsb_UpdReldatPtn(4, "EmrPtnID", 0, 1, -1, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID<>0 OR (SWNo=1 AND Name IS NOT "
                  "NULL)"),
              0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cin_tbl WHERE EmrPtnID<>0 OR Name='E'"), 0);
    EXPECT_EQ(Rows("SELECT * FROM timerevent_tbl ORDER BY rowid") +
                  Rows("SELECT * FROM dayprogram_tbl ORDER BY rowid"),
              timers);
}

TEST_F(PtnRefClearTest, InterruptPatternsLeaveRmKeysAloneAndAFailureUndoesTheWhole) {
    Exec("UPDATE rmsw_tbl SET BasePtnID=7");
    const std::string before = Dump();
    Inject("holidayprogram_tbl", "UPDATE", "1");
    EXPECT_EQ(gsb_UpdReldatPtn(7, "CoutPtnID", 0, 1, 0, 1), -2);
    ClearInjections();
    EXPECT_EQ(Dump(), before);
    ASSERT_EQ(gsb_UpdReldatPtn(7, "BasePtnID", -1, 1, 0, 1), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE BasePtnID=7"), 4);
}

}  // namespace

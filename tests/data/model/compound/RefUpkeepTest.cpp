// Reference upkeep after EV, music, zone and output changes on a project file with two KZ
// units: what each change clears, that a unit's change leaves the other unit's rows with the
// same numbers alone, the emergency patterns and sequence, and failures undone whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CompoundTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/PtnUpkeep.h"
#include "data/model/RefUpkeep.h"
#include "data/model/UpdData.h"
#include "data/tables/SvFactTable.h"

namespace {

// Seeds a project file with two KZ units holding the same rows, then runs one upkeep call per
// change and compares the tables with exact expected text. Rows with equal numbers in both units
// show whether a change stays within its unit, while the single emergency sequence and its
// patterns carry no unit. SetUp gives the common rows, and a test adds what its own case needs
// before the call. Where two ways of working must agree, both start from the same file contents,
// and full dumps and progress steps are compared.
class RefUpkeepTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        for (int32_t kz : {1, 2}) {
            ASSERT_EQ(fnc_KzAdd(typKz{kz}), 0);
            typKz unit{kz};
            unit.EVOption = 3;
            ASSERT_EQ(fnc_KzUpdate(unit), 0);
            const std::string k = std::to_string(kz);
            Exec("UPDATE evmsg_tbl SET Name='Msg', Kind=1 WHERE KZId=" + k);
            Exec("INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo) VALUES (" + k + ",1,1)");
            // Key 1 names message 12 and key 2 names message 3, one on each side of the 8/9
            // boundary between the two message lists, so a change to the second list must touch
            // key 1 and spare key 2.
            Exec(
                "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,EVNo,EVNo_Eva) "
                "VALUES (" +
                k + ",1,1,1,'Ev',6,12,4),(" + k + ",1,1,2,'Ev',6,3,0)");
            Exec("UPDATE evptn_tbl SET Name='P',Use=1,EVNo=12,Zone1=1 WHERE EVPtnID=1 AND KZId=" +
                 k);
        }
        typSavPF row{};
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        for (int32_t n = 1; n <= 3; ++n) {
            row.SvFactID = n;
            row.Use = 1;
            row.EV = 1;
            // Only pattern 1 gets a second factor. When the EV factor goes, it must stay in use
            // while patterns 2 and 3, left without a factor, drop out.
            row.RM = n == 1 ? 1 : 0;
            ASSERT_EQ(gfn_SerAddRs(row), 0);
        }
        ASSERT_EQ(g_ProjectDb.CommitTrans(), kTrue);
        // Phase 1 names a message of the second list and phase 2 one of the first, so the tests
        // can tell which phases an upkeep reaches.
        Exec("UPDATE emr_tbl SET Phase1_EVNo=12, Phase2_EVNo=4");
        // Emergency patterns: 5 with phase 1 zones only; 60 of EV 12 with phase 1 zones.
        Exec("UPDATE emrptn_tbl SET Name='E',Use=1,Phase1_Zone1=1 WHERE EmrPtnID=5");
        Exec(
            "UPDATE emrptn_tbl SET Name='E',Use=1,EVNo=12,Phase1_Zone1=1,Phase2_Zone1=2 WHERE "
            "EmrPtnID=60");
    }
};

// Going from option 3 to 1 drops messages 9 to 16 of unit 2, eight rows, and leaves its first
// eight alone.
TEST_F(RefUpkeepTest, SecondListOffClearsOnlyThatUnitsMessages) {
    ASSERT_EQ(gsb_UpdReldatEvOpt(typKz{2}, 3, 1), 0);
    EXPECT_EQ(Rows("SELECT KZId,COUNT(*) FROM evmsg_tbl WHERE Kind=0 AND Name IS NULL GROUP BY "
                   "KZId"),
              "2|8\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM pri_tbl WHERE KZId=2 AND EVNo>=9 AND Pri=0 AND Kind=0"), 8);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM pri_tbl WHERE KZId=1 AND Pri=64"), 16);
    // Key 1 of unit 2 loses its function and name along with message 12, not just the number. Key
    // 2 names message 3, which is still there, so it keeps all three.
    EXPECT_EQ(Rows("SELECT KZId,SWNo,EVNo,Function,Name FROM rmsw_tbl ORDER BY KZId,SWNo"),
              "1|1|12|6|Ev\n1|2|3|6|Ev\n2|1|0|0|<null>\n2|2|3|6|Ev\n");
    EXPECT_EQ(Rows("SELECT KZId,Use,EVNo FROM evptn_tbl WHERE EVPtnID=1 ORDER BY KZId"),
              "1|1|12\n2|0|0\n");
    // The first list is still on in unit 2 and unit 1 is untouched, so the EV factor stays set in
    // all three patterns.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM svfact_tbl WHERE EV=1"), 3);
}

// Going to option 0 clears all sixteen messages of unit 1. Unit 2 keeps its own, yet the EV factor
// and the emergency sequence are cleared all the same.
TEST_F(RefUpkeepTest, MessagesOffOnUnitOneClearTheEmergencyAndTheEvFactor) {
    ASSERT_EQ(gsb_UpdReldatEvOpt(typKz{1}, 1, 0), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM evmsg_tbl WHERE KZId=1 AND Kind=0"), 16);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM evmsg_tbl WHERE KZId=2 AND Kind=1"), 16);
    EXPECT_EQ(Rows("SELECT Phase1_EVNo,Phase1_Continue,Phase2_EVNo,Phase2_Continue FROM emr_tbl"),
              "0|1|0|0\n");
    // Pattern 5 drops out of use with its phase 1 zones, while pattern 60 keeps its name and zones
    // here, unlike in the test that removes message 12 through sb_UpdReldatEmgPtn.
    EXPECT_EQ(Rows("SELECT Use,Name,Phase1_Zone1 FROM emrptn_tbl WHERE EmrPtnID IN (5,60)"),
              "0|<null>|0\n1|E|1\n");
    // Pattern 1 keeps its RM factor; 2 and 3 had only the EV factor.
    EXPECT_EQ(Rows("SELECT SvFactID,EV,Use FROM svfact_tbl"), "1|0|1\n2|0|0\n3|0|0\n");
}

TEST_F(RefUpkeepTest, RemovedEvNumbersEmptyTheEmergencyPatternsThatUsedThem) {
    // Pattern 7 has nothing in phases 1 and 2: it falls out of use without a map being cleared,
    // and the file must say so as well as its references.
    Exec("UPDATE emrptn_tbl SET Name='Only3',Use=1,Phase3_Zone1=4 WHERE EmrPtnID=7");
    // No unit is given, so key 1 of both units refers to pattern 7 and both references must be
    // gone afterwards.
    Exec("UPDATE rmsw_tbl SET EmrPtnID=7 WHERE SWNo=1");
    int32_t hi = -1;
    ASSERT_EQ(sb_UpdReldatEmgPtn(12, hi), 0);
    // An upper bound of -1 stands for the single number 12, and the call writes the real bound
    // back. A caller that reuses the variable has to reset it first.
    EXPECT_EQ(hi, 12);
    // Falling out of use takes the name and the Use flag, but the phase 3 zones stay as they were.
    EXPECT_EQ(Rows("SELECT Use,Name,Phase3_Zone1 FROM emrptn_tbl WHERE EmrPtnID=7"),
              "0|<null>|4\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID<>0"), 0);
    // Phase 1 of the sequence names EV 12: pattern 5 loses its phase 1 zones and, left empty,
    // falls out of use. Pattern 60 of EV 12 has no phase 1 outputs and falls out of use too.
    EXPECT_EQ(Rows("SELECT EmrPtnID,Use,Name,EVNo,Phase1_Zone1,Phase2_Zone1 FROM emrptn_tbl WHERE "
                   "EmrPtnID IN (5,60)"),
              "5|0|<null>|0|0|0\n60|0|<null>|0|0|0\n");
}

// Message 3 of unit 1 goes from kind 1 to kind 3. The test leaves evmsg_tbl as it is: the upkeep
// gets the old kinds as a list that runs parallel to the messages.
TEST_F(RefUpkeepTest, BusinessMessageChangingKindClearsItsUnitsPatternsAndKeys) {
    typEvMsg msg;
    msg.KZId = 1;
    msg.EVNo = 3;
    msg.Kind = 3;
    const std::vector<int32_t> oldKinds = {1};
    ASSERT_EQ(gsb_UpdReldatEvMsg(oldKinds, std::vector<typEvMsg>{msg}), 0);
    EXPECT_EQ(Rows("SELECT KZId,EVNo,Function FROM rmsw_tbl WHERE SWNo=2 ORDER BY KZId"),
              "1|0|0\n2|3|6\n");
    // The two calls that follow, one with an unchanged kind and one from kind 0, must not alter a
    // single row, so the whole file is compared.
    const std::string before = Dump();
    const std::vector<int32_t> same = {3};
    ASSERT_EQ(gsb_UpdReldatEvMsg(same, std::vector<typEvMsg>{msg}), 0);
    const std::vector<int32_t> none = {0};
    ASSERT_EQ(gsb_UpdReldatEvMsg(none, std::vector<typEvMsg>{msg}), 0);
    EXPECT_EQ(Dump(), before);
}

// The business messages that changed kind are kept up once per unit after the others: the
// file and the bar end as with the upkeep of each message in turn (the reference below).
TEST_F(RefUpkeepTest, BusinessMessagesKeptUpTogetherLeaveWhatOneRunPerMessageLeaves) {
    // EV patterns of both units naming messages 3, 4, 5, 12, referred by inputs and timers.
    Exec(
        "UPDATE evptn_tbl SET Name='P',Use=1,Zone1=1,EVNo=CASE EVPtnID WHEN 2 THEN 3 WHEN 3 "
        "THEN 4 WHEN 4 THEN 5 WHEN 5 THEN 4 ELSE EVNo END WHERE EVPtnID<=5");
    // Spreads the inputs over patterns 1 to 5: terminal 4 gets 1+4=5 and terminal 5 gets 1+0=1.
    // The timers are spread the same way.
    Exec("UPDATE cin_tbl SET Name='In',Function=2,VolWidth=1,EVPtnID=1+TermNo%5");
    Exec("UPDATE timerevent_tbl SET Function=3,EVPtnID=1+(DayProgramID+Id)%5");
    Exec("UPDATE dayprogram_tbl SET Name='Day',Use=1");
    // Key 2 names message 4 in one column and message 5 in the other, so both branches of the
    // reference run below have a key to clear.
    Exec("UPDATE rmsw_tbl SET EVNo=4,EVNo_War=5 WHERE SWNo=2");
    // Unit 1: 3, 4, 5 and 12 leave business, 4 for an alarm that was one; unit 2: 12 and 4.
    const std::vector<std::pair<int32_t, int32_t>> changes = {{1, 3}, {1, 12}, {2, 12},
                                                              {1, 4}, {1, 5},  {2, 4}};
    std::vector<typEvMsg> rows;
    std::vector<int32_t> oldKinds;
    for (const auto& [kz, ev] : changes) {
        typEvMsg msg;
        msg.KZId = kz;
        msg.EVNo = ev;
        // Message 5 goes the other way, from kind 3 to kind 1, and so needs the emergency upkeep
        // rather than the pattern upkeep.
        msg.Kind = ev == 5 ? 1 : 3;
        rows.push_back(msg);
        oldKinds.push_back(ev == 5 ? 3 : 1);
    }
    // Leaves its transaction open so that the caller can dump the result and then roll it back.
    // The steps come back through a parameter because ASSERT_EQ needs a function that returns
    // void.
    const auto run = [&](const std::function<int16_t()>& upkeep, int32_t& steps) {
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        Progress.Start(0, 2, 0, 0);
        ASSERT_EQ(upkeep(), 0);
        steps = Progress.OwnerSteps;
    };
    int32_t steps = 0;
    run([&] { return gsb_UpdReldatEvMsg(oldKinds, rows); }, steps);
    const std::string together = Dump();
    // Puts the seeded rows back, so the reference run starts from the same file as the grouped
    // run.
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    int32_t refSteps = 0;
    run(
        [&] {
            // Takes the messages in list order, which switches between the units: 1, 1, 2, 1, 1,
            // 2.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                int32_t n = rows[i].EVNo;
                int32_t hi = -1;
                if (oldKinds[i] == 1) {
                    if (sb_UpdReldatEvPtn(rows[i].KZId, n, hi, kPtnUpkeepSource) != 0) {
                        return int16_t{kDbFailure};
                    }
                    hi = n;
                    if (gsb_UpdData("rmsw_tbl", "EVNo", n, hi, kUpdFunction + kUpdName, -1, 0, 0,
                                    rows[i].KZId) != 0) {
                        return int16_t{kDbFailure};
                    }
                    continue;
                }
                // The sequence and emergency pattern calls take no unit. Only the key update after
                // them is limited to the unit of the message.
                if (sb_UpdReldatEmgSeq(n, hi) != 0) {
                    return int16_t{kDbFailure};
                }
                // Reset so that a bound left by the sequence upkeep cannot widen the range of the
                // pattern upkeep. The key update then uses the bound that the pattern upkeep
                // writes back.
                hi = -1;
                if (sb_UpdReldatEmgPtn(n, hi) != 0 ||
                    gsb_UpdData("rmsw_tbl", "EVNo_War", n, hi, kUpdFunction + kUpdName, -1, 0, 0,
                                rows[i].KZId) != 0) {
                    return int16_t{kDbFailure};
                }
            }
            return int16_t{0};
        },
        refSteps);
    const std::string perMessage = Dump();
    ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
    EXPECT_EQ(together, perMessage);
    EXPECT_EQ(steps, refSteps);
    // After the rollback the file is as seeded, so this proves that the upkeep changed something
    // and that the equal dumps mean more than two idle runs.
    EXPECT_NE(together, Dump());
}

TEST_F(RefUpkeepTest, RemovedMusicSourceResetsItsUnitsPatterns) {
    for (int kz : {1, 2}) {
        const std::string k = std::to_string(kz);
        Exec("UPDATE intptn_tbl SET Name='I',Use=1,KZSlotNo=4,Zone1=1 WHERE IntPtnID=2 AND KZId=" +
             k);
        Exec("UPDATE volptn_tbl SET Name='V',Use=1,InOut=0,KZSlotNo=4 WHERE VolPtnID=2 AND KZId=" +
             k);
        Exec(
            "UPDATE volptn_tbl SET Name='O',Use=1,InOut=1,KZSlotNo=4,Amp1=1 WHERE VolPtnID=3 AND "
            "KZId=" +
            k);
        Exec("UPDATE cin_tbl SET Function=3,IntPtnID=2,Name='C' WHERE TermNo=1 AND KZId=" + k);
    }
    // Removes the source in slot 4 of unit 2. Unit 1 has the same slot and pattern numbers and
    // must keep them all.
    ASSERT_EQ(gsb_UpdReldatMusic(2, 4, 0), 0);
    EXPECT_EQ(Rows("SELECT KZId,Use,Name,KZSlotNo,Zone1 FROM intptn_tbl WHERE IntPtnID=2 ORDER BY "
                   "KZId"),
              "1|1|I|4|1\n2|0|<null>|0|0\n");
    // Pattern 2, with InOut 0, has nothing left without its source and falls out of use. Pattern
    // 3, with InOut 1, still has an amplifier selected, so it loses only the slot number.
    EXPECT_EQ(Rows("SELECT KZId,VolPtnID,Use,KZSlotNo FROM volptn_tbl WHERE VolPtnID IN (2,3) "
                   "ORDER BY KZId,VolPtnID"),
              "1|2|1|4\n1|3|1|4\n2|2|0|0\n2|3|1|0\n");
    // The effect goes one step further: interrupt pattern 2 fell out of use, so the input that
    // called it loses its function and pattern number.
    EXPECT_EQ(Rows("SELECT KZId,IntPtnID,Function FROM cin_tbl WHERE TermNo=1 AND SFId=0 ORDER BY "
                   "KZId"),
              "1|2|3\n2|0|0\n");
}

TEST_F(RefUpkeepTest, RemovedZonesAndOutputBlocks) {
    // This pattern has a source but is given no zones, so the zone upkeep must take it out of use.
    Exec("UPDATE intptn_tbl SET Name='I',Use=1,KZSlotNo=1 WHERE IntPtnID=4 AND KZId=2");
    // Control inputs of SF 1 slot 2: a voice monitor of SF 3 slot 4, and three inputs that
    // drive output terminals 17, 33 and 5.
    Exec(
        "INSERT INTO cin_tbl VALUES (1,1,2,1,'Mon',5,0,3,4,1,0,0,0,0,0,0,0,0),"
        "(1,1,2,2,'A',8,0,0,0,0,0,0,0,0,0,0,17,0),(1,1,2,3,'B',8,0,0,0,0,0,0,0,0,0,0,33,0),"
        "(1,1,2,4,'C',8,0,0,0,0,0,0,0,0,0,0,5,0)");
    ASSERT_EQ(gsb_UpdReldatZone(3, 4, 1, 0), 0);
    EXPECT_EQ(Rows("SELECT Use,Name FROM intptn_tbl WHERE IntPtnID=4 AND KZId=2"), "0|<null>\n");
    EXPECT_EQ(Rows("SELECT Function,Monitor_SFID,Name FROM cin_tbl WHERE SFId=1 AND TermNo=1"),
              "0|0|<null>\n");
    // Removes the block of sixteen outputs that starts at 17. The input on 17 is cleared, the one
    // on 33 moves down to 33-16=17, and the one on 5 lies below the block and stays.
    ASSERT_EQ(gsb_UpdReldatCout(2, 5, 17, 0, 1), 0);
    EXPECT_EQ(Rows("SELECT TermNo,Function,CoutTermNo,Name FROM cin_tbl WHERE SFId=1 AND TermNo>1 "
                   "ORDER BY TermNo"),
              "2|0|0|<null>\n3|8|17|B\n4|8|5|C\n");
    // With the fourth argument at 1 the block is put in instead, so output 17 moves back up to
    // 17+16=33.
    ASSERT_EQ(gsb_UpdReldatCout(2, 5, 17, 1, 1), 0);
    EXPECT_EQ(Text("SELECT CoutTermNo FROM cin_tbl WHERE SFId=1 AND TermNo=3"), "33");
}

// A reference upkeep told that its pattern upkeeps ran already, with no map changed since,
// leaves the file and steps the bar as running them again does: they would find nothing.
TEST_F(RefUpkeepTest, PatternUpkeepsKnownDoneAreSparedAndCounted) {
    Exec("UPDATE intptn_tbl SET Name='I',Use=1,Zone1=0 WHERE IntPtnID=4 AND KZId=2");
    Exec("UPDATE outptn_tbl SET Name='O',Use=1 WHERE CoutPtnID=2 AND KZId=1");
    // These first runs take the two empty patterns out of use, so the pattern upkeeps have nothing
    // left to find in the cases below. The two checks after them make sure of that.
    ASSERT_EQ(gsb_UpdReldatZone(3, 4, 1, 0), 0);
    ASSERT_EQ(gsb_UpdReldatCout(2, 5, 17, 0, 1), 0);
    ASSERT_EQ(Text("SELECT Use FROM intptn_tbl WHERE IntPtnID=4 AND KZId=2"), "0");
    ASSERT_EQ(Text("SELECT Use FROM outptn_tbl WHERE CoutPtnID=2 AND KZId=1"), "0");
    const struct {
        const char* Name;
        std::function<int16_t(bool)> Upkeep;
    } cases[] = {
        {"zones", [](bool kept) { return gsb_UpdReldatZone(3, 5, 2, 0, kept); }},
        {"outputs", [](bool kept) { return gsb_UpdReldatCout(2, 6, 33, 0, 1, kept); }},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
        Progress.Start(0, 2, 0, 0);
        ASSERT_EQ(c.Upkeep(false), 0) << c.Name;
        const int32_t steps = Progress.OwnerSteps;
        const std::string file = Dump();
        // Undoes the full run so that the spared run starts from the same file. The spared run has
        // no transaction here, so its changes stay for the next case.
        ASSERT_EQ(g_ProjectDb.Rollback(), kTrue);
        Progress.Start(0, 2, 0, 0);
        ASSERT_EQ(c.Upkeep(true), 0) << c.Name;
        EXPECT_EQ(Progress.OwnerSteps, steps) << c.Name;
        EXPECT_EQ(Dump(), file) << c.Name;
    }
}

TEST_F(RefUpkeepTest, EmergencyPatternsAreWrittenWhateverTheirNumber) {
    // Leaves patterns 51 to 100 as the second list, which is why fifty rows are expected below
    // instead of the usual number.
    Exec("DELETE FROM emrptn_tbl WHERE EmrPtnID>100");
    ASSERT_EQ(sb_UpdReldatEmgPtnEv(3), 0);
    EXPECT_EQ(Rows("SELECT COUNT(*),SUM(Use),SUM(EVNo) FROM emrptn_tbl WHERE EmrPtnID>50"),
              "50|0|0\n");
    EXPECT_EQ(Rows("SELECT Use FROM emrptn_tbl WHERE EmrPtnID=5"), "1\n");
    const std::string before = Dump();
    // Called with 2, the same upkeep has nothing to do and must leave the file as it is, pattern 5
    // included.
    EXPECT_EQ(sb_UpdReldatEmgPtnEv(2), 0);
    EXPECT_EQ(Dump(), before);
}

TEST_F(RefUpkeepTest, AFailureHalfWayLeavesEveryTableAsItWas) {
    // Gives the zone upkeep in the last case an amplifier selection in svfact_tbl, a table that
    // SetUp fills without any.
    Exec("UPDATE svfact_tbl SET Amp1=1 WHERE SvFactID=2");
    ExpectUndone({
        {"rmsw_tbl", "UPDATE", "1", -2, [] { return gsb_UpdReldatEvOpt(typKz{1}, 3, 0); }},
        {"emrptn_tbl", "UPDATE", "NEW.EmrPtnID=60", -2,
         [] {
             // The range 9 to 16 takes in message 12, which phase 1 of the sequence and pattern 60
             // both name. Pattern 60 is therefore written and the failure set on its row is
             // reached.
             int32_t hi = 16;
             return sb_UpdReldatEmgPtn(9, hi);
         }},
        {"svfact_tbl", "UPDATE", "1", -2, [] { return gsb_UpdReldatZone(1, 1, 1, 1); }},
    });
}

}  // namespace

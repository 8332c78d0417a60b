// KZ unit edits on a new project file: the default rows of a new unit, the option switches,
// deletion, and an edit that fails half way leaving the file as it was.
#include <gtest/gtest.h>

#include <functional>

#include "CompoundTest.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/tables/KzTables.h"
#include "support/WholeRowWrite.h"

namespace {

// Unlike the slot tests, this fixture adds no unit itself; tests choose which units exist, because
// unit 1 and later ones get different default rows.
class KzUnitEditsTest : public CompoundTest {
  protected:
    static typKz Unit(int32_t id) {
        typKz kz;
        kz.KZId = id;
        kz.Name = "KZ-" + std::to_string(id);
        return kz;
    }
    // Rows of a table that carry the unit's KZId.
    static int64_t UnitRows(const char* table, int kz) {
        return Int(std::string("SELECT COUNT(*) FROM ") + table +
                   " WHERE KZId=" + std::to_string(kz));
    }
    // Totals the tables that adding, switching and deleting a unit are checked against. Rows are
    // counted across units, so expected values are sums over the units present.
    static int64_t AllRows() {
        int64_t n = 0;
        for (const char* t :
             {"kz_tbl", "kzslot_tbl", "cin_tbl", "cout_tbl", "emr_tbl", "emrptn_tbl", "baseptn_tbl",
              "basezone_tbl", "intptn_tbl", "volptn_tbl", "outptn_tbl", "evptn_tbl",
              "timerevent_tbl", "dayprogram_tbl", "weekprogram_tbl", "holidayprogram_tbl",
              "kzeq_tbl", "evmsg_tbl", "pri_tbl"}) {
            n += Int(std::string("SELECT COUNT(*) FROM ") + t);
        }
        return n;
    }
};

TEST_F(KzUnitEditsTest, UnitOneGetsItsDefaultRows) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    // The total is the sum of the parts checked below: 1 unit, 8 slots, 16 + 16 terminals, 1 + 150
    // emergency rows, 20 + 160 base, 50 interrupt, 156 volume, 50 output and 20 EV patterns, 320
    // timer events, 10 + 7 + 40 programs and 4 EQ rows make 1029.
    EXPECT_EQ(AllRows(), 1029);
    EXPECT_EQ(Rows("SELECT KZSlotNo,Name,Module,InitVol FROM kzslot_tbl WHERE KZSlotNo IN (1,8)"),
              "1|Slot-1|0|0\n8|Slot-8|0|0\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cin_tbl WHERE Name IS NULL AND SFId=0 AND SFSlotNo=0"), 16);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM cout_tbl WHERE Name='Cout-'"), 16);
    EXPECT_EQ(Rows("SELECT Phase1_Name,Phase1_Continue,Phase2_Name,Phase2_Continue,Phase3_Name,"
                   "Phase3_Continue,Phase1_EVNo,AfterFM FROM emr_tbl"),
              "Phase-1|1|Phase-2|0|Phase-3|0|0|0\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM emrptn_tbl WHERE Use=0 AND Name IS NULL AND EVNo=0"), 150);
    EXPECT_EQ(UnitRows("baseptn_tbl", 1), 20);
    EXPECT_EQ(UnitRows("basezone_tbl", 1), 160);
    EXPECT_EQ(UnitRows("intptn_tbl", 1), 50);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM volptn_tbl WHERE InOut=1"), 156);
    EXPECT_EQ(UnitRows("outptn_tbl", 1), 50);
    EXPECT_EQ(UnitRows("evptn_tbl", 1), 20);
    // 320 is 10 day programs with 32 events each; the query after it confirms 32 as the highest
    // event number.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM timerevent_tbl WHERE StrTime='0000' AND EndTime='0015' "
                  "AND Function=0"),
              320);
    EXPECT_EQ(Int("SELECT MAX(Id) FROM timerevent_tbl WHERE DayProgramID=10"), 32);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM dayprogram_tbl WHERE Use=0"), 10);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM weekprogram_tbl WHERE DayProgramID=0"), 7);
    // New holiday rows start and end on the current day, so the expected text has to be computed
    // at run time.
    const std::string today = gfn_TodayText();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM holidayprogram_tbl WHERE StrDate='" + today +
                  "' AND EndDate='" + today + "'"),
              40);
    EXPECT_EQ(UnitRows("kzeq_tbl", 1), 4);
    EXPECT_EQ(UnitRows("evmsg_tbl", 1) + UnitRows("pri_tbl", 1), 0);
}

TEST_F(KzUnitEditsTest, AFurtherUnitGetsNoEmergencyOrEqRows) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    typKz second = Unit(2);
    // Both options are switched on to show that adding a unit does not act on them: the message
    // and EQ rows of unit 2 come from fnc_KzUpdate.
    second.EQOption = 1;
    second.EVOption = 1;
    ASSERT_EQ(fnc_KzAdd(second), 0);
    // 874 is 1029 less the 1 + 150 emergency rows and the 4 EQ rows, which unit 1 alone received.
    EXPECT_EQ(AllRows(), 1029 + 874);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM emrptn_tbl"), 150);
    EXPECT_EQ(UnitRows("kzeq_tbl", 2), 0);
    EXPECT_EQ(UnitRows("evmsg_tbl", 2), 0);
}

// Adding a unit renumbers the control inputs and outputs of the project: a default name takes
// its number within its unit; a name the user typed stays, also one that begins with the prefix.
TEST_F(KzUnitEditsTest, AddingAUnitRenumbersDefaultTerminalNamesAndKeepsTheUsersOwn) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    struct Case {
        const char* table;
        int term;
        const char* stored;
        const char* renamed;
    };
    // A name counts as default when it is the bare prefix or the prefix and a plain number: Cin-9
    // on terminal 3 becomes Cin-3 and Cin- on terminal 5 becomes Cin-5. Further text or a leading
    // zero, as in Cin-06, makes it the user's own.
    const Case cases[] = {
        {"cin_tbl", 3, "Cin-9", "Cin-3"},
        {"cin_tbl", 4, "Cin-3 Fire door", "Cin-3 Fire door"},
        {"cin_tbl", 5, "Cin-", "Cin-5"},
        {"cin_tbl", 6, "Cin-06", "Cin-06"},
        {"cout_tbl", 2, "Cout-2 Strobe", "Cout-2 Strobe"},
        {"cout_tbl", 7, "Cout-99", "Cout-7"},
    };
    const auto row = [](const Case& c) {
        return std::string(" WHERE KZId=1 AND TermNo=") + std::to_string(c.term);
    };
    for (const Case& c : cases) {
        Exec(std::string("UPDATE ") + c.table + " SET Name='" + c.stored + "'" + row(c));
    }
    // fnc_KzAddNamed does the renumbering; after fnc_KzAdd alone the outputs are still called
    // Cout- without a number.
    ASSERT_EQ(fnc_KzAddNamed(Unit(2)), 0);
    for (const Case& c : cases) {
        EXPECT_EQ(Text(std::string("SELECT Name FROM ") + c.table + row(c)), c.renamed) << c.stored;
    }
    // The new unit's own terminals are numbered in the same call, starting from 1 again.
    EXPECT_EQ(Rows("SELECT Name FROM cout_tbl WHERE KZId=2 AND TermNo IN (1,16) ORDER BY TermNo"),
              "Cout-1\nCout-16\n");
}

TEST_F(KzUnitEditsTest, AddingAnExistingUnitFailsAndWritesNothing) {
    ASSERT_EQ(fnc_KzAdd(Unit(2)), 0);
    const std::string before = Dump();
    // The different name would show in the dump if the existing row were overwritten.
    typKz again = Unit(2);
    again.Name = "Other";
    EXPECT_EQ(fnc_KzAdd(again), -2);
    EXPECT_EQ(Dump(), before);
}

TEST_F(KzUnitEditsTest, EvOptionCreatesMessagesOnceAndKeepsThem) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    ASSERT_EQ(fnc_KzAdd(Unit(2)), 0);
    for (int kz : {1, 2}) {
        typKz unit = Unit(kz);
        unit.EVOption = 3;
        ASSERT_EQ(fnc_KzUpdate(unit), 0);
        EXPECT_EQ(UnitRows("evmsg_tbl", kz), 16);
        // A message has a priority row with slot 0, microphone 0 and Kind 3. Its Pri depends on
        // the unit: 64 on unit 1, 160 on unit 2.
        EXPECT_EQ(Rows("SELECT KZSlotNo,RMNo,EVNo,Kind,Pri,PriStyle FROM pri_tbl WHERE KZId=" +
                       std::to_string(kz) + " AND EVNo=16"),
                  "0|0|16|3|" + std::string(kz == 1 ? "64" : "160") + "|0\n");
        Exec("UPDATE evmsg_tbl SET Name='Kept' WHERE EVNo=1");
        // Off, on and back to 3: rows deleted and created again would lose the name Kept, and rows
        // created twice would exceed 16.
        for (int32_t option : {0, 1, 3}) {
            unit.EVOption = option;
            ASSERT_EQ(fnc_KzUpdate(unit), 0);
        }
        EXPECT_EQ(UnitRows("evmsg_tbl", kz), 16);
        EXPECT_EQ(UnitRows("pri_tbl", kz), 16);
        EXPECT_EQ(Text("SELECT EVOption FROM kz_tbl WHERE KZId=" + std::to_string(kz)), "3");
    }
    // One message 1 per unit, hence 2.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM evmsg_tbl WHERE Name='Kept'"), 2);
}

TEST_F(KzUnitEditsTest, EqOptionCreatesRowsOnlyForExactlyTheFirstPair) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    ASSERT_EQ(fnc_KzAdd(Unit(2)), 0);
    typKz one = Unit(1);
    one.EQOption = 1;
    ASSERT_EQ(fnc_KzUpdate(one), 0);
    // Unit 1 already had its 4 EQ rows from being added, so switching the option on must not add
    // another 4.
    EXPECT_EQ(UnitRows("kzeq_tbl", 1), 4);
    typKz two = Unit(2);
    // Options 3 and 2 create nothing; only the value 1, tried last, brings the 4 rows.
    for (int32_t option : {3, 2}) {
        two.EQOption = option;
        ASSERT_EQ(fnc_KzUpdate(two), 0);
        EXPECT_EQ(UnitRows("kzeq_tbl", 2), 0);
    }
    two.EQOption = 1;
    ASSERT_EQ(fnc_KzUpdate(two), 0);
    EXPECT_EQ(UnitRows("kzeq_tbl", 2), 4);
}

TEST_F(KzUnitEditsTest, UpdateOfAMissingUnitOrAFailedSwitchWritesNothing) {
    // Unit 3 does not exist yet at this point, so the update has no row to reach.
    EXPECT_EQ(fnc_KzUpdate(Unit(3)), kKzUpdNoUnit);
    ASSERT_EQ(fnc_KzAdd(Unit(3)), 0);
    const std::string before = Dump();
    // Fails at message 9 of the 16, so the new name and the message rows written before it must
    // all be undone.
    Inject("pri_tbl", "INSERT", "NEW.EVNo=9");
    typKz unit = Unit(3);
    unit.Name = "Renamed";
    unit.EVOption = 1;
    EXPECT_EQ(fnc_KzUpdate(unit), kKzUpdEvFailed);
    EXPECT_EQ(Dump(), before);
    Inject("kz_tbl", "UPDATE", "1");
    // The first trigger is still in place. Switching EVOption off keeps the edit away from
    // pri_tbl, so the failure comes from the unit row and returns the other code.
    unit.EVOption = 0;
    unit.TimerOption = 1;
    EXPECT_EQ(fnc_KzUpdate(unit), kKzUpdRowFailed);
    EXPECT_EQ(Dump(), before);
}

// The update writes only the fields that differ from the stored row: the file ends up as the
// write of the whole row leaves it, and a row left as it was still counts as reached.
TEST_F(KzUnitEditsTest, AnUpdateLeavesTheCellsOfAWholeRowWrite) {
    ASSERT_EQ(fnc_KzAdd(Unit(3)), 0);
    const typKz base = Unit(3);
    // The first edit changes nothing, which covers the row left as it was. The quote in O'Brien
    // checks that text is escaped, and the last edit changes several fields at once.
    const std::vector<std::function<void(typKz&)>> edits = {
        [](typKz&) {},
        [](typKz& k) { k.Name = "Renamed"; },
        [](typKz& k) { k.InitVol[2] = 7; },
        [](typKz& k) {
            k.Name = "O'Brien";
            k.LockOut = 1;
            k.InitVol[10] = 3;
        },
    };
    gsb_ExpectTheCellsOfAWholeRowWrite<typKz>(base, edits, gfn_KZUpDateRs,
                                              [](typKz& rec) { return fnc_KzUpdate(rec); });
}

TEST_F(KzUnitEditsTest, DeleteTakesEveryRowOfTheUnitAndLeavesTheEmergencyRows) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    ASSERT_EQ(fnc_KzAdd(Unit(2)), 0);
    typKz two = Unit(2);
    two.EVOption = 1;
    two.EQOption = 1;
    ASSERT_EQ(fnc_KzUpdate(two), 0);
    ASSERT_EQ(fnc_KzDelete(1), 0);
    // What remains is unit 2 with 874 default rows, 16 messages, their 16 priority rows and 4 EQ
    // rows, plus the 151 emergency rows that came with unit 1.
    EXPECT_EQ(AllRows(), 874 + 16 + 16 + 4 + 151);
    ASSERT_EQ(fnc_KzDelete(2), 0);
    // The emergency rows stay even when no unit is left.
    EXPECT_EQ(AllRows(), 151);
}

// A failure injected into one statement in the middle of each edit leaves every table as it was.
TEST_F(KzUnitEditsTest, AFailureHalfWayLeavesEveryTableAsItWas) {
    ASSERT_EQ(fnc_KzAdd(Unit(1)), 0);
    // Unit 1 is there to be deleted and unit 2 is free to be added in each case, because
    // ExpectUndone rolls back the run that succeeds. The conditions let part of the work happen
    // first: day program 5 is one of 10, holiday row 40 one of 40.
    ExpectUndone({
        {"timerevent_tbl", "INSERT", "NEW.DayProgramID=5", -2, [] { return fnc_KzAdd(Unit(2)); }},
        {"holidayprogram_tbl", "INSERT", "NEW.Id=40", -2, [] { return fnc_KzAdd(Unit(2)); }},
        {"dayprogram_tbl", "DELETE", "1", -2, [] { return fnc_KzDelete(1); }},
        {"kz_tbl", "DELETE", "1", -2, [] { return fnc_KzDelete(1); }},
    });
}

}  // namespace

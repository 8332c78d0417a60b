// The named table readers and changed-row writers on a fixture project: their keys, row
// order, empty and failed reads, flagged rows only, one log line per failed write, and the
// outcome a writer now returns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ModelTest.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/SelectionMasks.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/tables/KzTables.h"
#include "data/tables/SvFactTable.h"
#include "data/tables/SystemTable.h"
#include "data/tables/TableAccess.h"
#include "support/ProjectQuery.h"
#include "support/StatementCount.h"
#include "support/WholeRowWrite.h"

namespace {

class TableReadWriteTest : public ModelTest {
  protected:
    static void AddRm(int kz, int slot, int no, const std::string& name) {
        typRm rm;
        rm.KZId = kz;
        rm.KZSlotNo = slot;
        rm.RMNo = no;
        rm.Name = name;
        ASSERT_EQ(gfn_RmAddRs(rm), 0);
    }
    // A module of 16 control inputs and outputs (SF and slot 0: the KZ unit's own).
    static void AddTerminals(int kz, int sf, int slot, const std::string& cin,
                             const std::string& cout) {
        for (int t = 1; t <= 16; ++t) {
            typCIn in{kz, sf, slot, t, cin};
            ASSERT_EQ(gfn_CtrInAddRs(in), 0);
            ASSERT_EQ(gfn_CtrOutAddRs(typCOut{kz, sf, slot, t, cout}), 0);
        }
    }
    static void AddAmp(int sf, int slot, int standby) {
        ASSERT_EQ(gfn_AmpAddRs(typAmp{sf, slot, "Zone-", standby}), 0);
    }
};

TEST_F(TableReadWriteTest, ReadersApplyTheirKeysAndOrder) {
    AddKz(1);
    AddKz(2);
    AddRm(2, 1, 1, "B");
    AddRm(1, 3, 2, "A2");
    AddRm(1, 3, 1, "A1");
    std::vector<typRm> rms;
    ASSERT_EQ(gfn_ReadRM(rms, 0, 3, 0, 110), 3);  // no unit: the slot counts for nothing
    EXPECT_EQ(rms[0].Name, "A1");
    EXPECT_EQ(rms[2].Name, "B");
    EXPECT_EQ(gfn_ReadRM(rms, 1, 3, 2, 110), 1);
    EXPECT_EQ(rms[0].Name, "A2");

    AddTerminals(2, 0, 0, "", "");
    AddTerminals(1, 0, 0, "", "");
    std::vector<typCIn> cin;
    ASSERT_EQ(gfn_ReadCIn(cin, 0, 200), 32);
    EXPECT_EQ(cin[0].KZId, 1);
    EXPECT_EQ(cin[15].TermNo, 16);
    EXPECT_EQ(cin[16].KZId, 2);
    EXPECT_EQ(gfn_ReadCIn(cin, 2, 200), 16);

    // Priorities of every unit come back in the order they were stored.
    for (int slot : {5, 2, 7}) {
        ASSERT_EQ(gfn_PriAddRs(typPri{1, slot, 0, 0, 0, 1, 0}), 0);
    }
    std::vector<typPri> pri;
    for (int32_t kz : {0, 1}) {
        SCOPED_TRACE(kz);
        ASSERT_EQ(gfn_ReadPri(pri, kz, 430), 3);
        EXPECT_EQ(pri[0].KZSlotNo, 5);
        EXPECT_EQ(pri[1].KZSlotNo, 2);
        EXPECT_EQ(pri[2].KZSlotNo, 7);
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TableReadWriteTest, EmptyAndFailedReads) {
    std::vector<typAmp> amps(3);
    EXPECT_EQ(gfn_ReadAmp(amps, 2, 0, 100), 0);
    EXPECT_TRUE(amps.empty());
    EXPECT_TRUE(LogLines().empty());

    Exec("DROP TABLE amp_tbl");
    amps.resize(2);
    EXPECT_EQ(gfn_ReadAmp(amps, 2, 0, 100), 0);
    EXPECT_TRUE(amps.empty());
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("\"log 100\",7,2,0"), std::string::npos) << lines[0];

    // A table whose select answers a failure with no rows is not logged.
    Exec("DROP TABLE cout_tbl");
    std::vector<typCOut> outs;
    EXPECT_EQ(gfn_ReadCout(outs, 1, 210), 0);
    EXPECT_EQ(LogLines().size(), 1U);
    EXPECT_EQ(gfn_GetAmpNoEX2(1, 1, 0), 0);
    EXPECT_EQ(LogLines().size(), 2U);
}

TEST_F(TableReadWriteTest, WriterWritesFlaggedRowsAndReportsAFailedOneOnce) {
    AddKz(1);
    AddRm(1, 1, 1, "one");
    AddRm(1, 1, 2, "two");
    AddRm(1, 1, 3, "three");
    AddRm(1, 1, 4, "four");
    std::vector<typRm> rms;
    ASSERT_EQ(gfn_ReadRM(rms, 1, 0, 0, 110), 4);
    rms[0].Name = "one'";
    rms[1].Name = std::string(61, 'x');  // longer than the column: the update fails
    rms[2].Name = "three!";
    rms[3].Name = "four!";
    const std::vector<int16_t> flags = {-1, -1, -1, 1};
    EXPECT_EQ(gsb_WriteRM(rms, 4, flags, 1, 111), -2);

    std::vector<typRm> back;
    ASSERT_EQ(gfn_ReadRM(back, 1, 0, 0, 110), 4);
    EXPECT_EQ(back[0].Name, "one'");
    EXPECT_EQ(back[1].Name, "two");
    EXPECT_EQ(back[2].Name, "three!");
    EXPECT_EQ(back[3].Name, "four");  // flag 1 is not True
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("\"log 111\",7,1,0"), std::string::npos) << lines[0];

    rms[1].Name = "two!";
    EXPECT_EQ(gsb_WriteRM(rms, 4, flags, 1, 111), 0);
    EXPECT_EQ(LogLines().size(), 1U);
}

TEST_F(TableReadWriteTest, SingleRowWriters) {
    AddSystem(0);
    AddKz(3);
    typSystem sys;
    ASSERT_EQ(gfn_SystemSelectRs(sys), 0);
    sys.Mixing = 1;
    EXPECT_EQ(gsb_WriteSystem(sys, 0, 1, 11), 0);  // not flagged: nothing written
    typSystem back;
    ASSERT_EQ(gfn_SystemSelectRs(back), 0);
    EXPECT_EQ(back.Mixing, 0);
    EXPECT_EQ(gsb_WriteSystem(sys, -1, 1, 11), 0);
    ASSERT_EQ(gfn_SystemSelectRs(back), 0);
    EXPECT_EQ(back.Mixing, 1);

    std::vector<typKz> kz;
    ASSERT_EQ(gfn_KZSelectRs(3, kz), 1);
    kz[0].Name = std::string(70, 'k');
    EXPECT_EQ(gsb_WriteKZ(kz[0], -1, 3, 12), -2);
    ASSERT_EQ(LogLines().size(), 1U);
    EXPECT_NE(LogLines()[0].find("\"log 12\",7,3,0"), std::string::npos);
}

TEST_F(TableReadWriteTest, TerminalNamesAreRenumberedPerUnitInTheProject) {
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);
    AddTerminals(1, 0, 0, "", "Cout-");
    AddTerminals(1, 1, 3, "Cin-9", "Cout-9");
    AddTerminals(2, 0, 0, "Door", "Cout-");
    EXPECT_EQ(gsb_SetDefCinNm(), 0);
    EXPECT_EQ(gsb_SetDefCoutNm(), 0);

    std::vector<typCIn> cin;
    ASSERT_EQ(gfn_ReadCIn(cin, 0, 200), 48);
    EXPECT_EQ(cin[0].Name, "");  // unnamed inputs stay unnamed
    EXPECT_EQ(cin[16].Name, "Cin-17");
    EXPECT_EQ(cin[31].Name, "Cin-32");
    EXPECT_EQ(cin[32].Name, "Door");
    std::vector<typCOut> outs;
    ASSERT_EQ(gfn_ReadCout(outs, 0, 210), 48);
    EXPECT_EQ(outs[0].Name, "Cout-1");
    EXPECT_EQ(outs[15].Name, "Cout-16");
    EXPECT_EQ(outs[16].Name, "Cout-17");
    EXPECT_EQ(outs[32].Name, "Cout-1");
    EXPECT_EQ(outs[47].Name, "Cout-16");
}

// Every terminal counts as a row written, renamed or not; a refused write leaves its row and
// the others renamed, and is logged once. A damaged unit number renames nothing.
TEST_F(TableReadWriteTest, TerminalRenumberingCountsEveryRowAndReportsFailures) {
    AddKz(1);
    AddTerminals(1, 0, 0, "", "Cout-");
    Exec("UPDATE cout_tbl SET Name='Cout-5' WHERE TermNo=5");
    Exec(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON cout_tbl WHEN OLD.TermNo=3 "
        "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    const int64_t reached = g_ProjectDb.RowsReached();
    EXPECT_EQ(gsb_SetDefCoutNm(), -2);
    EXPECT_EQ(g_ProjectDb.RowsReached() - reached, 15);
    std::vector<typCOut> outs;
    ASSERT_EQ(gfn_ReadCout(outs, 0, 210), 16);
    EXPECT_EQ(outs[2].Name, "Cout-");
    EXPECT_EQ(outs[3].Name, "Cout-4");
    EXPECT_EQ(outs[4].Name, "Cout-5");
    ASSERT_EQ(LogLines().size(), 1U);
    EXPECT_NE(LogLines()[0].find("\"log 211\""), std::string::npos) << LogLines()[0];
    Exec("DROP TRIGGER refuse");

    Exec("UPDATE cin_tbl SET Name='Cin-'");
    // A unit number no check would let in, as a damaged file holds it.
    Exec("PRAGMA ignore_check_constraints=1; PRAGMA foreign_keys=0");
    Exec("UPDATE cin_tbl SET KZId='x' WHERE TermNo=16");
    Presenter.Expect(" cannot be read.");  // the damaged file is reported
    EXPECT_EQ(gsb_SetDefCinNm(), 0);
    Exec("UPDATE cin_tbl SET KZId=1 WHERE TermNo=16");
    Exec("PRAGMA ignore_check_constraints=0; PRAGMA foreign_keys=1");
    std::vector<typCIn> cin;
    ASSERT_EQ(gfn_ReadCIn(cin, 0, 200), 16);
    for (const typCIn& in : cin) {
        EXPECT_EQ(in.Name, "Cin-") << in.TermNo;
    }
}

TEST_F(TableReadWriteTest, AmplifierOrdinalOverTheWholeProject) {
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    AddAmp(1, 1, 0);
    AddAmp(1, 2, 1);
    AddAmp(2, 1, 0);
    EXPECT_EQ(gfn_GetAmpNoEX2(2, 1, 0), 2);
    EXPECT_EQ(gfn_GetAmpNoEX2(1, 2, 1), 1);
    EXPECT_EQ(gfn_GetAmpNoEX2(3, 1, 0), 0);
}

TEST_F(TableReadWriteTest, MasksKeepThePositionsTheProjectHas) {
    AddKz(1);
    AddSf(1, 1);
    AddSf(2, 1);
    for (auto [sf, slot, zones] :
         {std::tuple{1, 1, 10}, std::tuple{1, 2, 1}, std::tuple{2, 1, 1}}) {
        ASSERT_EQ(gfn_SSAddRs(typSS{sf, slot, "", zones}), 0);
    }
    for (int ss = 1; ss <= 10; ++ss) {
        ASSERT_EQ(gfn_OutZoneAddRs(typOutZone{1, 1, ss, "Zone-"}), 0);
    }
    ASSERT_EQ(gfn_OutZoneAddRs(typOutZone{1, 2, 1, "Zone-"}), 0);
    ASSERT_EQ(gfn_OutZoneAddRs(typOutZone{2, 1, 1, "Zone-"}), 0);
    typZoneMap map;
    map.fill(255);
    EXPECT_EQ(gfn_MaskStateZone(map, 2), 0);  // 12 zones
    EXPECT_EQ(map[0], 255);
    EXPECT_EQ(map[1], 15);
    EXPECT_EQ(map[2], 0);
    EXPECT_EQ(map[10], 255);

    map.fill(255);
    EXPECT_EQ(gfn_MaskStateZone(map, 1), 0);  // SF unit 1 only: 11 zones
    EXPECT_EQ(map[1], 7);

    map.fill(255);
    EXPECT_EQ(gfn_MaskStateAmp(map, 2), 0);  // no amplifier rows: one position kept
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[9], 0);
}

// A table writer's update reaches a row that is there, also one that holds its values
// already, and no row that is not there: the upload checks that each write reached its row.
TEST_F(TableReadWriteTest, AnUpdateReachesItsRowOnlyWhenTheRowIsThere) {
    AddKz(1);
    std::vector<typKz> units;
    ASSERT_GT(gfn_KZSelectRs(1, units), 0);
    typKz unit = units.front();
    int64_t reached = g_ProjectDb.RowsReached();
    EXPECT_EQ(gfn_KZUpDateRs(unit), 0);
    EXPECT_EQ(g_ProjectDb.RowsReached(), reached + 1);
    unit.EQOption = 1;
    EXPECT_EQ(gfn_KZUpDateRs(unit), 0);
    EXPECT_EQ(g_ProjectDb.RowsReached(), reached + 2);
    ASSERT_EQ(gfn_KZSelectRs(1, units), 1);
    EXPECT_EQ(units.front().EQOption, 1);
    reached = g_ProjectDb.RowsReached();
    unit.KZId = 9;
    EXPECT_EQ(gfn_KZUpDateRs(unit), 0);
    EXPECT_EQ(g_ProjectDb.RowsReached(), reached);
}

// The system writer reads the row first and writes only the fields that differ: the file ends
// as a write of the whole row leaves it, and the row counts as reached also when nothing differs.
TEST_F(TableReadWriteTest, TheSystemWriterLeavesTheCellsOfAWholeRowWrite) {
    AddSystem(1);
    typSystem base;
    ASSERT_EQ(gfn_SystemSelectRs(base), 0);
    const std::vector<std::function<void(typSystem&)>> edits = {
        [](typSystem&) {},
        [](typSystem& s) { s.Mixing = 1; },
        [](typSystem& s) {
            s.RunType = 0;
            s.ProjName = "O'Brien";
            s.SmrTmStr = "0301";
        },
        [](typSystem& s) { s.ProjName = ""; },
    };
    gsb_ExpectTheCellsOfAWholeRowWrite<typSystem>(
        base, edits, gfn_SystemUpDateRs,
        [](typSystem& rec) { return gsb_WriteSystem(rec, -1, 1, 11); });
}

// A writer given the rows as its caller read them, with every row flagged: base as read, the
// row handed back as the writer left it.
template <class R, class Writer>
std::function<int16_t(R&)> FromRead(const R& base, Writer write) {
    return [base, write](R& rec) {
        std::vector<R> rows{rec};
        const std::vector<R> read{base};
        const std::vector<int16_t> flags{-1};
        const int16_t result = write(rows, 1, flags, 1, 111, read);
        rec = rows[0];
        return result;
    };
}

// Every writer that writes only the fields of a row that differ from the row it read, on a row
// alone in its table whose texts the file holds as NULL: each field edited alone and all at
// once, the file ends as the write of the whole row leaves it. pri_tbl has no text, and a NULL
// among its numbers is damage that its read refuses: its row has no NULL cell.
TEST_F(TableReadWriteTest, EveryChangedFieldWriterLeavesTheCellsOfAWholeRowWrite) {
    AddKz(1);
    AddRm(1, 1, 1, "RM-1");
    ASSERT_EQ(gfn_RmSwAddRs(typRmSw{1, 1, 1, 1}), 0);
    ASSERT_EQ(gfn_PriAddRs(typPri{1, 1, 0, 0, 0, 1, 0}), 0);
    typSavPF pattern;
    pattern.SvFactID = 1;
    ASSERT_EQ(gfn_SerAddRs(pattern), 0);  // also keeps the system save from adding patterns
    typSystem system;
    system.Id = 1;
    ASSERT_EQ(gfn_SystemAddRs(system), 0);

    const std::pair<const char*, std::function<void()>> writers[] = {
        {"gsb_WriteSystem",
         [&] {
             gsb_ExpectEveryFieldOnNullTexts<typSystem>(
                 gfn_SystemDesc(), system, gfn_SystemUpDateRs,
                 [](typSystem& rec) { return gsb_WriteSystem(rec, -1, 1, 11); });
         }},
        {"fnc_SystemUpdate",
         [&] {
             gsb_ExpectEveryFieldOnNullTexts<typSystem>(
                 gfn_SystemDesc(), system, gfn_SystemUpDateRs,
                 [](typSystem& rec) { return fnc_SystemUpdate(rec); });
         }},
        // The unit's options add and remove rows of other tables: their own edits.
        {"fnc_KzUpdate",
         [] {
             gsb_ExpectEveryFieldOnNullTexts<typKz>(gfn_KzDesc(), typKz{1}, gfn_KZUpDateRs,
                                                    [](typKz& rec) { return fnc_KzUpdate(rec); },
                                                    {"EQOption", "EVOption", "TimerOption"});
         }},
        {"gsb_WriteRMSW",
         [] {
             const typRmSw base{1, 1, 1, 1};
             gsb_ExpectEveryFieldOnNullTexts<typRmSw>(gfn_RmSwDesc(), base, gfn_RmSwUpDateRs,
                                                      FromRead(base, gsb_WriteRMSW));
         }},
        {"gsb_WriteSavPF",
         [&] {
             gsb_ExpectEveryFieldOnNullTexts<typSavPF>(gfn_SvFactDesc(), pattern, gfn_SerUpDateRs,
                                                       FromRead(pattern, gsb_WriteSavPF));
         }},
        {"gsb_WritePriFromRead",
         [] {
             const typPri base{1, 1, 0, 0, 0, 1, 0};
             gsb_ExpectTheCellsOfAWholeRowWrite<typPri>(base, gfn_EditsOfEveryField(gfn_PriDesc()),
                                                        gfn_PriUpDateRs,
                                                        FromRead(base, gsb_WritePriFromRead));
         }},
    };
    for (const auto& [name, expect] : writers) {
        SCOPED_TRACE(name);
        expect();
    }
}

// The pattern writer given the patterns as read writes only what the editor changed in each:
// the fields it left alone keep what the file holds, even where the file changed since.
TEST_F(TableReadWriteTest, APatternWrittenFromWhatWasReadStoresOnlyWhatChanged) {
    for (int32_t id = 1; id <= 5; ++id) {
        typSavPF p;
        p.SvFactID = id;
        ASSERT_EQ(gfn_SerAddRs(p), 0);
    }
    std::vector<typSavPF> read;
    ASSERT_EQ(gfn_SerSelectRs(0, read), 5);
    read.pop_back();  // pattern 5 has no row as read: written whole
    std::vector<typSavPF> rows = read;
    rows.push_back(read.front());
    rows.back().SvFactID = 5;
    rows[1].KZId = 1;  // pattern 2: two fields
    rows[1].TermNo = 3;
    rows[2].Amp[4] = 1;  // pattern 3: one field, and Name changed in the file meanwhile
    gsb_ProjectExec("UPDATE svfact_tbl SET Name='Kept' WHERE SvFactID=3");
    read[3].SvFactID = 9;  // pattern 4 as read is another pattern's: written whole
    rows[3].Name = "Four";
    rows[4].Name = "Five";
    const std::vector<int16_t> flags{-1, -1, -1, -1, -1};
    const StatementCount statements;
    ASSERT_EQ(gsb_WriteSavPF(rows, 5, flags, 1, 361, read), 0);
    EXPECT_EQ(statements.Count("UPDATE svfact_tbl SET"), 4) << "pattern 1 is as read";
    EXPECT_EQ(statements.Count("UPDATE svfact_tbl SET KZId=?,TermNo=? WHERE SvFactID=?"), 1);
    EXPECT_EQ(statements.Count("UPDATE svfact_tbl SET Amp5=? WHERE SvFactID=?"), 1);
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Name, KZId, TermNo, Amp5 FROM svfact_tbl"),
              "1|<null>|0|0|0\n2|<null>|1|3|0\n3|Kept|0|0|1\n4|Four|0|0|0\n5|Five|0|0|0\n");
}

}  // namespace

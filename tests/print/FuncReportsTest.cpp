// The RM key and control input reports on the rich project: RM numbers per unit, the words
// of each function, the zone lines of a zone-select key.
#include <sqlite3.h>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/reports/ReportBuilders.h"

namespace {

using Row_t = std::vector<std::string>;

std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

}  // namespace

TEST_F(ReportTest, RmKeysWithTheirFunctionsAndZoneLines) {
    EXPECT_EQ(gfn_PrintRmSw(0), kTrue);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    const Row_t blankZones(8, " ");
    auto head = [&](size_t r) { return Row_t(rows[r].begin(), rows[r].begin() + 5); };
    auto zones = [&](size_t r) { return Row_t(rows[r].begin() + 5, rows[r].begin() + 13); };
    struct Case {
        size_t Row;
        Row_t Head;
    } cases[] = {
        {0, {"1", "1", " ", "None", " "}},
        {1, {"1", "2", "Zones", "Zone select", " "}},
        {2,
         {"1", "3", "Talk 'T'", "Talk",
          "Talk switch( Lock ) Time-out( No time-out ) On chime( Chime 2 ) Off chime( None )"}},
        {3, {"1", "4", "Stop", "Base stop", " "}},
        {4, {"1", "5", "Emr", "Emergency start", "No emergency pattern"}},
        {5, {"1", "6", "Int", "Interrupt pattern", " "}},
        {6, {"2", "1", "Odd", "40", " "}},                    // a code beyond the function names
        {7, {"1", "1", "Base", "Base pattern", "Base Two"}},  // unit 2 counts its RMs from 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(head(c.Row), c.Head) << c.Row;
        if (c.Row != 1) {
            EXPECT_EQ(zones(c.Row), blankZones) << c.Row;
        }
    }
    EXPECT_EQ(zones(1),
              (Row_t{"  1" + Blanks(24) + " 10", " 11" + Blanks(27), Blanks(30), Blanks(30),
                     Blanks(30), Blanks(30), Blanks(30), Blanks(27) + " 80"}));
    EXPECT_EQ(rows[7][13], "8");  // SeqNo runs on over the units
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem13")->DataField, "Zone8");
}

TEST_F(ReportTest, RmKeysOfAnRmNotInTheListAndOfAUnitWithoutKeys) {
    sqlite3_exec(g_ProjectDb.Handle(), "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    gsb_ExecProject(
        "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function) VALUES "
        "(1,7,1,1,'Lost',0)");
    EXPECT_EQ(gfn_PrintRmSw(1), kTrue);
    EXPECT_EQ(Rows().back()[0], "0");
    gsb_ExecProject("DELETE FROM rmsw_tbl WHERE KZId=2");
    EXPECT_EQ(gfn_PrintRmSw(2), kTrue);
    EXPECT_EQ(Reports.Reports.size(), 1u);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportTest, ControlInputsWithTheirFunctions) {
    EXPECT_EQ(gfn_PrintCin(0), kTrue);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0], (Row_t{"1", "In 1", "Volume up", "Vol P1 Up( 3 dB )"}));
    EXPECT_EQ(rows[1], (Row_t{"2", "In 2", "Volume down", " Down( 2 dB )"}));
    EXPECT_EQ(rows[2], (Row_t{"3", "In 3", "Supervision accept", " "}));
    EXPECT_EQ(rows[3], (Row_t{"4", "In 4", "Supervision accept", "Out 'A' 2"}));
    EXPECT_EQ(rows[4], (Row_t{"5", "In 5", "Base stop", " "}));
    EXPECT_EQ(rows[5], (Row_t{"6", " ", "Emergency recovery", " "}));
    EXPECT_EQ(rows[16], (Row_t{"17", "In3 1", "None", " "}));  // unit 2 numbers on
    EXPECT_EQ(gfn_PrintCin(2), kTrue);
    EXPECT_EQ(Rows(1).front()[0], "1");
    EXPECT_EQ(Rows(1).size(), 16u);
}

TEST_F(ReportTest, SupervisionFactorsOneBandEachWithItsGroups) {
    EXPECT_EQ(gfn_PrintSvrcFact(), kTrue);
    const auto& d = Reports.Reports.at(0).Data;
    ASSERT_EQ(d.Rows.size(), 4u);
    ASSERT_EQ(d.Columns.size(), 80u);
    struct Case {
        size_t Row;
        const char* Column;
        std::string Want;
    } cases[] = {
        {0, "Name", "Fact '1'"},
        {0, "Fact1", " 1" + Blanks(12) + " 8"},  // RM 1 and 8
        {0, "Fact2", "Yes"},                     // EV 5 counts as set
        {0, "Fact3", "No"},
        {0, "Fact5", "  1" + Blanks(27)},
        {0, "Fact42", "  9" + Blanks(3)},  // DS2 bit 0 in the fifth DS text
        {0, "Name1", "No"},                // no control output
        {0, "Fact77", Blanks(28) + " 128"},
        {1, "No", "2"},  // not in use: its number and blanks
        {1, "Name", " "},
        {1, "Fact77", " "},
        {2, "Name", " "},
        {2, "Name1", "Out 'A' 2"},
        {3, "Name1", " "},  // an output the project does not hold
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.Row, c.Column), c.Want) << c.Row << " " << c.Column;
    }
    // The group captions stand on every band as well as in the page header.
    EXPECT_EQ(Caption("sctDtl", "lblItem21"), "Control input faults");
    EXPECT_EQ(Caption("sctHdr", "lblItem8"), "Control output");
}

// The pattern blocks on the rich project: numbering over units, rows not in use, source
// pairs and the fixed-width zone, amplifier and output lines.
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/reports/ReportBuilders.h"

namespace {

using Row_t = std::vector<std::string>;

Row_t Slice(const Row_t& row, size_t from, size_t count) {
    return Row_t(row.begin() + static_cast<std::ptrdiff_t>(from),
                 row.begin() + static_cast<std::ptrdiff_t>(from + count));
}

}  // namespace

TEST_F(ReportTest, ControlOutputPatternsNumberEveryRowOverTheUnits) {
    EXPECT_EQ(gfn_PrintCoutPtn(0), kTrue);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Slice(rows[0], 0, 2), (Row_t{"1", "Cout P1"}));
    EXPECT_EQ(rows[0][2], std::string(64, ' '));
    // Outputs 1 and 16 on line 1, an empty name as a blank.
    EXPECT_EQ(Slice(rows[1], 0, 4),
              (Row_t{"2", " ", "   1" + std::string(56, ' ') + "  16", std::string(64, ' ')}));
    EXPECT_EQ(rows[2][0], "3");  // not in use: its number and blanks
    EXPECT_EQ(Slice(rows[2], 1, 9), Row_t(9, " "));
    EXPECT_EQ(rows[3][3], "  17" + std::string(60, ' '));  // output 17 opens line 2
    EXPECT_EQ(rows[3][9], std::string(60, ' ') + " 128");
    EXPECT_EQ(Slice(rows[4], 0, 2), (Row_t{"5", "Unit 2"}));
    EXPECT_EQ(gfn_PrintCoutPtn(2), kTrue);
    EXPECT_EQ(Rows(1).front()[0], "1");
    EXPECT_EQ(gfn_PrintCoutPtn(7), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

// Kinds 18 and 19 from one table: (report, row, first six fields, zone line 1, zone line 2).
TEST_F(ReportTest, InterruptAndEvPatternsShowTheirSourcePair) {
    struct Case {
        int16_t (*Build)(int32_t);
        size_t Row;
        Row_t Head;
        std::string Zone1, Zone2;
    } cases[] = {
        {gfn_PrintIntPtn,
         0,
         {"1", "Int '1'", "1", "BGM 'One'"},
         "  1" + std::string(24, ' ') + " 10",
         std::string(30, ' ')},  // zones above 80 (Zone11) never print
        {gfn_PrintIntPtn,
         1,
         {"2", "No source", " ", " "},
         std::string(30, ' '),
         std::string(30, ' ')},
        {gfn_PrintIntPtn, 2, {"3", " ", " ", " "}, " ", " "},  // Use Null: not in use
        {gfn_PrintEvPtn,
         0,
         {"1", "EV P1", "2", "Fire 'B'"},
         std::string(30, ' '),
         " 11" + std::string(27, ' ')},
        // Message 2 of the pattern's own unit.
        {gfn_PrintEvPtn,
         1,
         {"2", "EV U2", "2", "Unit2 EV 2"},
         std::string(30, ' '),
         std::string(30, ' ')},
    };
    size_t report = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(c.Build(0), kTrue);
        const auto rows = Rows(report++);
        const Row_t& r = rows.at(c.Row);
        ASSERT_EQ(r.size(), 20u);
        EXPECT_EQ(Slice(r, 0, 4), c.Head) << c.Row;
        EXPECT_EQ(r[4], c.Zone1) << c.Row;
        EXPECT_EQ(r[5], c.Zone2) << c.Row;
    }
    // Zone 80 closes line 8; output 1 opens the first output line.
    EXPECT_EQ(Rows(0)[0][11], std::string(27, ' ') + " 80");
    EXPECT_EQ(Rows(0)[0][12], "   1" + std::string(60, ' '));
    EXPECT_EQ(Reports.Reports[3].Layout.Section("sctDtl").Find("txtItem3")->DataField, "EVNo");
}

TEST_F(ReportTest, VolumePatternsNameTheSourceOrTheAmplifiers) {
    EXPECT_EQ(gfn_PrintVolPtn(0), kTrue);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Slice(rows[0], 0, 5), (Row_t{"1", "Vol P1", "1", "BGM 'One'", " "}));
    EXPECT_EQ(Slice(rows[1], 0, 5),
              (Row_t{"2", "Vol out", " ", " ", "  1" + std::string(27, ' ')}));
    EXPECT_EQ(rows[1][11], std::string(27, ' ') + " 80");
}

TEST_F(ReportTest, BasePatternsPackTheirBgmSourcesIntoBlocks) {
    EXPECT_EQ(gfn_PrintBasePtn(0), kTrue);
    const auto& d = Reports.Reports.at(0).Data;
    ASSERT_EQ(d.Rows.size(), 2u);
    ASSERT_EQ(d.Columns.size(), 98u);
    struct Case {
        size_t Row;
        const char* Column;
        std::string Want;
    } cases[] = {
        {0, "Name", "Base 'X'"},
        {0, "No1", "1"},
        {0, "Name1", "BGM 'One'"},
        {0, "Zone11", "  1  2" + std::string(21, ' ') + " 10"},
        {0, "No2", "2"},  // slot 3 has no source: the next block is slot 2's
        {0, "Zone21", std::string(12, ' ') + "  5" + std::string(15, ' ')},
        {0, "No3", "4"},
        {0, "Name3", "Hidden"},
        {0, "No4", " "},  // slot 5's source is no BGM source
        {0, "Zone88", " "},
        {0, "Cout1", "   1" + std::string(28, ' ')},
        {0, "Cout16", std::string(28, ' ') + " 128"},
        {1, "Name", "Base Two"},
        {1, "No1", " "},
        {1, "Cout1", std::string(32, ' ')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.Row, c.Column), c.Want) << c.Row << " " << c.Column;
    }
}

// A row without InOut is an output pattern, not a failure of the report.
TEST_F(ReportTest, VolumePatternWithoutInOutIsAnOutputPattern) {
    gsb_ExecProject("UPDATE volptn_tbl SET InOut=NULL WHERE KZId=1 AND VolPtnID=1");
    EXPECT_EQ(gfn_PrintVolPtn(0), kTrue);
    EXPECT_TRUE(Shown().empty());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Its amplifier lines print, its source pair does not.
    EXPECT_EQ(Slice(rows[0], 0, 5), (Row_t{"1", "Vol P1", " ", " ", "  1" + std::string(27, ' ')}));
}

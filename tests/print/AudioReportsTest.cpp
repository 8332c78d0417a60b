// The initial volume and EQ reports on the rich project: the names of the inputs, the three
// amplifier blocks and the EQ amplifiers.
#include <algorithm>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "print/reports/ReportBuilders.h"

namespace {

using Rows_t = std::vector<std::vector<std::string>>;
using Row_t = std::vector<std::string>;

// n amplifiers named "A<p>" with volume p on SF unit 1 in place of the project's own.
void Amplifiers(int n) {
    gsb_ExecProject("PRAGMA foreign_keys=OFF");  // more amplifiers than the project has slots
    gsb_ExecProject("DELETE FROM amp_tbl");
    for (int p = 1; p <= n; ++p) {
        gsb_ExecProject(
            "INSERT INTO amp_tbl (SFId,SFSlotNo,Name,StandbyFlg,InitVol,EQ,EQBand1,EQBand2,EQBand3,"
            "EQBand4,EQBand5,EQBand6,EQBand7,EQBand8,EQBand9) VALUES (1," +
            std::to_string(p) + ",'A" + std::to_string(p) + "',0," + std::to_string(p) + "," +
            std::to_string(p % 2) + ",0,0,0,0,0,0,0,0,0)");
    }
}

}  // namespace

TEST_F(ReportTest, InputVolumesNameWhatEachInputCarries) {
    EXPECT_EQ(gfn_PrintInitVolM(0), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], (Row_t{"1", "BGM 'One'", "1", "1"}));
    EXPECT_EQ(rows[1], (Row_t{"2", "Pager", "2", "2"}));
    EXPECT_EQ(rows[2], (Row_t{"3", "Not connected", "0", "3"}));
    // An RM input module whose slot holds no RM row: a blank, not another RM's name.
    EXPECT_EQ(rows[3], (Row_t{"4", " ", "4", "4"}));
    EXPECT_EQ(rows[4][1], "");               // a source without a name
    EXPECT_EQ(rows[5][1], "Not connected");  // a module code beyond the audio modules
    // EV option 1: the first EV input only.
    EXPECT_EQ(rows[8], (Row_t{"9", "8 messages", "9", "9"}));
    EXPECT_EQ(rows[9][1], "Not connected");
    EXPECT_EQ(rows[10], (Row_t{"11", "Fixed input", "-11", "11"}));
    // Unit 2 numbers its inputs from 1 again; EV option 5 names both EV inputs.
    EXPECT_EQ(rows[11], (Row_t{"1", "Second", "0", "12"}));
    EXPECT_EQ(rows[19][1], "8 messages");
    EXPECT_EQ(rows[20][1], "-");
    EXPECT_EQ(rows[21][3], "22");
    EXPECT_EQ(gfn_PrintInitVolM(2), kTrue);
    EXPECT_EQ(Rows(1).size(), 11u);
}

TEST_F(ReportTest, InputVolumesWithoutEvOption) {
    gsb_ExecProject("UPDATE kz_tbl SET EVOption=0 WHERE KZId=1");
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(gfn_PrintInitVolM(1), kTrue);
    EXPECT_EQ(Rows()[8][1], "Not connected");
    EXPECT_EQ(Rows()[9][1], "Not connected");
}

// Slot 2 of unit 1 holds two RMs: an RM input module there names the first of them.
TEST_F(ReportTest, InputVolumesOfAnRmSlotNameItsFirstRm) {
    gsb_ExecProject("UPDATE kzslot_tbl SET Module=1 WHERE KZId=1 AND KZSlotNo=2");
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(gfn_PrintInitVolM(1), kTrue);
    EXPECT_EQ(Rows()[1][1], "Desk 'A'");
}

TEST_F(ReportTest, AmplifierVolumesStandInThreeBlocksOf35Lines) {
    EXPECT_EQ(gfn_PrintInitVolA(0), kTrue);
    Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 35u);
    EXPECT_EQ(rows[0], (Row_t{"1", "Amp 'L'", "-20", "<null>", "<null>", "<null>", "<null>",
                              "<null>", "<null>", "1"}));
    EXPECT_EQ(rows[2][1], "Amp2");
    EXPECT_EQ(rows[2][2], "5");
    // The first block is filled up with blank lines.
    EXPECT_EQ(rows[3], (Row_t{"<null>", " ", "<null>", "<null>", "<null>", "<null>", "<null>",
                              "<null>", "<null>", "4"}));
    EXPECT_EQ(rows[34][9], "35");
    // Amplifiers: (line, the numbers of its three blocks).
    struct Case {
        int Amps;
        size_t Line;
        Row_t Numbers;
    } cases[] = {
        {40, 0, {"1", "36", "<null>"}},     {40, 4, {"5", "40", "<null>"}},
        {40, 5, {"6", "<null>", "<null>"}}, {80, 9, {"10", "45", "80"}},
        {80, 10, {"11", "46", "<null>"}},   {101, 29, {"30", "65", "100"}},
        {101, 30, {"31", "66", "<null>"}},
    };
    size_t report = 1;
    for (const auto& c : cases) {
        Amplifiers(c.Amps);
        ASSERT_EQ(gfn_PrintInitVolA(0), kTrue);
        rows = Rows(report++);
        ASSERT_EQ(rows.size(), 35u);
        const Row_t& r = rows.at(c.Line);
        EXPECT_EQ((Row_t{r[0], r[3], r[6]}), c.Numbers) << c.Amps << " " << c.Line;
        if (r[3] != "<null>") {
            EXPECT_EQ(r[4], "A" + r[3]);
            EXPECT_EQ(r[5], r[3]);
        }
    }
    gsb_ExecProject("DELETE FROM amp_tbl");
    EXPECT_EQ(gfn_PrintInitVolA(0), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportTest, EqListsOnlyTheAmplifiersThatUseIt) {
    EXPECT_EQ(gfn_PrintEq(0), kTrue);
    EXPECT_EQ(Rows(), (Rows_t{{"1", "Amp 'L'", "-12", "0", "0", "0", "3", "0", "0", "0", "10"}}));
    EXPECT_EQ(Caption("sctHdr", "lblItem13"), "12k");
    EXPECT_EQ(Reports.Reports[0].Layout.Section("sctDtl").Find("txtItem11")->DataField, "EQBand9");
    Amplifiers(5);  // EQ on positions 1, 3 and 5
    EXPECT_EQ(gfn_PrintEq(0), kTrue);
    Rows_t rows = Rows(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ((Row_t{rows[0][0], rows[1][0], rows[2][0]}), (Row_t{"1", "2", "3"}));
    EXPECT_EQ(rows[1][1], "A3");
    EXPECT_EQ(gfn_PrintEq(2), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

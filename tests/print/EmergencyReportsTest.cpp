// The emergency sequence and the emergency control outputs on the rich project.
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/reports/ReportBuilders.h"

namespace {
using Rows_t = std::vector<std::vector<std::string>>;
}  // namespace

TEST_F(ReportTest, EmergencySequenceTwoPhasesAndAnUntimedFirstPhase) {
    EXPECT_EQ(gfn_PrintEmrSeq(), kTrue);
    EXPECT_EQ(Rows(),
              (Rows_t{{"1", "Phase-1", "Fire 'B'", "1 min"}, {"2", "Phase-2", "EV 9", "25"}}));
    // Untimed phase 1: phase 2 keeps only its name. An empty name and EV 0 print blanks.
    gsb_ExecProject("UPDATE emr_tbl SET Phase1_Continue=0,Phase1_Name=NULL,Phase1_EVNo=0");
    EXPECT_EQ(gfn_PrintEmrSeq(), kTrue);
    EXPECT_EQ(Rows(1), (Rows_t{{"1", " ", " ", "Until recovered"}, {"2", "Phase-2", " ", " "}}));
    gsb_ExecProject("DELETE FROM emr_tbl");
    EXPECT_EQ(gfn_PrintEmrSeq(), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportTest, EmergencyOutputsStandOn43LinesOfThreeBlocks) {
    EXPECT_EQ(gfn_PrintEmrCout(), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 43u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "Out 'A' 1", "44", " ", "87", " "}));
    // Position 17 (bit 0 of Cout3): the 17th output of the list, one without a name.
    EXPECT_EQ(rows[16][0], "17");
    EXPECT_EQ(rows[16][1], "");
    EXPECT_EQ(rows[16][3], " ");
    // Line 43: positions 43 and 86, nothing in the third block; 128 is beyond the outputs.
    EXPECT_EQ(rows[42], (std::vector<std::string>{"43", " ", "86", " ", "<null>", "<null>"}));
    EXPECT_EQ(rows[40][4], "127");
    EXPECT_EQ(rows[41], (std::vector<std::string>{"42", " ", "85", " ", "128", " "}));
    gsb_ExecProject("DELETE FROM emr_tbl");
    EXPECT_EQ(gfn_PrintEmrCout(), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportTest, EmergencyPatternsTwoPhasesWithTheirHeadingsOnEveryBlock) {
    EXPECT_EQ(gfn_PrintEmrPtn(), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 34u);
    EXPECT_EQ(rows[0][1], "Emr 'A'");
    EXPECT_EQ(rows[0][2], "  1" + std::string(27, ' '));    // phase 1, zone 1
    EXPECT_EQ(rows[0][17], std::string(27, ' ') + " 80");   // phase 2, zone 80
    EXPECT_EQ(rows[0][18], "   1" + std::string(60, ' '));  // phase 1, output 1
    EXPECT_EQ(rows[0][33], std::string(60, ' ') + " 128");  // phase 2, output 128
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][2], " ");  // not in use
    EXPECT_EQ(Caption("sctDtl", "lblItem8"), "Phase 2");
}

// Kinds 14 and 15 from one table: each numbers its own range from 1.
TEST_F(ReportTest, EmergencyPatternsBeyondFiftyWithTheirEvMessage) {
    struct Case {
        int16_t Kind;
        Rows_t Heads;  // No, Name, EVNo, Name1 of each row
        std::string FirstZoneLine;
    } cases[] = {
        {14, {{"1", "EX 51", "9", "EV 9"}, {"2", " ", " ", " "}}, "     2" + std::string(24, ' ')},
        {15, {{"1", "EX 101", " ", " "}}, std::string(30, ' ')},
    };
    size_t report = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(gfn_PrintEmrPtnEX(c.Kind), kTrue);
        const Rows_t rows = Rows(report++);
        ASSERT_EQ(rows.size(), c.Heads.size()) << c.Kind;
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 20u);
            EXPECT_EQ(Rows_t::value_type(rows[r].begin(), rows[r].begin() + 4), c.Heads[r]);
        }
        EXPECT_EQ(rows[0][4], c.FirstZoneLine) << c.Kind;
        EXPECT_EQ(Caption("sctHdr", "lblItem1", report - 1),
                  c.Kind == 14 ? "Emergency patterns 51 to 100" : "Emergency patterns 101 to 150");
    }
    // Only phase 1 prints: pattern 101's phase-2 output 128 does not.
    EXPECT_EQ(Rows(1)[0][19], std::string(64, ' '));
}

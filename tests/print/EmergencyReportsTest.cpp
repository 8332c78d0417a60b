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

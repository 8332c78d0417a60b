#include <gmock/gmock.h>

#include "CheckFixture.h"
#include "checks/CnfgChkModel.h"
#include "checks/CnfgChkRecords.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "support/ReportProject.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class CnfgChkTest : public CheckTest {
  protected:
    void SetUp() override {
        CheckTest::SetUp();
        unit.Mode = 0;
        ASSERT_TRUE(g_ProjectDb.IsOpen());
        gsb_FillReportProject(ReportProjectSize::Rich);
        g_Caption = fn_Captions();
    }
    static std::vector<std::string> fn_Captions() {
        std::vector<std::string> rows = {"Title", "RM", "KZ", "SF", "R0", "R1", "R2", "Expl"};
        for (const char* h :
             {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}) {
            rows.push_back(h);
        }
        for (const char* t : {"Start", "Cancel", "RM-", "Present", "Device", "Units", "KZ", "Unit",
                              "Slot", "Module", "SF-", "Present", "Slot", "Module", "State"}) {
            rows.push_back(t);
        }
        return rows;
    }
    // The unit's reply payload (after the two codes) reporting exactly the project.
    static Bytes fn_Matching() {
        Bytes p;
        for (size_t k = 1; k < 10; ++k)
            p.push_back(g_CnfgChkKz[k]);
        for (size_t s = 0; s < 8; ++s) {
            p.push_back(g_CnfgChkSf[s][0]);
            for (size_t m = 0; m < 10; ++m) {
                p.push_back(g_CnfgChkSf[s][m + 1]);
                p.push_back(g_CnfgChkSf[s][m + 12]);
            }
        }
        for (size_t r = 0; r < 8; ++r)
            for (size_t j = 0; j < 3; ++j)
                p.push_back(g_CnfgChkRm[r][j]);
        return p;
    }
};

std::vector<int> fn_Bytes(const auto& rec, size_t from, size_t to) {
    return std::vector<int>(rec.begin() + static_cast<long>(from),
                            rec.begin() + static_cast<long>(to));
}

}  // namespace

// The rich project: KZ 1 with slots 3, 2, 0, 1, 18, 99, 0, 0; SF 1 with modules 2, 6, 9, 7,
// 77, 7 and amplifiers in slots 1 (EQ 1) and 3 (EQ 5); SF 2 with nine slot rows, slot 1 an
// amplifier of kind 10 (EQ 0); SF 3 of KZ unit 2; three RMs, the last of KZ unit 2.
TEST_F(CnfgChkTest, TheProjectRecordsFollowTheModel) {
    ASSERT_TRUE(gfn_BuildCnfgChkRecords());
    EXPECT_THAT(fn_Bytes(g_CnfgChkKz, 0, 11), ElementsAre(1, 1, 3, 2, 0, 1, 18, 99, 0, 0, 254));
    EXPECT_THAT(fn_Bytes(g_CnfgChkSf[0], 0, 12),
                ElementsAre(1, 1, 7, 3, 8, 77, 8, 0, 0, 0, 0, 254));
    EXPECT_THAT(fn_Bytes(g_CnfgChkSf[0], 12, 23),
                ElementsAre(1, 254, 5, 254, 254, 254, 254, 254, 254, 254, 254));
    // SF 2 has no row for slot 10: no value, not slot row 0's module.
    EXPECT_THAT(fn_Bytes(g_CnfgChkSf[1], 0, 12),
                ElementsAre(1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 254, 254));
    EXPECT_EQ(g_CnfgChkSf[1][12], 0);
    EXPECT_EQ(g_CnfgChkSf[2][1], 12);
    EXPECT_EQ(g_CnfgChkSf[3][0], 0);
    EXPECT_THAT(fn_Bytes(g_CnfgChkRm[0], 0, 3), ElementsAre(1, 0, 2));
    EXPECT_THAT(fn_Bytes(g_CnfgChkRm[1], 0, 3), ElementsAre(1, 5, 0));
    EXPECT_THAT(fn_Bytes(g_CnfgChkRm[2], 0, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(fn_Bytes(g_CnfgChkRm[3], 0, 3), ElementsAre(0, 254, 254));
}

TEST_F(CnfgChkTest, AmplifierRowsMissingAndRmsPastTheEighth) {
    // An amplifier module without its amplifier row, and eight RMs more (eleven in all).
    gsb_ExecProject("DELETE FROM amp_tbl WHERE SFId = 1 AND SFSlotNo = 3");
    for (int rm = 3; rm <= 10; ++rm) {
        gsb_ExecProject("INSERT INTO rm_tbl VALUES (1,2," + std::to_string(rm) + ",'x'," +
                        std::to_string(rm) + ",0,3,0,0,NULL,0)");
    }
    ASSERT_TRUE(gfn_BuildCnfgChkRecords());
    EXPECT_EQ(g_CnfgChkSf[0][14], 254);
    EXPECT_THAT(fn_Bytes(g_CnfgChkRm[7], 0, 3), ElementsAre(1, 8, 3));
    EXPECT_EQ(g_CnfgChkRm[8][0], 0);
}

TEST_F(CnfgChkTest, AFailedReadIsReportedAndTheDialogDoesNotOpen) {
    for (const char* table : {"rm_tbl", "amp_tbl"}) {
        SCOPED_TRACE(table);
        gsb_ExecProject(std::string("ALTER TABLE ") + table + " RENAME TO gone");
        CnfgChkModel dlg;
        EXPECT_FALSE(dlg.Load());
        gsb_ExecProject(std::string("ALTER TABLE gone RENAME TO ") + table);
    }
}

TEST_F(CnfgChkTest, TheGridsShowLabelsAndTheProjectColumn) {
    CnfgChkModel dlg;
    ASSERT_TRUE(dlg.Load());
    EXPECT_EQ(dlg.Title, "Title");
    EXPECT_EQ(dlg.StartText, "Start");
    const CheckGrid& rm = dlg.Grids[0];
    EXPECT_EQ(rm.Text(0, 3), "d");
    EXPECT_EQ(rm.Text(4, 0), "RM-2");
    EXPECT_EQ(rm.Text(5, 1), "Device");
    EXPECT_EQ(rm.Text(5, 2), "5");  // no CommInf row: the code itself
    EXPECT_EQ(rm.Text(10, 2), "0");
    EXPECT_EQ(rm.Text(11, 2), "254");
    EXPECT_TRUE(rm.At(0, 1).Bold);
    const CheckGrid& kz = dlg.Grids[1];
    EXPECT_EQ(kz.Text(0, 4), "i");
    EXPECT_EQ(kz.Text(3, 0), "KZ");
    EXPECT_EQ(kz.Text(3, 1), "Slot2");
    EXPECT_EQ(kz.Text(1, 2), "Unit");
    EXPECT_EQ(kz.Text(3, 3), "2");
    EXPECT_FALSE(kz.Desc().Enabled);
    const CheckGrid& sf = dlg.Grids[2];
    EXPECT_EQ(sf.Text(0, 5), "o");
    EXPECT_EQ(sf.Text(22, 0), "SF-2");
    EXPECT_EQ(sf.Text(22, 1), "Present");
    EXPECT_EQ(sf.Text(23, 1), "Slot1");
    EXPECT_EQ(sf.Text(24, 1), "Slot1");
    EXPECT_EQ(sf.Text(24, 2), "State");
    EXPECT_EQ(sf.Text(23, 3), "10");
    EXPECT_EQ(sf.Text(0, 4), "n");
    EXPECT_EQ(sf.Text(1, 4), "");
    // All eight blocks are laid out whatever the project holds.
    EXPECT_EQ(sf.Text(148, 0), "SF-8");
    EXPECT_EQ(sf.Text(148, 3), "0");
}

// Missing caption rows leave their controls without text; numbers are still written.
TEST_F(CnfgChkTest, AShortCaptionTableLeavesLabelsEmpty) {
    g_Caption.resize(20);
    CnfgChkModel dlg;
    ASSERT_TRUE(dlg.Load());
    EXPECT_EQ(dlg.StartText, "");
    EXPECT_EQ(dlg.Grids[0].Text(1, 0), "1");
    EXPECT_EQ(dlg.Grids[2].Text(4, 1), "2");
}

TEST_F(CnfgChkTest, AMatchingUnitMarksNothingAndCountsZero) {
    CnfgChkModel dlg;
    ASSERT_TRUE(dlg.Load());
    unit.CnfgPayload = fn_Matching();
    // The unit reports a plain amplifier for kind 10 and a plain input for slot 1's 3 to 18.
    unit.CnfgPayload[9 + 21 * 1 + 1] = 1;
    unit.CnfgPayload[5] = 3;
    dlg.Start();
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg1[11]"));
    EXPECT_THAT(dlg.DiffCnt, ElementsAre("0", "0", "0"));
    EXPECT_THAT(dlg.ResVisible, ElementsAre(true, true, true));
    EXPECT_EQ(dlg.Grids[2].Text(23, 5), "1");
    EXPECT_EQ(dlg.Grids[1].Text(6, 4), "18");
    for (const CheckGrid& g : dlg.Grids) {
        EXPECT_TRUE(g.Visible);
        EXPECT_EQ(g.At(1, g.Cols() - 1).Back, kSysWindow);
    }
}

// The first reply is incomplete and asked again; the whole one marks slot 2 of the KZ unit
// and the state of SF 1 slot 3.
TEST_F(CnfgChkTest, DifferencesAreMarkedAndAStartClearsThem) {
    CnfgChkModel dlg;
    ASSERT_TRUE(dlg.Load());
    unit.CnfgPayload = fn_Matching();
    unit.CnfgPayload[2] = 4;                  // KZ slot 2: project 2
    unit.CnfgPayload[9 + 1 + 2 * 2 + 1] = 6;  // SF 1 slot 3 state: project 5
    dlg.Start();
    ASSERT_TRUE(RunToMessage());
    EXPECT_THAT(Shown(), ElementsAre("msg1[11]"));
    EXPECT_THAT(dlg.DiffCnt, ElementsAre("0", "1", "1"));
    const CheckGrid& kz = dlg.Grids[1];
    EXPECT_EQ(kz.At(3, 0).Fore, kCheckRed);
    EXPECT_EQ(kz.At(9, 0).Fore, kCheckRed);
    EXPECT_EQ(kz.At(3, 2).Fore, kCheckRed);
    EXPECT_EQ(kz.At(3, 3).Back, kCheckRed);
    EXPECT_EQ(kz.At(3, 4).Fore, kSysWindow);
    EXPECT_TRUE(kz.At(3, 4).Bold);
    EXPECT_EQ(kz.At(4, 3).Back, kSysWindow);
    const CheckGrid& sf = dlg.Grids[2];
    EXPECT_EQ(sf.At(21, 0).Fore, kCheckRed);
    EXPECT_EQ(sf.At(22, 0).Fore, kSysWindowText);
    EXPECT_EQ(sf.At(6, 1).Fore, kCheckRed);  // both rows of slot 3
    EXPECT_EQ(sf.At(7, 1).Fore, kCheckRed);
    EXPECT_EQ(sf.At(6, 2).Fore, kSysWindowText);
    EXPECT_EQ(sf.At(7, 2).Fore, kCheckRed);
    EXPECT_EQ(sf.At(7, 5).Back, kCheckRed);
    EXPECT_EQ(sf.At(7, 4).Back, kCheckRed);
    EXPECT_EQ(sf.At(6, 5).Back, kSysWindow);

    unit.CnfgPayload = Bytes(unit.CnfgPayload.size(), 255);  // never complete
    dlg.Start();
    EXPECT_EQ(kz.Text(3, 4), "");
    EXPECT_EQ(kz.Text(3, 3), "2");
    EXPECT_EQ(kz.At(3, 3).Back, kSysWindow);
    EXPECT_EQ(kz.At(3, 0).Fore, kSysWindowText);
    EXPECT_THAT(dlg.ResVisible, ElementsAre(false, false, false));
    EXPECT_FALSE(dlg.QueryUnload());
    ASSERT_TRUE(RunToMessage(400'000'000));
    EXPECT_EQ(Presenter.Boxes.back().Text, "msg3[11]");
    EXPECT_TRUE(dlg.cmdStart.Enabled && dlg.cmdCancel.Enabled);
}

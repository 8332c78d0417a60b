// The initialisers of the working records that other parts of the program fill: topology
// counts, diagram lists, history-log texts, report name lists and configuration-check
// results.
#include <gtest/gtest.h>

#include <vector>

#include "FailureReport.h"
#include "RecordVisit.h"
#include "data/records/CnfgChkInf.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "data/records/LogInf.h"
#include "data/records/PrintLists.h"

using recordtest::Dirty;
using recordtest::VisitFields;

TEST(KzStatusInit, ResetsToOneKzUnitWithOneSfUnitAtEveryPosition) {
    // Members left out here keep their defaults, so the comparison at the end covers the rest of
    // the record as well as the three values set.
    typKzStatus expected{.KzCnt = 1, .SfCnt = 1};
    expected.KzSf[0] = {.SfMax = 8, .SfCnt = 1};
    expected.KzCode.fill(2);

    // A record left by a project of eight KZ units: no count of positions 2 to 8 survives.
    g_KzStatus = Dirty<typKzStatus>();
    gsb_InitKZStatus(g_KzStatus);
    EXPECT_EQ(g_KzStatus, expected);
}

TEST(SfListsInit, EveryListIsLeftWithoutElements) {
    // Pointers to the global lists let one loop fill all eight and a second check them.
    // gsb_InitSFMg takes no argument and works on these globals directly.
    std::vector<typSfMng*> lists = {&g_SfMng,  &g_SfCmdMng, &g_SAmpMng,   &g_AmpMng,
                                    &g_CinMng, &g_CoutMng,  &g_WatariMng, &g_ZoneMng};
    for (typSfMng* list : lists) {
        // The vector and its count are separate state, so both are made non-empty: a reset that
        // handled just one of them would fail below.
        list->Dtl.assign(3, Dirty<typSfDtl>());
        list->Cnt = 3;
    }
    gsb_InitSFMg();
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lists[i]->Cnt, 0);
        EXPECT_TRUE(lists[i]->Dtl.empty());
        EXPECT_EQ(lists[i]->Dtl.capacity(), 0U);  // released, not merely cleared
        EXPECT_THROW((void)lists[i]->Dtl.at(0), std::out_of_range);
    }
}

TEST(LogInfInit, CountsAreZeroAndListsEmpty) {
    // The counts and the text lists are dirtied independently (5 against two texts), so neither
    // can be cleared merely by following the other.
    g_LogInf.Cnt.fill(5);
    for (auto& list : g_LogInf.Lst) {
        list = {"mode", "code"};
    }
    gsb_InitLogInf();
    for (int16_t count : g_LogInf.Cnt) {
        EXPECT_EQ(count, 0);
    }
    for (const auto& list : g_LogInf.Lst) {
        EXPECT_TRUE(list.empty());
    }
}

TEST(PrintInfInit, EveryNameListIsEmptied) {
    int lists = 0;
    // The lambda is generic because the lists may hold different record types, and it takes them
    // by reference so that the globals themselves are filled.
    VisitFields(g_PrintLists, [&](auto& list) {
        list.Rec.resize(2);
        list.Cnt = 2;
        ++lists;
    });
    // 0x2000 is bit 13, so bits 0 to 13 give 14 lists. A list missed by the visit would also be
    // missed by the checks below, hence the hard stop here.
    ASSERT_EQ(lists, 14);  // one list per mask bit 0x1 to 0x2000

    gsb_InitPrintInf();
    VisitFields(g_PrintLists, [](auto& list) {
        EXPECT_EQ(list.Cnt, 0);
        EXPECT_TRUE(list.Rec.empty());
    });
}

namespace {

// Serves the unit, SF and RM records alike: byte 0 must be 0, and each byte after it must hold the
// "no result" value.
template <class Rec>
void ExpectCleared(const Rec& rec) {
    EXPECT_EQ(rec[0], 0);
    for (size_t i = 1; i < rec.size(); ++i) {
        EXPECT_EQ(rec[i], kCnfgChkNoResult) << "byte " << i;
    }
}

// Fills every byte with 0x11, so a record the reset did not reach can be told from a cleared one.
template <class Rec>
std::vector<Rec> DirtyChecks(size_t n) {
    Rec dirty;
    dirty.fill(0x11);
    return std::vector<Rec>(n, dirty);
}

}  // namespace

class ChkInfInit : public FailureReportTest {};

TEST_F(ChkInfInit, ClearsTheUnitAndNineSfAndRmRecords) {
    typCnfgChkKz kz;
    kz.fill(0x11);
    auto sf = DirtyChecks<typCnfgChkSf>(kCnfgChkRecords);
    auto rm = DirtyChecks<typCnfgChkRm>(kCnfgChkRecords);

    gsb_InitChkInf(kz, sf, rm);

    ExpectCleared(kz);
    for (const auto& r : sf) {
        ExpectCleared(r);
    }
    for (const auto& r : rm) {
        ExpectCleared(r);
    }
    EXPECT_TRUE(m_Presenter.Boxes.empty());
}

TEST_F(ChkInfInit, ShortArrayIsClearedToItsEndAndReported) {
    typCnfgChkKz kz;
    auto sf = DirtyChecks<typCnfgChkSf>(4);
    auto rm = DirtyChecks<typCnfgChkRm>(kCnfgChkRecords);

    gsb_InitChkInf(kz, sf, rm);

    for (const auto& r : sf) {
        ExpectCleared(r);
    }
    // The SF records are cleared before the RM records. With 4 SF records the failure comes at the
    // fifth, so the first RM record still holds its fill value.
    EXPECT_EQ(rm[0][1], 0x11);  // the reset stopped where the failure was found
    EXPECT_EQ(ReportedProcedures(), std::vector<std::string>{"gsb_InitChkInf"});
}

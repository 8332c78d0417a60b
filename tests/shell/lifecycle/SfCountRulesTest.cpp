// The unit counts of the variant with editable counts: maxima, the units a KZ count drops,
// and counts brought within their maxima so that eight SF units are never exceeded.
#include <gtest/gtest.h>

#include <numeric>

#include "shell/lifecycle/SfCountRules.h"

namespace {

// Checks the arithmetic that shares eight SF units among up to four KZ units, without a dialog or
// a database. Each row of the table gives a state, one change and the counts and maxima expected
// after it; the test loads the state, calls sb_CtrlSFInf once and compares all four units. A
// second test calls the functions for a single maximum and a single count directly.
struct typCountCase {
    const char* what;
    int16_t kzCnt;
    std::array<int16_t, 4> before;
    // 0 changes the KZ count to value; 1 to 4 sets the SF count of that KZ unit.
    int16_t which;
    int16_t value;
    std::array<int16_t, 4> counts;
    std::array<int16_t, 4> maxima;
};

TEST(SfCountRulesTest, CountChangesKeepEveryUnitBetweenOneAndItsMaximum) {
    // A maximum is 8 less the counts of the units before and less one for each unit after. Raising
    // unit 1 to 5 beside a unit 2 of 5 gives maxima 8 - 1 = 7 and 8 - 5 = 3, so unit 2 drops to 3.
    const typCountCase cases[] = {
        {"one KZ unit takes up to eight", 1, {1, 0, 0, 0}, 1, 5, {5, 0, 0, 0}, {8, 0, 0, 0}},
        {"a second KZ unit gets one", 1, {5, 0, 0, 0}, 0, 2, {5, 1, 0, 0}, {7, 3, 0, 0}},
        {"four units leave one for each other", 1, {1, 0, 0, 0}, 0, 4, {1, 1, 1, 1}, {5, 5, 5, 5}},
        // With the bounds taken as written, c2 would be clamped to -2 here.
        {"growing the KZ count lowers later units",
         2,
         {5, 3, 0, 0},
         0,
         4,
         {5, 1, 1, 1},
         {5, 1, 1, 1}},
        {"raising unit 1 lowers unit 2", 2, {2, 5, 0, 0}, 1, 5, {5, 3, 0, 0}, {7, 3, 0, 0}},
        {"a lower KZ count clears the units dropped",
         4,
         {2, 2, 2, 2},
         0,
         2,
         {2, 2, 0, 0},
         {7, 6, 0, 0}},
        {"unit 3 changes nothing before it", 3, {2, 2, 1, 0}, 3, 4, {2, 2, 4, 0}, {6, 5, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        typKzStatus status;
        gsb_InitKZStatus(status);
        status.KzCnt = c.kzCnt;
        typSfCntOptions options{};
        for (size_t k = 0; k < 4; ++k) {
            status.KzSf[k].SfCnt = c.before[k];
            // Options count from zero, so an absent unit and a unit of one both stand at 0; only
            // SfCnt tells them apart.
            options[k] = static_cast<int16_t>(c.before[k] > 0 ? c.before[k] - 1 : 0);
        }
        sb_CtrlSFInf(status, options, c.which, c.value);
        int16_t total = 0;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(status.KzSf[k].SfCnt, c.counts[k]) << "unit " << k + 1;
            EXPECT_EQ(status.KzSf[k].SfMax, c.maxima[k]) << "unit " << k + 1;
            EXPECT_EQ(options[k], c.counts[k] > 0 ? c.counts[k] - 1 : 0) << "unit " << k + 1;
            total = static_cast<int16_t>(total + status.KzSf[k].SfCnt);
        }
        EXPECT_LE(total, 8);
    }
}

TEST(SfCountRulesTest, MaximaAndOptionCounts) {
    typKzStatus s;
    s.KzCnt = 4;
    s.KzSf[0].SfCnt = 2;
    s.KzSf[1].SfCnt = 1;
    s.KzSf[2].SfCnt = 3;
    s.KzSf[3].SfCnt = 1;
    EXPECT_EQ(fn_GetSFMax(s, 1), 5);
    EXPECT_EQ(fn_GetSFMax(s, 2), 8 - (2 + 1 + 1));
    // Unit 3 has 2 + 1 before it and one kept for unit 4; its own count of 3 plays no part.
    EXPECT_EQ(fn_GetSFMax(s, 3), 8 - (2 + 1 + 1));
    EXPECT_EQ(fn_GetSFMax(s, 4), 8 - (2 + 1 + 3));
    // A unit beyond KzCnt gets no SF units.
    EXPECT_EQ(fn_GetSFMax(s, 5), 0);
    // An option of -1 counts as none; otherwise the count is the index plus one.
    EXPECT_EQ(fn_GetSFCnt(-1), 0);
    EXPECT_EQ(fn_GetSFCnt(4), 5);
}

}  // namespace

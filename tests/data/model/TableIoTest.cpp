// The read and write mechanism of the table readers and changed-row writers, driven by select
// and update stand-ins so that every outcome can be forced.
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "data/model/TableIo.h"
#include "platform/RuntimeFault.h"

namespace {

class TableIoTest : public ModelTest {};

TEST_F(TableIoTest, ReaderGivesTheCountOrZeroAndLogsOnlyDatabaseErrors) {
    std::vector<int> rows;
    auto select = [](int result, int fill) {
        return [=](std::vector<int>& r) {
            r.assign(static_cast<size_t>(fill), 1);
            return result;
        };
    };
    EXPECT_EQ(gfn_ReadTable("gfn_ReadAmp", rows, 3, 100, select(2, 2)), 2);
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(gfn_ReadTable("gfn_ReadAmp", rows, 3, 100, select(-1, 0)), 0);
    EXPECT_EQ(gfn_ReadTable("gfn_ReadCIn", rows, 3, 200, select(0, 0)), 0);
    EXPECT_TRUE(LogLines().empty());

    // The failing select leaves one row behind; the reader must empty the vector so that no caller
    // uses it.
    EXPECT_EQ(gfn_ReadTable("gfn_ReadAmp", rows, 3, 100, select(-2, 1)), 0);
    EXPECT_TRUE(rows.empty());
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1U);
    // The log line carries the log number and the key given to the reader, here 100 and 3.
    EXPECT_NE(lines[0].find("\"log 100\",7,3,0"), std::string::npos) << lines[0];

    // The base patterns keep the rows their select completed.
    EXPECT_EQ(gfn_ReadTable("gfn_ReadBasePtn", rows, 3, 320, select(0, 20), true), 0);
    EXPECT_EQ(rows.size(), 20U);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(TableIoTest, ReaderFailureIsReportedAndGivesZero) {
    std::vector<int> rows;
    // A fault thrown by the select does not reach the caller: it becomes one message box naming
    // the reader, and the result is 0.
    EXPECT_EQ(gfn_ReadTable("gfn_ReadRM", rows, 1, 110,
                            [](std::vector<int>&) -> int { throw RuntimeFault(9, "bad"); }),
              0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("gfn_ReadRM"), std::string::npos);
}

TEST_F(TableIoTest, WriterUpdatesFlaggedRowsAndReportsFailuresOnce) {
    std::vector<int> rows = {10, 20, 30, 40};
    // Only -1 selects a row, so the 1 leaves row 30 out.
    const std::vector<int16_t> flags = {-1, -1, 1, -1};
    std::vector<int> written;
    // The row is recorded before the failure is returned, so 20 appears among the written rows
    // although its update fails.
    auto update = [&](int& r) {
        written.push_back(r);
        return r == 20 ? -2 : 0;
    };
    // A failed update does not end the loop: 40 is still written after 20 fails, and its success
    // does not replace the -2.
    EXPECT_EQ(gfn_WriteTable("gsb_WriteRM", rows, 4, typRowFlags{.PerRow = flags}, 2, 111, update),
              -2);
    EXPECT_EQ(written, (std::vector<int>{10, 20, 40}));
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("\"log 111\",7,2,0"), std::string::npos) << lines[0];
    EXPECT_EQ(g_DbErrFlag, 1);

    written.clear();
    // With a count of 0 no flag is looked at, and the earlier failure does not carry over into the
    // result or the log.
    EXPECT_EQ(gfn_WriteTable("gsb_WriteRM", rows, 0, typRowFlags{.PerRow = flags}, 2, 111, update),
              0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(LogLines().size(), 1U);
}

TEST_F(TableIoTest, WriterFromAStartRowAndWithOneFlagForAll) {
    std::vector<int> rows(30);
    // Row values equal their indexes, so the written list shows directly which rows were reached.
    for (int i = 0; i < 30; ++i) {
        rows[i] = i;
    }
    std::vector<int16_t> flags(8, 0);
    flags[0] = -1;
    flags[3] = -1;
    std::vector<int> written;
    auto update = [&](int& r) {
        written.push_back(r);
        return 0;
    };
    // Flags 0 and 3 are offset by the start row, giving rows 16 and 19; start then becomes 16 + 8
    // = 24.
    int16_t start = 16;
    EXPECT_EQ(gfn_WriteTable("gsb_WriteBaseZone", rows, 8, typRowFlags{.PerRow = flags}, 1, 381,
                             update, &start),
              0);
    EXPECT_EQ(written, (std::vector<int>{16, 19}));
    EXPECT_EQ(start, 24);

    written.clear();
    // In single mode the one flag decides for all counted rows: 0 writes none, -1 writes both rows
    // of a count of 2.
    EXPECT_EQ(gfn_WriteTable("gsb_WriteEmr", rows, 1, typRowFlags{.All = 0, .Single = true}, 1, 371,
                             update),
              0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(gfn_WriteTable("gsb_WriteEmr", rows, 2, typRowFlags{.All = -1, .Single = true}, 1,
                             371, update),
              0);
    EXPECT_EQ(written, (std::vector<int>{0, 1}));
}

TEST_F(TableIoTest, WriterStoppedByAFailureKeepsEarlierRowsAndSaysSo) {
    std::vector<int> rows = {1, 2, 3};
    const std::vector<int16_t> flags = {-1, -1};  // one flag short
    std::vector<int> written;
    // The missing third flag stops the writer with -2, but rows 1 and 2 have already gone to the
    // update and are not taken back.
    EXPECT_EQ(gfn_WriteTable("gsb_WriteAmp", rows, 3, typRowFlags{.PerRow = flags}, 1, 101,
                             [&](int& r) {
                                 written.push_back(r);
                                 return 0;
                             }),
              -2);
    EXPECT_EQ(written, (std::vector<int>{1, 2}));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // Searching backwards from position 0 can match only there, so this checks that the text
    // begins with the phrase.
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("Failure in gsb_WriteAmp.", 0), 0U)
        << Presenter.Boxes[0].Text;
    EXPECT_TRUE(LogLines().empty());  // no database report after a run-time failure
}

}  // namespace

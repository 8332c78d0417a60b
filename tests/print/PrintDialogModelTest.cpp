// The print dialog's list after trimming by the EV option, row to kind, the orientation
// label, and what running a row does to the print mode and the new-file flag.
#include <gtest/gtest.h>

#include <vector>

#include "data/db/DbGlobals.h"
#include "print/front/PrintDialogModel.h"

extern int16_t g_PrintMode;

namespace {

// Makes every kind available, so that the tests using it see the trimming alone.
bool All(int16_t) {
    return true;
}

// Each pair is a row and the kind expected there; kind -1 means that the list has no such row.
struct TrimCase {
    int32_t EvOption;
    int16_t Rows;
    std::vector<std::pair<int16_t, int16_t>> RowToKind;
};

TEST(PrintDialogModel, RowsAndKindsByEvOption) {
    // Untrimmed, the kinds run from 0 to 30. Option 1 drops kinds 14 and 15, so row 14 holds kind
    // 16 and 29 rows remain; option 3 drops 12 and 13 instead; options 0 and 7 drop all four,
    // which leaves 27 rows.
    const std::vector<TrimCase> cases = {
        {1, 29, {{0, 0}, {13, 13}, {14, 16}, {27, 29}, {28, 30}, {29, -1}}},
        {3, 29, {{11, 11}, {12, 14}, {13, 15}, {14, 16}, {28, 30}}},
        {0, 27, {{11, 11}, {12, 16}, {25, 29}, {26, 30}, {27, -1}, {-1, -1}}},
        {7, 27, {{12, 16}, {25, 29}, {26, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.EvOption);
        const PrintDialogModel model(c.EvOption, All);
        EXPECT_EQ(model.RowCount(), c.Rows);
        for (const auto& [row, kind] : c.RowToKind) {
            EXPECT_EQ(model.KindOfRow(row), kind) << "row " << row;
            // The way back from kind to row is checked just for rows that exist.
            if (kind >= 0) {
                EXPECT_EQ(model.RowOfKind(kind), row);
            }
        }
    }
    // A kind trimmed from the list has no row, rather than the row of its neighbour.
    EXPECT_EQ(PrintDialogModel(1, All).RowOfKind(14), -1);
    EXPECT_EQ(PrintDialogModel(3, All).RowOfKind(13), -1);
    EXPECT_EQ(PrintDialogModel(0, All).RowOfKind(15), -1);
}

TEST(PrintDialogModel, InitialRowAndOrientation) {
    for (int32_t ev : {0, 1, 3}) {
        const PrintDialogModel model(ev, All);
        // InitialRow takes a print mode: 3 comes back on the diagram's row wherever trimming has
        // moved it, while 2 and -1 start at the top.
        EXPECT_EQ(model.KindOfRow(model.InitialRow(3)), kKindDiagram);
        EXPECT_EQ(model.InitialRow(2), 0);
        EXPECT_EQ(model.InitialRow(-1), 0);
        EXPECT_EQ(model.OrientationLabel(model.RowOfKind(kKindKeyLabels)), 2);
        EXPECT_EQ(model.OrientationLabel(model.RowOfKind(kKindDiagram)), 1);
        EXPECT_EQ(model.OrientationLabel(0), 1);
    }
}

// Resets the global print state around each test and supplies the two callbacks that Run may call.
// Both note the print mode at the moment of the call, which shows that Run sets it beforehand.
class PrintDialogRun : public ::testing::Test {
  protected:
    void SetUp() override {
        g_PrintMode = -1;
        // Starts at 1 so that a test can see Run clear it.
        g_PrintOneRm = 1;
        g_NewUploadFile = 0;
        g_NewUploadFileKeep = 0;
    }
    void TearDown() override {
        g_PrintMode = -1;
        g_PrintOneRm = 0;
        g_NewUploadFile = 0;
        g_NewUploadFileKeep = 0;
    }
    // A report that writes rows, as the builders do: each write copies the kept flag into
    // the project's new-file flag.
    std::function<void(int16_t)> Report = [this](int16_t kind) {
        Reports.push_back(kind);
        ModeSeen = g_PrintMode;
        g_NewUploadFile = g_NewUploadFileKeep;
    };
    std::function<void()> Selection = [this] {
        ++Selections;
        ModeSeen = g_PrintMode;
    };
    std::vector<int16_t> Reports;
    int Selections = 0;
    int16_t ModeSeen = 0;
};

TEST_F(PrintDialogRun, ReportsDiagramAndKeyLabels) {
    const PrintDialogModel model(0, All);
    // Row 12 is kind 16 under option 0: the report receives the kind, not the row.
    EXPECT_EQ(model.Run(12, Report, Selection), kPrintStay);
    EXPECT_EQ(Reports, std::vector<int16_t>{16});
    EXPECT_EQ(ModeSeen, 2);
    EXPECT_EQ(g_PrintMode, 2);

    EXPECT_EQ(model.Run(model.RowOfKind(kKindKeyLabels), Report, Selection), kPrintStay);
    EXPECT_EQ(Selections, 1);
    EXPECT_EQ(ModeSeen, 4);
    EXPECT_EQ(g_PrintOneRm, 0);

    // The diagram calls neither callback: the counts stay at one each, and mode 3 with kPrintClose
    // is all that the caller gets.
    EXPECT_EQ(model.Run(model.RowOfKind(kKindDiagram), Report, Selection), kPrintClose);
    EXPECT_EQ(g_PrintMode, 3);
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Selections, 1);
}

TEST_F(PrintDialogRun, NewFileFlagIsLeftAsItWasAlsoWhenTheReportFails) {
    const PrintDialogModel model(1, All);
    for (int16_t flag : {0, 1}) {
        // The two flags always differ here. With flag 0 and kept flag 1, the report's copy would
        // leave 1 in the project's flag if Run did not guard it.
        g_NewUploadFile = flag;
        g_NewUploadFileKeep = 1 - flag;
        model.Run(3, Report, Selection);
        EXPECT_EQ(g_NewUploadFile, flag);
        EXPECT_EQ(g_NewUploadFileKeep, 1 - flag);
    }
    g_NewUploadFile = 1;
    g_NewUploadFileKeep = 0;
    const auto failing = [](int16_t) {
        g_NewUploadFile = g_NewUploadFileKeep;
        throw std::runtime_error("report failed");
    };
    // The exception must reach the caller, and both flags must still be back at their values from
    // before the run.
    EXPECT_THROW(model.Run(0, failing, Selection), std::runtime_error);
    EXPECT_EQ(g_NewUploadFile, 1);
    EXPECT_EQ(g_NewUploadFileKeep, 0);
}

TEST_F(PrintDialogRun, KindsWithoutBuilderAreDisabledAndDoNothing) {
    const PrintDialogModel model(0, [](int16_t kind) { return kind <= 8; });
    EXPECT_TRUE(model.RowEnabled(8));
    EXPECT_FALSE(model.RowEnabled(9));
    EXPECT_FALSE(model.RowEnabled(model.RowOfKind(kKindDiagram)));
    EXPECT_FALSE(model.RowEnabled(-1));
    // Running a disabled row leaves even the print mode at its -1 from SetUp, and no report is
    // called.
    EXPECT_EQ(model.Run(model.RowOfKind(kKindDiagram), Report, Selection), kPrintStay);
    EXPECT_EQ(model.Run(9, Report, Selection), kPrintStay);
    EXPECT_EQ(g_PrintMode, -1);
    EXPECT_TRUE(Reports.empty());
}

}  // namespace

// The report kinds on the maximal project, and the program's presenter switch that writes
// PDF files in place of the preview.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/engine/QtReportPresenters.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportKinds.h"
#include "ui/QtTestApp.h"

namespace {

class ReportMaximalTest : public ReportTest {
  protected:
    ReportProjectSize Size() const override { return ReportProjectSize::Maximal; }
};

}  // namespace

TEST_F(ReportMaximalTest, EveryKindBindsAllItsRows) {
    // Kind: rows. Outputs beyond 128 stay off the sheet; EV option 3 lists all 16 messages.
    const std::map<int16_t, size_t> rows = {
        {0, 7},    {1, 7},     {2, 56},   {3, 28},   {4, 28},   {5, 56},   {6, 43},   {7, 112},
        {8, 224},  {9, 77},    {10, 35},  {11, 168}, {12, 2},   {13, 50},  {14, 50},  {15, 50},
        {16, 43},  {17, 350},  {18, 350}, {19, 140}, {20, 350}, {21, 350}, {22, 315}, {23, 3080},
        {24, 448}, {25, 2240}, {26, 49},  {27, 280}, {28, 1000}};
    for (const auto& k : gfn_ReportKinds()) {
        ASSERT_EQ(gfn_RunReportKind(k.Kind), kTrue) << k.Builder;
        ASSERT_EQ(rows.count(k.Kind), 1u) << k.Builder;
        EXPECT_EQ(Reports.Reports.back().Data.Rows.size(), rows.at(k.Kind)) << k.Builder;
    }
    EXPECT_TRUE(Shown().empty());
    // Line 43 of the output sheet: outputs 43 and 86 and an empty third block.
    const auto& sheet = Reports.Reports[6].Data.Rows;
    EXPECT_EQ(*sheet[42][2], "86");
    EXPECT_FALSE(sheet[42][4].has_value());
    EXPECT_EQ(*sheet[41][4], "128");
}

// Pages on A4 landscape as the band heights give them: (kind, pages, bands on the first
// page, bands on the last page), a band counted by its first text box.
TEST_F(ReportMaximalTest, BandsPerPageFollowTheirHeights) {
    struct Case {
        int16_t Kind;
        size_t Pages, First, Last;
    } cases[] = {
        {21, 70, 5, 5},    // 350 volume patterns, five bands a page
        {20, 350, 1, 1},   // base patterns, one band a page
        {22, 315, 1, 1},   // supervision factors, one band a page
        {16, 1, 43, 43},   // the emergency output sheet: its 43 lines on one page
        {25, 70, 32, 32},  // 70 day programs of 32 rows, a program a page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        ASSERT_EQ(gfn_RunReportKind(c.Kind), kTrue);
        const auto& pages = Reports.Reports.back().Pages;
        ASSERT_EQ(pages.size(), c.Pages);
        auto bands = [](const RptPage& page) {
            return static_cast<size_t>(
                std::count_if(page.Items.begin(), page.Items.end(),
                              [](const RptDrawItem& it) { return it.Name == "txtItem1"; }));
        };
        EXPECT_EQ(bands(pages.front()), c.First);
        EXPECT_EQ(bands(pages.back()), c.Last);
    }
}

TEST_F(ReportTest, TheProgramsPresenterWritesPdfWhenATestNamesAFolder) {
    gfn_TestApp();
    setenv("TERON_REPORT_PDF_DIR", Folder.Path().c_str(), 1);
    gsb_InstallProgramReportPresenter();
    unsetenv("TERON_REPORT_PDF_DIR");
    const bool built = gfn_PrintKz(0) == kTrue;
    gsb_SetReportPresenter(&Reports);
    EXPECT_TRUE(built);
    EXPECT_TRUE(std::filesystem::exists(Folder.File("dreKz-1.pdf")));
    EXPECT_TRUE(Reports.Reports.empty());
}

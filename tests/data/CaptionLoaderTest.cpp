/*
 * Loads captions from small tables made for the purpose and checks what ends up in the global
 * arrays g_Caption and g_CaptionEN. The fixture creates the tables, opens the database and puts
 * "stale" in both arrays, so a test can tell an array that was replaced from one left alone. A
 * load gives 0 and an empty end marker after the rows, or -2 and an empty array when there is
 * nothing to read. A failure in the middle of a load still gives 0 and shows only in the recorded
 * message box.
 */
#include <string>
#include <vector>

#include "MasterDbTestFixture.h"
#include "data/master/Caption.h"

namespace {

using Texts = std::vector<std::string>;

class CaptionLoaderTest : public MasterDbTest {
  protected:
    void SetUp() override {
        MasterDbTest::SetUp();
        // The rows go in as 3, 1, 2, so a loader that sorted them would be noticed. Only Form1 has
        // all five language columns; the other tables are read in English.
        Exec(
            "CREATE TABLE Form1 (Name_Jap TEXT, Name_Eng TEXT, Name_Ger TEXT, Name_Fra TEXT, "
            "Name_Other TEXT);"
            "INSERT INTO Form1 VALUES ('j3','Third','g3','f3','o3');"
            "INSERT INTO Form1 VALUES ('j1','First','g1','f1','o1');"
            "INSERT INTO Form1 VALUES ('j2','Second','g2','f2','o2');"
            "CREATE TABLE Form1EN (Name_Eng TEXT);"
            "INSERT INTO Form1EN VALUES ('Extra');"
            "CREATE TABLE Empty (Name_Eng TEXT);"
            "CREATE TABLE WithNull (Name_Eng TEXT);"
            "INSERT INTO WithNull VALUES ('Before'); INSERT INTO WithNull VALUES (NULL);"
            "INSERT INTO WithNull VALUES ('After');");
        Open();
        g_Caption = {"stale"};
        g_CaptionEN = {"stale"};
    }
};

TEST_F(CaptionLoaderTest, StoresRowsInStoredOrderWithAnEmptyEndMarker) {
    EXPECT_EQ(gfn_CaptionSelectRs("Form1"), 0);
    EXPECT_EQ(g_Caption, (Texts{"Third", "First", "Second", ""}));
    EXPECT_EQ(g_CaptionEN, Texts{"stale"}) << "the second array is not touched";

    EXPECT_EQ(gfn_CaptionSelectRsEN("Form1EN"), 0);
    EXPECT_EQ(g_CaptionEN, (Texts{"Extra", ""}));
    EXPECT_EQ(g_Caption.size(), 4U) << "the first array is not touched";
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(CaptionLoaderTest, ReadsTheCurrentLanguageColumn) {
    // Setting 7 is no known language and reads the English column, hence "Third", the first row
    // stored.
    for (auto [lang, first] : std::vector<std::pair<int16_t, std::string>>{
             {kLangJap, "j3"}, {kLangGer, "g3"}, {kLangOther, "o3"}, {7, "Third"}}) {
        gsb_SetLanguage(lang);
        ASSERT_EQ(gfn_CaptionSelectRs("Form1"), 0) << lang;
        EXPECT_EQ(g_Caption.front(), first) << lang;
    }
}

TEST_F(CaptionLoaderTest, WithoutRowsGivesMinusTwoAndNoElements) {
    struct Case {
        std::string Key;
        std::string Column;
    };
    // A table without rows, a table that does not exist and a column the table lacks all give the
    // same result, so a caller cannot tell them apart by it.
    for (const auto& c : std::vector<Case>{{"Empty", "Name_Eng"},
                                           {"NoSuchTable", "Name_Eng"},
                                           {"Form1", "Name_Xyz"},
                                           {"Form1", ""}}) {
        // Set directly to reach columns that no language setting would name. The arrays are
        // refilled each time to show that a failed load empties them.
        g_NameCol = c.Column;
        g_Caption = {"stale"};
        g_CaptionEN = {"stale"};
        EXPECT_EQ(gfn_CaptionSelectRs(c.Key), -2) << c.Key << "/" << c.Column;
        EXPECT_TRUE(g_Caption.empty()) << c.Key << "/" << c.Column;
        EXPECT_EQ(gfn_CaptionSelectRsEN(c.Key), -2) << c.Key << "/" << c.Column;
        EXPECT_TRUE(g_CaptionEN.empty()) << c.Key << "/" << c.Column;
    }
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

// "After" is never reached: the load ends at the null cell, and the empty text there looks just
// like an end marker.
TEST_F(CaptionLoaderTest, NullCellStopsTheLoadWithAnEmptyTextInItsPlace) {
    EXPECT_EQ(gfn_CaptionSelectRs("WithNull"), 0);
    EXPECT_EQ(g_Caption, (Texts{"Before", ""}));
    EXPECT_EQ(ReportedProc(), "gfn_CaptionSelectRs");
    ASSERT_EQ(m_Shown.Boxes.size(), 1U);
    EXPECT_NE(m_Shown.Boxes[0].Text.find("(94)"), std::string::npos);

    EXPECT_EQ(gfn_CaptionSelectRsEN("WithNull"), 0);
    EXPECT_EQ(g_CaptionEN, (Texts{"Before", ""}));
    // The second load adds a box of its own, so its report is the last one.
    EXPECT_NE(m_Shown.Boxes.back().Text.find("gfn_CaptionSelectRsEN"), std::string::npos);
}

// The row counter is 16-bit: 32767 rows still get their end marker, a 32768th row is an
// overflow after it has been stored.
TEST_F(CaptionLoaderTest, RowCounterOverflowsPast32767Rows) {
    struct Case {
        int Rows;
        std::string Last;
        std::string Reported;
    };
    // Both cases end with 32768 elements: 32767 rows and the marker, or 32768 rows and no marker.
    // Only the last element and the report tell them apart.
    for (const auto& c :
         std::vector<Case>{{32767, "", ""}, {32768, "T32768", "gfn_CaptionSelectRs"}}) {
        // The recursive query numbers the rows from 1, so the text of the last row, "T32768", also
        // gives the row count.
        Exec(
            "DROP TABLE IF EXISTS Huge; CREATE TABLE Huge (Name_Eng TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < " +
            std::to_string(c.Rows) + ") INSERT INTO Huge SELECT 'T' || i FROM n;");
        Open();
        // Cleared so that a report found below belongs to this case.
        m_Shown.Boxes.clear();
        EXPECT_EQ(gfn_CaptionSelectRs("Huge"), 0) << c.Rows;
        ASSERT_EQ(g_Caption.size(), 32768U) << c.Rows;
        EXPECT_EQ(g_Caption.back(), c.Last) << c.Rows;
        EXPECT_EQ(ReportedProc(), c.Reported) << c.Rows;
    }
}

}  // namespace

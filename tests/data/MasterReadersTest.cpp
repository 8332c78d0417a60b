/*
 * Checks the functions that read fonts, font sizes, the version and the CommInf and PrintInf texts
 * from the master database. Each test starts from a newly filled file and calls readers whose
 * column comes from the globals g_DatCol and g_PrnCol; gsb_SetLanguage sets these, and some tests
 * set them by hand to a column that does not exist. Missing data gives a default or, for PrintInf,
 * a message of its own, while a value that is there but unreadable gives a failure value and a
 * report in m_Shown.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "MasterDbTestFixture.h"
#include "data/master/MasterFonts.h"
#include "data/master/MasterInfTexts.h"

namespace {

using Texts = std::vector<std::string>;

class MasterReadersTest : public MasterDbTest {
  protected:
    void SetUp() override {
        // The base must run first: it writes the master file and sets m_Path, which Exec needs,
        // and it leaves the database closed until Open.
        MasterDbTest::SetUp();
        // Font Id 1 and CommInf 0/17 stand twice, PrintInf is filled out of order, and several
        // values are NULL. The FontSize value columns have no declared type, so SQLite keeps ' 14
        // ' and '9.5' as texts instead of turning them into numbers.
        Exec(
            "CREATE TABLE Font (Id INTEGER, Dat_Jap TEXT, Dat_Eng TEXT, Dat_Ger TEXT, "
            "Dat_Fra TEXT, Dat_Other TEXT);"
            "INSERT INTO Font VALUES (1,'j','Header One','Kopf','f','o');"
            "INSERT INTO Font VALUES (2,'j','Cells','z','f','o');"
            "INSERT INTO Font VALUES (1,'j','Header Two','Kopf2','f','o');"
            "INSERT INTO Font VALUES (4,'j',NULL,'z','f','o');"
            "CREATE TABLE FontSize (Id INTEGER, Dat_Jap, Dat_Eng, Dat_Ger, Dat_Fra, Dat_Other);"
            "INSERT INTO FontSize VALUES (1,0,10,12,0,0);"
            "INSERT INTO FontSize VALUES (2,0,10.5,11.5,0,0);"
            "INSERT INTO FontSize VALUES (3,0,' 14 ','x',0,0);"
            "INSERT INTO FontSize VALUES (4,0,NULL,40000,0,0);"
            "INSERT INTO FontSize VALUES (5,0,'9.5','-7',0,0);"
            "CREATE TABLE Version (Id INTEGER, Major, Minor, Revision);"
            "INSERT INTO Version VALUES (1,2,0,13);"
            "CREATE TABLE CommInf (InfNo INTEGER, InfDatNo INTEGER, Dat_Jap TEXT, Dat_Eng TEXT, "
            "Dat_Ger TEXT, Dat_Fra TEXT, Dat_Other TEXT);"
            "INSERT INTO CommInf VALUES (0,17,'j','Old','g','f','o');"
            "INSERT INTO CommInf VALUES (0,17,'j','Sending','Senden','f','o');"
            "INSERT INTO CommInf VALUES (4,254,'j',NULL,'g','f','o');"
            "CREATE TABLE PrintInf (InfNo INTEGER, InfKind INTEGER, InfDatNo INTEGER, "
            "Prn_Jap TEXT, Prn_Eng TEXT, Prn_Ger TEXT, Prn_Fra TEXT, Prn_Other TEXT);"
            "INSERT INTO PrintInf VALUES (2,0,2,'j','Third','g3','f','o');"
            "INSERT INTO PrintInf VALUES (2,0,0,'j','First','g1','f','o');"
            "INSERT INTO PrintInf VALUES (2,1,0,'j','Other list','g','f','o');"
            "INSERT INTO PrintInf VALUES (2,0,1,'j','Second','g2','f','o');"
            "INSERT INTO PrintInf VALUES (3,0,0,'j','Ok','g','f','o');"
            "INSERT INTO PrintInf VALUES (3,0,1,'j',NULL,'g','f','o');");
        Open();
    }
};

TEST_F(MasterReadersTest, FontTakesTheLastRowOfItsIdAndFollowsTheLanguage) {
    EXPECT_EQ(gfn_GetFont(1), "Header Two");
    EXPECT_EQ(gfn_GetFont(2), "Cells");
    EXPECT_EQ(gfn_GetFont(3), "");
    gsb_SetLanguage(kLangGer);
    EXPECT_EQ(gfn_GetFont(1), "Kopf2");
    g_DatCol = "";
    EXPECT_EQ(gfn_GetFont(1), "");
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(MasterReadersTest, FontSizeReadsNumbersAndDefaultsToEleven) {
    struct Case {
        int16_t Lang;
        int16_t Id;
        int16_t Expected;
    };
    for (const auto& c : std::vector<Case>{{kLangEng, 1, 10},
                                           {kLangGer, 1, 12},
                                           {kLangEng, 2, 10},  // 10.5: half to even
                                           {kLangGer, 2, 12},  // 11.5: half to even
                                           {kLangEng, 3, 14},  // a text that reads as a number
                                           {kLangEng, 5, 10},  // the text 9.5
                                           {kLangGer, 5, -7},
                                           {kLangEng, 99, 11},  // no row
                                           {7, 1, 10}}) {       // any other index is English
        gsb_SetLanguage(c.Lang);
        EXPECT_EQ(gfn_GetFontSize(c.Id), c.Expected) << c.Lang << "/" << c.Id;
    }
    // A column the table lacks counts like a missing row: the size falls back to 11 and no box is
    // shown.
    g_DatCol = "Dat_Xyz";
    EXPECT_EQ(gfn_GetFontSize(1), 11);
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(MasterReadersTest, UnreadableValuesAreReportedWithTheReadersName) {
    struct Case {
        const char* Proc;
        std::function<bool()> GaveFailureValue;
    };
    const std::vector<Case> cases = {
        {"gfn_GetFont", [] { return gfn_GetFont(4).empty(); }},
        {"gfn_GetFontSize", [] { return gfn_GetFontSize(4) == 0; }},  // Null
        {"gfn_GetFontSize",
         [] {
             // The column is put back afterwards because the next case needs Dat_Eng, where
             // CommInf row 4/254 is NULL; its German text would read without a failure.
             g_DatCol = "Dat_Ger";
             // 40000 is above 32767, the most a signed 16-bit integer holds. The second read runs
             // only if the first gave 0.
             const bool zero = gfn_GetFontSize(3) == 0 && gfn_GetFontSize(4) == 0;  // "x", 40000
             g_DatCol = "Dat_Eng";
             return zero;
         }},
        {"gfn_GetCommInf", [] { return gfn_GetCommInf(4, 254).empty(); }},
    };
    for (const auto& c : cases) {
        m_Shown.Boxes.clear();
        EXPECT_TRUE(c.GaveFailureValue()) << c.Proc;
        // The Each matcher also accepts an empty list, so the test first makes sure that something
        // was reported.
        ASSERT_FALSE(m_Shown.Boxes.empty()) << c.Proc;
        // Each value read reports itself: two boxes where two values fail.
        EXPECT_THAT(m_Shown.Texts(),
                    testing::Each(testing::StartsWith("Failure in " + std::string(c.Proc) + ".")));
    }
}

TEST_F(MasterReadersTest, VersionJoinsTheThreeNumbersUnpadded) {
    EXPECT_EQ(gfn_GetVersion(), "2.0.13");
    // Exec closes the database before it changes the file, so each change needs a new Open.
    // Without a row of Id 1 the version is empty.
    Exec("UPDATE Version SET Id=2");
    Open();
    EXPECT_EQ(gfn_GetVersion(), "");
    // Brings row 1 back with one part NULL: the whole version is then empty, not joined from the
    // other two.
    Exec("UPDATE Version SET Id=1, Minor=NULL");
    Open();
    EXPECT_EQ(gfn_GetVersion(), "");
    EXPECT_EQ(ReportedProc(), "gfn_GetVersion");
}

TEST_F(MasterReadersTest, CommInfGivesTheLastRowOrTheNumberItself) {
    EXPECT_EQ(gfn_GetCommInf(0, 17), "Sending");
    EXPECT_EQ(gfn_GetCommInf(0, 18), "18");
    EXPECT_EQ(gfn_GetCommInf(1, 17), "17");
    gsb_SetLanguage(kLangGer);
    EXPECT_EQ(gfn_GetCommInf(0, 17), "Senden");
    g_DatCol = "Dat_Xyz";
    EXPECT_EQ(gfn_GetCommInf(0, 255), "255");
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(MasterReadersTest, PrintInfListsComeInDataNumberOrderWithAnEndMarker) {
    Texts texts = {"stale"};
    // The count leaves out the closing empty text, so 3 goes with four entries, and the old
    // content is replaced. The rows were stored as 2, 0, 1, so their order comes from the reader.
    EXPECT_EQ(gfn_GetPrintInf(2, 0, texts), 3);
    EXPECT_EQ(texts, (Texts{"First", "Second", "Third", ""}));
    gsb_SetLanguage(kLangGer);
    EXPECT_EQ(gfn_GetPrintInf(2, 0, texts), 3);
    EXPECT_EQ(texts, (Texts{"g1", "g2", "g3", ""}));
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

TEST_F(MasterReadersTest, MissingPrintInfListShowsItsMessageAndGivesMinusTwo) {
    // Three ways to find nothing: a kind without rows, an unknown column and an empty column name.
    // They end alike, with the list emptied and message 32/1 shown once.
    for (auto [no, kind, col] : std::vector<std::tuple<int16_t, int16_t, std::string>>{
             {2, 5, "Prn_Eng"}, {2, 0, "Prn_Xyz"}, {2, 0, ""}}) {
        g_PrnCol = col;
        m_Shown.Boxes.clear();
        Texts texts = {"stale"};
        EXPECT_EQ(gfn_GetPrintInf(no, kind, texts), -2) << col;
        EXPECT_TRUE(texts.empty()) << col;
        ASSERT_EQ(m_Shown.Boxes.size(), 1U) << col;
        EXPECT_EQ(m_Shown.Boxes[0].Text, "No report texts.");
        EXPECT_TRUE(m_Shown.Boxes[0].BeepedBefore);
    }
}

TEST_F(MasterReadersTest, NullPrintInfTextIsAFailureNotACount) {
    Texts texts;
    EXPECT_EQ(gfn_GetPrintInf(3, 0, texts), -2);
    // The text read before the NULL stays, with an end marker behind it, so the list alone looks
    // complete; a caller has to go by the return value.
    EXPECT_EQ(texts, (Texts{"Ok", ""}));
    EXPECT_EQ(ReportedProc(), "gfn_GetPrintInf");
    EXPECT_EQ(m_Shown.Boxes.size(), 1U) << "the failure report alone, not also message 32/1";
}

}  // namespace

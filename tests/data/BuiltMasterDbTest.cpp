// The master text database as the build delivers it beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/master/MasterInfTexts.h"
#include "data/records/DspCtrlInf.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

namespace {

// Each entry completes a column name after a table's prefix, as "Msg_" + "Ger" gives Msg_Ger, so
// the spelling must match the columns exactly.
const std::vector<std::string> kLanguages = {"Jap", "Eng", "Ger", "Fra", "Other"};

// Names of the caption tables, used as they stand as the table of a query. A table left out of
// this list is not checked by the loop over it.
const std::vector<std::string> kCaptionKeys = {
    "Splash",     "Main",       "CmnDlg",      "CmnDlgEN",   "SystemInf",        "SystemInfZone80",
    "VersionInf", "KZCmd",      "KZProperty",  "SFProperty", "SFPropertyZone80", "RMProperty",
    "RMSW",       "RMSWEN",     "SvrcSet",     "EVMsgSet",   "PriSet",           "TimerSet",
    "EQSet",      "CinSet",     "CinSetEN",    "CoutSet",    "EmrSet",           "PtnSet",
    "InitVolSet", "Options",    "OptionsEN",   "Matrix",     "EventSet",         "Log",
    "View",       "ImpSvrcSet", "Print",       "SvIni",      "GenChk",           "CnfgChk",
    "CnctChk",    "SvChk",      "SvChkZone80", "ComDlg",     "SavPFSet",         "SavPFSetEN"};

// The readers under test take no connection and use the global g_MasterDb, so the fixture opens
// that object on a private copy for each test and closes it again. The language is global too and
// is set at both ends, so no test depends on what ran before it.
class BuiltMasterDbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A copy: the database is opened exclusively and other tests may run at the same time.
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, m_Folder.File("Teron.mdb"));
        gsb_SetLanguage(kLangEng);
        // A fatal failure in SetUp keeps the test body from running, so no test queries a database
        // that did not open.
        ASSERT_EQ(g_MasterDb.OpenDB(m_Folder.File("Teron.mdb")), kTrue);
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the database is closed while
        // m_Folder, which holds its file, still exists.
        g_MasterDb.CloseDB();
        gsb_SetLanguage(kLangEng);
    }

    // Runs one statement given as its parts and returns the first row's first value as text.
    std::string FirstValue(const std::string& sel, const std::string& tbl, const std::string& whr,
                           const std::string& odr) {
        std::unique_ptr<clsRecordSet> rs;
        // A non-fatal check, since ASSERT_EQ cannot be used in a function that returns a value. It
        // is also what catches a failed query: the "<no row>" returned then is not empty and would
        // satisfy the callers that only ask for some text.
        EXPECT_EQ(g_MasterDb.SelectDB(rs, sel, tbl, "", whr, odr), 0)
            << "SELECT " << sel << " FROM " << tbl << " " << whr << " " << odr;
        return rs ? rs->Fields(0).AsTextOrEmpty() : std::string("<no row>");
    }

    TempFolder m_Folder;
    // Collects the message boxes instead of showing them, so a test can prove that a reader
    // reported nothing or read what it reported.
    RecordingPresenter m_Shown;
};

TEST_F(BuiltMasterDbTest, EveryTableAnswersItsReadersQuery) {
    // SELECT Msg_Eng,Icon,Buttons FROM DspMsg WHERE FormID = 0 and MsgNo = 102
    EXPECT_FALSE(
        FirstValue("Msg_Eng,Icon,Buttons", "DspMsg", "FormID = 0 and MsgNo = 102", "").empty());
    // Selecting a constant names no column, so this asks only that CapFile has a row.
    EXPECT_EQ(FirstValue("1", "CapFile", "", ""), "1");
    EXPECT_FALSE(FirstValue("Dat_Eng", "Font", "Id=1", "Id").empty());
    EXPECT_FALSE(FirstValue("Dat_Eng", "FontSize", "Id=1", "Id").empty());
    EXPECT_FALSE(FirstValue("*", "Version", "Id=1", "Id").empty());
    EXPECT_FALSE(
        FirstValue("Prn_Eng", "PrintInf", "InfNo=28 and InfKind=1", "InfNo,InfKind,InfDatNo")
            .empty());
    EXPECT_FALSE(
        FirstValue("Dat_Eng", "CommInf", "InfNo=2 and InfDatNo=2", "InfNo,InfDatNo").empty());
    // The caption tables are filled by the forms that use them; each must answer its query.
    for (const auto& key : kCaptionKeys) {
        for (const auto& lang : kLanguages) {
            std::unique_ptr<clsRecordSet> rs;
            // Only -2 counts as a failure here, while the text tables elsewhere in these tests
            // must give 0. The 42 tables and five languages make 210 queries, and LastError in the
            // message tells why one of them was refused.
            EXPECT_NE(g_MasterDb.SelectDB(rs, "Name_" + lang, key, "", "", ""), -2)
                << "SELECT Name_" << lang << " FROM " << key << ": " << g_MasterDb.LastError();
        }
    }
}

TEST_F(BuiltMasterDbTest, EveryLanguageColumnOfEveryTextTableExists) {
    struct Table {
        std::string Name;
        std::string Prefix;
    };
    // Prefix and language are joined for each query, so PrintInf is asked for Prn_Jap, Prn_Eng and
    // so on. One missing column fails alone and is named in the message.
    for (const auto& t : std::vector<Table>{{"DspMsg", "Msg_"},
                                            {"Font", "Dat_"},
                                            {"FontSize", "Dat_"},
                                            {"CommInf", "Dat_"},
                                            {"PrintInf", "Prn_"}}) {
        for (const auto& lang : kLanguages) {
            std::unique_ptr<clsRecordSet> rs;
            EXPECT_EQ(g_MasterDb.SelectDB(rs, t.Prefix + lang, t.Name, "", "", ""), 0)
                << t.Name << "." << t.Prefix << lang;
        }
    }
    std::unique_ptr<clsRecordSet> rs;
    // Besides the texts, the columns that select a row or describe a message must exist under
    // these names.
    EXPECT_EQ(g_MasterDb.SelectDB(rs, "FormID,MsgNo,Icon,Buttons", "DspMsg", "", "", ""), 0);
    EXPECT_EQ(g_MasterDb.SelectDB(rs, "Id,Major,Minor,Revision", "Version", "", "", ""), 0);
    EXPECT_EQ(g_MasterDb.SelectDB(rs, "InfNo,InfKind,InfDatNo", "PrintInf", "", "", ""), 0);
    EXPECT_EQ(g_MasterDb.SelectDB(rs, "InfNo,InfDatNo", "CommInf", "", "", ""), 0);
}

TEST_F(BuiltMasterDbTest, ReadersGetTheirRowsInEveryLanguageSetting) {
    // A setting outside the five languages reads the English column.
    const std::vector<std::pair<int16_t, std::string>> settings = {
        {0, "Jap"}, {1, "Eng"}, {2, "Ger"}, {3, "Fra"}, {4, "Other"}, {7, "Eng"}, {-1, "Eng"}};
    for (const auto& [lang, column] : settings) {
        // Read straight from the named column before the language is set, so the expected text
        // does not depend on the setting under test. For setting 7 it comes from Dat_Eng, which
        // proves the fallback to English.
        const std::string download =
            FirstValue("Dat_" + column, "CommInf", "InfNo=2 and InfDatNo=2", "");
        gsb_SetLanguage(lang);
        EXPECT_FALSE(gfn_GetFont(1).empty()) << lang;
        EXPECT_FALSE(gfn_GetFont(2).empty()) << lang;
        EXPECT_FALSE(gfn_GetFont(3).empty()) << lang;
        EXPECT_GT(gfn_GetFontSize(1), 0) << lang;
        EXPECT_FALSE(download.empty()) << column;
        // The number asked for is 2, so a text of "2" would mean that only the number came back
        // and no words.
        EXPECT_NE(download, "2") << column;
        EXPECT_EQ(gfn_GetCommInf(2, 2), download) << lang;
        std::vector<std::string> texts;
        EXPECT_GT(gfn_GetPrintInf(28, 1, texts), 0) << lang;
        typMsgRec rec;
        EXPECT_EQ(gfn_MsgCtrlSelectRs(0, 102, rec), 0) << lang;
        EXPECT_EQ(gfn_CaptionSelectRs("Main"), 0) << lang;
        // The size is exact, so a row added to or removed from Main changes this number as well.
        EXPECT_EQ(g_Caption.size(), 112U) << "111 rows and the end marker: " << lang;
    }
    EXPECT_FALSE(gfn_GetVersion().empty());
    // The message part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(m_Shown.Boxes.empty()) << m_Shown.Boxes.front().Text;
}

// The configuration check shows a KZ slot's module code by its model, as the KZ unit
// dialog names it; never the bare number. Model names are the same in every language; the
// empty slot and the code the unit did not report have a word of the language.
TEST_F(BuiltMasterDbTest, EveryKzSlotModuleCodeHasItsModelText) {
    // Several codes share one model, as 3 to 6 all read "N-24", so a text does not lead back to
    // its code. Code 254 is listed here because its "-" is the same in every language.
    const std::vector<std::pair<int, std::string>> models = {
        {1, "KZ-840RA"}, {2, "KZ-840RB"}, {3, "N-24"},  {4, "N-24"},  {5, "N-24"},
        {6, "N-24"},     {7, "N-26"},     {8, "N-62"},  {9, "N-62"},  {10, "N-83"},
        {11, "N-83"},    {12, "H-24"},    {13, "H-24"}, {14, "H-24"}, {15, "H-24"},
        {16, "H-26"},    {17, "H-26"},    {18, "H-83"}, {254, "-"}};
    for (int16_t lang : {0, 1, 2, 3, 4}) {
        gsb_SetLanguage(lang);
        for (const auto& [code, text] : models) {
            EXPECT_EQ(gfn_GetCommInf(6, static_cast<uint8_t>(code)), text) << code << " " << lang;
        }
        // These two are translated, so the loop asks only for some text other than the number
        // itself; the exact words are compared for English alone, after the loop.
        for (int code : {0, 255}) {
            const std::string word = gfn_GetCommInf(6, static_cast<uint8_t>(code));
            EXPECT_FALSE(word.empty()) << code << " " << lang;
            EXPECT_NE(word, std::to_string(code)) << lang;
        }
    }
    gsb_SetLanguage(kLangEng);
    EXPECT_EQ(gfn_GetCommInf(6, 0), "Empty");
    EXPECT_EQ(gfn_GetCommInf(6, 255), "Not reported");
}

// Messages are listed by form and number, and each pair must have a row with a text in all five
// columns. A new message of the data layer has to be added to these lists to be covered.
TEST_F(BuiltMasterDbTest, EveryMessageOfTheDataLayerHasATextInEveryLanguage) {
    struct Msg {
        int16_t FormID;
        int16_t MsgNo;
    };
    std::vector<Msg> messages = {{0, 0},   {0, 1},   {0, 2},  {0, 3},   {0, 4},   {0, 99}, {0, 102},
                                 {0, 110}, {0, 111}, {32, 1}, {99, 10}, {99, 11}, {99, 12}};
    for (int16_t no = 1001; no <= 1005; ++no) {
        messages.push_back({99, no});
    }
    // The table readers and the changed-row writers of the configuration model.
    for (int16_t no : {100, 110, 120, 130, 200, 210, 220, 230, 240, 300, 310, 320, 330,
                       340, 350, 360, 370, 380, 400, 410, 430, 440, 450, 460, 470}) {
        messages.push_back({99, no});
    }
    // Each number is one above one in the list before, as 101 follows 100; 230, 240, 360 and 430
    // have no such partner.
    for (int16_t no : {101, 111, 121, 131, 201, 211, 221, 301, 311, 321, 331,
                       341, 351, 371, 381, 401, 411, 441, 451, 461, 471}) {
        messages.push_back({99, no});
    }
    for (const auto& lang : kLanguages) {
        // The column is set directly rather than through gsb_SetLanguage, so the reader is tested
        // on exactly this column, with no mapping from a language index in between.
        g_MsgCol = "Msg_" + lang;
        for (const auto& m : messages) {
            typMsgRec rec;
            // Fatal, because the checks on the text below mean nothing for a record that was not
            // read.
            ASSERT_EQ(gfn_MsgCtrlSelectRs(m.FormID, m.MsgNo, rec), 0)
                << m.FormID << "/" << m.MsgNo << " " << lang;
            EXPECT_FALSE(rec.Text.empty()) << m.FormID << "/" << m.MsgNo << " " << lang;
            if (m.FormID == 99) {
                // The log writes the first line between double quotes without escaping.
                EXPECT_EQ(rec.Text.find('"'), std::string::npos) << m.MsgNo;
            }
        }
    }
    EXPECT_TRUE(m_Shown.Boxes.empty());
}

// The failure report puts the number in the language's own brackets: the full-width ones are
// Japanese.
TEST_F(BuiltMasterDbTest, FailureReportNamesTheProcedureAndTheFailure) {
    for (const auto& lang : kLanguages) {
        g_MsgCol = "Msg_" + lang;
        // One recorder serves all the languages, so it is emptied for each; otherwise the count of
        // one would fail from the second language on.
        m_Shown.Boxes.clear();
        gfn_DspMsg(0, 102, kTrue, "gfn_Example", "94", "Invalid use of Null");
        ASSERT_EQ(m_Shown.Boxes.size(), 1U);
        const std::string& text = m_Shown.Boxes[0].Text;
        EXPECT_NE(text.find("gfn_Example"), std::string::npos) << lang;
        const std::string number = lang == "Jap" ? "（94）" : "(94)";
        // Number and description are searched as one string, so they must stand side by side in
        // this order, as in "(94) Invalid use of Null".
        EXPECT_NE(text.find(number + " Invalid use of Null"), std::string::npos) << lang;
        EXPECT_EQ(m_Shown.Boxes[0].Style, kStyleCritical + kStyleOkOnly);
    }
}

}  // namespace

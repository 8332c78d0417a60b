// The export file's bytes: in Japanese CP932, elsewhere UTF-8 behind a byte-order mark; eight
// fields each followed by a comma, CR LF, numbering from 0; the grid's texts from the same
// writer; and the whole-file writer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "LogFixture.h"
#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/PrintLists.h"
#include "log/LogDecode.h"
#include "log/LogExport.h"
#include "log/LogLine.h"
#include "platform/RuntimeFault.h"

namespace {

class LogExportTest : public LogTextTest {
  protected:
    void SetUp() override {
        LogTextTest::SetUp();
        ASSERT_EQ(Load(), 0);
    }
};

TEST_F(LogExportTest, JapaneseLinesAreCp932WithATrailingCommaAndCrLf) {
    g_PrintLists.Rm.Rec[0].Name = "\xE5\x8F\x97\xE4\xBB\x98";  // 受付
    g_PrintLists.Rm.Rec[3].Name = "x\xF0\x9F\x98\x80y\u00FC";  // characters CP932 lacks
    g_PrintLists.CIn.Rec[2].Name = "\xEF\xBE\x83\xEF\xBD\xBD\xEF\xBE\x84";  // ﾃｽﾄ, half-width
    const std::vector<typLog> recs = {
        gfn_LogRec(1, "20260102", "030405", 4, 0, {0x11, 1, 3, 200, 100, 1}),
        gfn_LogRec(2, "20260102", "", 1, 1, {0x29, 1, 52}),
        gfn_LogRec(3, "20260102", "0304", 0, 2, {0x24, 9}),
        gfn_LogRec(4, "20261231", "235959", 9, 7, {0x22, 3, 1, 0}),
        gfn_LogRec(5, "20261231", "235959", 0, 0, {0x2B, 3, 1}),
    };
    const std::string want =
        "0,2026/01/02,03:04:05,<0:4>,<1:0>,<2:0>,<4:0>1 <5:3> 300 <6:1>,\x8E\xF3\x95\x74,\r\n"
        "1,2026/01/02,::,<0:1>,<1:1>,<3:8>,<4:5>1 <4:10>2,Amp1,Spare B,\r\n"
        "2,2026/01/02,03:04:,<0:0>,<1:2>,24H, , ,\r\n"
        "3,2026/12/31,23:59:59,9,7,<3:1>,<4:0>3 <13:1> <12:0>,x?yu,\r\n"
        "4,2026/12/31,23:59:59,<0:0>,<1:0>,<3:10>,<4:3>3 <12:1>,\xC3\xBD\xC4,\r\n";
    EXPECT_EQ(gfn_LogExportText(recs, kLangJap), want);
    EXPECT_EQ(gfn_LogExportText({}, kLangJap), "");
}

// Every other language writes the lines as they stand, in UTF-8 behind a byte-order mark.
TEST_F(LogExportTest, OtherLanguagesWriteUtf8BehindAByteOrderMark) {
    g_PrintLists.Rm.Rec[0].Name = "K\u00FCche \u00C9tage \u2661";
    const std::vector<typLog> recs = {
        gfn_LogRec(1, "20260102", "030405", 4, 0, {0x11, 1, 3, 200, 100, 1})};
    const std::string lines = gfn_LogExportLines(recs);
    ASSERT_NE(lines.find("K\u00FCche \u00C9tage \u2661,\r\n"), std::string::npos);
    for (int16_t lang : {kLangEng, kLangGer, kLangFra, kLangOther}) {
        EXPECT_EQ(gfn_LogExportText(recs, lang), "\xEF\xBB\xBF" + lines) << lang;
    }
}

// The grid's rows come from one writer: each record gets its own eight texts, a name with a
// comma stays one text, and nothing of a longer record is left in a shorter one.
TEST_F(LogExportTest, OneWriterGivesEachRecordItsOwnTexts) {
    clsLogLineWriter writer;
    const typLog withComma = gfn_LogRec(2, "20260102", "", 1, 1, {0x29, 1, 52});
    const typLog undecoded = gfn_LogRec(3, "2026", "0304", 0, 2, {0x24, 9});
    EXPECT_EQ(writer.Line(withComma, 12), (typLogLine{"12", "2026/01/02", "::", "<0:1>", "<1:1>",
                                                      "<3:8>", "<4:5>1 <4:10>2", "Amp1,Spare B"}));
    EXPECT_EQ(writer.Line(undecoded, 7),
              (typLogLine{"7", "2026//", "03:04:", "<0:0>", "<1:2>", "24H", " ", " "}));
    // A date that is not all digits is cut between characters, not bytes.
    const typLog wide = gfn_LogRec(4,
                                   "\xEF\xBC\x92"
                                   "0260102",
                                   "1", 0, 0, {0x16, 9});
    EXPECT_EQ(writer.Line(wide, 1)[1],
              "\xEF\xBC\x92"
              "026/01/02");
    EXPECT_EQ(writer.Line(wide, 1)[2], "1::");
}

TEST_F(LogExportTest, TheFileIsReplacedWholeOrNotAtAll) {
    const std::string path = Folder.File("log.txt");
    TempFolder::WriteAll(path, "old");
    gsb_WriteFileWhole(path, "new\r\n");
    EXPECT_EQ(TempFolder::ReadAll(path), "new\r\n");
    // A protected file and a missing folder fail with a fault and leave everything as it was.
    chmod(path.c_str(), 0444);
    EXPECT_THROW(gsb_WriteFileWhole(path, "newer"), RuntimeFault);
    EXPECT_EQ(TempFolder::ReadAll(path), "new\r\n");
    EXPECT_THROW(gsb_WriteFileWhole(Folder.File("none/log.txt"), "x"), RuntimeFault);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 2);  // the master database and log.txt: no temporary file is left
}

// Why an export could not be written comes from the master database in the chosen language,
// for every error number a user meets.
TEST_F(LogExportTest, AWriteFailureIsToldInTheChosenLanguage) {
    const std::pair<int, enmWords> cases[] = {
        {EACCES, enmWords::ExportWriteProtected},
        {EPERM, enmWords::ExportWriteProtected},
        {EROFS, enmWords::ExportDiskReadOnly},
        {ENOSPC, enmWords::DbDiskFull},
        {EDQUOT, enmWords::DbDiskFull},
        {ENOENT, enmWords::ExportNoFolder},
        {ENOTDIR, enmWords::ExportNoFolder},
        {EISDIR, enmWords::ExportFolderExists},
        {ENAMETOOLONG, enmWords::ExportNameTooLong},
        {EIO, enmWords::ExportCannotWrite},
    };
    for (const int16_t language : {kLangEng, kLangJap, kLangGer, kLangFra}) {
        gsb_SetLanguage(language);
        for (const auto& [error, row] : cases) {
            typMsgRec rec;
            ASSERT_EQ(gfn_MsgCtrlSelectRs(kWordsForm, static_cast<int16_t>(row), rec), 0);
            EXPECT_EQ(gfn_FileWriteWords(error), rec.Text) << error << " in " << language;
        }
    }
    gsb_SetLanguage(kLangEng);
    EXPECT_EQ(gfn_FileWriteWords(ENOSPC), "The disk is full.");
}

}  // namespace

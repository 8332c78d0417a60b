// The settings-file routines: defaults, the 255-byte limit, integers, and writes that
// create what is missing and keep everything else.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "data/app/IniFile.h"
#include "support/DataTest.h"
#include "support/ForkAlone.h"

namespace {

class IniFileTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        Ini = Folder.File("Teron.ini");
    }
    std::string Ini;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(INIGetSettingInteger("System", "Language", Ini, 5), 5);
    EXPECT_EQ(INIGetSettingString("System", "Language", Ini), "");
    TempFolder::WriteAll(Ini, "[System]\r\nLanguage=0\r\n");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", Ini, 3), 3);
    EXPECT_EQ(INIGetSettingInteger("System", "Other", Ini, -4), -4);
    EXPECT_EQ(INIGetSettingInteger("SYSTEM", "language", Ini, 9), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(IniFileTest, IntegerValues) {
    TempFolder::WriteAll(Ini,
                         "; comment\n[Comm]\nPort = 4 \nBaud=12abc\nNeg=-32768\nWord=abc\n"
                         "Big=70000\nEmpty=\n");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", Ini, 1), 4);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Baud", Ini, 1), 12);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Neg", Ini, 1), -32768);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Word", Ini, 1), 0);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Empty", Ini, 1), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(INIGetSettingInteger("Comm", "Big", Ini, 1), 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("Failure in INIGetSettingInteger.", 0), 0U);
}

TEST_F(IniFileTest, TextValuesAreCutAt255AnsiBytesOnACharacterBoundary) {
    // "あ" is three bytes in UTF-8 but two in the ANSI code page; "ä" is not in that code
    // page and counts its two UTF-8 bytes.
    auto times = [](const std::string& ch, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            s += ch;
        }
        return s;
    };
    const std::string kana100 = times("\xE3\x81\x82", 100);    // 200 ANSI bytes, 300 UTF-8
    const std::string kana128 = times("\xE3\x81\x82", 128);    // 256 ANSI bytes
    const std::string umlauts = "a" + times("\xC3\xA4", 127);  // 255 bytes either way
    TempFolder::WriteAll(Ini, "[File]\nA=" + std::string(300, 'a') + "\nK=" + kana100 +
                                  "\nL=" + kana128 + "\nM=a" + kana128 + "\nU=" + umlauts +
                                  "x\nQ=\"quoted value\"\nS=  spaced  \n");
    EXPECT_EQ(INIGetSettingString("File", "A", Ini), std::string(255, 'a'));
    EXPECT_EQ(INIGetSettingString("File", "K", Ini), kana100);
    EXPECT_EQ(INIGetSettingString("File", "L", Ini), times("\xE3\x81\x82", 127));
    EXPECT_EQ(INIGetSettingString("File", "M", Ini), "a" + times("\xE3\x81\x82", 127));
    EXPECT_EQ(INIGetSettingString("File", "U", Ini), umlauts);
    EXPECT_EQ(INIGetSettingString("File", "Q", Ini), "quoted value");
    EXPECT_EQ(INIGetSettingString("File", "S", Ini), "spaced");
}

TEST_F(IniFileTest, WritesCreateFileSectionAndKeyAndKeepTheRest) {
    EXPECT_EQ(INIWriteSetting("System", "Language", "1", Ini), -1);
    EXPECT_EQ(INIWriteSetting("Comm", "Port", "2", Ini), -1);
    EXPECT_EQ(INIWriteSetting("System", "Extra", "x", Ini), -1);
    EXPECT_EQ(INIWriteSetting("comm", "PORT", "3", Ini), -1);
    EXPECT_EQ(TempFolder::ReadAll(Ini), "[System]\nLanguage=1\nExtra=x\n[Comm]\nPORT=3\n");

    // An existing file keeps its comments, other sections and line ends.
    TempFolder::WriteAll(Ini, "; kept\r\n[File]\r\nDataBase=a.md2\r\n\r\n[Comm]\r\nPort=1\r\n");
    EXPECT_EQ(INIWriteSetting("File", "DataBase", "/home/u/b.md2", Ini), -1);
    EXPECT_EQ(INIWriteSetting("File", "New", "n", Ini), -1);
    EXPECT_EQ(TempFolder::ReadAll(Ini),
              "; kept\r\n[File]\r\nDataBase=/home/u/b.md2\r\nNew=n\r\n\r\n[Comm]\r\nPort=1\r\n");
    // A value cannot break a line of the file.
    EXPECT_EQ(INIWriteSetting("File", "DataBase", "a\r\n[Evil]\nX=1", Ini), -1);
    EXPECT_EQ(INIGetSettingString("File", "DataBase", Ini), "a  [Evil] X=1");
    EXPECT_EQ(INIGetSettingString("Evil", "X", Ini), "");
}

TEST_F(IniFileTest, AWriteKeepsTheFileModeAndAWriteProtectedFileStaysAsItIs) {
    namespace fs = std::filesystem;
    TempFolder::WriteAll(Ini, "[System]\nLanguage=1\n");
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::group_write;
    fs::permissions(Ini, shared);
    EXPECT_EQ(INIWriteSetting("System", "Language", "2", Ini), -1);
    EXPECT_EQ(fs::status(Ini).permissions(), shared);

    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(Ini, readOnly);
    EXPECT_EQ(INIWriteSetting("System", "Language", "3", Ini), 0);
    EXPECT_EQ(TempFolder::ReadAll(Ini), "[System]\nLanguage=2\n");
    EXPECT_EQ(fs::status(Ini).permissions(), readOnly);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// A pipe under the file's name, or under the name a write is made under before it takes the
// file's: nothing writes into it, so a plain open would wait for ever. Reads give the
// defaults, writes fail, and the pipe stays.
TEST_F(IniFileTest, APipeIsNeitherWaitedOnNorReplaced) {
    for (const std::string& pipe : {Ini, Ini + ".tmp"}) {
        std::filesystem::remove(Ini);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_TRUE(gfn_EndsInTime([&] {
            EXPECT_EQ(INIGetSettingInteger("System", "Language", Ini, 7), 7);
            EXPECT_EQ(INIGetSettingString("File", "DataBase", Ini), "");
            EXPECT_EQ(INIWriteSetting("System", "Language", "1", Ini), 0);
        })) << pipe;
        EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << pipe;
        std::filesystem::remove(pipe);
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(IniFileTest, WritingIntoAMissingFolderReturnsFalse) {
    EXPECT_EQ(INIWriteSetting("System", "Language", "1", Folder.File("no/such/Teron.ini")), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

}  // namespace

// The settings-file routines: defaults, the 255-byte limit, integers, and writes that
// create what is missing and keep everything else.
#include <gtest/gtest.h>

#include "data/app/IniFile.h"
#include "support/DataTest.h"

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

TEST_F(IniFileTest, TextValuesAreCutAt255BytesOnACharacterBoundary) {
    const std::string ascii(300, 'a');
    // "あ" is three bytes in UTF-8: 85 of them are 255 bytes, 86 are 258.
    std::string kana;
    for (int i = 0; i < 86; ++i) {
        kana += "\xE3\x81\x82";
    }
    const std::string mixed = "ab" + kana;  // 2 + 258 bytes; 255 would split a character
    TempFolder::WriteAll(Ini, "[File]\nA=" + ascii + "\nK=" + kana.substr(0, 255) + "\nM=" + mixed +
                                  "\nQ=\"quoted value\"\nS=  spaced  \n");
    EXPECT_EQ(INIGetSettingString("File", "A", Ini), ascii.substr(0, 255));
    EXPECT_EQ(INIGetSettingString("File", "K", Ini), kana.substr(0, 255));
    EXPECT_EQ(INIGetSettingString("File", "M", Ini), mixed.substr(0, 254));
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

TEST_F(IniFileTest, WritingIntoAMissingFolderReturnsFalse) {
    EXPECT_EQ(INIWriteSetting("System", "Language", "1", Folder.File("no/such/Teron.ini")), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

}  // namespace

// Start-up and shutdown access to Teron.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ShellTest.h"
#include "data/app/IniFile.h"
#include "data/records/DspCtrlInf.h"
#include "platform/LineBreaks.h"
#include "platform/SerialDevices.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "support/DataTest.h"

namespace {

class IniSettingsTest : public DataTest {
  protected:
    std::vector<MsgRow> Messages() override {
        auto rows = StandardMessages();
        rows.push_back({0, 131, "The settings cannot be kept in **.//**", 2, 0});
        return rows;
    }
    void TearDown() override {
        g_ProjectPath.clear();
        DataTest::TearDown();
    }
};

TEST_F(IniSettingsTest, AMissingFileGivesEnglishTheDefaultCodesNoProjectAndIsWrittenInOrder) {
    g_CommSetting = {4, 6, 3, 3};
    g_ProjectPath = "/stale/site.md2";
    gsb_SetLanguage(kLangJap);
    const std::string ini = gfn_IniFilePath();
    EXPECT_EQ(ini, Folder.File("Teron.ini"));
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, kLangEng);
    EXPECT_EQ(g_NameCol, "Name_Eng");
    EXPECT_EQ(g_PrnCol, "Prn_Eng");
    EXPECT_EQ(g_DatCol, "Dat_Eng");
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_EQ(g_CommSetting.Port, 1);
    EXPECT_EQ(g_CommSetting.Baud_Rate, 3);
    EXPECT_EQ(g_CommSetting.Parity, 1);
    EXPECT_EQ(g_CommSetting.Stop_Bit, 1);
    EXPECT_EQ(TempFolder::ReadAll(ini),
              "[System]\nLanguage=1\n[File]\nDataBase=\n[Comm]\nPort=1\nBaud_Rate=3\nParity=1\n"
              "Stop_Bit=1\n");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// A first start takes the first USB serial adapter present in place of /dev/ttyS0; a settings
// file that exists keeps its own device, or none.
TEST_F(IniSettingsTest, AFirstStartTakesAUsbSerialAdapterThatIsPresent) {
    class Listed : public ISerialDevices {
      public:
        std::vector<typSerialDevice> Devices() const override { return List; }
        std::vector<typSerialDevice> List;
    } listed;
    gsb_SetSerialDevices(&listed);
    struct typCase {
        std::vector<typSerialDevice> List;
        std::string Device;
    };
    const typCase cases[] = {
        {{}, ""},
        {{{"/dev/ttyS0", ""}, {"/dev/ttyS1", ""}}, ""},
        {{{"/dev/ttyS0", ""}, {"/dev/ttyACM0", "modem"}, {"/dev/ttyUSB0", ""}}, "/dev/ttyACM0"},
        {{{"/dev/ttyUSB1", "USB-Serial Controller"}}, "/dev/ttyUSB1"},
    };
    const std::string ini = gfn_IniFilePath();
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Device);
        listed.List = c.List;
        std::filesystem::remove(ini);
        IniFileLoad(ini);
        EXPECT_EQ(g_CommSetting.Device, c.Device);
        EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), c.Device);
        EXPECT_EQ(g_CommSetting.Port, 1);
    }
    TempFolder::WriteAll(ini, "[Comm]\nPort=2\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_CommSetting.Device, "");
    gsb_SetSerialDevices(nullptr);
}

TEST_F(IniSettingsTest, MissingKeysOfAnExistingFileReadZeroAndNoProject) {
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(ini, "[Other]\nKey=1\n");
    g_ProjectPath = "/stale/site.md2";
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, kLangJap);
    EXPECT_EQ(g_NameCol, "Name_Jap");
    EXPECT_EQ(g_MsgCol, "Msg_Jap");
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_EQ(g_CommSetting.Port, 0);
    EXPECT_EQ(g_CommSetting.Baud_Rate, 0);
    EXPECT_EQ(g_CommSetting.Parity, 0);
    EXPECT_EQ(g_CommSetting.Stop_Bit, 0);
}

TEST_F(IniSettingsTest, LoadAndSaveRoundTripKeepsAnUnknownLanguageAndOtherKeys) {
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(ini,
                         "[System]\nLanguage=7\n[File]\nDataBase=/data/old site.md2\n[Comm]\n"
                         "Port=2\nBaud_Rate=9\nParity=3\nStop_Bit=2\nDevice=/dev/pts/4\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, 7);
    EXPECT_EQ(g_MsgCol, "Msg_Eng");
    EXPECT_EQ(g_ProjectPath, "/data/old site.md2");
    EXPECT_EQ(g_CommSetting.Baud_Rate, 9);  // read without a range check
    g_ProjectPath = "/data/site.md2";
    g_CommSetting.Port = 5;
    EXPECT_TRUE(IniFileSave(ini));
    EXPECT_EQ(INIGetSettingInteger("System", "Language", ini, -9), 7);
    EXPECT_EQ(INIGetSettingString("File", "DataBase", ini), "/data/site.md2");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", ini, -9), 5);
    EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), "/dev/pts/4");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// Every save of a run fails so (the one at start and the one at shutdown): the user is told
// once, with the file and the system's reason.
TEST_F(IniSettingsTest, AFileThatCannotBeWrittenIsToldOnceInARun) {
    const std::string ini = Folder.File("no-such-folder/Teron.ini");
    EXPECT_FALSE(IniFileSave(ini));
    EXPECT_FALSE(IniFileSave(ini));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // The file that cannot be made is the temporary file each save is written into first.
    EXPECT_EQ(Presenter.Boxes[0].Text, "The settings cannot be kept in " + gfn_PathInBox(ini) +
                                           ".\rThe file " + ini +
                                           ".tmp that each save is written into first " +
                                           "cannot be made: No such file or directory.");
}

TEST_F(IniSettingsTest, AnEmptyPathReadsNothing) {
    g_CommSetting = {4, 6, 3, 3};
    IniFileLoad("");
    EXPECT_EQ(g_CommSetting.Port, 4);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// The device override: read at start, written at shutdown when chosen, and emptied when one
// of the nine ports is chosen instead; a file that never named one gets no empty key.
TEST_F(IniSettingsTest, TheDeviceOverrideIsReadWrittenAndEmptied) {
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(ini, "[Comm]\nPort=3\nDevice=/dev/ttyUSB1\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_CommSetting.Device, "/dev/ttyUSB1");
    EXPECT_EQ(g_CommSetting.Port, 3);
    g_CommSetting.Device = "/dev/ttyACM0";
    EXPECT_TRUE(IniFileSave(ini));
    EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), "/dev/ttyACM0");
    g_CommSetting.Device.clear();
    g_CommSetting.Port = 4;
    EXPECT_TRUE(IniFileSave(ini));
    EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), "");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", ini, -9), 4);

    const std::string plain = Folder.File("plain.ini");
    TempFolder::WriteAll(plain, "[Comm]\nPort=2\n");
    IniFileLoad(plain);
    EXPECT_EQ(g_CommSetting.Device, "");
    EXPECT_TRUE(IniFileSave(plain));
    EXPECT_EQ(TempFolder::ReadAll(plain).find("Device"), std::string::npos);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// Boxes about the settings file in the words of the delivered master text database.
class IniSettingsWordsTest : public ShellTest {};

// A file that names no language is read as Japanese while its boxes speak the locale's (English
// here); once a save has written the language into it, they speak that language.
TEST_F(IniSettingsWordsTest, ASavedLanguageIsTheLanguageOfLaterBoxesAboutTheFile) {
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(ini, "");
    IniFileLoad(ini);
    ASSERT_EQ(g_LangIdx, kLangJap);
    ASSERT_TRUE(IniFileSave(ini));
    ASSERT_EQ(INIGetSettingString("System", "Language", ini), "0");
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);
    EXPECT_FALSE(IniFileSave(ini));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text,
              "設定を保存できません：" + gfn_PathInBox(ini) +
                  " はフォルダであり、ファイルではありません。\r削除するか名前を変更してください。"
                  "次回の保存で再び設定が保存されます。");
}

}  // namespace

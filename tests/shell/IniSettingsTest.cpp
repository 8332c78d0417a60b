// Start-up and shutdown access to Teron.ini.
#include <gtest/gtest.h>

#include "data/app/IniFile.h"
#include "data/records/DspCtrlInf.h"
#include "shell/IniSettings.h"
#include "support/DataTest.h"

namespace {

class IniSettingsTest : public DataTest {};

TEST_F(IniSettingsTest, AMissingFileGivesEnglishAndTheDefaultCodesAndIsWritten) {
    g_CommSetting = {4, 6, 3, 3};
    gsb_SetLanguage(kLangJap);
    const std::string ini = gfn_IniFilePath();
    EXPECT_EQ(ini, Folder.File("Teron.ini"));
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, kLangEng);
    EXPECT_EQ(g_NameCol, "Name_Eng");
    EXPECT_EQ(g_DatCol, "Dat_Eng");
    EXPECT_EQ(g_CommSetting.Port, 1);
    EXPECT_EQ(g_CommSetting.Baud_Rate, 3);
    EXPECT_EQ(g_CommSetting.Parity, 1);
    EXPECT_EQ(g_CommSetting.Stop_Bit, 1);
    EXPECT_EQ(INIGetSettingInteger("System", "Language", ini, -9), 1);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Baud_Rate", ini, -9), 3);
}

TEST_F(IniSettingsTest, LoadAndSaveRoundTrip) {
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(
        ini, "[System]\nLanguage=7\n[Comm]\nPort=2\nBaud_Rate=4\nParity=3\nStop_Bit=2\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, 7);
    EXPECT_EQ(g_MsgCol, "Msg_Eng");  // an unknown language reads the English columns
    EXPECT_EQ(g_CommSetting.Port, 2);
    EXPECT_EQ(g_CommSetting.Stop_Bit, 2);
    gsb_SetLanguage(kLangGer);
    g_CommSetting.Port = 5;
    IniFileSave(ini, "/data/site.md2");
    EXPECT_EQ(INIGetSettingInteger("System", "Language", ini, -9), 2);
    EXPECT_EQ(INIGetSettingString("File", "DataBase", ini), "/data/site.md2");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", ini, -9), 5);
}

}  // namespace

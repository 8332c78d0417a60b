#include "shell/IniSettings.h"

#include <filesystem>

#include "data/app/IniFile.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgramFolder.h"

std::string gfn_IniFilePath() {
    return gfn_ProgramFile("Teron.ini");
}

void IniFileLoad(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        gsb_SetLanguage(kLangEng);
        gsb_InitComm(g_CommSetting);
        IniFileSave(path, "");
        return;
    }
    gsb_SetLanguage(INIGetSettingInteger("System", "Language", path, kLangEng));
    g_CommSetting.Port = INIGetSettingInteger("Comm", "Port", path, 1);
    g_CommSetting.Baud_Rate = INIGetSettingInteger("Comm", "Baud_Rate", path, 3);
    g_CommSetting.Parity = INIGetSettingInteger("Comm", "Parity", path, 1);
    g_CommSetting.Stop_Bit = INIGetSettingInteger("Comm", "Stop_Bit", path, 1);
}

void IniFileSave(const std::string& path, const std::string& projectPath) {
    INIWriteSetting("System", "Language", std::to_string(g_LangIdx), path);
    INIWriteSetting("File", "DataBase", projectPath, path);
    INIWriteSetting("Comm", "Port", std::to_string(g_CommSetting.Port), path);
    INIWriteSetting("Comm", "Baud_Rate", std::to_string(g_CommSetting.Baud_Rate), path);
    INIWriteSetting("Comm", "Parity", std::to_string(g_CommSetting.Parity), path);
    INIWriteSetting("Comm", "Stop_Bit", std::to_string(g_CommSetting.Stop_Bit), path);
}

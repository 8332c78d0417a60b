#include "shell/IniSettings.h"

#include <optional>
#include <utility>

#include "data/app/Guard.h"
#include "data/app/IniFile.h"
#include "data/app/OwnFileProblem.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgramFolder.h"
#include "platform/SerialDevices.h"
#include "shell/ShellGlobals.h"

std::string gfn_IniFilePath() {
    return gfn_ProgramFile(enmProgramFiles::Settings, "Teron.ini");
}

int16_t gfn_LocaleLanguage(const std::string& locale) {
    // ll[_CC][.charset][@modifier]
    return gfn_LangOfCode(locale.substr(0, locale.find_first_of("_.@")));
}

namespace {

// The language of a box about the settings file: the program's, unless the file names no
// language (an empty file), which the program then reads as Japanese while a first start would
// have taken the locale's. A user who never chose a language reads why the settings cannot be
// kept in the locale's. A save that writes the language makes it the program's again.
int16_t g_SettingsBoxLanguage = kOwnFileBoxInProgramsLanguage;

// Reads the file at path when it is a file; false, with nothing read, when it is not.
bool fn_ReadIniFile(const std::string& path) {
    if (gfn_OwnFileHolds(path) != enmOwnFileHolds::File) {
        return false;
    }
    const std::string language = INIGetSettingString("System", "Language", path);
    g_SettingsBoxLanguage = language.empty()
                                ? gfn_LocaleLanguage(gfn_MessagesLocale(gfn_ProgramEnv()))
                                : kOwnFileBoxInProgramsLanguage;
    gsb_SetLanguage(language.empty() ? 0 : gfn_IniInteger(language));
    g_ProjectPath = INIGetSettingString("File", "DataBase", path);
    g_CommSetting.Port = INIGetSettingInteger("Comm", "Port", path, 0);
    g_CommSetting.Baud_Rate = INIGetSettingInteger("Comm", "Baud_Rate", path, 0);
    g_CommSetting.Parity = INIGetSettingInteger("Comm", "Parity", path, 0);
    g_CommSetting.Stop_Bit = INIGetSettingInteger("Comm", "Stop_Bit", path, 0);
    g_CommSetting.Device = INIGetSettingString("Comm", "Device", path);
    return true;
}

void sb_IniDefaults() {
    g_SettingsBoxLanguage = kOwnFileBoxInProgramsLanguage;
    gsb_SetLanguage(gfn_LocaleLanguage(gfn_MessagesLocale(gfn_ProgramEnv())));
    gsb_InitComm(g_CommSetting);
    g_CommSetting.Device = gfn_AdapterDevice(gfn_SerialDevices().Devices());
    g_ProjectPath.clear();
}

// Writes one key; the first failure of a save is kept in fault.
bool fn_SaveKey(const char* section, const char* key, const std::string& value,
                const std::string& path, std::optional<typIniWriteFault>& fault) {
    std::optional<typIniWriteFault> failed = gfn_IniWrite(section, key, value, path);
    if (failed && !fault) {
        fault = std::move(failed);
    }
    return !failed;
}

}  // namespace

void IniFileLoad(const std::string& path) {
    gsb_Guard("IniFileLoad", [&] {
        if (!path.empty() && !fn_ReadIniFile(path)) {
            sb_IniDefaults();
            IniFileSave(path);
        }
    });
}

void IniFileRead(const std::string& path) {
    gsb_Guard("IniFileLoad", [&] {
        if (!fn_ReadIniFile(path)) {
            sb_IniDefaults();
        }
    });
}

bool IniFileSave(const std::string& path) {
    return gfn_Guard("IniFileSave", false, [&] {
        // An installed program makes its settings folder at the first save.
        if (const typFolderFault folder = gfn_MakeProgramFolder(enmProgramFiles::Settings);
            folder.Kind != enmFolderFault::None) {
            gsb_TellOwnFileProblem(enmOwnFileRole::Settings, path,
                                   typOwnFileFault{.Folder = folder}, g_SettingsBoxLanguage);
            return false;
        }
        // Every key is tried even after a failure, so that whatever can be kept is kept; the
        // user hears of the first failure, once in a run (a file that is no file stays as it
        // is, and the program runs on keeping no settings).
        std::optional<typIniWriteFault> fault;
        bool allWritten = true;
        // Once the file names the language, boxes about it speak it.
        if (fn_SaveKey("System", "Language", std::to_string(g_LangIdx), path, fault)) {
            g_SettingsBoxLanguage = kOwnFileBoxInProgramsLanguage;
        } else {
            allWritten = false;
        }
        const std::pair<const char*, const char*> keys[] = {{"File", "DataBase"},
                                                            {"Comm", "Port"},
                                                            {"Comm", "Baud_Rate"},
                                                            {"Comm", "Parity"},
                                                            {"Comm", "Stop_Bit"}};
        const std::string values[] = {
            g_ProjectPath.empty() ? g_ProjectPathKept : g_ProjectPath,
            std::to_string(g_CommSetting.Port), std::to_string(g_CommSetting.Baud_Rate),
            std::to_string(g_CommSetting.Parity), std::to_string(g_CommSetting.Stop_Bit)};
        for (size_t i = 0; i < std::size(keys); ++i) {
            allWritten &= fn_SaveKey(keys[i].first, keys[i].second, values[i], path, fault);
        }
        // The device override is written when there is one, and emptied when the file names
        // one no more in use; a file that never had one gets no empty key.
        if (!g_CommSetting.Device.empty() || !INIGetSettingString("Comm", "Device", path).empty()) {
            allWritten &= fn_SaveKey("Comm", "Device", g_CommSetting.Device, path, fault);
        }
        if (fault) {
            // What is no file is named itself; else the settings file, with what kept it.
            typOwnFileFault told{.Holds = fault->Holds, .Error = fault->Error};
            if (fault->Temporary) {
                told.Temporary = fault->Path;
                told.LeftOver = fault->LeftOver;
            }
            gsb_TellOwnFileProblem(enmOwnFileRole::Settings,
                                   gfn_IsNoFile(fault->Holds) ? fault->Path : path, told,
                                   g_SettingsBoxLanguage);
        }
        return allWritten;
    });
}

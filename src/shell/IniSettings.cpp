#include "shell/IniSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "data/app/Guard.h"
#include "data/app/IniFile.h"
#include "data/db/PathKind.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFault.h"
#include "shell/ShellGlobals.h"

std::string gfn_IniFilePath() {
    return gfn_ProgramFile(enmProgramFiles::Settings, "Teron.ini");
}

void IniFileLoad(const std::string& path) {
    gsb_Guard("IniFileLoad", [&] {
        if (path.empty()) {
            return;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            gsb_SetLanguage(kLangEng);
            gsb_InitComm(g_CommSetting);
            g_ProjectPath.clear();
            IniFileSave(path);
            return;
        }
        gsb_SetLanguage(INIGetSettingInteger("System", "Language", path, 0));
        g_ProjectPath = INIGetSettingString("File", "DataBase", path);
        g_CommSetting.Port = INIGetSettingInteger("Comm", "Port", path, 0);
        g_CommSetting.Baud_Rate = INIGetSettingInteger("Comm", "Baud_Rate", path, 0);
        g_CommSetting.Parity = INIGetSettingInteger("Comm", "Parity", path, 0);
        g_CommSetting.Stop_Bit = INIGetSettingInteger("Comm", "Stop_Bit", path, 0);
        g_CommSetting.Device = INIGetSettingString("Comm", "Device", path);
    });
}

bool IniFileSave(const std::string& path) {
    return gfn_Guard("IniFileSave", false, [&] {
        // An installed program makes its settings folder at the first save.
        if (const std::string why = gfn_MakeProgramFolder(enmProgramFiles::Settings);
            !why.empty()) {
            throw RuntimeFault(kFaultFileIo, "The settings file " + path + " cannot be written. " +
                                                 why + " No settings are kept.");
        }
        // Whatever is no file under the name (a pipe would make every read and write of it
        // wait for ever) stays as it is: the program runs on, keeping no settings, and says so.
        enmPathKind kind = gfn_PathKind(path);
        if (kind != enmPathKind::Missing && kind != enmPathKind::Regular) {
            throw RuntimeFault(kFaultFileIo, "The settings file " + path + " is " +
                                                 gfn_PathKindWords(kind) +
                                                 ", not a file: no settings are kept until it is "
                                                 "removed.");
        }
        if (kind == enmPathKind::Missing) {
            const int fd = gfn_OpenRegularFile(path, O_WRONLY | O_CREAT, kind);
            if (fd >= 0) {
                close(fd);
            }
        }
        const std::pair<const char*, const char*> keys[] = {
            {"System", "Language"}, {"File", "DataBase"}, {"Comm", "Port"},
            {"Comm", "Baud_Rate"},  {"Comm", "Parity"},   {"Comm", "Stop_Bit"}};
        const std::string values[] = {std::to_string(g_LangIdx),
                                      g_ProjectPath.empty() ? g_ProjectPathKept : g_ProjectPath,
                                      std::to_string(g_CommSetting.Port),
                                      std::to_string(g_CommSetting.Baud_Rate),
                                      std::to_string(g_CommSetting.Parity),
                                      std::to_string(g_CommSetting.Stop_Bit)};
        // Every key is tried even after a failure, so that whatever can be kept is kept; the
        // user hears of the failure once.
        bool allWritten = true;
        for (size_t i = 0; i < std::size(keys); ++i) {
            if (INIWriteSetting(keys[i].first, keys[i].second, values[i], path) == 0) {
                allWritten = false;
            }
        }
        // The device override is written when there is one, and emptied when the file names
        // one no more in use; a file that never had one gets no empty key.
        if ((!g_CommSetting.Device.empty() ||
             !INIGetSettingString("Comm", "Device", path).empty()) &&
            INIWriteSetting("Comm", "Device", g_CommSetting.Device, path) == 0) {
            allWritten = false;
        }
        if (!allWritten) {
            throw RuntimeFault(kFaultFileIo, "The settings file " + path + " cannot be written.");
        }
        return true;
    });
}

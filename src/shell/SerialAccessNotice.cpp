#include "shell/SerialAccessNotice.h"

#include "data/app/DspMsg.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "platform/SerialAccess.h"

namespace {

constexpr int16_t kMsgSerialAccess = 162;
constexpr const char* kSection = "Comm";
constexpr const char* kKey = "AccessTold";

}  // namespace

void gsb_TellSerialAccess(bool opened, const std::string& device, const std::string& iniPath) {
    if (iniPath.empty()) {
        return;
    }
    const std::string told = INIGetSettingString(kSection, kKey, iniPath);
    if (opened) {
        if (!told.empty()) {
            gfn_IniWrite(kSection, kKey, "", iniPath);
        }
        return;
    }
    if (told == device || !gfn_SerialAccessRefused(device)) {
        return;
    }
    gfn_DspMsg(0, kMsgSerialAccess, kFalse, device, gfn_LoginName(), "");
    // A settings file that cannot be written has been told of by the settings' own save; the
    // words then come again at the next start.
    gfn_IniWrite(kSection, kKey, device, iniPath);
}

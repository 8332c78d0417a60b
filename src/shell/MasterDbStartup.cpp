#include "shell/MasterDbStartup.h"

#include <filesystem>
#include <memory>

#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"

bool gfn_OpenMasterDb(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        gfn_Presenter().Show("Teron", "The master text database " + path + " is missing.",
                             kStyleCritical + kStyleOkOnly);
        return false;
    }
    // The program only reads the file, so an installed, write-protected copy will do. A
    // file that the engine cannot open has been reported by the open itself.
    if (g_MasterDb.OpenDBReadOnly(path) == kFalse) {
        return false;
    }
    std::unique_ptr<clsRecordSet> rs;
    if (g_MasterDb.SelectDB(rs, "1", "CapFile", "", "", "") == kDbFailure) {
        gfn_Presenter().Show("Teron", "This System File is too old to start this system.",
                             kStyleCritical + kStyleOkOnly);
        g_MasterDb.CloseDB();
        return false;
    }
    return true;
}

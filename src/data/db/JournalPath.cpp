#include "data/db/JournalPath.h"

#include <sqlite3.h>

#include <vector>

#include "data/db/HoldVfs.h"
#include "data/db/PathKind.h"

std::string gfn_SideFilePath(const std::string& path, const char* suffix) {
    gsb_UseHoldVfs();
    // The default VFS resolves the name as it does when it opens the file.
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::vector<char> full(static_cast<size_t>(vfs->mxPathname) + 1, '\0');
    const int rc = vfs->xFullPathname(vfs, path.c_str(), vfs->mxPathname + 1, full.data());
    // A name that went through a link is reported with an extended code of SQLITE_OK.
    const std::string file = (rc & 0xff) == SQLITE_OK ? std::string(full.data()) : path;
    return file + suffix;
}

std::string gfn_JournalPath(const std::string& path) {
    return gfn_SideFilePath(path, "-journal");
}

bool gfn_HasHotJournal(const std::string& path) {
    char first = 0;
    return gfn_ReadFileHead(gfn_JournalPath(path), &first, sizeof first) == 1 && first != 0;
}

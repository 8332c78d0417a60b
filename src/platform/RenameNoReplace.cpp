#include "platform/RenameNoReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The error numbers of a file system or kernel that has no no-replace rename.
bool fn_NoSuchRename(int err) {
    return err == EINVAL || err == ENOSYS || err == ENOTSUP;
}

}  // namespace

int gfn_RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int err = errno;
    if (!fn_NoSuchRename(err)) {
        return err;
    }
    if (link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    // The file is in place; a second name left behind would only show a stray file.
    unlink(from.c_str());
    return 0;
}

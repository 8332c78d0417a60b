/*
 * Opens a log and appends to it in two steps, reporting a failure of either under the log's role.
 * The descriptor from gfn_OpenOwnLog goes to gfn_AppendOwnLog, which closes it whatever happens,
 * so each append needs a new open.
 */
#include "data/app/OwnLog.h"

#include <unistd.h>

#include <cerrno>

#include "data/db/PathKind.h"
#include "platform/ProgramFolder.h"

int gfn_OpenOwnLog(enmOwnFileRole role, const std::string& path) {
    if (const typFolderFault folder = gfn_MakeProgramFolder(enmProgramFiles::State);
        folder.Kind != enmFolderFault::None) {
        gsb_TellOwnFileProblem(role, path, typOwnFileFault{.Folder = folder});
        return -1;
    }
    const typOwnFile file = gfn_OpenOwnFile(path, enmOwnFileUse::Append);
    if (file.Fd < 0) {
        gsb_TellOwnFileProblem(role, path, file);
    }
    return file.Fd;
}

bool gfn_AppendOwnLog(enmOwnFileRole role, const std::string& path, int fd,
                      const std::string& bytes) {
    bool written = gfn_WriteWholeFile(fd, bytes);
    // Saved at once, because close may overwrite errno.
    int error = errno;
    // A failed close counts only after a good write; otherwise the write's error is the one told.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        gsb_TellOwnFileProblem(role, path, typOwnFileFault{.Error = error});
    }
    return written;
}

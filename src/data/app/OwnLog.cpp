#include "data/app/OwnLog.h"

#include <unistd.h>

#include <cerrno>

#include "data/db/PathKind.h"
#include "platform/ProgramFolder.h"

int gfn_OpenOwnLog(enmOwnFileRole role, const std::string& path) {
    if (const std::string why = gfn_MakeProgramFolderWords(enmProgramFiles::State); !why.empty()) {
        gsb_TellOwnFileProblem(role, path, enmOwnFileHolds::Nothing, why);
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
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        gsb_TellOwnFileProblem(role, path, enmOwnFileHolds::File, gfn_SystemReason(error));
    }
    return written;
}

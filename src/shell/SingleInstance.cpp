#include "shell/SingleInstance.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

SingleInstance::~SingleInstance() {
    Release();
}

enmInstanceLock SingleInstance::Acquire(const std::string& folder) {
    Release();
    m_Path = (std::filesystem::path(folder) / "Teron.lock").string();
    // Opened for appending as a log is, though nothing is written into it: only its lock counts.
    const typOwnFile file = gfn_OpenOwnFile(m_Path, enmOwnFileUse::Append);
    m_Holds = file.Holds;
    m_Error = file.Error;
    if (file.Fd < 0) {
        if (gfn_IsNoFile(file.Holds)) {
            return enmInstanceLock::NoFile;
        }
        // A file that is there but cannot be opened would let every copy start without a lock.
        return file.Holds == enmOwnFileHolds::File ? enmInstanceLock::Unopened
                                                   : enmInstanceLock::Unmade;
    }
    m_Fd = file.Fd;
    if (::flock(m_Fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        Release();
        return held ? enmInstanceLock::Busy : enmInstanceLock::Unmade;
    }
    return enmInstanceLock::Taken;
}

void SingleInstance::Release() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
}

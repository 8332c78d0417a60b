#include "shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::Acquire(const std::string& folder) {
    Release();
    const std::string path = (std::filesystem::path(folder) / "Teron.lock").string();
    // Never waits on what stands under the name (a device such as a terminal line could hold
    // the open until its carrier comes); a lock is taken on whatever opens.
    m_Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (m_Fd < 0) {
        return true;
    }
    if (::flock(m_Fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(m_Fd);
        m_Fd = -1;
        return !held;
    }
    return true;
}

void SingleInstance::Release() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
}

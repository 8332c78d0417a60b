/*
 * Tries a serial device for permission and finds the user's login name.
 */
#include "platform/SerialAccess.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

bool gfn_SerialAccessRefused(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // errno is still the one open set, as close runs only on the other path.
    return errno == EACCES || errno == EPERM;
}

std::string gfn_LoginName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr) {
        return user->pw_name;
    }
    // Used only when the password database has no name for the effective user.
    const char* name = std::getenv("USER");
    return name != nullptr ? name : "";
}

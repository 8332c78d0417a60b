#include "platform/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Seam.h"

namespace {

// Empty in the program: nothing runs between the look and the open.
clsSeam<typOwnFileBetween> g_Between{kSeamAtStart,
                                     {"gsb_SetOwnFileBetween"},
                                     typOwnFileBetween{},
                                     [](const typOwnFileBetween& between) { return !between; }};

enmOwnFileHolds HoldsOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return enmOwnFileHolds::File;
    }
    if (S_ISDIR(mode)) {
        return enmOwnFileHolds::Folder;
    }
    if (S_ISFIFO(mode)) {
        return enmOwnFileHolds::Pipe;
    }
    if (S_ISSOCK(mode)) {
        return enmOwnFileHolds::Socket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return enmOwnFileHolds::Device;
    }
    return enmOwnFileHolds::Special;
}

// What the link at path leads to; only looked at, never opened.
enmOwnFileHolds HoldsOfLink(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return S_ISREG(st.st_mode) ? enmOwnFileHolds::LinkToFile : enmOwnFileHolds::LinkToOther;
    }
    return errno == ELOOP ? enmOwnFileHolds::LinkLoop : enmOwnFileHolds::LinkToNothing;
}

int OpenFlags(enmOwnFileUse use) {
    const int always = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    switch (use) {
        case enmOwnFileUse::Read:
            return O_RDONLY | always;
        case enmOwnFileUse::Append:
            return O_RDWR | O_APPEND | always;
        case enmOwnFileUse::MakeNew:
            return O_WRONLY | O_CREAT | O_EXCL | always;
    }
    return always;
}

// One look and one open; false when what stands under the name changed in between (a file or
// a link appeared, or the file went), so that the caller looks again.
bool TryOpen(const std::string& path, enmOwnFileUse use, typOwnFile& file) {
    file = typOwnFile{};
    file.Holds = gfn_OwnFileHolds(path);
    if (use == enmOwnFileUse::MakeNew && file.Holds == enmOwnFileHolds::File) {
        // Left by a save that did not end: the save makes its file anew.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            file.Error = errno;
            file.LeftOver = true;
            return true;
        }
        file.Holds = gfn_OwnFileHolds(path);
    }
    if (gfn_IsNoFile(file.Holds)) {
        return true;
    }
    int flags = OpenFlags(use);
    if (file.Holds == enmOwnFileHolds::Nothing) {
        if (use == enmOwnFileUse::Read) {
            file.Error = ENOENT;
            return true;
        }
        flags |= O_CREAT | O_EXCL;
    }
    if (const typOwnFileBetween& between = g_Between.Get()) {
        between(path);
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.Error = errno;
        // EEXIST: something appeared under the name; ELOOP: it is a link now; ENOENT: it went.
        return errno != EEXIST && errno != ELOOP && errno != ENOENT;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        file.Holds = HoldsOfMode(st.st_mode);
        return true;
    }
    file.Fd = fd;
    file.Holds = enmOwnFileHolds::File;
    return true;
}

}  // namespace

enmOwnFileHolds gfn_OwnFileHolds(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return enmOwnFileHolds::Nothing;
    }
    return S_ISLNK(st.st_mode) ? HoldsOfLink(path) : HoldsOfMode(st.st_mode);
}

bool gfn_IsNoFile(enmOwnFileHolds holds) {
    return holds != enmOwnFileHolds::Nothing && holds != enmOwnFileHolds::File;
}

void gsb_SetOwnFileBetween(typOwnFileBetween between) {
    g_Between.Fill(std::move(between));
}

typOwnFile gfn_OpenOwnFile(const std::string& path, enmOwnFileUse use) {
    typOwnFile file;
    // A name that keeps changing under the program is given up on after a few looks, with
    // what stood there at the last.
    for (int look = 0; look < 3; ++look) {
        if (TryOpen(path, use, file)) {
            return file;
        }
    }
    const int error = file.Error;
    file.Holds = gfn_OwnFileHolds(path);
    file.Error = gfn_IsNoFile(file.Holds) ? 0 : error;
    return file;
}

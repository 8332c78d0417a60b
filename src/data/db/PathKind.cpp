/*
 * Looks at what a path names and reads or writes files without hanging on a pipe, telling a file's
 * kind by two routes. The path functions stat a name and turn the answer into a kind or into words
 * for the user. The descriptor functions open first without waiting and then check the open file
 * itself with fstat, so a swap of the name in between cannot mislead them. The whole-file
 * functions work on a descriptor the caller has opened and leave it open. System calls interrupted
 * by a signal are run again.
 */
#include "data/db/PathKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "data/app/OwnFileProblem.h"

enmPathKind gfn_PathKind(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The overload with an error code does not throw: a failed look comes back as a type, none or
    // not_found, and ends as Missing.
    switch (fs::status(path, ec).type()) {
        case fs::file_type::regular:
            return enmPathKind::Regular;
        case fs::file_type::directory:
            return enmPathKind::Folder;
        case fs::file_type::block:
        case fs::file_type::character:
            return enmPathKind::Device;
        case fs::file_type::fifo:
            return enmPathKind::Pipe;
        case fs::file_type::socket:
            return enmPathKind::Socket;
        case fs::file_type::none:
        case fs::file_type::not_found:
            return enmPathKind::Missing;
        default:
            return enmPathKind::Special;
    }
}

// The words are those of what stands under the name of one of the program's own files.
std::string gfn_PathKindWords(enmPathKind kind) {
    switch (kind) {
        case enmPathKind::Folder:
            return gfn_OwnFileHoldsWords(enmOwnFileHolds::Folder);
        case enmPathKind::Device:
            return gfn_OwnFileHoldsWords(enmOwnFileHolds::Device);
        case enmPathKind::Pipe:
            return gfn_OwnFileHoldsWords(enmOwnFileHolds::Pipe);
        case enmPathKind::Socket:
            return gfn_OwnFileHoldsWords(enmOwnFileHolds::Socket);
        default:
            return gfn_OwnFileHoldsWords(enmOwnFileHolds::Special);
    }
}

std::string gfn_LinkWords(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return {};
    }
    // stat follows the link that lstat only looked at and overwrites st, so the mode tested next
    // is the target's.
    if (stat(path.c_str(), &st) == 0) {
        return S_ISREG(st.st_mode) ? gfn_OwnFileHoldsWords(enmOwnFileHolds::LinkToFile)
                                   : std::string();
    }
    return gfn_OwnFileHoldsWords(errno == ELOOP ? enmOwnFileHolds::LinkLoop
                                                : enmOwnFileHolds::LinkToNothing);
}

long gfn_ReadFileHead(const std::string& path, char* head, std::size_t size) {
    int fd = -1;
    do {
        // Opening a pipe without a writer returns at once when it is opened without waiting.
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    ssize_t got = -1;
    // A single pread is enough for a head: a file shorter than size gives its length, and an empty
    // one 0, which differs from the -1 of a failure.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        do {
            got = pread(fd, head, size, 0);
        } while (got < 0 && errno == EINTR);
    }
    close(fd);
    return static_cast<long>(got);
}

int gfn_OpenRegularFile(const std::string& path, int flags, enmPathKind& kind) {
    int fd = -1;
    do {
        fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        kind = enmPathKind::Regular;
        return fd;
    }
    if (fd >= 0) {
        close(fd);
    }
    // The name is looked at afresh here, after the descriptor is closed, so kind describes what
    // stands there now.
    kind = gfn_PathKind(path);
    return -1;
}

bool gfn_ReadWholeFile(int fd, std::string& bytes) {
    bytes.clear();
    char chunk[16384];
    for (off_t at = 0;;) {
        // Reading by offset leaves the descriptor's own position alone. A file of 20000 bytes
        // comes as 16384, then 3616, then 0, which ends the loop; after a failure bytes holds the
        // part read so far.
        const ssize_t got = pread(fd, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        at += got;
    }
}

bool gfn_WriteWholeFile(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        // Writes go to the descriptor's current position, and a short write resumes at the first
        // byte not yet taken.
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write that returns 0 sets no errno, so one is supplied for the caller.
            if (put == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

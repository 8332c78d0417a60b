#include "data/project/ProjectCopy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include "data/db/PathKind.h"
#include "data/db/clsDataBase.h"

namespace {

// Writes the bytes into the new file fd whole and onto the disk; 0 or the error number.
int fn_WriteWhole(int fd, const unsigned char* bytes, sqlite3_int64 size) {
    const std::string_view whole(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    return gfn_WriteWholeFile(fd, whole) && fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

int gfn_CopyOpenProject(const clsDataBase& db, const std::string& path) {
    if (db.Handle() == nullptr) {
        return EIO;
    }
    // The serialisation reads every page through the connection's own pager, so the pages a
    // running transaction changed are taken as they stand (a backup would refuse to start).
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db.Handle(), "main", &size, 0);
    if (bytes == nullptr) {
        return EIO;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : fn_WriteWhole(fd, bytes, size);
    sqlite3_free(bytes);
    if (fd >= 0 && close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (fd >= 0 && error != 0) {
        unlink(path.c_str());
    }
    return error;
}

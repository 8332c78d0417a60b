#include "data/db/FileStamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include "data/db/PathKind.h"

namespace {

// The engine's change counter: four bytes, most significant first, at offset 24 of the header.
constexpr int kCounterAt = 24;

// The stamp of a regular file from what stat told of it and the first bytes of its header
// (fewer when the file is shorter, or none when it cannot be read).
typFileStamp fn_Stamp(const struct stat& st, const unsigned char* head, long got) {
    typFileStamp stamp;
    if (got >= kCounterAt + 4) {
        stamp.ChangeCounter = static_cast<uint32_t>(head[kCounterAt]) << 24 |
                              static_cast<uint32_t>(head[kCounterAt + 1]) << 16 |
                              static_cast<uint32_t>(head[kCounterAt + 2]) << 8 |
                              static_cast<uint32_t>(head[kCounterAt + 3]);
    }
    stamp.Valid = true;
    stamp.Device = static_cast<uint64_t>(st.st_dev);
    stamp.Inode = static_cast<uint64_t>(st.st_ino);
    stamp.Size = static_cast<int64_t>(st.st_size);
    // The change time, which the system sets at every write and nobody can set back; the
    // modification time can be put back by anyone who may write the file.
    stamp.ChangedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

}  // namespace

typFileStamp gfn_FileStamp(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    unsigned char head[kCounterAt + 4] = {};
    return fn_Stamp(st, head, gfn_ReadFileHead(path, reinterpret_cast<char*>(head), sizeof head));
}

typFileStamp gfn_FileStampOf(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    unsigned char head[kCounterAt + 4] = {};
    return fn_Stamp(st, head, static_cast<long>(pread(fd, head, sizeof head, 0)));
}

bool gfn_SameFileState(const typFileStamp& a, const typFileStamp& b) {
    return a.Valid && b.Valid && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
           a.ChangedNs == b.ChangedNs && a.ChangeCounter == b.ChangeCounter;
}

#include "data/db/HoldVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/db/VfsShim.h"

namespace {

// The bytes the engine locks, as its own VFS places them.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kReservedByte = kPendingByte + 1;
constexpr off_t kSharedFirst = kPendingByte + 2;
constexpr off_t kSharedSize = 510;

// A file of the VFS (VfsShim.h): the system VFS's file follows it in the same allocation.
struct HoldFile {
    typShimFile Shim;
    // The descriptor the locks belong to; -1 for a file that is no database of a name (a
    // journal, a temporary file), whose locks, if any, are the system VFS's.
    int LockFd;
    int Level;  // SQLITE_LOCK_NONE .. SQLITE_LOCK_EXCLUSIVE
    // Where a database or journal lies (kHeldFileIdControl); not Known for any other file.
    typHeldFileId Id;
    bool Known;
};

HoldFile* fn_HoldFile(sqlite3_file* f) {
    return reinterpret_cast<HoldFile*>(f);
}

// Sets (or, with F_UNLCK, clears) the lock of the file's own descriptor on len bytes from
// start; 0 or the system's error number.
int fn_SetLock(const HoldFile* h, short type, off_t start, off_t len) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = len;
    while (fcntl(h->LockFd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// The engine's result for a lock the system refused: busy when someone else holds the bytes,
// as the system VFS reports it.
int fn_LockFailure(int error, int ioError) {
    switch (error) {
        case EACCES:
        case EAGAIN:
        case EBUSY:
        case ENOLCK:
            return SQLITE_BUSY;
        case EPERM:
            return SQLITE_PERM;
        default:
            return ioError;
    }
}

// A shared lock: the pending byte is read-locked for the moment the shared range is taken, so
// that no reader comes in while a writer waits for the readers to go.
int fn_LockShared(HoldFile* h) {
    if (const int e = fn_SetLock(h, F_RDLCK, kPendingByte, 1)) {
        return fn_LockFailure(e, SQLITE_IOERR_LOCK);
    }
    const int shared = fn_SetLock(h, F_RDLCK, kSharedFirst, kSharedSize);
    const int pending = fn_SetLock(h, F_UNLCK, kPendingByte, 1);
    if (shared != 0) {
        return fn_LockFailure(shared, SQLITE_IOERR_LOCK);
    }
    if (pending != 0) {
        return SQLITE_IOERR_UNLOCK;
    }
    h->Level = SQLITE_LOCK_SHARED;
    return SQLITE_OK;
}

// An exclusive lock: the pending byte first (kept when the readers are not gone yet, as the
// engine tries again), then the whole shared range for writing.
int fn_LockExclusive(HoldFile* h) {
    if (h->Level < SQLITE_LOCK_PENDING) {
        if (const int e = fn_SetLock(h, F_WRLCK, kPendingByte, 1)) {
            return fn_LockFailure(e, SQLITE_IOERR_LOCK);
        }
        h->Level = SQLITE_LOCK_PENDING;
    }
    if (const int e = fn_SetLock(h, F_WRLCK, kSharedFirst, kSharedSize)) {
        return fn_LockFailure(e, SQLITE_IOERR_LOCK);
    }
    h->Level = SQLITE_LOCK_EXCLUSIVE;
    return SQLITE_OK;
}

int xLock(sqlite3_file* f, int level) {
    HoldFile* h = fn_HoldFile(f);
    if (h->Level >= level) {
        return SQLITE_OK;
    }
    if (h->LockFd < 0) {
        return h->Shim.Real->pMethods->xLock(h->Shim.Real, level);
    }
    switch (level) {
        case SQLITE_LOCK_SHARED:
            return fn_LockShared(h);
        case SQLITE_LOCK_RESERVED:
            if (const int e = fn_SetLock(h, F_WRLCK, kReservedByte, 1)) {
                return fn_LockFailure(e, SQLITE_IOERR_LOCK);
            }
            h->Level = SQLITE_LOCK_RESERVED;
            return SQLITE_OK;
        default:
            return fn_LockExclusive(h);
    }
}

int xUnlock(sqlite3_file* f, int level) {
    HoldFile* h = fn_HoldFile(f);
    if (h->LockFd < 0) {
        return h->Shim.Real->pMethods->xUnlock(h->Shim.Real, level);
    }
    if (h->Level <= level) {
        return SQLITE_OK;
    }
    if (h->Level > SQLITE_LOCK_SHARED) {
        if (level == SQLITE_LOCK_SHARED && fn_SetLock(h, F_RDLCK, kSharedFirst, kSharedSize) != 0) {
            return SQLITE_IOERR_RDLOCK;
        }
        // The pending and the reserved byte at once.
        if (fn_SetLock(h, F_UNLCK, kPendingByte, 2) != 0) {
            return SQLITE_IOERR_UNLOCK;
        }
        h->Level = SQLITE_LOCK_SHARED;
    }
    if (level == SQLITE_LOCK_NONE && fn_SetLock(h, F_UNLCK, 0, 0) != 0) {
        return SQLITE_IOERR_UNLOCK;
    }
    h->Level = level;
    return SQLITE_OK;
}

int xCheckReservedLock(sqlite3_file* f, int* reserved) {
    const HoldFile* h = fn_HoldFile(f);
    if (h->LockFd < 0) {
        return h->Shim.Real->pMethods->xCheckReservedLock(h->Shim.Real, reserved);
    }
    *reserved = 0;
    if (h->Level > SQLITE_LOCK_SHARED) {
        *reserved = 1;
        return SQLITE_OK;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kReservedByte;
    lock.l_len = 1;
    if (fcntl(h->LockFd, F_OFD_GETLK, &lock) != 0) {
        return SQLITE_IOERR_CHECKRESERVEDLOCK;
    }
    *reserved = lock.l_type != F_UNLCK ? 1 : 0;
    return SQLITE_OK;
}

int xClose(sqlite3_file* f) {
    HoldFile* h = fn_HoldFile(f);
    // Closing the descriptor gives up its locks.
    if (h->LockFd >= 0) {
        close(h->LockFd);
        h->LockFd = -1;
    }
    return gfn_ShimReal(f)->pMethods->xClose(gfn_ShimReal(f));
}

int xFileControl(sqlite3_file* f, int op, void* arg) {
    const HoldFile* h = fn_HoldFile(f);
    if (op != kHeldFileIdControl) {
        return gfn_ShimReal(f)->pMethods->xFileControl(gfn_ShimReal(f), op, arg);
    }
    if (!h->Known) {
        return SQLITE_NOTFOUND;
    }
    *static_cast<typHeldFileId*>(arg) = h->Id;
    return SQLITE_OK;
}

// The methods of the system VFS's files, with the locks of this VFS.
sqlite3_io_methods fn_HoldMethods() {
    sqlite3_io_methods methods = gfn_ShimMethods();
    methods.xClose = xClose;
    methods.xFileControl = xFileControl;
    methods.xLock = xLock;
    methods.xUnlock = xUnlock;
    methods.xCheckReservedLock = xCheckReservedLock;
    return methods;
}

const sqlite3_io_methods kHoldMethods = fn_HoldMethods();

sqlite3_vfs* SystemVfs(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// The descriptor a database file's locks belong to: one of its own on the file the engine
// opened, for writing unless the engine could only read it.
int fn_OpenLockFd(const char* name, int outFlags) {
    const bool readOnly = (outFlags & SQLITE_OPEN_READONLY) != 0;
    int fd = -1;
    do {
        fd = open(name, (readOnly ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// True when something other than a regular file stands under the name of a database or
// journal. The system's VFS would open a pipe and wait for a writer that never comes (the
// engine opens a journal only to look for an unfinished save), and would write a journal
// into a device.
bool fn_IsNoFile(const char* name) {
    struct stat st {};
    return name != nullptr && stat(name, &st) == 0 && !S_ISREG(st.st_mode);
}

typHeldFileId fn_IdOf(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// Notes where a database (by its lock descriptor) or a journal (by the name the engine has just
// opened it under) lies.
void fn_NoteId(HoldFile* h, const char* name, int flags) {
    struct stat st {};
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && fstat(h->LockFd, &st) == 0) {
        h->Id = fn_IdOf(st);
        h->Known = true;
    } else if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 && stat(name, &st) == 0) {
        h->Id = fn_IdOf(st);
        h->Known = true;
    }
}

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    HoldFile* h = fn_HoldFile(file);
    h->Shim.Real = reinterpret_cast<sqlite3_file*>(h + 1);
    h->LockFd = -1;
    h->Level = SQLITE_LOCK_NONE;
    h->Id = {};
    h->Known = false;
    // No write-ahead log is ever read (HoldVfs.h): the engine's open then fails as a whole.
    if ((flags & SQLITE_OPEN_WAL) != 0 || fn_IsNoFile(name)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    int realOut = 0;
    sqlite3_vfs* system = SystemVfs(vfs);
    const int rc = system->xOpen(system, name, h->Shim.Real, flags, &realOut);
    if (outFlags != nullptr) {
        *outFlags = realOut;
    }
    // The engine calls xClose only on a file whose methods are set.
    file->pMethods = h->Shim.Real->pMethods != nullptr ? &kHoldMethods : nullptr;
    if (rc != SQLITE_OK || name == nullptr) {
        return rc;
    }
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
        h->LockFd = fn_OpenLockFd(name, realOut);
        if (h->LockFd < 0) {
            h->Shim.Real->pMethods->xClose(h->Shim.Real);
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    fn_NoteId(h, name, flags);
    return SQLITE_OK;
}

sqlite3_vfs fn_MakeHoldVfs() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    // Every other method is the system VFS's: they take no file of this VFS.
    sqlite3_vfs vfs = *system;
    vfs.pNext = nullptr;
    vfs.zName = kHoldVfsName;
    vfs.szOsFile = static_cast<int>(sizeof(HoldFile)) + system->szOsFile;
    vfs.pAppData = system;
    vfs.xOpen = xOpen;
    return vfs;
}

bool fn_RegisterHoldVfs() {
    // Registered once and never unregistered: connections may use it until the process ends.
    static sqlite3_vfs vfs = fn_MakeHoldVfs();
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
}

}  // namespace

void gsb_UseHoldVfs() {
    static const bool registered = fn_RegisterHoldVfs();
    (void)registered;
}

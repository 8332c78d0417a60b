#include "support/FaultVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/db/HoldVfs.h"
#include "data/db/VfsShim.h"
#include "support/ForkAlone.h"

namespace {

// A shim file (data/db/VfsShim.h): the real VFS's file follows it in the same allocation.
struct ShimFile {
    typShimFile Shim;
    bool MainDb;
};

sqlite3_vfs g_Shim;
sqlite3_vfs* g_Real = nullptr;
sqlite3_io_methods g_Methods;
bool g_MethodsSet = false;
long g_Points = 0;
long g_KillAt = 0;
bool g_RefuseJournals = false;
bool g_RefuseDbWrites = false;
bool g_DiskFull = false;

void sb_Point() {
    ++g_Points;
    if (g_KillAt > 0 && g_Points == g_KillAt) {
        _exit(kCrashVfsExit);
    }
}

// A change of a database file that the disk refuses, as the system reports a write to a
// disk remounted read-only.
bool fn_Refused(sqlite3_file* f) {
    return g_RefuseDbWrites && reinterpret_cast<ShimFile*>(f)->MainDb;
}

int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    sb_Point();
    if (fn_Refused(f)) {
        return SQLITE_IOERR_WRITE;
    }
    if (g_DiskFull) {
        return SQLITE_FULL;
    }
    return gfn_ShimReal(f)->pMethods->xWrite(gfn_ShimReal(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    sb_Point();
    if (fn_Refused(f)) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return gfn_ShimReal(f)->pMethods->xTruncate(gfn_ShimReal(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    sb_Point();
    return gfn_ShimReal(f)->pMethods->xSync(gfn_ShimReal(f), flags);
}

// Only the first version's methods: the project files use a rollback journal, so neither
// shared memory (WAL) nor memory mapping is asked for. Every call but the counted ones goes
// to the real file.
void sb_SetMethods() {
    if (g_MethodsSet) {
        return;
    }
    g_Methods = gfn_ShimMethods();
    g_Methods.iVersion = 1;
    g_Methods.xWrite = xWrite;
    g_Methods.xTruncate = xTruncate;
    g_Methods.xSync = xSync;
    g_MethodsSet = true;
}

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    if (g_RefuseJournals && (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    shim->Shim.Real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->MainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = g_Real->xOpen(g_Real, name, shim->Shim.Real, flags, outFlags);
    sb_SetMethods();
    // SQLite calls xClose only on a file whose methods are set.
    file->pMethods = shim->Shim.Real->pMethods != nullptr ? &g_Methods : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    sb_Point();
    return g_Real->xDelete(g_Real, name, syncDir);
}

}  // namespace

void gsb_InstallFaultVfs() {
    if (g_Real == nullptr) {
        // The shim stands in front of the VFS that holds the program's files.
        gsb_UseHoldVfs();
        g_Real = sqlite3_vfs_find(nullptr);
        // Every other method is the real one's: they take no file of ours.
        g_Shim = *g_Real;
        g_Shim.pNext = nullptr;
        g_Shim.zName = "teron_fault";
        g_Shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_Real->szOsFile;
        g_Shim.xOpen = xOpen;
        g_Shim.xDelete = xDelete;
    }
    sqlite3_vfs_register(&g_Shim, 1);
}

void gsb_RemoveFaultVfs() {
    if (g_Real != nullptr) {
        sqlite3_vfs_register(g_Real, 1);
    }
}

void gsb_RefuseJournals(bool on) {
    g_RefuseJournals = on;
}

void gsb_RefuseDbWrites(bool on) {
    g_RefuseDbWrites = on;
}

void gsb_FillDisk(bool on) {
    g_DiskFull = on;
}

void gsb_ArmCrashVfs(long n) {
    g_Points = 0;
    g_KillAt = n;
}

long gfn_CrashSweepStep() {
#if defined(__SANITIZE_ADDRESS__)
    return 5;
#else
    return 1;
#endif
}

long gfn_CrashVfsPoints() {
    return g_Points;
}

enmCrashRun gfn_RunCrashChild(long killAt, const std::function<int()>& prepare,
                              const std::function<int()>& work) {
    // No other thread may hold a lock the child needs (ForkAlone.h).
    (void)gfn_WaitUntilAlone();
    const pid_t pid = fork();
    if (pid < 0) {
        return enmCrashRun::Failed;
    }
    if (pid == 0) {
        gsb_InstallFaultVfs();
        if (prepare() != 0) {
            _exit(2);
        }
        gsb_ArmCrashVfs(killAt);
        _exit(work() == 0 ? 0 : 3);
    }
    int status = 0;
    // Far beyond any run of the data layer: a child that waits for ever fails the run.
    constexpr int kLimitSeconds = 120;
    if (!gfn_WaitForChild(pid, kLimitSeconds, status)) {
        ADD_FAILURE() << "the child did not end within " << kLimitSeconds << " s (armed with "
                      << killAt << ")";
        return enmCrashRun::Failed;
    }
    if (!WIFEXITED(status)) {
        return enmCrashRun::Failed;
    }
    switch (WEXITSTATUS(status)) {
        case 0:
            return enmCrashRun::Finished;
        case kCrashVfsExit:
            return enmCrashRun::Killed;
        default:
            return enmCrashRun::Failed;
    }
}

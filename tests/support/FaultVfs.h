#pragma once
// Faults of the disk under a project file: a process killed in the middle of a save, a folder or
// disk that becomes read-only while the file is open, and a full disk. The shim is an SQLite VFS
// that wraps the program's own (data/db/HoldVfs.h, which holds the file's locks) and counts the
// moments at which a killed process leaves a file in a different state: every write, sync and
// truncation of any file and every deletion of a file (the journal). Armed with n, it ends the
// process with _exit at the n-th of them, so that nothing after it reaches the disk.
//
// A sweep runs the work in a forked child, once unarmed to learn the state after it, then
// armed with 1, 2, 3, ... until the child finishes without being killed:
//
//   parent                          child (fork)
//   copy the file                   gsb_InstallFaultVfs()   new connections use the shim
//   gfn_RunCrashChild(n, ...)  -->  prepare()               open, load: not counted
//                                   gsb_ArmCrashVfs(n)
//                                   work()                  the n-th write ... _exit(86)
//   Killed: look at the copy   <--
//
// The child does not touch anything the parent's other threads own: it runs the data layer
// only and leaves with _exit, so no destructor or buffered output of the parent runs twice.
#include <functional>

// The exit status of a process that the shim killed.
inline constexpr int kCrashVfsExit = 86;

// Makes the shim the default VFS of this process. Only connections opened afterwards use
// it.
void gsb_InstallFaultVfs();
// Makes the real VFS the default again; the shim stays usable by connections it serves.
void gsb_RemoveFaultVfs();
// While on, a journal cannot be created beside a database, as in a folder or on a disk
// that was made read-only after the database was opened.
void gsb_RefuseJournals(bool on);
// While on, every write to a database file fails, as on a disk that was made read-only after
// the database was opened: a change still starts (its journal is made) and fails when it
// reaches the file, and the journal left behind then keeps every read from the file failing
// until the file takes writes again.
void gsb_RefuseDbWrites(bool on);
// While on, every write to any file fails as on a full disk (SQLITE_FULL).
void gsb_FillDisk(bool on);
// Starts counting from zero; the process ends at the n-th point from now. 0 counts only.
void gsb_ArmCrashVfs(long n);
// The points counted since the shim was last armed.
long gfn_CrashVfsPoints();

// The step from one kill point a sweep tries to the next. The normal build's sweeps try every
// point. Under the sanitizers each forked child runs the work several times slower, so the
// sweeps there try every fifth point, spread over the whole work, which still runs every
// stage of the recovery under the sanitizers' checks.
long gfn_CrashSweepStep();

enum class enmCrashRun { Finished, Killed, Failed };

// Runs prepare and then work in a forked child with the shim installed and armed with killAt
// between the two. Finished when both gave 0, Killed when the shim ended the child, Failed
// otherwise (a step failed or the child died in another way).
enmCrashRun gfn_RunCrashChild(long killAt, const std::function<int()>& prepare,
                              const std::function<int()>& work);

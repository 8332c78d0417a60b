#pragma once
#include <string>

#include "platform/OwnFile.h"

// What came of taking the lock.
enum class enmInstanceLock {
    Taken,     // this process holds it
    Busy,      // another copy holds it
    NoFile,    // something other than a file stands under its name: the start is refused
    Unopened,  // a file stands there that cannot be opened (another user's, immutable): the
               // start is refused, since no copy could take the lock either
    Unmade,    // it cannot be made at all (a read-only folder): the program starts without it
};

// Keeps a second copy of the program from starting on the same settings folder (one per
// user when installed, else the program folder): the first copy holds an exclusive lock on
// "Teron.lock" in that folder for its whole run. The operating system drops the lock when the
// process ends, however it ends. The lock file is opened and made as the program's own files
// are (platform/OwnFile.h): a link, a folder or a pipe under its name could take no lock that
// another copy would see, so it is refused and named (Path, Holds), never opened; so is a file
// that cannot be opened (Path, Error).
//
// The lock is taken once, first thing in a run (main, through gfn_TakeStartLock in
// shell/ShellMain.h), before the application connects to the screen, which takes seconds on a
// busy machine: of two copies started one after the other, the first one is the copy that runs,
// and the later one hands its file over to it. What that gave is passed on to the start.
class SingleInstance {
  public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enmInstanceLock Acquire(const std::string& folder);
    void Release();

    // The lock file of the last Acquire, what stood under its name and, when a file there
    // could not be opened, the system's error number.
    const std::string& Path() const { return m_Path; }
    enmOwnFileHolds Holds() const { return m_Holds; }
    int Error() const { return m_Error; }

  private:
    int m_Fd = -1;
    std::string m_Path;
    enmOwnFileHolds m_Holds = enmOwnFileHolds::Nothing;
    int m_Error = 0;
};

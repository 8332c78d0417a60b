#pragma once
#include <string>

#include "platform/OwnFile.h"

// What came of taking the lock.
enum class enmInstanceLock {
    Taken,   // this process holds it
    Busy,    // another copy holds it
    NoFile,  // something other than a file stands under its name: the start is refused
    Unmade,  // it cannot be made at all (a read-only folder): the program starts without it
};

// Keeps a second copy of the program from starting on the same settings folder (one per
// user when installed, else the program folder): the first copy holds an exclusive lock on
// "Teron.lock" in that folder for its whole run. The operating system drops the lock when the
// process ends, however it ends. The lock file is opened and made as the program's own files
// are (platform/OwnFile.h): a link, a folder or a pipe under its name could take no lock that
// another copy would see, so it is refused and named (Path, Holds), never opened.
class SingleInstance {
  public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enmInstanceLock Acquire(const std::string& folder);
    void Release();

    // The lock file of the last Acquire and what stood under its name.
    const std::string& Path() const { return m_Path; }
    enmOwnFileHolds Holds() const { return m_Holds; }

  private:
    int m_Fd = -1;
    std::string m_Path;
    enmOwnFileHolds m_Holds = enmOwnFileHolds::Nothing;
};

#pragma once
#include <string>

// Keeps a second copy of the program from starting on the same settings folder (one per
// user when installed, else the program folder): the first copy holds an exclusive lock on
// "Teron.lock" in that folder for its whole run. The
// operating system drops the lock when the process ends, however it ends.
class SingleInstance {
  public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock; False when another one holds it. A lock
    // file that cannot be made at all (a read-only folder) does not keep the program from
    // starting.
    bool Acquire(const std::string& folder);
    void Release();

  private:
    int m_Fd = -1;
};

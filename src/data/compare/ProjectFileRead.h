#pragma once
// A project file other than the open project, read for a comparison or a listing without
// being changed and without a lock that another copy of the program holding it open would
// notice or wait on. The program opens its project files exclusively, so no connection is
// opened on the file itself: its bytes are copied into a private temporary folder, the copy
// passes the gate File > Open runs (ProjectFileCheck.h), and the copy is read.
//
//   name ends in md2 or mdb?                  else 0/160, as a file named to open
//   there, a regular file?                    else 0/164 or 0/165 naming what stands there
//   a -wal or -shm, or a journal that is no   else 0/112 with the gate's words
//   file, beside it?
//   a journal beside it (a save under way)?   wait and look again; after some tries
//                                             0/112: a save is under way or did not end
//   copied whole, the header's change         else copied again; after some tries 0/112:
//   counter and the size the same before      the file kept changing
//   and after, and no journal appeared?
//   the copy passes the gate?                 else the gate's message (0/110, 0/112,
//                                             0/113, 0/120) naming the file, not the copy
//   an older project: converted on a second private copy, as File > Open converts it
//
// The folder of the copies is removed when the reader ends, whatever happened.
#include <sqlite3.h>

#include <string>

class clsProjectFileRead {
  public:
    explicit clsProjectFileRead(const std::string& path);
    ~clsProjectFileRead();
    clsProjectFileRead(const clsProjectFileRead&) = delete;
    clsProjectFileRead& operator=(const clsProjectFileRead&) = delete;

    // True when the file was refused; Reason then holds the message File > Open shows.
    bool Refused() const { return !m_Reason.empty(); }
    const std::string& Reason() const { return m_Reason; }
    // The read-only connection on the private copy; nullptr when refused.
    sqlite3* Handle() const { return m_Db; }
    // The private folder of the copies (removed when the reader ends), for tests.
    const std::string& Folder() const { return m_Folder; }

  private:
    void Open(const std::string& path);
    void Close();
    bool Copy(const std::string& path, const std::string& copy);
    void Refuse(int16_t msgNo, const std::string& ins1, const std::string& ins2);

    std::string m_Reason;
    std::string m_Folder;
    sqlite3* m_Db = nullptr;
};

// Looks no longer than this for the end of a save under way or for a file that stops
// changing (the tries times the wait between them). Tests set it shorter.
struct typProjectReadTries {
    int Tries = 8;
    int WaitMs = 25;
};
typProjectReadTries& gfn_ProjectReadTries();

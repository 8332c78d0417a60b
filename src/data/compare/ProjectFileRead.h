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
//   no larger than kReadLargestMb?            else 0/112 with its size and that limit
//                                             (0/190), before a byte of it is read
//   a private folder (platform/PrivateTemp.h) else 0/112: which folder, and why (0/191)
//   can be made?
//   copied whole, the header's change         else copied again; after some tries 0/112:
//   counter and the size the same before      the file kept changing
//   and after, and no journal appeared?
//   the copy passes the gate?                 else the gate's message (0/110, 0/112,
//                                             0/113, 0/120) naming the file, not the copy
//   an older project: converted on a second private copy, as File > Open converts it
//
// The copy streams through a buffer of its own, so that reading a file takes little memory
// whatever its size. The folder of the copies is removed when the reader ends, whatever
// happened, a failure thrown from inside it included.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

class clsPrivateTempFolder;

// The largest file read as a project, in MB (2^20 bytes). A project holds what the windows let
// a user make and the history log a unit gives (32767 records at most): the large sample with
// a full log is under 3 MB. A file many times that size is no project of this program, and
// reading it through (the gate, the rows) would take memory and time out of all measure.
inline constexpr int64_t kReadLargestMb = 64;

class clsProjectFileRead {
  public:
    explicit clsProjectFileRead(const std::string& path);
    ~clsProjectFileRead();
    clsProjectFileRead(const clsProjectFileRead&) = delete;
    clsProjectFileRead& operator=(const clsProjectFileRead&) = delete;

    // True when the file was refused; Reason then holds the message File > Open shows.
    bool Refused() const { return !m_Reason.empty(); }
    const std::string& Reason() const { return m_Reason; }
    // The message that refused the file, its form and number (0/110, 0/112, 0/113, ...: the
    // gate's own for a file it refuses, 0/113 for rows that break a rule the program relies
    // on); 0 and 0 for a file read.
    int16_t RefusedForm() const { return m_Form; }
    int16_t RefusedMessage() const { return m_MsgNo; }
    // True when the file is a project of an older version, read through its converted copy.
    bool Converted() const { return m_Converted; }
    // The read-only connection on the private copy; nullptr when refused.
    sqlite3* Handle() const { return m_Db; }
    // The private folder of the copies (removed when the reader ends), for tests; empty
    // when none was made.
    std::string Folder() const;

  private:
    void Open(const std::string& path);
    void Close();
    // The file's bytes in the private copy; false, refused, when it cannot be made.
    bool MakeCopy(const std::string& path);
    // Streams the file into out once it stands still; false, refused, when it does not.
    bool Copy(const std::string& path, int out);
    void Refuse(int16_t msgNo, const std::string& ins1, const std::string& ins2);

    std::string m_Reason;
    int16_t m_Form = 0;
    int16_t m_MsgNo = 0;
    bool m_Converted = false;
    std::unique_ptr<clsPrivateTempFolder> m_Folder;
    sqlite3* m_Db = nullptr;
};

// Looks no longer than this for the end of a save under way or for a file that stops
// changing (the tries times the wait between them). Tests set it shorter.
struct typProjectReadTries {
    int Tries = 8;
    int WaitMs = 25;
};
typProjectReadTries& gfn_ProjectReadTries();

#pragma once
// The program's temporary files. They hold a project's settings, the remote microphones'
// passwords among them, so no other user may read them or guess where they are. Each use (the
// upload of Compare with unit, the copy of the other file that Compare with file, --compare,
// --dump and --check read) makes a folder of its own that only the user can enter, keeps its
// files there readable by the user alone, and removes the folder with all it holds when it ends:
//
//   $XDG_RUNTIME_DIR/teron-4711-Qx3b9Z/      0700, made by mkdtemp; 4711 the process id
//                        copy.md2             0600
//
// The folder goes under $XDG_RUNTIME_DIR when it holds an absolute path (the user's own folder,
// kept in memory and emptied at logout), else under $TMPDIR when it is set and not empty, else
// under /tmp. A process that is killed cannot remove its folder: the next start of the program
// removes the folders of this user whose process no longer runs (gsb_RemoveDeadTempFolders),
// and never one of a copy still running.
#include <string>

// What the base folder is decided from; empty texts stand for unset variables.
struct typTempEnv {
    std::string XdgRuntimeDir;
    std::string TmpDir;
};

// This process's environment.
typTempEnv gfn_TempEnv();

// The folder the private folders are made in.
std::string gfn_TempBaseIn(const typTempEnv& env);
std::string gfn_TempBase();

// A private folder, removed with everything in it when this ends.
//
//     clsPrivateTempFolder folder;
//     if (!folder.Made()) -> folder.Base() and folder.Error() say why
//     const int fd = folder.Create("copy.md2");   // O_EXCL, 0600
class clsPrivateTempFolder {
  public:
    // Makes the folder under base (gfn_TempBase() when empty).
    explicit clsPrivateTempFolder(const std::string& base = "");
    ~clsPrivateTempFolder();
    clsPrivateTempFolder(const clsPrivateTempFolder&) = delete;
    clsPrivateTempFolder& operator=(const clsPrivateTempFolder&) = delete;

    bool Made() const { return !m_Path.empty(); }
    // The system's error number when the folder could not be made.
    int Error() const { return m_Error; }
    const std::string& Base() const { return m_Base; }
    const std::string& Path() const { return m_Path; }
    // The path of the file name in the folder.
    std::string File(const std::string& name) const;
    // Creates the file name in the folder, readable and writable by the user alone, and gives
    // its descriptor, open for reading and writing; -1 (errno set) when it cannot be created or is
    // there already.
    int Create(const std::string& name) const;
    // Makes the file name and its journal, where another engine created them with its own
    // mode, readable and writable by the user alone.
    void KeepPrivate(const std::string& name) const;

  private:
    std::string m_Base;
    std::string m_Path;
    int m_Error = 0;
};

// Removes from base the private folders of this user whose process no longer runs, and the
// temporary files an earlier version of the program left there in the same way
// ("teron-unit-<pid>-<n>.md2" and its journal); gives how many it removed.
int gfn_RemoveDeadTempFoldersIn(const std::string& base);
// The same in every base folder this environment may have used: $XDG_RUNTIME_DIR's, and $TMPDIR's
// or /tmp.
void gsb_RemoveDeadTempFolders();

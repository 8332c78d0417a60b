#pragma once
// Where the program's files are. Each file the program keeps is of one kind, and the kind
// alone gives its folder; nothing else in the program decides a folder. Three ways to run:
//
//   how it runs                      Shipped            Settings         State Documents
//   TERON_HOME=/t                    /t                 /t               /t                  /t
//   build tree: bin/Teron beside     bin                bin              bin                 bin
//     bin/Teron.mdb
//   installed: P/bin/Teron with      P/share/teron      ~/.config/teron  ~/.local/state/teron  ~
//     P/share/teron/Teron.mdb
//   none of these (no Teron.mdb)     bin                bin              bin                 bin
//
// Installed, $XDG_CONFIG_HOME/teron and $XDG_STATE_HOME/teron take the place of the two
// defaults when the variable holds an absolute path (an empty or relative one is ignored, as
// the XDG base-directory rules say). The last row keeps the executable's folder so that the
// start-up names the master database it looked for there.
//
// Only an installed program makes its folders: the first write of a settings or state file
// (and the lock) makes the folder with its parents, new ones readable by the user alone. The
// other ways write into the one folder that is there, as they always did.
#include <string>

enum class enmProgramFiles {
    Shipped,    // what the program only reads: Teron.mdb, the pictures Teron*.bmp
    Settings,   // Teron.ini (and its .tmp), the single-instance lock Teron.lock
    State,      // Teron.log, TeronComm.log, the standard file TeronStrd.mdb
    Documents,  // where file dialogs open when no project is open
};

// What the folders are decided from, and the user's locale a first start takes its language
// from; empty texts stand for unset variables.
struct typProgramEnv {
    std::string Executable;  // the path of the running program
    std::string TeronHome;
    std::string XdgConfigHome;
    std::string XdgStateHome;
    std::string Home;
    std::string LcAll;
    std::string LcMessages;
    std::string Lang;
};

// This process's: /proc/self/exe and the environment (the password entry's home folder when
// HOME is unset).
typProgramEnv gfn_ProgramEnv();

// The locale the user's messages are in, as the C library chooses it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; empty when none is.
std::string gfn_MessagesLocale(const typProgramEnv& env);

std::string gfn_ProgramFolderIn(enmProgramFiles kind, const typProgramEnv& env);
std::string gfn_ProgramFolder(enmProgramFiles kind);

// The folder of kind joined with a file name.
std::string gfn_ProgramFile(enmProgramFiles kind, const std::string& fileName);

// What keeps the folder of a kind from being made; the words for it are the caller's, who can
// read the master text database (data/app/OwnFileProblem.h).
enum class enmFolderFault {
    None,        // the folder is there, or need not be made
    NoHome,      // neither the XDG variable nor HOME names a folder
    CannotMake,  // Part of Folder cannot be made: the system's error number Error
    NotAFolder,  // something other than a folder stands under Folder's name
};

struct typFolderFault {
    enmFolderFault Kind = enmFolderFault::None;
    std::string Folder;
    std::string Part;
    int Error = 0;

    bool operator==(const typFolderFault&) const = default;
};

// Makes the folder of kind when the program is installed and the folder is missing, and tells
// what kept it from being made.
typFolderFault gfn_MakeProgramFolderIn(enmProgramFiles kind, const typProgramEnv& env);
typFolderFault gfn_MakeProgramFolder(enmProgramFiles kind);

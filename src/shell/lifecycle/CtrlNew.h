#pragma once
// File, New and the new file of an upload: a save dialog for the name (".md2" completed,
// other extensions and existing files refused), the open project closed, an empty project
// created, the system information dialog, and then either the new project read and shown or
// the new file deleted and the previous project back. The outcome is in g_DlgResult (-3 no
// new project; 0 or -4 loaded, -4 with the diagram rebuilt) and g_ProjectPath.
//
// Example: with "/p/old.md2" open, the user names "/p/hall" and cancels the system
// information dialog: "/p/hall.md2" is created, deleted again, and "/p/old.md2" is open as
// before with g_DlgResult -3.
#include <cstdint>
#include <functional>
#include <string>

// The new file's name, for the dialogs shown while it is made.
extern std::string g_NewFilePath;

// What the command shows; tests put their own in.
struct typNewProjectSeam {
    // Shows the system information dialog modally over the new project.
    std::function<void()> ShowSystemInf;
    std::function<void(bool)> SetWait;
};
typNewProjectSeam& gfn_NewProjectSeam();

// The save dialog from request until a name for a new project file is accepted (".md2" added
// to a name without an extension; another extension refused with message 0/5, a name taken
// with 0/6) or the dialog is cancelled (false). The request is left as the next dialog starts:
// in the place of the name last chosen.
struct typFileDialogRequest;
bool gfn_ChooseNewProjectFile(typFileDialogRequest& request, std::string& accepted);

// mode 0: File, New; any other: a new file for an upload.
void gsb_CtrlNew(int16_t& mode);

// Shows the project that is open again: read and drawn, or, when none is open or it cannot
// be read, an empty window. Used after a new file was given up.
void gsb_ShowReopened();

// Registers New, the upload's new file and Properties with the shell's command registry;
// dialogs open over parent.
class QWidget;
void gsb_RegisterLifecycleCommands(QWidget* parent);
void gsb_UnregisterLifecycleCommands();

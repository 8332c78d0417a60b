#pragma once
// The open project replaced under the running program. Version control writes a new file and
// renames it over the path (checkout, pull, switch, stash, reset), and a copy, a move or a
// removal by another program does the same to the path: the program would go on holding a file
// that no name reaches. The data layer refuses every write once the held file's path names
// another file or none (clsDataBase::HeldPath); here the user is told what happened and chooses
// what to do, before a setting dialog saves (ui/common/SaveGate.h) and whenever the main window
// is activated:
//
//   another file under the path   0/203  Yes: open that file (0/205 first when the changes of
//                                             an open window would be lost; it opens once the
//                                             window has closed)
//                                        No:  save what the program holds under another name
//                                        Cancel: keep what is held; nothing can be written
//   nothing under the path        0/204  Yes: save what the program holds under another name
//                                        No:  keep what is held
//
// Saving under another name writes the held project, as its connection reads it, into a new
// file the user names in a save dialog (title 0/207, the names File, New takes), and makes
// that file the open project; the model and the diagram stay as they are, since they hold what
// the copy holds. A save dialog's changes are then written into it.
#include <string>

enum class enmPathChoice {
    Held,     // the path names the held file (or no project is open): nothing was asked
    SavedAs,  // the project is now the file it was saved as: writes go on
    Opening,  // the file now under the path opens once every window has closed
    Kept,     // the user kept what is held: nothing may be written
};

// Checks the open project's path and, when it names another file or none, asks the user as
// above. window: the title of the window whose unsaved changes opening would lose ("" none).
enmPathChoice gfn_CheckProjectPath(const std::string& window);

// gfn_CheckProjectPath("") for a command that closes the open project for a while and opens
// it again by its path (File, New; the new file of an upload; Compare with unit): True when it
// may run, the path naming the held project again; otherwise the command would open the file
// now under the path in its place.
bool gfn_ProjectPathHeld();

// The same when the main window is activated: asks only while no other window of the program
// is open (a dialog asks at its save) and once for each project that lost its path.
void gsb_CheckProjectPathOnActivate();

// Fills the setting dialogs' save gate with gfn_CheckProjectPath.
void gsb_InstallSaveGate();

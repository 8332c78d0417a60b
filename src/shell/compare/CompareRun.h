#pragma once
// File > Compare with file... and Communication > Compare with unit...: the open project
// compared with another project file, or with what the unit holds, and the result window.
//
// With a file: File, Open's dialog (its filter and folder) until a file passes File, Open's
// checks of the name (a project file's extension, there, a regular file), each refusal in
// File, Open's words and box, or the user cancels; then the comparison (ProjectCompare.h),
// which runs the open's gate on a copy of the file and reads it without changing or locking
// it. A file the gate refuses is named in File, Open's words (0/110, 0/112) and box, nothing
// is compared, and the dialog comes again. A comparison that cannot be completed (out of
// memory, a read that failed) is told with its reason (0/187), and no result window opens: an
// empty list is never shown as "No differences".
//
// With the unit: once the user agrees (0/181), the unit's settings are uploaded as an upload
// does, with its communication dialog, progress and Cancel, but into a temporary project file
// in place of a new one, readable by the user alone in a private folder of its own
// (platform/PrivateTemp.h; 0/187 and why, and nothing uploaded, when none can be made): the
// open project is closed for the upload's run (its file is not written) and the temporary file
// takes its place on the project connection. What the unit holds is then compared with what
// the program's own download of the open project sends: the open project is put through the
// download's builders and the upload's parsers into a second temporary file made the same way
// (the loopback, CommLoopback.h), and the two files are compared, every place and value named
// as the open project names it. What the link never carries, and the rows a download never
// sends, read alike in both files and are never listed. Whatever the end:
//
//   stored     -> the open project opened and read again; once the communication dialog has
//                 gone (no "has finished" box), the loopback and the comparison; the
//                 loopback deleted; the result window shown, the upload kept while it is
//                 open (what a take over takes, and what the list is compared with again,
//                 through a new loopback), and deleted with its folder as it closes
//   failed,    -> rolled back, the temporary file closed and deleted, the open project opened
//   cancelled     and read again; a box says the unit's settings were not read and nothing
//                 was compared (0/183 with the end's own words, 0/182)
//   no loopback-> the open project cannot be brought into the form a download sends (a text
//                 too long for a frame): 0/184 with the reason; nothing compared
//
// so that the user is where they were, the open project's file byte for byte as it was (until
// the user takes differences over), the link as it was, and no temporary file is left behind.
#include <string>

class QWidget;

// Registers the two menu items' commands (kCmdMenu: File item 10, Communication item 5); the
// result window opens over parent.
void gsb_RegisterCompareCommands(QWidget* parent);
void gsb_UnregisterCompareCommands();

// The folder the private folder of a comparison with the unit is made in (gfn_TempBase:
// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp).
std::string gfn_CompareTempFolder();

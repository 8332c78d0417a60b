#pragma once
// A new project file that a program ended in the middle of File, New (or of an upload's new
// file, or of the conversion of an older project's copy) left under the name it is made under
// ("/p/hall.md2-new", CreateDb.h), with or without its journal. Such a file holds nothing of a
// project: its schema was being written, or it was whole and about to take its name. The program
// knows it for its own by the mark it writes into the file's header with the schema (UploadMark.h);
// a file without that mark may be the user's and is never touched, nor is a marked file that a
// running program still holds (it makes the file now).
//
//   "/p/hall.md2-new" + "-journal", header mark "NEWP", no lock on it
//        -> the journal and the file removed: the name is free for the next new file
//   "/p/hall.md2-new" without an engine header, or without a mark    -> left as it is
//   "/p/hall.md2-new" marked, its locks held by another program      -> left as it is
#include <string>

// True when the file under name was such a leftover and it and its journal are gone.
bool gfn_ClearLeftNewFile(const std::string& name);

// The name a new project file is made under until it is whole: "-new" after the file's name,
// or "-new2", "-new3" ... when a file lies under it already. It lies beside the file, so that
// one rename on the same disk puts the whole file into place: a program ended while it makes
// the file leaves nothing under the file's name. A file under such a name may be the user's,
// so it is never removed, unless it is a leftover as above; empty when no free name is left.
std::string gfn_MakingName(const std::string& file);

#pragma once
// A new project file that a program ended in the middle of File, New (or of an upload's new
// file) left under the name it is made under ("/p/hall.md2-new", CreateDb.h), with or without
// its journal. Such a file holds nothing of a project: its schema was being written, or it
// was whole and about to take its name. The program knows it for its own by the mark it
// writes into the file's header with the schema (UploadMark.h); a file without that mark may
// be the user's and is never touched, nor is a marked file that a running program still
// holds (it makes the file now).
//
//   "/p/hall.md2-new" + "-journal", header mark "NEWP", no lock on it
//        -> the journal and the file removed: the name is free for the next new file
//   "/p/hall.md2-new" without an engine header, or without a mark    -> left as it is
//   "/p/hall.md2-new" marked, its locks held by another program      -> left as it is
#include <string>

// True when the file under name was such a leftover and it and its journal are gone.
bool gfn_ClearLeftNewFile(const std::string& name);

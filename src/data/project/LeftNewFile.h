#pragma once
// A new project file that a program ended in the middle of File, New (or of an upload's new
// file, or of the conversion of an older project's copy) left under the name it is made under
// ("/p/hall.md2-new", CreateDb.h), with or without its journal. Such a file holds nothing of a
// project: its schema was being written, or it was whole and about to take its name. The program
// knows it for its own by the mark it writes into the file's header with the schema (UploadMark.h),
// read as the engine would read the file after playing back its journal: a program killed in the
// middle of a commit leaves the file's header already rewritten (without the mark) and the marked
// header in the journal. A file that would then hold nothing (an empty file, made by a program
// killed before its first write; one whose journal cuts it back to nothing; or page 1 alone with
// an empty schema, the engine's first commit of a new file) is no one's either. Any other file may
// be the user's and is never touched, nor is one that a running program still holds (it makes the
// file now).
//
//   "/p/hall.md2-new" + "-journal", header mark "NEWP", no lock on it
//        -> the journal and the file removed: the name is free for the next new file
//   "/p/hall.md2-new" without a mark, its journal keeping page 1 marked "CONV"   -> removed
//   "/p/hall.md2-new" empty, a database without a table, or its journal says it had no page
//        before                                                                  -> removed
//   "/p/hall.md2-new" without a mark, or not an engine file    -> left as it is, and named
//   "/p/hall.md2-new" marked, its locks held by another program -> left as it is
#include <cstdint>
#include <string>

// Message 0/kMsgLeftBeside: a file lies under the name new project files of a file are made
// under that the program left as it is (see above). Inserts: that file's path, and the path of
// the file being made.
inline constexpr int16_t kMsgLeftBeside = 123;

// True when the file under name was such a leftover and it and its journal are gone.
bool gfn_ClearLeftNewFile(const std::string& name);

// The name a new project file is made under until it is whole: "-new" after the file's name,
// or "-new2", "-new3" ... when a file lies under it already. It lies beside the file, so that
// one rename on the same disk puts the whole file into place: a program ended while it makes
// the file leaves nothing under the file's name. A file under such a name may be the user's,
// so it is never removed, unless it is a leftover as above; the first such file passed over
// that no program holds is named to the user (message 0/kMsgLeftBeside), so that none lies
// there unknown for ever. Empty when no free name is left.
std::string gfn_MakingName(const std::string& file);

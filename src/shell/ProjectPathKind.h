#pragma once
// A project path that is no regular file, named for what it is (data/db/PathKind.h). File,
// Open and the reopening of the last project at start-up both ask; the second names nothing
// that is missing.
#include <cstdint>
#include <string>

#include "data/db/PathKind.h"

// Message 0/kMsgNotRegularFile: a project path that is no regular file. Inserts: the path
// and what it is ("a folder", "a device", "a pipe", ...).
inline constexpr int16_t kMsgNotRegularFile = 115;

// Shows message 0/kMsgNotRegularFile, with beep, for a path of a kind other than Missing and
// Regular.
void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind);

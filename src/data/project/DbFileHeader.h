#pragma once
// The engine's file header as the program reads it from a file's first bytes, without opening
// the file as a database:
//   bytes  0-15  "SQLite format 3" and a zero byte: the file is a database
//   bytes 60-63  the user version, a big-endian word: the mark of an unfinished file
//                (UploadMark.h), 0 on a project
//   bytes 68-71  the application id, a big-endian word: kTeronApplicationId on a file this
//                program made
// So the copy of an older file in the middle of its conversion begins "SQLite format 3\0" and
// holds "CONV" at byte 60 and "TERN" at byte 68.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kDbUserVersionAt = 60;
inline constexpr std::size_t kDbApplicationIdAt = 68;
// The bytes of the header up to the end of the application id.
inline constexpr std::size_t kDbHeaderMarksSize = kDbApplicationIdAt + 4;

struct typDbHeaderMarks {
    bool Database = false;  // the bytes begin with the engine's header
    int32_t UserVersion = 0;
    int32_t ApplicationId = 0;
};

// The big-endian word at p.
uint32_t gfn_Big32(const unsigned char* p);

// What the first size bytes of a file say of it; fewer than kDbHeaderMarksSize bytes are no
// database's header.
typDbHeaderMarks gfn_DbHeaderMarks(const unsigned char* head, std::size_t size);

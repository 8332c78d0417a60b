/*
 * Recognises a database from raw leading bytes and decodes two header words from them.
 */
#include "data/project/DbFileHeader.h"

#include <cstring>

uint32_t gfn_Big32(const unsigned char* p) {
    // Widened before the shift, so a top byte of 0x80 or more cannot overflow int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

typDbHeaderMarks gfn_DbHeaderMarks(const unsigned char* head, std::size_t size) {
    static constexpr char kEngineHeader[] = "SQLite format 3";  // with its closing zero byte
    typDbHeaderMarks marks;
    // Size is tested first, so neither memcmp's 16 bytes nor the reads up to byte 71 pass the
    // buffer.
    if (size < kDbHeaderMarksSize || std::memcmp(head, kEngineHeader, sizeof kEngineHeader) != 0) {
        return marks;
    }
    marks.Database = true;
    marks.UserVersion = static_cast<int32_t>(gfn_Big32(head + kDbUserVersionAt));
    marks.ApplicationId = static_cast<int32_t>(gfn_Big32(head + kDbApplicationIdAt));
    return marks;
}

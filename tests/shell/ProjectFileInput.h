#pragma once
// Makes a project file from a fuzz input. Plain byte mutation of an SQLite file mostly breaks
// its header, and the program then refuses it at once; so most inputs are edits of a sample
// project that keep the file a database and reach the readers with odd content.
//
// The first byte picks the way (its low three bits):
// - 0: the rest of the input is the file, byte for byte.
// - anything else: the sample project, then the edits the rest of the input spells, one
//   after the other until it is spent (at most 24). Each edit is an opcode byte and its
//   operands; a table operand picks one of the project tables, a column one of its fields,
//   a row one of its rows in stored order (255: every row), a value one of kValues:
//
//     0 set a value            table column row value
//     1 delete rows            table row count
//     2 copy a row, one value  table row column value   (inserted unless its key is taken)
//     3 drop a table           table
//     4 alter a table          table column how         (drop, rename the field, add one,
//                                                        rename the table)
//     5 add an object          table column what        (trigger, view, index, unique
//                                                        index, a table of its own)
//     6 file marks             what value               (application id, user version)
//     7 write over bytes       offset(2) length bytes   (at offset x 64 in the closed file)
//     8 set a unit key         table row value          (the first field: KZId, SFId, Id)
//     9 empty a table          table
//    10 SF module terminals    -                        (under their SF unit's KZ unit, as
//       under their KZ unit                              uploads of earlier versions kept them)
//
// An edit the engine refuses (a key dropped, a value a check forbids) leaves the file as it
// was and the next one goes on.
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the file at path from the input; sample is the path of the sample project the
// edits start from.
void gsb_MakeProjectFile(const uint8_t* data, size_t size, const std::string& sample,
                         const std::string& path);

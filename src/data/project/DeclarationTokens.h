#pragma once
// A table's declaration (the CREATE TABLE text the engine keeps) compared with the program's
// as the engine reads it, not letter by letter: a file made or repaired by another tool may
// spell the program's declaration otherwise and mean the same. Blanks, line breaks and comments
// between words, the letter case of words (keywords and names) and the quotes around a name
// ("Name", [Name], `Name`, Name) are spelling; everything else is the declaration: the words
// and names in their order, numbers, operators and texts in single quotes.
//
//   CREATE TABLE "kz_tbl" ("KZId" LONG CHECK ("KZId" BETWEEN -2147483648 AND 2147483647) ...
//   create table kz_tbl (
//       KZId long check (kzid between -2147483648 and 2147483647) ...    the same declaration
//
// Two declarations that differ are told apart by the parts that differ: the table's columns and
// constraints (what stands between its parentheses, split at its commas), with what comes before
// and after them. The parts common to both at the start and at the end are left out, and one
// part beside a part only one of them has is kept, so that neither side is empty:
//
//   "Name" TEXT(60) COLLATE NOCASE CHECK (...)     the program's
//   "Name" TEXT(60) CHECK (...)                     the file's: those two parts are shown
#include <string>
#include <vector>

struct typDeclarationDiff {
    bool Same = true;
    std::string FileHas;     // the file's differing parts, as the file spells them
    std::string ProgramHas;  // the program's, as the program spells them
};

// Whether the file's declaration is the program's, and where not, what differs.
typDeclarationDiff gfn_CompareDeclarations(const std::string& file, const std::string& program);

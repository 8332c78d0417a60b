#pragma once
// The shape of a statement piece: its text with every literal value taken out and replaced by
// a "?" placeholder, and the values in the order of their placeholders. Pieces that differ only
// in their values share one shape, so the database prepares each shape once and binds the
// values on every run (see StatementCache.h).
//
//     Name='Bob''s' AND KZId=2     becomes     Name=? AND KZId=?   with   "Bob's", 2
//
// Only text literals and whole numbers that fit 64 bits are taken out; a bound value behaves
// exactly as the literal it replaces (neither has a column affinity). Everything whose meaning
// would change stays in the text: the numbers of an ORDER BY or GROUP BY (column positions),
// NULL, reals, blobs, hexadecimal numbers and names. A piece with comments or placeholders of
// its own, or with a text literal that never ends, is left whole, so that the engine sees and
// judges it exactly as written.
#include <string>
#include <vector>

#include "data/db/DbValue.h"

struct typSqlShape {
    std::string Text;
    std::vector<DbValue> Values;
};

// The shape of piece; its values are appended to values.
std::string gfn_LiftLiterals(const std::string& piece, std::vector<DbValue>& values);

#pragma once
// The WHERE texts of the table functions. A term is "Column=value"; the builders join terms
// with " AND " unless told otherwise (the database reads " and " the same way).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct typKeyArg {
    const char* Column;
    int64_t Value;
};

// "Column=value".
std::string gfn_KeyTerm(const char* column, int64_t value);

// Every key's term, joined.
std::string gfn_KeyTerms(std::initializer_list<typKeyArg> keys, const char* joiner = " AND ");

// The key cascade: the terms of the keys up to the first one that is 0 (a key of 0 is not
// given and ends the chain); the empty text when the first key is 0.
std::string gfn_KeyCascade(std::initializer_list<typKeyArg> keys, const char* joiner = " AND ");

// Joins the non-empty texts.
std::string gfn_JoinTerms(const std::vector<std::string>& terms, const char* joiner = " AND ");

// The numbers first to first + count - 1 of a column: "Column=first" when count is 1 or less,
// else "Column>=first AND Column<=last". A last number beyond 32 bits is a run-time failure.
std::string gfn_RangeTerm(const char* column, int32_t first, int32_t count,
                          const char* joiner = " AND ");

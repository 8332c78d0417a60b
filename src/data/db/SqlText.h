#pragma once
// Pieces of SQL text. Every text literal the program writes into a statement goes through
// gfn_CnvSqlQuote, so no value typed by a user or received from the unit can end a literal
// early or change a statement.
//
// The builders turn one value into one piece of a list: a value for the VALUES list of an
// INSERT or an assignment for the SET list of an UPDATE, followed by "," unless the last
// flag is non-zero. Pieces are joined in column order. A builder that fails (a field the
// record set does not have, a list position with no text) throws RuntimeFault: it never
// hands back a piece that would make the statement malformed.
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/clsRecordSet.h"

// The text with every apostrophe doubled; nothing else changes.
std::string gfn_CnvSqlQuote(const std::string& text);

// The field's value on the current row as text; the empty text for a Null. A failure (such
// as a field the record set does not have) is reported and gives the empty text.
std::string gfn_GetRsData(const clsRecordSet& rs, const std::string& field);

// 'text' with apostrophes doubled, or NULL for the empty text.
std::string gfn_BldSqlVal(const std::string& text, int16_t last);

// field='text' with apostrophes doubled, or field=NULL for the empty text.
std::string gfn_BldSqlSet(const std::string& text, const std::string& field, int16_t last);

// The record-set variants read the value from the current row; Null and the empty text
// count as empty, a number (0 included) never does. Report rows store an empty value as a
// quoted blank.

// 'value', or ' ' when empty.
std::string gfn_BldSqlValEX(const clsRecordSet& rs, const std::string& field, int16_t last);

// 'list[code]' when 0 <= code < count (the list text even when empty), else 'code' in
// decimal. A code inside count but past the end of the list fails.
std::string gfn_BldSqlValEX2(int16_t code, int16_t count, const std::vector<std::string>& list,
                             int16_t last);

// The field's "yyyymmdd" as 'yyyy/mm/dd', or ' ' when empty.
std::string gfn_BldSqlValEX3(const clsRecordSet& rs, const std::string& field, int16_t last);

// The field's "hhmm[ss]" as 'hh:mm', with ':ss' when secFlag is True (-1); ' ' when empty.
std::string gfn_BldSqlValEX4(const clsRecordSet& rs, const std::string& field, int16_t secFlag,
                             int16_t last);

// field='value of srcField', or field=NULL when empty.
std::string gfn_BldSqlSetEX(const clsRecordSet& rs, const std::string& srcField,
                            const std::string& field, int16_t last);

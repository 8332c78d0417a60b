#pragma once
// The columns in which the program stores a text a user leaves blank as empty (NULL): what its
// writers leave in a project where every text is blank. Every name and text a window takes;
// the timer's event times (timerevent_tbl StrTime and EndTime) are kept as the empty text, and
// no number is ever empty. Written out here rather than taken from the schema's declaration
// (ProjectSchema.h, typColumnDef::MayBeEmpty) that the writers, the readers and the open check
// follow, so that a flag turned in that one declaration fails the tests that take this list.
#include <set>
#include <string>

// "table.field" of every such column.
const std::set<std::string>& gfn_LeftEmptyColumns();

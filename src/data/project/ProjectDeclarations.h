#pragma once
// The declaration of every table of a project file, as the engine keeps it in the file's
// schema: the CREATE TABLE statement the program writes, built from the schema as data
// (ProjectSchema.h). A new file's schema script writes these statements; the table creators,
// which build a table one key and one relation at a time, end with the same text; and the open
// check compares every table of a file with them, however the file spells them
// (DeclarationTokens.h), so that a column, rule or clause the program did not write is refused
// by name with what differs.
//
//   CREATE TABLE "kzslot_tbl" ("KZId" LONG CHECK ("KZId" BETWEEN -2147483648 AND 2147483647)
//     NOT NULL, "KZSlotNo" LONG CHECK (...) NOT NULL, "Name" TEXT(60) COLLATE NOCASE CHECK
//     (length("Name") <= 60), "Module" LONG CHECK (...), "InitVol" LONG CHECK (...),
//     CONSTRAINT "KZ_Slot_Index" PRIMARY KEY ("KZId", "KZSlotNo"), CONSTRAINT "KZSlotRelation"
//     FOREIGN KEY ("KZId") REFERENCES "kz_tbl" ("KZId") ON UPDATE CASCADE ON DELETE CASCADE)
//
// A file of an earlier layout lacks the fields that later layouts brought (ProjectLayout.h); its
// tables are declared as a new file's without those fields, and bringing it forward puts them
// where a new file has them, so that it then holds a new file's declarations.
#include <functional>
#include <string>

#include "data/project/ProjectSchema.h"

// The declaration of table t holding those of its fields for which has(name) is true, in the
// schema's order (every field for a new file).
std::string gfn_TableDeclaration(const typTableDef& t,
                                 const std::function<bool(const std::string&)>& has);
// The declaration of table t with every field.
std::string gfn_TableDeclaration(const typTableDef& t);
// The declaration of the table that records every relation.
std::string gfn_RelationsTableDeclaration();

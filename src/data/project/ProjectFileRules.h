#pragma once
// The rules on a project file's contents that the open check (ProjectFileCheck.h) applies
// once the file's tables, keys and fields are those of a project file. Each rule holds for
// every file the program writes itself (a new project, an upload, a converted older file, any
// edit of them); a file that breaks one was written elsewhere, and the program would show it
// wrong, fail on its next save or send the unit a record it refuses.
//
// Two tables of rules, each applied in order, the first rule broken refusing the file:
//
//   field rules   a condition every value of a field meets, for every field of every
//                 project table it applies to (a number in a number field, a text within its
//                 size, a value the field's declaration allows, ...); the words name the field
//                 and its table, and the value where it tells what is wrong
//   row rules     a query that gives the rows breaking a rule (none when it holds); the words
//                 name the table and what is wrong from those rows
//
// The check reads every row of every project table once (ProjectFileScan.h) and asks each
// field rule and each rule on a row's own cells whether a value may break it; only when one
// may does it run their queries, in order, to name what is broken.
//
// Example: a file whose kz_tbl.Name holds a NUL byte passes the number rule (a text field has
// no number condition) and breaks the rule "a text holds no NUL character", so the check
// refuses it with "The field Name of the table kz_tbl holds a text with a NUL character."
// A file whose SF unit 2 has three slot rows passes every field rule and breaks the row rule
// whose query gives "2": "The table sfslot_tbl does not hold the 10 slot rows of SF unit 2."
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/project/ProjectSchema.h"

using typCheckRows = std::vector<std::vector<std::string>>;

// The fields a file has, lower case, by lower-case table name.
using typFileFields = std::map<std::string, std::set<std::string>>;

// One value as the check's read meets it: its storage class (SQLITE_INTEGER, SQLITE_FLOAT,
// SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL), the number of an integer and the bytes of a text.
struct typCheckCell {
    int Type = 0;
    int64_t Int = 0;
    std::string_view Bytes;
};

struct typFieldRule {
    // The SQL condition every value of the field meets; "" when the rule does not apply to
    // fields of its type.
    std::string (*Condition)(const typFieldDef& field);
    // False only for a value that meets Condition: true for every value that breaks it (and
    // may be true for some that do not, which the rule's query then clears).
    bool (*MayBreak)(const typFieldDef& field, const typCheckCell& cell);
    // What is wrong, in the user's words, for the first value that breaks it (as text).
    std::string (*Words)(const typTableDef& table, const typFieldDef& field,
                         const std::string& value);
    // The message that refuses the file (0/112 or 0/113).
    int16_t Message;
};

struct typRowRule {
    // The rows that break the rule, every column as text; none when the file keeps it.
    std::string Sql;
    // What is wrong, from those rows (at least one).
    std::string (*Words)(const typCheckRows& rows);
    // A rule on each row's own cells (gfn_CellDemand): the check's read of every row tells
    // whether it may be broken.
    bool OnOwnCells = false;
    // Instead of Sql, when not empty: the rule of a value in every row of this table, whose
    // query is made for the fields the file has (gfn_ValuedSql).
    std::string ValuedTable;
};

// The zone maps of a table that the program keeps to the project's zones: the run of 13 byte
// fields named by Prefix (Prefix1 to Prefix13), in every row, or with IdField only in the rows
// whose IdField is at most MaxId. Zone z of the
// project (from 0) is bit z mod 8 of field z div 8 + 1; the zones are counted over every SS,
// whatever the operating type: leaving a system of SF units takes its SF units and their zones
// out of the maps, and a download sends the maps whatever the type.
struct typZoneMapRun {
    const char* Table;
    const char* Prefix;
    const char* IdField = nullptr;
    int MaxId = 0;
};
inline constexpr int kZoneMapFields = 13;
const std::vector<typZoneMapRun>& gfn_ZoneMapRuns();
// The SQL condition of the rows whose maps the run keeps.
std::string gfn_ZoneMapWhere(const typZoneMapRun& run);
// The bits of field k (from 1) of a zone map that zone count `zones` leaves in use.
int gfn_ZoneFieldMask(int k, int64_t zones);

// What the rules on a row's own cells (the row rules OnOwnCells) ask of one field of a table:
// a value in every row (Valued), a level within Min to Max (Level, NULL allowed), or the byte
// ZoneMapField (from 1) of a zone map of ZoneMap.
struct typCellDemand {
    bool Valued = false;
    bool Level = false;
    int Min = 0;
    int Max = 0;
    const typZoneMapRun* ZoneMap = nullptr;
    int ZoneMapField = 0;
};
typCellDemand gfn_CellDemand(const typTableDef& table, const typFieldDef& field);

// The query of the rule of a value in every row of table: the first field the file has that
// the schema says is never empty and that is NULL in a row, and the table. An older project
// lacks the fields later versions added; the conversion fills them.
std::string gfn_ValuedSql(const std::string& table, const typFileFields& fields);
// The query of a row rule on a file with those fields.
std::string gfn_RowRuleSql(const typRowRule& rule, const typFileFields& fields);
// The fields of a current project file: every field of the schema.
const typFileFields& gfn_SchemaFields();

// The field rules, in the order the check applies them.
const std::vector<typFieldRule>& gfn_ProjectFieldRules();
// The row rules, in the order the check applies them; every one refuses with 0/113.
const std::vector<typRowRule>& gfn_ProjectRowRules();

#pragma once
// The tables and relations of a project file, as data. The table creators and relation
// creators of a new project file, the conversion of older files and the scratch tables
// that copy a project table's columns all read them from here.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RuntimeFault.h"

// The values a column holds beyond what its type holds, as the windows write them. The open
// check refuses a file with any other value, naming the table, the field and the value
// (ProjectFileRules.h), and an upload refuses a reply of the unit that would store one, so
// that the program never writes what it would refuse:
//
//   List    a number of List: an on/off column holds 0 or 1, a choice the values of its list
//   Digits  a text of digits alone, as many as one of Digits: a time "hhmm" (4), a date
//           "yyyymmdd" (8); Example is one such text, shown in the words that refuse another;
//           with Blanks also blanks alone, as many (a fixed text that a new record leaves empty)
//
// An empty cell (NULL) is MayBeEmpty's to allow, not these.
enum class enmAllowedKind : uint8_t { Any, List, Digits };

struct typAllowedValues {
    enmAllowedKind Kind = enmAllowedKind::Any;
    std::vector<int32_t> List;
    std::vector<int16_t> Digits;
    const char* Example = "";
    bool Blanks = false;
};

// Whether the number, or the text, is one of the allowed values.
bool gfn_NumberAllowed(const typAllowedValues& allowed, int64_t value);
bool gfn_TextAllowed(const typAllowedValues& allowed, std::string_view text);

// One column, or a run of numbered columns (the prefix followed by First..Last in decimal,
// without leading zeros) when Last is not 0.
//
// MayBeEmpty says whether the program ever stores the column empty (NULL). This one flag is
// the whole rule: the open check refuses a file with an empty cell in any other column, naming
// the table and field, and the table readers read every other column as one that is never
// empty (a number, or a text kept as '' rather than NULL), so no reader refuses a cell that the
// check let through. Numbers are never empty; names and other texts are empty when blank.
//
// Layout is the version of the file's layout that brought the column (ProjectLayout.h): 0 for
// the columns of the first layout. A file of an earlier layout lacks the column until it is
// brought forward.
struct typColumnDef {
    std::string Name;
    int16_t Type = 0;
    int16_t Size = 0;
    int16_t First = 0;
    int16_t Last = 0;
    bool MayBeEmpty = false;
    int16_t Layout = 0;
    typAllowedValues Allowed;
};

// One column as handed to the database class.
struct typFieldDef {
    std::string Name;
    int16_t Type = 0;
    int16_t Size = 0;
    bool MayBeEmpty = false;
    int16_t Layout = 0;
    typAllowedValues Allowed;
};

// One table of a project file: its creator, its columns in file order and its one primary,
// unique index. SharedList marks the creators that fill the program-wide field-definition
// list instead of lists of their own.
struct typTableDef {
    std::string Name;
    std::string Creator;
    bool SharedList = false;
    std::vector<typColumnDef> Columns;
    std::string IndexName;
    std::vector<std::string> Keys;
};

// One relation: field pairs match by position.
struct typRelationDef {
    std::string Name;
    std::string PriTable;
    std::vector<std::string> PriFields;
    std::string OutTable;
    std::vector<std::string> OutFields;
    int32_t Attributes = 0;
};

// The relations one relation creator makes, in its order. OneCall: the creator makes all of
// them, each of one field pair, through one call of clsDataBase::SetRelation; otherwise each
// relation is one call (SetRelation for one pair, SetPluralRelation for several).
struct typRelationGroup {
    std::string Creator;
    bool OneCall = false;
    std::vector<typRelationDef> Relations;
};

inline constexpr int32_t kRelCascade = 4352;  // update and delete cascade
inline constexpr int32_t kRelRecorded = 2;    // recorded, not enforced

// The 31 tables in the order in which a new project file gets them.
const std::vector<typTableDef>& gfn_ProjectTables();
// The table of that name (letter case as stored). Throws RuntimeFault 3265 when there is none.
const typTableDef& gfn_ProjectTable(const std::string& name);
// A table's columns with every run spelled out, in file order.
std::vector<typFieldDef> gfn_ExpandColumns(const std::vector<typColumnDef>& columns);
// The field of that name (letter case as stored) of the table of that name. Throws
// RuntimeFault 3265 when there is none.
const typFieldDef& gfn_ProjectField(const std::string& table, const std::string& field);

// The 18 relation creators' groups in the order in which a new project file gets them.
const std::vector<typRelationGroup>& gfn_ProjectRelations();

// The element of items whose key member equals name. Throws RuntimeFault 3265 when none does.
template <class T>
const T& gfn_FindNamed(const std::vector<T>& items, std::string T::*key, const std::string& name) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.*key == name; });
    if (it == items.end()) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    return *it;
}

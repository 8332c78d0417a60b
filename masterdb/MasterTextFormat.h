#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The text form of one master-database table, as kept under masterdb/tables/, and the
// writer that turns a set of such tables into the SQLite file the program reads.
// masterdb/README.md describes the format.

enum class enmMasterColType { Integer, Text };

struct typMasterColumn {
    std::string Name;
    enmMasterColType Type = enmMasterColType::Text;
};

// A cell: no value is Null; an Integer column's value is its decimal text.
using typMasterCell = std::optional<std::string>;

struct typMasterTable {
    std::string Name;
    std::vector<typMasterColumn> Columns;
    std::vector<std::vector<typMasterCell>> Rows;
};

// A fault in a table file; the message names the source and the line.
class MasterFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses the content of one table file. source names the file in messages.
typMasterTable gfn_ParseMasterTable(const std::string& tableName, const std::string& content,
                                    const std::string& source);

// Reads and parses a table file; the table takes the file's name without its extension.
typMasterTable gfn_ReadMasterTableFile(const std::string& path);

// Writes the tables into a new SQLite file at path (an existing file is replaced as a whole:
// the new file is written beside it and then renamed over it).
void gsb_WriteMasterDb(const std::string& path, const std::vector<typMasterTable>& tables);

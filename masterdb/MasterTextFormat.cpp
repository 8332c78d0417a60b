/*
 * Turns table files of tab-separated text into one SQLite file. Reading goes from the file's bytes
 * to lines, then cells, then decoded values, and the first line that isn't a comment fixes the
 * columns against which every later row is checked. The first fault ends the parse with an
 * exception that names source and line, so a table is returned whole or not at all. Writing relies
 * on those checks: names are put into SQL as they stand, and integer cells are converted back
 * without another test.
 */
#include "MasterTextFormat.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Marks the file as one of ours, as the program's own database files are marked.
constexpr int kApplicationId = 0x5445524E;

[[noreturn]] void Fail(const std::string& source, size_t line, const std::string& what) {
    throw MasterFormatError(source + ":" + std::to_string(line) + ": " + what);
}

// Accepts letters, digits and underscores with no digit in front; an empty name fails. QuoteIdent
// relies on this, since a quotation mark can't get through. The casts matter because the character
// functions are undefined for negative char values.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || (std::isdigit(static_cast<unsigned char>(s[0])) != 0)) {
        return false;
    }
    for (char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

// Length of the UTF-8 sequence that starts at s[i], or 0 when it is not well formed.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (b < 0x80) {
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the line is refused here, before the loop below would read
    // past the text.
    if (i + len > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point for each length, indexed by the length. It refuses overlong forms: C0 80
    // decodes to 0, below the 0x80 that two bytes must reach. Surrogates and values above 0x10FFFF
    // are refused as well.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

void CheckUtf8(const std::string& line, const std::string& source, size_t lineNo) {
    for (size_t i = 0; i < line.size();) {
        size_t len = Utf8SequenceLength(line, i);
        if (len == 0) {
            Fail(source, lineNo, "the text is not UTF-8");
        }
        i += len;
    }
}

// Keeps empty cells, so two tabs in a row give an empty cell between them, and an empty line gives
// one empty cell rather than none.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        // For the last cell tab is npos, and the oversized count makes substr take the rest of the
        // line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

// Splits at the first colon, so a second one ends up in the type and is refused. The type must be
// in capitals, exactly as compared below.
typMasterColumn ParseColumn(const std::string& cell, const std::string& source, size_t lineNo) {
    size_t colon = cell.find(':');
    if (colon == std::string::npos) {
        Fail(source, lineNo,
             "column \"" + cell + "\" has no type (write Name:TEXT or Name:INTEGER)");
    }
    typMasterColumn col;
    col.Name = cell.substr(0, colon);
    const std::string type = cell.substr(colon + 1);
    if (!IsIdentifier(col.Name)) {
        Fail(source, lineNo, "\"" + col.Name + "\" is not a column name");
    }
    if (type == "INTEGER") {
        col.Type = enmMasterColType::Integer;
    } else if (type == "TEXT") {
        col.Type = enmMasterColType::Text;
    } else {
        Fail(source, lineNo, "column " + col.Name + " has the unknown type \"" + type + "\"");
    }
    return col;
}

// Runs after the line has been split at its tabs, so an escaped tab or line break can stand inside
// a cell without ending it.
std::string DecodeText(const std::string& cell, const std::string& source, size_t lineNo) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        if (i + 1 == cell.size()) {
            Fail(source, lineNo, "a cell ends in a lone backslash");
        }
        // Steps over the escaped character too, so a doubled backslash followed by n yields a
        // backslash and an n, not a line break.
        switch (cell[++i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '#':
                out += '#';
                break;
            default:
                Fail(source, lineNo, std::string("unknown escape \\") + cell[i]);
        }
    }
    return out;
}

typMasterCell DecodeCell(const std::string& cell, const typMasterColumn& col,
                         const std::string& source, size_t lineNo) {
    // Only a cell that is exactly \N is Null. An empty text cell stays an empty string, and \N
    // inside a longer text is refused as an unknown escape.
    if (cell == "\\N") {
        return std::nullopt;
    }
    if (col.Type == enmMasterColType::Text) {
        return DecodeText(cell, source, lineNo);
    }
    int64_t v = 0;
    auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The whole cell must be consumed: "12a" stops early, "+5" and " 5" don't start a number, and
    // a value beyond 64 bits sets ec.
    if (cell.empty() || ec != std::errc() || p != cell.data() + cell.size()) {
        Fail(source, lineNo, "column " + col.Name + " needs a whole number, not \"" + cell + "\"");
    }
    // Stores the number in plain form, so "007" becomes "7".
    return std::to_string(v);
}

// Drops a leading byte-order mark, which would otherwise become part of the first column's name,
// and the CR of a CR LF ending. A final line break adds no empty line.
std::vector<std::string> SplitLines(std::string content) {
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) {
        content.erase(0, 3);
    }
    std::vector<std::string> lines;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Owns an SQLite handle for the writer.
struct SqliteFile {
    sqlite3* Db = nullptr;
    // Also closes the handle of a failed open; closing a null handle does nothing.
    ~SqliteFile() { sqlite3_close(Db); }
    void Exec(const std::string& sql) {
        char* msg = nullptr;
        if (sqlite3_exec(Db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
            // The message is copied before it is freed, because the exception outlives it.
            std::string text = msg != nullptr ? msg : "unknown error";
            sqlite3_free(msg);
            throw std::runtime_error(text + " in: " + sql);
        }
    }
};

std::string QuoteIdent(const std::string& name) {
    return "\"" + name + "\"";
}

// Creates the table and inserts its rows through one prepared statement. Each row must have as
// many cells as there are columns, since bindings persist across a reset and a short row would
// keep the previous row's values.
void WriteTable(SqliteFile& file, const typMasterTable& table) {
    std::string create = "CREATE TABLE " + QuoteIdent(table.Name) + " (";
    std::string insert = "INSERT INTO " + QuoteIdent(table.Name) + " VALUES (";
    for (size_t c = 0; c < table.Columns.size(); ++c) {
        const auto& col = table.Columns[c];
        // Texts compare and sort without regard to letter case, as the program expects.
        create += (c > 0 ? ", " : "") + QuoteIdent(col.Name) +
                  (col.Type == enmMasterColType::Integer ? " INTEGER" : " TEXT COLLATE NOCASE");
        insert += c > 0 ? ",?" : "?";
    }
    file.Exec(create + ")");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(file.Db, (insert + ")").c_str(), -1, &st, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(file.Db));
    }
    for (const auto& row : table.Rows) {
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(st);
        for (size_t c = 0; c < row.size(); ++c) {
            const int idx = static_cast<int>(c) + 1;
            if (!row[c]) {
                sqlite3_bind_null(st, idx);
            } else if (table.Columns[c].Type == enmMasterColType::Integer) {
                sqlite3_bind_int64(st, idx, std::stoll(*row[c]));
            } else {
                sqlite3_bind_text(st, idx, row[c]->c_str(), static_cast<int>(row[c]->size()),
                                  SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            // The error text is copied first, as finalizing may change it. The statement must be
            // finalized before the throw, because sqlite3_close refuses to close a connection that
            // still has one.
            std::string error = sqlite3_errmsg(file.Db);
            sqlite3_finalize(st);
            throw std::runtime_error(table.Name + ": " + error);
        }
    }
    sqlite3_finalize(st);
}

}  // namespace

typMasterTable gfn_ParseMasterTable(const std::string& tableName, const std::string& content,
                                    const std::string& source) {
    if (!IsIdentifier(tableName)) {
        Fail(source, 0, "\"" + tableName + "\" is not a table name");
    }
    typMasterTable table;
    table.Name = tableName;
    const auto lines = SplitLines(content);
    bool haveHeader = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t lineNo = i + 1;
        // Comment lines are checked too, because this comes before they are skipped.
        CheckUtf8(line, source, lineNo);
        // A row whose first cell begins with "#" must write it as \#, or the whole row is taken
        // for a comment.
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        const auto cells = SplitTabs(line);
        if (!haveHeader) {
            std::set<std::string> seen;
            for (const auto& cell : cells) {
                table.Columns.push_back(ParseColumn(cell, source, lineNo));
                if (!seen.insert(table.Columns.back().Name).second) {
                    Fail(source, lineNo, "column " + table.Columns.back().Name + " appears twice");
                }
            }
            haveHeader = true;
            continue;
        }
        // Blank lines aren't skipped: one counts as a single empty cell, which is a fault in a
        // table of two or more columns.
        if (cells.size() != table.Columns.size()) {
            Fail(source, lineNo,
                 "the row has " + std::to_string(cells.size()) + " cells, the table has " +
                     std::to_string(table.Columns.size()) + " columns");
        }
        std::vector<typMasterCell> row;
        for (size_t c = 0; c < cells.size(); ++c) {
            row.push_back(DecodeCell(cells[c], table.Columns[c], source, lineNo));
        }
        table.Rows.push_back(std::move(row));
    }
    if (!haveHeader) {
        Fail(source, lines.size(), "the file has no header line");
    }
    return table;
}

typMasterTable gfn_ReadMasterTableFile(const std::string& path) {
    // Binary mode hands the bytes over unchanged; line endings are dealt with in SplitLines.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw MasterFormatError(path + ": cannot be read");
    }
    std::ostringstream content;
    content << in.rdbuf();
    return gfn_ParseMasterTable(std::filesystem::path(path).stem().string(), content.str(), path);
}

void gsb_WriteMasterDb(const std::string& path, const std::vector<typMasterTable>& tables) {
    const std::string temp = path + ".new";
    // A file left by an interrupted run would already hold tables, and CREATE TABLE would fail on
    // them.
    std::filesystem::remove(temp);
    try {
        // Lives inside the try block so that the connection is closed before the rename below, and
        // before the handler removes the file after a failure.
        SqliteFile file;
        if (sqlite3_open_v2(temp.c_str(), &file.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            throw std::runtime_error(temp + ": " + sqlite3_errmsg(file.Db));
        }
        file.Exec("PRAGMA application_id=" + std::to_string(kApplicationId));
        // One transaction around all tables spares a separate commit for each inserted row.
        file.Exec("BEGIN");
        for (const auto& table : tables) {
            WriteTable(file, table);
        }
        file.Exec("COMMIT");
    } catch (...) {
        std::error_code ec;
        // The error code keeps a failed removal from throwing and hiding the original exception.
        std::filesystem::remove(temp, ec);
        throw;
    }
    // Reached only after the commit, so a failed build leaves the existing file at path untouched.
    std::filesystem::rename(temp, path);
}

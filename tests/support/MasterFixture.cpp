#include "support/MasterFixture.h"

#include <sqlite3.h>

#include <regex>
#include <stdexcept>
#include <vector>

namespace {

std::string Quote(const char* s) {
    if (s == nullptr) {
        return "NULL";
    }
    std::string out = "'";
    for (const char* p = s; *p; ++p) {
        out += *p;
        if (*p == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

// The rows of the words the program puts into its messages (form 98, data/app/CodeWords.h, what
// stands under a name, form 0 from 140, and the open check's words of a file's layout and values,
// form 0 from 209, data/project/GateWords.h), as the delivered master database holds them, for
// each that the fixture does not hold itself: a reason inside a message reads as the program
// shows it. Read from the file as it stands, without a lock, so that runs beside this one do not
// matter.
std::string WordsRows() {
    sqlite3* db = nullptr;
    const std::string uri = std::string("file:") + TERON_BUILT_MASTERDB + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + uri);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT FormID, MsgNo, Msg_Jap, Msg_Eng, Msg_Ger, Msg_Fra, Msg_Other, Icon, "
                       "Buttons FROM DspMsg WHERE FormID = 98 OR (FormID = 0 AND (MsgNo BETWEEN "
                       "140 AND 149 OR MsgNo BETWEEN 209 AND 214))",
                       -1, &st, nullptr);
    std::string sql;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string values;
        for (int i = 0; i < 9; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            values += std::string(i == 0 ? "" : ",") + Quote(text);
        }
        sql += "INSERT INTO DspMsg SELECT " + values +
               " WHERE NOT EXISTS (SELECT 1 FROM DspMsg WHERE FormID = " +
               std::to_string(sqlite3_column_int(st, 0)) +
               " AND MsgNo = " + std::to_string(sqlite3_column_int(st, 1)) + ");";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return sql;
}

}  // namespace

void gsb_ExecRaw(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // The system's own VFS, as another program opens the file: the program's (HoldVfs.h) would
    // refuse a write-ahead log that SQL like "PRAGMA journal_mode=WAL" makes.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix") !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    std::string error = msg != nullptr ? msg : "";
    sqlite3_free(msg);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(error + " in: " + sql);
    }
}

std::string gfn_WriteMasterFixture(const std::string& path, const std::vector<MsgRow>& rows) {
    std::string sql =
        "CREATE TABLE DspMsg (FormID LONG, MsgNo LONG, Msg_Jap TEXT, Msg_Eng TEXT, "
        "Msg_Ger TEXT, Msg_Fra TEXT, Msg_Other TEXT, Icon LONG, Buttons LONG);"
        "CREATE TABLE CapFile (Name TEXT);";
    for (const auto& r : rows) {
        std::string other =
            r.Text == nullptr ? "NULL" : Quote((std::string("Ger:") + r.Text).c_str());
        sql += "INSERT INTO DspMsg VALUES (" + std::to_string(r.FormID) + "," +
               std::to_string(r.MsgNo) + "," + Quote(r.Text) + "," + Quote(r.Text) + "," + other +
               "," + Quote(r.Text) + "," + Quote(r.Text) + "," + std::to_string(r.Icon) + "," +
               std::to_string(r.Buttons) + ");";
    }
    gsb_ExecRaw(path, sql + WordsRows());
    return path;
}

void gsb_AddMissingMasterTables(const std::string& path, const std::string& from) {
    sqlite3* db = nullptr;
    if (sqlite3_open(from.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + from);
    }
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::string sql = "ATTACH DATABASE " + Quote(from.c_str()) + " AS delivered;";
    for (const auto& t : tables) {
        const std::string name = "\"" + t + "\"";
        sql +=
            "CREATE TABLE IF NOT EXISTS main." + name + " AS SELECT * FROM delivered." + name + ";";
    }
    gsb_ExecRaw(path, sql + "DETACH DATABASE delivered;");
}

void gsb_MarkWordRows(const std::string& path) {
    gsb_ExecRaw(path,
                "UPDATE DspMsg SET Msg_Other = '<' || FormID || '/' || MsgNo || "
                "substr(':**:**:**:**:**:**:**:**', 1, "
                "3 * ((length(Msg_Eng) - length(replace(Msg_Eng, '**', ''))) / 2)) || '>' "
                "WHERE FormID = 98 OR (FormID = 0 AND MsgNo >= 140)");
}

std::set<int> gfn_WordsMarked(const std::string& text) {
    static const std::regex kMark("<98/([0-9]+)");
    std::set<int> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark);
         it != std::sregex_iterator(); ++it) {
        rows.insert(std::stoi((*it)[1].str()));
    }
    return rows;
}

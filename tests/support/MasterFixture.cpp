#include "support/MasterFixture.h"

#include <sqlite3.h>

#include <stdexcept>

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

}  // namespace

void gsb_ExecRaw(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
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
    gsb_ExecRaw(path, sql);
    return path;
}

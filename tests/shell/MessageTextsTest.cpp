// Every message the program names by a fixed form and number has its text in the delivered
// master text database: a missing row shows an empty box, or writes a line without a message
// into the database error log. The numbers are read from the sources: literal numbers and
// named constants at the places that show a message, log a database failure or read a table
// under a message number.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using MsgKey = std::pair<int, int>;

std::map<std::string, std::string> fn_Sources() {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TERON_SOURCE_DIR)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        // Comments may quote calls as examples.
        out[e.path().string()] = std::regex_replace(text.str(), std::regex(R"(//[^\n]*)"), "");
    }
    return out;
}

// The named integer constants (kName = 12) that have one value across the sources.
std::map<std::string, int> fn_Constants(const std::map<std::string, std::string>& sources) {
    const std::regex def(R"(\b(k\w+)\s*=\s*(-?\d+)\s*[;,])");
    std::map<std::string, std::set<int>> seen;
    for (const auto& [path, s] : sources) {
        for (std::sregex_iterator m(s.begin(), s.end(), def), end; m != end; ++m) {
            seen[(*m)[1]].insert(std::stoi((*m)[2]));
        }
    }
    std::map<std::string, int> out;
    for (const auto& [name, values] : seen) {
        if (values.size() == 1) {
            out[name] = *values.begin();
        }
    }
    return out;
}

// The values an argument can take: a number, a constant, or either side of a "c ? a : b".
std::vector<int> fn_Values(std::string arg, const std::map<std::string, int>& constants) {
    arg = std::regex_replace(arg, std::regex(R"(^\s+|\s+$)"), "");
    std::smatch m;
    if (std::regex_match(arg, m, std::regex(R"([^?]*\?\s*(\w+)\s*:\s*(\w+))"))) {
        std::vector<int> out;
        for (const auto& side : {m[1].str(), m[2].str()}) {
            for (int v : fn_Values(side, constants)) {
                out.push_back(v);
            }
        }
        return out;
    }
    if (std::regex_match(arg, std::regex(R"(-?\d+)"))) {
        return {std::stoi(arg)};
    }
    if (auto it = constants.find(arg); it != constants.end()) {
        return {it->second};
    }
    return {};
}

std::set<MsgKey> fn_MessagesInSources() {
    const auto sources = fn_Sources();
    const auto constants = fn_Constants(sources);
    // (pattern, form given by the call or 99 for the database error log)
    const std::regex shown(R"(gfn_DspMsg\(\s*([^,()]+),\s*([^,()]+),)");
    const std::regex logged(R"(gsb_CtrlDBErr\(\s*\w+,\s*([^,()]+),)");
    const std::regex checkedRead(
        R"(gfn_ReadChecked\(\s*"\w+",\s*[^,]+,\s*[^,]+,\s*[^,]+,\s*(\w+),)");
    const std::regex directRead(R"(gfn_Read[A-Z]\w*\([^;{}]*?,\s*(\w+)\))");
    std::set<MsgKey> out;
    auto add = [&](int form, const std::string& no) {
        for (int n : fn_Values(no, constants)) {
            out.insert({form, n});
        }
    };
    for (const auto& [path, s] : sources) {
        for (std::sregex_iterator m(s.begin(), s.end(), shown), end; m != end; ++m) {
            for (int form : fn_Values((*m)[1], constants)) {
                add(form, (*m)[2]);
            }
        }
        for (const auto* re : {&logged, &checkedRead, &directRead}) {
            for (std::sregex_iterator m(s.begin(), s.end(), *re), end; m != end; ++m) {
                add(99, (*m)[1]);
            }
        }
    }
    // A reader called with message number 0 reports nothing of its own.
    out.erase({99, 0});
    return out;
}

std::set<MsgKey> fn_MessagesInMaster() {
    sqlite3* db = nullptr;
    std::set<MsgKey> out;
    if (sqlite3_open_v2(TERON_BUILT_MASTERDB, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT FormID, MsgNo FROM DspMsg", -1, &st, nullptr);
        while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
            out.insert({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)});
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

TEST(MessageTextsTest, EveryMessageTheSourcesNameHasItsText) {
    const auto used = fn_MessagesInSources();
    const auto master = fn_MessagesInMaster();
    ASSERT_FALSE(master.empty());
    // The scan must see the main shapes, or it proves nothing.
    EXPECT_TRUE(used.count({0, 102}));
    EXPECT_TRUE(used.count({99, 430}));
    EXPECT_TRUE(used.count({21, 0}));
    for (const auto& key : used) {
        EXPECT_TRUE(master.count(key)) << "no text for message " << key.first << "/" << key.second;
    }
}

// The texts of one column of a master table, in stored order.
std::vector<std::string> fn_MasterColumn(const std::string& table, const std::string& column,
                                         const std::string& where = "1") {
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open_v2(TERON_BUILT_MASTERDB, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql =
            "SELECT \"" + column + "\" FROM \"" + table + "\" WHERE " + where + " ORDER BY rowid";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            out.emplace_back(text != nullptr ? text : "");
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The message that SF control lines were brought under KZ unit 1 tells the user where to check
// them, in every language, by the titles those windows show there: the SF unit's properties
// (its modules) and the control input and output dialogs (the lines' uses and names).
TEST(MessageTextsTest, TheMovedSfLinesMessageNamesTheWindowsToCheckByTheirTitles) {
    for (const char* lang : {"Jap", "Eng", "Ger", "Fra", "Other"}) {
        SCOPED_TRACE(lang);
        const std::vector<std::string> text =
            fn_MasterColumn("DspMsg", std::string("Msg_") + lang, "FormID=0 AND MsgNo=118");
        ASSERT_EQ(text.size(), 1U);
        for (const char* form : {"SFProperty", "CinSet", "CoutSet"}) {
            const std::vector<std::string> captions =
                fn_MasterColumn(form, std::string("Name_") + lang);
            ASSERT_FALSE(captions.empty()) << form;
            const std::string& title = captions.front();  // the window's title comes first
            EXPECT_NE(text[0].find(title), std::string::npos) << form << ": " << title;
        }
    }
}

}  // namespace

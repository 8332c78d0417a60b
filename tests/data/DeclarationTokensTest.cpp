// A table's declaration as another tool may spell it: the same declaration whatever its
// blanks, letter case, quotes and comments; any other difference told by the parts that differ.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "data/project/DeclarationTokens.h"
#include "data/project/ProjectDeclarations.h"
#include "data/project/ProjectSchema.h"

namespace {

// Works on single bytes, so only letters that the current C locale knows as capitals change.
// Quoted names are lowered along with the keywords.
std::string fn_Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Replaces every match, not just the first. The pattern is a regular expression, so a literal
// parenthesis must be escaped, and $1 in the replacement stands for the first captured group.
std::string fn_Replaced(const std::string& s, const std::string& pattern, const std::string& by) {
    return std::regex_replace(s, std::regex(pattern), by);
}

struct typRespelling {
    const char* Name;
    std::function<std::string(const std::string&)> Spell;
};

// Every table's declaration respelt as a tool that writes its own SQL may spell it.
TEST(DeclarationTokensTest, ARespeltDeclarationIsTheSameDeclaration) {
    // Each respelling starts from the program's own text, so one failure points to one kind of
    // change. With brackets, "Id" LONG becomes [Id] LONG.
    const typRespelling respellings[] = {
        {"lower case", fn_Lower},
        {"no quotes", [](const std::string& s) { return fn_Replaced(s, "\"", ""); }},
        {"brackets", [](const std::string& s) { return fn_Replaced(s, "\"([^\"]*)\"", "[$1]"); }},
        {"backticks", [](const std::string& s) { return fn_Replaced(s, "\"", "`"); }},
        {"lines and comments",
         [](const std::string& s) {
             return fn_Replaced(fn_Replaced(s, ", ", ", -- next\n    "), "\\(", "( /* in */ ");
         }},
        {"blanks between words and around parentheses",
         [](const std::string& s) {
             // The blanks are widened before the parentheses are spaced out, so those added around
             // a parenthesis stay single: TEXT(60) becomes TEXT ( 60).
             return fn_Replaced(fn_Replaced(s, " ", "  \t"), "\\(", " ( ");
         }},
    };
    for (const typTableDef& t : gfn_ProjectTables()) {
        const std::string program = gfn_TableDeclaration(t);
        for (const typRespelling& r : respellings) {
            // The file's text goes first and the program's second; swapping them would swap
            // FileHas and ProgramHas.
            const typDeclarationDiff diff = gfn_CompareDeclarations(r.Spell(program), program);
            EXPECT_TRUE(diff.Same) << t.Name << " " << r.Name << ": " << diff.FileHas;
        }
    }
}

struct typDifferenceCase {
    const char* Name;
    const char* File;
    const char* FileHas;
    const char* ProgramHas;
};

// Spelling is ignored when deciding what differs, yet each side is quoted back as it was written.
// In the first case the whole file text is lower case and unquoted, but only the name field is
// reported, as name text(60) against "Name" TEXT(60) COLLATE NOCASE.
TEST(DeclarationTokensTest, ADifferenceIsToldByThePartsThatDiffer) {
    const char* program =
        "CREATE TABLE \"t\" (\"Id\" LONG NOT NULL, \"Name\" TEXT(60) COLLATE NOCASE, "
        "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"))";
    // Where one side has something extra, its neighbour is reported too, so the program's side is
    // not empty: a CHECK after the last constraint comes with that constraint. A literal 'nocase'
    // is not the word NOCASE, even though letter case is ignored elsewhere.
    const typDifferenceCase cases[] = {
        {"a clause left out",
         "create table t (id long not null, name text(60), constraint t_index primary key (id))",
         "name text(60)", "\"Name\" TEXT(60) COLLATE NOCASE"},
        {"a rule of its own at the end",
         "CREATE TABLE \"t\" (\"Id\" LONG NOT NULL, \"Name\" TEXT(60) COLLATE NOCASE, "
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"), CHECK (Id > 0))",
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"), CHECK (Id > 0)",
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\")"},
        {"a field of its own first",
         "CREATE TABLE \"t\" (x, \"Id\" LONG NOT NULL, \"Name\" TEXT(60) COLLATE NOCASE, "
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"))",
         "CREATE TABLE \"t\" (x", "CREATE TABLE \"t\" ("},
        {"a default",
         "CREATE TABLE \"t\" (\"Id\" LONG DEFAULT 0 NOT NULL, \"Name\" TEXT(60) COLLATE NOCASE, "
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"))",
         "\"Id\" LONG DEFAULT 0 NOT NULL", "\"Id\" LONG NOT NULL"},
        {"a text in other letters",
         "CREATE TABLE \"t\" (\"Id\" LONG NOT NULL, \"Name\" TEXT(60) COLLATE 'nocase', "
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\"))",
         "\"Name\" TEXT(60) COLLATE 'nocase'", "\"Name\" TEXT(60) COLLATE NOCASE"},
        {"an option after the table",
         "CREATE TABLE \"t\" (\"Id\" LONG NOT NULL, \"Name\" TEXT(60) COLLATE NOCASE, "
         "CONSTRAINT \"T_Index\" PRIMARY KEY (\"Id\")) STRICT",
         ") STRICT", ")"},
    };
    for (const typDifferenceCase& c : cases) {
        const typDeclarationDiff diff = gfn_CompareDeclarations(c.File, program);
        EXPECT_FALSE(diff.Same) << c.Name;
        EXPECT_EQ(diff.FileHas, c.FileHas) << c.Name;
        EXPECT_EQ(diff.ProgramHas, c.ProgramHas) << c.Name;
    }
}

}  // namespace

// Every rule's quick path against its query. The open check reads every row once and runs the
// queries of the field rules and of the rules on a row's own cells only when that read says a
// value may break one (ProjectFileScan.h): a value the read lets pass never meets the queries.
// So every field of every project table is given, in a row of a file that keeps every rule,
// each value at an end of a range, one past it and far past it, and wherever a rule's query
// finds the value breaking the rule, the rule's own quick path (typFieldRule::MayBreak) and the
// read must say that it may be broken.
//
// The values are made from the rules themselves: every whole number written in a field rule's
// condition for the field or in the query of a rule on the field's own cells (the ends of a
// range, a text's size), the field's demand (a level's ends, the bits a zone map keeps), and
// from the field's type and size. A rule added later is met with its own edges.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ProjectFileTest.h"
#include "data/project/ProjectFileRules.h"
#include "data/project/ProjectFileScan.h"
#include "data/project/ProjectSchema.h"

// The helpers' names are this file's own in a unity batch.
namespace {
namespace rule_edges {

// The zones of the file: one byte of each zone map partly in use.
constexpr int kZones = 11;

// One value as a file can hold it: its storage class with its number or bytes.
struct typEdge {
    int Type = SQLITE_NULL;
    int64_t Int = 0;
    double Real = 0;
    std::string Bytes;

    bool operator<(const typEdge& o) const {
        return std::tie(Type, Int, Real, Bytes) < std::tie(o.Type, o.Int, o.Real, o.Bytes);
    }
};

typEdge Whole(int64_t v) {
    return {SQLITE_INTEGER, v, 0, {}};
}
typEdge Real(double v) {
    return {SQLITE_FLOAT, 0, v, {}};
}
typEdge Text(std::string bytes) {
    return {SQLITE_TEXT, 0, 0, std::move(bytes)};
}

std::string Show(const typEdge& e) {
    switch (e.Type) {
        case SQLITE_INTEGER:
            return std::to_string(e.Int);
        case SQLITE_FLOAT:
            return (std::ostringstream() << e.Real).str() + " (real)";
        case SQLITE_TEXT: {
            std::string shown = e.Bytes.substr(0, 16);
            std::replace(shown.begin(), shown.end(), '\0', '0');
            return "a text of " + std::to_string(e.Bytes.size()) + " bytes '" + shown + "'";
        }
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(e.Bytes.size()) + " bytes";
        default:
            return "NULL";
    }
}

int64_t Plus(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}

// The whole numbers written in sql outside names: "BETWEEN -21 AND 0" gives -21 and 0,
// "InitVol1" nothing.
std::set<int64_t> NumbersIn(const std::string& sql) {
    std::set<int64_t> numbers;
    const auto inName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    size_t i = 0;
    while (i < sql.size()) {
        if (!std::isdigit(static_cast<unsigned char>(sql[i])) || (i > 0 && inName(sql[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < sql.size() && std::isdigit(static_cast<unsigned char>(sql[end]))) {
            ++end;
        }
        if (end - i <= 18 && (end == sql.size() || !inName(sql[end]))) {
            const int64_t n = std::stoll(sql.substr(i, end - i));
            // A minus sign that follows an operand subtracts; one that follows a space, a
            // bracket or a comma makes the number negative.
            const bool negative =
                i > 0 && sql[i - 1] == '-' &&
                (i == 1 || std::string(" (,").find(sql[i - 2]) != std::string::npos);
            numbers.insert(negative ? -n : n);
        }
        i = end;
    }
    return numbers;
}

// The letters of a text: one byte each, or two (é).
std::string Letters(int64_t count, bool twoBytes) {
    std::string text;
    for (int64_t k = 0; k < count; ++k) {
        text += twoBytes ? "\xC3\xA9" : "a";
    }
    return text;
}

bool IsText(const typFieldDef& f) {
    return f.Type == kFldText || f.Type == kFldMemo;
}

// What the rules ask of one field: every field rule's condition and the queries of the rules
// on a row's own cells that name it.
struct typFieldRules {
    std::vector<std::string> Conditions;  // by field rule; "" where a rule does not apply
    std::string RowRulesText;
};

typFieldRules RulesOf(const typTableDef& t, const typFieldDef& f) {
    typFieldRules rules;
    for (const typFieldRule& rule : gfn_ProjectFieldRules()) {
        rules.Conditions.push_back(rule.Condition(f));
    }
    for (const typRowRule& rule : gfn_ProjectRowRules()) {
        const std::string sql = gfn_RowRuleSql(rule, gfn_SchemaFields());
        if (rule.OnOwnCells && sql.find(t.Name) != std::string::npos &&
            sql.find("\"" + f.Name + "\"") != std::string::npos) {
            rules.RowRulesText += sql + "\n";
        }
    }
    return rules;
}

// The values field f is put to: those every field meets, the edges of every number the rules
// name for it, its demand's edges and, for a text field, texts at and past every size.
std::set<typEdge> EdgesOf(const typTableDef& t, const typFieldDef& f, const typFieldRules& rules) {
    std::set<typEdge> edges = {
        typEdge{},        Whole(0),
        Whole(1),         Whole(-1),
        Whole(INT64_MIN), Whole(INT64_MAX),
        Real(0.5),        Real(-1e300),
        Real(1e300),      Text(""),
        Text("x"),        Text("12"),
        Text({"\0", 1}),  {SQLITE_BLOB, 0, 0, std::string("\0a", 2)},
    };
    std::set<int64_t> numbers = NumbersIn(rules.RowRulesText);
    for (const std::string& condition : rules.Conditions) {
        numbers.merge(NumbersIn(condition));
    }
    numbers.insert(f.Size);
    const typCellDemand demand = gfn_CellDemand(t, f);
    if (demand.Level) {
        numbers.insert({demand.Min, demand.Max});
    }
    if (demand.ZoneMap != nullptr) {
        const int keeps = gfn_ZoneFieldMask(demand.ZoneMapField, kZones);
        numbers.insert({keeps, 255});
        for (int bit = 0; bit <= 8; ++bit) {
            edges.insert(Whole(keeps | (1 << bit)));
        }
    }
    for (const int64_t n : numbers) {
        for (const int64_t step :
             {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{65536}, int64_t{-65536}}) {
            edges.insert(Whole(Plus(n, step)));
        }
        edges.insert(Real(static_cast<double>(n) + 0.5));
        edges.insert(Real(static_cast<double>(n) - 0.5));
        if (IsText(f) && n > 0 && n <= 4096) {
            for (const int64_t letters : {n - 1, n, n + 1, 4 * n}) {
                edges.insert(Text(Letters(letters, false)));
                edges.insert(Text(Letters(letters, true)));
            }
            edges.insert(Text(Letters(n - 1, false) + std::string(1, '\0')));
        }
    }
    return edges;
}

int Bind(sqlite3_stmt* st, const typEdge& e) {
    switch (e.Type) {
        case SQLITE_INTEGER:
            return sqlite3_bind_int64(st, 1, e.Int);
        case SQLITE_FLOAT:
            return sqlite3_bind_double(st, 1, e.Real);
        case SQLITE_TEXT:
            return sqlite3_bind_text(st, 1, e.Bytes.data(), static_cast<int>(e.Bytes.size()),
                                     SQLITE_TRANSIENT);
        case SQLITE_BLOB:
            return sqlite3_bind_blob(st, 1, e.Bytes.data(), static_cast<int>(e.Bytes.size()),
                                     SQLITE_TRANSIENT);
        default:
            return sqlite3_bind_null(st, 1);
    }
}

// A statement prepared once and stepped for each value.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &m_St, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db);
    }
    ~Statement() { sqlite3_finalize(m_St); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return m_St; }
    // Steps once from the start: SQLITE_ROW, SQLITE_DONE or the failure.
    int Step() const {
        sqlite3_reset(m_St);
        return sqlite3_step(m_St);
    }
    // Whether the first step gives a row whose first column is true, the statement then left.
    bool True() const {
        const bool yes = Step() == SQLITE_ROW && sqlite3_column_int(m_St, 0) != 0;
        sqlite3_reset(m_St);
        return yes;
    }
    // Whether the statement gives any row (a rule's query: the rule is broken).
    bool AnyRow() const {
        const int rc = Step();
        EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sqlite3_sql(m_St);
        sqlite3_reset(m_St);
        return rc == SQLITE_ROW;
    }
    void Reset() const { sqlite3_reset(m_St); }

  private:
    sqlite3_stmt* m_St = nullptr;
};

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

typCheckCell CellOf(sqlite3_stmt* st) {
    typCheckCell cell;
    cell.Type = sqlite3_column_type(st, 0);
    if (cell.Type == SQLITE_INTEGER) {
        cell.Int = sqlite3_column_int64(st, 0);
    } else if (cell.Type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        cell.Bytes = std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    }
    return cell;
}

class ProjectFileRuleEdgesTest : public ProjectFileTest {
  protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        const std::string path = NewProjectFile("edges.md2");
        ASSERT_EQ(sqlite3_open(":memory:", &Db), SQLITE_OK);
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_backup* copy = sqlite3_backup_init(Db, "main", file, "main");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(sqlite3_backup_step(copy, -1), SQLITE_DONE);
        sqlite3_backup_finish(copy);
        sqlite3_close(file);
        // Values of any kind in any field, as a file written elsewhere holds them.
        Exec(Db, "PRAGMA foreign_keys=OFF; PRAGMA ignore_check_constraints=ON");
        for (const typTableDef& t : gfn_ProjectTables()) {
            Exec(Db, "DELETE FROM \"" + t.Name + "\"");
            for (int row = 1; row <= (t.Name == "zone_tbl" ? kZones : 1); ++row) {
                Exec(Db, BaseRow(t, row));
            }
            for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
                Fields[Lower(t.Name)].insert(Lower(f.Name));
            }
        }
    }
    void TearDown() override {
        sqlite3_close(Db);
        ProjectFileTest::TearDown();
    }

    // A row that keeps every rule: keys numbered by row, every other number 0, texts NULL (or
    // '' where a text is never empty).
    static std::string BaseRow(const typTableDef& t, int row) {
        std::string names;
        std::string values;
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            const bool key = std::find(t.Keys.begin(), t.Keys.end(), f.Name) != t.Keys.end();
            names += (names.empty() ? "\"" : ", \"") + f.Name + "\"";
            const std::string text = f.MayBeEmpty ? "NULL" : "''";
            values += std::string(values.empty() ? "" : ", ") + (key         ? std::to_string(row)
                                                                 : IsText(f) ? text
                                                                             : "0");
        }
        return "INSERT INTO \"" + t.Name + "\" (" + names + ") VALUES (" + values + ")";
    }

    // What the read of the tables in fields says a value may break.
    typScanFound ReadFound(const typFileFields& fields) {
        typScanFound found;
        EXPECT_EQ(gfn_ScanProjectRows(Db, fields, found), SQLITE_OK);
        return found;
    }

    sqlite3* Db = nullptr;
    typFileFields Fields;
};

// Every value of every field that a rule's query finds breaking the rule is one that the
// rule's quick path and the read say may break it.
TEST_F(ProjectFileRuleEdgesTest, EveryRulesQuickPathMeetsItsQueryAtEveryEdgeOfEveryField) {
    std::vector<std::pair<std::string, std::unique_ptr<Statement>>> rowRules;
    for (const typRowRule& rule : gfn_ProjectRowRules()) {
        if (rule.OnOwnCells) {
            const std::string sql = gfn_RowRuleSql(rule, Fields);
            rowRules.emplace_back(sql, std::make_unique<Statement>(Db, sql));
            ASSERT_FALSE(rowRules.back().second->AnyRow()) << "the file breaks " << sql;
        }
    }
    ASSERT_FALSE(ReadFound(Fields).OwnCells) << "the file keeps every rule";

    std::vector<std::string> missed;
    int64_t broken = 0;
    for (const typTableDef& t : gfn_ProjectTables()) {
        const typFileFields read = {{Lower(t.Name), Fields.at(Lower(t.Name))},
                                    {"zone_tbl", Fields.at("zone_tbl")}};
        std::vector<const Statement*> tableRules;  // the rules on own cells that read t
        for (const auto& [sql, query] : rowRules) {
            if (sql.find(t.Name) != std::string::npos) {
                tableRules.push_back(query.get());
            }
        }
        const std::string firstRow = " WHERE rowid=(SELECT min(rowid) FROM \"" + t.Name + "\")";
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            const std::string column = "\"" + f.Name + "\"";
            const Statement set(Db, "UPDATE \"" + t.Name + "\" SET " + column + "=?" + firstRow);
            const Statement cell(Db, "SELECT " + column + " FROM \"" + t.Name + "\"" + firstRow);
            const typFieldRules rules = RulesOf(t, f);
            std::vector<std::unique_ptr<Statement>> conditions;
            for (const std::string& condition : rules.Conditions) {
                conditions.push_back(
                    condition.empty()
                        ? nullptr
                        : std::make_unique<Statement>(Db, "SELECT NOT (" + condition + ") FROM \"" +
                                                              t.Name + "\"" + firstRow));
            }
            for (const typEdge& e : EdgesOf(t, f, rules)) {
                const std::string where = t.Name + "." + f.Name + " holding " + Show(e);
                Exec(Db, "SAVEPOINT edge");
                ASSERT_EQ(Bind(set.Get(), e), SQLITE_OK);
                // A value the schema refuses (a key NULL or twice) is in no file.
                if (set.Step() == SQLITE_DONE) {
                    ASSERT_EQ(cell.Step(), SQLITE_ROW);
                    const typCheckCell value = CellOf(cell.Get());
                    bool fieldBreaks = false;
                    for (size_t r = 0; r < conditions.size(); ++r) {
                        if (conditions[r] == nullptr || !conditions[r]->True()) {
                            continue;
                        }
                        fieldBreaks = true;
                        if (!gfn_ProjectFieldRules()[r].MayBreak(f, value)) {
                            missed.push_back(where + ": field rule " + std::to_string(r + 1) +
                                             " is broken and its quick path clears the value");
                        }
                    }
                    cell.Reset();
                    bool rowBreaks = false;
                    for (const Statement* query : tableRules) {
                        rowBreaks = query->AnyRow() || rowBreaks;
                    }
                    broken += fieldBreaks || rowBreaks ? 1 : 0;
                    const typScanFound found = ReadFound(read);
                    if (fieldBreaks && !found.FieldRules) {
                        missed.push_back(where + ": a field rule is broken and the read clears it");
                    }
                    if (rowBreaks && !found.OwnCells) {
                        missed.push_back(where + ": a row rule is broken and the read clears it");
                    }
                }
                set.Reset();
                Exec(Db, "ROLLBACK TO edge; RELEASE edge");
            }
        }
    }
    EXPECT_GT(broken, 0);
    std::string shown;
    for (size_t i = 0; i < std::min<size_t>(missed.size(), 20); ++i) {
        shown += "\n  " + missed[i];
    }
    EXPECT_TRUE(missed.empty()) << missed.size() << " values missed:" << shown;
}

}  // namespace rule_edges
}  // namespace

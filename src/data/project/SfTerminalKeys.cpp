#include "data/project/SfTerminalKeys.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/model/DefaultNames.h"
#include "data/model/SfModules.h"
#include "data/model/TopologyCheck.h"

namespace {

// A statement of the move the engine refused, with its result code.
struct typSfTermFailure {
    int Code;
};

// One prepared statement of the move; it throws typSfTermFailure when the engine refuses it.
class SfTermStatement {
  public:
    SfTermStatement(sqlite3* db, const std::string& sql) : m_Db(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_St, nullptr) != SQLITE_OK) {
            throw typSfTermFailure{sqlite3_extended_errcode(db)};
        }
    }
    ~SfTermStatement() { sqlite3_finalize(m_St); }
    SfTermStatement(const SfTermStatement&) = delete;
    SfTermStatement& operator=(const SfTermStatement&) = delete;

    // The next row (true) or the end (false).
    bool Step() {
        const int rc = sqlite3_step(m_St);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            throw typSfTermFailure{sqlite3_extended_errcode(m_Db)};
        }
        return rc == SQLITE_ROW;
    }
    int64_t Long(int col) const { return sqlite3_column_int64(m_St, col); }
    std::string Text(int col) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_St, col));
        return t != nullptr ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(m_St, col)))
                            : std::string();
    }
    sqlite3_stmt* Handle() const { return m_St; }

  private:
    sqlite3* m_Db;
    sqlite3_stmt* m_St = nullptr;
};

struct typSfTermTable {
    const char* Table;
    const char* Prefix;  // of its default names
};
constexpr typSfTermTable kSfTermTables[] = {{"cin_tbl", "Cin-"}, {"cout_tbl", "Cout-"}};

// The rows an SF module's terminal keeps under a KZ unit other than 1.
std::string fn_AwayFromKzOne() {
    return "SFId<>0 AND KZId<>" + std::to_string(kSfTerminalKzId);
}

struct typSfTermRow {
    int64_t RowId = 0;
    int64_t KZId = 0;
    int64_t SFId = 0;
    int64_t SFSlotNo = 0;
    int64_t TermNo = 0;
    std::string Name;
};

// Each row's number within its KZ unit, in the terminals' order, by rowid.
std::map<int64_t, int32_t> fn_TermNumbers(std::vector<typSfTermRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const typSfTermRow& a, const typSfTermRow& b) {
        return std::tie(a.KZId, a.SFId, a.SFSlotNo, a.TermNo) <
               std::tie(b.KZId, b.SFId, b.SFSlotNo, b.TermNo);
    });
    std::map<int64_t, int32_t> numbers;
    int32_t number = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        number = i > 0 && rows[i].KZId == rows[i - 1].KZId ? number + 1 : 1;
        numbers[rows[i].RowId] = number;
    }
    return numbers;
}

// Moves the table's rows of SF module terminals to KZ unit 1 and gives the default names the
// numbers the move gave their terminals.
void fn_MoveTable(sqlite3* db, const typSfTermTable& t) {
    std::vector<typSfTermRow> rows;
    SfTermStatement read(
        db, std::string("SELECT rowid, KZId, SFId, SFSlotNo, TermNo, Name FROM ") + t.Table);
    while (read.Step()) {
        rows.push_back(
            {read.Long(0), read.Long(1), read.Long(2), read.Long(3), read.Long(4), read.Text(5)});
    }
    const auto before = fn_TermNumbers(rows);
    for (typSfTermRow& row : rows) {
        if (row.SFId != 0) {
            row.KZId = kSfTerminalKzId;
        }
    }
    const auto after = fn_TermNumbers(rows);
    SfTermStatement rename(db, std::string("UPDATE ") + t.Table + " SET Name=? WHERE rowid=?");
    for (const typSfTermRow& row : rows) {
        const int32_t number = after.at(row.RowId);
        if (number == before.at(row.RowId)) {
            continue;
        }
        const std::string name = gfn_GetDefNm(t.Prefix, number, 0, row.Name);
        if (name == row.Name) {
            continue;
        }
        sqlite3_reset(rename.Handle());
        sqlite3_bind_text(rename.Handle(), 1, name.c_str(), static_cast<int>(name.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(rename.Handle(), 2, row.RowId);
        rename.Step();
    }
    // A row that already holds the key under KZ unit 1 makes the engine refuse the move.
    SfTermStatement(db, std::string("UPDATE ") + t.Table + " SET KZId=" +
                            std::to_string(kSfTerminalKzId) + " WHERE " + fn_AwayFromKzOne())
        .Step();
}

// The SF units with a terminal kept under a KZ unit other than 1, in order.
std::vector<int32_t> fn_AwaySfUnits(sqlite3* db) {
    std::vector<int32_t> units;
    SfTermStatement away(db, "SELECT SFId FROM cin_tbl WHERE " + fn_AwayFromKzOne() +
                                 " UNION SELECT SFId FROM cout_tbl WHERE " + fn_AwayFromKzOne() +
                                 " ORDER BY 1");
    while (away.Step()) {
        units.push_back(static_cast<int32_t>(away.Long(0)));
    }
    return units;
}

// Moves the terminals of every table inside a transaction that the caller ends.
void fn_Move(clsDataBase& db) {
    if (db.BeginTrans() != kTrue) {
        throw typSfTermFailure{db.LastErrorCode()};
    }
    try {
        for (const typSfTermTable& t : kSfTermTables) {
            fn_MoveTable(db.Handle(), t);
        }
    } catch (const typSfTermFailure&) {
        db.Rollback();
        throw;
    }
}

void fn_RefuseMove(clsDataBase& db, int code) {
    gfn_DspMsg(0, kMsgFileCannotOpen, kTrue, db.FileName(),
               gfn_Words(enmWords::SfLinesCannotMove, {gfn_DbWriteWords(code)}), "");
}

// Tells the user, once, which SF units' lines the open moved, and notes it in Teron.log: a
// file kept under version control shows changed after it was only opened.
void fn_TellMoved(const clsDataBase& db, const std::vector<int32_t>& units) {
    const std::string words = gfn_UnitsWords("SF", units);
    gsb_LogDbFailureText("gfn_ReadKeyingSfTerminals: " + db.FileName() +
                             ": the control inputs and outputs of " + words +
                             " were brought under KZ unit 1",
                         0);
    gfn_DspMsg(0, kMsgSfTerminalsMoved, kFalse, words, db.FileName(), "");
}

}  // namespace

typKeyedRead gfn_ReadKeyingSfTerminals(const std::function<int16_t()>& read, clsDataBase& db) {
    std::vector<int32_t> units;
    try {
        units = fn_AwaySfUnits(db.Handle());
        if (!units.empty()) {
            fn_Move(db);
        }
    } catch (const typSfTermFailure& failure) {
        fn_RefuseMove(db, failure.Code);
        return {enmKeyedRead::NotMoved, false};
    }
    if (units.empty()) {
        return {read() == 0 ? enmKeyedRead::Read : enmKeyedRead::Refused, false};
    }
    // The move is undone with the open whatever ends it before the commit.
    int16_t result = -2;
    try {
        result = read();
    } catch (...) {
        db.Rollback();
        throw;
    }
    if (result != 0) {
        db.Rollback();
        return {enmKeyedRead::Refused, false};
    }
    if (db.CommitTrans() != kTrue) {
        const int failed = db.LastErrorCode();
        db.Rollback();
        fn_RefuseMove(db, failed);
        return {enmKeyedRead::NotMoved, true};
    }
    fn_TellMoved(db, units);
    return {enmKeyedRead::Read, false};
}

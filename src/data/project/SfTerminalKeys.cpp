#include "data/project/SfTerminalKeys.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/model/DefaultNames.h"
#include "data/model/SfModules.h"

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

bool fn_HasTerminalsAway(sqlite3* db) {
    for (const typSfTermTable& t : kSfTermTables) {
        SfTermStatement any(db, std::string("SELECT 1 FROM ") + t.Table + " WHERE " +
                                    fn_AwayFromKzOne() + " LIMIT 1");
        if (any.Step()) {
            return true;
        }
    }
    return false;
}

std::string fn_SfTermWords(int code) {
    return "Its control inputs and outputs of SF modules on KZ units other than 1 cannot be "
           "stored under KZ unit 1, as the program keeps them. " +
           gfn_DbWriteWords(code);
}

}  // namespace

int16_t gfn_KeySfTerminalsUnderKzOne(clsDataBase& db) {
    sqlite3* handle = db.Handle();
    int code = SQLITE_OK;
    try {
        if (!fn_HasTerminalsAway(handle)) {
            return kTrue;
        }
        if (db.BeginTrans() != kTrue) {
            throw typSfTermFailure{db.LastErrorCode()};
        }
        try {
            for (const typSfTermTable& t : kSfTermTables) {
                fn_MoveTable(handle, t);
            }
        } catch (const typSfTermFailure&) {
            db.Rollback();
            throw;
        }
        if (db.CommitTrans() != kTrue) {
            const int failed = db.LastErrorCode();
            db.Rollback();
            throw typSfTermFailure{failed};
        }
        return kTrue;
    } catch (const typSfTermFailure& failure) {
        code = failure.Code;
    }
    gfn_DspMsg(0, kMsgFileCannotOpen, kTrue, db.FileName(), fn_SfTermWords(code), "");
    return kFalse;
}

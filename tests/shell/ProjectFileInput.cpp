/*
 * Turns a byte string into a project file, either by writing the bytes as they are or by copying a
 * sample database and editing the copy through SQL. InputBytes is the one cursor on the input, and
 * SampleEditor takes opcodes and operands from it one after the other. Statements act on the copy
 * at once, while raw overwrites are collected and put in by sb_Patch after the editor has closed
 * its connection. Table and field names come from the project schema, not from the file being
 * edited, so an edit that names something already dropped or renamed is refused by the engine.
 */
#include "ProjectFileInput.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "data/project/ProjectSchema.h"
#include "support/TempFolder.h"

namespace {

// Values a file may hold where the program expects another: Null, ends of every integer
// width, fractions, texts, blobs.
const char* const kValues[] = {"NULL",
                               "0",
                               "-1",
                               "1",
                               "2",
                               "8",
                               "255",
                               "32768",
                               "65536",
                               "2147483648",
                               "-9223372036854775808",
                               "0.5",
                               "1e308",
                               "'abc'",
                               "''",
                               "X'00FF'",
                               "'12'",
                               "-32769",
                               "7",
                               "3",
                               "-2",
                               "'1' || char(10) || '2'",
                               "randomblob(300)",
                               "'%'",
                               "9",
                               "100"};

// Reads the input from its front; a spent input gives zeros.
class InputBytes {
  public:
    InputBytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool Spent() const { return m_Pos >= m_Size; }
    // The position stops at the end, so an edit whose operands run out midway is still completed
    // with zeros: first table, first field, row 0, the value NULL.
    uint8_t Byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }

  private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

class SampleEditor {
  public:
    explicit SampleEditor(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SampleEditor() { sqlite3_close_v2(m_Db); }
    SampleEditor(const SampleEditor&) = delete;
    SampleEditor& operator=(const SampleEditor&) = delete;

    // Runs one edit; a write over bytes waits in patches until the file is closed.
    void Edit(InputBytes& in, std::vector<std::pair<size_t, std::string>>& patches) {
        switch (in.Byte() % 11) {
            case 0: {
                const auto& t = Table(in);
                const std::string column = Column(t, in);
                // Rows and Value each need a byte, so the row is read into a local first; within
                // one expression the order of the two reads would not be fixed.
                const std::string rows = Rows(t, in.Byte(), 1);
                Exec("UPDATE \"" + t.Name + "\" SET \"" + column + "\"=" + Value(in) + rows);
                break;
            }
            case 1: {
                const auto& t = Table(in);
                const uint8_t row = in.Byte();
                Exec("DELETE FROM \"" + t.Name + "\"" + Rows(t, row, 1 + in.Byte() % 16));
                break;
            }
            case 2:
                CopyRow(Table(in), in);
                break;
            case 3:
                Exec("DROP TABLE \"" + Table(in).Name + "\"");
                break;
            case 4:
                Alter(Table(in), in);
                break;
            case 5:
                AddObject(Table(in), in);
                break;
            case 6: {
                const char* mark = in.Byte() % 2 == 0 ? "application_id" : "user_version";
                Exec(std::string("PRAGMA ") + mark + "=" + std::to_string(in.Byte() * 7919 - 3));
                break;
            }
            case 7: {
                const size_t offset = (static_cast<size_t>(in.Byte()) << 8 | in.Byte()) * 64;
                std::string bytes(in.Byte() % 48 + 1, '\0');
                for (char& b : bytes) {
                    b = static_cast<char>(in.Byte());
                }
                patches.emplace_back(offset, bytes);
                break;
            }
            case 8: {
                const auto& t = Table(in);
                const std::string rows = Rows(t, in.Byte(), 1);
                Exec("UPDATE \"" + t.Name + "\" SET \"" + gfn_ExpandColumns(t.Columns)[0].Name +
                     "\"=" + Value(in) + rows);
                break;
            }
            case 9:
                Exec("DELETE FROM \"" + Table(in).Name + "\"");
                break;
            default:
                // As uploads of earlier versions kept them: the open moves them back.
                for (const char* table : {"cin_tbl", "cout_tbl"}) {
                    // The EXISTS test keeps rows whose SFId has no unit in sf_tbl out of the
                    // update; without it the subquery would give NULL for their KZId.
                    Exec(std::string("UPDATE ") + table +
                         " SET KZId=(SELECT KZId FROM sf_tbl s WHERE s.SFId=" + table +
                         ".SFId) WHERE SFId<>0 AND EXISTS (SELECT 1 FROM sf_tbl s WHERE s.SFId=" +
                         table + ".SFId)");
                }
                break;
        }
    }

  private:
    static const typTableDef& Table(InputBytes& in) {
        const auto& tables = gfn_ProjectTables();
        return tables[in.Byte() % tables.size()];
    }
    static std::string Column(const typTableDef& t, InputBytes& in) {
        const auto fields = gfn_ExpandColumns(t.Columns);
        return fields[in.Byte() % fields.size()].Name;
    }
    static std::string Value(InputBytes& in) {
        // The entry goes into the statement as SQL text, so texts carry their own quotes. Byte 39
        // gives 39 % 26 = 13, the text 'abc'; reordering kValues changes what a stored input
        // means.
        return kValues[in.Byte() % (sizeof kValues / sizeof kValues[0])];
    }
    // The condition picking count rows from row in stored order; every row for 255.
    static std::string Rows(const typTableDef& t, uint8_t row, int count) {
        if (row == 255) {
            return "";
        }
        // Row 3 with count 2 gives LIMIT 2 OFFSET 3, the fourth and fifth rows. An offset past the
        // last row matches nothing, and the edit changes nothing.
        return " WHERE rowid IN (SELECT rowid FROM \"" + t.Name + "\" LIMIT " +
               std::to_string(count) + " OFFSET " + std::to_string(row) + ")";
    }
    void CopyRow(const typTableDef& t, InputBytes& in) {
        // The remainder stays below 64 and so cannot be 255, which would copy the whole table.
        const std::string rows = Rows(t, in.Byte() % 64, 1);
        const std::string column = Column(t, in);
        // The temporary copy has none of the table's constraints, so it can take the odd value;
        // they apply at the insert, where OR IGNORE skips a row that breaks one.
        Exec("CREATE TEMP TABLE fuzz_copy AS SELECT * FROM \"" + t.Name + "\"" + rows +
             "; UPDATE fuzz_copy SET \"" + column + "\"=" + Value(in) +
             "; INSERT OR IGNORE INTO \"" + t.Name + "\" SELECT * FROM fuzz_copy");
        // sqlite3_exec stops at the first statement that fails, which can leave the copy behind.
        // Dropped in a call of its own, it is out of the way of the next CREATE.
        Exec("DROP TABLE IF EXISTS temp.fuzz_copy");
    }
    void Alter(const typTableDef& t, InputBytes& in) {
        const std::string column = Column(t, in);
        const std::string table = "ALTER TABLE \"" + t.Name + "\" ";
        switch (in.Byte() % 4) {
            case 0:
                Exec(table + "DROP COLUMN \"" + column + "\"");
                break;
            case 1:
                Exec(table + "RENAME COLUMN \"" + column + "\" TO \"" + column + "_x\"");
                break;
            case 2:
                Exec(table + "ADD COLUMN Extra INTEGER DEFAULT 7");
                break;
            default:
                Exec(table + "RENAME TO \"" + t.Name + "_x\"");
                break;
        }
    }
    void AddObject(const typTableDef& t, InputBytes& in) {
        const std::string column = Column(t, in);
        switch (in.Byte() % 5) {
            case 0:
                // The names are fixed, so a second object of the same kind is refused as a
                // duplicate. The trigger empties kz_tbl as soon as a row of the table is updated,
                // by a later edit or by the program.
                Exec("CREATE TRIGGER fuzz_t AFTER UPDATE ON \"" + t.Name + "\" BEGIN DELETE FROM " +
                     "kz_tbl; END");
                break;
            case 1:
                Exec("CREATE VIEW fuzz_v AS SELECT * FROM \"" + t.Name + "\"");
                break;
            case 2:
                Exec("CREATE INDEX fuzz_i ON \"" + t.Name + "\" (\"" + column + "\")");
                break;
            case 3:
                Exec("CREATE UNIQUE INDEX fuzz_u ON \"" + t.Name + "\" (\"" + column + "\")");
                break;
            default:
                Exec("CREATE TABLE fuzz_tbl (x)");
                break;
        }
    }
    void Exec(const std::string& sql) {
        sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, nullptr);
    }

    sqlite3* m_Db = nullptr;
};

void sb_Patch(const std::string& path, const std::vector<std::pair<size_t, std::string>>& patches) {
    std::string file = TempFolder::ReadAll(path);
    // With an empty file the remainder below would be a division by zero.
    if (file.empty()) {
        return;
    }
    for (const auto& [offset, bytes] : patches) {
        // An offset past the end wraps: 8256 in a file of 8192 bytes becomes 64. The replaced
        // length is cut at the end of the file, so the file keeps its size.
        const size_t at = offset % file.size();
        file.replace(at, std::min(bytes.size(), file.size() - at), bytes);
    }
    TempFolder::WriteAll(path, file);
}

}  // namespace

void gsb_MakeProjectFile(const uint8_t* data, size_t size, const std::string& sample,
                         const std::string& path) {
    // The size is tested first because an empty input has no data[0]; it gives an empty file. Only
    // the low three bits of the first byte count: 8 and 16 mean raw bytes as 0 does, 9 means
    // edits.
    if (size == 0 || (data[0] & 7) == 0) {
        TempFolder::WriteAll(
            path, size == 0 ? std::string()
                            : std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        return;
    }
    std::filesystem::copy_file(sample, path, std::filesystem::copy_options::overwrite_existing);
    InputBytes in(data + 1, size - 1);
    std::vector<std::pair<size_t, std::string>> patches;
    {
        // The block ends the editor's life, and with it the connection, before sb_Patch rewrites
        // the file.
        SampleEditor editor(path);
        for (int n = 0; n < 24 && !in.Spent(); ++n) {
            editor.Edit(in, patches);
        }
    }
    sb_Patch(path, patches);
}

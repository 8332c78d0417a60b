#include "data/project/ProjectFileScan.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/project/ProjectFileRules.h"
#include "data/project/ProjectSchema.h"

namespace {

std::string fn_ScanLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// One field of a project table with what the rules on a row's own cells ask of it.
struct typScanField {
    typFieldDef Def;
    std::string Lower;
    typCellDemand Demand;
};

struct typScanTable {
    const typTableDef* Table;
    std::vector<typScanField> Fields;
};

// Every project table's fields and their demands, in file order.
const std::vector<typScanTable>& fn_Plan() {
    static const std::vector<typScanTable> plan = [] {
        std::vector<typScanTable> tables;
        for (const typTableDef& t : gfn_ProjectTables()) {
            typScanTable& scan = tables.emplace_back(typScanTable{&t, {}});
            for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
                scan.Fields.push_back({f, fn_ScanLower(f.Name), gfn_CellDemand(t, f)});
            }
        }
        return tables;
    }();
    return plan;
}

// The bits each zone map byte holds over the rows read, by zone-map run and byte.
using typZoneMapBits = std::vector<std::array<int64_t, kZoneMapFields>>;

size_t fn_RunIndex(const typZoneMapRun* run) {
    return static_cast<size_t>(run - gfn_ZoneMapRuns().data());
}

// The fields of one table the file has, as the read selects them, and for each the column of
// its zone-map run's id field (-1: none).
struct typTableRead {
    std::string Table;
    std::vector<const typScanField*> Fields;
    std::vector<int> IdColumn;
    std::string Sql;
};

typTableRead fn_TableRead(const typScanTable& table, const std::set<std::string>& have) {
    typTableRead read;
    read.Table = table.Table->Name;
    for (const typScanField& f : table.Fields) {
        if (have.count(f.Lower) != 0) {
            read.Fields.push_back(&f);
            read.Sql += std::string(read.Sql.empty() ? "SELECT " : ", ") + "\"" + f.Def.Name + "\"";
        }
    }
    read.Sql += " FROM \"" + table.Table->Name + "\"";
    for (const typScanField* f : read.Fields) {
        const typZoneMapRun* run = f->Demand.ZoneMap;
        int column = -1;
        for (size_t i = 0; run != nullptr && run->IdField != nullptr && i < read.Fields.size();
             ++i) {
            column = read.Fields[i]->Def.Name == run->IdField ? static_cast<int>(i) : column;
        }
        read.IdColumn.push_back(column);
    }
    return read;
}

typCheckCell fn_Cell(sqlite3_stmt* st, int column) {
    typCheckCell cell;
    cell.Type = sqlite3_column_type(st, column);
    if (cell.Type == SQLITE_INTEGER) {
        cell.Int = sqlite3_column_int64(st, column);
    } else if (cell.Type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        cell.Bytes = std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(st, column)));
    }
    return cell;
}

// True when the value may break a field rule.
bool fn_FieldRuleMayBreak(const typScanField& f, const typCheckCell& cell) {
    for (const typFieldRule& rule : gfn_ProjectFieldRules()) {
        if (rule.MayBreak(f.Def, cell)) {
            return true;
        }
    }
    return false;
}

// True when the value may break its field's demand other than the zone maps.
bool fn_DemandMayBreak(const typScanField& f, const typCheckCell& cell) {
    const typCellDemand& d = f.Demand;
    if (d.Valued && cell.Type == SQLITE_NULL) {
        return true;
    }
    if (d.Level && cell.Type != SQLITE_NULL) {
        return cell.Type != SQLITE_INTEGER || cell.Int < d.Min || cell.Int > d.Max;
    }
    return d.ZoneMap != nullptr && cell.Type != SQLITE_NULL && cell.Type != SQLITE_INTEGER;
}

// True when the run keeps the row's maps to the zones: every row, or those whose id (in
// column idColumn) is at most the run's limit. Anything but a whole number there is taken as
// kept, and the rule's query then decides.
bool fn_RowKeptToZones(const typZoneMapRun& run, int idColumn, sqlite3_stmt* st) {
    if (run.IdField == nullptr || idColumn < 0) {
        return true;
    }
    return sqlite3_column_type(st, idColumn) != SQLITE_INTEGER ||
           sqlite3_column_int64(st, idColumn) <= run.MaxId;
}

// Puts one row to the rules, noting in found what its values may break. True when a value
// may break a field rule: the rest of the row is not looked at.
bool fn_PutRow(const typTableRead& read, sqlite3_stmt* st, typZoneMapBits& bits,
               typScanFound& found) {
    for (size_t i = 0; i < read.Fields.size(); ++i) {
        const typScanField& f = *read.Fields[i];
        const typCheckCell cell = fn_Cell(st, static_cast<int>(i));
        if (fn_FieldRuleMayBreak(f, cell)) {
            return true;
        }
        if (fn_DemandMayBreak(f, cell)) {
            found.OwnCells = true;
        }
        const typZoneMapRun* run = f.Demand.ZoneMap;
        if (run != nullptr && cell.Type == SQLITE_INTEGER &&
            fn_RowKeptToZones(*run, read.IdColumn[i], st)) {
            bits[fn_RunIndex(run)][static_cast<size_t>(f.Demand.ZoneMapField - 1)] |= cell.Int;
        }
    }
    return false;
}

// Reads one table; its rows in rows. Stops at the first value that may break a field rule,
// and then names the table in found.
int fn_ReadTable(sqlite3* db, const typTableRead& read, typZoneMapBits& bits, int64_t& rows,
                 typScanFound& found) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, read.Sql.c_str(), -1, &st, nullptr);
    rows = 0;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            ++rows;
            if (fn_PutRow(read, st, bits, found)) {
                found.FieldRuleTables.insert(read.Table);
                rc = SQLITE_DONE;
            }
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// True when a zone map byte holds a zone beyond the project's zones.
bool fn_ZoneBeyond(const typZoneMapBits& bits, int64_t zones) {
    for (const auto& run : bits) {
        for (int k = 1; k <= kZoneMapFields; ++k) {
            if ((run[static_cast<size_t>(k - 1)] & ~int64_t{gfn_ZoneFieldMask(k, zones)}) != 0) {
                return true;
            }
        }
    }
    return false;
}

// A file in another encoding than UTF-8: the rules' queries look at its texts' own bytes,
// which the read does not see.
bool fn_IsUtf8(sqlite3* db, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &st, nullptr);
    bool utf8 = false;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        utf8 = name != nullptr && std::string(name) == "UTF-8";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return utf8;
}

}  // namespace

int gfn_ScanProjectRows(sqlite3* db, const typFileFields& fields, typScanFound& found) {
    int rc = SQLITE_OK;
    found = {};
    if (!fn_IsUtf8(db, rc)) {
        found.FieldRules = true;
        found.OwnCells = true;
        for (const typScanTable& table : fn_Plan()) {
            found.FieldRuleTables.insert(table.Table->Name);
        }
        return rc;
    }
    if (rc != SQLITE_OK) {
        return rc;
    }
    typZoneMapBits bits(gfn_ZoneMapRuns().size(), std::array<int64_t, kZoneMapFields>{});
    int64_t zones = 0;
    const std::set<std::string> none;
    for (const typScanTable& table : fn_Plan()) {
        const auto have = fields.find(fn_ScanLower(table.Table->Name));
        const typTableRead read = fn_TableRead(table, have == fields.end() ? none : have->second);
        if (read.Fields.empty()) {
            continue;
        }
        int64_t rows = 0;
        rc = fn_ReadTable(db, read, bits, rows, found);
        if (rc != SQLITE_OK) {
            return rc;
        }
        if (table.Table->Name == "zone_tbl") {
            zones = rows;
        }
    }
    found.FieldRules = !found.FieldRuleTables.empty();
    found.OwnCells = found.OwnCells || found.FieldRules || fn_ZoneBeyond(bits, zones);
    return SQLITE_OK;
}

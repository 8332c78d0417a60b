/*
 * Reads the open project into maps, table by table and row by primary key, and compares two such
 * snapshots. Rows are matched by key, so a row that only moved in the file is no difference.
 * gfn_SnapshotDifferences asks the caller's exempt function before it reports a row or a cell, and
 * gfn_SnapshotChanges uses that same hook to count rows instead of listing them.
 */
#include "support/ProjectSnapshot.h"

#include <algorithm>

#include "support/ProjectQuery.h"

namespace {

// The primary key's columns in key order, as positions among the table's columns.
std::vector<size_t> KeyPositions(const std::vector<std::vector<std::string>>& info) {
    std::vector<std::pair<int, size_t>> keys;
    for (size_t i = 0; i < info.size(); ++i) {
        if (info[i][5] != "0") {
            keys.emplace_back(std::stoi(info[i][5]), i);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<size_t> positions;
    for (const auto& key : keys) {
        positions.push_back(key.second);
    }
    return positions;
}

typSnapshotTable TableSnapshot(const std::string& name) {
    const auto info = gfn_ProjectQuery("PRAGMA table_info(\"" + name + "\")");
    const std::vector<size_t> keys = KeyPositions(info);
    typSnapshotTable table;
    for (const auto& row : gfn_ProjectQuery("SELECT * FROM \"" + name + "\"")) {
        std::string key;
        for (size_t at : keys) {
            // The slash keeps keys apart: 1 and 12 give "1/12/", while 11 and 2 give "11/2/".
            key += row[at] + "/";
        }
        // In a table without a primary key every row has the empty key, so the cells of its rows
        // follow one another in a single entry.
        auto& cells = table[key];
        for (size_t i = 0; i < info.size(); ++i) {
            cells.emplace_back(info[i][1], row[i]);
        }
    }
    return table;
}

void RowDifferences(const std::string& name, const std::string& key,
                    const typSnapshotTable::mapped_type& a, const typSnapshotTable::mapped_type& b,
                    const typSnapshotExempt& exempt, std::vector<std::string>& out) {
    // Cells are paired by position and named after a, so both snapshots need the same column
    // order.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].second != b[i].second && !exempt(name, key, a[i].first)) {
            out.push_back(name + " " + key + " " + a[i].first + ": " + a[i].second + " / " +
                          b[i].second);
        }
    }
}

}  // namespace

typProjectSnapshot gfn_ProjectSnapshot() {
    typProjectSnapshot all;
    for (const auto& t : gfn_ProjectQuery("SELECT name FROM sqlite_master WHERE type='table' "
                                          "AND name LIKE '%_tbl' ORDER BY name")) {
        all[t[0]] = TableSnapshot(t[0]);
    }
    return all;
}

std::vector<std::string> gfn_SnapshotDifferences(const typProjectSnapshot& a,
                                                 const typProjectSnapshot& b,
                                                 const typSnapshotExempt& exempt) {
    std::vector<std::string> out;
    // Walks the tables of a: one that b lacks gives a line without asking exempt, and one that
    // only b holds gives none.
    for (const auto& [name, rowsA] : a) {
        const auto table = b.find(name);
        if (table == b.end()) {
            out.push_back(name + " missing in B");
            continue;
        }
        const typSnapshotTable& rowsB = table->second;
        for (const auto& [key, cells] : rowsA) {
            const auto it = rowsB.find(key);
            if (it == rowsB.end()) {
                // "-rows" and "+rows" stand in for a column name when exempt is asked about a
                // whole row that only one side has.
                if (!exempt(name, key, "-rows")) {
                    out.push_back(name + " " + key + " missing in B");
                }
            } else {
                RowDifferences(name, key, cells, it->second, exempt, out);
            }
        }
        for (const auto& [key, cells] : rowsB) {
            if (rowsA.find(key) == rowsA.end() && !exempt(name, key, "+rows")) {
                out.push_back(name + " " + key + " only in B");
            }
        }
    }
    return out;
}

std::vector<std::string> gfn_SnapshotChanges(const typProjectSnapshot& a,
                                             const typProjectSnapshot& b) {
    std::map<std::string, std::pair<int, int>> rows;  // by table: rows only in b, only in a
    const auto cells = gfn_SnapshotDifferences(
        a, b, [&rows](const std::string& table, const std::string&, const std::string& column) {
            if (column == "+rows" || column == "-rows") {
                // Returning true keeps the row out of the list, so it shows only in the count. Two
                // rows added to sf_tbl and one removed end as "sf_tbl +2" and "sf_tbl -1".
                ++(column == "+rows" ? rows[table].first : rows[table].second);
                return true;
            }
            return false;
        });
    std::vector<std::string> out;
    // The counts are complete only now, since the lambda filled them during the comparison above.
    for (const auto& [table, counts] : rows) {
        if (counts.first > 0) {
            out.push_back(table + " +" + std::to_string(counts.first));
        }
        if (counts.second > 0) {
            out.push_back(table + " -" + std::to_string(counts.second));
        }
    }
    // Cells first, then rows, each in table order; a table only a holds stays in the cells.
    std::vector<std::string> all = cells;
    all.insert(all.end(), out.begin(), out.end());
    return all;
}

std::string gfn_DifferencesText(const std::vector<std::string>& lines) {
    std::string text = std::to_string(lines.size()) + " differences (table key column: A / B):\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The names of the rows a take added: the other file's, as a user would type them into the
// rows the program made (a name has no upkeep of its own but its display, which the diagram
// draws again after the take).
#include "data/db/DbGlobals.h"
#include "data/db/SqlShape.h"
#include "data/model/CompoundEdit.h"
#include "data/project/ProjectSchema.h"
#include "settings/take/TakeWriters.h"

namespace {

// "KZId=? AND KZSlotNo=?" with the row's key.
typSqlShape fn_NameKey(const std::string& table, const std::vector<int64_t>& key) {
    typSqlShape where;
    const std::vector<std::string>& keys = gfn_ProjectTable(table).Keys;
    for (size_t k = 0; k < keys.size() && k < key.size(); ++k) {
        where.Text += std::string(k == 0 ? "" : " AND ") + "\"" + keys[k] + "\"=?";
        where.Values.push_back(DbValue::Long(key[k]));
    }
    return where;
}

}  // namespace

int16_t gfn_TakeNames(const std::vector<typSettingDiff>& names, const clsTakeSource& other) {
    return gfn_CompoundEdit("gfn_TakeNames", int16_t{-2}, [&] {
        for (const typSettingDiff& diff : names) {
            typSqlShape cell{
                "\"" + diff.Column + "\"=?",
                {DbValue::Text(other.Text(diff.Table.c_str(), diff.Key, diff.Column))}};
            gsb_Step(g_ProjectDb.UpdateShape("\"" + diff.Table + "\"", cell,
                                             fn_NameKey(diff.Table, diff.Key)));
        }
        return int16_t{0};
    });
}

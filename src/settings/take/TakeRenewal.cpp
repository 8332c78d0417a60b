/*
 * One pass over the SF rows fills both id sets, and Holds then only looks ids up in them, so later
 * changes to the project do not alter its answers.
 */
#include "settings/take/TakeRenewal.h"

#include <map>

#include "data/compare/ProjectRows.h"
#include "data/project/ProjectSchema.h"

clsTakeRenewal::clsTakeRenewal(clsProjectRows& before, int64_t from) {
    if (from <= 0) {
        return;
    }
    const typRowSet& sf = before.Table("sf_tbl");
    const int kzAt = sf.Index("KZId");
    std::map<int64_t, int64_t> firstOfKz;
    for (size_t i = 0; i < sf.Keys.size(); ++i) {
        const int64_t SFId = sf.Keys[i].at(0);
        const int64_t KZId = sf.Rows[i][static_cast<size_t>(kzAt)].AsLong();
        const auto found = firstOfKz.find(KZId);
        if (found == firstOfKz.end() || SFId < found->second) {
            firstOfKz[KZId] = SFId;
        }
        if (SFId >= from) {
            m_Sf.insert(SFId);
        }
    }
    for (const auto& [KZId, first] : firstOfKz) {
        // The lowest SF id decides: from 4, a KZ unit with SF 3 and SF 4 stays, though SF 4 is
        // renewed.
        if (KZId != 1 && first >= from) {
            m_Kz.insert(KZId);
        }
    }
}

bool clsTakeRenewal::Holds(const typTableDef& def, const std::vector<int64_t>& key) const {
    // Column names and key values pair by position; one renewed id among them is enough.
    for (size_t i = 0; i < def.Keys.size() && i < key.size(); ++i) {
        if ((def.Keys[i] == "SFId" && m_Sf.count(key[i]) != 0) ||
            (def.Keys[i] == "KZId" && m_Kz.count(key[i]) != 0)) {
            return true;
        }
    }
    return false;
}

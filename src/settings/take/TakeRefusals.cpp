#include "settings/take/TakeRefusals.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"

namespace {

using typRefusalRef = std::tuple<std::string, std::vector<int64_t>, std::string>;

typRefusalRef fn_RefusalRef(const typSettingDiff& diff) {
    return {diff.Table, diff.Key, diff.Column};
}

// The differences of the project against the other side, by setting, made when first asked.
class clsRefusalListing {
  public:
    // names: the reading whose names every place and value takes (nullptr: each side's own).
    clsRefusalListing(clsProjectRows& other, clsProjectRows& project,
                      clsProjectRows* names = nullptr)
        : m_Other(other), m_Project(project), m_Names(names) {}

    const typSettingDiff* Find(const typSettingDiff& diff) {
        if (!m_Made) {
            for (typSettingDiff& d :
                 gfn_CompareRows(m_Other, m_Project, gfn_SettingViews(), m_Names)) {
                m_ByRef.emplace(fn_RefusalRef(d), std::move(d));
            }
            m_Made = true;
        }
        const auto found = m_ByRef.find(fn_RefusalRef(diff));
        return found == m_ByRef.end() ? nullptr : &found->second;
    }

  private:
    clsProjectRows& m_Other;
    clsProjectRows& m_Project;
    clsProjectRows* m_Names;
    bool m_Made = false;
    std::map<typRefusalRef, typSettingDiff> m_ByRef;
};

// One refused setting as it is said; Follows: the project and the other side agree on it, so
// it only follows from another refused setting of its row.
struct typRefusalSaid {
    typSettingDiff Diff;
    bool Follows = false;
};

class clsRefusalWords {
  public:
    clsRefusalWords(const std::vector<typSettingDiff>& ticked, clsProjectRows& before,
                    clsProjectRows& now, clsProjectRows& other)
        : m_Before(before),
          m_Listed(other, before),
          m_Left(other, now),
          m_LeftAsKnown(other, now, &before) {
        for (const typSettingDiff& diff : ticked) {
            m_Ticked.insert(fn_RefusalRef(diff));
        }
    }

    typRefusalSaid Say(const typSettingDiff& diff) {
        if (m_Ticked.count(fn_RefusalRef(diff)) != 0) {
            return {diff, false};
        }
        const bool held = m_Before.Table(diff.Table).Find(diff.Key) != nullptr;
        if (const typSettingDiff* listed = held ? m_Listed.Find(diff) : nullptr) {
            return {*listed, false};
        }
        // A row the project holds under its own names, one the take adds under those it gives.
        const typSettingDiff* left = held ? m_LeftAsKnown.Find(diff) : nullptr;
        left = left != nullptr ? left : m_Left.Find(diff);
        return {left != nullptr ? *left : diff, held};
    }

  private:
    std::set<typRefusalRef> m_Ticked;
    clsProjectRows& m_Before;
    clsRefusalListing m_Listed;       // the project before the take against the other side
    clsRefusalListing m_Left;         // the project as the take leaves it against the other side
    clsRefusalListing m_LeftAsKnown;  // the same, every row named as the project names it
};

}  // namespace

std::vector<typSettingDiff> gfn_RefusalsAsListed(const std::vector<typSettingDiff>& unwritten,
                                                 const std::vector<typSettingDiff>& ticked,
                                                 clsProjectRows& before, clsProjectRows& now,
                                                 clsProjectRows& other) {
    clsRefusalWords words(ticked, before, now, other);
    std::vector<typRefusalSaid> said;
    std::set<std::pair<std::string, std::vector<int64_t>>> rowsSaid;
    for (const typSettingDiff& diff : unwritten) {
        said.push_back(words.Say(diff));
        if (!said.back().Follows) {
            rowsSaid.emplace(diff.Table, diff.Key);
        }
    }
    std::vector<typSettingDiff> refusals;
    for (typRefusalSaid& s : said) {
        if (!s.Follows || rowsSaid.count({s.Diff.Table, s.Diff.Key}) == 0) {
            refusals.push_back(std::move(s.Diff));
        }
    }
    return refusals;
}

#include "data/compare/ProjectCompare.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/compare/CmpPunct.h"
#include "data/compare/CmpWords.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/compare/SetShow.h"
#include "data/compare/VisibleText.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/clsDataBase.h"
#include "data/master/MasterRead.h"
#include "data/model/LevelWords.h"
#include "data/project/ProjectSchema.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"

namespace {

// A caption as a label ends in a colon ("Control outputs:", "Sorties :", "出力："); named in a
// line of its own it reads without it.
std::string fn_CmpLabel(const std::string& caption) {
    static const std::string kBlanks[] = {"\xE2\x80\xAF", "\xC2\xA0", " "};  // narrow no-break,
                                                                             // no-break, space
    static const std::string kColons[] = {"\xEF\xBC\x9A", ":"};  // full-width colon, colon
    auto endsIn = [](const std::string& text, const std::string& mark) {
        return text.size() > mark.size() &&
               text.compare(text.size() - mark.size(), mark.size(), mark) == 0;
    };
    auto trim = [&](std::string& text, const auto& marks) {
        for (bool cut = true; cut;) {
            cut = false;
            for (const std::string& mark : marks) {
                if (endsIn(text, mark)) {
                    text.resize(text.size() - mark.size());
                    cut = true;
                }
            }
        }
    };
    std::string text = caption;
    trim(text, kBlanks);  // "音源名称： " ends in a blank after its colon
    trim(text, kColons);
    trim(text, kBlanks);  // "Sorties :" has one before it
    return text;
}

// The caption tables a comparison reads, each once, in the language g_NameCol names.
class clsCmpTexts {
  public:
    const std::string& Get(typCaptionRef ref) {
        static const std::string none;
        if (ref.Empty() || ref.Row < 0) {
            return none;
        }
        // Found by the name's address first: a listing asks for a caption per line, and the
        // views name each table through a few literals.
        auto at = m_ByAddress.find(ref.Table);
        if (at == m_ByAddress.end()) {
            auto it = m_Tables.find(ref.Table);
            if (it == m_Tables.end()) {
                std::vector<std::string> rows;
                gfn_MasterEachRow(g_NameCol, ref.Table, "", "", [&](const clsRecordSet& rs) {
                    rows.push_back(rs.Fields(0).AsTextOrEmpty());
                });
                it = m_Tables.emplace(ref.Table, std::move(rows)).first;
            }
            at = m_ByAddress.emplace(ref.Table, &it->second).first;
        }
        const auto row = static_cast<size_t>(ref.Row);
        return row < at->second->size() ? (*at->second)[row] : none;
    }

    // The caption named as a setting in a line of its own (fn_CmpLabel), as a line prints it
    // (VisibleText.h); made once per caption.
    const std::string& Label(typCaptionRef ref) {
        return Kept(m_Labels, ref, [&] { return gfn_VisibleText(fn_CmpLabel(Get(ref))); });
    }

    // The caption as a line prints it, whole: a window's title, a word of the comparison.
    const std::string& Title(typCaptionRef ref) {
        return Kept(m_Titles, ref, [&] { return gfn_VisibleText(Get(ref)); });
    }

  private:
    using typKept = std::map<std::pair<const char*, int16_t>, std::string>;

    template <class F>
    static const std::string& Kept(typKept& kept, typCaptionRef ref, F&& make) {
        const auto key = std::make_pair(ref.Table, ref.Row);
        auto it = kept.find(key);
        if (it == kept.end()) {
            it = kept.emplace(key, make()).first;
        }
        return it->second;
    }

    std::map<std::string, std::vector<std::string>> m_Tables;
    typKept m_Labels;
    typKept m_Titles;
    std::unordered_map<const char*, const std::vector<std::string>*> m_ByAddress;
};

// One compared entry of a table, its columns found in the table's rows.
struct typCmpEntry {
    const typSettingView* View = nullptr;
    int Index = 0;      // the column, or the run's first column
    int16_t First = 0;  // the run's numbers; 0 and 0 for a single column
    int16_t Last = 0;
    typCaptionRef WindowRef;
};

struct typCmpPart {
    const typPlacePart* Part = nullptr;
    std::vector<int> Keys;  // the row's columns; -1 for a run's number
};

struct typCmpTable {
    const typTableView* View = nullptr;
    std::vector<typCmpEntry> Entries;  // in file order
    std::vector<typCmpPart> Place;
    typCaptionRef WindowRef;
};

int fn_CmpIndex(const typRowSet& set, const std::string& name) {
    const int i = set.Index(name);
    if (i < 0) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    return i;
}

typCmpPart fn_CmpPart(const typPlacePart& part, const typRowSet& set) {
    typCmpPart p{&part, {}};
    for (const char* key : part.Keys) {
        p.Keys.push_back(std::string(key) == "#" ? -1 : fn_CmpIndex(set, key));
    }
    return p;
}

// The table's compared entries in the order of their columns in the file; an empty plan
// when nothing of it is compared.
typCmpTable fn_CmpPlan(const typTableView& view, const typRowSet& set) {
    typCmpTable plan;
    plan.View = &view;
    if (view.Reason != nullptr) {
        return plan;
    }
    for (const typColumnDef& column : set.Def->Columns) {
        for (const typSettingView& entry : view.Columns) {
            if (entry.Kind == typShowKind::NotCompared || column.Name != entry.Column) {
                continue;
            }
            typCmpEntry e;
            e.View = &entry;
            e.First = column.First;
            e.Last = column.Last;
            e.Index = fn_CmpIndex(
                set, column.Last != 0 ? column.Name + std::to_string(column.First) : column.Name);
            e.WindowRef = entry.Window.Empty() ? view.Window : entry.Window;
            plan.Entries.push_back(e);
        }
    }
    for (const typPlacePart& part : view.Place) {
        plan.Place.push_back(fn_CmpPart(part, set));
    }
    plan.WindowRef =
        !view.Window.Empty() || plan.Entries.empty() ? view.Window : plan.Entries[0].WindowRef;
    return plan;
}

int64_t fn_CmpNumber(const DbValue& v) {
    const int64_t* n = v.LongIf();
    return n != nullptr ? *n : v.AsLong();
}

// A place, or a shown value, read from one project.
class clsCmpSide : public clsShowContext {
  public:
    clsCmpSide(clsProjectRows& rows, clsCmpTexts& texts, bool names)
        : m_Rows(rows), m_Texts(texts), m_Names(names) {}

    // Names rows by the names the other project gives them: a row it lacks has no name.
    void NamesFrom(clsProjectRows& rows) { m_NameRows = &rows; }

    void At(const std::string& table, const typRowSet& set, const std::vector<DbValue>& row) {
        m_Table = &table;
        m_Set = &set;
        m_Row = &row;
    }

    // The place of the row, with the run's place part for number n when part is given.
    std::string Place(const typCmpTable& plan, const typPlacePart* runPart, int64_t n) {
        std::string text;
        for (const typCmpPart& p : plan.Place) {
            Append(text, PartText(*p.Part, p.Keys, n));
        }
        if (runPart != nullptr) {
            std::vector<int> keys;
            for (const char* key : runPart->Keys) {
                keys.push_back(std::string(key) == "#" ? -1 : fn_CmpIndex(*m_Set, key));
            }
            Append(text, PartText(*runPart, keys, n));
        }
        return text;
    }

    // The value of the entry's column at (its run's column First + i) as the program prints
    // it: as its window shows it, or as a setting the window hides (typSettingView::
    // ShownWhile). The run's cells lie side by side in the row from e.Index. With names
    // false, the rows it refers to are named by their words and numbers alone, as the
    // listing names them.
    //
    // The comparison and the listing both print this and nothing else, and the comparison
    // lists a difference only where the two sides print apart: so every difference it lists
    // changes a line of the listing. Every two stored values a download sends apart print
    // apart (where a window shows two alike, gfn_ShownAndStored); two that print alike are
    // one setting to the program (an empty text stored as NULL or as '').
    std::string Value(const typCmpEntry& e, int i, bool names) {
        const bool kept = m_Names;
        m_Names = names;
        m_Entry = &e;
        m_Setting = e.View;
        m_Value = &(*m_Row)[static_cast<size_t>(e.Index + i)];
        std::string text = Show(*e.View, *m_Value);
        if (e.View->ShownWhile != nullptr && !e.View->ShownWhile(*this)) {
            text = gfn_HiddenText(*this, text);
        }
        m_Entry = nullptr;
        m_Names = kept;
        return text;
    }

    std::string Show(const typSettingView& view, const DbValue& value) {
        m_Setting = &view;
        m_Value = &value;
        switch (view.Kind) {
            case typShowKind::Custom:
                return view.Show(*this);
            case typShowKind::Text:
                return TextText(value);
            default:
                break;
        }
        if (view.Run == typRunShow::RunWhole) {
            return view.Show(*this);
        }
        if (value.IsNull()) {
            return None();
        }
        if (view.Kind == typShowKind::Time) {
            return TimeText(value);
        }
        if (value.IsText()) {
            return value.AsText();
        }
        const int64_t v = fn_CmpNumber(value);
        switch (view.Kind) {
            case typShowKind::Number: {
                std::string text = std::to_string(v + view.NumberBase);
                const std::string& unit = m_Texts.Get(view.Unit);
                return unit.empty() ? text : text + " " + unit;
            }
            case typShowKind::Choice: {
                // A value the list has no entry for, which it shows with nothing chosen.
                const int64_t item = v - view.ListBase;
                if (item < 0 || item >= view.ListCount) {
                    return gfn_ShownAndStored(*this, None(), value);
                }
                return m_Texts.Get({view.List.Table, static_cast<int16_t>(view.List.Row + item)});
            }
            case typShowKind::OnOff: {
                // Any value but 0 ticks the box; the window writes 1.
                const std::string& word =
                    m_Texts.Get({view.List.Table, static_cast<int16_t>(view.List.Row + (v != 0))});
                return v == 0 || v == 1 ? word : gfn_ShownAndStored(*this, word, value);
            }
            case typShowKind::Level:
                return gfn_LevelText(v, m_Texts.Get(gfn_CmpWord(kCmpDb)));
            case typShowKind::Ref:
                return RefText(view, v);
            default:
                return std::to_string(v);
        }
    }

    const std::string& Table() const override { return *m_Table; }
    bool Names() const override { return m_Names; }
    clsSetLists* SetLists() const override {
        if (m_SetLists == nullptr) {
            m_SetLists = std::make_unique<clsSetLists>();
        }
        return m_SetLists.get();
    }
    const typSettingView& Setting() const override { return *m_Setting; }
    const DbValue& Value() const override { return *m_Value; }
    const DbValue& Column(const std::string& name) const override {
        return (*m_Row)[static_cast<size_t>(fn_CmpIndex(*m_Set, name))];
    }
    const DbValue& RunColumn(int16_t n) const override {
        if (m_Entry != nullptr && m_Entry->Last != 0 && n >= m_Entry->First && n <= m_Entry->Last) {
            return (*m_Row)[static_cast<size_t>(m_Entry->Index + (n - m_Entry->First))];
        }
        return clsShowContext::RunColumn(n);
    }
    std::string Caption(typCaptionRef ref) const override { return m_Texts.Get(ref); }
    const std::vector<std::vector<DbValue>>& Rows(const std::string& table) const override {
        return m_Rows.Table(table).Rows;
    }
    std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                       bool& found) const override {
        const typRowSet& own = m_Rows.Named(table);
        const DbValue* name = own.NameOf(key, found);
        if (m_NameRows != nullptr) {
            bool named = false;
            name = m_NameRows->Named(table).NameOf(key, named);
        }
        return name == nullptr ? std::string() : name->AsTextOrEmpty();
    }

  private:
    static void Append(std::string& text, const std::string& part) {
        if (!part.empty()) {
            if (!text.empty()) {
                text += " / ";
            }
            text += part;
        }
    }

    std::string None() const { return m_Texts.Get(gfn_PlaceWord(kPlaceNone)); }

    std::string PartText(const typPlacePart& part, const std::vector<int>& keys, int64_t n) {
        if (keys.empty()) {
            return m_Texts.Get(part.Word);
        }
        std::vector<int64_t>& key = m_Key;  // kept: a place is made for every listed row
        key.clear();
        for (int k : keys) {
            key.push_back(k < 0 ? n : fn_CmpNumber((*m_Row)[static_cast<size_t>(k)]));
        }
        if (part.OmitZero && key.back() == 0) {
            return "";
        }
        if (!part.NamedBy.Empty() && key.back() >= 1 && key.back() <= part.NamedCount) {
            return m_Texts.Get(
                {part.NamedBy.Table, static_cast<int16_t>(part.NamedBy.Row + key.back() - 1)});
        }
        std::string text = m_Texts.Get(part.Word);
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(key.back() + part.NumberBase);
        if (part.NameTable != nullptr && m_Names) {
            bool found = false;
            return gfn_CmpNamed(*this, std::move(text), NameOf(part.NameTable, key, found));
        }
        return text;
    }

    std::string RefText(const typSettingView& view, int64_t v) {
        // Without names only the none of 0 asks whether the row is there.
        if (!m_Names && v != 0) {
            return std::to_string(v + view.NumberBase);
        }
        std::vector<int64_t> key;
        for (const char* k : view.RefKeys) {
            key.push_back(*k == '\0' ? v : fn_CmpNumber(Column(k)));
        }
        bool found = false;
        if (!m_Names) {
            m_Rows.Named(view.RefTable).NameOf(key, found);
            return v == 0 && !found ? None() : std::to_string(v + view.NumberBase);
        }
        const std::string name = NameOf(view.RefTable, key, found);
        if (!found) {
            return v == 0 ? None() : std::to_string(v + view.NumberBase);
        }
        std::string text = std::to_string(v + view.NumberBase);
        return gfn_CmpNamed(*this, std::move(text), name);
    }

    // A text as typed; an empty one (NULL or '', which every reader takes alike) as "(none)".
    // A text that begins with that word is followed by itself in brackets, so that no text
    // reads as the empty one or as another: "(none)" typed reads "(none) ((none))".
    std::string TextText(const DbValue& value) const {
        const std::string* text = value.TextIf();
        if (text == nullptr) {
            return value.IsNull() ? None() : value.AsText();
        }
        if (text->empty()) {
            return None();
        }
        const std::string& none = m_Texts.Get(gfn_PlaceWord(kPlaceNone));
        return text->compare(0, none.size(), none) == 0 ? gfn_ShownAndStored(*this, *text, value)
                                                        : *text;
    }

    // "0830", as the windows write a time, shows 08:30; anything else as it is stored,
    // followed by the stored value ("08:30 (08:30)"), so that it reads apart from "0830".
    std::string TimeText(const DbValue& value) const {
        const std::string stored = value.AsText();
        if (stored.empty()) {
            return None();
        }
        if (stored.size() == 4 && stored.find_first_not_of("0123456789") == std::string::npos) {
            return stored.substr(0, 2) + ":" + stored.substr(2);
        }
        return gfn_ShownAndStored(*this, stored, value);
    }

    clsProjectRows& m_Rows;
    clsCmpTexts& m_Texts;
    bool m_Names;
    clsProjectRows* m_NameRows = nullptr;
    std::vector<int64_t> m_Key;
    const std::string* m_Table = nullptr;
    const typRowSet* m_Set = nullptr;
    const std::vector<DbValue>* m_Row = nullptr;
    const typSettingView* m_Setting = nullptr;
    const DbValue* m_Value = nullptr;
    const typCmpEntry* m_Entry = nullptr;  // the entry shown, when the engine shows one
    mutable std::unique_ptr<clsSetLists> m_SetLists;
};

// The column name and the caption of column n of an entry's run (n unused for a single
// column).
std::string fn_CmpColumn(const typCmpEntry& e, int64_t n) {
    return e.Last == 0 || e.View->Run == typRunShow::RunWhole ? std::string(e.View->Column)
                                                              : e.View->Column + std::to_string(n);
}

typCaptionRef fn_CmpCaption(const typCmpEntry& e, int64_t n) {
    typCaptionRef ref = e.View->Caption;
    if (e.View->Run == typRunShow::RunInCaption) {
        ref.Row = static_cast<int16_t>(ref.Row + (n - e.First));
    }
    return ref;
}

// Several columns can make one setting a window shows once (the SF unit, slot and zone
// of a monitored zone): the row's last difference is dropped when an earlier one of the row
// reads the same.
void fn_CmpDropRepeat(std::vector<typSettingDiff>& diffs, size_t rowStart) {
    const typSettingDiff& last = diffs.back();
    for (size_t i = rowStart; i + 1 < diffs.size(); ++i) {
        const typSettingDiff& d = diffs[i];
        if (d.Window == last.Window && d.Place == last.Place && d.Caption == last.Caption &&
            d.ValueA == last.ValueA && d.ValueB == last.ValueB) {
            diffs.pop_back();
            return;
        }
    }
}

// The differences of the rows of one key on both sides.
void fn_CmpRow(const typCmpTable& plan, const std::vector<int64_t>& key,
               const std::vector<DbValue>& a, const std::vector<DbValue>& b, clsCmpSide& sideA,
               clsCmpSide& sideB, clsCmpTexts& texts, std::vector<typSettingDiff>& diffs) {
    std::string place;
    bool placed = false;
    const size_t rowStart = diffs.size();
    for (const typCmpEntry& e : plan.Entries) {
        const bool whole = e.View->Run == typRunShow::RunWhole;
        const int count = e.Last == 0 || whole ? 1 : e.Last - e.First + 1;
        bool differs = false;
        if (whole) {
            for (int i = 0; i <= e.Last - e.First && !differs; ++i) {
                const auto c = static_cast<size_t>(e.Index + i);
                differs = !a[c].SameAs(b[c]);
            }
        }
        for (int i = 0; i < count; ++i) {
            const auto c = static_cast<size_t>(e.Index + i);
            if (whole ? !differs : a[c].SameAs(b[c])) {
                continue;
            }
            // Listed only where the listing prints the two apart (clsCmpSide::Value).
            std::string plainA = sideA.Value(e, i, false);
            std::string plainB = sideB.Value(e, i, false);
            if (plainA == plainB) {
                continue;
            }
            const int64_t n = e.First + i;
            typSettingDiff& d = diffs.emplace_back();
            d.Kind = typDiffKind::Changed;
            d.Window = texts.Title(e.WindowRef);
            d.WindowRef = e.WindowRef;
            // The place as the project the differences are said of names it.
            if (e.View->Run == typRunShow::RunInPlace) {
                d.Place = gfn_VisibleText(sideB.Place(plan, &e.View->RunPlace, n));
            } else {
                if (!placed) {
                    place = gfn_VisibleText(sideB.Place(plan, nullptr, 0));
                    placed = true;
                }
                d.Place = place;
            }
            d.Caption = texts.Label(fn_CmpCaption(e, n));
            std::string valueA = sideA.Value(e, i, true);
            std::string valueB = sideB.Value(e, i, true);
            // Two stored values a window shows with the same words (a time-out of 0 and of 21
            // both read "No time-out", two zones of one name) still differ in what the listing
            // prints: each side names its own by that.
            if (valueA == valueB) {
                valueA = gfn_CmpBracketed(sideA, std::move(valueA), plainA);
                valueB = gfn_CmpBracketed(sideB, std::move(valueB), plainB);
            }
            d.ValueA = gfn_VisibleText(valueA);
            d.ValueB = gfn_VisibleText(valueB);
            d.Table = plan.View->Table;
            d.Key = key;
            d.Column = fn_CmpColumn(e, n);
            fn_CmpDropRepeat(diffs, rowStart);
        }
    }
}

void fn_CmpOneSide(const typCmpTable& plan, const std::vector<int64_t>& key, clsCmpSide& side,
                   clsCmpTexts& texts, typDiffKind kind, std::vector<typSettingDiff>& diffs) {
    typSettingDiff& d = diffs.emplace_back();
    d.Kind = kind;
    d.Window = texts.Title(plan.WindowRef);
    d.WindowRef = plan.WindowRef;
    d.Place = gfn_VisibleText(side.Place(plan, nullptr, 0));
    d.Caption = texts.Title(gfn_CmpWord(kind == typDiffKind::Added ? kCmpAdded : kCmpRemoved));
    (kind == typDiffKind::Added ? d.ValueB : d.ValueA) = texts.Title(gfn_CmpWord(kCmpThere));
    d.Table = plan.View->Table;
    d.Key = key;
}

// The key of row's parent (typParentRow) from the row's own key: the positions of the
// parent's key columns in the key of the row's table.
std::vector<size_t> fn_CmpParentAt(const typTableView& view) {
    const std::vector<std::string>& keys = gfn_ProjectTable(view.Table).Keys;
    std::vector<size_t> at;
    for (const char* column : view.Parent.Keys) {
        const auto it = std::find(keys.begin(), keys.end(), column);
        if (it == keys.end()) {
            throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
        }
        at.push_back(static_cast<size_t>(it - keys.begin()));
    }
    return at;
}

// Leaves out each row only on one side whose parent row differs in the column that decides
// the rows, or is only on one side itself: the parent's difference says it.
void fn_CmpFoldIntoParents(std::vector<typSettingDiff>& diffs,
                           const std::vector<typTableView>& views) {
    // What differs of each row: its table, key and column ("" for a row on one side).
    std::set<std::tuple<std::string, std::vector<int64_t>, std::string>> differs;
    for (const typSettingDiff& d : diffs) {
        differs.emplace(d.Table, d.Key, d.Kind == typDiffKind::Changed ? d.Column : "");
    }
    std::map<std::string, std::pair<const typParentRow*, std::vector<size_t>>> parents;
    for (const typTableView& view : views) {
        if (view.Parent.Table != nullptr) {
            parents.emplace(view.Table, std::make_pair(&view.Parent, fn_CmpParentAt(view)));
        }
    }
    const auto folded = [&](const typSettingDiff& d) {
        const auto it = parents.find(d.Table);
        if (d.Kind == typDiffKind::Changed || it == parents.end()) {
            return false;
        }
        const auto& [parent, at] = it->second;
        std::vector<int64_t> key;
        for (size_t k : at) {
            key.push_back(d.Key.at(k));
        }
        return differs.count({parent->Table, key, ""}) != 0 ||
               (parent->Column != nullptr && differs.count({parent->Table, key, parent->Column}));
    };
    diffs.erase(std::remove_if(diffs.begin(), diffs.end(), folded), diffs.end());
}

}  // namespace

std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views) {
    return gfn_CompareRows(first, second, views, nullptr);
}

std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views,
                                            clsProjectRows* names) {
    clsCmpTexts texts;
    clsCmpSide sideA(first, texts, true);
    clsCmpSide sideB(second, texts, true);
    if (names != nullptr) {
        sideA.NamesFrom(*names);
        sideB.NamesFrom(*names);
    }
    std::vector<typSettingDiff> diffs;
    for (const typTableView& view : views) {
        if (view.Reason != nullptr) {
            continue;
        }
        const std::string table = view.Table;
        const typRowSet& a = first.Table(table);
        const typRowSet& b = second.Table(table);
        if (&a == &b) {
            // Two readings of one connection that share the rows: no write came between.
            continue;
        }
        typCmpTable plan = fn_CmpPlan(view, a);
        // Named by a third project, both files hold an upload's names, which it gives a row
        // by whether the row is in use: the name a row shows is never what either side holds.
        if (names != nullptr) {
            std::erase_if(plan.Entries, [&](const typCmpEntry& e) { return e.Index == a.NameAt; });
        }
        if (plan.Entries.empty()) {
            continue;
        }
        // Both sides in their keys' order, walked together.
        size_t i = 0;
        size_t j = 0;
        while (i < a.Keys.size() || j < b.Keys.size()) {
            if (j == b.Keys.size() || (i < a.Keys.size() && a.Keys[i] < b.Keys[j])) {
                sideA.At(table, a, a.Rows[i]);
                fn_CmpOneSide(plan, a.Keys[i], sideA, texts, typDiffKind::Removed, diffs);
                ++i;
            } else if (i == a.Keys.size() || b.Keys[j] < a.Keys[i]) {
                sideB.At(table, b, b.Rows[j]);
                fn_CmpOneSide(plan, b.Keys[j], sideB, texts, typDiffKind::Added, diffs);
                ++j;
            } else {
                sideA.At(table, a, a.Rows[i]);
                sideB.At(table, b, b.Rows[j]);
                fn_CmpRow(plan, a.Keys[i], a.Rows[i], b.Rows[j], sideA, sideB, texts, diffs);
                ++i;
                ++j;
            }
        }
        first.Done(table);
        second.Done(table);
    }
    fn_CmpFoldIntoParents(diffs, views);
    return diffs;
}

namespace {

// One listed line: "window / place / caption = value", the place left out when empty, written
// into line. The window, the place and the caption come as a line prints them; the value is
// written so here.
void fn_DumpLine(std::string& line, const std::string& window, const std::string& place,
                 const std::string& caption, const std::string& value) {
    line.clear();
    line += window;
    line += " / ";
    if (!place.empty()) {
        line += place;
        line += " / ";
    }
    line += caption;
    line += " = ";
    gfn_AppendVisible(line, value);
}

// The window and the caption of each line a plan lists for a row, in its order, found once for
// the table.
struct typDumpHeads {
    std::vector<const std::string*> Windows;  // by entry
    std::vector<const std::string*> Labels;   // by line
};

typDumpHeads fn_DumpHeads(const typCmpTable& plan, clsCmpTexts& texts) {
    typDumpHeads heads;
    for (const typCmpEntry& e : plan.Entries) {
        heads.Windows.push_back(&texts.Title(e.WindowRef));
        const bool whole = e.View->Run == typRunShow::RunWhole;
        const int columns = e.Last == 0 || whole ? 1 : e.Last - e.First + 1;
        for (int i = 0; i < columns; ++i) {
            heads.Labels.push_back(&texts.Label(fn_CmpCaption(e, e.First + i)));
        }
    }
    return heads;
}

// The lines of the row side stands at, written into the first of lines (whose strings are
// reused from row to row); their number.
size_t fn_DumpRow(const typCmpTable& plan, const typDumpHeads& heads, clsCmpSide& side,
                  std::vector<std::string>& lines) {
    size_t count = 0;
    size_t at = 0;  // the line's caption in heads
    const std::string place = gfn_VisibleText(side.Place(plan, nullptr, 0));
    std::string runPlace;
    for (size_t k = 0; k < plan.Entries.size(); ++k) {
        const typCmpEntry& e = plan.Entries[k];
        const bool whole = e.View->Run == typRunShow::RunWhole;
        const int columns = e.Last == 0 || whole ? 1 : e.Last - e.First + 1;
        for (int i = 0; i < columns; ++i) {
            const int64_t n = e.First + i;
            if (e.View->Run == typRunShow::RunInPlace) {
                runPlace = gfn_VisibleText(side.Place(plan, &e.View->RunPlace, n));
            }
            std::string& line = count < lines.size() ? lines[count] : lines.emplace_back();
            fn_DumpLine(line, *heads.Windows[k],
                        e.View->Run == typRunShow::RunInPlace ? runPlace : place,
                        *heads.Labels[at++], side.Value(e, i, false));
            // A setting several columns make is listed once (see fn_CmpDropRepeat).
            const auto end = lines.begin() + static_cast<std::ptrdiff_t>(count);
            if (std::find(lines.begin(), end, line) == end) {
                ++count;
            }
        }
    }
    return count;
}

// Hands every line of the listing to onLine, row by row.
void fn_DumpTo(clsProjectRows& rows, const std::vector<typTableView>& views,
               const std::function<void(const std::string&)>& onLine) {
    clsCmpTexts texts;
    clsCmpSide side(rows, texts, false);
    std::vector<std::string> lines;
    for (const typTableView& view : views) {
        if (view.Reason != nullptr) {
            continue;
        }
        const typRowSet& set = rows.Table(view.Table);
        const typCmpTable plan = fn_CmpPlan(view, set);
        const typDumpHeads heads = fn_DumpHeads(plan, texts);
        for (const std::vector<DbValue>& row : set.Rows) {
            side.At(set.Def->Name, set, row);
            const size_t count = fn_DumpRow(plan, heads, side, lines);
            for (size_t k = 0; k < count; ++k) {
                onLine(lines[k]);
            }
        }
        rows.Done(view.Table);
    }
}

}  // namespace

std::vector<std::string> gfn_DumpRows(clsProjectRows& rows,
                                      const std::vector<typTableView>& views) {
    std::vector<std::string> lines;
    fn_DumpTo(rows, views, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

namespace {

// gfn_DiffText with none the word of the side without the row.
std::string fn_DiffLine(const typSettingDiff& diff, const std::string& none) {
    const std::string& a = diff.Kind == typDiffKind::Added ? none : diff.ValueA;
    const std::string& b = diff.Kind == typDiffKind::Removed ? none : diff.ValueB;
    return gfn_DiffLine(diff.Window, diff.Place, diff.Caption, a, b);
}

}  // namespace

std::string gfn_DiffText(const typSettingDiff& diff) {
    clsCmpTexts texts;
    return fn_DiffLine(diff, texts.Title(gfn_CmpWord(kCmpNotThere)));
}

std::vector<std::string> gfn_DiffTexts(const std::vector<typSettingDiff>& diffs) {
    clsCmpTexts texts;
    const std::string& none = texts.Title(gfn_CmpWord(kCmpNotThere));
    std::vector<std::string> lines;
    lines.reserve(diffs.size());
    for (const typSettingDiff& diff : diffs) {
        lines.push_back(fn_DiffLine(diff, none));
    }
    return lines;
}

std::string gfn_DiffLine(const std::string& window, const std::string& place,
                         const std::string& caption, const std::string& first,
                         const std::string& second) {
    return window + " | " + place + " | " + caption + " | " + first + " → " + second;
}

namespace {

// The outcome of a file the gate refused: which side it is (1 the first, 2 the second) and
// the gate's words.
typCompareOutcome fn_CmpRefused(int16_t side, const std::string& reason) {
    typCompareOutcome outcome;
    outcome.Refused = side;
    outcome.Reason = reason;
    return outcome;
}

// The comparison of the rows of one project with the file at other, which is read through
// its private copy: other is the second side or, with otherFirst, the first, against which the
// rows' own project is said (the open project). Places and values are named by names when
// given.
typCompareOutcome fn_CmpWithFile(clsProjectRows& rows, const std::string& other, bool otherFirst,
                                 const std::vector<typTableView>& views,
                                 clsProjectRows* names = nullptr,
                                 std::unique_ptr<clsProjectFileRead>* compared = nullptr) {
    auto read = std::make_unique<clsProjectFileRead>(other);
    if (read->Refused()) {
        return fn_CmpRefused(2, read->Reason());
    }
    typCompareOutcome outcome;
    {
        clsProjectRows otherRows(read->Handle(), true);
        outcome.Diffs = otherFirst ? gfn_CompareRows(otherRows, rows, views, names)
                                   : gfn_CompareRows(rows, otherRows, views, names);
    }
    if (compared != nullptr) {
        *compared = std::move(read);
    }
    return outcome;
}

// The outcome of run, or of a failure thrown from inside it: its reason in Failure, and no
// result. The private copies are gone by then, removed as the failure left their reader.
template <class Outcome, class Run>
Outcome fn_Completed(Run&& run) {
    try {
        return run();
    } catch (const std::exception& e) {
        Outcome failed;
        failed.Failure = gfn_FailureWords(e);
        return failed;
    }
}

// The outcome of a comparison that cannot read the open project: it is not open.
typCompareOutcome fn_CmpNoOpenProject() {
    return fn_CmpRefused(1, gfn_DbFileWords(SQLITE_MISUSE));
}

// The file at first against the file at second, neither of them open in this program.
typCompareOutcome fn_CmpFiles(const std::string& first, const std::string& second,
                              const std::vector<typTableView>& views,
                              clsProjectRows* names = nullptr) {
    clsProjectFileRead read(first);
    if (read.Refused()) {
        return fn_CmpRefused(1, read.Reason());
    }
    clsProjectRows rows(read.Handle(), true);
    return fn_CmpWithFile(rows, second, false, views, names);
}

// The open project (g_ProjectDb) against the file at other.
typCompareOutcome fn_CmpOpenWith(const std::string& other, const std::vector<typTableView>& views,
                                 std::unique_ptr<clsProjectFileRead>* compared = nullptr) {
    if (!g_ProjectDb.IsOpen()) {
        return fn_CmpNoOpenProject();
    }
    // Only read through the program's own connection: every statement is a SELECT, finalised
    // before the next table.
    clsProjectRows open(g_ProjectDb.Handle(), true);
    return fn_CmpWithFile(open, other, true, views, nullptr, compared);
}

}  // namespace

typCompareOutcome gfn_CompareWithOpenProject(const std::string& other) {
    return gfn_CompareWithOpenProject(other, gfn_SettingViews());
}

typCompareOutcome gfn_CompareWithOpenProject(const std::string& other,
                                             std::unique_ptr<clsProjectFileRead>& compared) {
    compared.reset();
    return fn_Completed<typCompareOutcome>(
        [&] { return fn_CmpOpenWith(other, gfn_SettingViews(), &compared); });
}

typCompareOutcome gfn_CompareWithUnitUpload(const std::string& loopback,
                                            const std::string& upload) {
    return fn_Completed<typCompareOutcome>([&] {
        if (!g_ProjectDb.IsOpen()) {
            return fn_CmpNoOpenProject();
        }
        // The unit is the other side, against which the open project's download is said.
        clsProjectRows names(g_ProjectDb.Handle());
        return fn_CmpFiles(upload, loopback, gfn_SettingViews(), &names);
    });
}

typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second) {
    return gfn_CompareProjectFiles(first, second, gfn_SettingViews());
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path) {
    return gfn_DumpProjectFile(path, gfn_SettingViews());
}

typCompareOutcome gfn_CompareWithOpenProject(const std::string& other,
                                             const std::vector<typTableView>& views) {
    return fn_Completed<typCompareOutcome>([&] { return fn_CmpOpenWith(other, views); });
}

typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second,
                                          const std::vector<typTableView>& views) {
    return fn_Completed<typCompareOutcome>([&] { return fn_CmpFiles(first, second, views); });
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path,
                                   const std::vector<typTableView>& views) {
    std::vector<std::string> lines;
    typDumpOutcome outcome =
        gfn_DumpProjectFile(path, views, [&](const std::string& line) { lines.push_back(line); });
    outcome.Lines = std::move(lines);
    return outcome;
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path,
                                   const std::function<void(const std::string&)>& onLine) {
    return gfn_DumpProjectFile(path, gfn_SettingViews(), onLine);
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path, const std::vector<typTableView>& views,
                                   const std::function<void(const std::string&)>& onLine) {
    return fn_Completed<typDumpOutcome>([&] {
        typDumpOutcome outcome;
        clsProjectFileRead read(path);
        if (read.Refused()) {
            outcome.Refused = true;
            outcome.Reason = read.Reason();
            return outcome;
        }
        clsProjectRows rows(read.Handle(), true);
        fn_DumpTo(rows, views, onLine);
        return outcome;
    });
}

#include "data/compare/ProjectCompare.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "data/app/DspMsg.h"
#include "data/compare/CmpPunct.h"
#include "data/compare/CmpWords.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/clsDataBase.h"
#include "data/master/MasterRead.h"
#include "data/model/LevelWords.h"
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

    // The caption named as a setting in a line of its own (fn_CmpLabel), made once per caption.
    const std::string& Label(typCaptionRef ref) {
        const auto key = std::make_pair(ref.Table, ref.Row);
        auto it = m_Labels.find(key);
        if (it == m_Labels.end()) {
            it = m_Labels.emplace(key, fn_CmpLabel(Get(ref))).first;
        }
        return it->second;
    }

  private:
    std::map<std::string, std::vector<std::string>> m_Tables;
    std::map<std::pair<const char*, int16_t>, std::string> m_Labels;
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
    int KzAt = -1;  // KZId in the rows of a table the unit link carries for KZ unit 1 alone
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
    if (view.UnitKzOneOnly) {
        plan.KzAt = fn_CmpIndex(set, "KZId");
    }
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

    // The value of the entry's column at (its run's column First + i): the run's cells lie
    // side by side in the row from e.Index.
    std::string Show(const typCmpEntry& e, int i) {
        m_Entry = &e;
        const std::string text = Show(*e.View, (*m_Row)[static_cast<size_t>(e.Index + i)]);
        m_Entry = nullptr;
        return text;
    }

    std::string Show(const typSettingView& view, const DbValue& value) {
        m_Setting = &view;
        m_Value = &value;
        switch (view.Kind) {
            case typShowKind::Custom:
                return view.Show(*this);
            case typShowKind::Text:
                return value.IsNull() || value.AsText().empty() ? None() : value.AsText();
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
            return TimeText(value.AsText());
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
                const int64_t item = v - view.ListBase;
                if (item < 0 || item >= view.ListCount) {
                    return std::to_string(v);
                }
                return m_Texts.Get({view.List.Table, static_cast<int16_t>(view.List.Row + item)});
            }
            case typShowKind::OnOff:
                return m_Texts.Get(
                    {view.List.Table, static_cast<int16_t>(view.List.Row + (v != 0))});
            case typShowKind::Level:
                return gfn_LevelText(v, m_Texts.Get(gfn_CmpWord(kCmpDb)));
            case typShowKind::Ref:
                return RefText(view, v);
            default:
                return std::to_string(v);
        }
    }

    const std::string& Table() const override { return *m_Table; }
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
        const typRowSet& own = m_Rows.Table(table);
        found = own.Find(key) != nullptr;
        const typRowSet& set = m_NameRows != nullptr ? m_NameRows->Table(table) : own;
        const std::vector<DbValue>* row = set.Find(key);
        return row == nullptr || set.NameAt < 0
                   ? std::string()
                   : (*row)[static_cast<size_t>(set.NameAt)].AsTextOrEmpty();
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
        std::vector<int64_t> key;
        for (const char* k : view.RefKeys) {
            key.push_back(*k == '\0' ? v : fn_CmpNumber(Column(k)));
        }
        bool found = false;
        const std::string name = NameOf(view.RefTable, key, found);
        if (!found) {
            return v == 0 ? None() : std::to_string(v + view.NumberBase);
        }
        std::string text = std::to_string(v + view.NumberBase);
        return m_Names ? gfn_CmpNamed(*this, std::move(text), name) : text;
    }

    // "0830" and "08:30" both show 08:30; anything else as it is stored.
    std::string TimeText(const std::string& stored) const {
        if (stored.empty()) {
            return None();
        }
        if (stored.size() == 4 && stored.find_first_not_of("0123456789") == std::string::npos) {
            return stored.substr(0, 2) + ":" + stored.substr(2);
        }
        return stored;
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

// Whether the unit link carries the row: in a table it carries for KZ unit 1 alone, only
// that unit's rows.
bool fn_CmpOnUnit(const typCmpTable& plan, const std::vector<DbValue>& row) {
    return plan.KzAt < 0 || fn_CmpNumber(row[static_cast<size_t>(plan.KzAt)]) == 1;
}

// Whether two stored values of a setting are the same, or, in a comparison with the unit,
// held alike by the unit.
bool fn_CmpSame(const typSettingView& view, const DbValue& a, const DbValue& b, bool unitUpload) {
    if (a.SameAs(b)) {
        return true;
    }
    if (!unitUpload || view.UnitForm == nullptr || a.IsNull() || b.IsNull()) {
        return false;
    }
    return view.UnitForm(static_cast<int32_t>(fn_CmpNumber(a))) ==
           view.UnitForm(static_cast<int32_t>(fn_CmpNumber(b)));
}

// The differences of the rows of one key on both sides.
void fn_CmpRow(const typCmpTable& plan, const std::vector<int64_t>& key,
               const std::vector<DbValue>& a, const std::vector<DbValue>& b, clsCmpSide& sideA,
               clsCmpSide& sideB, clsCmpTexts& texts, bool unitUpload,
               std::vector<typSettingDiff>& diffs) {
    std::string place;
    bool placed = false;
    const size_t rowStart = diffs.size();
    for (const typCmpEntry& e : plan.Entries) {
        // A setting the unit holds only while another is on: an upload fills it with its
        // default while that is off.
        if (unitUpload && e.View->UnitHoldsWhile != nullptr &&
            (fn_CmpNumber(sideA.Column(e.View->UnitHoldsWhile)) == 0 ||
             fn_CmpNumber(sideB.Column(e.View->UnitHoldsWhile)) == 0)) {
            continue;
        }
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
            if (whole ? !differs : fn_CmpSame(*e.View, a[c], b[c], unitUpload)) {
                continue;
            }
            const int64_t n = e.First + i;
            typSettingDiff& d = diffs.emplace_back();
            d.Kind = typDiffKind::Changed;
            d.Window = texts.Get(e.WindowRef);
            d.WindowRef = e.WindowRef;
            if (e.View->Run == typRunShow::RunInPlace) {
                d.Place = sideA.Place(plan, &e.View->RunPlace, n);
            } else {
                if (!placed) {
                    place = sideA.Place(plan, nullptr, 0);
                    placed = true;
                }
                d.Place = place;
            }
            d.Caption = texts.Label(fn_CmpCaption(e, n));
            d.ValueA = sideA.Show(e, static_cast<int>(c) - e.Index);
            d.ValueB = sideB.Show(e, static_cast<int>(c) - e.Index);
            d.Table = plan.View->Table;
            d.Key = key;
            d.Column = fn_CmpColumn(e, n);
            // The unit keeps a value in its own form (a date to the second): one the window
            // shows alike on both sides is not held differently.
            if (unitUpload && d.ValueA == d.ValueB) {
                diffs.pop_back();
                continue;
            }
            // Two stored values a window shows with the same words (a time-out of 0 and of 21
            // both read "No time-out") still differ in the file: each side names its own.
            if (d.ValueA == d.ValueB && !whole) {
                d.ValueA = gfn_CmpBracketed(sideA, std::move(d.ValueA), a[c].AsTextOrEmpty());
                d.ValueB = gfn_CmpBracketed(sideB, std::move(d.ValueB), b[c].AsTextOrEmpty());
            }
            fn_CmpDropRepeat(diffs, rowStart);
        }
    }
}

void fn_CmpOneSide(const typCmpTable& plan, const std::vector<int64_t>& key, clsCmpSide& side,
                   clsCmpTexts& texts, typDiffKind kind, std::vector<typSettingDiff>& diffs) {
    typSettingDiff& d = diffs.emplace_back();
    d.Kind = kind;
    d.Window = texts.Get(plan.WindowRef);
    d.WindowRef = plan.WindowRef;
    d.Place = side.Place(plan, nullptr, 0);
    d.Caption = texts.Get(gfn_CmpWord(kind == typDiffKind::Added ? kCmpAdded : kCmpRemoved));
    (kind == typDiffKind::Added ? d.ValueB : d.ValueA) = texts.Get(gfn_CmpWord(kCmpThere));
    d.Table = plan.View->Table;
    d.Key = key;
}

// Appends text to out, a backslash, a line break, a carriage return and a tab written as
// escapes so that each listed setting stays on one line.
void fn_CmpAppendEscaped(std::string& out, const std::string& text) {
    if (text.find_first_of("\\\n\r\t") == std::string::npos) {
        out += text;
        return;
    }
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views) {
    return gfn_CompareRows(first, second, views, false);
}

std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views,
                                            bool unitUpload) {
    clsCmpTexts texts;
    clsCmpSide sideA(first, texts, true);
    clsCmpSide sideB(second, texts, true);
    if (unitUpload) {
        sideB.NamesFrom(first);
    }
    std::vector<typSettingDiff> diffs;
    for (const typTableView& view : views) {
        if (view.Reason != nullptr) {
            continue;
        }
        const std::string table = view.Table;
        const typRowSet& a = first.Table(table);
        const typRowSet& b = second.Table(table);
        const typCmpTable plan = fn_CmpPlan(view, a);
        if (plan.Entries.empty()) {
            continue;
        }
        // Both sides in their keys' order, walked together.
        size_t i = 0;
        size_t j = 0;
        while (i < a.Keys.size() || j < b.Keys.size()) {
            if (unitUpload && i < a.Keys.size() && !fn_CmpOnUnit(plan, a.Rows[i])) {
                ++i;
            } else if (unitUpload && j < b.Keys.size() && !fn_CmpOnUnit(plan, b.Rows[j])) {
                ++j;
            } else if (j == b.Keys.size() || (i < a.Keys.size() && a.Keys[i] < b.Keys[j])) {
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
                fn_CmpRow(plan, a.Keys[i], a.Rows[i], b.Rows[j], sideA, sideB, texts, unitUpload,
                          diffs);
                ++i;
                ++j;
            }
        }
    }
    return diffs;
}

namespace {

// One listed line: "window / place / caption = value", the place left out when empty.
std::string fn_DumpLine(const std::string& window, const std::string& place,
                        const std::string& caption, const std::string& value) {
    std::string line;
    line.reserve(window.size() + place.size() + caption.size() + value.size() + 9);
    line += window;
    line += " / ";
    if (!place.empty()) {
        line += place;
        line += " / ";
    }
    line += caption;
    line += " = ";
    fn_CmpAppendEscaped(line, value);
    return line;
}

// The number of settings the plans list at most, so that the lines are kept in one block.
size_t fn_DumpCount(const std::vector<std::pair<const typRowSet*, typCmpTable>>& plans) {
    size_t count = 0;
    for (const auto& [set, plan] : plans) {
        size_t perRow = 0;
        for (const typCmpEntry& e : plan.Entries) {
            const bool whole = e.View->Run == typRunShow::RunWhole;
            perRow += e.Last == 0 || whole ? 1 : static_cast<size_t>(e.Last - e.First + 1);
        }
        count += perRow * set->Rows.size();
    }
    return count;
}

// Appends the lines of the row side stands at.
void fn_DumpRow(const typCmpTable& plan, clsCmpSide& side, clsCmpTexts& texts,
                std::vector<std::string>& lines, std::vector<size_t>& rowLengths) {
    const size_t rowStart = lines.size();
    rowLengths.clear();  // the lengths of the lines of the row listed so far
    std::string place;
    fn_CmpAppendEscaped(place, side.Place(plan, nullptr, 0));
    std::string runPlace;
    for (const typCmpEntry& e : plan.Entries) {
        const bool whole = e.View->Run == typRunShow::RunWhole;
        const int count = e.Last == 0 || whole ? 1 : e.Last - e.First + 1;
        const std::string& window = texts.Get(e.WindowRef);
        for (int i = 0; i < count; ++i) {
            const int64_t n = e.First + i;
            if (e.View->Run == typRunShow::RunInPlace) {
                runPlace.clear();
                fn_CmpAppendEscaped(runPlace, side.Place(plan, &e.View->RunPlace, n));
            }
            std::string line =
                fn_DumpLine(window, e.View->Run == typRunShow::RunInPlace ? runPlace : place,
                            texts.Label(fn_CmpCaption(e, n)), side.Show(e, i));
            // A setting several columns make is listed once (see fn_CmpDropRepeat): the row's
            // earlier lines are looked at only when one of them has the same length.
            const size_t length = line.size();
            const bool repeat =
                std::find(rowLengths.begin(), rowLengths.end(), length) != rowLengths.end() &&
                std::find(lines.begin() + static_cast<std::ptrdiff_t>(rowStart), lines.end(),
                          line) != lines.end();
            if (!repeat) {
                rowLengths.push_back(length);
                lines.push_back(std::move(line));
            }
        }
    }
}

}  // namespace

std::vector<std::string> gfn_DumpRows(clsProjectRows& rows,
                                      const std::vector<typTableView>& views) {
    std::vector<std::pair<const typRowSet*, typCmpTable>> plans;
    for (const typTableView& view : views) {
        if (view.Reason == nullptr) {
            const typRowSet& set = rows.Table(view.Table);
            plans.emplace_back(&set, fn_CmpPlan(view, set));
        }
    }
    clsCmpTexts texts;
    clsCmpSide side(rows, texts, false);
    std::vector<std::string> lines;
    lines.reserve(fn_DumpCount(plans));
    std::vector<size_t> rowLengths;
    for (const auto& [set, plan] : plans) {
        const std::string& table = set->Def->Name;
        for (const std::vector<DbValue>& row : set->Rows) {
            side.At(table, *set, row);
            fn_DumpRow(plan, side, texts, lines, rowLengths);
        }
    }
    return lines;
}

std::string gfn_DiffText(const typSettingDiff& diff) {
    clsCmpTexts texts;
    const std::string& none = texts.Get(gfn_CmpWord(kCmpNotThere));
    const std::string a = diff.Kind == typDiffKind::Added ? none : diff.ValueA;
    const std::string b = diff.Kind == typDiffKind::Removed ? none : diff.ValueB;
    return diff.Window + " | " + diff.Place + " | " + diff.Caption + " | " + a + " → " + b;
}

namespace {

// The comparison of first against the file at other, which is read through its private copy.
typCompareOutcome fn_CmpWithFile(clsProjectRows& first, const std::string& other, int16_t otherSide,
                                 const std::vector<typTableView>& views, bool unitUpload = false) {
    typCompareOutcome outcome;
    clsProjectFileRead read(other);
    if (read.Refused()) {
        outcome.Refused = otherSide;
        outcome.Reason = read.Reason();
        return outcome;
    }
    clsProjectRows second(read.Handle());
    outcome.Diffs = gfn_CompareRows(first, second, views, unitUpload);
    return outcome;
}

// The open project (g_ProjectDb) against the file at other.
typCompareOutcome fn_CmpOpenWith(const std::string& other, const std::vector<typTableView>& views,
                                 bool unitUpload) {
    if (!g_ProjectDb.IsOpen()) {
        typCompareOutcome outcome;
        outcome.Refused = 1;
        outcome.Reason = gfn_DbFileWords(SQLITE_MISUSE);
        return outcome;
    }
    // Only read through the program's own connection: every statement is a SELECT, finalised
    // before the next table.
    clsProjectRows first(g_ProjectDb.Handle());
    return fn_CmpWithFile(first, other, 2, views, unitUpload);
}

}  // namespace

typCompareOutcome gfn_CompareWithOpenProject(const std::string& other) {
    return gfn_CompareWithOpenProject(other, gfn_SettingViews());
}

typCompareOutcome gfn_CompareWithUnitUpload(const std::string& upload) {
    return fn_CmpOpenWith(upload, gfn_UnitViews(), true);
}

typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second) {
    return gfn_CompareProjectFiles(first, second, gfn_SettingViews());
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path) {
    return gfn_DumpProjectFile(path, gfn_SettingViews());
}

typCompareOutcome gfn_CompareWithOpenProject(const std::string& other,
                                             const std::vector<typTableView>& views) {
    return fn_CmpOpenWith(other, views, false);
}

typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second,
                                          const std::vector<typTableView>& views) {
    clsProjectFileRead read(first);
    if (read.Refused()) {
        typCompareOutcome outcome;
        outcome.Refused = 1;
        outcome.Reason = read.Reason();
        return outcome;
    }
    clsProjectRows rows(read.Handle());
    return fn_CmpWithFile(rows, second, 2, views);
}

typDumpOutcome gfn_DumpProjectFile(const std::string& path,
                                   const std::vector<typTableView>& views) {
    typDumpOutcome outcome;
    clsProjectFileRead read(path);
    if (read.Refused()) {
        outcome.Refused = true;
        outcome.Reason = read.Reason();
        return outcome;
    }
    clsProjectRows rows(read.Handle());
    outcome.Lines = gfn_DumpRows(rows, views);
    return outcome;
}

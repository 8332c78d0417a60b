#pragma once
// The table-descriptor engine behind every gfn_<T>SelectRs, gfn_<T>UpDateRs, gfn_<T>AddRs and
// gfn_<T>DeleteRs function of the project tables.
//
// A descriptor binds each column of one project table to a member of the table's record: the
// member's type gives the read kind (int32_t: Long, uint8_t: Byte, text: Text) and the bound
// form (a whole number, or a text; never spliced into the statement's text). The column
// order and the key columns are not restated here: they come from the schema of the project
// file (ProjectSchema.h), so the statements always follow the file's column order, and a
// binding that names no column of the schema, or a schema column without a binding, shows up
// in Problems() (a test checks that every descriptor has none).
//
// Worked example, the descriptor of kz_tbl:
//
//     static const clsTableDesc<typKz> desc("kz_tbl",
//         Col("KZId", &typKz::KZId), Col("Name", &typKz::Name),
//         Col("EQOption", &typKz::EQOption), ...,
//         Run("InitVol", &typKz::InitVol, 1, 11));
//
// Run() binds element k of the array member to column InitVol<k+1>; element 11 has no column,
// so it is never read (a select leaves it 0) and never written. With the record
// {KZId 2, Name "Bob's", EQOption 1, ...} the descriptor yields statement shapes (SqlShape.h):
// texts with a "?" for each value, made once per descriptor, and the record's values to bind,
// made per row, so that the database prepares each statement once and never parses a value:
//
//     Values()        (?,?,?,...)              2, "Bob's", 1, ...    the add's value list
//     SetList()       Name=?,EQOption=?,...    "Bob's", 1, ...       the update's set list
//     KeyCondition()  KZId=?                   2                     the update's condition
//     Read()          one fresh typKz per row, each member from its column by name
//
// The value list is in file order; the set list has every column that is neither a key nor
// written by the add only; the condition has the key columns of the schema. An empty text is
// bound as Null, unless the schema says its column is never empty (typColumnDef::MayBeEmpty):
// then it is written as '' and a Null read from it is a run-time failure. That flag of the
// schema is all there is to it, so the open check, which refuses a Null in every column that
// is never empty, and the readers cannot disagree.
//
// and the frames of TableFrame.h run these through g_ProjectDb with the trap-and-report
// handling that every table function shares. A table that differs (a key written as a
// constant, a column written by the add only, a text read through gfn_GetRsData, times that
// are stored as empty text rather than NULL) says so with a modifier on its binding.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/db/DbValue.h"
#include "data/db/FixedText.h"
#include "data/db/SqlShape.h"
#include "data/db/clsDataBase.h"
#include "data/db/clsRecordSet.h"

// How a member is filled from its column.
enum class enmReadKind : uint8_t {
    Long,         // 32-bit; a Null is a run-time failure
    Byte,         // 0 to 255; a Null or a value outside is a run-time failure
    Text,         // the empty text for a Null
    TextRsData,   // as Text, read through gfn_GetRsData (its failures are its own)
    TextNotNull,  // a Null is a run-time failure
};

// How a member is bound to a statement.
enum class enmWriteForm : uint8_t {
    Number,      // a whole number
    QuotedText,  // the text; Null when empty
    KeptText,    // the text; the empty text when empty (never Null)
};

template <class R>
struct typFieldBind {
    std::string Column;
    enmReadKind Read = enmReadKind::Long;
    enmWriteForm Write = enmWriteForm::Number;
    bool Key = false;      // a column of the table's primary index (set from the schema)
    bool AddOnly = false;  // written by the add only: neither read nor updated
    std::string Fixed;     // when not empty, the literal always written in place of the member
    // The binding's own read kind and written form are handed in, so that a modifier that
    // changes them changes what these do.
    std::function<void(R&, const DbValue&, enmReadKind)> Load;
    // Puts the member's bound form into a value (made in place: one per column of every row
    // written).
    std::function<void(const R&, enmWriteForm, DbValue&)> Put;

    typFieldBind ViaRsData() const {
        auto b = *this;
        b.Read = enmReadKind::TextRsData;
        return b;
    }
    typFieldBind OnlyAdded() const {
        auto b = *this;
        b.AddOnly = true;
        return b;
    }
    typFieldBind Always(std::string value) const {
        auto b = *this;
        b.Fixed = std::move(value);
        return b;
    }
};

// The bound form of a text.
DbValue gfn_BindText(const std::string& text, enmWriteForm form);

// Reads a cell by a binding's read kind into a value the binding's Load accepts.
int32_t gfn_ReadLong(const DbValue& v);
uint8_t gfn_ReadByte(const DbValue& v);
std::string gfn_ReadText(const DbValue& v, enmReadKind kind);

namespace tbl_detail {
template <class T>
struct Kind;
template <>
struct Kind<int32_t> {
    static constexpr enmReadKind Read = enmReadKind::Long;
    static void Load(int32_t& m, const DbValue& v, enmReadKind) { m = gfn_ReadLong(v); }
    static void Put(int32_t m, enmWriteForm, DbValue& out) { out.SetLong(m); }
};
template <>
struct Kind<uint8_t> {
    static constexpr enmReadKind Read = enmReadKind::Byte;
    static void Load(uint8_t& m, const DbValue& v, enmReadKind) { m = gfn_ReadByte(v); }
    static void Put(uint8_t m, enmWriteForm, DbValue& out) { out.SetLong(m); }
};
template <>
struct Kind<std::string> {
    static constexpr enmReadKind Read = enmReadKind::Text;
    static void Load(std::string& m, const DbValue& v, enmReadKind k) { m = gfn_ReadText(v, k); }
    static void Put(const std::string& m, enmWriteForm f, DbValue& out) {
        out = gfn_BindText(m, f);
    }
};
template <std::size_t N>
struct Kind<FixedText<N>> {
    static constexpr enmReadKind Read = enmReadKind::TextRsData;
    static void Load(FixedText<N>& m, const DbValue& v, enmReadKind k) {
        m = FixedText<N>(gfn_ReadText(v, k));
    }
    static void Put(const FixedText<N>& m, enmWriteForm f, DbValue& out) {
        out = gfn_BindText(m.str(), f);
    }
};

template <class M>
constexpr enmWriteForm WriteFormOf() {
    return std::is_arithmetic_v<M> ? enmWriteForm::Number : enmWriteForm::QuotedText;
}
}  // namespace tbl_detail

// One column bound to one member.
template <class R, class M>
typFieldBind<R> Col(const char* column, M R::*member) {
    using K = tbl_detail::Kind<M>;
    typFieldBind<R> b;
    b.Column = column;
    b.Read = K::Read;
    b.Write = tbl_detail::WriteFormOf<M>();
    b.Load = [member](R& r, const DbValue& v, enmReadKind k) { K::Load(r.*member, v, k); };
    b.Put = [member](const R& r, enmWriteForm f, DbValue& out) { K::Put(r.*member, f, out); };
    return b;
}

// A run of numbered columns prefix<first>.. bound to elements 0.. of an array member.
template <class R, class T, std::size_t N>
std::vector<typFieldBind<R>> Run(const char* prefix, std::array<T, N> R::*member, int first,
                                 int last) {
    using K = tbl_detail::Kind<T>;
    std::vector<typFieldBind<R>> run;
    for (int n = first; n <= last; ++n) {
        const auto k = static_cast<std::size_t>(n - first);
        typFieldBind<R> b;
        b.Column = prefix + std::to_string(n);
        b.Read = K::Read;
        b.Write = enmWriteForm::Number;
        b.Load = [member, k](R& r, const DbValue& v, enmReadKind kind) {
            K::Load((r.*member)[k], v, kind);
        };
        b.Put = [member, k](const R& r, enmWriteForm f, DbValue& out) {
            K::Put((r.*member)[k], f, out);
        };
        run.push_back(std::move(b));
    }
    return run;
}

// The schema facts a descriptor takes: the table's columns in file order, whether each may be
// empty (NULL), and its key columns.
struct typDescSchema {
    std::vector<std::string> Columns;
    std::vector<bool> MayBeEmpty;
    std::vector<std::string> Keys;
};
// Fits a binding's read and written forms to what the schema says of its column's empty cells:
// a text never empty is kept as '' and read as never Null. Gives "" when the binding can hold
// what the column holds, else what is wrong (a number member of a column that may be empty).
template <class R>
std::string gfn_FitToEmptyRule(typFieldBind<R>& b, bool mayBeEmpty) {
    if (b.Write == enmWriteForm::Number) {
        return mayBeEmpty ? " may be empty, but its member is a number" : "";
    }
    if (!mayBeEmpty && b.Read == enmReadKind::Text) {
        b.Read = enmReadKind::TextNotNull;
        b.Write = enmWriteForm::KeptText;
    }
    return "";
}
typDescSchema gfn_DescSchema(const std::string& table);
// The position of name in names, ignoring letter case; -1 when absent.
int gfn_FindColumn(const std::vector<std::string>& names, const std::string& name);
// Whether two column names are one, ignoring letter case.
bool gfn_SameColumn(const std::string& a, const std::string& b);

template <class R>
class clsTableDesc {
  public:
    template <class... B>
    explicit clsTableDesc(std::string table, B&&... binds) : m_Table(std::move(table)) {
        std::vector<typFieldBind<R>> given;
        (fn_Append(given, std::forward<B>(binds)), ...);
        fn_Order(std::move(given));
    }

    const std::string& Table() const { return m_Table; }
    const std::vector<typFieldBind<R>>& Fields() const { return m_Fields; }
    // Bindings without a schema column, schema columns without a binding; empty when sound.
    const std::vector<std::string>& Problems() const { return m_Problems; }

    // "(?,?,...)": every column in file order.
    typSqlShape Values(const R& rec) const { return fn_Shape(m_ValuesText, rec, fn_Any); }

    // "c1=?,c2=?,...": the columns that are neither keys nor written by the add only.
    typSqlShape SetList(const R& rec) const { return fn_Shape(m_SetText, rec, fn_Settable); }

    // "k1=? AND k2=?": the key columns of the record's row.
    typSqlShape KeyCondition(const R& rec) const { return fn_Shape(m_KeyText, rec, fn_IsKey); }

    // The set list of the columns whose bound values in rec differ from those in before, the
    // same row as its caller read it; an empty text when none does. A column written as a
    // fixed literal is in every set list, as it is in SetList's.
    //
    //     before {1, "KZ-1", EQOption 0}, rec {1, "KZ-1", EQOption 1}  ->  "EQOption=?", 1
    typSqlShape ChangedSetList(const R& before, const R& rec) const {
        typSqlShape shape;
        DbValue was;
        DbValue now;
        for (const auto& f : m_Fields) {
            if (!fn_Settable(f)) {
                continue;
            }
            if (!f.Fixed.empty()) {
                fn_AddSet(shape.Text, f.Column, f.Fixed);
                continue;
            }
            f.Put(before, f.Write, was);
            f.Put(rec, f.Write, now);
            if (!now.SameAs(was)) {
                fn_AddSet(shape.Text, f.Column, "?");
                shape.Values.push_back(std::move(now));
            }
        }
        return shape;
    }

    // Whether a and b are records of the same row: their key columns bind the same values.
    bool SameKey(const R& a, const R& b) const {
        DbValue x;
        DbValue y;
        for (const auto& f : m_Fields) {
            if (f.Key) {
                f.Put(a, f.Write, x);
                f.Put(b, f.Write, y);
                if (!x.SameAs(y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Appends one fresh record per row of rs, each member from its column by name. A failure
    // throws; the caller decides what becomes of the records appended so far.
    void Read(clsRecordSet& rs, std::vector<R>& out) const {
        // Columns are found by name once per record set rather than once per cell.
        const std::vector<int> at = fn_Positions(rs);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            out.emplace_back();
            fn_ReadRow(rs, at, out.back());
        }
    }

    // Appends one fresh record from the current row of rs; at holds the positions of the
    // columns, found on the first row of a query (pass an empty one for each query).
    void ReadNext(const clsRecordSet& rs, std::vector<int>& at, std::vector<R>& out) const {
        if (at.size() != m_Fields.size()) {
            at = fn_Positions(rs);
        }
        fn_ReadRow(rs, at, out.emplace_back());
    }

    // Fills rec from the current row of rs; members before a failing column keep their values.
    void ReadRow(const clsRecordSet& rs, R& rec) const { fn_ReadRow(rs, fn_Positions(rs), rec); }

  private:
    static void fn_Append(std::vector<typFieldBind<R>>& to, typFieldBind<R> b) {
        to.push_back(std::move(b));
    }
    static void fn_Append(std::vector<typFieldBind<R>>& to, std::vector<typFieldBind<R>> run) {
        for (auto& b : run) {
            to.push_back(std::move(b));
        }
    }

    static bool fn_Any(const typFieldBind<R>&) { return true; }
    static bool fn_Settable(const typFieldBind<R>& f) { return !f.Key && !f.AddOnly; }
    static bool fn_IsKey(const typFieldBind<R>& f) { return f.Key; }

    // The values of the fields that pass the test, in field order; a field with a fixed
    // literal has it in the text and binds nothing.
    typSqlShape fn_Shape(const std::string& text, const R& rec,
                         bool (*test)(const typFieldBind<R>&)) const {
        typSqlShape shape{text, {}};
        // Made in place: one value per field, the unused ones cut off after.
        shape.Values.resize(m_Fields.size());
        std::size_t n = 0;
        for (const auto& f : m_Fields) {
            if (test(f) && f.Fixed.empty()) {
                f.Put(rec, f.Write, shape.Values[n++]);
            }
        }
        shape.Values.resize(n);
        return shape;
    }

    static void fn_AddSet(std::string& text, const std::string& column, const std::string& value) {
        if (!text.empty()) {
            text += ',';
        }
        text += column;
        text += '=';
        text += value;
    }

    // "c=?" (or the column's fixed literal) for every field that passes the test, joined.
    std::string fn_Text(bool (*test)(const typFieldBind<R>&), bool named,
                        const char* joiner) const {
        std::string s;
        for (const auto& f : m_Fields) {
            if (!test(f)) {
                continue;
            }
            if (!s.empty()) {
                s += joiner;
            }
            s += (named ? f.Column + "=" : std::string()) + (f.Fixed.empty() ? "?" : f.Fixed);
        }
        return s;
    }

    void fn_ReadRow(const clsRecordSet& rs, const std::vector<int>& at, R& rec) const;

    // The column of each field: the first column of rs with its name, ignoring letter case, or
    // -1. The fields stand in file order, so a read of whole rows finds field i at column i.
    std::vector<int> fn_Positions(const clsRecordSet& rs) const {
        std::vector<int> at(m_Fields.size(), -1);
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const int f = fn_FieldNamed(rs.FieldName(i), i);
            if (f >= 0 && at[static_cast<std::size_t>(f)] < 0) {
                at[static_cast<std::size_t>(f)] = i;
            }
        }
        return at;
    }

    // The field whose column is name (letter case ignored), tried first at hint; -1 when none.
    int fn_FieldNamed(const std::string& name, int hint) const {
        const auto size = static_cast<int>(m_Fields.size());
        if (hint < size && gfn_SameColumn(m_Fields[static_cast<std::size_t>(hint)].Column, name)) {
            return hint;
        }
        for (int f = 0; f < size; ++f) {
            if (gfn_SameColumn(m_Fields[static_cast<std::size_t>(f)].Column, name)) {
                return f;
            }
        }
        return -1;
    }

    void fn_Order(std::vector<typFieldBind<R>> given) {
        const typDescSchema schema = gfn_DescSchema(m_Table);
        std::vector<std::string> givenNames;
        for (const auto& b : given) {
            givenNames.push_back(b.Column);
        }
        std::vector<bool> used(given.size(), false);
        for (std::size_t c = 0; c < schema.Columns.size(); ++c) {
            const std::string& column = schema.Columns[c];
            int i = gfn_FindColumn(givenNames, column);
            if (i < 0) {
                m_Problems.push_back(m_Table + "." + column + " has no member");
                continue;
            }
            auto b = given[static_cast<std::size_t>(i)];
            used[static_cast<std::size_t>(i)] = true;
            b.Key = gfn_FindColumn(schema.Keys, column) >= 0;
            if (const std::string wrong = gfn_FitToEmptyRule(b, schema.MayBeEmpty[c]);
                !wrong.empty()) {
                m_Problems.push_back(m_Table + "." + column + wrong);
            }
            m_Fields.push_back(std::move(b));
        }
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (!used[i]) {
                m_Problems.push_back(m_Table + "." + given[i].Column + " is no column");
            }
        }
        m_ValuesText = "(" + fn_Text(fn_Any, false, ",") + ")";
        m_SetText = fn_Text(fn_Settable, true, ",");
        m_KeyText = fn_Text(fn_IsKey, true, " AND ");
    }

    std::string m_Table;
    std::vector<typFieldBind<R>> m_Fields;
    std::vector<std::string> m_Problems;
    // The texts of the statement shapes, made once.
    std::string m_ValuesText;
    std::string m_SetText;
    std::string m_KeyText;
};

// Reads the cell of column at[i] for binding i; a missing column is a run-time failure,
// except for a text read through gfn_GetRsData, which reports it itself and reads "".
const DbValue& gfn_CellOf(const clsRecordSet& rs, int at, const std::string& column);
DbValue gfn_RsDataCell(const clsRecordSet& rs, const std::string& column);
// The same for the column found at at (-1: not found).
DbValue gfn_RsDataCell(const clsRecordSet& rs, int at, const std::string& column);

template <class R>
void clsTableDesc<R>::fn_ReadRow(const clsRecordSet& rs, const std::vector<int>& at, R& rec) const {
    for (std::size_t i = 0; i < m_Fields.size(); ++i) {
        const auto& f = m_Fields[i];
        if (f.AddOnly) {
            continue;
        }
        if (f.Read == enmReadKind::TextRsData) {
            f.Load(rec, gfn_RsDataCell(rs, at[i], f.Column), f.Read);
        } else {
            f.Load(rec, gfn_CellOf(rs, at[i], f.Column), f.Read);
        }
    }
}

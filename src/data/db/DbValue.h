#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

// One cell of a record set: Null, a whole number, a real number or a text.
// Reading a Null as a number or a text is the run-time failure "Invalid use of Null",
// as the readers of the program expect.
class DbValue {
  public:
    DbValue() = default;
    // Made inline: the table engine makes one for every number of every row it writes.
    static DbValue Long(int64_t v) {
        DbValue d;
        d.m_Value = v;
        return d;
    }
    static DbValue Real(double v);
    static DbValue Text(std::string v);

    // Refill in place: a text reuses the storage of the text held before.
    void SetNull() { m_Value = std::monostate(); }
    void SetLong(int64_t v) { m_Value = v; }
    void SetReal(double v) { m_Value = v; }
    void SetText(const char* p, std::size_t n);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Value); }
    // The text held, or nullptr for any other kind.
    const std::string* TextIf() const { return std::get_if<std::string>(&m_Value); }
    // The whole number held, or nullptr for any other kind (read inline: most cells are one).
    const int64_t* LongIf() const { return std::get_if<int64_t>(&m_Value); }
    // The same kind and the same value (a text byte for byte), so that binding one stores
    // what the other stored.
    bool SameAs(const DbValue& o) const {
        // Most cells are whole numbers: two of them are compared without a visit.
        const auto* a = std::get_if<int64_t>(&m_Value);
        const auto* b = std::get_if<int64_t>(&o.m_Value);
        return a != nullptr && b != nullptr ? *a == *b : m_Value == o.m_Value;
    }
    std::size_t Hash() const { return std::hash<decltype(m_Value)>{}(m_Value); }

    int64_t AsLong() const;   // whole number; a real is rounded, a numeric text converted
    int32_t AsInt32() const;  // fails with "Overflow" outside 32 bits
    int16_t AsInt16() const;  // fails with "Overflow" outside 16 bits
    uint8_t AsByte() const;   // fails with "Overflow" outside 0 to 255
    double AsDouble() const;
    std::string AsText() const;         // numbers in plain decimal
    std::string AsTextOrEmpty() const;  // a Null gives the empty text

  private:
    void RequireValue() const;
    std::variant<std::monostate, int64_t, double, std::string> m_Value;
};

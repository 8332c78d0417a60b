/*
 * Converts a cell to the type a reader asks for, or throws RuntimeFault when it cannot. The
 * conversions refuse a Null through RequireValue, except AsTextOrEmpty, then try the kinds a cell
 * can hold, with text last. AsLong does the work for the narrower integers, which add only their
 * range check, so rounding and text parsing are the same for all of them.
 */
#include "data/db/DbValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/RuntimeFault.h"

DbValue DbValue::Real(double v) {
    DbValue d;
    d.m_Value = v;
    return d;
}

DbValue DbValue::Text(std::string v) {
    DbValue d;
    d.m_Value = std::move(v);
    return d;
}

void DbValue::SetText(const char* p, std::size_t n) {
    // Assigning into the string already held can reuse its buffer; any other kind is replaced by a
    // new string.
    if (auto* s = std::get_if<std::string>(&m_Value)) {
        s->assign(p, n);
    } else {
        m_Value = std::string(p, n);
    }
}

void DbValue::RequireValue() const {
    if (IsNull()) {
        throw RuntimeFault(kFaultInvalidNull, "Invalid use of Null");
    }
}

int64_t DbValue::AsLong() const {
    RequireValue();
    if (auto* l = std::get_if<int64_t>(&m_Value)) {
        return *l;
    }
    if (auto* d = std::get_if<double>(&m_Value)) {
        // Written as a negation so that NaN, which fails the comparison, overflows too. The bound
        // lies just under 2^63 (about 9.223e18), so the rounded value fits.
        if (!(std::fabs(*d) < 9.2e18)) {
            throw RuntimeFault(kFaultOverflow, "Overflow");
        }
        return static_cast<int64_t>(std::llround(*d));
    }
    const std::string& s = std::get<std::string>(m_Value);
    size_t b = s.find_first_not_of(' ');
    size_t e = s.find_last_not_of(' ');
    if (b == std::string::npos) {
        throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
    }
    std::string t = s.substr(b, e - b + 1);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "12.5" stops at the point and goes on to the real parse,
    // which rounds it to 13. A whole number too large for 64 bits also goes on, and ends in
    // Overflow.
    if (ec == std::errc() && p == t.data() + t.size()) {
        return v;
    }
    double d = 0;
    auto [p2, ec2] = std::from_chars(t.data(), t.data() + t.size(), d);
    if (ec2 == std::errc() && p2 == t.data() + t.size()) {
        return DbValue::Real(d).AsLong();
    }
    throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
}

int32_t DbValue::AsInt32() const {
    int64_t v = AsLong();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int32_t>(v);
}

int16_t DbValue::AsInt16() const {
    int64_t v = AsLong();
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(v);
}

uint8_t DbValue::AsByte() const {
    int64_t v = AsLong();
    // The range is checked after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and
    // overflows.
    if (v < 0 || v > 255) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<uint8_t>(v);
}

double DbValue::AsDouble() const {
    RequireValue();
    if (auto* l = std::get_if<int64_t>(&m_Value)) {
        return static_cast<double>(*l);
    }
    if (auto* d = std::get_if<double>(&m_Value)) {
        return *d;
    }
    const std::string& s = std::get<std::string>(m_Value);
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || p != s.data() + s.size()) {
        throw RuntimeFault(kFaultTypeMismatch, "Type mismatch");
    }
    return d;
}

std::string DbValue::AsText() const {
    RequireValue();
    if (auto* l = std::get_if<int64_t>(&m_Value)) {
        return std::to_string(*l);
    }
    if (auto* d = std::get_if<double>(&m_Value)) {
        std::ostringstream os;
        // Fifteen significant digits drop binary rounding noise: the sum 0.1 + 0.2 reads 0.3.
        os.precision(15);
        os << *d;
        return os.str();
    }
    return std::get<std::string>(m_Value);
}

std::string DbValue::AsTextOrEmpty() const {
    return IsNull() ? std::string() : AsText();
}

/*
 * Turns single values into quoted pieces of SQL lists. The builders read a field through FieldText
 * where they need one, pick the word for an empty value (NULL or a quoted blank), and let
 * Separator add the comma.
 */
#include "data/db/SqlText.h"

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "platform/RuntimeFault.h"

namespace {

constexpr const char* kNullWord = "NULL";
constexpr const char* kQuotedBlank = "' '";

// Any value but 0 ends the list, so 1 and -1 do the same.
std::string Separator(int16_t last) {
    return last == 0 ? "," : "";
}

std::string Quoted(const std::string& text) {
    return "'" + gfn_CnvSqlQuote(text) + "'";
}

// Quoted text, or the given word for the empty text.
std::string QuotedOr(const std::string& text, const char* whenEmpty) {
    return text.empty() ? std::string(whenEmpty) : Quoted(text);
}

std::string FieldText(const clsRecordSet& rs, const std::string& field) {
    return rs.Fields(field).AsTextOrEmpty();
}

}  // namespace

std::string gfn_CnvSqlQuote(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    for (char c : text) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    return quoted;
}

std::string gfn_GetRsData(const clsRecordSet& rs, const std::string& field) {
    // The builders call FieldText without this guard, so there a missing field reaches the caller
    // as a failure and is not written as an empty value.
    return gfn_Guard("gfn_GetRsData", std::string(), [&] { return FieldText(rs, field); });
}

std::string gfn_BldSqlVal(const std::string& text, int16_t last) {
    return QuotedOr(text, kNullWord) + Separator(last);
}

std::string gfn_BldSqlSet(const std::string& text, const std::string& field, int16_t last) {
    return field + "=" + QuotedOr(text, kNullWord) + Separator(last);
}

std::string gfn_BldSqlValEX(const clsRecordSet& rs, const std::string& field, int16_t last) {
    return QuotedOr(FieldText(rs, field), kQuotedBlank) + Separator(last);
}

std::string gfn_BldSqlValEX2(int16_t code, int16_t count, const std::vector<std::string>& list,
                             int16_t last) {
    // A code outside the range is written as its number: 7 with a count of 5 gives '7'. The test
    // also keeps negative codes from the unsigned casts below.
    if (code < 0 || code >= count) {
        return Quoted(std::to_string(code)) + Separator(last);
    }
    // Reached when count promises more than the list holds, such as code 4 with count 5 and three
    // texts.
    if (static_cast<std::size_t>(code) >= list.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return Quoted(list[static_cast<std::size_t>(code)]) + Separator(last);
}

std::string gfn_BldSqlValEX3(const clsRecordSet& rs, const std::string& field, int16_t last) {
    const std::string v = FieldText(rs, field);
    // Emptiness is tested before the conversion, so the converter is never given an empty text.
    return (v.empty() ? kQuotedBlank : Quoted(gfn_CnvStrToDate(v))) + Separator(last);
}

std::string gfn_BldSqlValEX4(const clsRecordSet& rs, const std::string& field, int16_t secFlag,
                             int16_t last) {
    const std::string v = FieldText(rs, field);
    // With secFlag 0, "0930" gives '09:30'.
    return (v.empty() ? kQuotedBlank : Quoted(gfn_CnvStrToTime(v, secFlag))) + Separator(last);
}

std::string gfn_BldSqlSetEX(const clsRecordSet& rs, const std::string& srcField,
                            const std::string& field, int16_t last) {
    // An empty source clears the column to NULL, where the record-set builders for VALUES write a
    // blank.
    return field + "=" + QuotedOr(FieldText(rs, srcField), kNullWord) + Separator(last);
}

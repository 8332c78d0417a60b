/*
 * Builds condition texts from column names and whole numbers. The list builders turn keys into
 * terms and leave the joining to one shared function; no text value passes through, so nothing is
 * quoted.
 */
#include "data/tables/TableConditions.h"

#include <limits>

#include "platform/RuntimeFault.h"

std::string gfn_KeyTerm(const char* column, int64_t value) {
    return std::string(column) + "=" + std::to_string(value);
}

std::string gfn_KeyTerms(std::initializer_list<typKeyArg> keys, const char* joiner) {
    std::vector<std::string> terms;
    for (const auto& k : keys) {
        terms.push_back(gfn_KeyTerm(k.Column, k.Value));
    }
    return gfn_JoinTerms(terms, joiner);
}

std::string gfn_KeyCascade(std::initializer_list<typKeyArg> keys, const char* joiner) {
    std::vector<std::string> terms;
    for (const auto& k : keys) {
        // Keys after the zero are dropped even when set: A=3, B=0, C=5 gives only A=3.
        if (k.Value == 0) {
            break;
        }
        terms.push_back(gfn_KeyTerm(k.Column, k.Value));
    }
    return gfn_JoinTerms(terms, joiner);
}

std::string gfn_JoinTerms(const std::vector<std::string>& terms, const char* joiner) {
    std::string s;
    for (const auto& t : terms) {
        // Skipped so that no joiner is left without a term beside it.
        if (t.empty()) {
            continue;
        }
        if (!s.empty()) {
            s += joiner;
        }
        s += t;
    }
    return s;
}

std::string gfn_RangeTerm(const char* column, int32_t first, int32_t count, const char* joiner) {
    if (count <= 1) {
        return gfn_KeyTerm(column, first);
    }
    // Summed in 64 bits so that the check sees the true end: first 2147483647 with count 2 gives
    // 2147483648 and throws.
    const int64_t last = static_cast<int64_t>(first) + count - 1;
    if (last > std::numeric_limits<int32_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return std::string(column) + ">=" + std::to_string(first) + joiner + column +
           "<=" + std::to_string(last);
}

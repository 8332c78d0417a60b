/*
 * Builds the small pieces report builders share: column descriptions, unit filters, quoted values
 * and the line grid of three-block sheets.
 */
#include "print/reports/ReportBuilders.h"

#include "print/reports/ReportNames.h"

typRptColumn gfn_RptLong(const std::string& name) {
    return {name, kFldLong, 0};
}

typRptColumn gfn_RptTextCol(const std::string& name, int16_t size) {
    return {name, kFldText, size};
}

std::string gfn_RptFilter(const char* field, int32_t n) {
    return n == 0 ? std::string() : std::string(field) + " = " + std::to_string(n);
}

std::string gfn_RptTextOrBlank(const std::string& text) {
    return gfn_RptQuoted(text.empty() ? " " : text) + ",";
}

std::string gfn_RptWithSeq(std::string values, int32_t seq) {
    // Lists with and without a last comma give the same result: "1,'A'," and "1,'A'" with seq 5
    // both become "1,'A',5".
    if (!values.empty() && values.back() == ',') {
        values.pop_back();
    }
    return values + "," + std::to_string(seq);
}

std::vector<typRptSheetLine> gfn_RptSheetLines(int32_t count, int32_t lines) {
    std::vector<typRptSheetLine> out;
    if (count <= 0 || lines <= 0) {
        return out;
    }
    out.assign(static_cast<size_t>(lines), typRptSheetLine{-1, -1, -1});
    for (int32_t p = 0; p < count && p < 3 * lines; ++p) {
        out[static_cast<size_t>(p % lines)][static_cast<size_t>(p / lines)] = p;
    }
    return out;
}

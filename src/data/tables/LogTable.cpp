/*
 * Reads, adds and clears log rows, and checks the SQL condition a caller supplies for reading. The
 * check walks the text once, accepting only listed words, column names, whole numbers, closed
 * quoted texts and a small set of signs. gfn_LogSelectRs runs it before anything reaches the row
 * helper, and a refused text gives the same result as a failed read. The column names come from
 * gfn_LogDesc, so the description also defines what a condition may mention.
 */
#include "data/tables/LogTable.h"

#include <cctype>

#include "data/tables/TableFrame.h"

namespace {

bool fn_IsWordStart(char c) {
    // The cast is needed because std::isalpha is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool fn_IsWordChar(char c) {
    return fn_IsWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool fn_AllowedWord(const std::string& word) {
    static const std::vector<std::string> keywords{"AND",     "OR", "NOT", "IN",
                                                   "BETWEEN", "IS", "NULL"};
    if (gfn_FindColumn(keywords, word) >= 0) {
        return true;
    }
    // A column added to the description becomes usable in conditions without a change here. SQL
    // words outside the keyword list, such as SELECT or UNION, match neither list and are refused.
    for (const auto& f : gfn_LogDesc().Fields()) {
        if (gfn_FindColumn({f.Column}, word) >= 0) {
            return true;
        }
    }
    return false;
}

// The end of the quoted text that starts at i ('' stands for one apostrophe); npos when it
// is not closed.
std::size_t fn_EndOfText(const std::string& s, std::size_t i) {
    // Expects s[i] to be the opening apostrophe. For 'a''b' starting at 0, the pair at 2 and 3 is
    // skipped, the apostrophe at 5 closes the text and the result is 6, one past it.
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] != '\'') {
            continue;
        }
        if (j + 1 < s.size() && s[j + 1] == '\'') {
            ++j;
            continue;
        }
        return j + 1;
    }
    return std::string::npos;
}

}  // namespace

bool gfn_LogConditionAllowed(const std::string& condition) {
    static const std::string kSigns = "=<>!(),-+ \t\r\n";
    // Counts the open parentheses. It may never drop below 0, so )( is refused at its first
    // character although the numbers match.
    int depth = 0;
    for (std::size_t i = 0; i < condition.size();) {
        const char c = condition[i];
        // Words are taken whole, digits included, before the digit branch is tried, so a digit
        // inside a name is not read as a number.
        if (fn_IsWordStart(c)) {
            std::size_t j = i;
            while (j < condition.size() && fn_IsWordChar(condition[j])) {
                ++j;
            }
            if (!fn_AllowedWord(condition.substr(i, j - i))) {
                return false;
            }
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            while (i < condition.size() && std::isdigit(static_cast<unsigned char>(condition[i]))) {
                ++i;
            }
        } else if (c == '\'') {
            i = fn_EndOfText(condition, i);
            if (i == std::string::npos) {
                return false;
            }
        } else if (kSigns.find(c) != std::string::npos) {
            // "--" would start a comment that swallows the rest of the statement.
            if (c == '-' && i + 1 < condition.size() && condition[i + 1] == '-') {
                return false;
            }
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth < 0) {
                return false;
            }
            ++i;
        } else {
            // Everything else ends the check, including the semicolon, the double quote and the
            // period, so 1.5 is refused.
            return false;
        }
    }
    // Still above 0 when a parenthesis was left open, as in (LogCode=1. An empty condition reaches
    // this point with 0 and passes. The grammar is not checked, so AND AND passes too.
    return depth == 0;
}

const clsTableDesc<typLog>& gfn_LogDesc() {
    using R = typLog;
    static const clsTableDesc<R> desc(
        "log_tbl", Col("Id", &R::Id), Col("LogDate", &R::LogDate).ViaRsData(),
        Col("LogTime", &R::LogTime).ViaRsData(), Col("LogMvMode", &R::LogMvMode),
        Col("LogCode", &R::LogCode), Run("LogData", &R::LogData, 0, 7));
    return desc;
}

int32_t gfn_LogSelectRs(std::vector<typLog>& recs, const std::string& condition) {
    if (!gfn_LogConditionAllowed(condition)) {
        // Cleared so that the caller does not mistake rows from an earlier read for the result of
        // a refused one.
        recs.clear();
        return kTblFailed;
    }
    // The long variant returns int32_t because the row count may exceed what int16_t can hold.
    return gfn_SelectRowsLong(
        "gfn_LogSelectRs", gfn_LogDesc(), enmSelShape::B, recs, [&condition] { return condition; },
        "Id,LogDate,LogTime");
}

int16_t gfn_LogAddRs(const typLog& rec) {
    return gfn_AddRow("gfn_LogAddRs", gfn_LogDesc(), rec);
}

int16_t gfn_LogDeleteRs() {
    return gfn_DeleteRows("gfn_LogDeleteRs", gfn_LogDesc().Table(), "");
}

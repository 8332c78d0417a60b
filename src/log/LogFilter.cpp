/*
 * Builds the record selection text from the filter's option and boxes. Each ticked kind gives one
 * bracketed condition, and the brackets keep the "and" of the modes inside its own kind when the
 * kinds are joined by "or".
 */
#include "log/LogFilter.h"

#include <vector>

#include "data/app/Guard.h"

namespace {

// Business modes are 0 to 3 and 5 to 7, the emergency mode is 4.
std::string fn_ModeCondition(bool business, bool emergency) {
    // With neither mode box ticked nothing is narrowed, and the kind stands as "(LogCode=0)" for
    // every mode.
    if (!business && !emergency) {
        return "";
    }
    std::string text;
    for (int mode = 0; mode <= 7; ++mode) {
        // Mode 4 follows the emergency box, every other mode the business box.
        if (mode == 4 ? !emergency : !business) {
            continue;
        }
        text += (text.empty() ? "" : " or ") + std::string("LogMvMode=") + std::to_string(mode);
    }
    return " and (" + text + ")";
}

}  // namespace

std::string fn_GetSqlWhr(const typLogFilter& filter) {
    return gfn_Guard("fn_GetSqlWhr", std::string(), [&] {
        if (filter.Option == 0) {
            return std::string();
        }
        std::vector<std::string> parts;
        if (filter.SelData[0] == 1) {
            parts.push_back("(LogCode=0" +
                            fn_ModeCondition(filter.SelEvent[0] == 1, filter.SelEvent[1] == 1) +
                            ")");
        }
        for (int code = 1; code <= 2; ++code) {
            if (filter.SelData[static_cast<size_t>(code)] == 1) {
                parts.push_back("(LogCode=" + std::to_string(code) + ")");
            }
        }
        std::string text;
        for (const auto& p : parts) {
            text += (text.empty() ? "" : " or ") + p;
        }
        // Still empty when no kind is ticked, which selects the same as option 0.
        return text;
    });
}

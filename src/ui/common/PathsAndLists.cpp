/*
 * Converts stored dates, list values and paths for the dialogs. Each body runs inside gfn_Guard,
 * which is given the value to fall back on, so a thrown RuntimeFault ends in a report and a plain
 * result.
 */
#include "ui/common/PathsAndLists.h"

#include "data/app/Guard.h"
#include "data/db/TextChars.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFault.h"

std::string g_ProjectPath;

namespace {
constexpr char kSeparator = '/';
}

std::string gfn_CnvStrToDate_ST(const std::string& Text) {
    // Positions count from 1: "20240315" gives "03/15".
    return gfn_Guard("gfn_CnvStrToDate_ST", std::string(),
                     [&] { return gfn_CharMid(Text, 5, 2) + "/" + gfn_CharMid(Text, 7, 2); });
}

int16_t gfn_GetListIndex(const std::vector<int32_t>& Values, int32_t Value) {
    return gfn_Guard("gfn_GetListIndex", int16_t{0}, [&]() -> int16_t {
        // The fallback is 0 too, so a result of 0 can mean the first value, no match or a failure.
        if (Values.empty()) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        // 32767 is the largest int16_t, so the cast cannot overflow; values after that index are
        // not searched.
        for (size_t i = 0; i < Values.size() && i <= 32767; ++i) {
            if (Values[i] == Value) {
                return static_cast<int16_t>(i);
            }
        }
        return 0;
    });
}

std::string gfn_GetPath() {
    return gfn_Guard("gfn_GetPath", std::string(), [&] {
        if (g_ProjectPath.empty()) {
            return gfn_ProgramFolder(enmProgramFiles::Documents);
        }
        // Example: "/data/hall.x" gives "/data".
        const size_t last = g_ProjectPath.rfind(kSeparator);
        if (last == std::string::npos) {
            throw RuntimeFault(5, "Invalid procedure call or argument");
        }
        // A project in the root folder lies in "/", not in the empty folder.
        return last == 0 ? std::string(1, kSeparator) : g_ProjectPath.substr(0, last);
    });
}

std::string gfn_GetFileName(const std::string& Path) {
    return gfn_Guard("gfn_GetFileName", std::string(), [&] {
        const size_t last = Path.rfind(kSeparator);
        // A path that ends in the separator gives the empty text.
        return last == std::string::npos ? Path : Path.substr(last + 1);
    });
}

std::string gfn_GetFileExtension(const std::string& Name) {
    return gfn_Guard("gfn_GetFileExtension", std::string(), [&] {
        // The folders are cut off first, so the dot in "/a.b/hall" does not count.
        const std::string file = gfn_GetFileName(Name);
        const size_t dot = file.rfind('.');
        return dot == std::string::npos ? std::string() : file.substr(dot + 1);
    });
}

/*
 * Reads single values from the master text database, each with one query whose row callback
 * overwrites a local variable preset to a default. When the query yields no row or fails,
 * gfn_MasterEachRow only returns a code, so the default stands. A failure thrown while a value is
 * read leaves through gfn_Guard instead, with that reader's fallback.
 */
#include "data/master/MasterFonts.h"

#include <cmath>
#include <limits>

#include "data/app/Guard.h"
#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"

namespace {

// A stored font size as a 16-bit number: a fraction goes to the nearest whole number,
// halves to the even one; a text must read as a number.
int16_t fn_FontSizeValue(const DbValue& value) {
    double d = 0;
    if (value.IsText()) {
        std::string text = value.AsText();
        const size_t b = text.find_first_not_of(' ');
        const size_t e = text.find_last_not_of(' ');
        // For a text of spaces only b is npos, and substr would throw, so that case is split off.
        text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
        d = DbValue::Text(text).AsDouble();
    } else {
        d = value.AsDouble();
    }
    const double rounded = std::nearbyint(d);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The rounded value is tested: 32767.4 passes as 32767, 32767.5 becomes 32768 and overflows.
    if (!(rounded >= std::numeric_limits<int16_t>::min() &&
          rounded <= std::numeric_limits<int16_t>::max())) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(rounded);
}

std::string fn_IdWhere(int16_t Id) {
    return "Id=" + std::to_string(Id);
}

}  // namespace

std::string gfn_GetFont(int16_t Id) {
    return gfn_Guard("gfn_GetFont", std::string(), [&] {
        std::string name;
        gfn_MasterEachRow(g_DatCol, "Font", fn_IdWhere(Id), "Id",
                          [&](const clsRecordSet& rs) { name = rs.Fields(0).AsText(); });
        return name;
    });
}

int16_t gfn_GetFontSize(int16_t Id) {
    return gfn_Guard("gfn_GetFontSize", static_cast<int16_t>(0), [&] {
        // Kept when no row arrives; an unreadable size gives the guard's 0.
        int16_t size = 11;
        gfn_MasterEachRow(g_DatCol, "FontSize", fn_IdWhere(Id), "Id",
                          [&](const clsRecordSet& rs) { size = fn_FontSizeValue(rs.Fields(0)); });
        return size;
    });
}

std::string gfn_GetVersion() {
    return gfn_Guard("gfn_GetVersion", std::string(), [&] {
        std::string version;
        gfn_MasterEachRow("*", "Version", "Id=1", "Id", [&](const clsRecordSet& rs) {
            version = rs.Fields("Major").AsText() + "." + rs.Fields("Minor").AsText() + "." +
                      rs.Fields("Revision").AsText();
        });
        return version;
    });
}

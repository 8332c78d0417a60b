/*
 * Builds the unit name and caption texts the supervision forms show, giving empty strings for rows
 * their tables lack.
 */
#include "settings/sv/SvFormText.h"

#include "data/master/Caption.h"
#include "data/model/Topology.h"

std::string gfn_KzUnitName(int32_t KZId) {
    // Unit numbers start at 1, rows at 0: unit 3 reads row 2.
    const auto at = static_cast<std::size_t>(KZId - 1);
    return KZId >= 1 && at < g_KzUnitTbl.size() ? g_KzUnitTbl[at].Name : std::string();
}

void gsb_StyleKzName(QLabel& label) {
    QFont font = label.font();
    font.setBold(true);
    font.setUnderline(true);
    label.setFont(font);
    label.setObjectName("lblKZName");
}

std::string gfn_CaptionLines(std::size_t first, std::size_t count) {
    std::string out;
    for (std::size_t r = first; r < first + count; ++r) {
        // The break precedes each row after the first, so three rows give two breaks.
        if (r > first) {
            out += "\n";
        }
        out += r < g_Caption.size() ? g_Caption[r] : std::string();
    }
    return out;
}

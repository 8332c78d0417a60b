/*
 * Translates between purpose options, stored codes, parameter panels and the lists on each panel.
 * The panel follows from a record's Function and, for code 3, its BasePtnID; the lists follow from
 * the panel, and the reverse lookup searches that same mapping.
 */
#include "settings/cio/CinPurpose.h"

#include <array>

namespace {

constexpr std::array<int32_t, kCinOptions> kOptionCode = {0, 1,  2,  3,  4,  5, 6,  7,  8,
                                                          9, 10, 11, 12, 13, 3, 23, 28, 30};

}  // namespace

int32_t gfn_CinFunctionCode(int16_t option) {
    if (option < 0 || option >= kCinOptions) {
        return 0;
    }
    return kOptionCode[static_cast<std::size_t>(option)];
}

int16_t gfn_CinPanel(const typCIn& rec) {
    switch (rec.Function) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
            return static_cast<int16_t>(rec.Function);
        case 3:
            return rec.BasePtnID != 0 ? 3 : 0;
        case 8:
            // From here panel and code numbers part: code 8 opens panel 9 and code 10 opens panel
            // 8.
            return 9;
        case 10:
            return 8;
        default:
            return 0;
    }
}

std::vector<int16_t> gfn_CinPanelLists(int16_t panel) {
    switch (panel) {
        case 1:
            return {kCinListIntPtn};
        case 2:
            return {kCinListEVPtn};
        case 3:
            return {kCinListBasePtn};
        case 4:
            return {kCinListCoutPtn};
        case 5:
            return {kCinListVoiceZone};
        case 6:
            return {kCinListVUpPtn, kCinListVUpW};
        case 7:
            return {kCinListVDownPtn, kCinListVDownW};
        case 8:
            return {kCinListEmrPtn};
        case 9:
            return {kCinListCout};
        default:
            return {};
    }
}

int16_t gfn_CinListPanel(int16_t list) {
    // The first hit is the only one, as no list stands on two panels; a list found on none gives
    // 0.
    for (int16_t panel = 1; panel < kCinPanels; ++panel) {
        for (const int16_t l : gfn_CinPanelLists(panel)) {
            if (l == list) {
                return panel;
            }
        }
    }
    return 0;
}

// Function stays, so a record with code 3 reads as base stop once BasePtnID is 0. A caller
// changing the purpose must clear first and then set the new parameters, or they are lost.
void sb_InitCin(typCIn& rec) {
    rec.VolWidth = 0;
    rec.Monitor_SFID = 0;
    rec.Monitor_SFSlotNo = 0;
    rec.Monitor_SSNo = 0;
    rec.IntPtnID = 0;
    rec.EVPtnID = 0;
    rec.BasePtnID = 0;
    rec.CoutPtnID = 0;
    rec.VolPtnID = 0;
    rec.EmrPtnID = 0;
    rec.CoutTermNo = 0;
}

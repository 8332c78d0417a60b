/*
 * Turns the diagram's global state into plain strings, so that a test can compare two states with
 * one string comparison. Two functions dump raw state: the lists with their keys, and the
 * navigator with its controls, through the Put overloads. The other two form a pair: one words the
 * units and items held in the live lists, the other computes the same words from a sample's shape
 * without reading those lists. Their spelling, word order and trailing spaces have to stay
 * identical, so a change to one needs the same change in the other.
 */
#include "DiagramSnapshot.h"

#include <sstream>
#include <utility>

#include "data/records/DiagramLists.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"

namespace {

void Put(std::ostringstream& out, const char* name, const typKzMng& list) {
    // Cnt is printed from its own field while the loop walks Dtl, so a count that disagrees with
    // the elements shows up in the text.
    out << name << " " << list.Cnt << "\n";
    for (const typKzDtl& e : list.Dtl) {
        out << "  " << e.Key1 << " " << e.Key2 << " " << e.Key3 << " " << e.Key4 << " " << e.Key5
            << " sw" << e.SwCnt << " @" << e.CtlIdx << "\n";
    }
}

void Put(std::ostringstream& out, const char* name, const typSfMng& list) {
    out << name << " " << list.Cnt << "\n";
    for (const typSfDtl& e : list.Dtl) {
        out << "  " << e.Key1 << " " << e.Key2 << " " << e.Key3 << " " << e.Key4 << " " << e.Key5
            << " " << e.Key6 << " " << e.Key7 << " @" << e.CtlIdx << "\n";
    }
}

// A hidden control is written with its place, size and caption too, so two snapshots differ even
// where the difference is not visible.
void Put(std::ostringstream& out, const std::string& name, const DgmCtl& c) {
    out << name << (c.Visible ? " shown " : " hidden ") << c.Left << "," << c.Top << " " << c.Width
        << "x" << c.Height << " '" << c.Caption << "'\n";
}

template <size_t N>
void Put(std::ostringstream& out, const char* name, const std::array<DgmCtl, N>& controls) {
    for (size_t i = 0; i < N; ++i) {
        // The zero-based index becomes part of the name, as in shpKZ0, and the resulting
        // std::string selects the single-control overload.
        Put(out, name + std::to_string(i), controls[i]);
    }
}

}  // namespace

std::string gfn_DiagramListsText() {
    const std::pair<const char*, const typKzMng*> kzSide[] = {{"g_KzMng", &g_KzMng},
                                                              {"g_KzCmdMng", &g_KzCmdMng},
                                                              {"g_RmMng", &g_RmMng},
                                                              {"g_MusicMng", &g_MusicMng}};
    const std::pair<const char*, const typSfMng*> sfSide[] = {
        {"g_SfMng", &g_SfMng},         {"g_SfCmdMng", &g_SfCmdMng}, {"g_SAmpMng", &g_SAmpMng},
        {"g_AmpMng", &g_AmpMng},       {"g_CinMng", &g_CinMng},     {"g_CoutMng", &g_CoutMng},
        {"g_WatariMng", &g_WatariMng}, {"g_ZoneMng", &g_ZoneMng}};
    std::ostringstream out;
    for (const auto& [name, list] : kzSide) {
        Put(out, name, *list);
    }
    for (const auto& [name, list] : sfSide) {
        Put(out, name, *list);
    }
    return out.str();
}

std::string gfn_NavigatorText() {
    const typNavigator& v = g_Navigator;
    std::ostringstream out;
    out << "picture " << v.PicWidth << "x" << v.PicHeight << " window " << v.WinWidth << "x"
        << v.WinHeight << "\n";
    Put(out, "shpKZ", v.shpKZ);
    Put(out, "lblKZ", v.lblKZ);
    Put(out, "shpSF", v.shpSF);
    Put(out, "lblSF", v.lblSF);
    Put(out, "shpDsp", v.shpDsp);
    return out.str();
}

// Words follow list order within each group, so the same items in another order give a different
// string.
std::string gfn_ShownItems() {
    std::string shown;
    for (const typKzDtl& e : g_KzMng.Dtl) {
        shown += "KZ" + std::to_string(e.Key1) + " ";
    }
    for (const typSfDtl& e : g_SfMng.Dtl) {
        shown += "SF" + std::to_string(e.Key1) + "@" + std::to_string(e.Key3) + " ";
    }
    for (const typKzDtl& e : g_RmMng.Dtl) {
        shown += "RM" + std::to_string(e.Key1) + "/" + std::to_string(e.Key2) + "/" +
                 std::to_string(e.Key3) + "k" + std::to_string(e.Key5) + " ";
    }
    for (const typKzDtl& e : g_MusicMng.Dtl) {
        shown += "M" + std::to_string(e.Key1) + "/" + std::to_string(e.Key2) + " ";
    }
    // This order, after KZ, SF, RM and M, has to match the concatenation at the end of
    // gfn_ShapeItems.
    const std::pair<const char*, const typSfMng*> sfItems[] = {
        {"SA", &g_SAmpMng}, {"A", &g_AmpMng}, {"Z", &g_ZoneMng}};
    for (const auto& [word, list] : sfItems) {
        for (const typSfDtl& e : list->Dtl) {
            shown += word + std::to_string(e.Key1) + "/" + std::to_string(e.Key2) + " ";
        }
    }
    return shown;
}

std::string gfn_ShapeItems(const demo::typSampleShape& shape, int32_t unitsWithSettings) {
    const auto kzCount = static_cast<int32_t>(shape.SfPerKz.size());
    std::string kz, sf, rm, music, standby, amps, zones;
    // Runs on across KZ units and is not reset: SfPerKz of {2, 1} gives SF1@1 SF2@1 SF3@2.
    int32_t sfId = 0;
    for (int32_t k = 1; k <= kzCount; ++k) {
        const std::string K = std::to_string(k);
        kz += "KZ" + K + " ";
        const bool settings = k <= unitsWithSettings;
        const int32_t rms = !settings ? 0 : k == 1 ? shape.RmsFirstKz : shape.RmsOtherKz;
        for (int32_t slot = 1; slot <= 2; ++slot) {
            // Slot 1 takes the even indexes and slot 2 the odd ones, each numbered from 1. Three
            // microphones on KZ unit 1 give RM1/1/1 (i=0), RM1/1/2 (i=2), then RM1/2/1 (i=1).
            for (int32_t i = slot - 1; i < rms; i += 2) {
                rm += "RM" + K + "/" + std::to_string(slot) + "/" + std::to_string(1 + i / 2) +
                      "k" + std::to_string(demo::gfn_SampleRmModel(k, i).Kind) + " ";
            }
        }
        for (int32_t slot :
             settings ? demo::gfn_SampleMusicSlots(shape, k) : std::vector<int32_t>{}) {
            music += "M" + K + "/" + std::to_string(slot) + " ";
        }
        for (int32_t n = 0; n < shape.SfPerKz[static_cast<size_t>(k - 1)]; ++n) {
            const std::string S = std::to_string(++sfId);
            sf += "SF" + S + "@" + K + " ";
            standby += sfId % 2 == 1 ? "SA" + S + "/1 " : "";
            for (int32_t slot = 1; slot <= shape.AmpSlots; ++slot) {
                const int32_t z = demo::gfn_SampleSlotZones(shape, sfId, slot);
                amps += z > 0 ? "A" + S + "/" + std::to_string(slot) + " " : "";
                // One word per zone, so an amplifier with two zones repeats the same word; a slot
                // with none adds neither an amplifier nor a zone.
                for (int32_t zone = 0; zone < z; ++zone) {
                    zones += "Z" + S + "/" + std::to_string(slot) + " ";
                }
            }
        }
    }
    // Each kind is gathered in its own string because the loop meets them unit by unit, while
    // gfn_ShownItems lists them kind by kind.
    return kz + sf + rm + music + standby + amps + zones;
}

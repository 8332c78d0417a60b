#include "DiagramSnapshot.h"

#include <sstream>
#include <utility>

#include "data/records/DiagramLists.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"

namespace {

void Put(std::ostringstream& out, const char* name, const typKzMng& list) {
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

void Put(std::ostringstream& out, const std::string& name, const DgmCtl& c) {
    out << name << (c.Visible ? " shown " : " hidden ") << c.Left << "," << c.Top << " " << c.Width
        << "x" << c.Height << " '" << c.Caption << "'\n";
}

template <size_t N>
void Put(std::ostringstream& out, const char* name, const std::array<DgmCtl, N>& controls) {
    for (size_t i = 0; i < N; ++i) {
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

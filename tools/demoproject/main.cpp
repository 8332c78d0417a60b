// Writes a project file for looking at the diagram:
//   teron_demoproject FILE [KZ units] [SF units per KZ] [RMs per slot] [amp slots] [zones]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [kz] [sf per kz] [rm per slot] [amp slots] [zones]\n",
                     argv[0]);
        return 2;
    }
    auto arg = [&](int i, int def) { return argc > i ? std::atoi(argv[i]) : def; };
    if (gfn_Newm_mdb(argv[1], ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<int> sfPerKz(static_cast<std::size_t>(arg(2, 2)), arg(3, 2));
    const bool ok = demo::AddSample(sfPerKz, arg(4, 2), arg(5, 3), arg(6, 2)) &&
                    demo::AddCin(0, 0) && demo::AddCin(1, 4) && demo::AddCout(0, 0) &&
                    demo::AddCout(2, 5) && demo::AddWatari(2, 9);
    g_ProjectDb.CloseDB();
    return ok ? 0 : 1;
}

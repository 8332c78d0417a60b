// The floors of `Teron --compare A B` and `Teron --dump A` as whole processes, start-up counted
// (bench_compare.cpp runs them beside the program): a plain program of SQLite that loads the
// libraries the program's executable loads, so that it starts as the program starts, and does
// what the floors of CompareFloor.h do: each file copied into FOLDER and checked and read on its
// copy, then the copies' rows that the other lacks, both ways, their number printed; or every
// row of the copy written out as a line of text.
//
//     teron_compare_floor compare A B FOLDER
//     teron_compare_floor dump A FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompareFloor.h"

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "compare" && argc == 5) || (mode == "dump" && argc == 4))) {
        std::fprintf(stderr, "usage: teron_compare_floor compare A B FOLDER | dump A FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    const std::string a = (folder / "floor-a.md2").string();
    GateFloor(argv[2], a);
    if (mode == "dump") {
        TextFloor(a, stdout);
        std::filesystem::remove(a);
        return 0;
    }
    const std::string b = (folder / "floor-b.md2").string();
    GateFloor(argv[3], b);
    std::printf("%zu rows differ\n", ExceptFloor(a, b));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    return 0;
}

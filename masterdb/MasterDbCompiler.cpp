// Build tool: compiles the table files of the master text database into Teron.mdb.
// Usage: MasterDbCompiler <output file> <table file>...
#include <exception>
#include <iostream>
#include <vector>

#include "MasterTextFormat.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output file> <table file>...\n";
        return 2;
    }
    try {
        std::vector<typMasterTable> tables;
        for (int i = 2; i < argc; ++i) {
            tables.push_back(gfn_ReadMasterTableFile(argv[i]));
        }
        gsb_WriteMasterDb(argv[1], tables);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

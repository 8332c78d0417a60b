// teron_check_translation <Lang> [<glossary.tsv>] [--lengths]
//
// Checks the column <Lang> (Jap, Ger, Fra, Other) of the master text tables against the English
// one (TranslationCheck.h) and prints one line per fault; the exit status is 1 when there is
// any. Without a glossary, Other is checked to be the English text. --lengths also lists
// captions more than 30 % longer than the English.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TranslationCheck.h"

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool lengths = false;
    std::vector<std::string> named;
    for (const std::string& arg : args) {
        if (arg == "--lengths") {
            lengths = true;
        } else {
            named.push_back(arg);
        }
    }
    if (named.empty() || named.size() > 2 || (named.size() == 1 && named[0] != "Other")) {
        std::cerr << "usage: teron_check_translation <Jap|Ger|Fra|Other> [<glossary.tsv>] "
                     "[--lengths]\n(only Other may go without a glossary)\n";
        return 2;
    }
    try {
        const clsTranslationCheck check(named[0], named.size() > 1 ? named[1] : "");
        const std::vector<typTranslationFault> faults =
            check.Tables(TERON_MASTERDB_TABLES, lengths);
        for (const typTranslationFault& fault : faults) {
            std::cout << gfn_TranslationFaultLine(fault) << '\n';
        }
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
}

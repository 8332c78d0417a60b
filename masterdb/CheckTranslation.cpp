// teron_check_translation <Lang> [<glossary.tsv>] [--lengths] [--same-english[=<read.tsv>]]
//
// Checks the column <Lang> (Jap, Ger, Fra, Other) of the master text tables against the English
// one (TranslationCheck.h) and prints one line per fault; the exit status is 1 when there is
// any. Without a glossary, Other is checked to be the English text. --lengths also lists
// captions more than 30 % longer than the English. --same-english also lists the groups of rows
// with one English text whose Japanese differs and whose text in the language is one, but for
// those the file read.tsv lists as read (German, French, or Other with its glossary).
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TranslationCheck.h"

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string sameOption = "--same-english";
    bool lengths = false;
    bool same = false;
    std::string readList;
    std::vector<std::string> named;
    for (const std::string& arg : args) {
        if (arg == "--lengths") {
            lengths = true;
        } else if (arg == sameOption) {
            same = true;
        } else if (arg.starts_with(sameOption + "=")) {
            same = true;
            readList = arg.substr(sameOption.size() + 1);
        } else {
            named.push_back(arg);
        }
    }
    // The Japanese tells the senses apart; a column that is the English one tells none.
    const bool sameWithout = same && (named.empty() || named[0] == "Jap" || named.size() < 2);
    if (named.empty() || named.size() > 2 || (named.size() == 1 && named[0] != "Other") ||
        sameWithout) {
        std::cerr << "usage: teron_check_translation <Jap|Ger|Fra|Other> [<glossary.tsv>] "
                     "[--lengths] [--same-english[=<read.tsv>]]\n(only Other may go without a "
                     "glossary; --same-english wants a glossary and a language other than "
                     "Jap)\n";
        return 2;
    }
    try {
        const clsTranslationCheck check(named[0], named.size() > 1 ? named[1] : "");
        std::vector<typTranslationFault> faults = check.Tables(TERON_MASTERDB_TABLES, lengths);
        if (same) {
            for (typTranslationFault& fault : check.SameEnglish(TERON_MASTERDB_TABLES, readList)) {
                faults.push_back(std::move(fault));
            }
        }
        for (const typTranslationFault& fault : faults) {
            std::cout << gfn_TranslationFaultLine(fault) << '\n';
        }
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
}

#include "platform/SeamRegistry.h"

#include <utility>

namespace {

// A function's static: the seams list themselves from static objects of other files, whose
// construction order is unspecified. The registry itself is no seam.
std::vector<typSeam>& fn_Seams() {
    static std::vector<typSeam> seams;
    return seams;
}

}  // namespace

const std::vector<typSeam>& gfn_Seams() {
    return fn_Seams();
}

void clsSeamList::Add(enmSeamFill fill, std::vector<std::string> names,
                      std::function<bool()> filled) {
    fn_Seams().push_back(typSeam{fill, std::move(names), std::move(filled)});
}

/*
 * Hands out the program's one save gate by mutable reference.
 */
#include "ui/common/SaveGate.h"

#include "platform/Seam.h"

namespace {

clsSeam<typSaveGate> g_SaveGate{kSeamAtStart, {"gfn_SaveGate"}};

}  // namespace

typSaveGate& gfn_SaveGate() {
    return g_SaveGate.Edit();
}

/*
 * Binds two dialog ids to the functions that open them and leaves the third dialog to its own
 * registration; the handlers keep the parent pointer, so it must outlive their use.
 */
#include "settings/sv/SvCommands.h"

#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvFact.h"
#include "settings/sv/frmSvrcSet.h"
#include "shell/CommandRegistry.h"

namespace {

constexpr int16_t kSvrcSetDlgId = 10;

}  // namespace

void gsb_RegisterSupervisionCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdDialog, 0, kSvrcSetDlgId, [parent] { gsb_ShowSvrcSet(parent); });
    gfn_Commands().Register(kCmdDialog, 0, frmSvFact::kDlgId, [parent] { gsb_ShowSvFact(parent); });
    gsb_RegisterImpSvrcCommands(parent);
}

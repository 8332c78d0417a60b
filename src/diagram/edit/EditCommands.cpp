/*
 * Publishes the diagram's edit operations as shell commands, so that callers such as the window's
 * close handler reach them by number through the registry.
 */
#include "diagram/edit/EditCommands.h"

#include "diagram/edit/ItemEdits.h"
#include "diagram/edit/RmWindows.h"
#include "diagram/edit/UnitEdits.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

namespace {
// Must list every command registered below, since unregistering walks this list; one left out
// would stay registered.
constexpr enmShellCommand kCommands[] = {kShellRmClose, kShellAddKz,  kShellDelKz,
                                         kShellAddSf,   kShellDelSf,  kShellDelMusic,
                                         kShellDelAmp,  kShellDelSAmp};
}  // namespace

void gsb_RegisterDiagramEdits() {
    CommandRegistry& c = gfn_Commands();
    c.Register(kCmdShell, 0, kShellRmClose, [] { gsb_CtrlRMClose(1, 4); });
    c.Register(kCmdShell, 0, kShellAddKz, [] { gsb_AddKZ(); });
    // g_CurKzId is read when the command runs, not at registration, so the unit selected at that
    // moment is deleted.
    c.Register(kCmdShell, 0, kShellDelKz, [] { gsb_DelKZ(g_CurKzId); });
    c.Register(kCmdShell, 0, kShellAddSf, [] { gsb_AddSF(); });
    c.Register(kCmdShell, 0, kShellDelSf, [] { gsb_DelSF(g_CurSfId); });
    c.Register(kCmdShell, 0, kShellDelMusic, [] { gsb_DelMusic(); });
    c.Register(kCmdShell, 0, kShellDelAmp, [] { gsb_DelAmp(); });
    c.Register(kCmdShell, 0, kShellDelSAmp, [] { gsb_DelSAmp(); });
}

void gsb_UnregisterDiagramEdits() {
    for (enmShellCommand command : kCommands) {
        gfn_Commands().Unregister(kCmdShell, 0, command);
    }
}

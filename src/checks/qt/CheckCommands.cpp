/*
 * Links shell commands to the check dialogs. Each handler builds its form on the stack, so a
 * dialog starts afresh with each command and is destroyed when the handler returns.
 */
#include "checks/qt/CheckCommands.h"

#include "checks/qt/QtCheckTimer.h"
#include "checks/qt/frmCnctChk.h"
#include "checks/qt/frmCnfgChk.h"
#include "checks/qt/frmGenChk.h"
#include "checks/qt/frmSvIni.h"
#include "platform/qt/MousePointer.h"
#include "shell/CommandRegistry.h"

namespace {

template <class Form>
void sb_ShowModal(QWidget* mainWindow) {
    Form dialog(mainWindow);
    dialog.ShowModal();
}

}  // namespace

void gsb_RegisterCheckCommands(QWidget* mainWindow) {
    gsb_InstallQtCheckEnv();
    CommandRegistry& c = gfn_Commands();
    // The handlers keep the bare mainWindow pointer, so they have to be unregistered before that
    // window is destroyed.
    c.Register(kCmdShell, 0, kShellSvIni, [mainWindow] { sb_ShowModal<frmSvIni>(mainWindow); });
    c.Register(kCmdShell, 0, kShellCnctChk, [mainWindow] { sb_ShowModal<frmCnctChk>(mainWindow); });
    c.Register(kCmdShell, 0, kShellGenChk, [mainWindow] { sb_ShowModal<frmGenChk>(mainWindow); });
    c.Register(kCmdShell, 0, kShellCnfgChk, [mainWindow] {
        frmCnfgChk dialog(mainWindow);
        // The menu showed the hourglass for the loading.
        gsb_SetHourglass(false);
        // A form that does not report itself loaded is dropped without being shown.
        if (dialog.Loaded()) {
            dialog.ShowModal();
        }
    });
}

void gsb_UnregisterCheckCommands() {
    for (int16_t cmd : {kShellSvIni, kShellGenChk, kShellCnfgChk, kShellCnctChk}) {
        gfn_Commands().Unregister(kCmdShell, 0, cmd);
    }
    // Puts the environment back to its default value.
    gfn_CheckEnv() = {};
}

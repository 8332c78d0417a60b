#pragma once
// Opening a setting dialog and registering it with the shell.
//
// A setting dialog is modal and works for the diagram through a view of its own (the form's
// constructor takes it). Its opener sets g_DlgId, loads the form (a failed read has been
// reported and nothing opens) and shows it. The dialog is registered under its dialog number,
// which the diagram's command buttons run, and under the shell's step that menus and popups
// share:
//
//     gsb_RegisterSettingDialog<frmSFProperty, clsSfDiagramView>(parent, 2, kShellSfProperty);
#include <cstdint>

#include "data/model/DialogContract.h"
#include "data/tables/TableFrame.h"
#include "shell/CommandRegistry.h"

class QWidget;

template <class Form, class View>
void gsb_ShowSettingDialog(QWidget* parent, int16_t dlgId) {
    g_DlgId = dlgId;
    gsb_ForgetFileFailureShown();  // each opening says once why its lists are missing
    static View diagram;
    Form form(&diagram, parent);
    if (!form.Form_Load()) {
        return;
    }
    form.ShowModal();
}

// The same for a dialog that needs no view of the diagram.
template <class Form>
void gsb_ShowSettingDialog(QWidget* parent, int16_t dlgId) {
    g_DlgId = dlgId;
    gsb_ForgetFileFailureShown();
    Form form(parent);
    if (!form.Form_Load()) {
        return;
    }
    form.ShowModal();
}

template <class Form, class View>
void gsb_RegisterSettingDialog(QWidget* parent, int16_t dlgId, enmShellCommand shell) {
    const auto open = [parent, dlgId] { gsb_ShowSettingDialog<Form, View>(parent, dlgId); };
    CommandRegistry& commands = gfn_Commands();
    commands.Register(kCmdDialog, 0, dlgId, open);
    commands.Register(kCmdShell, 0, shell, open);
}

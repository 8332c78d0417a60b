#pragma once
// Opening the control input and output dialogs: a dialog of the diagram's command buttons
// that needs no view of the diagram. The opener sets g_DlgId; a dialog whose lists could not
// be read (reported) is not shown.
#include <cstdint>

#include "data/model/DialogContract.h"
#include "shell/CommandRegistry.h"

class QWidget;

template <class Form>
void gsb_RegisterDialog(QWidget* parent, int16_t dlgId) {
    gfn_Commands().Register(kCmdDialog, 0, dlgId, [parent, dlgId] {
        g_DlgId = dlgId;
        Form form(parent);
        if (form.Form_Load()) {
            form.ShowModal();
        }
    });
}

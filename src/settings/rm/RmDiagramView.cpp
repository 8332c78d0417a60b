/*
 * Writes a saved RM's name and label colour to the diagram, skipping controls not loaded at that
 * index, then refreshes it.
 */
#include "settings/rm/RmDiagramView.h"

#include "diagram/DgmForm.h"
#include "shell/DiagramHost.h"

void clsRmDiagramView::ShowRm(int16_t ctlIdx, const std::string& name, bool emergency) {
    typMainChild& f = g_MainChild;
    if (f.txtRM.IsLoaded(ctlIdx)) {
        f.txtRM(ctlIdx).Caption = name;
    }
    if (f.lblRM.IsLoaded(ctlIdx)) {
        f.lblRM(ctlIdx).ForeColor = emergency ? kDgmRed : kDgmBlue;
    }
    gfn_DiagramHost().Refresh();
}

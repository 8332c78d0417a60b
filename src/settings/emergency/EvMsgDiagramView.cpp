/*
 * Passes the model's notice after a save on to the priority button's setter.
 */
#include "settings/emergency/EvMsgDiagramView.h"

#include "diagram/DgmButtons.h"

void clsEvMsgDiagramView::PriButtonChanged(int32_t KZId) {
    gsb_SetPriBtnEnabled(KZId);
}

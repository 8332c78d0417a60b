/*
 * Defines the shared dialog state, starting with number 0 and no place.
 */
#include "data/model/DialogContract.h"

int16_t g_DlgId = 0;
typDlgPlace g_DlgPlace;

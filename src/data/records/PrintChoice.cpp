/*
 * Defines the shared print choice, which starts as every RM.
 */
#include "data/records/PrintChoice.h"

int16_t g_PrintOneRm = 0;
typRm g_PrintRmRec;

/*
 * Holds the report name lists and empties them by assigning a fresh record.
 */
#include "data/records/PrintLists.h"

#include "data/app/Guard.h"

typPrintLists g_PrintLists;

void gsb_InitPrintInf() {
    gsb_Guard("gsb_InitPrintInf", [] { g_PrintLists = typPrintLists{}; });
}

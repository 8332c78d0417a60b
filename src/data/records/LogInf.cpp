/*
 * Holds the history log texts and empties them by assigning a fresh record.
 */
#include "data/records/LogInf.h"

#include "data/app/Guard.h"

typLogInf g_LogInf;

void gsb_InitLogInf() {
    gsb_Guard("gsb_InitLogInf", [] { g_LogInf = typLogInf{}; });
}

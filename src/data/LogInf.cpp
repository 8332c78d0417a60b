/*
 * Defines the global g_LogInf and resets it to a default typLogInf inside gsb_Guard.
 */
#include "data/LogInf.h"

#include "data/Guard.h"

typLogInf g_LogInf;

void gsb_InitLogInf() {
    gsb_Guard("gsb_InitLogInf", [] { g_LogInf = typLogInf{}; });
}

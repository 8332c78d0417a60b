/*
 * Defines the shared database connections and the flags that go with them.
 */
#include "data/db/DbGlobals.h"

clsDataBase g_ProjectDb;
clsDataBase g_MasterDb;
int16_t g_NewUploadFile = 0;
int16_t g_NewUploadFileKeep = 0;
int16_t g_DbErrFlag = 1;

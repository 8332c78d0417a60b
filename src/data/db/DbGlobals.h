#pragma once
#include <cstdint>

#include "data/db/clsDataBase.h"

// The two long-lived database connections: the open project file and the master text
// database among the shipped files (platform/ProgramFolder.h).
extern clsDataBase g_ProjectDb;
extern clsDataBase g_MasterDb;

// True (-1) while the open project is the still-empty file just made for an upload into a
// new file; every successful insert, delete and update copies g_NewUploadFileKeep into it.
extern int16_t g_NewUploadFile;
extern int16_t g_NewUploadFileKeep;

// The flag handed to the database error log; set to 1 at start-up and after every report.
extern int16_t g_DbErrFlag;

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

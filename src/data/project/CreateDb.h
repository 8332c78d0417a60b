#pragma once
// Creation of a new project file: its 31 tables, each with its fields and one primary
// index, its 56 relations and the record of its layout (ProjectLayout.h). Every creator works
// on the project connection g_ProjectDb and returns True (-1) when everything it makes was
// made, else False (0).
#include <cstdint>
#include <string>

#include "data/project/ProjectSchema.h"

class clsDataBase;

// Message 0/kMsgFileNotCreated: a new project file could not be made. Inserts: the path the
// user chose and why.
inline constexpr int16_t kMsgFileNotCreated = 117;

// Makes a new, empty project file at file (which must not exist) and leaves it open in
// g_ProjectDb. The file gets what the table creators and then the relation creators below
// make, in their order, but as one script in one transaction: step by step, every key and
// every enforced relation rebuilds its table. When the script fails for a reason of its own,
// the creators run in its place, so that the one that fails shows its message; when the disk
// or the file stops it (a full disk), message 0/kMsgFileNotCreated names the file and the
// cause. On any failure the half-made file is closed and deleted and False returned; a file
// that existed before is left as it was.
//
// The file is made under the name file + "-new" and renamed to file once its schema is
// committed, so that a program ended in the middle leaves nothing under file:
//
//   "/p/hall.md2-new" created, schema written and committed -> closed
//   renamed to "/p/hall.md2"                                 -> opened there
//
// The rename never replaces a file that appeared under file meanwhile: the new file is
// deleted and the user told. A file already under the "-new" name is never touched: it may be
// the user's, so the next free name ("-new2", "-new3" ...) is taken instead.
int16_t gfn_Newm_mdb(const std::string& file, const std::string& locale,
                     const std::string& options);
// The same for the file of File, New: its schema is committed with the mark of a new project
// whose system information has not been stored yet (UploadMark.h), which the system
// information dialog's first write clears; a program ended while the dialog is open leaves a
// file the open check refuses by name.
int16_t gfn_NewProjectMdb(const std::string& file, const std::string& locale,
                          const std::string& options);
// The same for the new file of an upload: its schema is committed with the mark of an upload
// that has not stored the unit's settings yet (UploadMark.h), so the file carries the mark
// from the moment it has its name, through the system information dialog, until the upload
// clears it.
int16_t gfn_NewUploadMdb(const std::string& file, const std::string& locale,
                         const std::string& options);
// 0 once gfn_Newm_mdb has made a project file; True (-1) once the system information variant
// with editable counts has added KZ unit 1 and SF unit 1 to it and written the standard file.
extern int16_t g_FirstUnitsAdded;

// The table creators, in the order of a new file.
int16_t gfn_SystemDataTbl();
int16_t gfn_KZDataTbl();
int16_t gfn_KZSlotDataTbl();
int16_t gfn_SFDataTbl();
int16_t gfn_KZEQDataTbl();
int16_t gfn_AmpDataTbl();
int16_t gfn_MusicDataTbl();
int16_t gfn_RMDataTbl();
int16_t gfn_SFSlotDataTbl();
int16_t gfn_PriDataTbl();
int16_t gfn_EVMsgDataTbl();
int16_t gfn_OutZoneDataTbl();
int16_t gfn_CtrOutDataTbl();
int16_t gfn_BasePtnDataTbl();
int16_t gfn_BaseZoneDataTbl();
int16_t gfn_OutPtnDataTbl();
int16_t gfn_IntPtnDataTbl();
int16_t gfn_EVPtnDataTbl();
int16_t gfn_VolPtnDataTbl();
int16_t gfn_RmSwDataTbl();
int16_t gfn_CtrInDataTbl();
int16_t gfn_TimeEventDataTbl();
int16_t gfn_TimeDayDataTbl();
int16_t gfn_TimeWeekDataTbl();
int16_t gfn_TimeHolidayDataTbl();
int16_t gfn_EmDataTbl();
int16_t gfn_EmPtnDataTbl();
int16_t gfn_ServeranceDataTbl();
int16_t gfn_SSDataTbl();
int16_t gfn_MouduleDataTbl();
int16_t gfn_LogDataTbl();

// The relation creators, in the order of a new file, after the table creators.
int16_t gfn_KZRelation();
int16_t gfn_KZSlotRelation();
int16_t gfn_MusicRelation();
int16_t gfn_RMRelation();
int16_t gfn_EVMsgRelation();
int16_t gfn_SFRelation();
int16_t gfn_SFSlotRelation();
int16_t gfn_AmpRelation();
int16_t gfn_SSRelation();
int16_t gfn_OutZoneRelation();
int16_t gfn_BasePtnRelation();
int16_t gfn_OutPtnRelation();
int16_t gfn_IntPtnRelation();
int16_t gfn_EVPtnRelation();
int16_t gfn_VolPtnRelation();
int16_t gfn_TimeDayRelation();
int16_t gfn_EmPtnRelation();
int16_t gfn_ServeranceRelation();

// The engine behind the named creators: makes one table of the project schema (by name)
// or one creator's relations on db, showing the creator's failure report on a fault.
int16_t gfn_CreateProjectTable(clsDataBase& db, const std::string& table);
int16_t gfn_CreateProjectRelations(clsDataBase& db, const std::string& creator);

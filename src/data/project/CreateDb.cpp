#include "data/project/CreateDb.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateFld.h"
#include "data/project/LeftNewFile.h"
#include "data/project/ProjectDeclarations.h"
#include "data/project/ProjectLayout.h"
#include "data/project/UploadMark.h"
#include "platform/RenameNoReplace.h"
#include "platform/RuntimeFault.h"

namespace {

// The definitions of one table's fields in three parallel lists, as CreateField takes them:
// the program-wide field-definition list for the creators that use it, lists of the
// creator's own for the others.
struct FieldLists {
    std::vector<std::string> Names;
    std::vector<int16_t> Types;
    std::vector<int16_t> Sizes;
    int16_t Count = 0;
};

FieldLists fn_OwnLists(const std::vector<typFieldDef>& fields) {
    FieldLists lists;
    for (const auto& f : fields) {
        lists.Names.push_back(f.Name);
        lists.Types.push_back(f.Type);
        lists.Sizes.push_back(f.Size);
    }
    lists.Count = static_cast<int16_t>(fields.size());
    return lists;
}

int16_t fn_FillSharedList(const std::vector<typFieldDef>& fields) {
    int16_t index = 0;
    for (const auto& f : fields) {
        gsb_SetCreateFld(f.Name, f.Type, f.Size, index);
    }
    return index;
}

int16_t fn_RunTableCreator(clsDataBase& db, const typTableDef& t) {
    if (db.CreateTable(t.Name) != kTrue) {
        return kFalse;
    }
    const auto fields = gfn_ExpandColumns(t.Columns);
    int16_t made = kFalse;
    if (t.SharedList) {
        const int16_t count = fn_FillSharedList(fields);
        made = db.CreateField(t.Name, g_CreateFldName, g_CreateFldType, g_CreateFldSize, count);
    } else {
        const FieldLists own = fn_OwnLists(fields);
        made = db.CreateField(t.Name, own.Names, own.Types, own.Sizes, own.Count);
    }
    if (made != kTrue) {
        return kFalse;
    }
    const std::vector<int16_t> flags(t.Keys.size(), kTrue);
    return db.SetKey(t.Name, t.Keys, flags, flags, static_cast<int16_t>(t.Keys.size()),
                     t.IndexName);
}

// The five parallel lists the relation methods take, one entry per field pair.
struct RelationLists {
    std::vector<std::string> PriTables, PriFields, OutTables, OutFields, Names;
    void Add(const typRelationDef& r, size_t pair) {
        PriTables.push_back(r.PriTable);
        PriFields.push_back(r.PriFields.at(pair));
        OutTables.push_back(r.OutTable);
        OutFields.push_back(r.OutFields.at(pair));
        Names.push_back(r.Name);
    }
    int16_t Count() const { return static_cast<int16_t>(Names.size()); }
};

int16_t fn_MakeRelation(clsDataBase& db, const typRelationDef& r) {
    RelationLists lists;
    for (size_t i = 0; i < r.PriFields.size(); ++i) {
        lists.Add(r, i);
    }
    if (lists.Count() == 1) {
        return db.SetRelation(lists.PriTables, lists.PriFields, lists.OutTables, lists.OutFields,
                              lists.Names, r.Attributes, 1);
    }
    return db.SetPluralRelation(lists.PriTables, lists.PriFields, lists.OutTables, lists.OutFields,
                                lists.Names, r.Attributes, lists.Count());
}

// All relations of the group through one call; each relation has one field pair and all
// share one set of attributes.
int16_t fn_MakeRelationsAtOnce(clsDataBase& db, const typRelationGroup& g) {
    RelationLists lists;
    for (const auto& r : g.Relations) {
        lists.Add(r, 0);
    }
    return db.SetRelation(lists.PriTables, lists.PriFields, lists.OutTables, lists.OutFields,
                          lists.Names, g.Relations.front().Attributes, lists.Count());
}

int16_t fn_RunRelationCreator(clsDataBase& db, const typRelationGroup& g) {
    if (g.OneCall) {
        return fn_MakeRelationsAtOnce(db, g);
    }
    for (const auto& r : g.Relations) {
        if (fn_MakeRelation(db, r) != kTrue) {
            return kFalse;
        }
    }
    return kTrue;
}

using Creator = int16_t (*)();

// The order in which a new project file gets its tables and relations.
constexpr Creator kCreationOrder[] = {
    gfn_SystemDataTbl,      gfn_KZDataTbl,        gfn_KZSlotDataTbl,   gfn_SFDataTbl,
    gfn_KZEQDataTbl,        gfn_AmpDataTbl,       gfn_MusicDataTbl,    gfn_RMDataTbl,
    gfn_SFSlotDataTbl,      gfn_PriDataTbl,       gfn_EVMsgDataTbl,    gfn_OutZoneDataTbl,
    gfn_CtrOutDataTbl,      gfn_BasePtnDataTbl,   gfn_BaseZoneDataTbl, gfn_OutPtnDataTbl,
    gfn_IntPtnDataTbl,      gfn_EVPtnDataTbl,     gfn_VolPtnDataTbl,   gfn_RmSwDataTbl,
    gfn_CtrInDataTbl,       gfn_TimeEventDataTbl, gfn_TimeDayDataTbl,  gfn_TimeWeekDataTbl,
    gfn_TimeHolidayDataTbl, gfn_EmDataTbl,        gfn_EmPtnDataTbl,    gfn_ServeranceDataTbl,
    gfn_SSDataTbl,          gfn_MouduleDataTbl,   gfn_LogDataTbl,      gfn_KZRelation,
    gfn_KZSlotRelation,     gfn_MusicRelation,    gfn_RMRelation,      gfn_EVMsgRelation,
    gfn_SFRelation,         gfn_SFSlotRelation,   gfn_AmpRelation,     gfn_SSRelation,
    gfn_OutZoneRelation,    gfn_BasePtnRelation,  gfn_OutPtnRelation,  gfn_IntPtnRelation,
    gfn_EVPtnRelation,      gfn_VolPtnRelation,   gfn_TimeDayRelation, gfn_EmPtnRelation,
    gfn_ServeranceRelation,
};

// The whole schema of a new file as one script, built from the definitions the creators take
// (ProjectSchema.h): the same tables, keys, relations and relation records that the 31 table
// creators and the 18 relation creators make one step at a time, each step rebuilding a
// table (ProjectDeclarations.h). Run as one script, every statement is prepared once.
std::string fn_SchemaScript() {
    std::string records;
    for (const auto& g : gfn_ProjectRelations()) {
        for (const auto& r : g.Relations) {
            for (size_t i = 0; i < r.PriFields.size(); ++i) {
                records += gfn_RelationRecord(r.Name, i, r.PriTable, r.PriFields[i], r.OutTable,
                                              r.OutFields.at(i), r.Attributes) +
                           ";\n";
            }
        }
    }
    std::string script;
    for (const auto& t : gfn_ProjectTables()) {
        script += gfn_TableDeclaration(t) + ";\n";
    }
    return script + gfn_RelationsTableDeclaration() + ";\n" + records;
}

// Runs the creators in their order; false at the first that fails (it has told the user).
bool fn_RunCreators() {
    for (Creator c : kCreationOrder) {
        if (c() != kTrue) {
            return false;
        }
    }
    return true;
}

// Tells the user that the project file the user named could not be made, and why.
bool fn_NotCreated(const std::string& file, const std::string& why) {
    gfn_DspMsg(0, kMsgFileNotCreated, kTrue, file, why, "");
    return false;
}

// The same when the engine refused to write the file (a full disk, a folder made read-only):
// the words of its code for the statement that failed, as every failed save gives them.
bool fn_EngineRefused(const std::string& file) {
    return fn_NotCreated(file, gfn_DbWriteWords(g_ProjectDb.LastErrorCode()));
}

// The engine's codes of a disk or file that stops the new file as a whole (a full disk, a
// folder made read-only, a failing disk): the creators would only fail the same way.
bool fn_DiskStopped(int code) {
    switch (code & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return true;
        default:
            return false;
    }
}

// Makes the whole schema inside one transaction, as one script, and gives the file the record
// of its layout (ProjectLayout.h) and its mark (UploadMark.h) in the same transaction. A script the
// disk or the file stopped is reported naming the file the user chose and the cause. Whatever else
// stops the script stops the creators at the same step, and they tell the user which one: so after
// such a script the creators run in its place. False after the user was told.
bool fn_MakeEverything(const std::string& file, int32_t mark) {
    if (g_ProjectDb.BeginTrans() != kTrue) {
        return fn_EngineRefused(file);
    }
    if (g_ProjectDb.RunSchemaScript(fn_SchemaScript()) != kTrue) {
        if (fn_DiskStopped(g_ProjectDb.LastErrorCode())) {
            return fn_EngineRefused(file);
        }
        g_ProjectDb.Rollback();
        if (g_ProjectDb.BeginTrans() != kTrue) {
            return fn_EngineRefused(file);
        }
        if (!fn_RunCreators()) {
            return false;
        }
    }
    // The file records the layout it was made in (ProjectLayout.h).
    if (gfn_RecordLayout(g_ProjectDb, gfn_CurrentLayout()) != kTrue ||
        (mark != 0 && gfn_SetNewFileMark(g_ProjectDb, mark) != kTrue) ||
        g_ProjectDb.CommitTrans() != kTrue) {
        return fn_EngineRefused(file);
    }
    return true;
}

// The journal first: a journal left alone would keep the name taken.
void fn_RemoveWithJournal(const std::string& file) {
    std::error_code ec;
    std::filesystem::remove(file + "-journal", ec);
    std::filesystem::remove(file, ec);
}

void fn_DiscardNewFile(const std::string& file) {
    if (g_ProjectDb.InTransaction()) {
        g_ProjectDb.Rollback();
    }
    g_ProjectDb.CloseDB();
    fn_RemoveWithJournal(file);
}

// Closes the whole file made under making and gives it the name file, never over a file
// that appeared under that name meanwhile; then opens it there. The engine names the journal
// after the path it opened, so the file is never renamed open. False after the user was told.
bool fn_MoveIntoPlace(const std::string& making, const std::string& file) {
    if (g_ProjectDb.CloseDB() != kTrue) {
        throw RuntimeFault(kFaultInternal, g_ProjectDb.LastError());
    }
    const int err = gfn_RenameNoReplace(making, file);
    if (err == EEXIST) {
        return fn_NotCreated(file,
                             "Another file of this name appeared while the new project "
                             "was made. That file is left as it was.");
    }
    if (err != 0) {
        return fn_NotCreated(file, std::generic_category().message(err) + ".");
    }
    if (g_ProjectDb.OpenDB(file) != kTrue) {
        // The refused open has shown its message; the new file holds nothing yet.
        fn_RemoveWithJournal(file);
        return false;
    }
    return true;
}

int16_t fn_NewProjectFile(const std::string& file, const std::string& locale,
                          const std::string& options, int32_t mark) {
    if (std::filesystem::exists(file)) {
        // Refused with the engine's own message, which names the file.
        return g_ProjectDb.CreateDB(file, locale, options);
    }
    const std::string making = gfn_MakingName(file);
    if (making.empty()) {
        fn_NotCreated(file,
                      "Files named after it with \"-new\" fill its folder. Delete those "
                      "that are not needed.");
        return kFalse;
    }
    // The user knows the file by the name chosen, not by the name it is made under.
    if (g_ProjectDb.CreateDBQuiet(making) != kTrue) {
        fn_NotCreated(file, gfn_DbWriteWords(g_ProjectDb.LastOpenCode()));
        return kFalse;
    }
    const bool made = gfn_Guard("gfn_Newm_mdb", false, [&] {
        return fn_MakeEverything(file, mark) && fn_MoveIntoPlace(making, file);
    });
    if (!made) {
        fn_DiscardNewFile(making);
        return kFalse;
    }
    g_FirstUnitsAdded = 0;
    return kTrue;
}

}  // namespace

int16_t gfn_CreateProjectTable(clsDataBase& db, const std::string& table) {
    const typTableDef* def = gfn_Guard("gfn_CreateProjectTable", (const typTableDef*)nullptr,
                                       [&] { return &gfn_ProjectTable(table); });
    if (def == nullptr) {
        return kFalse;
    }
    return gfn_Guard(def->Creator.c_str(), kFalse, [&] { return fn_RunTableCreator(db, *def); });
}

int16_t gfn_CreateProjectRelations(clsDataBase& db, const std::string& creator) {
    return gfn_Guard(creator.c_str(), kFalse, [&] {
        return fn_RunRelationCreator(
            db, gfn_FindNamed(gfn_ProjectRelations(), &typRelationGroup::Creator, creator));
    });
}

int16_t g_FirstUnitsAdded = 0;

int16_t gfn_Newm_mdb(const std::string& file, const std::string& locale,
                     const std::string& options) {
    return fn_NewProjectFile(file, locale, options, 0);
}

int16_t gfn_NewProjectMdb(const std::string& file, const std::string& locale,
                          const std::string& options) {
    return fn_NewProjectFile(file, locale, options, kNewProjectPendingMark);
}

int16_t gfn_NewUploadMdb(const std::string& file, const std::string& locale,
                         const std::string& options) {
    return fn_NewProjectFile(file, locale, options, kUploadPendingMark);
}

// clang-format off
int16_t gfn_SystemDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "system_tbl"); }
int16_t gfn_KZDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "kz_tbl"); }
int16_t gfn_KZSlotDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "kzslot_tbl"); }
int16_t gfn_SFDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "sf_tbl"); }
int16_t gfn_KZEQDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "kzeq_tbl"); }
int16_t gfn_AmpDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "amp_tbl"); }
int16_t gfn_MusicDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "music_tbl"); }
int16_t gfn_RMDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "rm_tbl"); }
int16_t gfn_SFSlotDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "sfslot_tbl"); }
int16_t gfn_PriDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "pri_tbl"); }
int16_t gfn_EVMsgDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "evmsg_tbl"); }
int16_t gfn_OutZoneDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "zone_tbl"); }
int16_t gfn_CtrOutDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "cout_tbl"); }
int16_t gfn_BasePtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "baseptn_tbl"); }
int16_t gfn_BaseZoneDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "basezone_tbl"); }
int16_t gfn_OutPtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "outptn_tbl"); }
int16_t gfn_IntPtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "intptn_tbl"); }
int16_t gfn_EVPtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "evptn_tbl"); }
int16_t gfn_VolPtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "volptn_tbl"); }
int16_t gfn_RmSwDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "rmsw_tbl"); }
int16_t gfn_CtrInDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "cin_tbl"); }
int16_t gfn_TimeEventDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "timerevent_tbl"); }
int16_t gfn_TimeDayDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "dayprogram_tbl"); }
int16_t gfn_TimeWeekDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "weekprogram_tbl"); }
int16_t gfn_TimeHolidayDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "holidayprogram_tbl"); }
int16_t gfn_EmDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "emr_tbl"); }
int16_t gfn_EmPtnDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "emrptn_tbl"); }
int16_t gfn_ServeranceDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "svfact_tbl"); }
int16_t gfn_SSDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "ss_tbl"); }
int16_t gfn_MouduleDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "watari_tbl"); }
int16_t gfn_LogDataTbl() { return gfn_CreateProjectTable(g_ProjectDb, "log_tbl"); }

int16_t gfn_KZRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_KZRelation"); }
int16_t gfn_KZSlotRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_KZSlotRelation"); }
int16_t gfn_MusicRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_MusicRelation"); }
int16_t gfn_RMRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_RMRelation"); }
int16_t gfn_EVMsgRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_EVMsgRelation"); }
int16_t gfn_SFRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_SFRelation"); }
int16_t gfn_SFSlotRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_SFSlotRelation"); }
int16_t gfn_AmpRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_AmpRelation"); }
int16_t gfn_SSRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_SSRelation"); }
int16_t gfn_OutZoneRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_OutZoneRelation"); }
int16_t gfn_BasePtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_BasePtnRelation"); }
int16_t gfn_OutPtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_OutPtnRelation"); }
int16_t gfn_IntPtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_IntPtnRelation"); }
int16_t gfn_EVPtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_EVPtnRelation"); }
int16_t gfn_VolPtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_VolPtnRelation"); }
int16_t gfn_TimeDayRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_TimeDayRelation"); }
int16_t gfn_EmPtnRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_EmPtnRelation"); }
int16_t gfn_ServeranceRelation() { return gfn_CreateProjectRelations(g_ProjectDb, "gfn_ServeranceRelation"); }
// clang-format on

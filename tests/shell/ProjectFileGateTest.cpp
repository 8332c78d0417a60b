// A project file the program cannot use gives one clear message naming it and is left as it
// is; one it can use opens. Both paths that open a project are driven through the main
// window: the start-up reopen of the project named in the settings file, and File, Open with
// another project open, which then stays open.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>

#include "EveryTableSample.h"
#include "KilledRun.h"
#include "ShellTest.h"
#include "data/app/DspMsg.h"
#include "data/app/IniFile.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/PathKind.h"
#include "data/model/Topology.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"
#include "data/tables/TableFrame.h"
#include "platform/LineBreaks.h"
#include "platform/MessagePresenter.h"
#include "shell/IniSettings.h"
#include "shell/ProjectModelSeam.h"
#include "shell/frmMain.h"
#include "support/CrashedCopy.h"
#include "support/FaultVfs.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "support/Utf16Copy.h"
#include "ui/QtTestApp.h"

namespace {

void fn_Exec(sqlite3* db, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The project reached through a symbolic link in another folder.
std::string fn_Link(const std::string& path) {
    const std::filesystem::path links = std::filesystem::path(path).parent_path() / "links";
    std::filesystem::create_directory(links);
    const std::filesystem::path link = links / "site.md2";
    std::filesystem::create_symlink(path, link);
    return link.string();
}

// The crashed copy reached through a symbolic link: the engine keeps the journal beside the
// file the link leads to.
std::string fn_LinkToCrashedCopy(const std::string& path) {
    return fn_Link(gfn_CrashedCopy(path));
}

// Overwrites the first bytes of the page that holds kz_tbl's rows.
void fn_DamageKzPage(const std::string& path) {
    const int page = std::stoi(gfn_QueryText(path, "PRAGMA page_size"));
    const int root = std::stoi(gfn_QueryText(path,
                                             "SELECT rootpage FROM sqlite_master WHERE "
                                             "name='kz_tbl'"));
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(root - 1) * page);
    const std::string junk(64, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// SQL that adds copies of the rows of table whose field is 1, one with field set to each id.
std::string fn_CopyRows(const char* table, const char* field, std::initializer_list<int> ids) {
    const std::string t(table);
    std::string sql =
        "CREATE TEMP TABLE copy_" + t + " AS SELECT * FROM " + t + " WHERE " + field + "=1;";
    for (const int id : ids) {
        sql += "UPDATE copy_" + t + " SET " + field + "=" + std::to_string(id) + "; INSERT INTO " +
               t + " SELECT * FROM copy_" + t + ";";
    }
    return sql;
}

std::string fn_CopyRows(const char* table, const char* field, int id) {
    return fn_CopyRows(table, field, {id});
}

// SQL that sets every number field of table that is NULL to 0, as the program writes them.
std::string fn_ZeroNumbers(const std::string& table) {
    std::string sets;
    for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        if (f.Type != kFldText && f.Type != kFldMemo) {
            sets += (sets.empty() ? "" : ", ") + f.Name + "=IFNULL(" + f.Name + ", 0)";
        }
    }
    return ";UPDATE " + table + " SET " + sets + ";";
}

// SQL that fits a module of kind `module` with its SS of `zones` zones into slot `slot` of SF
// unit 1, with its amplifier when `amp`, as fitting one from the SF property dialog writes it
// (an amplifier module has one zone, the 5-station SS modules 4 and 5 one to five).
std::string fn_SsModule(int zones, int module, int slot, bool amp) {
    const std::string s = std::to_string(slot);
    std::string sql = "UPDATE sfslot_tbl SET Module=" + std::to_string(module) +
                      " WHERE SFId=1 AND SFSlotNo=" + s + ";";
    if (amp) {
        sql += "INSERT INTO amp_tbl VALUES (1, " + s +
               ", 'Zone-1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);";
    }
    sql += "INSERT INTO ss_tbl VALUES (1, " + s + ", 'SS-1-" + s + "', " + std::to_string(zones) +
           ");";
    for (int n = 1; n <= zones; ++n) {
        sql += "INSERT INTO zone_tbl VALUES (1, " + s + ", " + std::to_string(n) + ", 'Zone-" +
               std::to_string(n) + "');";
    }
    return sql;
}

// SQL that fits an amplifier module (kind 2) with its SS of `zones` zones into slot 2.
std::string fn_AmpModule(int zones) {
    return fn_SsModule(zones, 2, 2, true);
}

// SQL that gives the project six zones: an amplifier with a 5-station SS in slot 2 and a
// 5-station SS of one zone in slot 3.
std::string fn_SixZones() {
    return fn_SsModule(5, 4, 2, true) + fn_SsModule(1, 5, 3, false);
}

// SQL that adds interrupt pattern 1 of KZ unit 1 with every byte of its zone map set to byte,
// and no output.
std::string fn_IntPattern(int byte) {
    std::string fields = "KZId, IntPtnID, Name, Use, KZSlotNo";
    std::string values = "1, 1, 'Interrupt', 1, 0";
    for (int k = 1; k <= 13; ++k) {
        fields += ", Zone" + std::to_string(k);
        values += ", " + std::to_string(k == 1 || byte == 255 ? byte : 0);
    }
    for (int k = 1; k <= 16; ++k) {
        fields += ", Cout" + std::to_string(k);
        values += ", 0";
    }
    return "INSERT INTO intptn_tbl (" + fields + ") VALUES (" + values + ");";
}

// SQL that gives a 6-zone project an RM whose key covers zones 1 to 6 and 104.
std::string fn_WideKey() {
    return fn_SixZones() +
           "UPDATE kzslot_tbl SET Module=1 WHERE KZSlotNo=3;"
           "INSERT INTO rm_tbl (KZId, KZSlotNo, RMNo, Name) VALUES (1, 3, 1, 'RM');"
           "INSERT INTO rmsw_tbl (KZId, KZSlotNo, RMNo, SWNo, Name, Zone1, Zone13) VALUES (1, 3, "
           "1, 1, 'SW', 63, 128)" +
           fn_ZeroNumbers("rm_tbl") + fn_ZeroNumbers("rmsw_tbl");
}

// SQL that puts standby amplifier modules (kind 1) with their standby amplifiers into the
// given slots of SF unit 1.
std::string fn_StandbyModules(std::initializer_list<int> slots) {
    std::string sql;
    for (const int slot : slots) {
        const std::string s = std::to_string(slot);
        sql += "UPDATE sfslot_tbl SET Module=1 WHERE SFId=1 AND SFSlotNo=" + s +
               "; INSERT INTO amp_tbl VALUES (1, " + s +
               ", 'StandbyAmp-1', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);";
    }
    return sql;
}

// SQL that adds a row to table with key field `key` set to id and every other field that is
// not a text set to 0, as the program writes a fresh row.
std::string fn_ZeroedRow(const std::string& table, const std::string& key, int id) {
    std::string sets;
    for (const auto& t : gfn_ProjectTables()) {
        if (t.Name != table) {
            continue;
        }
        for (const auto& f : gfn_ExpandColumns(t.Columns)) {
            if (f.Type != kFldText && f.Type != kFldMemo && f.Name != key) {
                sets += (sets.empty() ? "" : ", ") + f.Name + "=0";
            }
        }
    }
    const std::string where = key + "=" + std::to_string(id);
    return "INSERT INTO " + table + " (" + key + ") VALUES (" + std::to_string(id) + "); UPDATE " +
           table + " SET " + sets + " WHERE " + where + ";";
}

// The same project stored as UTF-16 text, under its own name.
std::string fn_StoredAsUtf16(const std::string& path) {
    gsb_Utf16Copy(path, path + ".utf16");
    std::filesystem::rename(path + ".utf16", path);
    return path;
}

// Something other than a file put where the engine keeps the project's journal: beside the
// file the path leads to.
enum class enmNoFile { Pipe, Device, Folder, LinkToAFile, LinkToNothing, LinkLoop };

std::string fn_NoFileJournal(const std::string& path, enmNoFile what) {
    const std::string journal = std::filesystem::canonical(path).string() + "-journal";
    switch (what) {
        case enmNoFile::Pipe:
            EXPECT_EQ(mkfifo(journal.c_str(), 0600), 0);
            break;
        case enmNoFile::Device:
            std::filesystem::create_symlink("/dev/null", journal);
            break;
        case enmNoFile::Folder:
            std::filesystem::create_directory(journal);
            break;
        case enmNoFile::LinkToAFile:
            TempFolder::WriteAll(journal + "-elsewhere", "");
            std::filesystem::create_symlink(journal + "-elsewhere", journal);
            break;
        case enmNoFile::LinkToNothing:
            std::filesystem::create_symlink(journal + "-gone", journal);
            break;
        case enmNoFile::LinkLoop:
            std::filesystem::create_symlink(journal + "-back", journal);
            std::filesystem::create_symlink(journal, journal + "-back");
            break;
    }
    return path;
}

// SQL that adds terminals first to last of SF slot SFSlotNo of SF unit SFId (KZ unit 1) to
// cin_tbl or cout_tbl, as fitting a control-input or control-output module writes them.
std::string fn_Terminals(const std::string& table, int SFId, int SFSlotNo, int first = 1,
                         int last = 16) {
    const std::string rest =
        table == "cin_tbl" ? "NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0" : "'Cout-'";
    return "WITH RECURSIVE t(n) AS (SELECT " + std::to_string(first) +
           " UNION ALL SELECT n + 1 FROM t WHERE n < " + std::to_string(last) + ") INSERT INTO " +
           table + " SELECT 1, " + std::to_string(SFId) + ", " + std::to_string(SFSlotNo) +
           ", n, " + rest + " FROM t;";
}

// SQL that fits a control-input module (6) into slot 5 of SF unit 1 with inputs first to last.
std::string fn_CinModule(int first = 1, int last = 16) {
    return "UPDATE sfslot_tbl SET Module=6 WHERE SFId=1 AND SFSlotNo=5;" +
           fn_Terminals("cin_tbl", 1, 5, first, last);
}

enum class enmGatePath { Startup, FileOpen };

struct typGateCase {
    const char* Name;
    // Turns the current project file at path (one KZ unit, one SF unit) into the fixture;
    // gives the file to open.
    std::string (*Make)(const std::string& path);
    // A phrase of the one message of a refused file; nullptr for a file that opens.
    const char* Refusal;
    // True for a file that an open could wait on for ever (a pipe): the case runs in a child
    // process that must end within a time limit.
    bool MayWait = false;
    // The message of form 0 that refuses the file, where the case names it: the box then
    // shows that message's text with the file's path, and no other.
    int16_t Message = 0;
};

void PrintTo(const typGateCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string fn_Raw(const std::string& path, const std::string& sql) {
    gsb_ExecRaw(path, sql);
    return path;
}

// SQL that stores table WITHOUT ROWID, with its fields, key and rows as they are.
std::string fn_WithoutRowId(const std::string& path, const std::string& table) {
    const std::string create =
        gfn_QueryText(path, "SELECT sql FROM sqlite_master WHERE name='" + table + "'");
    return "PRAGMA foreign_keys=OFF; CREATE TABLE rebuilt " + create.substr(create.find('(')) +
           " WITHOUT ROWID; INSERT INTO rebuilt SELECT * FROM " + table + "; DROP TABLE " + table +
           "; ALTER TABLE rebuilt RENAME TO " + table + ";";
}

// A write-ahead log left beside the file: the log of a session in WAL mode on a copy of it
// that ended without closing (the log then stays), here with the system renamed, copied beside
// the file as a backup copied over the session's file leaves it. The file itself keeps its
// rollback journal, and the log's pages fit it. The session is another program's, on the
// system's VFS: the program's own opens no log.
std::string fn_StaleWal(const std::string& path) {
    const std::string session = path + ".session";
    std::filesystem::copy_file(path, session);
    sqlite3* db = nullptr;
    sqlite3_open_v2(session.c_str(), &db, SQLITE_OPEN_READWRITE, "unix");
    fn_Exec(db,
            "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
            "UPDATE system_tbl SET SystemName='From the log'; UPDATE kz_tbl SET Name='Logged'");
    std::filesystem::copy_file(session + "-wal", path + "-wal");
    sqlite3_close(db);
    std::filesystem::remove(session);
    return path;
}

// The log of another file beside the project: its pages belong to another database.
std::string fn_ForeignWal(const std::string& path) {
    const std::string other = path + ".other";
    sqlite3* db = nullptr;
    sqlite3_open_v2(other.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
    fn_Exec(db,
            "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes (x);"
            "INSERT INTO notes VALUES (zeroblob(20000))");
    std::filesystem::copy_file(other + "-wal", path + "-wal");
    sqlite3_close(db);
    std::filesystem::remove(other);
    return path;
}

// SQL that declares table with clause added to its constraints (a CHECK of its own, say),
// its rows as they are.
std::string fn_Redeclared(const std::string& path, const std::string& table,
                          const std::string& clause) {
    const std::string create =
        gfn_QueryText(path, "SELECT sql FROM sqlite_master WHERE name='" + table + "'");
    const std::string body = create.substr(create.find('('));
    return "PRAGMA foreign_keys=OFF; CREATE TABLE rebuilt " + body.substr(0, body.size() - 1) +
           ", " + clause + "); INSERT INTO rebuilt SELECT * FROM " + table + "; DROP TABLE " +
           table + "; ALTER TABLE rebuilt RENAME TO " + table + ";";
}

constexpr const char* kLayoutUnread =
    "The table teron_layout does not record the file's layout as the program records it, in one "
    "row holding its version.";

const typGateCase kGateCases[] = {
    {"HotJournal", [](const std::string& p) { return gfn_CrashedCopy(p); }, nullptr},
    {"HotJournalThroughALink", [](const std::string& p) { return fn_LinkToCrashedCopy(p); },
     nullptr},
    // Something other than a file where the journal is kept: an open would wait on a pipe
    // for ever, at start-up and at every later start, as the settings file keeps the project.
    {"PipeAsTheJournal", [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::Pipe); },
     "-journal is a pipe, not a file.", true},
    {"PipeAsTheJournalThroughALink",
     [](const std::string& p) { return fn_Link(fn_NoFileJournal(p, enmNoFile::Pipe)); },
     "-journal is a pipe, not a file.", true},
    {"DeviceAsTheJournal",
     [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::Device); },
     "-journal is a device, not a file.", true},
    {"FolderAsTheJournal",
     [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::Folder); },
     "-journal is a folder, not a file.", true},
    // A link passes for an empty journal or none, yet the first save can make none through it.
    {"LinkToAFileAsTheJournal",
     [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::LinkToAFile); },
     "-journal is a link to another file, not a file."},
    {"LinkToNothingAsTheJournal",
     [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::LinkToNothing); },
     "-journal is a link to a missing file, not a file."},
    {"LinkLoopAsTheJournal",
     [](const std::string& p) { return fn_NoFileJournal(p, enmNoFile::LinkLoop); },
     "-journal is a loop of links, not a file."},
    // Texts in another encoding than the program reads: not taken for texts with NUL bytes.
    {"StoredAsUtf16", [](const std::string& p) { return fn_StoredAsUtf16(p); },
     "is stored as UTF-16 text, which this program does not read", false, kMsgUtf16File},
    {"PipeAsTheProject",
     [](const std::string& p) {
         std::filesystem::remove(p);
         EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
         return p;
     },
     "is a pipe, not a project file", true},
    {"LinkToAPipe",
     [](const std::string& p) {
         std::filesystem::remove(p);
         EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
         return fn_Link(p);
     },
     "is a pipe, not a project file", true},
    {"KzIdGap",
     [](const std::string& p) {
         // KZ unit 3 with an SF unit of its own, so that the gap is all that is wrong.
         return fn_Raw(p,
                       fn_CopyRows("kz_tbl", "KZId", 3) + fn_CopyRows("kzslot_tbl", "KZId", 3) +
                           fn_CopyRows("cin_tbl", "KZId", 3) + fn_CopyRows("cout_tbl", "KZId", 3) +
                           fn_CopyRows("sf_tbl", "SFId", 2) + fn_CopyRows("sfslot_tbl", "SFId", 2) +
                           "UPDATE sf_tbl SET KZId=3 WHERE SFId=2;");
     },
     "The field KZId of the table kz_tbl holds 3, where the KZ units are numbered 1 to 2."},
    {"SfIdGap",
     [](const std::string& p) {
         return fn_Raw(p, fn_CopyRows("sf_tbl", "SFId", 4) + fn_CopyRows("sfslot_tbl", "SFId", 4));
     },
     "The field SFId of the table sf_tbl holds 4, where the SF units are numbered 1 to 2."},
    {"NegativeSfId",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA foreign_keys=OFF; UPDATE sf_tbl SET SFId=-1;"
                       "UPDATE sfslot_tbl SET SFId=-1;");
     },
     "The field SFId of the table sf_tbl holds -1, where the SF units are numbered 1 to 1."},
    {"MissingSlotRows",
     [](const std::string& p) { return fn_Raw(p, "DELETE FROM kzslot_tbl WHERE KZSlotNo > 3"); },
     "The table kzslot_tbl does not hold the 8 slot rows of KZ unit 1."},
    // KZ units 2 and 3, SF unit 2 on KZ unit 3: KZ unit 2 has none.
    {"KzUnitWithoutSf",
     [](const std::string& p) {
         return fn_Raw(
             p, fn_CopyRows("kz_tbl", "KZId", {2, 3}) + fn_CopyRows("kzslot_tbl", "KZId", {2, 3}) +
                    fn_CopyRows("cin_tbl", "KZId", {2, 3}) +
                    fn_CopyRows("cout_tbl", "KZId", {2, 3}) + fn_CopyRows("sf_tbl", "SFId", 2) +
                    fn_CopyRows("sfslot_tbl", "SFId", 2) +
                    "UPDATE sf_tbl SET KZId=3 WHERE SFId=2;");
     },
     "KZ unit 2 has no SF unit."},
    {"SfUnitWithoutSlotRows",
     [](const std::string& p) { return fn_Raw(p, fn_CopyRows("sf_tbl", "SFId", 2)); },
     "The table sfslot_tbl does not hold the 10 slot rows of SF unit 2."},
    // A download sends an SF unit as one record of its ten slots: the unit refuses it short.
    {"SfUnitWithSomeOfItsSlotRows",
     [](const std::string& p) { return fn_Raw(p, "DELETE FROM sfslot_tbl WHERE SFSlotNo > 3"); },
     "The table sfslot_tbl does not hold the 10 slot rows of SF unit 1."},
    // The rows of a slot are those of its module; the download sends them by the module.
    {"AmplifierOnAnEmptySlot",
     [](const std::string& p) {
         return fn_Raw(p,
                       "INSERT INTO amp_tbl (SFId, SFSlotNo, Name, StandbyFlg) VALUES (1, 5, "
                       "'Zone-1', 0)" +
                           fn_ZeroNumbers("amp_tbl"));
     },
     "The table amp_tbl holds an amplifier for slot 5 of SF unit 1, whose module has none."},
    {"AmplifierModuleWithoutItsAmplifier",
     [](const std::string& p) { return fn_Raw(p, fn_AmpModule(1) + "DELETE FROM amp_tbl"); },
     "The table amp_tbl has no amplifier for the module in slot 2 of SF unit 1."},
    // The standby amplifier module has an amplifier but no SS.
    {"ModuleChangedWithoutItsRows",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(1) + "UPDATE sfslot_tbl SET Module=1 WHERE SFSlotNo=2");
     },
     "The table ss_tbl holds an SS for slot 2 of SF unit 1, whose module has none."},
    {"SsWithoutItsZones",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(6) + "DELETE FROM zone_tbl WHERE SSNo=6");
     },
     "The table zone_tbl does not hold the 6 zones of the SS in slot 2 of SF unit 1."},
    // Zone maps hold the project's zones: 104 in a map of a 6-zone project would go to the unit.
    {"PatternWiderThanTheZones",
     [](const std::string& p) { return fn_Raw(p, fn_SixZones() + fn_IntPattern(255)); },
     "The field Zone1 of the table intptn_tbl holds 255, which names zones beyond the 6 zones "
     "of the project."},
    {"KeyWiderThanTheZones", [](const std::string& p) { return fn_Raw(p, fn_WideKey()); },
     "The field Zone13 of the table rmsw_tbl holds 128, which names zones beyond the 6 zones of "
     "the project."},
    // A map of every one of the project's zones is what the program itself writes.
    {"PatternOfEveryZone",
     [](const std::string& p) { return fn_Raw(p, fn_SixZones() + fn_IntPattern(63)); }, nullptr},
    // The same whatever the operating type: a download sends the maps all the same.
    {"KeyWiderThanTheZonesOfABgmSystem",
     [](const std::string& p) {
         return fn_Raw(p, fn_WideKey() + ";UPDATE system_tbl SET RunType=1");
     },
     "The field Zone13 of the table rmsw_tbl holds 128, which names zones beyond the 6 zones of "
     "the project."},
    // Control inputs and outputs belong to a KZ unit or to the module that brings them: a
    // download would send any others as further terminals.
    {"ControlInputsOnASlotWithoutTheirModule",
     [](const std::string& p) { return fn_Raw(p, fn_Terminals("cin_tbl", 1, 5)); },
     "The table cin_tbl holds control inputs for slot 5 of SF unit 1, whose module has none."},
    {"ControlInputsOfAMissingSfUnit",
     [](const std::string& p) { return fn_Raw(p, fn_Terminals("cin_tbl", 2, 5)); },
     "The table cin_tbl holds control inputs for slot 5 of SF unit 2, which the file does not "
     "have."},
    {"ControlOutputsOnAControlInputModule",
     [](const std::string& p) {
         return fn_Raw(p, fn_CinModule() + fn_Terminals("cout_tbl", 1, 5));
     },
     "The table cout_tbl holds control outputs for slot 5 of SF unit 1, whose module has none."},
    {"ControlOutputBeyondTheKzUnitsSixteen",
     [](const std::string& p) {
         return fn_Raw(p, "INSERT INTO cout_tbl VALUES (1, 0, 0, 17, 'Cout-')");
     },
     "The table cout_tbl holds control output 17 of KZ unit 1, whose control outputs are "
     "numbered 1 to 16."},
    {"ControlInputModuleShortOfAnInput",
     [](const std::string& p) { return fn_Raw(p, fn_CinModule(1, 15)); },
     "The table cin_tbl does not hold the 16 control inputs of the module in slot 5 of SF unit 1, "
     "each once."},
    // A module with its 16 inputs is what fitting one writes.
    {"ControlInputModuleWithItsInputs",
     [](const std::string& p) { return fn_Raw(p, fn_CinModule()); }, nullptr},
    // A KZ unit's own terminals: a download sends the unit's 16 of each as one record.
    {"KzUnitShortOfAControlInput",
     [](const std::string& p) {
         return fn_Raw(p, "DELETE FROM cin_tbl WHERE SFId=0 AND SFSlotNo=0 AND TermNo=9");
     },
     "The table cin_tbl does not hold the 16 control inputs of KZ unit 1, each once."},
    {"KzUnitWithoutControlOutputs",
     [](const std::string& p) { return fn_Raw(p, "DELETE FROM cout_tbl WHERE SFId=0"); },
     "The table cout_tbl does not hold the 16 control outputs of KZ unit 1, each once."},
    // Zone counts: one on an amplifier module, one to five on a 5-station SS.
    {"ThreeZonesOnASingleZoneAmplifier",
     [](const std::string& p) { return fn_Raw(p, fn_AmpModule(3)); },
     "The table ss_tbl holds 3 zones for the SS in slot 2 of SF unit 1, whose module has 1."},
    {"SixZonesOnAFiveStationSs",
     [](const std::string& p) { return fn_Raw(p, fn_SsModule(6, 5, 4, false)); },
     "The table ss_tbl holds 6 zones for the SS in slot 4 of SF unit 1, whose module has 1 to "
     "5."},
    {"FiveStationSsModules", [](const std::string& p) { return fn_Raw(p, fn_SixZones()); },
     nullptr},
    // Standby amplifiers: on their own module only, and one per SF unit.
    {"TwoStandbyAmplifierModulesOnOneSfUnit",
     [](const std::string& p) {
         return fn_Raw(p, fn_StandbyModules({2, 6}));
     },
     "The table amp_tbl holds a standby amplifier in slot 6 of SF unit 1 besides the one in "
     "slot 2, where an SF unit has at most one."},
    // The standby-amplifier option beside a standby amplifier module is what the program's
    // own edits leave.
    {"StandbyAmplifierModuleBesideTheStandbyOption",
     [](const std::string& p) {
         return fn_Raw(p, fn_StandbyModules({3}) + "UPDATE sf_tbl SET SAmpUse=1");
     },
     nullptr},
    {"StandbyAmplifierOnAnAmplifierModule",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(1) + "UPDATE amp_tbl SET StandbyFlg=1");
     },
     "The table amp_tbl holds a standby amplifier for the amplifier module in slot 2 of SF unit "
     "1."},
    // Empty cells where every later edit of the maps or the factors reads a number.
    {"EmptyCellInTheSupervisionFactors",
     [](const std::string& p) {
         return fn_Raw(p, fn_ZeroedRow("svfact_tbl", "SvFactID", 3) +
                              "UPDATE svfact_tbl SET SAmp=NULL WHERE SvFactID=3");
     },
     "The field SAmp of the table svfact_tbl is empty (NULL) in a row, where every row holds a "
     "number."},
    {"EmptyCellInAnOutputMap",
     [](const std::string& p) {
         return fn_Raw(p, fn_IntPattern(0) + "UPDATE intptn_tbl SET Cout7=NULL");
     },
     "The field Cout7 of the table intptn_tbl is empty (NULL) in a row, where every row holds a "
     "number."},
    {"EmptyCellInTheEmergencySequence",
     [](const std::string& p) {
         return fn_Raw(p, fn_ZeroedRow("emr_tbl", "Id", 1) + "UPDATE emr_tbl SET Cout16=NULL");
     },
     "The field Cout16 of the table emr_tbl is empty (NULL) in a row, where every row holds a "
     "number."},
    // An empty name is stored as NULL.
    {"SupervisionFactorWithoutAName",
     [](const std::string& p) { return fn_Raw(p, fn_ZeroedRow("svfact_tbl", "SvFactID", 1)); },
     nullptr},
    // Levels beyond what the sliders hold: the window would show them beside a slider at its
    // end, and a download would send them.
    {"InitialVolumeBelowItsRange",
     [](const std::string& p) { return fn_Raw(p, "UPDATE kz_tbl SET InitVol11=-22"); },
     "The field InitVol11 of the table kz_tbl holds -22, which is no initial volume (-21 to 0 "
     "dB)."},
    {"AmplifierVolumeAboveItsRange",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(1) + "UPDATE amp_tbl SET InitVol=3");
     },
     "The field InitVol of the table amp_tbl holds 3, which is no initial volume (-21 to 0 dB)."},
    {"EqGainBeyondItsRange",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(1) + "UPDATE amp_tbl SET EQBand9=14");
     },
     "The field EQBand9 of the table amp_tbl holds 14, which is no EQ gain (-12 to 12 dB)."},
    {"LevelsAtTheEndsOfTheirRanges",
     [](const std::string& p) {
         return fn_Raw(p, fn_AmpModule(1) +
                              "UPDATE kz_tbl SET InitVol1=-21, InitVol11=0;"
                              "UPDATE amp_tbl SET InitVol=-21, EQBand1=-12, EQBand9=12");
     },
     nullptr},
    {"RunTypeOutsideItsValues",
     [](const std::string& p) { return fn_Raw(p, "UPDATE system_tbl SET RunType=3"); },
     "The field RunType of the table system_tbl holds 3, which is no operating type (0, 1 or "
     "2)."},
    // A name the reader cannot take: every save of the unit's dialog would fail.
    {"NameWithANul",
     [](const std::string& p) { return fn_Raw(p, "UPDATE kz_tbl SET Name='K' || char(0) || 'Z'"); },
     "The field Name of the table kz_tbl holds a text with a NUL character."},
    {"NameStoredAsABlob",
     [](const std::string& p) { return fn_Raw(p, "UPDATE kz_tbl SET Name=x'4B5A'"); },
     "The field Name of the table kz_tbl holds a value that is not a text."},
    // Rows that break a relation: the diagram would not show them, and a download would stop
    // on them or send them to the unit.
    {"RmInASlotWithoutRmModule",
     [](const std::string& p) {
         return fn_Raw(p, "INSERT INTO rm_tbl (KZId, KZSlotNo, RMNo, Name) VALUES (1, 3, 1, 'RM')" +
                              fn_ZeroNumbers("rm_tbl"));
     },
     "The table rm_tbl holds a remote microphone in slot 3 of KZ unit 1, which has no RM "
     "module."},
    {"KeysOfAMissingRm",
     [](const std::string& p) {
         return fn_Raw(p,
                       "INSERT INTO rmsw_tbl (KZId, KZSlotNo, RMNo, SWNo, Name) "
                       "VALUES (1, 3, 1, 1, 'SW')" +
                           fn_ZeroNumbers("rmsw_tbl"));
     },
     "Rows of the table rmsw_tbl belong to rows of the table rm_tbl that the file does not "
     "have."},
    // The engine checks a text's length on every write, not on the check's read-only
    // connection: every save of the row would fail.
    {"NameTooLong",
     [](const std::string& p) {
         return fn_Raw(p, "PRAGMA ignore_check_constraints=ON; UPDATE kz_tbl SET Name='" +
                              std::string(61, 'K') + "'");
     },
     "The field Name of the table kz_tbl holds a text longer than 60 characters."},
    // What a program killed during an upload into a new file leaves.
    {"UnfinishedUpload",
     [](const std::string& p) { return fn_Raw(p, "PRAGMA user_version=1431325764"); },
     "It was made for an upload from the KZ main unit that did not finish"},
    // What an older version's File, New left when it was ended early.
    {"ProjectWithoutAnyRow",
     [](const std::string& p) {
         std::string sql = "PRAGMA foreign_keys=OFF;";
         for (const auto& t : gfn_ProjectTables()) {
             sql += "DELETE FROM " + t.Name + ";";
         }
         return fn_Raw(p, sql);
     },
     "It holds no KZ unit, as a new project whose making an older version did not finish "
     "leaves it."},
    {"EmptyDatabase",
     [](const std::string& p) {
         std::filesystem::remove(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         fn_Exec(db, "CREATE TABLE t (x); DROP TABLE t");
         sqlite3_close(db);
         return p;
     },
     "It is an empty database, without the tables of a project."},
    {"EmptyFile",
     [](const std::string& p) {
         TempFolder::WriteAll(p, "");
         return p;
     },
     "The file is empty."},
    {"MissingTable",
     [](const std::string& p) { return fn_Raw(p, "PRAGMA foreign_keys=OFF; DROP TABLE zone_tbl"); },
     "The table zone_tbl is missing."},
    {"Trigger",
     [](const std::string& p) {
         return fn_Raw(p,
                       "CREATE TRIGGER t1 AFTER UPDATE ON system_tbl BEGIN "
                       "DELETE FROM kz_tbl; END");
     },
     "It holds a trigger (t1), which a project file never holds."},
    {"View",
     [](const std::string& p) { return fn_Raw(p, "CREATE VIEW v1 AS SELECT * FROM kz_tbl"); },
     "It holds a view (v1), which a project file never holds."},
    {"UnknownTable", [](const std::string& p) { return fn_Raw(p, "CREATE TABLE notes_tbl (x)"); },
     "It holds a table that the program does not know (notes_tbl)."},
    // A unique index would keep the slot rows of a KZ unit added later out of the file.
    {"ForeignIndex",
     [](const std::string& p) {
         return fn_Raw(p, "CREATE UNIQUE INDEX names ON kzslot_tbl (Name)");
     },
     "It holds an index (names), which a project file never holds."},
    {"KeyLost",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA foreign_keys=OFF; CREATE TABLE copy AS SELECT * FROM kzslot_tbl;"
                       "DROP TABLE kzslot_tbl; ALTER TABLE copy RENAME TO kzslot_tbl");
     },
     "The keys of the table kzslot_tbl are not those of a project file."},
    {"NotADatabase",
     [](const std::string& p) {
         TempFolder::WriteAll(p, "Some text that a user saved under the name of a project.");
         return p;
     },
     "is not a project file of this program"},
    // A reader would meet a text where it reads a number, in the middle of its work.
    {"TextInANumberField",
     [](const std::string& p) {
         return fn_Raw(p, "PRAGMA ignore_check_constraints=ON; UPDATE kz_tbl SET EQOption='two'");
     },
     "Its contents are damaged: the field EQOption of the table kz_tbl holds a value that is "
     "not what the program expects."},
    {"NumberOutOfRange",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA ignore_check_constraints=ON; UPDATE kzslot_tbl SET "
                       "Module=4294967296 WHERE KZSlotNo=2");
     },
     "the field Module of the table kzslot_tbl"},
    // A value that the reader of the model cannot take: named before it is read.
    {"NullInANumberField",
     [](const std::string& p) { return fn_Raw(p, "UPDATE kz_tbl SET EQOption=NULL"); },
     "The field EQOption of the table kz_tbl is empty (NULL) in a row, where every row holds a "
     "number."},
    // The engine's update hook reports no write of its rows: the change mark would miss them.
    {"SupervisionFactorsWithoutRowIds",
     [](const std::string& p) { return fn_Raw(p, fn_WithoutRowId(p, "svfact_tbl")); },
     "It holds the table svfact_tbl stored WITHOUT ROWID, which a project file never holds."},
    {"DamagedPage",
     [](const std::string& p) {
         fn_DamageKzPage(p);
         return p;
     },
     "The file is damaged."},
    // A log beside the file would be read as its latest pages and written into it by the open.
    {"StaleWalBesideARollbackFile", [](const std::string& p) { return fn_StaleWal(p); },
     "-wal beside it belongs to a write-ahead log (WAL)"},
    {"WalOfAnotherFile", [](const std::string& p) { return fn_ForeignWal(p); },
     "-wal beside it belongs to a write-ahead log (WAL)"},
    {"StaleWalBesideTheTargetOfALink",
     [](const std::string& p) { return fn_Link(fn_StaleWal(p)); },
     "-wal beside it belongs to a write-ahead log (WAL)"},
    {"IndexOfALogLeftBeside",
     [](const std::string& p) {
         TempFolder::WriteAll(p + "-shm", std::string(32768, '\0'));
         return p;
     },
     "-shm beside it belongs to a write-ahead log (WAL)"},
    {"EmptyLogLeftBeside",
     [](const std::string& p) {
         TempFolder::WriteAll(p + "-wal", "");
         return p;
     },
     "-wal beside it belongs to a write-ahead log (WAL)"},
    // The program's adds name no columns: every add of a control input would fail.
    {"FieldOfItsOwn",
     [](const std::string& p) { return fn_Raw(p, "ALTER TABLE cin_tbl ADD COLUMN Extra"); },
     "The table cin_tbl holds a field that a project file does not have (Extra)."},
    {"RuleOfItsOwn",
     [](const std::string& p) {
         return fn_Raw(p, fn_Redeclared(p, "cin_tbl", "CHECK (IntPtnID < 5)"));
     },
     "The table cin_tbl is not declared as a project file declares it"},
    // Names would compare with regard to letter case, unlike every other project's.
    {"CollationOfItsOwn",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(sql, ' "
                       "COLLATE NOCASE', '') WHERE name='kz_tbl'; PRAGMA writable_schema=OFF;");
     },
     "The table kz_tbl is not declared as a project file declares it"},
    // The readers would round what the program's statements compare exactly.
    {"PatternWithAFraction",
     [](const std::string& p) {
         return fn_Raw(p, "UPDATE cin_tbl SET CoutPtnID=2.5 WHERE KZId=1 AND TermNo=3");
     },
     "The field CoutPtnID of the table cin_tbl holds a number with a fraction in a row, where "
     "every row holds a whole number."},
    {"ZoneMapWithAFraction",
     [](const std::string& p) {
         return fn_Raw(p, fn_IntPattern(1) + "UPDATE intptn_tbl SET Zone1=0.4");
     },
     "The field Zone1 of the table intptn_tbl holds a number with a fraction in a row"},
    // The record of the file's layout: a later one is a later version's file, which this one
    // would not keep whole; a file without one is of the layout files had before they recorded
    // it.
    {"LaterLayout",
     [](const std::string& p) { return fn_Raw(p, "UPDATE teron_layout SET Version=2"); },
     "It was written by a later version of the program, in file layout 2; this version reads "
     "file layouts up to 1 only. Open it with the later version."},
    {"LayoutRecordedTwice",
     [](const std::string& p) { return fn_Raw(p, "INSERT INTO teron_layout VALUES (1)"); },
     kLayoutUnread},
    {"LayoutRecordedAsAText",
     [](const std::string& p) { return fn_Raw(p, "UPDATE teron_layout SET Version='one'"); },
     kLayoutUnread},
    {"LayoutTableDeclaredOtherwise",
     [](const std::string& p) {
         return fn_Raw(p,
                       "DROP TABLE teron_layout; CREATE TABLE teron_layout (Version INTEGER NOT "
                       "NULL DEFAULT 1); INSERT INTO teron_layout VALUES (1)");
     },
     "The table teron_layout is not declared as a project file declares it. It declares: "
     "Version INTEGER NOT NULL DEFAULT 1. A project file declares: Version INTEGER NOT NULL."},
    {"LayoutNotRecorded",
     [](const std::string& p) { return fn_Raw(p, "DROP TABLE teron_layout"); }, nullptr},
    // Every table declared as another tool would write the program's declarations: in lower
    // case, without quotes, a field on each line.
    {"DeclarationsRespelt",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA writable_schema=ON; UPDATE sqlite_master SET "
                       "sql=replace(replace(lower(sql), '\"', ''), ', ', ',' || char(10) || ' "
                       "   ') WHERE type='table'; PRAGMA writable_schema=OFF;");
     },
     nullptr},
    // Names would compare with regard to letter case: what differs is named.
    {"CollationLeftOutOfARespeltDeclaration",
     [](const std::string& p) {
         return fn_Raw(p,
                       "PRAGMA writable_schema=ON; UPDATE sqlite_master SET "
                       "sql=replace(replace(sql, ' COLLATE NOCASE', ''), '\"', '') WHERE "
                       "name='kz_tbl'; PRAGMA writable_schema=OFF;");
     },
     "The table kz_tbl is not declared as a project file declares it. It declares: Name TEXT(60) "
     "CHECK (length(Name) <= 60). A project file declares: \"Name\" TEXT(60) COLLATE NOCASE "
     "CHECK (length(\"Name\") <= 60)."},
};

// The main window over a program folder of its own, opening a project on either path.
class GateFixture : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        UsePrivatePort();
    }
    void TearDown() override {
        Window.reset();
        g_KzStatus = typKzStatus{};
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
        ShellTest::TearDown();
    }

    // Loads the main window with path as the project of the settings file.
    void Load(const std::string& path) {
        g_ProjectPath = path;
        // A serial device of the test's own: another test may hold the machine's port.
        ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
        Window = std::make_unique<frmMain>();
        gsb_SetFileDialog(&Dialog);  // the window installed its own
        Window->Load();
    }

    // Opens the file at path on the given path and checks what follows: the file opens (no
    // refusal), or one message names it with the refusal (message 0/message itself, where it
    // is not 0) and leaves it and what stands beside it as they were, and the project before it
    // open.
    void Run(const char* refusal, int16_t message, const std::string& path, enmGatePath how);

    // Opens path on the given path; gives the project open before (none at start-up), to
    // which previousSql is done first.
    std::string OpenThrough(enmGatePath how, const std::string& path,
                            const std::string& previousSql = "") {
        if (how == enmGatePath::Startup) {
            Load(path);
            return "";
        }
        const std::string previous = NewProject("previous.md2", "Previous");
        if (!previousSql.empty()) {
            gsb_ExecRaw(previous, previousSql);
        }
        Load(previous);
        EXPECT_EQ(g_ProjectDb.FileName(), previous);
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        return previous;
    }

    std::unique_ptr<frmMain> Window;
};

std::string fn_PathName(enmGatePath how) {
    return how == enmGatePath::Startup ? "AtStartup" : "ByFileOpen";
}

class ProjectFileGateTest
    : public GateFixture,
      public ::testing::WithParamInterface<std::tuple<typGateCase, enmGatePath>> {};

// How long an open of a file that could block may take before the test counts it as waiting
// for ever: far beyond any open, so that only a wait fails it.
constexpr int kWaitLimitSeconds = 60;

class OlderProjectGateTest : public GateFixture,
                             public ::testing::WithParamInterface<enmGatePath> {};

// The bytes of a regular file; for anything else (a pipe would block the read) what it is.
std::string fn_Content(const std::string& path) {
    const enmPathKind kind = gfn_PathKind(path);
    return kind == enmPathKind::Regular ? TempFolder::ReadAll(path) : gfn_PathKindWords(kind);
}

// What stands where the engine keeps the file's journal.
enmPathKind fn_JournalKind(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    return ec ? enmPathKind::Missing : gfn_PathKind(file.string() + "-journal");
}

// Every name that begins with the file's name beside it and beside the file a link leads to
// (its journal, -wal and -shm, where the engine keeps them) with what stands there: the bytes
// of a file, where a link leads, or what it is.
std::map<std::string, std::string> fn_Beside(const std::string& path) {
    std::vector<std::filesystem::path> files{path};
    std::error_code ec;
    if (const auto target = std::filesystem::canonical(path, ec); !ec) {
        files.push_back(target);
    }
    std::map<std::string, std::string> beside;
    for (const auto& file : files) {
        const std::string stem = file.filename().string();
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().string();
            if (entry.path().filename().string().rfind(stem, 0) != 0) {
                continue;
            }
            beside[name] = entry.is_symlink()
                               ? "a link to " + std::filesystem::read_symlink(name).string()
                               : fn_Content(name);
        }
    }
    return beside;
}

void GateFixture::Run(const char* refusal, int16_t message, const std::string& path,
                      enmGatePath how) {
    const bool hadJournal = fn_JournalKind(path) == enmPathKind::Regular;
    const enmPathKind journal = fn_JournalKind(path);
    const std::string before = fn_Content(path);
    const std::map<std::string, std::string> besideBefore = fn_Beside(path);
    const std::string previous = OpenThrough(how, path);

    if (refusal == nullptr) {
        EXPECT_TRUE(Presenter.Boxes.empty()) << (Shown().empty() ? "" : Shown()[0]);
        EXPECT_EQ(g_ProjectPath, path);
        EXPECT_EQ(g_ProjectDb.FileName(), path);
        EXPECT_EQ(g_System.SystemName, "Site");
        if (hadJournal) {
            // The interrupted save was undone: the file holds its state from before it.
            std::unique_ptr<clsRecordSet> rs;
            EXPECT_EQ(g_ProjectDb.SelectDB(rs, "*", "sqlite_master", "", "name='spill'", ""),
                      kDbNoRows);
        }
        return;
    }
    ASSERT_EQ(Presenter.Boxes.size(), 1U) << ::testing::PrintToString(Shown());
    const std::string& text = Presenter.Boxes[0].Text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(refusal), std::string::npos) << text;
    if (message != 0) {
        typMsgRec rec;
        ASSERT_EQ(gfn_MsgCtrlSelectRs(0, message, rec), 0) << "no message 0/" << message;
        EXPECT_EQ(text, gfn_ComposeMsg(rec.Text, path, "", ""))
            << "the box is not message 0/" << message;
    }
    EXPECT_EQ(fn_Content(path), before);
    // No journal was left beside it, and what stood there stays.
    EXPECT_EQ(fn_JournalKind(path), journal);
    // Nor was anything made, removed or changed beside it: a log and its index stay byte for
    // byte.
    std::map<std::string, std::string> besideAfter = fn_Beside(path);
    for (const auto& [name, what] : besideBefore) {
        const auto after = besideAfter.find(name);
        EXPECT_TRUE(after != besideAfter.end() && after->second == what) << name << " changed";
        if (after != besideAfter.end()) {
            besideAfter.erase(after);
        }
    }
    for (const auto& made : besideAfter) {
        ADD_FAILURE() << made.first << " was made";
    }
    if (previous.empty()) {
        EXPECT_EQ(g_ProjectPath, "");
        EXPECT_FALSE(g_ProjectDb.IsOpen());
        EXPECT_EQ(Window->Panel(3)->text(), "");
    } else {
        EXPECT_EQ(g_ProjectPath, previous);
        EXPECT_EQ(g_ProjectDb.FileName(), previous);
        EXPECT_EQ(g_System.SystemName, "Previous");
        EXPECT_EQ(Window->Panel(3)->text(), "previous.md2");
    }
}

TEST_P(ProjectFileGateTest, AFileTheProgramCannotUseGivesOneClearMessageAndIsLeftAsItIs) {
    const auto& [c, how] = GetParam();
    const std::string path = c.Make(NewProject("site.md2", "Site"));
    if (!c.MayWait) {
        Run(c.Refusal, c.Message, path, how);
        return;
    }
    // A file an open could wait on for ever is opened in a child, which must end in time; its
    // failed expectations are printed by the child and make it end with 1.
    const enmKilledRun run = gfn_RunUntilKilled(
        [&] {
            Run(c.Refusal, c.Message, path, how);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        kWaitLimitSeconds);
    EXPECT_EQ(run, enmKilledRun::Finished) << "the open waited, or failed";
}

// An older project converts whatever its extension: on a free copy, once the user agrees.
TEST_P(OlderProjectGateTest, AnOlderProjectNamedMd2IsConvertedOnACopy) {
    const std::string older = OlderProject("older.md2");
    const std::string before = TempFolder::ReadAll(older);
    const std::string copy = Folder.File("older(2).md2");
    Presenter.Answers = {kResultOk};
    OpenThrough(GetParam(), older);
    ASSERT_EQ(Presenter.Boxes.size(), 1U) << Shown().back();
    EXPECT_EQ(Presenter.Boxes[0].Title, "Convert project file");
    EXPECT_NE(Presenter.Boxes[0].Text.find(gfn_PathInBox(copy)), std::string::npos);
    EXPECT_EQ(g_ProjectPath, copy);
    EXPECT_EQ(g_ProjectDb.FileName(), copy);
    EXPECT_EQ(Window->Panel(3)->text(), "older(2).md2");
    EXPECT_EQ(TempFolder::ReadAll(older), before);
    // The first reader of a field that later versions added finds it.
    std::unique_ptr<clsRecordSet> rs;
    EXPECT_NE(g_ProjectDb.SelectDB(rs, "CinFaultCheck", "cin_tbl", "", "", ""), kDbFailure);
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectFileGateTest,
                         ::testing::Combine(::testing::ValuesIn(kGateCases),
                                            ::testing::Values(enmGatePath::Startup,
                                                              enmGatePath::FileOpen)),
                         [](const ::testing::TestParamInfo<ProjectFileGateTest::ParamType>& p) {
                             return std::string(std::get<0>(p.param).Name) +
                                    fn_PathName(std::get<1>(p.param));
                         });

// A value no window writes, in one field whose declaration lists what the windows write: set in
// a row that Row adds, or in every row of the table when Row is empty.
struct typValueCase {
    const char* Name;
    const char* Table;
    const char* Field;
    const char* Value;  // as SQL
    const char* Row;
    const char* Holds;  // what a project file holds there, in the words that refuse the file
};

void PrintTo(const typValueCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr const char* kOnOff = "only 0 and 1";
constexpr const char* kTimes = "a date or time in digits alone, such as 0930";
constexpr const char* kDates = "a date or time in digits alone, such as 20261216";
constexpr const char* kSummer = "a date or time in digits alone, such as 202603290200";
constexpr const char* kHoliday =
    "INSERT INTO holidayprogram_tbl (KZId, Id, Use, StrDate, EndDate, DayProgramID) VALUES (1, 1, "
    "0, '20261216', '20261216', 0)";

// Every field the open check did not look into before it took the values a window writes from
// the field's declaration.
const typValueCase kValueCases[] = {
    {"TimerOptionTwo", "kz_tbl", "TimerOption", "2", "", kOnOff},
    {"MicrophoneCheckTwo", "rm_tbl", "MicCheck", "2",
     "UPDATE kzslot_tbl SET Module=1 WHERE KZSlotNo=1; INSERT INTO rm_tbl VALUES (1, 1, 1, NULL, "
     "0, 0, 0, 1, 0, NULL, 0)",
     kOnOff},
    {"MixingTwo", "system_tbl", "Mixing", "2", "", kOnOff},
    {"SummerTimeOnTwo", "system_tbl", "SmrTmEnabled", "2", "", kOnOff},
    {"VolumePatternTargetTwo", "volptn_tbl", "InOut", "2",
     "INSERT INTO volptn_tbl (KZId, VolPtnID, Use, InOut, KZSlotNo, SFId, SFSlotNo) VALUES (1, 1, "
     "0, 1, 0, 0, 0)",
     kOnOff},
    {"ImpedanceCheckTimeNotDigits", "system_tbl", "ImpTime", "'000Z'", "", kTimes},
    {"BatteryCheckTimeNotDigits", "system_tbl", "BatTime", "'000Z'", "", kTimes},
    {"HolidayStartNotDigits", "holidayprogram_tbl", "StrDate", "'20261216Z'", kHoliday, kDates},
    {"HolidayEndNotDigits", "holidayprogram_tbl", "EndDate", "'20261216Z'", kHoliday, kDates},
    {"MakeDateNotDigits", "system_tbl", "MakeDate", "'20261216Z'", "", kDates},
    {"SummerStartNotDigits", "system_tbl", "SmrTmStr", "'20261216Z'", "", kSummer},
    {"SummerEndNotDigits", "system_tbl", "SmrTmEnd", "'20261216Z'", "", kSummer},
};

class ValueGateTest : public GateFixture,
                      public ::testing::WithParamInterface<std::tuple<typValueCase, enmGatePath>> {
};

// The file is refused by table, field and value, with what the field holds in a project file,
// and is left byte for byte as it was: a download would send the value to the unit as it is,
// and the windows would show it as another.
TEST_P(ValueGateTest, AValueNoWindowWritesIsRefusedByTableFieldAndValue) {
    const auto& [c, how] = GetParam();
    const std::string path = NewProject("site.md2", "Site");
    gsb_ExecRaw(path, std::string(c.Row) + "; PRAGMA ignore_check_constraints=ON; UPDATE " +
                          c.Table + " SET " + c.Field + "=" + c.Value);
    std::string value = c.Value;
    std::replace(value.begin(), value.end(), '\'', '"');
    const std::string words = std::string("The field ") + c.Field + " of the table " + c.Table +
                              " holds " + value + " in a row, where a project file holds " +
                              c.Holds + ".";
    Run(words.c_str(), 0, path, how);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueGateTest,
                         ::testing::Combine(::testing::ValuesIn(kValueCases),
                                            ::testing::Values(enmGatePath::Startup,
                                                              enmGatePath::FileOpen)),
                         [](const ::testing::TestParamInfo<ValueGateTest::ParamType>& p) {
                             return std::string(std::get<0>(p.param).Name) +
                                    fn_PathName(std::get<1>(p.param));
                         });

INSTANTIATE_TEST_SUITE_P(Paths, OlderProjectGateTest,
                         ::testing::Values(enmGatePath::Startup, enmGatePath::FileOpen),
                         [](const ::testing::TestParamInfo<enmGatePath>& p) {
                             return fn_PathName(p.param);
                         });

// SQL that gives the project (one KZ unit, one SF unit) KZ unit 2 with SF unit 2, whose
// control-input module in slot 5 is kept under KZId 2 after KZ unit 2's own inputs and named
// by its number there, as uploads of earlier versions kept it: the open moves those rows
// under KZ unit 1.
std::string fn_LinesUnderKzTwo() {
    return fn_CopyRows("kz_tbl", "KZId", 2) + fn_CopyRows("kzslot_tbl", "KZId", 2) +
           fn_CopyRows("cin_tbl", "KZId", 2) + fn_CopyRows("cout_tbl", "KZId", 2) +
           fn_CopyRows("sf_tbl", "SFId", 2) + fn_CopyRows("sfslot_tbl", "SFId", 2) +
           "UPDATE sf_tbl SET KZId=2 WHERE SFId=2;"
           "UPDATE sfslot_tbl SET Module=6 WHERE SFId=2 AND SFSlotNo=5;" +
           fn_Terminals("cin_tbl", 2, 5) +
           "UPDATE cin_tbl SET KZId=2, Name='Cin-' || (16 + TermNo) WHERE SFId=2;";
}

// A file with SF control lines under KZId 2 and one fault more: the SQL that makes it, and
// the words that refuse it ("" for a file that opens).
struct typLinesCase {
    std::string Name;
    std::function<std::string(const std::string& path)> Sql;
    std::string Refusal;
};

void PrintTo(const typLinesCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string fn_NullWords(const std::string& table, const std::string& field) {
    return "The field " + field + " of the table " + table +
           " is empty (NULL) in a row, where every row holds a number.";
}

// Every refusal of the model's read: a NULL in each number field of the rows it reads, and
// units not numbered as it numbers them; and a refusal of each kind the check makes before.
std::vector<typLinesCase> fn_LinesCases() {
    auto sql = [](std::string text) { return [text](const std::string&) { return text; }; };
    std::vector<typLinesCase> cases = {
        {"Accepted", sql(""), ""},
        {"KzSlotNumbered17", sql("UPDATE kzslot_tbl SET KZSlotNo=17 WHERE KZId=1 AND KZSlotNo=8"),
         "The field KZSlotNo of the table kzslot_tbl holds 17 for KZ unit 1, whose slots are "
         "numbered 1 to 8."},
        {"KzUnitShortOfASlot", sql("DELETE FROM kzslot_tbl WHERE KZId=2 AND KZSlotNo=8"),
         "The table kzslot_tbl does not hold the 8 slot rows of KZ unit 2."},
        {"SfUnitsNotInKzOrder", sql("UPDATE sf_tbl SET KZId=3-KZId"),
         "The field KZId of the table sf_tbl holds 1 for SF unit 2, after SF unit 1 on KZ unit 2, "
         "where the SF units are numbered on through the KZ units in order (those of KZ unit 1 "
         "first)."},
        {"KzIdGap", sql("UPDATE kz_tbl SET KZId=3 WHERE KZId=2"),
         "The field KZId of the table kz_tbl holds 3, where the KZ units are numbered 1 to 2."},
        {"SfIdGap", sql("UPDATE sf_tbl SET SFId=4 WHERE SFId=2"),
         "The field SFId of the table sf_tbl holds 4, where the SF units are numbered 1 to 2."},
        {"EightKzUnits", sql(fn_CopyRows("kz_tbl", "KZId", {3, 4, 5, 6, 7, 8})),
         "The table kz_tbl holds 8 KZ units, where a project has at most 7."},
        {"SfUnitOnAMissingKzUnit", sql("UPDATE sf_tbl SET KZId=3 WHERE SFId=2"),
         "Rows of the table sf_tbl belong to rows of the table kz_tbl that the file does not "
         "have."},
        {"SfUnitWithoutSlotRows", sql("DELETE FROM sfslot_tbl WHERE SFId=2"),
         "The table sfslot_tbl does not hold the 10 slot rows of SF unit 2."},
        {"SupervisionFactorsWithoutRowIds",
         [](const std::string& path) { return fn_WithoutRowId(path, "svfact_tbl"); },
         "It holds the table svfact_tbl stored WITHOUT ROWID, which a project file never holds."},
        {"Trigger", sql("CREATE TRIGGER t1 AFTER UPDATE ON kz_tbl BEGIN DELETE FROM kz_tbl; END"),
         "It holds a trigger (t1), which a project file never holds."},
        {"KeyLost",
         sql("PRAGMA foreign_keys=OFF; CREATE TABLE copy AS SELECT * FROM kzslot_tbl;"
             "DROP TABLE kzslot_tbl; ALTER TABLE copy RENAME TO kzslot_tbl"),
         "The keys of the table kzslot_tbl are not those of a project file."},
        {"FieldMissing", sql("ALTER TABLE sf_tbl DROP COLUMN SAmpName"),
         "The field SAmpName of the table sf_tbl is missing."},
        {"TextInANumberField",
         sql("PRAGMA ignore_check_constraints=ON; UPDATE sf_tbl SET Ds1='two'"),
         "the field Ds1 of the table sf_tbl holds a value that is not what the program expects."},
        {"NulInAName", sql("UPDATE sf_tbl SET Name=CAST(x'41004200' AS TEXT) WHERE SFId=2"),
         "The field Name of the table sf_tbl holds a text with a NUL character."},
        {"InitialVolumeBelowItsRange", sql("UPDATE kz_tbl SET InitVol3=-22 WHERE KZId=2"),
         "The field InitVol3 of the table kz_tbl holds -22, which is no initial volume (-21 to 0 "
         "dB)."},
        {"ControlInputModuleShortOfAnInput", sql("DELETE FROM cin_tbl WHERE SFId=2 AND TermNo=9"),
         "The table cin_tbl does not hold the 16 control inputs of the module in slot 5 of SF "
         "unit 2, each once."},
    };
    // The keys hold no NULL: the engine refuses one.
    for (const char* table : {"system_tbl", "kz_tbl", "kzslot_tbl", "sf_tbl", "sfslot_tbl"}) {
        const typTableDef& t = gfn_ProjectTable(table);
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            if (f.Type != kFldText && f.Type != kFldMemo &&
                std::find(t.Keys.begin(), t.Keys.end(), f.Name) == t.Keys.end()) {
                cases.push_back({std::string("Null") + table + f.Name,
                                 sql("UPDATE " + std::string(table) + " SET " + f.Name + "=NULL"),
                                 fn_NullWords(table, f.Name)});
            }
        }
    }
    return cases;
}

class LinesFixture : public GateFixture {
  protected:
    // The project of the settings file, with SF control lines under KZId 2.
    std::string LinesFile() {
        const std::string path = NewProject("site.md2", "Site");
        gsb_ExecRaw(path, fn_LinesUnderKzTwo());
        return path;
    }
    // Opens path on the given path with a model read that refuses every file read after the
    // project open before (to which previousSql is done first); gives that project, or none.
    std::string OpenWithARefusingRead(enmGatePath how, const std::string& path,
                                      const std::string& previousSql = "") {
        const auto refuse = [] {
            gfn_DspMsg(0, kMsgUnitsUnusable, kTrue, g_ProjectDb.FileName(), "Refused by the read.",
                       "");
            return int16_t{-2};
        };
        std::string previous;
        if (how == enmGatePath::Startup) {
            gfn_ProjectModel().ReadData = refuse;
            Load(path);
        } else {
            previous = NewProject("previous.md2", "Previous");
            if (!previousSql.empty()) {
                gsb_ExecRaw(previous, previousSql);
            }
            Load(previous);
            gfn_ProjectModel().ReadData = refuse;
            Dialog.Choose(path);
            Window->ItemAction(kMenuFile, 1)->trigger();
        }
        gsb_ResetProjectModel();
        return previous;
    }
    // The read's one refusal shown, the file as it was (before) and the project open before
    // open again.
    void ExpectRefusedByTheRead(const std::string& path, const std::string& before,
                                const std::string& previous) {
        ASSERT_EQ(Shown().size(), 1U) << ::testing::PrintToString(Shown());
        EXPECT_NE(Shown()[0].find("Refused by the read."), std::string::npos) << Shown()[0];
        EXPECT_TRUE(TempFolder::ReadAll(path) == before);
        ExpectPreviousOpen(previous);
    }
    // The project open before, or none at start-up, is open as it was.
    void ExpectPreviousOpen(const std::string& previous) {
        EXPECT_EQ(g_ProjectPath, previous);
        EXPECT_EQ(g_ProjectDb.IsOpen() ? g_ProjectDb.FileName() : "", previous);
        if (!previous.empty()) {
            EXPECT_EQ(g_System.SystemName, "Previous");
            EXPECT_EQ(g_KzUnitTbl.size(), 1U);
        }
    }
};

class LinesUnderKzTwoGateTest
    : public LinesFixture,
      public ::testing::WithParamInterface<std::tuple<typLinesCase, enmGatePath>> {};

// A file refused for any reason stays byte for byte as it was: its SF control lines are moved
// only in a file the program accepted whole, and the user is told once when they are.
TEST_P(LinesUnderKzTwoGateTest, IsRefusedByNameUnchangedOrOpensWithTheLinesMoved) {
    const auto& [c, how] = GetParam();
    const std::string path = LinesFile();
    if (const std::string sql = c.Sql(path); !sql.empty()) {
        gsb_ExecRaw(path, sql);
    }
    const std::string before = TempFolder::ReadAll(path);
    const std::string previous = OpenThrough(how, path);
    if (c.Refusal.empty()) {
        EXPECT_EQ(Shown(), std::vector<std::string>{gfn_SfLinesMovedText("SF unit 2", path)});
        EXPECT_EQ(g_ProjectDb.FileName(), path);
        std::unique_ptr<clsRecordSet> rs;
        EXPECT_EQ(g_ProjectDb.SelectDB(rs, "*", "cin_tbl", "", "KZId<>1 AND SFId<>0", ""),
                  kDbNoRows);
        return;
    }
    ASSERT_EQ(Shown().size(), 1U) << ::testing::PrintToString(Shown());
    EXPECT_NE(Shown()[0].find(path), std::string::npos) << Shown()[0];
    EXPECT_NE(Shown()[0].find(c.Refusal), std::string::npos) << Shown()[0];
    EXPECT_TRUE(TempFolder::ReadAll(path) == before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    ExpectPreviousOpen(previous);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinesUnderKzTwoGateTest,
    ::testing::Combine(::testing::ValuesIn(fn_LinesCases()),
                       ::testing::Values(enmGatePath::Startup, enmGatePath::FileOpen)),
    [](const auto& p) { return std::get<0>(p.param).Name + fn_PathName(std::get<1>(p.param)); });

class LinesReadGateTest : public LinesFixture, public ::testing::WithParamInterface<enmGatePath> {};

// Whatever refuses the file after its lines were moved undoes the move with the open.
TEST_P(LinesReadGateTest, AReadThatRefusesAfterTheMoveLeavesTheFileAsItWas) {
    const std::string path = LinesFile();
    const std::string before = TempFolder::ReadAll(path);
    const std::string previous = OpenWithARefusingRead(GetParam(), path);
    ExpectRefusedByTheRead(path, before, previous);
}

INSTANTIATE_TEST_SUITE_P(Paths, LinesReadGateTest,
                         ::testing::Values(enmGatePath::Startup, enmGatePath::FileOpen),
                         [](const ::testing::TestParamInfo<enmGatePath>& p) {
                             return fn_PathName(p.param);
                         });

// A later version's history of layouts: the program's steps and one more, which brings a file
// to layout 2 by writing the system's explanation. The step is the test's own; the declaration
// of the columns stays the program's, so a file of layout 2 holds what one of layout 1 holds.
int16_t fn_ExplainingStep(clsDataBase& db) {
    return db.RunSchemaScript("UPDATE system_tbl SET ApExpl='Brought forward'");
}
int16_t fn_FailingStep(clsDataBase& db) {
    db.RunSchemaScript("UPDATE system_tbl SET ApExpl='Half brought forward'");
    return kFalse;
}

class LayoutStepGateTest : public LinesFixture, public ::testing::WithParamInterface<enmGatePath> {
  protected:
    void TearDown() override {
        gsb_SetProjectLayout(nullptr);
        LinesFixture::TearDown();
    }
    // The program's history with step after it, to layout 2.
    void UseStep(int16_t (*step)(clsDataBase&)) {
        m_Layout = gfn_ProjectLayout();
        m_Layout.Steps.push_back({2, "fn_LayoutTwoStep", step});
        gsb_SetProjectLayout(&m_Layout);
    }
    // A project file as users hold it today: of the program's layout, without a record of it.
    std::string TodaysFile() {
        const std::string path = NewProject("site.md2", "Site");
        gsb_ExecRaw(path, "DROP TABLE teron_layout");
        return path;
    }
    // Opens path with a project of layout 2 open before it on File > Open.
    static constexpr const char* kLayoutTwoSql = "UPDATE teron_layout SET Version=2";
    std::string Open(const std::string& path) {
        return OpenThrough(GetParam(), path, kLayoutTwoSql);
    }
    // The words of a file of layout 2 to the program of layout 1.
    static constexpr const char* kLaterWords =
        "It was written by a later version of the program, in file layout 2; this version reads "
        "file layouts up to 1 only. Open it with the later version.";

  private:
    typProjectLayout m_Layout;
};

// The next layout's step brings a file users hold today forward as it opens, in the open's
// transaction, before the model reads it; the file then records the next layout, which the
// version before refuses as a later version's.
TEST_P(LayoutStepGateTest, AFileOfTodaysLayoutIsBroughtForwardByTheNextLayoutsStep) {
    const std::string path = TodaysFile();
    UseStep(fn_ExplainingStep);
    ASSERT_EQ(gfn_ExamineProjectFile(path).Layout, 1);
    Open(path);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(g_ProjectDb.FileName(), path);
    EXPECT_EQ(g_System.ApExpl, "Brought forward");
    EXPECT_EQ(gfn_FileLayout(g_ProjectDb), 2);
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    g_ProjectDb.CloseDB();
    const typProjectFileVerdict brought = gfn_ExamineProjectFile(path);
    EXPECT_EQ(brought.Kind, enmProjectFileKind::Current) << brought.Reason;
    EXPECT_EQ(brought.Layout, 2);
    gsb_SetProjectLayout(nullptr);
    const typProjectFileVerdict earlier = gfn_ExamineProjectFile(path);
    EXPECT_EQ(earlier.Kind, enmProjectFileKind::Unusable);
    EXPECT_EQ(earlier.Reason, kLaterWords);
}

// A step that fails undoes what it wrote with the open: the file is named with why, stays as
// it was, and the project open before stays open.
TEST_P(LayoutStepGateTest, AStepThatFailsLeavesTheFileAsItWas) {
    const std::string path = TodaysFile();
    const std::string before = TempFolder::ReadAll(path);
    UseStep(fn_FailingStep);
    const std::string previous = Open(path);
    ASSERT_EQ(Shown().size(), 1U) << ::testing::PrintToString(Shown());
    EXPECT_NE(Shown()[0].find(path), std::string::npos) << Shown()[0];
    EXPECT_NE(Shown()[0].find("It could not be brought to file layout 2 of this version of the "
                              "program, and is left as it was: "),
              std::string::npos)
        << Shown()[0];
    EXPECT_TRUE(TempFolder::ReadAll(path) == before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    ExpectPreviousOpen(previous);
}

// The model's read refusing the file after the step undoes the step with the open.
TEST_P(LayoutStepGateTest, AReadThatRefusesTheFileUndoesTheStep) {
    const std::string path = TodaysFile();
    const std::string before = TempFolder::ReadAll(path);
    UseStep(fn_ExplainingStep);
    const std::string previous = OpenWithARefusingRead(GetParam(), path, kLayoutTwoSql);
    ExpectRefusedByTheRead(path, before, previous);
}

INSTANTIATE_TEST_SUITE_P(Paths, LayoutStepGateTest,
                         ::testing::Values(enmGatePath::Startup, enmGatePath::FileOpen),
                         [](const ::testing::TestParamInfo<enmGatePath>& p) {
                             return fn_PathName(p.param);
                         });

// A diagram whose build of one project meets a list it cannot read, as it does when a reader
// refuses a row of the file.
class RefusingDiagramHost : public RecordingHost {
  public:
    void DspControls() override {
        RecordingHost::DspControls();
        if (g_ProjectDb.FileName() == RefusedFile) {
            std::unique_ptr<clsRecordSet> rs;
            gfn_OpenRows(rs, "gone_tbl", "", "");
        }
    }
    std::string RefusedFile;
};

class DiagramReadGateTest : public LinesFixture,
                            public ::testing::WithParamInterface<enmGatePath> {};

// The diagram's build is the last read of an open: a list it cannot read refuses the file as
// the model's read does, the move of its SF lines is undone with the open, and the file never
// becomes the open project; the project before it is shown again.
TEST_P(DiagramReadGateTest, AListTheDiagramCannotReadUndoesTheMoveAndTheOpen) {
    RefusingDiagramHost host;
    gsb_SetDiagramHost(&host);
    const std::string path = LinesFile();
    const std::string before = TempFolder::ReadAll(path);
    host.RefusedFile = path;
    const std::string previous = OpenThrough(GetParam(), path);
    EXPECT_TRUE(TempFolder::ReadAll(path) == before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    for (const std::string& box : Shown()) {
        EXPECT_EQ(box.find("were brought under KZ unit 1"), std::string::npos) << box;
    }
    ExpectPreviousOpen(previous);
    EXPECT_EQ(Window->Panel(3)->text(), previous.empty() ? "" : "previous.md2");
    // The last build was of the project that stays open, or of none.
    EXPECT_GE(host.Redraws, previous.empty() ? 1 : 3);
    gsb_SetDiagramHost(&Host);
}

INSTANTIATE_TEST_SUITE_P(Paths, DiagramReadGateTest,
                         ::testing::Values(enmGatePath::Startup, enmGatePath::FileOpen),
                         [](const ::testing::TestParamInfo<enmGatePath>& p) {
                             return fn_PathName(p.param);
                         });

// A full disk when the accepted file's lines are to be moved at start-up: the file is named
// with the cause and stays as it was, and the settings file keeps it for the next start, as
// it keeps a busy or read-only one.
TEST_F(GateFixture, AFullDiskAtTheMoveAtStartupKeepsTheProjectInTheSettingsFile) {
    const std::string path = NewProject("site.md2", "Site");
    gsb_ExecRaw(path, fn_LinesUnderKzTwo());
    const std::string before = TempFolder::ReadAll(path);
    gsb_InstallFaultVfs();
    gsb_FillDisk(true);
    Load(path);
    gsb_FillDisk(false);
    gsb_RemoveFaultVfs();
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The project file " + path +
                            " cannot be opened.\rIts control inputs and outputs of SF modules on "
                            "KZ units other than 1 cannot be stored under KZ unit 1, as the "
                            "program keeps them. The disk is full."}));
    EXPECT_FALSE(g_ProjectDb.IsOpen());
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_TRUE(TempFolder::ReadAll(path) == before);
    ASSERT_TRUE(IniFileSave(gfn_IniFilePath()));
    EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), path);
}

// A project that another copy of the program holds: the message names the file and says so,
// and at start-up the settings file keeps naming it for the next start.
TEST_F(GateFixture, ABusyProjectAtStartupIsNamedAndStaysInTheSettingsFile) {
    const std::string site = NewProject("site.md2");
    clsDataBase other;
    ASSERT_EQ(other.OpenDB(site), kTrue);
    Load(site);
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_EQ(Shown()[0], "The project file " + site +
                              " cannot be opened.\rThe file is in use by another program or "
                              "by another copy of this program.");
    EXPECT_FALSE(g_ProjectDb.IsOpen());
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_FALSE(Window->ItemAction(kMenuFile, 4)->isEnabled());
    ASSERT_TRUE(IniFileSave(gfn_IniFilePath()));
    EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), site);
}

// The line of a message that begins with start, "" when none does.
std::string fn_LineStarting(const std::string& text, const std::string& start) {
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\r', from), text.size());
        const std::string line = text.substr(from, end - from);
        if (line.starts_with(start)) {
            return line;
        }
        from = end + 1;
    }
    return "";
}

// A project stored as UTF-16 is refused with the command that makes a copy the program reads.
// Run in a shell as the message gives it, with the file for FILE and a new name for COPY.md2,
// the command makes a file that File, Open opens, every row of the project as it was.
TEST_F(GateFixture, TheCommandTheUtf16MessageGivesMakesACopyThatOpensWhole) {
    const std::string original = NewProject("original.md2", "Site");
    const std::string path = Folder.File("site.md2");
    std::filesystem::copy_file(original, path);
    fn_StoredAsUtf16(path);
    OpenThrough(enmGatePath::FileOpen, path);
    ASSERT_EQ(Shown().size(), 1U);
    std::string command = fn_LineStarting(Shown()[0], "sqlite3 ");
    ASSERT_NE(command, "") << Shown()[0];
    Presenter.Boxes.clear();
    const std::string copy = Folder.File("site-utf8.md2");
    const auto put = [&command](const std::string& word, const std::string& value) {
        const std::size_t at = command.find(word);
        ASSERT_NE(at, std::string::npos) << command;
        command.replace(at, word.size(), "'" + value + "'");
    };
    put("COPY.md2", copy);
    put("FILE", path);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    Dialog.Choose(copy);
    Window->ItemAction(kMenuFile, 1)->trigger();
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    ASSERT_EQ(g_ProjectDb.FileName(), copy);
    const std::string rows = gfn_ProjectDump();
    Dialog.Choose(original);
    Window->ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(g_ProjectDb.FileName(), original);
    EXPECT_EQ(rows, gfn_ProjectDump());
}

}  // namespace

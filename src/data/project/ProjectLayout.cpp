#include "data/project/ProjectLayout.h"

#include <strings.h>

#include <algorithm>
#include <memory>

#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/clsDataBase.h"
#include "data/db/clsRecordSet.h"
#include "data/project/ConvertProject.h"
#include "data/project/GateWords.h"
#include "data/project/ProjectDeclarations.h"
#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"
#include "platform/Seam.h"

namespace {

// Layout 1: the fields that later versions added to three tables, always all three, in the
// order of the older conversion.
int16_t fn_OlderFields(clsDataBase& db) {
    const int16_t r1 = gfn_RmSwAddDataFldEN(db);
    const int16_t r2 = gfn_ServeranceAddDataFldEN(db);
    const int16_t r3 = gfn_CtrInAddDataFldEN(db);
    return r1 == kTrue && r2 == kTrue && r3 == kTrue ? kTrue : kFalse;
}

const typProjectLayout kProgramLayout = {{
    {1, "sb_ConvFileEN", fn_OlderFields},
}};

// The program keeps its own history; tests put one with a step of their own here.
clsSeam<const typProjectLayout*> g_Layout{
    kSeamAtStart,
    {"gsb_SetProjectLayout", "gfn_ProjectLayout"},
    &kProgramLayout,
    [](const typProjectLayout* const& layout) { return layout == &kProgramLayout; }};

// The names of the table's fields in the file, in file order (empty without the table).
std::vector<std::string> fn_FileFields(clsDataBase& db, const std::string& table) {
    std::vector<std::string> names;
    std::unique_ptr<clsRecordSet> rs;
    if (db.SelectDB(rs, "name", "pragma_table_info('" + table + "')", "", "", "cid") == kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            names.push_back(rs->Fields(0).AsText());
        }
    }
    return names;
}

bool fn_Has(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return strcasecmp(n.c_str(), name.c_str()) == 0;
    });
}

// What a field added to a file holds in every row it had: what the program stores for nothing.
std::string fn_NothingValue(const typFieldDef& f) {
    if (f.Type != kFldText && f.Type != kFldMemo) {
        return "0";
    }
    return f.MayBeEmpty ? "NULL" : "''";
}

// The table's fields that layout brought, checked to be its last fields up to that layout: the
// engine adds a field at the end of a table, and the program's adds name no fields.
std::vector<typFieldDef> fn_LayoutFields(const std::string& table, int16_t layout) {
    std::vector<typFieldDef> added;
    for (const typFieldDef& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        if (f.Layout == layout) {
            added.push_back(f);
        } else if (f.Layout < layout && !added.empty()) {
            throw RuntimeFault(kFaultInternal, "The fields of layout " + std::to_string(layout) +
                                                   " of " + table + " are not its last ones.");
        }
    }
    return added;
}

void fn_RefuseForward(clsDataBase& db, const std::string& why) {
    gfn_DspMsg(
        0, kMsgFileCannotOpen, kTrue, db.FileName(),
        gfn_GateWords(enmGateWords::LayoutNotForward, {std::to_string(gfn_CurrentLayout()), why}),
        "");
}

}  // namespace

const typProjectLayout& gfn_ProjectLayout() {
    return *g_Layout.Get();
}

void gsb_SetProjectLayout(const typProjectLayout* layout) {
    g_Layout.Fill(layout != nullptr ? layout : &kProgramLayout);
}

int16_t gfn_CurrentLayout() {
    const auto& steps = gfn_ProjectLayout().Steps;
    return steps.empty() ? int16_t{0} : steps.back().To;
}

std::string gfn_LayoutTableDeclaration() {
    return std::string("CREATE TABLE ") + kLayoutTable + " (Version INTEGER NOT NULL)";
}

int16_t gfn_RecordLayout(clsDataBase& db, int16_t layout) {
    const std::string made = fn_FileFields(db, kLayoutTable).empty()
                                 ? gfn_LayoutTableDeclaration() + ";"
                                 : std::string("DELETE FROM ") + kLayoutTable + ";";
    return db.RunSchemaScript(made + "INSERT INTO " + kLayoutTable + " VALUES (" +
                              std::to_string(layout) + ")");
}

int32_t gfn_FileLayout(clsDataBase& db) {
    if (fn_FileFields(db, kLayoutTable).empty()) {
        return 1;
    }
    std::unique_ptr<clsRecordSet> rs;
    if (db.SelectDB(rs, "Version", kLayoutTable, "", "", "") != kDbDone || rs->IsEOF()) {
        return -1;
    }
    return rs->Fields(0).AsLong();
}

int16_t gfn_AddLayoutFields(clsDataBase& db, const std::string& table, int16_t layout) {
    const std::vector<typFieldDef> added = fn_LayoutFields(table, layout);
    const std::vector<std::string> have = fn_FileFields(db, table);
    const bool present = std::any_of(added.begin(), added.end(),
                                     [&](const typFieldDef& f) { return fn_Has(have, f.Name); });
    if (have.empty() || present) {
        // As adding a field to a missing table, or a field the table already has.
        gfn_DspMsg(99, static_cast<int16_t>(1001 + kSchemaCreateField), kTrue, table, "", "");
        return kFalse;
    }
    std::string script;
    std::string sets;
    for (const typFieldDef& f : added) {
        script += "ALTER TABLE " + gfn_QuoteIdent(table) + " ADD COLUMN " +
                  gfn_ColumnDefinition(f.Name, f.Type, f.Size) + ";";
        if (fn_NothingValue(f) != "NULL") {
            sets +=
                (sets.empty() ? " SET " : ", ") + gfn_QuoteIdent(f.Name) + "=" + fn_NothingValue(f);
        }
    }
    if (!sets.empty()) {
        script += "UPDATE " + gfn_QuoteIdent(table) + sets;
    }
    return script.empty() ? kTrue : db.RunSchemaScript(script);
}

int16_t gfn_BringLayoutForward(clsDataBase& db, int16_t from) {
    if (db.BeginTrans() != kTrue) {
        return kFalse;
    }
    bool made = true;
    for (const typLayoutStep& step : gfn_ProjectLayout().Steps) {
        if (made && step.To > from) {
            made = gfn_Guard(step.Name, kFalse, [&] { return step.Run(db); }) == kTrue;
        }
    }
    if (made && gfn_RecordLayout(db, gfn_CurrentLayout()) == kTrue && db.CommitTrans() == kTrue) {
        return kTrue;
    }
    db.Rollback();
    return kFalse;
}

typKeyedRead gfn_ReadBroughtForward(const std::function<int16_t()>& read, clsDataBase& db) {
    const int32_t layout = gfn_FileLayout(db);
    if (layout == gfn_CurrentLayout()) {
        return gfn_ReadKeyingSfTerminals(read, db);
    }
    // The open check accepted the file; one put under its name since is refused as it would.
    if (layout < 0 || layout > gfn_CurrentLayout()) {
        gfn_DspMsg(0, kMsgFileCannotOpen, kTrue, db.FileName(),
                   layout < 0 ? gfn_GateWords(enmGateWords::LayoutUnread, {kLayoutTable})
                              : gfn_GateWords(
                                    enmGateWords::LaterLayout,
                                    {std::to_string(layout), std::to_string(gfn_CurrentLayout())}),
                   "");
        return {enmKeyedRead::Refused, false};
    }
    if (db.BeginTrans() != kTrue ||
        gfn_BringLayoutForward(db, static_cast<int16_t>(layout)) != kTrue) {
        const int failed = db.LastErrorCode();
        if (db.InTransaction()) {
            db.Rollback();
        }
        fn_RefuseForward(db, gfn_DbWriteWords(failed));
        return {enmKeyedRead::NotMoved, false};
    }
    // What the file was brought to is undone with the open whatever ends it before the commit.
    typKeyedRead result;
    try {
        result = gfn_ReadKeyingSfTerminals(read, db);
    } catch (...) {
        db.Rollback();
        throw;
    }
    if (result.Result != enmKeyedRead::Read) {
        db.Rollback();
        return result;
    }
    if (db.CommitTrans() != kTrue) {
        const int failed = db.LastErrorCode();
        db.Rollback();
        fn_RefuseForward(db, gfn_DbWriteWords(failed));
        return {enmKeyedRead::NotMoved, true};
    }
    // A file kept under version control shows changed after it was only opened.
    gsb_LogDbFailureText("gfn_ReadBroughtForward: " + db.FileName() + ": brought from layout " +
                             std::to_string(layout) + " to layout " +
                             std::to_string(gfn_CurrentLayout()),
                         0);
    return result;
}

int16_t gfn_BringCopyForward(const std::string& path, std::string& reason) {
    clsDataBase db;
    if (db.OpenDB(path) != kTrue) {
        reason = gfn_DbFileWords(db.LastOpenCode());
        return kFalse;
    }
    const int32_t layout = gfn_FileLayout(db);
    bool made = layout >= gfn_CurrentLayout() ||
                gfn_BringLayoutForward(db, static_cast<int16_t>(layout)) == kTrue;
    if (!made) {
        reason = gfn_GateWords(
            enmGateWords::LayoutNotForward,
            {std::to_string(gfn_CurrentLayout()), gfn_DbWriteWords(db.LastErrorCode())});
    }
    if (db.CloseDB() != kTrue && made) {
        made = false;
        reason = gfn_DbWriteWords(db.LastErrorCode());
    }
    return made ? kTrue : kFalse;
}

#include "data/project/ConvertProject.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/project/CreateFld.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"

namespace {

std::string fn_Join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i > 0 ? sep : "") + parts[i];
    }
    return out;
}

// Adds the Long fields to the table and sets them to 0 in every row, one update per row,
// named by the row's full primary key, in key order.
int16_t fn_AddZeroFields(clsDataBase& db, const std::string& table,
                         const std::vector<typFieldDef>& added) {
    int16_t count = 0;
    for (const auto& f : added) {
        gsb_SetCreateFld(f.Name, f.Type, f.Size, count);
    }
    if (db.AddField(table, g_CreateFldName, g_CreateFldType, g_CreateFldSize, count) != kTrue) {
        return kFalse;
    }
    const auto& keys = gfn_ProjectTable(table).Keys;
    std::unique_ptr<clsRecordSet> rs;
    const int16_t read = db.SelectDB(rs, "*", table, "", "", fn_Join(keys, ","));
    if (read == kDbNoRows) {
        return kTrue;
    }
    if (read != kDbDone) {
        return kFalse;
    }
    std::vector<std::string> sets;
    for (const auto& f : added) {
        sets.push_back(f.Name + "=0");
    }
    const std::string setText = fn_Join(sets, ",");
    for (; !rs->IsEOF(); rs->MoveNext()) {
        std::vector<std::string> where;
        for (const auto& k : keys) {
            where.push_back(k + "=" + std::to_string(rs->Fields(k).AsLong()));
        }
        if (db.UpdateDB(table, setText, fn_Join(where, " AND ")) != kDbDone) {
            return kFalse;
        }
    }
    return kTrue;
}

// The fields a conversion adds: the last fields of the current table from the first one
// named, so that a converted table ends exactly as a new one.
std::vector<typFieldDef> fn_FieldsFrom(const std::string& table, const std::string& first) {
    auto fields = gfn_ExpandColumns(gfn_ProjectTable(table).Columns);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Name == first) {
            return {fields.begin() + static_cast<std::ptrdiff_t>(i), fields.end()};
        }
    }
    throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
}

int16_t fn_Convert(const char* procName, clsDataBase& db, const std::string& table,
                   const std::string& firstAdded) {
    return gfn_Guard(procName, kFalse,
                     [&] { return fn_AddZeroFields(db, table, fn_FieldsFrom(table, firstAdded)); });
}

bool fn_FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void fn_RemoveCopy(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
}

// Copies and converts; on failure reason says why, unless a message already did.
bool fn_CopyAndConvert(const std::string& oldPath, const std::string& newPath,
                       std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::copy_file(oldPath, newPath, std::filesystem::copy_options::none, ec)) {
        reason = "The copy " + newPath + " cannot be made: " + ec.message();
        return false;
    }
    clsDataBase db;
    bool ok = db.OpenDB(newPath) == kTrue;
    if (ok) {
        ok = sb_ConvFileEN(db) == kTrue;
        if (!ok) {
            reason = db.LastError();
        }
    } else {
        reason = "The copy " + newPath + " cannot be opened.";
    }
    if (db.CloseDB() != kTrue && ok) {
        ok = false;
        reason = db.LastError();
    }
    if (!ok) {
        fn_RemoveCopy(newPath);
    }
    return ok;
}

}  // namespace

namespace {

// The tables later versions extended, each with the first field they added.
constexpr std::pair<const char*, const char*> kRmSwLater{"rmsw_tbl", "TimeoutPass"};
constexpr std::pair<const char*, const char*> kSvFactLater{"svfact_tbl", "ExtFaultCin1"};
constexpr std::pair<const char*, const char*> kCinLater{"cin_tbl", "CinFaultCheck"};

}  // namespace

int16_t gfn_RmSwAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_RmSwAddDataFldEN", db, kRmSwLater.first, kRmSwLater.second);
}

int16_t gfn_ServeranceAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_ServeranceAddDataFldEN", db, kSvFactLater.first, kSvFactLater.second);
}

int16_t gfn_CtrInAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_CtrInAddDataFldEN", db, kCinLater.first, kCinLater.second);
}

bool gfn_IsLaterField(const std::string& table, const std::string& field) {
    for (const auto& [name, first] : {kRmSwLater, kSvFactLater, kCinLater}) {
        if (table != name) {
            continue;
        }
        for (const auto& f : fn_FieldsFrom(table, first)) {
            if (f.Name == field) {
                return true;
            }
        }
    }
    return false;
}

int16_t sb_ConvFileEN(clsDataBase& db) {
    return gfn_Guard("sb_ConvFileEN", kFalse, [&] {
        if (db.BeginTrans() != kTrue) {
            return kFalse;
        }
        const int16_t r1 = gfn_RmSwAddDataFldEN(db);
        const int16_t r2 = gfn_ServeranceAddDataFldEN(db);
        const int16_t r3 = gfn_CtrInAddDataFldEN(db);
        if (r1 == kTrue && r2 == kTrue && r3 == kTrue && db.CommitTrans() == kTrue) {
            return kTrue;
        }
        db.Rollback();
        return kFalse;
    });
}

std::string gfn_FreeMd2Name(const std::string& oldPath) {
    const size_t slash = oldPath.find_last_of('/');
    const size_t dot = oldPath.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExt ? oldPath.substr(0, dot) : oldPath;
    std::string candidate = stem + ".md2";
    for (int n = 2; fn_FileExists(candidate); ++n) {
        candidate = stem + "(" + std::to_string(n) + ").md2";
    }
    return candidate;
}

int16_t gfn_ConvOlderProject(const std::string& oldPath, const std::string& newPath) {
    if (gfn_CheckProjectFile(oldPath) != kTrue) {
        return kFalse;
    }
    std::string reason;
    if (fn_CopyAndConvert(oldPath, newPath, reason)) {
        return kTrue;
    }
    gfn_DspMsg(0, kMsgConvFailed, kTrue, oldPath, reason, "");
    return kFalse;
}

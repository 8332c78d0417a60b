#include "data/model/DefaultNames.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

#include "data/app/Guard.h"
#include "data/model/Checked.h"
#include "data/model/Lookups.h"
#include "data/model/TableIo.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/tables/CtrTables.h"
#include "data/tables/TableFrame.h"

namespace {

bool BeginsWith(const std::string& name, std::string_view prefix) {
    return name.starts_with(prefix);
}

constexpr std::string_view kStandby = "StandbyAmp-";
constexpr std::string_view kZone = "Zone-";

// Whether text is count decimal numbers joined by "-", each written as the default names
// write it (std::to_string of a number that is never negative: digits only, no leading zero).
// "OUTPTN--5" is no default name: the numbers of items are never below 0.
bool IsNumberRun(std::string_view text, int count) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (p == end || *p++ != '-')) {
            return false;
        }
        if (p == end || *p < '0' || *p > '9') {
            return false;
        }
        int32_t value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc() || std::string_view(p, next) != std::to_string(value)) {
            return false;
        }
        p = next;
    }
    return p == end;
}

// Whether name is a default name of the prefix as the program writes one: the prefix alone
// (a new item's record, not numbered yet) or the prefix and its numbers ("SW-2-1-12" for a
// key, "RM-3" for the others). "RM-1 Lobby" begins with the prefix, but the user typed it.
bool IsDefaultFormOf(const std::string& name, std::string_view prefix) {
    if (!BeginsWith(name, prefix)) {
        return false;
    }
    const std::string_view numbers = std::string_view(name).substr(prefix.size());
    return numbers.empty() || IsNumberRun(numbers, prefix == "SW-" ? 3 : 1);
}

// Whether a name counts as the default name of the prefix's items.
bool IsDefaultName(const std::string& prefix, const std::string& name) {
    if (prefix == kStandby || prefix == kZone) {
        return IsDefaultFormOf(name, kStandby) || IsDefaultFormOf(name, kZone);
    }
    return IsDefaultFormOf(name, prefix);
}

// Applies name(row, position from 1) to the first count rows.
template <class Row, class Name>
void RenameRows(const char* procName, std::vector<Row>& rows, int16_t count, Name name) {
    gsb_Guard(procName, [&] {
        const int32_t n = gfn_ScanCount(count);
        for (int32_t i = 0; i < n; ++i) {
            Row& row = gfn_At(rows, i);
            row.Name = name(row, i + 1);
        }
    });
}

}  // namespace

std::string gfn_GetDefNm(const std::string& prefix, int32_t number1, int32_t number2,
                         const std::string& name, int32_t number3, int32_t number4) {
    if (prefix == "Slot-") {
        return prefix + std::to_string(number2);
    }
    static constexpr std::array<std::string_view, 7> kKnown = {"RM-", "SW-",  "Ain-", kStandby,
                                                               kZone, "Cin-", "Cout-"};
    bool known = false;
    for (std::string_view p : kKnown) {
        known = known || prefix == p;
    }
    if (!known) {
        return {};
    }
    if (!IsDefaultName(prefix, name)) {
        return name;
    }
    if (prefix == "SW-") {
        return prefix + std::to_string(number2) + "-" + std::to_string(number3) + "-" +
               std::to_string(number4);
    }
    if (prefix == "Ain-") {
        return prefix + std::to_string(number2);
    }
    return prefix + std::to_string(number1);
}

void gsb_SetDefRMNm(std::vector<typRm>& rows, int16_t count) {
    RenameRows("gsb_SetDefRMNm", rows, count,
               [](const typRm& r, int32_t pos) { return gfn_GetDefNm("RM-", pos, 0, r.Name); });
}

bool gfn_SetDefSWName(typRmSw& key) {
    if (key.Function != 0 && key.Name.empty()) {
        key.Name = gfn_GetDefNm("SW-", 0, key.KZSlotNo, "SW-", key.RMNo, key.SWNo);
        return true;
    }
    if (key.Function == 0 && !key.Name.empty()) {
        key.Name.clear();
        return true;
    }
    return false;
}

void gsb_SetDefRMSWNm(std::vector<typRmSw>& rows, int16_t count) {
    RenameRows("gsb_SetDefRMSWNm", rows, count, [](const typRmSw& r, int32_t) {
        return gfn_GetDefNm("SW-", 0, r.KZSlotNo, r.Name, r.RMNo, r.SWNo);
    });
}

void gsb_SetDefMusicNm(std::vector<typMusic>& rows, int16_t count) {
    RenameRows("gsb_SetDefMusicNm", rows, count, [](const typMusic& r, int32_t) {
        return gfn_GetDefNm("Ain-", 0, r.KZSlotNo, r.Name);
    });
}

void gsb_SetDefAmpNm(std::vector<typAmp>& rows, int16_t count) {
    int32_t standby = 1;
    int32_t ordinary = 1;
    RenameRows("gsb_SetDefAmpNm", rows, count, [&](const typAmp& r, int32_t) {
        if (r.StandbyFlg == 1) {
            return gfn_GetDefNm(std::string(kStandby), standby++, 0, r.Name);
        }
        return gfn_GetDefNm(std::string(kZone), ordinary++, 0, r.Name);
    });
}

void gsb_SetDefOutZoneNm(std::vector<typOutZone>& zones, int16_t count,
                         const std::vector<typAmp>& amps, int16_t ampCount) {
    int32_t ampNo = 0;
    RenameRows("gsb_SetDefOutZoneNm", zones, count, [&](const typOutZone& z, int32_t) {
        const int32_t no = gfn_GetAmpNoEX(amps, ampCount, z.SFId, z.SFSlotNo, 0);
        if (no != 0) {
            ampNo = no;
        }
        return gfn_GetDefNm(std::string(kZone), ampNo, 0, z.Name);
    });
}

namespace {

// A terminal row as the renumbering reads it.
struct typTerminalName {
    int64_t RowId = 0;
    int32_t KZId = 0;
    DbValue Stored;    // the name's cell as stored
    std::string Name;  // as the table's select reads it
};

// How one kind of terminal is renumbered: its table, the names its select, reader, update and
// writer report under, and their messages.
struct typTerminalKind {
    const char* Proc;
    const char* Table;
    const char* Prefix;
    const char* SelectProc;
    const char* ReadProc;
    int16_t ReadMsg;
    const char* UpdateProc;
    int16_t WriteMsg;
};

// Reads the rowid, unit and name of every row of the kind's table in key order, as its select
// reads them (a damaged value is reported the same way and fails the read); the rows read, or
// none after a failure, logged under message 99/ReadMsg.
void fn_ReadTerminalNames(const typTerminalKind& kind, std::vector<typTerminalName>& rows) {
    const int16_t read = gfn_Guard(kind.ReadProc, int16_t{kDbFailure}, [&]() -> int16_t {
        bool reading = false;
        try {
            const int16_t r = gfn_EachRowOf("rowid,KZId,Name", kind.Table, "", kCtrOrder,
                                            [&](const clsRecordSet& rs) {
                                                reading = true;
                                                typTerminalName& t = rows.emplace_back();
                                                t.RowId = rs.Fields(0).AsLong();
                                                t.KZId = gfn_ReadLong(rs.Fields(1));
                                                t.Stored = rs.Fields(2);
                                                t.Name = gfn_ReadText(t.Stored, enmReadKind::Text);
                                            });
            if (r != kDbDone) {
                return r;
            }
        } catch (const std::exception& e) {
            gsb_ReportSelectThrew(kind.SelectProc, kind.Table, reading, e);
            return kDbFailure;
        }
        if (rows.size() > INT16_MAX) {
            gsb_ReportFailure(kind.SelectProc, RuntimeFault(kFaultOverflow, "Overflow"));
            return kDbFailure;
        }
        return kDbDone;
    });
    if (read != kDbDone) {
        rows.clear();
        if (read == kDbFailure) {
            gsb_LogTableError(kind.ReadMsg, 0);
        }
    }
}

// Names every terminal of the kind by its number within its KZ unit. Only a name whose stored
// form changes is written, by its row; a row left as it is counts as reached and as a write
// done, as the row writer counts it. A failed write does not stop the others: one report for
// all of them is logged under message 99/WriteMsg, and the result is -2.
int16_t RenumberTerminals(const typTerminalKind& kind) {
    return gfn_Guard(kind.Proc, int16_t{0}, [&]() -> int16_t {
        std::vector<typTerminalName> rows;
        fn_ReadTerminalNames(kind, rows);
        bool failed = false;
        int32_t number = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const typTerminalName& row = rows[i];
            number = (i > 0 && row.KZId == rows[i - 1].KZId) ? number + 1 : 1;
            const DbValue bound = gfn_BindText(gfn_GetDefNm(kind.Prefix, number, 0, row.Name),
                                               enmWriteForm::QuotedText);
            const bool nul = bound.IsText() && bound.AsText().find('\0') != std::string::npos;
            if (bound.SameAs(row.Stored) && !nul) {
                g_ProjectDb.CountUnchangedRow();
                continue;
            }
            const int16_t r = gfn_Guard(kind.UpdateProc, int16_t{kDbFailure}, [&] {
                return g_ProjectDb.UpdateShape(kind.Table, typSqlShape{"Name=?", {bound}},
                                               typSqlShape{"rowid=?", {DbValue::Long(row.RowId)}});
            });
            failed = failed || r == kDbFailure;
        }
        if (failed) {
            gsb_LogTableError(kind.WriteMsg, 1);
            g_DbErrFlag = 1;
            return -2;
        }
        return 0;
    });
}

}  // namespace

int16_t gsb_SetDefCinNm() {
    return RenumberTerminals({"gsb_SetDefCinNm", "cin_tbl", "Cin-", "gfn_CtrInSelectRs",
                              "gfn_ReadCIn", 200, "gfn_CtrInUpDateRs", 201});
}

int16_t gsb_SetDefCoutNm() {
    return RenumberTerminals({"gsb_SetDefCoutNm", "cout_tbl", "Cout-", "gfn_CtrOutSelectRs",
                              "gfn_ReadCout", 210, "gfn_CtrOutUpDateRs", 211});
}

std::string gfn_GetPtnNm(int16_t kind, std::string& name, int32_t Use, int32_t /*KZId*/,
                         int32_t number) {
    static constexpr std::array<std::string_view, 10> kPrefix = {
        "OUTPTN-", "INTPTN-", "EVPTN-",   "BASEPTN-",  "VOLPTN-",
        "EMRPTN-", "SAVPF-",  "DAYPROG-", "WEEKPROG-", "HOLIDAYPROG-"};
    if (Use == 0) {
        name.clear();
        return {};
    }
    const std::string_view prefix =
        kind >= 0 && kind < static_cast<int16_t>(kPrefix.size()) ? kPrefix[kind] : "";
    // The rule of every default name: an empty name, the prefix alone or the prefix and a
    // number follow the item's number; "OUTPTN-Bell" is the user's.
    if (!name.empty() && !IsDefaultFormOf(name, prefix)) {
        return name;
    }
    name = std::string(prefix) + std::to_string(number);
    return name;
}

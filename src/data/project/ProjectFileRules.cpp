#include "data/project/ProjectFileRules.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "data/app/CodeWords.h"
#include "data/db/DbFileWords.h"
#include "data/db/clsDataBase.h"
#include "data/model/TopologyCheck.h"
#include "data/project/ConvertProject.h"
#include "data/project/GateWords.h"

namespace {

std::string fn_Col(const typFieldDef& f) {
    return "\"" + f.Name + "\"";
}

// ---- Field rules ---------------------------------------------------------------------------

// A number column holds numbers within its type's range (or nothing). A reader meets any
// other value only as a failure in the middle of its work.
std::string fn_NumberCondition(const typFieldDef& f) {
    const std::string col = fn_Col(f);
    const std::string number = col + " IS NULL OR (typeof(" + col + ") IN ('integer','real')";
    switch (f.Type) {
        case kFldByte:
            return number + " AND " + col + " BETWEEN 0 AND 255)";
        case kFldBoolean:
        case kFldInteger:
            return number + " AND " + col + " BETWEEN -32768 AND 32767)";
        case kFldLong:
            return number + " AND " + col + " BETWEEN -2147483648 AND 2147483647)";
        case kFldCurrency:
        case kFldSingle:
        case kFldDouble:
            return number + ")";
        default:
            return "";
    }
}

// Only integers within the range of an integer type, and integers and reals in the others,
// surely meet the condition.
bool fn_NumberMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    if (cell.Type == SQLITE_NULL) {
        return false;
    }
    switch (f.Type) {
        case kFldByte:
            return cell.Type != SQLITE_INTEGER || cell.Int < 0 || cell.Int > 255;
        case kFldBoolean:
        case kFldInteger:
            return cell.Type != SQLITE_INTEGER || cell.Int < -32768 || cell.Int > 32767;
        case kFldLong:
            return cell.Type != SQLITE_INTEGER || cell.Int < INT32_MIN || cell.Int > INT32_MAX;
        case kFldCurrency:
        case kFldSingle:
        case kFldDouble:
            return cell.Type != SQLITE_INTEGER && cell.Type != SQLITE_FLOAT;
        default:
            return false;
    }
}

std::string fn_NumberWords(const typTableDef& t, const typFieldDef& f, const std::string&) {
    return gfn_Words(enmWords::FieldValueDamaged, {f.Name, t.Name});
}

bool fn_IsWholeNumber(const typFieldDef& f) {
    return f.Type == kFldByte || f.Type == kFldBoolean || f.Type == kFldInteger ||
           f.Type == kFldLong;
}

// A whole-number column holds whole numbers: the program writes nothing else there. Its
// declared type stores a whole real (7.0) as the integer 7, so only a number with a fraction
// (1.5) stays a real, which the readers would round while the program's statements compare it
// exactly: pattern 1.5 would show as pattern 2, and no search for pattern 2 would find it.
std::string fn_WholeCondition(const typFieldDef& f) {
    if (!fn_IsWholeNumber(f)) {
        return "";
    }
    const std::string col = fn_Col(f);
    return "typeof(" + col + ") <> 'real' OR " + col + " = CAST(" + col + " AS INTEGER)";
}

bool fn_WholeMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    return fn_IsWholeNumber(f) && cell.Type == SQLITE_FLOAT;
}

std::string fn_WholeWords(const typTableDef& t, const typFieldDef& f, const std::string&) {
    return gfn_Words(enmWords::FieldNotWhole, {f.Name, t.Name});
}

bool fn_IsText(const typFieldDef& f) {
    return f.Type == kFldText || f.Type == kFldMemo;
}

// A text column holds texts (or nothing): the program binds every value of one as a text, and
// the column's text affinity stores even a number typed as a name as a text. A reader takes
// any other value for damage, so every save of the row's dialog would fail.
std::string fn_TextTypeCondition(const typFieldDef& f) {
    return fn_IsText(f) ? "typeof(" + fn_Col(f) + ") IN ('text','null')" : "";
}

bool fn_TextTypeMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    return fn_IsText(f) && cell.Type != SQLITE_TEXT && cell.Type != SQLITE_NULL;
}

std::string fn_TextTypeWords(const typTableDef& t, const typFieldDef& f, const std::string&) {
    return gfn_Words(enmWords::FieldNotText, {f.Name, t.Name});
}

// A text holds no NUL character: no text the program takes in can hold one, and a reader
// that meets one takes the text for damage.
std::string fn_NulCondition(const typFieldDef& f) {
    return fn_IsText(f) ? "instr(CAST(" + fn_Col(f) + " AS BLOB), x'00') = 0" : "";
}

bool fn_NulMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    if (!fn_IsText(f) || cell.Type == SQLITE_NULL) {
        return false;
    }
    return cell.Type != SQLITE_TEXT ||
           std::memchr(cell.Bytes.data(), 0, cell.Bytes.size()) != nullptr;
}

std::string fn_NulWords(const typTableDef& t, const typFieldDef& f, const std::string&) {
    return gfn_Words(enmWords::FieldTextWithNul, {f.Name, t.Name});
}

int16_t fn_TextSize(const typFieldDef& f) {
    return f.Size > 0 ? f.Size : int16_t{255};
}

// No more characters than the field holds. The engine checks that on every write of the row,
// but not on a read-only connection, so a longer text would make every save of the row fail.
std::string fn_LengthCondition(const typFieldDef& f) {
    if (f.Type != kFldText) {
        return "";
    }
    return fn_Col(f) + " IS NULL OR length(" + fn_Col(f) + ") <= " + std::to_string(fn_TextSize(f));
}

// A text of no more bytes than the field holds characters has no more characters.
bool fn_LengthMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    if (f.Type != kFldText || cell.Type == SQLITE_NULL) {
        return false;
    }
    return cell.Type != SQLITE_TEXT || cell.Bytes.size() > static_cast<size_t>(fn_TextSize(f));
}

std::string fn_LengthWords(const typTableDef& t, const typFieldDef& f, const std::string&) {
    return gfn_Words(enmWords::FieldTextTooLong, {f.Name, t.Name, std::to_string(fn_TextSize(f))});
}

// A value a window writes, where the field's declaration lists them (typAllowedValues): an
// on/off field holds 0 or 1, a choice one of its values, a date or time its digits. A download
// sends the rest to the unit as it is stored, and the windows would show it as some other value.
std::string fn_AllowedCondition(const typFieldDef& f) {
    const std::string col = fn_Col(f);
    switch (f.Allowed.Kind) {
        case enmAllowedKind::List: {
            std::string list;
            for (const int32_t v : f.Allowed.List) {
                list += (list.empty() ? "" : ",") + std::to_string(v);
            }
            return col + " IS NULL OR " + col + " IN (" + list + ")";
        }
        case enmAllowedKind::Digits: {
            std::string forms;
            for (const int16_t n : f.Allowed.Digits) {
                std::string glob;
                for (int16_t k = 0; k < n; ++k) {
                    glob += "[0-9]";
                }
                forms += (forms.empty() ? "" : " OR ") + col + " GLOB '" + glob + "'";
                if (f.Allowed.Blanks) {
                    forms += " OR " + col + " = '" + std::string(static_cast<size_t>(n), ' ') + "'";
                }
            }
            return col + " IS NULL OR " + forms;
        }
        default:
            return "";
    }
}

bool fn_AllowedMayBreak(const typFieldDef& f, const typCheckCell& cell) {
    switch (f.Allowed.Kind) {
        case enmAllowedKind::List:
            return cell.Type != SQLITE_NULL &&
                   (cell.Type != SQLITE_INTEGER || !gfn_NumberAllowed(f.Allowed, cell.Int));
        case enmAllowedKind::Digits:
            return cell.Type != SQLITE_NULL &&
                   (cell.Type != SQLITE_TEXT || !gfn_TextAllowed(f.Allowed, cell.Bytes));
        default:
            return false;
    }
}

std::string fn_AllowedWords(const typTableDef& t, const typFieldDef& f, const std::string& value) {
    if (f.Allowed.Kind == enmAllowedKind::Digits) {
        return gfn_GateWords(enmGateWords::TextNotDigits,
                             {f.Name, t.Name, value, f.Allowed.Example});
    }
    std::vector<std::string> list;
    for (const int32_t v : f.Allowed.List) {
        list.push_back(std::to_string(v));
    }
    return gfn_GateWords(enmGateWords::ValueNotListed,
                         {f.Name, t.Name, value, gfn_ListWords(list)});
}

// ---- Row rules -----------------------------------------------------------------------------

const std::string& fn_Cell(const typCheckRows& rows, size_t col) {
    return rows.at(0).at(col);
}

// The words of a cell that holds the number of a text (a query puts it there so that the
// words of the rule's table stay beside its SQL).
std::string fn_CellWords(const typCheckRows& rows, size_t col) {
    return gfn_Words(static_cast<enmWords>(std::stoi(fn_Cell(rows, col))));
}

// A text's number as an SQL literal.
std::string fn_WordsSql(enmWords words) {
    return std::to_string(static_cast<int>(words));
}

// "slot 3 of SF unit 2"
std::string fn_SlotWords(const std::string& sfId, const std::string& slotNo) {
    return gfn_Words(enmWords::SlotOfSfUnit, {slotNo, sfId});
}

// The operating types of system_tbl.RunType: 0 system operation, 1 BGM/PAGE, 2 matrix.
std::string fn_RunTypeWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::RunTypeWrong, {fn_Cell(rows, 0)});
}

// A row whose row in the table it hangs from is missing (an RM's keys without the RM, an
// amplifier without its SF slot). The engine keeps the enforced relations on every write, but
// a file written elsewhere may break them.
std::string fn_OrphanWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::OrphanRows, {fn_Cell(rows, 0), fn_Cell(rows, 1)});
}

// Only a system of SF units (RunType 0, or no system row) is shown with them.
constexpr const char* kSfSystemCondition =
    "NOT EXISTS (SELECT 1 FROM system_tbl WHERE Id=1 AND RunType<>0)";

// A KZ unit without an SF unit (TopologyCheck.h): the diagram would draw it wrong.
std::string fn_BareKzWords(const typCheckRows& rows) {
    std::vector<int32_t> bare;
    for (const auto& row : rows) {
        bare.push_back(std::stoi(row.at(0)));
    }
    return gfn_KzWithoutSfWords(bare);
}

// How the model numbers the units (TopologyCheck.h): the lookups, the diagram and the unit
// messages index them by their ids. KZ units 1 to n, at most seven, each with its slots 1 to
// 8; SF units 1 to m, numbered on through the KZ units in KZ order. The model's read at open
// refuses a project that breaks it, so the check names the table, field and value first.

std::string fn_KzCountWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::KzCountTooHigh, {fn_Cell(rows, 0), std::to_string(kMaxKzUnits)});
}

// The first id of the table's units outside 1 to the number of its rows (ids are its key, so
// within that range they are 1 to n each once): columns the id and the number of units.
std::string fn_UnitIdSql(const char* table, const char* id, const std::string& condition) {
    const std::string col = std::string("\"") + id + "\"";
    return "SELECT " + col + ", n FROM " + table + ", (SELECT COUNT(*) AS n FROM " + table +
           ") WHERE " + condition + " AND (typeof(" + col + ") <> 'integer' OR " + col +
           " NOT BETWEEN 1 AND n) ORDER BY " + col + " LIMIT 1";
}

std::string fn_KzIdWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::KzIdOutOfRange, {fn_Cell(rows, 0), fn_Cell(rows, 1)});
}

std::string fn_SfIdWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::SfIdOutOfRange, {fn_Cell(rows, 0), fn_Cell(rows, 1)});
}

std::string fn_KzSlotNoWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::KzSlotNoOutOfRange,
                     {fn_Cell(rows, 0), fn_Cell(rows, 1), std::to_string(kKzSlots)});
}

std::string fn_KzSlotsWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::KzSlotRowsMissing, {std::to_string(kKzSlots), fn_Cell(rows, 0)});
}

std::string fn_SfOrderWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::SfOrderWrong,
                     {fn_Cell(rows, 1), fn_Cell(rows, 0), fn_Cell(rows, 2), fn_Cell(rows, 3)});
}

// The remote-microphone input module: the one kind of KZ slot that serves RMs.
constexpr int kKzModuleRm = 1;

std::string fn_RmWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::RmWithoutRmModule, {fn_Cell(rows, 0), fn_Cell(rows, 1)});
}

// Every SF unit is added with its ten slot rows, and only its deletion removes them; a
// download sends an SF unit as one record of its ten slots, which the unit refuses short.
constexpr int kSfSlots = 10;

std::string fn_SfSlotWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::SfSlotRowsMissing, {std::to_string(kSfSlots), fn_Cell(rows, 0)});
}

// The module kinds of an SF slot that bring an amplifier row with them (1 the standby
// amplifier, 2, 4, 9, 10, 11 the amplifier modules) and those that bring an SS row with its
// zones (the amplifier modules and the SS modules 3 and 5). Fitting, changing and removing a
// module writes its rows and its kind in one edit, and an upload writes them together.
constexpr const char* kAmpModules = "(1,2,4,9,10,11)";
constexpr const char* kSsModules = "(2,3,4,5,9,10,11)";

// The slots whose module does not match their rows of table: columns SFId, SFSlotNo and 1
// when the slot has such a row.
std::string fn_ModuleRowsSql(const char* table, const char* modules) {
    return std::string(
               "SELECT SFId, SFSlotNo, has FROM (SELECT s.SFId, s.SFSlotNo, IFNULL(s.Module, "
               "0) IN ") +
           modules + " AS fits, EXISTS (SELECT 1 FROM " + table +
           " x WHERE x.SFId=s.SFId AND x.SFSlotNo=s.SFSlotNo) AS has FROM sfslot_tbl s) WHERE "
           "fits <> has ORDER BY SFId, SFSlotNo LIMIT 1";
}

// The words of a row without its module (stray) or of a module without its row (missing).
std::string fn_ModuleRowsWords(const typCheckRows& rows, enmWords stray, enmWords missing) {
    return gfn_Words(fn_Cell(rows, 2) == "1" ? stray : missing,
                     {fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1))});
}

std::string fn_AmpWords(const typCheckRows& rows) {
    return fn_ModuleRowsWords(rows, enmWords::AmpWithoutModule, enmWords::AmpMissing);
}

std::string fn_SsWords(const typCheckRows& rows) {
    return fn_ModuleRowsWords(rows, enmWords::SsWithoutModule, enmWords::SsMissing);
}

// The control inputs (cin_tbl) and outputs (cout_tbl): a KZ unit's own (SFId 0, SFSlotNo 0),
// numbered 1 to 16, and the 16 of each SF slot whose module has them, numbered 1 to 16 each
// once. Adding a KZ unit or fitting such a module writes them, and only its removal takes them
// away. A download sends
// every row of a KZ unit's table and numbers a module's terminals by their place among those
// rows: a row of no such terminal goes to the unit as one more, and a missing one moves the
// numbers of the terminals after it.
struct typTerminalTable {
    const char* Table;
    const char* Modules;  // the SF module kinds that bring them
    enmWords Row;         // one row in the user's words
    enmWords Rows;
};
constexpr int kTerminals = 16;
const typTerminalTable kTerminalTables[] = {
    {"cin_tbl", "(6,12)", enmWords::ControlInput, enmWords::ControlInputs},
    {"cout_tbl", "(7)", enmWords::ControlOutput, enmWords::ControlOutputs},
};

// The first terminal of an SF slot that is not there or whose module has none: columns SFId,
// SFSlotNo, 1 when the slot is there, the table and its rows' words.
std::string fn_StrayTerminalSql(const typTerminalTable& t) {
    return std::string("SELECT x.SFId, x.SFSlotNo, s.SFId IS NOT NULL, '") + t.Table + "', '" +
           fn_WordsSql(t.Rows) + "' FROM " + t.Table +
           " x LEFT JOIN sfslot_tbl s ON s.SFId=x.SFId AND s.SFSlotNo=x.SFSlotNo WHERE NOT "
           "(x.SFId=0 AND x.SFSlotNo=0) AND IFNULL(s.Module, 0) NOT IN " +
           t.Modules + " ORDER BY x.SFId, x.SFSlotNo LIMIT 1";
}

std::string fn_StrayTerminalWords(const typCheckRows& rows) {
    return gfn_Words(
        fn_Cell(rows, 2) == "1" ? enmWords::TerminalsWithoutModule : enmWords::TerminalsWithoutSlot,
        {fn_Cell(rows, 3), fn_CellWords(rows, 4),
         fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1))});
}

// The first terminal numbered outside 1 to 16: columns its number, its KZ unit, SF unit and
// SF slot (0 and 0 for a KZ unit's own), the table and the numbers of the words of one and of
// its rows.
std::string fn_TerminalNumberSql(const typTerminalTable& t) {
    return std::string("SELECT TermNo, KZId, SFId, SFSlotNo, '") + t.Table + "', '" +
           fn_WordsSql(t.Row) + "', '" + fn_WordsSql(t.Rows) + "' FROM " + t.Table +
           " WHERE TermNo NOT BETWEEN 1 AND " + std::to_string(kTerminals) +
           " ORDER BY KZId, SFId, SFSlotNo, TermNo LIMIT 1";
}

std::string fn_TerminalNumberWords(const typCheckRows& rows) {
    const bool own = fn_Cell(rows, 2) == "0" && fn_Cell(rows, 3) == "0";
    const std::string place = own ? gfn_Words(enmWords::OneKzUnit, {fn_Cell(rows, 1)})
                                  : fn_SlotWords(fn_Cell(rows, 2), fn_Cell(rows, 3));
    return gfn_Words(enmWords::TerminalNumberWrong,
                     {fn_Cell(rows, 4), fn_CellWords(rows, 5), fn_Cell(rows, 0), place,
                      fn_CellWords(rows, 6), std::to_string(kTerminals)});
}

// The first terminal of an SF slot kept under more than one KZ id: columns SFId, SFSlotNo,
// TermNo, the KZ ids in order joined by commas, the table and the words of one. A KZ unit's
// own terminals differ by their KZ id; a module's are its SF unit's, once each.
std::string fn_TwiceKeptTerminalSql(const typTerminalTable& t) {
    return std::string(
               "SELECT SFId, SFSlotNo, TermNo, (SELECT group_concat(KZId, ',') FROM "
               "(SELECT DISTINCT y.KZId FROM ") +
           t.Table +
           " y WHERE y.SFId=x.SFId AND y.SFSlotNo=x.SFSlotNo AND y.TermNo=x.TermNo ORDER BY "
           "y.KZId)), '" +
           t.Table + "', '" + fn_WordsSql(t.Row) + "' FROM " + t.Table +
           " x WHERE NOT (SFId=0 AND SFSlotNo=0) GROUP BY SFId, SFSlotNo, TermNo HAVING "
           "COUNT(DISTINCT KZId) > 1 ORDER BY SFId, SFSlotNo, TermNo LIMIT 1";
}

// "1,2,3" as "1, 2 and 3".
std::string fn_ListWords(const std::string& commaList) {
    std::vector<std::string> items;
    size_t from = 0;
    for (size_t comma = commaList.find(','); comma != std::string::npos;
         comma = commaList.find(',', from)) {
        items.push_back(commaList.substr(from, comma - from));
        from = comma + 1;
    }
    items.push_back(commaList.substr(from));
    return gfn_ListWords(items);
}

std::string fn_TwiceKeptTerminalWords(const typCheckRows& rows) {
    return gfn_Words(
        enmWords::TerminalKeptTwice,
        {fn_Cell(rows, 4), fn_CellWords(rows, 5), fn_Cell(rows, 2),
         fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1)), fn_ListWords(fn_Cell(rows, 3))});
}

// The first SF slot whose module does not have its 16 terminals (as many rows, as many
// numbers, each within 1 to 16): columns SFId, SFSlotNo, the table and its rows' words.
std::string fn_ModuleTerminalsSql(const typTerminalTable& t) {
    const std::string n = std::to_string(kTerminals);
    return std::string("SELECT SFId, SFSlotNo, '") + t.Table + "', '" + fn_WordsSql(t.Rows) +
           "' FROM sfslot_tbl s WHERE s.Module IN " + t.Modules + " AND (SELECT COUNT(*) = " + n +
           " AND COUNT(DISTINCT TermNo) = " + n + " FROM " + t.Table +
           " x WHERE x.SFId=s.SFId AND x.SFSlotNo=s.SFSlotNo) IS NOT 1 ORDER BY SFId, SFSlotNo "
           "LIMIT 1";
}

std::string fn_ModuleTerminalsWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::ModuleTerminalsMissing,
                     {fn_Cell(rows, 2), std::to_string(kTerminals), fn_CellWords(rows, 3),
                      fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1))});
}

// The first KZ unit without its own 16 terminals of the table (SFId 0, SFSlotNo 0), each
// once: columns KZId, the table and its rows' words. Adding a KZ unit writes them, and a
// download sends them as the unit's record of a fixed length.
std::string fn_KzTerminalsSql(const typTerminalTable& t) {
    const std::string n = std::to_string(kTerminals);
    return std::string("SELECT KZId, '") + t.Table + "', '" + fn_WordsSql(t.Rows) +
           "' FROM kz_tbl k WHERE (SELECT COUNT(*) = " + n + " AND COUNT(DISTINCT TermNo) = " + n +
           " FROM " + t.Table +
           " x WHERE x.KZId=k.KZId AND x.SFId=0 AND x.SFSlotNo=0) IS NOT 1 ORDER BY KZId LIMIT 1";
}

std::string fn_KzTerminalsWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::KzTerminalsMissing, {fn_Cell(rows, 1), std::to_string(kTerminals),
                                                    fn_CellWords(rows, 2), fn_Cell(rows, 0)});
}

// An SS has its zones 1 to SSNum: the zone positions of every zone map count them in the
// order of the SS rows.
std::string fn_ZoneRowsWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::ZoneRowsMissing,
                     {fn_Cell(rows, 2), fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1))});
}

// The zones an SS module has, as the SF property dialog writes them: one on the amplifier
// modules and the one-station SS module, 1 to 5 on the modules with a 5-station SS (4, 5). A
// download sends a slot's module and the unit counts the zones after it from that: a slot
// with more zones moves every later zone to another place.
constexpr const char* kFiveStationModules = "(4,5)";
constexpr int kFiveStations = 5;

std::string fn_ZoneCountSql() {
    return std::string("SELECT x.SFId, x.SFSlotNo, x.SSNum, s.Module IN ") + kFiveStationModules +
           " FROM ss_tbl x JOIN sfslot_tbl s ON s.SFId=x.SFId AND s.SFSlotNo=x.SFSlotNo WHERE "
           "CASE WHEN s.Module IN " +
           kFiveStationModules + " THEN IFNULL(x.SSNum, 0) NOT BETWEEN 1 AND " +
           std::to_string(kFiveStations) +
           " ELSE x.SSNum IS NOT 1 END ORDER BY x.SFId, x.SFSlotNo LIMIT 1";
}

std::string fn_ZoneCountWords(const typCheckRows& rows) {
    const std::string slot = fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1));
    return fn_Cell(rows, 3) == "1"
               ? gfn_Words(enmWords::ZoneCountNotUpTo,
                           {fn_Cell(rows, 2), slot, std::to_string(kFiveStations)})
               : gfn_Words(enmWords::ZoneCountNotOne, {fn_Cell(rows, 2), slot});
}

// An amplifier is a standby amplifier (StandbyFlg 1) exactly on the standby amplifier module:
// fitting a module writes the flag from its kind. Standby amplifiers are numbered apart from
// the others, so a flag that does not match moves the number of every later amplifier.
constexpr int kStandbyModule = 1;

std::string fn_StandbyFlagSql() {
    const std::string standby = std::to_string(kStandbyModule);
    return "SELECT a.SFId, a.SFSlotNo, s.Module = " + standby +
           " FROM amp_tbl a JOIN sfslot_tbl s ON s.SFId=a.SFId AND s.SFSlotNo=a.SFSlotNo WHERE "
           "a.StandbyFlg IS NOT (s.Module = " +
           standby + ") ORDER BY a.SFId, a.SFSlotNo LIMIT 1";
}

std::string fn_StandbyFlagWords(const typCheckRows& rows) {
    return gfn_Words(fn_Cell(rows, 2) == "1" ? enmWords::AmpNotStandby : enmWords::StandbyNotAmp,
                     {fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1))});
}

// An SF unit has at most one standby amplifier module: the SF property dialog offers none,
// and an SF unit is one unit with one standby amplifier. Standby amplifiers are numbered by
// SF unit (the standby-amplifier bit of the supervision factors is the SF unit's), so a
// second one has no number of its own. The standby-amplifier option (sf_tbl.SAmpUse) is not
// counted here: files the program's own edits made hold it beside such a module.
std::string fn_StandbyCountSql() {
    return "SELECT a.SFId, a.SFSlotNo, (SELECT MIN(b.SFSlotNo) FROM amp_tbl b WHERE "
           "b.SFId=a.SFId AND b.StandbyFlg = 1) FROM amp_tbl a WHERE a.StandbyFlg = 1 AND "
           "EXISTS (SELECT 1 FROM amp_tbl b WHERE b.SFId=a.SFId AND b.StandbyFlg = 1 AND "
           "b.SFSlotNo < a.SFSlotNo) ORDER BY a.SFId, a.SFSlotNo LIMIT 1";
}

std::string fn_StandbyCountWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::SecondStandby,
                     {fn_SlotWords(fn_Cell(rows, 0), fn_Cell(rows, 1)), fn_Cell(rows, 2)});
}

// The first field of a zone map run with a zone beyond the project's zones (z of them): byte k
// (from 0) keeps zones 8k to 8k + 7, of which only those below z may be set.
std::string fn_ZoneMapSql(const typZoneMapRun& run) {
    std::string names;
    std::string values;
    for (int k = 0; k < kZoneMapFields; ++k) {
        const std::string field = run.Prefix + std::to_string(k + 1);
        const std::string when = " WHEN (\"" + field + "\" & ~((1 << max(0, min(8, n.z - " +
                                 std::to_string(8 * k) + "))) - 1)) <> 0 THEN ";
        names += when + "'" + field + "'";
        values += when + "\"" + field + "\"";
    }
    return std::string("SELECT bad, '") + run.Table + "', z, v FROM (SELECT CASE" + names +
           " END AS bad, CASE" + values + " END AS v, n.z AS z FROM \"" + run.Table +
           "\", (SELECT COUNT(*) AS z FROM zone_tbl) n WHERE " + gfn_ZoneMapWhere(run) +
           ") WHERE bad IS NOT NULL LIMIT 1";
}

std::string fn_ZoneMapWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::ZoneMapBeyond,
                     {fn_Cell(rows, 0), fn_Cell(rows, 1), fn_Cell(rows, 3), fn_Cell(rows, 2)});
}

// The levels in dB that the windows keep within their ranges (the initial volumes and the
// amplifiers' EQ gains) and a download sends: Prefix First to Prefix Last of Table, or Prefix
// alone when First is 0. A level beyond the range shows beside a slider at its end, and goes
// to the unit as a step it does not have.
struct typLevelRun {
    const char* Table;
    const char* Prefix;
    int First;
    int Last;
    int Min;
    int Max;
    enmWords Level;  // in the user's words
};
const typLevelRun kLevelRuns[] = {
    {"kz_tbl", "InitVol", 1, 11, -21, 0, enmWords::InitialVolume},
    {"amp_tbl", "InitVol", 0, 0, -21, 0, enmWords::InitialVolume},
    {"amp_tbl", "EQBand", 1, 9, -12, 12, enmWords::EqGain},
};

// The fields of the run, in order.
std::vector<std::string> fn_LevelFields(const typLevelRun& run) {
    std::vector<std::string> names;
    for (int k = run.First; k <= run.Last; ++k) {
        names.push_back(run.Prefix + (k == 0 ? std::string() : std::to_string(k)));
    }
    return names;
}

// The first field of the run with a level beyond its range: columns the field, the table, the
// value, the range's ends and the level's words.
std::string fn_LevelSql(const typLevelRun& run) {
    std::string fields;
    for (const std::string& field : fn_LevelFields(run)) {
        fields += std::string(fields.empty() ? "" : " UNION ALL ") + "SELECT '" + field +
                  "' AS f, \"" + field + "\" AS v FROM \"" + run.Table + "\" WHERE \"" + field +
                  "\" NOT BETWEEN " + std::to_string(run.Min) + " AND " + std::to_string(run.Max);
    }
    return "SELECT f, '" + std::string(run.Table) + "', v, " + std::to_string(run.Min) + ", " +
           std::to_string(run.Max) + ", '" + fn_WordsSql(run.Level) + "' FROM (" + fields +
           ") LIMIT 1";
}

std::string fn_LevelWords(const typCheckRows& rows) {
    return gfn_Words(enmWords::LevelOutOfRange,
                     {fn_Cell(rows, 0), fn_Cell(rows, 1), fn_Cell(rows, 2), fn_CellWords(rows, 5),
                      fn_Cell(rows, 3), fn_Cell(rows, 4)});
}

// The fields that hold a value in every row: every field the schema says is never empty
// (typColumnDef::MayBeEmpty), that is every number and the texts kept as ''. The table
// readers read those as never empty, so a NULL there makes a reader refuse the file (the
// model's read at open, the diagram, a dialog) or a later edit that reads and writes the row
// back fail. One run per table, the tables of the model's read at open first.
struct typValuedRun {
    std::string Table;
};

// The tables of the model's read at open.
constexpr const char* kReadAtOpen[] = {"system_tbl", "kz_tbl", "kzslot_tbl", "sf_tbl",
                                       "sfslot_tbl"};

const std::vector<typValuedRun>& fn_ValuedRuns() {
    static const std::vector<typValuedRun> runs = [] {
        std::vector<typValuedRun> list;
        for (const char* table : kReadAtOpen) {
            list.push_back({table});
        }
        for (const typTableDef& t : gfn_ProjectTables()) {
            if (std::none_of(std::begin(kReadAtOpen), std::end(kReadAtOpen),
                             [&](const char* open) { return t.Name == open; })) {
                list.push_back({t.Name});
            }
        }
        return list;
    }();
    return runs;
}

std::string fn_LowerText(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// True when the field holds a value in every row.
bool fn_MustHoldValue(const typFieldDef& f) {
    return !f.MayBeEmpty;
}

std::string fn_ValuedWords(const typCheckRows& rows) {
    const std::string& field = fn_Cell(rows, 0);
    const std::string& table = fn_Cell(rows, 1);
    const auto fields = gfn_ExpandColumns(gfn_ProjectTable(table).Columns);
    const bool text = std::any_of(fields.begin(), fields.end(), [&](const typFieldDef& f) {
        return f.Name == field && (f.Type == kFldText || f.Type == kFldMemo);
    });
    return gfn_Words(text ? enmWords::FieldNullText : enmWords::FieldNullNumber, {field, table});
}

// The number k when name is prefix followed by k in decimal, else 0.
int fn_NumberAfter(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.find_first_not_of("0123456789", prefix.size()) != std::string::npos ||
        name[prefix.size()] == '0' || name.size() - prefix.size() > 3) {
        return 0;
    }
    return std::stoi(name.substr(prefix.size()));
}

void fn_DemandLevel(const typTableDef& t, const typFieldDef& f, typCellDemand& demand) {
    for (const typLevelRun& run : kLevelRuns) {
        const std::vector<std::string> fields = fn_LevelFields(run);
        if (t.Name == run.Table &&
            std::find(fields.begin(), fields.end(), f.Name) != fields.end()) {
            demand.Level = true;
            demand.Min = run.Min;
            demand.Max = run.Max;
        }
    }
}

void fn_DemandZoneMap(const typTableDef& t, const typFieldDef& f, typCellDemand& demand) {
    for (const typZoneMapRun& run : gfn_ZoneMapRuns()) {
        const int k = fn_NumberAfter(f.Name, run.Prefix);
        if (t.Name == run.Table && k >= 1 && k <= kZoneMapFields) {
            demand.ZoneMap = &run;
            demand.ZoneMapField = k;
        }
    }
}

std::vector<typRowRule> fn_RowRules() {
    // A NULL first, in the rows the model's read takes at open before the others, then how
    // the units are numbered: what the readers refuse, before any rule that relies on the
    // values (a key left empty would otherwise be named as rows without their parent row).
    std::vector<typRowRule> rules;
    for (const typValuedRun& run : fn_ValuedRuns()) {
        rules.push_back({"", fn_ValuedWords, true, run.Table});
    }
    const std::vector<typRowRule> others = {
        {"SELECT RunType FROM system_tbl WHERE RunType NOT IN (0,1,2) LIMIT 1", fn_RunTypeWords},
        {"SELECT COUNT(*) FROM kz_tbl HAVING COUNT(*) > " + std::to_string(kMaxKzUnits),
         fn_KzCountWords},
        {fn_UnitIdSql("kz_tbl", "KZId", "1"), fn_KzIdWords},
        {"SELECT KZSlotNo, KZId FROM kzslot_tbl WHERE typeof(KZSlotNo) <> 'integer' OR KZSlotNo "
         "NOT BETWEEN 1 AND " +
             std::to_string(kKzSlots) + " ORDER BY KZId, KZSlotNo LIMIT 1",
         fn_KzSlotNoWords},
        {"SELECT KZId FROM kz_tbl k WHERE (SELECT COUNT(*) FROM kzslot_tbl s WHERE "
         "s.KZId=k.KZId) <> " +
             std::to_string(kKzSlots) + " ORDER BY KZId LIMIT 1",
         fn_KzSlotsWords},
        {fn_UnitIdSql("sf_tbl", "SFId", kSfSystemCondition), fn_SfIdWords},
        {std::string("SELECT a.SFId, a.KZId, b.SFId, b.KZId FROM sf_tbl a JOIN sf_tbl b ON "
                     "b.SFId < a.SFId AND b.KZId > a.KZId WHERE ") +
             kSfSystemCondition + " ORDER BY a.SFId, b.SFId LIMIT 1",
         fn_SfOrderWords},
        {"SELECT \"table\", parent FROM pragma_foreign_key_check LIMIT 1", fn_OrphanWords},
        {std::string("SELECT KZId FROM kz_tbl k WHERE ") + kSfSystemCondition +
             " AND NOT EXISTS (SELECT 1 FROM sf_tbl s WHERE s.KZId=k.KZId) ORDER BY KZId",
         fn_BareKzWords},
        {"SELECT r.KZSlotNo, r.KZId FROM rm_tbl r JOIN kzslot_tbl s ON s.KZId=r.KZId AND "
         "s.KZSlotNo=r.KZSlotNo WHERE s.Module IS NOT " +
             std::to_string(kKzModuleRm) + " LIMIT 1",
         fn_RmWords},
        {"SELECT SFId FROM sf_tbl f WHERE (SELECT COUNT(*) = " + std::to_string(kSfSlots) +
             " AND MIN(SFSlotNo) = 1 AND MAX(SFSlotNo) = " + std::to_string(kSfSlots) +
             " FROM sfslot_tbl s WHERE s.SFId=f.SFId) IS NOT 1 ORDER BY SFId LIMIT 1",
         fn_SfSlotWords},
        {fn_ModuleRowsSql("amp_tbl", kAmpModules), fn_AmpWords},
        {fn_ModuleRowsSql("ss_tbl", kSsModules), fn_SsWords},
        {"SELECT s.SFId, s.SFSlotNo, s.SSNum FROM ss_tbl s WHERE (SELECT COUNT(*) = s.SSNum AND "
         "(s.SSNum = 0 OR (MIN(SSNo) = 1 AND MAX(SSNo) = s.SSNum)) FROM zone_tbl z WHERE "
         "z.SFId=s.SFId AND z.SFSlotNo=s.SFSlotNo) IS NOT 1 ORDER BY s.SFId, s.SFSlotNo LIMIT 1",
         fn_ZoneRowsWords},
        {fn_ZoneCountSql(), fn_ZoneCountWords},
        {fn_StandbyFlagSql(), fn_StandbyFlagWords},
        {fn_StandbyCountSql(), fn_StandbyCountWords},
    };
    rules.insert(rules.end(), others.begin(), others.end());
    // One rule, zone maps within the project's zones, over every table that keeps them.
    for (const typZoneMapRun& run : gfn_ZoneMapRuns()) {
        rules.push_back({fn_ZoneMapSql(run), fn_ZoneMapWords, true});
    }
    for (const typTerminalTable& t : kTerminalTables) {
        rules.push_back({fn_StrayTerminalSql(t), fn_StrayTerminalWords});
        rules.push_back({fn_TerminalNumberSql(t), fn_TerminalNumberWords});
        rules.push_back({fn_TwiceKeptTerminalSql(t), fn_TwiceKeptTerminalWords});
        rules.push_back({fn_ModuleTerminalsSql(t), fn_ModuleTerminalsWords});
        rules.push_back({fn_KzTerminalsSql(t), fn_KzTerminalsWords});
    }
    for (const typLevelRun& run : kLevelRuns) {
        rules.push_back({fn_LevelSql(run), fn_LevelWords, true});
    }
    return rules;
}

}  // namespace

// The zone maps that a zone added or removed moves (BitRenumber.h), and where a dialog offers
// only the zones there are. Phases 2 and 3 of an emergency pattern belong only to patterns 1
// to 50.
const std::vector<typZoneMapRun>& gfn_ZoneMapRuns() {
    static const std::vector<typZoneMapRun> runs = {
        {"music_tbl", "Zone"},
        {"basezone_tbl", "Zone"},
        {"intptn_tbl", "Zone"},
        {"evptn_tbl", "Zone"},
        {"emrptn_tbl", "Phase1_Zone"},
        {"emrptn_tbl", "Phase2_Zone", "EmrPtnID", 50},
        {"emrptn_tbl", "Phase3_Zone", "EmrPtnID", 50},
        {"rmsw_tbl", "Zone"},
    };
    return runs;
}

std::string gfn_ZoneMapWhere(const typZoneMapRun& run) {
    return run.IdField == nullptr
               ? std::string("1")
               : "\"" + std::string(run.IdField) + "\" <= " + std::to_string(run.MaxId);
}

int gfn_ZoneFieldMask(int k, int64_t zones) {
    const int64_t inField = std::clamp<int64_t>(zones - 8 * (k - 1), 0, 8);
    return (1 << inField) - 1;
}

std::string gfn_ValuedSql(const std::string& table, const typFileFields& fields) {
    const auto lower = fn_LowerText;
    const typTableDef& t = gfn_ProjectTable(table);
    const auto have = fields.find(lower(t.Name));
    std::string cases;
    for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
        if (fn_MustHoldValue(f) && have != fields.end() && have->second.count(lower(f.Name)) != 0) {
            cases += " WHEN \"" + f.Name + "\" IS NULL THEN '" + f.Name + "'";
        }
    }
    if (cases.empty()) {
        return "SELECT 1 WHERE 0";
    }
    return "SELECT bad, '" + t.Name + "' FROM (SELECT CASE" + cases + " END AS bad FROM \"" +
           t.Name + "\") WHERE bad IS NOT NULL LIMIT 1";
}

std::string gfn_RowRuleSql(const typRowRule& rule, const typFileFields& fields) {
    return rule.ValuedTable.empty() ? rule.Sql : gfn_ValuedSql(rule.ValuedTable, fields);
}

const typFileFields& gfn_SchemaFields() {
    static const typFileFields fields = [] {
        typFileFields all;
        for (const typTableDef& t : gfn_ProjectTables()) {
            for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
                all[fn_LowerText(t.Name)].insert(fn_LowerText(f.Name));
            }
        }
        return all;
    }();
    return fields;
}

typCellDemand gfn_CellDemand(const typTableDef& table, const typFieldDef& field) {
    typCellDemand demand;
    demand.Valued = fn_MustHoldValue(field);
    fn_DemandLevel(table, field, demand);
    fn_DemandZoneMap(table, field, demand);
    return demand;
}

const std::vector<typFieldRule>& gfn_ProjectFieldRules() {
    static const std::vector<typFieldRule> rules = {
        {fn_NumberCondition, fn_NumberMayBreak, fn_NumberWords, kMsgFileCannotOpen},
        {fn_WholeCondition, fn_WholeMayBreak, fn_WholeWords, kMsgUnitsUnusable},
        {fn_TextTypeCondition, fn_TextTypeMayBreak, fn_TextTypeWords, kMsgUnitsUnusable},
        {fn_NulCondition, fn_NulMayBreak, fn_NulWords, kMsgUnitsUnusable},
        {fn_AllowedCondition, fn_AllowedMayBreak, fn_AllowedWords, kMsgUnitsUnusable},
        {fn_LengthCondition, fn_LengthMayBreak, fn_LengthWords, kMsgUnitsUnusable},
    };
    return rules;
}

const std::vector<typRowRule>& gfn_ProjectRowRules() {
    static const std::vector<typRowRule> rules = fn_RowRules();
    return rules;
}

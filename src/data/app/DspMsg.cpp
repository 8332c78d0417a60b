/*
 * Looks up message rows in DspMsg, turns the markers in their text into line breaks and inserts,
 * and shows the result through the presenter. gfn_DspMsg chains the steps: row lookup, box style,
 * composed text, box. The failure report lives here too and closes a loop: a guarded routine that
 * throws ends in gsb_ReportFailure, which shows its box through gfn_DspMsg, itself guarded. The
 * flag g_ReportingFailure, shared across those calls, cuts the loop after one round.
 */
#include "data/app/DspMsg.h"

#include <sqlite3.h>

#include <limits>
#include <new>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/RuntimeFault.h"

namespace {

// The words of a failure for want of memory.
constexpr int16_t kMsgNoMemory = 189;

// Set while the failure report itself is being shown, so a failure inside it cannot
// repeat without end.
bool g_ReportingFailure = false;

// Positions in a message text are 16-bit.
void CheckPosition(size_t pos) {
    // The limit applies to the position counted from 1: offset 32766 still passes, 32767 throws.
    if (pos != std::string::npos &&
        pos + 1 > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
}

}  // namespace

int gfn_MsgStyle(int32_t icon, int32_t buttons) {
    // Icon codes other than 1 to 3, including the 0 of an unfilled record, keep the critical icon.
    int iconStyle = kStyleCritical;
    switch (icon) {
        case 1:
            iconStyle = kStyleQuestion;
            break;
        case 2:
            iconStyle = kStyleExclamation;
            break;
        case 3:
            iconStyle = kStyleInformation;
            break;
        default:
            break;
    }
    // The button set in the low byte, and the second button as the default when the table
    // adds 256 to it.
    const int32_t set = buttons & 0xFF;
    // A row value of 260 is 256 + 4: the low byte gives button set 4, and the second button
    // becomes the default. A low byte outside 1 to 5 falls back to OK alone.
    const int buttonStyle = (set >= 1 && set <= 5) ? set : kStyleOkOnly;
    const int defaultStyle =
        buttons >= 0 && (buttons & kStyleDefaultButton2) != 0 ? kStyleDefaultButton2 : 0;
    return iconStyle + buttonStyle + defaultStyle;
}

int16_t gfn_MsgCtrlSelectRs(int16_t FormID, int16_t MsgNo, typMsgRec& rec) {
    std::unique_ptr<clsRecordSet> rs;
    const std::string where =
        "FormID = " + std::to_string(FormID) + " and MsgNo = " + std::to_string(MsgNo);
    // The text column is chosen by g_MsgCol, so it is read below by position, while Icon and
    // Buttons are read by name.
    if (g_MasterDb.SelectDB(rs, g_MsgCol + ",Icon,Buttons", "DspMsg", "", where, "") != kDbDone) {
        return kDbFailure;
    }
    return gfn_Guard("gfn_MsgCtrlSelectRs", static_cast<int16_t>(kDbFailure), [&] {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // The last matching row decides.
            std::string text = rs->Fields(0).AsText();
            int32_t icon = rs->Fields("Icon").AsInt32();
            int32_t buttons = rs->Fields("Buttons").AsInt32();
            // rec is changed after all three fields have been read, so a field that fails to
            // convert cannot leave it with half a row.
            rec.Text = std::move(text);
            rec.Icon = icon;
            rec.Buttons = buttons;
        }
        return static_cast<int16_t>(kDbDone);
    });
}

std::string gfn_ComposeMsg(const std::string& text, const std::string& Ins1,
                           const std::string& Ins2, const std::string& Ins3) {
    return gfn_ComposeMsg(text, std::vector<std::string>{Ins1, Ins2, Ins3});
}

std::string gfn_ComposeMsg(const std::string& text, const std::vector<std::string>& inserts) {
    std::string out;
    std::string rest = text;
    size_t k = 0;
    for (;;) {
        size_t p1 = rest.find("//");
        size_t p2 = rest.find("**");
        // Both markers are checked, even the one not used in this round. Offsets count from the
        // start of rest, so a long text passes as long as its markers lie close enough together.
        CheckPosition(p1);
        CheckPosition(p2);
        if (p1 == std::string::npos && p2 == std::string::npos) {
            break;
        }
        // The nearer marker is handled first: "A//B**C" with the insert "x" gives "A", a carriage
        // return, then "BxC".
        if (p1 != std::string::npos && (p2 == std::string::npos || p1 < p2)) {
            out += rest.substr(0, p1);
            out += '\r';
            rest = rest.substr(p1 + 2);
        } else {
            out += rest.substr(0, p2);
            if (k < inserts.size()) {
                // The insert goes to out and not back into rest, so a "//" or "**" inside it is
                // kept as plain characters.
                out += inserts[k];
            }
            rest = rest.substr(p2 + 2);
            ++k;
        }
    }
    return out + rest;
}

std::string gfn_MsgTextInFile(const std::string& masterPath, int16_t FormID, int16_t MsgNo) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(masterPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // A column name cannot be a bound parameter, so g_MsgCol is joined into the SQL while the
        // two numbers are bound.
        const std::string sql =
            "SELECT " + g_MsgCol + " FROM DspMsg WHERE FormID = ?1 AND MsgNo = ?2";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(st, 1, FormID);
            sqlite3_bind_int(st, 2, MsgNo);
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
                // The text is copied here because SQLite's pointer ends with the statement.
                text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
        }
        // The statement goes before the connection, since sqlite3_close refuses while one is open.
        // Both calls accept null, which covers a failed prepare or open.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return text;
}

int16_t gfn_DspMsg(int16_t FormID, int16_t MsgNo, int16_t Beep, const std::string& Ins1,
                   const std::string& Ins2, const std::string& Ins3) {
    return gfn_Guard("gfn_DspMsg", static_cast<int16_t>(kResultNone), [&] {
        typMsgRec rec;
        gfn_MsgCtrlSelectRs(FormID, MsgNo, rec);  // a missing message shows an empty box
        const int style = gfn_MsgStyle(rec.Icon, rec.Buttons);
        const std::string text = gfn_ComposeMsg(rec.Text, Ins1, Ins2, Ins3);
        if (Beep == kTrue) {
            gfn_Presenter().Beep();
        }
        return static_cast<int16_t>(gfn_Presenter().Show(g_MsgTitle, text, style));
    });
}

void gsb_SetMsgContent(int16_t FormID, int16_t MsgNo, std::string& text) {
    // Cleared before the guarded part, so a failure leaves the caller an empty text and not an old
    // one.
    text.clear();
    gsb_Guard("gsb_SetMsgContent", [&] {
        typMsgRec rec;
        gfn_MsgCtrlSelectRs(FormID, MsgNo, rec);
        size_t p = rec.Text.find("//");
        CheckPosition(p);
        text = p == std::string::npos ? rec.Text : rec.Text.substr(0, p);
    });
}

std::string gfn_MsgText(int16_t FormID, int16_t MsgNo, const std::vector<std::string>& inserts) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(FormID, MsgNo, rec);
    // No guard here: an overflow thrown while composing reaches the caller.
    return gfn_ComposeMsg(rec.Text, inserts);
}

std::string gfn_FailureWords(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e) == nullptr) {
        return e.what();
    }
    const std::string words = gfn_MsgText(0, kMsgNoMemory, {});
    // Without a stored text for the message, the exception's own description is used.
    return words.empty() ? std::string(e.what()) : words;
}

void gsb_ReportFailure(const std::string& procName, const std::exception& e) {
    // A failure raised while another is being shown is dropped without a box.
    if (g_ReportingFailure) {
        return;
    }
    int number = kFaultInternal;
    if (const auto* f = dynamic_cast<const RuntimeFault*>(&e)) {
        number = f->Number();
    } else if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        number = kFaultOutOfMemory;
    }
    // Set before the box is built, because the guard inside gfn_DspMsg would otherwise come back
    // here for each new failure.
    g_ReportingFailure = true;
    // Message 0/102 places the number and the description in the language's own brackets and
    // punctuation.
    const std::string numberText = std::to_string(number);
    if (g_MasterDb.IsOpen()) {
        gfn_DspMsg(0, 102, kTrue, procName, numberText, e.what());
    } else {
        // Before the master text database is open (early in start-up) message 0/102 has no
        // text: the failure is shown in its own words rather than as an empty box.
        gfn_Presenter().Beep();
        gfn_Presenter().Show(g_MsgTitle.empty() ? "Teron" : g_MsgTitle,
                             procName + ": (" + numberText + ") " + e.what(),
                             kStyleCritical + kStyleOkOnly);
    }
    g_ReportingFailure = false;
}

/*
 * Finds names in the lists of g_PrintLists by their key fields and returns them as quoted SQL
 * text. Each name lookup passes a small search to NameFragment, which guards it, puts a blank in
 * place of a missing name, quotes the result and adds the comma where asked. The searches run from
 * the front of the list, except fn_GetCoutName, which goes straight to a position. The lists are
 * only read, so they must be loaded beforehand.
 */
#include "print/reports/ReportNames.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/SqlText.h"
#include "data/records/PrintLists.h"

namespace {

const std::string kBlank = " ";

// The first entry of a list that matches, or nullptr.
template <class T, class Pred>
const T* FirstOf(const typPrintList<T>& list, Pred match) {
    // The loop stops at the smaller of the stated count and the real size; a negative count is
    // taken as 0, since it would otherwise turn into a huge unsigned number.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(list.Cnt, 0)), list.Rec.size());
    for (size_t i = 0; i < n; ++i) {
        if (match(list.Rec[i])) {
            return &list.Rec[i];
        }
    }
    return nullptr;
}

// A lookup's result: the quoted name (or blank) with or without its comma. After a failure
// the result is the bare blank, as the routine held it.
template <class Find>
std::string NameFragment(const char* proc, bool comma, Find find) {
    return gfn_Guard(proc, kBlank, [&] {
        // The pointer leads into the shared list, so the name is copied into the result at once
        // and the pointer is not kept.
        const std::string* name = find();
        return gfn_RptQuoted(name != nullptr ? *name : kBlank) + (comma ? "," : "");
    });
}

}  // namespace

std::string gfn_RptQuoted(const std::string& text) {
    // A name such as Gate's becomes 'Gate''s', so the apostrophe does not end the literal early.
    // No comma is added.
    return "'" + gfn_CnvSqlQuote(text) + "'";
}

std::string fn_GetRMName(int32_t KZId, int32_t KZSlotNo, int32_t RMNo) {
    return NameFragment("fn_GetRMName", true, [&]() -> const std::string* {
        // Any negative RMNo switches the number test off, and the first entry with the right unit
        // and slot is taken.
        auto* r = FirstOf(g_PrintLists.Rm, [&](const auto& e) {
            return e.KZId == KZId && e.KZSlotNo == KZSlotNo && (RMNo < 0 || e.RMNo == RMNo);
        });
        return r ? &r->Name : nullptr;
    });
}

std::string fn_GetMusicName(int32_t KZId, int32_t KZSlotNo) {
    return NameFragment("fn_GetMusicName", true, [&]() -> const std::string* {
        auto* r = FirstOf(g_PrintLists.Music,
                          [&](const auto& e) { return e.KZId == KZId && e.KZSlotNo == KZSlotNo; });
        return r ? &r->Name : nullptr;
    });
}

std::string fn_GetEvMsgName(int32_t KZId, int32_t EVNo, int32_t& Kind) {
    // Cleared before the search, so the caller never sees a kind left over from an earlier lookup
    // when nothing is found.
    Kind = 0;
    return NameFragment("fn_GetEvMsgName", true, [&]() -> const std::string* {
        auto* r = FirstOf(g_PrintLists.EvMsg,
                          [&](const auto& e) { return e.KZId == KZId && e.EVNo == EVNo; });
        if (r == nullptr) {
            return nullptr;
        }
        Kind = r->Kind;
        return &r->Name;
    });
}

std::string fn_GetDayProgramName(int32_t KZId, int32_t DayProgramID) {
    return NameFragment("fn_GetDayProgramName", false, [&]() -> const std::string* {
        auto* r = FirstOf(g_PrintLists.DayTimer, [&](const auto& e) {
            return e.KZId == KZId && e.DayProgramID == DayProgramID;
        });
        return r ? &r->Name : nullptr;
    });
}

std::string fn_GetZoneName(int32_t SFId, int32_t SFSlotNo) {
    return NameFragment("fn_GetZoneName", true, [&]() -> const std::string* {
        auto* r = FirstOf(g_PrintLists.Amp,
                          [&](const auto& e) { return e.SFId == SFId && e.SFSlotNo == SFSlotNo; });
        return r ? &r->Name : nullptr;
    });
}

std::string fn_GetCoutNameEX(int32_t KZId, int32_t SFId, int32_t SFSlotNo, int32_t TermNo) {
    return NameFragment("fn_GetCoutNameEX", true, [&]() -> const std::string* {
        auto* r = FirstOf(g_PrintLists.COut, [&](const auto& e) {
            return e.KZId == KZId && e.SFId == SFId && e.SFSlotNo == SFSlotNo && e.TermNo == TermNo;
        });
        return r ? &r->Name : nullptr;
    });
}

std::string fn_GetCoutName(int32_t n) {
    return NameFragment("fn_GetCoutName", false, [&]() -> const std::string* {
        const auto& l = g_PrintLists.COut;
        // n counts from 1, so 0 and negative numbers are refused before n - 1 is used as an index.
        // Both Cnt and the real size limit it at the top.
        if (n < 1 || n > l.Cnt || static_cast<size_t>(n) > l.Rec.size()) {
            return nullptr;
        }
        return &l.Rec[static_cast<size_t>(n - 1)].Name;
    });
}

int16_t fn_GetMusicBGM(int32_t KZId, int32_t KZSlotNo) {
    return gfn_Guard("fn_GetMusicBGM", int16_t{-1}, [&]() -> int16_t {
        auto* r = FirstOf(g_PrintLists.Music,
                          [&](const auto& e) { return e.KZId == KZId && e.KZSlotNo == KZSlotNo; });
        // -1 lies outside the flag's own values 0 and 1 and lets the caller tell a missing source
        // from a flag of 0.
        return r ? static_cast<int16_t>(r->BGM) : int16_t{-1};
    });
}

std::string fn_SetCnvData(int32_t code, int16_t count, const std::vector<std::string>& texts) {
    return gfn_Guard("fn_SetCnvData", std::string(), [&] {
        // With count 5, code 4 gives the last text, while 5 and -1 come back as "5" and "-1". The
        // count decides, not the size of texts: if it is larger than the vector, at() throws and
        // the guard gives an empty string.
        if (code < 0 || code >= count) {
            return std::to_string(code);
        }
        return texts.at(static_cast<size_t>(code));
    });
}

#include "comm/messages/RecordPlace.h"

#include <utility>

#include "comm/CommState.h"
#include "data/app/CodeWords.h"
#include "data/master/MasterInfTexts.h"
#include "data/model/Topology.h"

typRecordPlace g_RecordPlace;

namespace {

void sb_Note(int32_t KZId, int32_t SFId, int32_t slotNo, int32_t inputNo = 0) {
    g_RecordPlace.KZId = KZId;
    g_RecordPlace.SFId = SFId;
    g_RecordPlace.SlotNo = slotNo;
    g_RecordPlace.InputNo = inputNo;
}

// The KZ unit SF unit SFId hangs on; otherwise when the model has no such SF unit.
int32_t fn_SfKzId(int32_t SFId, int32_t otherwise) {
    const int16_t KZId = gfn_GetRelationKZID(SFId);
    return KZId != 0 ? KZId : otherwise;
}

}  // namespace

void gsb_StartRecordPlace(uint8_t kind) {
    g_RecordPlace = typRecordPlace{kind, g_CommUnitNo, 0, 0, 0};
}

void gsb_ClearRecordPlace() {
    g_RecordPlace = typRecordPlace{};
}

void gsb_NoteRecordRow(const typKzSlot& row) {
    sb_Note(row.KZId, 0, row.KZSlotNo);
}

void gsb_NoteRecordRow(const typRm& row) {
    sb_Note(row.KZId, 0, row.KZSlotNo);
}

// A key's SFId and SFSlotNo name the zone it monitors, not its place.
void gsb_NoteRecordRow(const typRmSw& row) {
    sb_Note(row.KZId, 0, row.KZSlotNo);
}

void gsb_NoteRecordRow(const typSf& row) {
    sb_Note(row.KZId, row.SFId, 0);
}

// A control input of the KZ unit itself has SF unit and slot 0. One of an SF module is stored
// under KZ unit 1 whatever KZ unit its SF unit hangs on (SfModules.h): it is named after the
// KZ unit of its SF unit, as the user sees the module.
void gsb_NoteRecordRow(const typCIn& row) {
    sb_Note(row.SFId != 0 ? fn_SfKzId(row.SFId, row.KZId) : row.KZId, row.SFId,
            row.SFId != 0 ? row.SFSlotNo : 0, row.TermNo);
}

void gsb_NoteRecordRow(const typAmp& row) {
    sb_Note(fn_SfKzId(row.SFId, g_RecordPlace.KZId), row.SFId, row.SFSlotNo);
}

std::string gfn_RecordPlaceWords() {
    const typRecordPlace& p = g_RecordPlace;
    if (p.Kind == 0xFF) {
        return "";
    }
    std::string words =
        gfn_Words(enmWords::PlaceKzUnit, {gfn_GetCommInf(1, p.Kind), std::to_string(p.KZId)});
    const std::pair<int32_t, enmWords> parts[] = {{p.SFId, enmWords::PlaceSfUnit},
                                                  {p.SlotNo, enmWords::PlaceSlot},
                                                  {p.InputNo, enmWords::PlaceInput}};
    for (const auto& [no, part] : parts) {
        if (no != 0) {
            words = gfn_Words(part, {words, std::to_string(no)});
        }
    }
    return words;
}

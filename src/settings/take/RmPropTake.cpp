// The writer of remote microphones' properties (TakeWriters.h): an RM's kind, microphone check
// and password through the RM property window's model, one model per RM as the diagram opens
// one window per RM. The system's mixing follows the kinds of unit 1's RMs: the model's save
// sets it from them, as the window's does.
#include <set>

#include "data/records/DiagramLists.h"
#include "data/tables/RmTable.h"
#include "diagram/DgmLists.h"
#include "settings/rm/RmPropModel.h"
#include "settings/take/TakeRmSelect.h"
#include "settings/take/TakeWriters.h"

namespace {

using typRmKey = std::vector<int64_t>;  // KZId, KZSlotNo, RMNo

// The kind option, where the window offers it (an FM-6400 is never business; a unit with four
// emergency RMs takes no fifth).
void sb_TakeKind(clsRmPropModel& model, int32_t kind) {
    const typRmPageState& page = model.PageState();
    if (kind != model.Rm().Kind && kind >= 0 && kind < 3 &&
        page.KindEnabled[static_cast<size_t>(kind)]) {
        model.SetKind(static_cast<int16_t>(kind));
    }
}

// The microphone check, where its frame offers the option.
void sb_TakeMic(clsRmPropModel& model, int32_t check) {
    const typRmPageState& page = model.PageState();
    if (check != model.Rm().MicCheck && (check == 0 || check == 1) && page.MicFrameEnabled &&
        page.MicEnabled[static_cast<size_t>(check)]) {
        model.SetMic(static_cast<int16_t>(check));
    }
}

// The password option and box: what the box takes of the other side's password is typed into
// it; the window's check then refuses a password shorter than four.
void sb_TakePassword(clsRmPropModel& model, const std::string& password) {
    if (password == model.Rm().Password) {
        return;
    }
    model.SetPasswordOn(!password.empty());
    if (!password.empty()) {
        model.SetPasswordText(clsRmPropModel::PasswordAccepts("", password));
    }
}

int16_t fn_TakeRmProp(const typRmKey& key, const clsTakeSource& other) {
    clsRmPropModel model(nullptr);
    if (!gfn_SelectTakenRm(key) || model.Load(0, true) != 0) {
        return -2;
    }
    sb_TakeKind(model, other.Long("rm_tbl", key, "Kind"));
    sb_TakeMic(model, other.Long("rm_tbl", key, "MicCheck"));
    sb_TakePassword(model, other.Text("rm_tbl", key, "Password"));
    if (!model.CheckPassword()) {
        return -2;
    }
    return model.Save();
}

}  // namespace

void gsb_TakenRmList(int32_t KZId) {
    std::vector<typRm> rows;
    const int16_t count = gfn_RmSelectRs(KZId, 0, 0, rows);
    std::vector<int16_t> indexes;
    int16_t built = 0;
    gsb_BldRMMng(rows, count > 0 ? count : int16_t{0}, KZId, indexes, built);
}

bool gfn_SelectTakenRm(const std::vector<int64_t>& key) {
    gsb_TakenRmList(static_cast<int32_t>(key.at(0)));
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == key.at(0) && e.Key2 == key.at(1) && e.Key3 == key.at(2)) {
            gsb_SetKZCurSelect(g_RmMng, e.CtlIdx);
            return true;
        }
    }
    return false;
}

int16_t gfn_TakeRmProps(const typTakeDiffs& diffs, const clsTakeSource& other) {
    // A mixing difference (system_tbl) has no RM of its own: it follows the RMs' kinds.
    std::set<typRmKey> rms;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "rm_tbl") {
            rms.insert(diff->Key);
        }
    }
    for (const typRmKey& key : rms) {
        if (fn_TakeRmProp(key, other) != 0) {
            return -2;
        }
    }
    return 0;
}

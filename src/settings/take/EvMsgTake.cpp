// The writer of EV messages' kinds (TakeWriters.h), through the EV message window's model, one
// model per KZ unit as the window opens one per unit. Choosing a kind names the message after
// the kind's option; the name of a message in use is the project's own, so it is typed back.
#include <array>
#include <string>
#include <vector>

#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"
#include "settings/emergency/EvMsgSetModel.h"
#include "settings/take/TakeRecords.h"

namespace {

// The row of the window's caption table that names kind 0; kind k is named k rows below.
constexpr int32_t kEvKindCaptionRow = 4;

// Whether the window enables option of list for the unit. An option it keeps hidden (a false
// alarm, an evacuation in EV1 beside EV2) is still taken: the unit holds such a kind and an
// upload brings it, so the other file may too, and no window could set it instead.
bool fn_EvOffered(const typEvMsgLayout& layout, int16_t list, int16_t option) {
    if (!layout.ListEnabled.at(static_cast<size_t>(list - 1))) {
        return false;
    }
    const typEvKindOption& o = list == 1 ? layout.Kind1.at(static_cast<size_t>(option))
                                         : layout.Kind2.at(static_cast<size_t>(option));
    return o.Enabled;
}

// Message idx (its number less one) given the kind, where its list offers it.
void sb_TakeEvKind(clsEvMsgSetModel& model, int32_t idx, int32_t kind) {
    const typEvMsg& message = model.Work().EvMsg.at(static_cast<size_t>(idx));
    const auto list = static_cast<int16_t>(idx < 8 ? 1 : 2);
    const int16_t option = clsEvMsgSetModel::OptionOfKind(list, kind);
    if (kind == message.Kind || clsEvMsgSetModel::KindOfOption(list, option) != kind ||
        !fn_EvOffered(model.Layout(), list, option)) {
        return;
    }
    const std::string name = message.Name;
    const bool cameIntoUse = message.Kind == 0;
    model.SetKind(list, idx, option);
    // A message given its first kind keeps the name of the kind, as the window names it (the
    // take then gives it the other file's); another keeps the name the project holds.
    if (!cameIntoUse) {
        model.SetName(idx, name);
    }
}

// The texts of the kind options, which the window reads from its captions and names a message
// after when its kind is chosen: the window's texts of the kinds, in the program's language.
void sb_SetKindCaptions(clsEvMsgSetModel& model) {
    std::vector<std::string> rows;
    gfn_MasterEachRow(g_NameCol, "EVMsgSet", "", "", [&](const clsRecordSet& rs) {
        rows.push_back(rs.Fields(0).AsTextOrEmpty());
    });
    const auto kindText = [&](int32_t kind) {
        const auto row = static_cast<size_t>(kEvKindCaptionRow + kind);
        return row < rows.size() ? rows[row] : std::string();
    };
    std::array<std::string, 6> ev1;
    std::array<std::string, 4> ev2;
    for (size_t o = 0; o < ev1.size(); ++o) {
        ev1.at(o) = kindText(clsEvMsgSetModel::KindOfOption(1, static_cast<int16_t>(o)));
    }
    for (size_t o = 0; o < ev2.size(); ++o) {
        ev2.at(o) = kindText(clsEvMsgSetModel::KindOfOption(2, static_cast<int16_t>(o)));
    }
    model.SetOptionCaptions(ev1, ev2);
}

int16_t fn_TakeEvUnit(int32_t kzId, const clsTakeSource& other) {
    clsEvMsgSetModel model(nullptr);
    model.Load(kzId);
    sb_SetKindCaptions(model);
    const std::vector<typEvMsg>& messages = model.Work().EvMsg;
    for (size_t i = 0; i < messages.size(); ++i) {
        // A number the unit has no row for holds an empty entry.
        const int32_t number = messages[i].EVNo;
        if (number == static_cast<int32_t>(i) + 1) {
            sb_TakeEvKind(model, static_cast<int32_t>(i),
                          other.Long("evmsg_tbl", {kzId, number}, "Kind"));
        }
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakeEvMsgs(const typTakeDiffs& diffs, const clsTakeSource& other) {
    return gfn_TakeEachUnit(diffs, [&](int32_t kzId) { return fn_TakeEvUnit(kzId, other); });
}

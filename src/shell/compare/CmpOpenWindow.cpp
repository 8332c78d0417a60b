#include "shell/compare/CmpOpenWindow.h"

#include <cstring>
#include <optional>

#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/project/ProjectSchema.h"
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

namespace {

// How a window is reached: a dialog number of the diagram's buttons, or a shell step.
struct typDiffWindow {
    const char* Table;  // the window's caption table
    enmCmdKind Kind;
    int16_t Id;
    bool SfFirst;  // the KZ buttons that open it select SF unit 1, slot 1 first
};

constexpr typDiffWindow kWindows[] = {
    {"KZProperty", kCmdDialog, 1, false},
    {"SFProperty", kCmdDialog, 2, false},
    {"CinSet", kCmdDialog, 5, true},
    {"CoutSet", kCmdDialog, 6, false},
    {"EQSet", kCmdDialog, 7, true},
    {"EVMsgSet", kCmdDialog, 9, false},
    {"SvrcSet", kCmdDialog, 10, false},
    {"TimerSet", kCmdDialog, 16, true},
    {"EventSet", kCmdDialog, 16, true},
    {"EmrSet", kCmdDialog, 19, true},
    {"SavPFSet", kCmdDialog, 20, true},
    {"InitVolSet", kCmdDialog, 22, false},
    {"PriSet", kCmdDialog, 24, false},
    {"PtnSet", kCmdDialog, 25, true},
    {"Matrix", kCmdDialog, 25, true},
    {"SystemInf", kCmdShell, kShellProperty, false},
    {"ImpSvrcSet", kCmdShell, kShellImpSvrcSet, false},
};

const typDiffWindow* fn_Window(const typSettingDiff& diff) {
    if (diff.WindowRef.Empty()) {
        return nullptr;
    }
    for (const typDiffWindow& w : kWindows) {
        if (std::strcmp(w.Table, diff.WindowRef.Table) == 0) {
            return &w;
        }
    }
    return nullptr;
}

// The value of a key column of the difference's row, when its table has that column.
std::optional<int64_t> fn_KeyValue(const typSettingDiff& diff, const char* column) {
    for (const typTableDef& table : gfn_ProjectTables()) {
        if (table.Name != diff.Table) {
            continue;
        }
        for (size_t i = 0; i < table.Keys.size() && i < diff.Key.size(); ++i) {
            if (table.Keys[i] == column) {
                return diff.Key[i];
            }
        }
    }
    return std::nullopt;
}

// The KZ unit an SF unit hangs on, from the open project's model.
std::optional<int32_t> fn_KzOfSf(int64_t sfId) {
    for (const typSf& sf : g_SfUnitTbl) {
        if (sf.SFId == sfId) {
            return sf.KZId;
        }
    }
    return std::nullopt;
}

}  // namespace

bool gfn_CanOpenDiffWindow(const typSettingDiff& diff) {
    const typDiffWindow* w = fn_Window(diff);
    return w != nullptr && gfn_Commands().Has(w->Kind, 0, w->Id);
}

bool gfn_OpenDiffWindow(const typSettingDiff& diff) {
    if (!gfn_CanOpenDiffWindow(diff)) {
        return false;
    }
    const typDiffWindow& w = *fn_Window(diff);
    // The place of the row: its KZ unit, or the KZ unit of its SF unit; KZ unit 1 for a
    // setting of the whole system.
    int32_t kz = 1;
    const std::optional<int64_t> sf = fn_KeyValue(diff, "SFId");
    if (const std::optional<int64_t> k = fn_KeyValue(diff, "KZId")) {
        kz = static_cast<int32_t>(*k);
    } else if (sf) {
        kz = fn_KzOfSf(*sf).value_or(1);
    }
    g_CurKzId = kz;
    if (w.SfFirst) {
        g_CurSfId = 1;
        g_CurSfSlot = 1;
    }
    if (sf) {
        g_CurSfId = static_cast<int32_t>(*sf);
        if (const std::optional<int64_t> slot = fn_KeyValue(diff, "SFSlotNo")) {
            g_CurSfSlot = static_cast<int32_t>(*slot);
        }
    }
    // The KZ unit's window opens on the slot of a slot's setting.
    const std::optional<int64_t> kzSlot = fn_KeyValue(diff, "KZSlotNo");
    if (std::strcmp(w.Table, "KZProperty") == 0 && kzSlot && *kzSlot >= 1) {
        g_CurKzSlot = static_cast<int32_t>(*kzSlot);
    }
    if (w.Kind == kCmdDialog) {
        g_DlgId = w.Id;
    }
    // The window turns to the row of the setting as it loads; only this opening asks it.
    g_DlgPlace = {diff.Table, diff.Key, diff.Column};
    struct typPlaceEnds {
        ~typPlaceEnds() { g_DlgPlace = {}; }
    } ends;
    return gfn_Commands().Run(w.Kind, 0, w.Id);
}

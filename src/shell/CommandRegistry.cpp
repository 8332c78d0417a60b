/*
 * Keeps the program's commands in one table and runs them by kind, group and index. Register,
 * Unregister, Has and Run all pass their arguments through fn_Key first, so a menu item, a shell
 * step and a toolbar button that mean the same thing reach the same entry. The one registry is
 * held in g_Commands and handed out by gfn_Commands; its check asks for a command under every
 * shell step.
 */
#include "shell/CommandRegistry.h"

#include <array>

#include "platform/Seam.h"
#include "shell/MainMenuState.h"

namespace {

using typMenuKey = std::tuple<int16_t, int16_t, int16_t>;

typMenuKey fn_MenuKey(enmMenu menu, int16_t index) {
    return {kCmdMenu, menu, index};
}

// The one key of a command: a step of the shell, or a toolbar button, that is also a menu
// item is kept under that item.
typMenuKey fn_Key(int16_t kind, int16_t group, int16_t index) {
    // The group is not looked at for a step or button found in these tables. Shell step
    // kShellPrint, button 4 and item 7 of kMenuFile all give the key {kCmdMenu, kMenuFile, 7}.
    if (kind == kCmdShell) {
        static const std::array<std::pair<int16_t, typMenuKey>, 20> items = {{
            {kShellNew, fn_MenuKey(kMenuFile, 0)},
            {kShellNewForUpload, fn_MenuKey(kMenuComm, 4)},
            {kShellProperty, fn_MenuKey(kMenuFile, 4)},
            {kShellPrint, fn_MenuKey(kMenuFile, 7)},
            {kShellRmClose, fn_MenuKey(kMenuEdit, 9)},
            {kShellSvIni, fn_MenuKey(kMenuTool, 2)},
            {kShellCnfgChk, fn_MenuKey(kMenuTool, 3)},
            {kShellCnctChk, fn_MenuKey(kMenuTool, 4)},
            {kShellGenChk, fn_MenuKey(kMenuTool, 5)},
            {kShellSvChk, fn_MenuKey(kMenuTool, 6)},
            {kShellLog, fn_MenuKey(kMenuTool, 8)},
            {kShellOptions, fn_MenuKey(kMenuTool, 0)},
            {kShellAbout, fn_MenuKey(kMenuHelp, 0)},
            {kShellKzProperty, fn_MenuKey(kMenuKZ, 3)},
            {kShellSfProperty, fn_MenuKey(kMenuSF, 3)},
            {kShellAddKz, fn_MenuKey(kMenuKZ, 0)},
            {kShellDelKz, fn_MenuKey(kMenuKZ, 1)},
            {kShellAddSf, fn_MenuKey(kMenuSF, 0)},
            {kShellDelSf, fn_MenuKey(kMenuSF, 1)},
            {kShellDelMusic, fn_MenuKey(kMenuMusic, 0)},
        }};
        for (const auto& [command, key] : items) {
            if (command == index) {
                return key;
            }
        }
    } else if (kind == kCmdButton) {
        static const std::array<std::pair<int16_t, typMenuKey>, 3> buttons = {
            {{1, fn_MenuKey(kMenuFile, 0)},
             {4, fn_MenuKey(kMenuFile, 7)},
             {20, fn_MenuKey(kMenuEdit, 9)}}};
        for (const auto& [button, key] : buttons) {
            if (button == index) {
                return key;
            }
        }
    }
    // Anything else keeps its own key, group included, so it must be registered and run with the
    // same group.
    return {kind, group, index};
}

}  // namespace

void CommandRegistry::Register(enmCmdKind kind, int16_t group, int16_t index, Command command) {
    // A later registration under the same key replaces the earlier one, even when it came in by
    // another kind: button 1 overwrites kShellNew.
    m_Commands[fn_Key(kind, group, index)] = std::move(command);
}

void CommandRegistry::Unregister(enmCmdKind kind, int16_t group, int16_t index) {
    // This takes the command away from its menu item, step and button at once; a key that holds
    // nothing is left alone.
    m_Commands.erase(fn_Key(kind, group, index));
}

bool CommandRegistry::Has(enmCmdKind kind, int16_t group, int16_t index) const {
    return m_Commands.count(fn_Key(kind, group, index)) != 0;
}

bool CommandRegistry::Run(enmCmdKind kind, int16_t group, int16_t index) const {
    auto it = m_Commands.find(fn_Key(kind, group, index));
    // False tells the caller that nothing is registered here and nothing ran; the command's own
    // outcome is not reported.
    if (it == m_Commands.end()) {
        return false;
    }
    // A copy: the command may register or unregister commands while it runs.
    Command command = it->second;
    command();
    return true;
}

namespace {

// The parts of the program register their commands when the main window is made; every
// shell step has one there.
clsSeam<CommandRegistry> g_Commands{kSeamAtStart,
                                    {"gfn_Commands", "CommandRegistry::Register"},
                                    [](const CommandRegistry& registry) {
                                        // Steps are asked for with group 0, so a step without a
                                        // menu item counts only if it was registered with group 0.
                                        // One that has an item also counts when only the item was
                                        // registered.
                                        for (int16_t step = 0; step < kShellStepCount; ++step) {
                                            if (!registry.Has(kCmdShell, 0, step)) {
                                                return false;
                                            }
                                        }
                                        return true;
                                    }};

}  // namespace

CommandRegistry& gfn_Commands() {
    return g_Commands.Edit();
}

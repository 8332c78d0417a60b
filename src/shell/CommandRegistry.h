#pragma once
// The actions that later parts of the program give to the main window's menus, toolbar and
// popups, and the setting dialogs opened by the diagram's command-button codes.
//
// The window does an item's own steps and then runs the command registered for it; an item
// that needs a command and has none is shown disabled. A command can be registered by the
// menu or popup item, by the toolbar button or by the shell's name for the step; an item and
// a button that do the same share one command. For example the lifecycle part registers what
// File, Properties opens:
//
//     gfn_Commands().Register(kCmdMenu, kMenuFile, 4, [] { gsb_CtrlProperty(1); });
//
// which is the same command as (kCmdShell, 0, kShellProperty); File item 4 is then enabled
// whenever a project is open. Print is File item 7 and toolbar button 4 alike.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

// What a command is registered for: a popup or menu item (menu, index), a toolbar button
// (0, index), a dialog code of the diagram's command buttons (0, code), or one of the shell's
// named steps below (0, enmShellCommand) that several items share.
enum enmCmdKind : int16_t { kCmdMenu, kCmdButton, kCmdDialog, kCmdShell };

// The steps that menu items, buttons and popups hand to other parts of the program.
enum enmShellCommand : int16_t {
    kShellNew,           // File, New: the new-project routine with mode 0
    kShellNewForUpload,  // the new-project routine with mode 1, for Upload
    kShellProperty,      // project properties, flag 1
    kShellPrint,         // the print dialog; leaves the print mode in g_PrintMode
    kShellPrintSel,      // the page and RM selection in g_PrintMode (3 pages, 4 key labels)
    kShellRmClose,       // closes the RM property windows (close mode 1, action 4)
    kShellSvIni,         // supervision initialisation dialog
    kShellCnfgChk,       // configuration check dialog
    kShellCnctChk,       // connection check dialog
    kShellGenChk,        // general check dialog
    kShellSvChk,         // supervision check dialog
    kShellLog,           // history log dialog of g_CurKzId
    kShellOptions,       // options dialog
    kShellAbout,         // version dialog
    kShellKzProperty,    // KZ unit property dialog of g_CurKzId
    kShellSfProperty,    // SF unit property dialog of g_CurSfId
    kShellAddKz,         // adds a KZ unit with its SF unit
    kShellDelKz,         // deletes the KZ unit g_CurKzId
    kShellAddSf,         // adds an SF unit to g_CurKzId
    kShellDelSf,         // deletes the SF unit g_CurSfId
    kShellDelMusic,      // deletes the selected music source
    kShellDelAmp,        // deletes the selected amplifier
    kShellDelSAmp,       // deletes the selected standby amplifier
    kShellImpSvrcSet,    // impedance supervision dialog (the SF dialog's Detail button)
    kShellRmSw,          // key function dialog of the selected RM, key g_CurRmSwNo
    kShellStepCount,     // the number of steps, not a step: new steps go above
};

class CommandRegistry {
  public:
    using Command = std::function<void()>;
    // group is the menu (enmMenu) for kCmdMenu and 0 otherwise.
    void Register(enmCmdKind kind, int16_t group, int16_t index, Command command);
    void Unregister(enmCmdKind kind, int16_t group, int16_t index);
    bool Has(enmCmdKind kind, int16_t group, int16_t index) const;
    // Runs the command; False when none is registered.
    bool Run(enmCmdKind kind, int16_t group, int16_t index) const;
    void Clear() { m_Commands.clear(); }

  private:
    std::map<std::tuple<int16_t, int16_t, int16_t>, Command> m_Commands;
};

CommandRegistry& gfn_Commands();

/*
 * Builds the starting state of the main window's menus and toolbar from two design-time tables and
 * gives range-checked access to it. The constructor copies both tables into strings the model
 * owns, so writes through Menu, Item and Button change that model and leave the tables alone. The
 * position of an item or button in its table is the index callers use, which ties the order of
 * entries to the group numbers in SameGroup and to constants such as kFileCompare. The methods
 * that press, check or select do not call Changed; the caller does so once its writes are
 * complete.
 */
#include "shell/MainMenuState.h"

#include "platform/RuntimeFault.h"

namespace {

// The tables fill this by position, so the field order is part of their meaning: {"Pre&view", "",
// false, false} is an item without shortcut, hidden and disabled. A new field belongs at the end,
// where existing entries take its default.
struct ItemDef {
    const char* Caption;
    const char* Shortcut = "";
    bool Visible = true;
    bool Enabled = true;
    bool Checkable = false;  // the item shows a check mark; every other item is a command
    // Separates the place on screen from the index. Compare with file... is index 10 of File with
    // ShownBefore 2, so it stands before the separator at index 2, right after Open, while Exit
    // keeps index 9.
    int ShownBefore = -1;
};

// A design-time item that carries a check mark.
ItemDef Checkable(const char* caption, const char* shortcut = "") {
    // The flags are Visible, Enabled and Checkable, in that order. A checkable item that starts
    // hidden, such as Local1, has to be written out in full instead.
    return {caption, shortcut, true, true, true};
}

// Id selects the slot in m_Menus, so the menus may stand in any order in the table; the order of
// Items is fixed by the indexes callers use.
struct MenuDef {
    enmMenu Id;
    const char* Name;
    const char* Caption;
    bool Visible;
    bool Popup;
    std::vector<ItemDef> Items;
};

// Design-time captions; the caption table "Main" replaces them when the window loads.
const std::vector<MenuDef>& MenuDefs() {
    // Built on the first call and shared by later ones. Separators and hidden items count towards
    // the index, so an entry put in the middle of a list would shift every index after it;
    // additions go at the end, with ShownBefore giving their place.
    static const std::vector<MenuDef> defs = {
        {kMenuFile,
         "mnuFile",
         "&File",
         true,
         false,
         {{"&New", "Ctrl+N"},
          {"&Open...", "Ctrl+O"},
          {"-"},
          {"&Save", "", false},
          {"P&roperties..."},
          {"-"},
          {"Pre&view", "", false, false},
          {"&Print..."},
          {"-"},
          {"E&xit"},
          {"&Compare with file...", "", true, true, false, 2}}},
        {kMenuEdit,
         "mnuEdit",
         "&Edit",
         true,
         false,
         {{"Insert", "", false},
          {"Delete", "", false},
          {"-", "", false},
          {"Switch setting mode", "", false},
          Checkable("&Configuration setting mode", "F5"),
          Checkable("&System setting mode", "F6"),
          Checkable("&Operation setting mode", "F7"),
          Checkable("S&tart-up setting mode", "F8"),
          {"-"},
          {"&End RM property setting"}}},
        {kMenuDisp,
         "mnuDisp",
         "&View",
         true,
         false,
         {{"&Zoom"},
          {"-"},
          Checkable("&Viewer", "F9"),
          {"-"},
          Checkable("&Toolbar"),
          Checkable("&Status bar")}},
        {kMenuZoom,
         "mnuZoom",
         "Zoom",
         true,
         false,
         {Checkable("150%"), Checkable("125%"), Checkable("100%"), Checkable("75%"),
          Checkable("50%")}},
        {kMenuArea,
         "mnuArea",
         "&Area",
         false,
         false,
         {Checkable("Central"),
          {"Local1", "", false, true, true},
          Checkable("Local2"),
          Checkable("Local3")}},
        {kMenuComm,
         "mnuComm",
         "&Communication",
         true,
         false,
         {{"Online", "", false},
          {"Offline", "", false},
          {"-", "", false},
          {"&Download (PC to unit)..."},
          {"&Upload (unit to PC)..."},
          {"&Compare with unit..."}}},
        {kMenuTool,
         "mnuTool",
         "&Tools",
         true,
         false,
         {{"&Options..."},
          {"-"},
          {"&Initial setting (supervision)..."},
          {"Con&figuration check..."},
          {"Co&nnection check..."},
          {"&General inspection...", "", false, false},
          {"&Supervision check..."},
          {"-"},
          {"&History..."}}},
        {kMenuHelp, "mnuHelp", "&Help", true, false, {{"&Version..."}}},
        {kMenuRM,
         "mnuRM",
         "RM",
         false,
         true,
         {{"Add RM"}, {"Delete"}, {"-"}, {"Copy"}, {"Paste"}, {"-"}, {"Property..."}}},
        {kMenuKZ,
         "mnuKZ",
         "KZ",
         false,
         true,
         {{"Add KZ and SF"}, {"Delete"}, {"-"}, {"Property..."}}},
        {kMenuSF, "mnuSF", "SF", false, true, {{"Add SF"}, {"Delete"}, {"-"}, {"Property..."}}},
        {kMenuCMusic, "mnuCMusic", "Music", false, true, {{"Delete"}, {"-"}, {"Volume..."}}},
        {kMenuMusic,
         "mnuMusic",
         "Music",
         false,
         true,
         {{"Delete"}, {"-"}, Checkable("Use as BGM"), {"-"}, {"Volume..."}}},
        {kMenuAmp,
         "mnuAmp",
         "Amplifier",
         false,
         true,
         {{"Delete"}, Checkable("EQ"), {"-"}, {"EQ setting..."}, {"-"}, {"Volume..."}}},
        {kMenuGrid,
         "mnuGrid",
         "Grid",
         false,
         true,
         {{"Copy"}, {"Cut"}, {"Clear"}, {"Paste"}, {"-"}, {"Undo"}}},
        {kMenuEQ,
         "mnuEQ",
         "EQ",
         false,
         true,
         {{"Memory"}, {"Memory A"}, {"Memory B"}, Checkable("Bypass all"), {"Flat"}}},
        {kMenuEQMem, "mnuEQMem", "Memory", true, false, {{"A"}, {"B"}}},
    };
    return defs;
}

// Only kind, key and tooltip come from the table. Enabled, Visible and Pressed keep the defaults
// of typButtonState, so every button starts enabled, visible and released.
struct ButtonDef {
    enmButtonKind Kind;
    const char* Key;
    const char* ToolTip;
};

// Index 0 is unused: the toolbar counts its buttons from 1.
const std::array<ButtonDef, kToolbarButtons + 1>& ButtonDefs() {
    using K = enmButtonKind;
    // CfSet to StSet must stay at 15 to 18 and Central to Local3 at 28 to 31, because SameGroup
    // knows the groups by number and not by Kind. A dropped entry would still compile: the array
    // would end in null pointers, which the constructor cannot turn into strings.
    static const std::array<ButtonDef, kToolbarButtons + 1> defs = {{
        {K::Separator, "", ""},
        {K::Button, "New", "New"},
        {K::Button, "Open", "Open"},
        {K::Button, "Script", "Viewer"},
        {K::Button, "Print", "Print"},
        {K::Button, "Preview", "Preview"},
        {K::Separator, "", ""},
        {K::Button, "Insert", "Insert"},
        {K::Button, "Delete", "Delete"},
        {K::Button, "Undo", "Undo"},
        {K::Button, "Redo", "Redo"},
        {K::Button, "Back", "Back"},
        {K::Separator, "", ""},
        {K::Button, "AllDsp", "Whole view"},
        {K::Separator, "", ""},
        {K::Group, "CfSet", "Configuration setting mode"},
        {K::Group, "SySet", "System setting mode"},
        {K::Group, "MvSet", "Operation setting mode"},
        {K::Group, "StSet", "Start-up setting mode"},
        {K::Separator, "", ""},
        {K::Button, "RMEnd", "End RM property setting"},
        {K::Separator, "", ""},
        {K::Button, "ZoomIn", "Zoom in"},
        {K::Button, "ZoomOut", "Zoom out"},
        {K::Placeholder, "cmbZoom", ""},
        {K::Separator, "", ""},
        {K::Check, "View", "Viewer"},
        {K::Separator, "", ""},
        {K::Group, "Central", "Central"},
        {K::Group, "Local1", "Local1"},
        {K::Group, "Local2", "Local2"},
        {K::Group, "Local3", "Local3"},
        {K::Separator, "", ""},
    }};
    return defs;
}

// Group 0 stands for no group, and the first test keeps two ungrouped buttons from matching. So 15
// and 18 match, 18 and 28 do not (1 against 2), and neither do 1 and 2 (both 0).
bool SameGroup(int a, int b) {
    auto group = [](int i) { return (i >= 15 && i <= 18) ? 1 : (i >= 28 && i <= 31) ? 2 : 0; };
    return group(a) != 0 && group(a) == group(b);
}

}  // namespace

MainMenuState::MainMenuState() {
    // Every slot must exist before the loop, which addresses them by Id and not by table order.
    m_Menus.resize(kMenuCount);
    for (const auto& def : MenuDefs()) {
        typMenuState& menu = m_Menus[def.Id];
        menu.Name = def.Name;
        menu.Caption = def.Caption;
        menu.Visible = def.Visible;
        menu.Popup = def.Popup;
        for (const auto& item : def.Items) {
            typMenuItemState state;
            state.Caption = item.Caption;
            state.Shortcut = item.Shortcut;
            state.Visible = item.Visible;
            state.Enabled = item.Enabled;
            state.Checkable = item.Checkable;
            state.ShownBefore = item.ShownBefore;
            menu.Items.push_back(state);
        }
    }
    const auto& buttons = ButtonDefs();
    // Starts at 1, so m_Buttons[0] keeps its defaults; Button refuses index 0.
    for (size_t i = 1; i < buttons.size(); ++i) {
        m_Buttons[i].Kind = buttons[i].Kind;
        m_Buttons[i].Key = buttons[i].Key;
        m_Buttons[i].ToolTip = buttons[i].ToolTip;
    }
    Title = "Teron";
    ZoomToolTip = "Zoom";
}

typMenuState& MainMenuState::Menu(enmMenu menu) {
    // Both ends need the test: kMenuCount is itself an enumerator, and a cast can give an enmMenu
    // any int16_t value.
    if (menu < 0 || menu >= kMenuCount) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return m_Menus[menu];
}

// The menu is checked first, then the index against that menu's own item count. The reference
// points into the menu's vector, so it must not be kept across adding or removing items there.
typMenuItemState& MainMenuState::Item(enmMenu menu, int index) {
    auto& items = Menu(menu).Items;
    if (index < 0 || index >= static_cast<int>(items.size())) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return items[static_cast<size_t>(index)];
}

typButtonState& MainMenuState::Button(int index) {
    if (index < 1 || index > kToolbarButtons) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return m_Buttons[static_cast<size_t>(index)];
}

// With index 16 the loop releases 15, 17 and 18, presses 16 and leaves 28 to 31 as they are. An
// index outside both groups matches nothing, so no other button is released.
void MainMenuState::PressGroupButton(int index) {
    for (int i = 1; i <= kToolbarButtons; ++i) {
        if (SameGroup(i, index)) {
            m_Buttons[static_cast<size_t>(i)].Pressed = (i == index);
        }
    }
    // Presses a button that belongs to no group, and lets Button reject an index outside 1 to 32;
    // the loop has changed nothing by then.
    Button(index).Pressed = true;
}

// An index outside first to last leaves that whole range unchecked and is not checked itself. A
// range that runs past the menu's items throws at the first missing one, after the earlier items
// have been changed.
void MainMenuState::CheckOnly(enmMenu menu, int first, int last, int index) {
    for (int i = first; i <= last; ++i) {
        Item(menu, i).Checked = (i == index);
    }
}

void MainMenuState::SelectZoom(int16_t index) {
    // The list has five entries, so 0 to 4 select one and -1 means that none is selected.
    if (index < -1 || index >= static_cast<int16_t>(kZoomTexts.size())) {
        throw RuntimeFault(kFaultSubscript, "Invalid property value");
    }
    // Stored before the click is raised, so that a handler asking ZoomIndex gets the new entry.
    // The click is raised even when the index is the one already selected.
    m_ZoomIndex = index;
    if (OnZoomClick) {
        OnZoomClick();
    }
}

// Does nothing until OnChanged is connected, so the model can be filled or used without a window.
void MainMenuState::Changed() const {
    if (OnChanged) {
        OnChanged();
    }
}

#pragma once
// The state of the main window's menus, toolbar and zoom list, held apart from the widgets.
//
// Every handler of the main window, the menu and toolbar start state and the diagram's
// popup preparation write this model; the window only mirrors it. A menu is a control
// array: each top-level menu has one vector of items addressed by index, and separators
// (caption "-") keep their index. The toolbar's 32 buttons are addressed by index 1 to 32.
//
// Example: with no project open, Print is File item 7 and toolbar button 4, both disabled:
//
//     MainMenuState m;
//     m.Item(kMenuFile, 7).Enabled = false;      // what the start state does
//     m.Button(4).Enabled = false;
//     m.Changed();                              // the window re-reads every item
//
// The window shows an item enabled only when the model enables it and the item can act
// (Available, which the controller answers); an item whose command is not there yet stays
// disabled whatever the model says.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The menu control arrays of the main window (the View menu is mnuDisp).
enum enmMenu : int16_t {
    kMenuFile,
    kMenuEdit,
    kMenuDisp,
    kMenuZoom,
    kMenuArea,
    kMenuComm,
    kMenuTool,
    kMenuHelp,
    kMenuRM,
    kMenuKZ,
    kMenuSF,
    kMenuCMusic,
    kMenuMusic,
    kMenuAmp,
    kMenuGrid,
    kMenuEQ,
    kMenuEQMem,
    kMenuCount
};

struct typMenuItemState {
    std::string Caption;  // "-" for a separator
    // An item added after the design-time items keeps its index after theirs and is shown
    // before item ShownBefore of its menu (-1: in its place, at the end).
    int ShownBefore = -1;
    std::string Shortcut;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    bool Checkable = false;  // drawn with a check box; the others are plain commands
    bool IsSeparator() const { return Caption == "-"; }
};

struct typMenuState {
    std::string Name;     // "mnuFile", ...
    std::string Caption;  // title of the menu
    bool Visible = true;
    bool Popup = false;  // shown only through the popup call of the window that needs it
    std::vector<typMenuItemState> Items;
};

enum class enmButtonKind : int16_t { Button, Separator, Placeholder, Check, Group };

struct typButtonState {
    enmButtonKind Kind = enmButtonKind::Button;
    std::string Key;
    std::string ToolTip;  // empty for the buttons without a design-time tooltip
    bool Enabled = true;
    bool Visible = true;
    bool Pressed = false;
};

inline constexpr int16_t kToolbarButtons = 32;

// The items added after the design-time ones: File, Compare with file... (shown after Open)
// and Communication, Compare with unit... (after Upload).
inline constexpr int16_t kFileCompare = 10;
inline constexpr int16_t kCommCompare = 5;

class MainMenuState {
  public:
    MainMenuState();

    // A menu and one of its items; an index the menu does not have is a run-time failure.
    typMenuState& Menu(enmMenu menu);
    typMenuItemState& Item(enmMenu menu, int index);
    // Toolbar button 1 to 32; any other index is a run-time failure.
    typButtonState& Button(int index);

    // Presses one button of a button group (15 to 18 or 28 to 31) and releases the others.
    void PressGroupButton(int index);
    // Puts the check mark on item index of a menu and removes it from items first to last.
    void CheckOnly(enmMenu menu, int first, int last, int index);

    // The zoom list. Selecting an entry by code raises the list's click, as a user's
    // selection does; the window's zoom handler is connected to OnZoomClick.
    void SelectZoom(int16_t index);
    int16_t ZoomIndex() const { return m_ZoomIndex; }
    bool ZoomEnabled = true;
    std::string ZoomToolTip;
    std::function<void()> OnZoomClick;

    std::string Title;
    bool ToolbarVisible = true;
    bool StatusBarVisible = true;

    // Tells the window that the model changed; the window re-reads everything.
    void Changed() const;
    std::function<void()> OnChanged;

    const std::vector<typMenuState>& Menus() const { return m_Menus; }

  private:
    std::vector<typMenuState> m_Menus;
    std::array<typButtonState, kToolbarButtons + 1> m_Buttons;
    int16_t m_ZoomIndex = -1;
};

// The five entries of the zoom list, in their order.
inline const std::array<const char*, 5> kZoomTexts = {"150%", "125%", "100%", "75%", "50%"};

#pragma once
// What the diagram's edits and handlers ask of the screen, so that they run without one: the
// hourglass pointer, the main window's popup menus, bringing the diagram window up to date and
// the focus of its canvas. The diagram's Qt host fills these in; tests put in recorders. An
// empty entry does nothing (a popup that cannot be shown chooses nothing).
#include <functional>

#include "shell/MainMenuState.h"

struct typEditUi {
    std::function<void(bool)> Hourglass;
    // Shows a popup menu of the main window as its state model has it, and returns after the
    // chosen item's handler has run (or the menu was dismissed).
    std::function<void(enmMenu)> Popup;
    std::function<void()> Refresh;
    std::function<void()> FocusCanvas;
    // Enables or disables the whole diagram window.
    std::function<void(bool)> EnableWindow;
};

typEditUi& gfn_EditUi();

// The diagram window's editing state: 9 while a name box is being edited, else 0; and whether
// the user changed a name box's text since the last store.
extern int16_t m_EditState;
extern bool m_TxtChgFlg;

void gsb_EditHourglass(bool on);
void gsb_EditPopup(enmMenu menu);
void gsb_EditRefresh();
void gsb_EditFocusCanvas();

// The hourglass for the lifetime of a scope: the default pointer comes back on every exit.
class clsHourglass {
  public:
    clsHourglass() { gsb_EditHourglass(true); }
    ~clsHourglass() { gsb_EditHourglass(false); }
    clsHourglass(const clsHourglass&) = delete;
    clsHourglass& operator=(const clsHourglass&) = delete;
};

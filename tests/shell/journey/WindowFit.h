#pragma once
// What a user sees of a window's captions, measured in the fonts the widgets draw with:
// every label, push button, option, check box, frame, tab, text box and grid header whose
// text is longer than its box, and whether the window stands centred on the screen with a
// fixed size. A text that ends in "…" and carries its full text as tooltip is elided
// visibly and counts as fitting.
#include <string>
#include <vector>

class QWidget;

struct typCutCaption {
    std::string Window;   // the window's class
    std::string Control;  // the control's object name, or its class when it has none
    std::string Text;
    int Needed = 0;  // pixels the text needs
    int Has = 0;     // pixels its box gives it
};

// The cut captions of the window's visible controls.
std::vector<typCutCaption> gfn_CutCaptions(const QWidget& window);

// Controls of a titled frame that reach into its caption or its top line.
std::vector<std::string> gfn_ControlsOnFrameCaption(const QWidget& window);

// Captions whose text another caption's text or a drawn line crosses, in the same container.
struct typCrossed {
    std::string Caption;
    std::string Text;  // the caption, its control and what crosses it
};
std::vector<typCrossed> gfn_CrossedCaptions(const QWidget& window);

// The row of a frame's top line as the frame draws it; -1 when it draws none.
int gfn_FrameLineTop(const QWidget& frame);

// Empty when the window is centred on the primary screen (within a pixel) and cannot be
// resized or maximised; otherwise what is wrong.
std::string gfn_PlacementFault(const QWidget& window);

std::string gfn_Describe(const typCutCaption& cut);

// Entries of the window's visible drop-down lists that the closed list cannot show whole:
// every entry of a list is measured in the list's closed box, where it stands once chosen.
std::vector<typCutCaption> gfn_CutListEntries(const QWidget& window);

// Entries of the window's visible drop-down lists that the closed list would cut with no
// sign once chosen: drawn as the closed list fits them, wider than its room and not ending in
// "…".
std::vector<typCutCaption> gfn_UnmarkedListCuts(const QWidget& window);

// Tabs that do not stand whole across their tab bar (scrolled out of it or past its end).
std::vector<std::string> gfn_TabsOutsideBar(const QWidget& window);

// The grids of the window without a vertical scroll bar that show part of a row at their
// bottom: their name and the row.
std::vector<std::string> gfn_GridsShowingPartOfARow(const QWidget& window);

// The body cells of the window's visible grids whose text, as the cell draws it, is wider
// than the cell without ending in "…": the cell cuts it with no sign.
std::vector<typCutCaption> gfn_CutGridCells(const QWidget& window);

#pragma once
// The look every window of the program shares, set once where the application object is
// made (the program's main and the test programs' application):
// - One application face: the forms are laid out in twips for a proportional Japanese
//   Gothic face at 9 pt, so every control that does not name a face of its own uses such a
//   face. IPAPGothic (Debian's fonts-ipafont-gothic, installed by the set-up) is the first
//   choice; its fixed-pitch sister and the other Japanese Gothic faces follow, and the
//   platform's sans-serif face comes last, so a machine without them still starts.
// - Frames (group boxes) drawn as the forms expect them: the caption stands in the frame's
//   top line, not above it, so a control placed 240 twips below the frame's top stands
//   clear of both (AppFrameStyle.h).
// - The program's icon on every window, the one its desktop entry is installed with
//   (desktop/icons, drawn by tools/pictures/draw_icon.py, compiled in), and the desktop entry's
//   name, by which a task bar finds the entry and its icon for the program's windows.
class QApplication;
class QFont;
class QIcon;

// The name of the desktop entry the program installs (desktop/teron.desktop), without ".desktop".
inline constexpr const char* kDesktopFileName = "teron";

// The application face at 9 pt.
QFont gfn_AppFace();

// The program's icon in the sizes it is drawn in.
QIcon gfn_AppIcon();

// Gives the application its face, its frame style, its icon and its desktop entry's name.
void gsb_UseAppFace(QApplication& app);

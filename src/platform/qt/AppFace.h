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
class QApplication;
class QFont;

// The application face at 9 pt.
QFont gfn_AppFace();

// Gives the application its face and its frame style.
void gsb_UseAppFace(QApplication& app);

#pragma once
#include <QString>
#include <vector>

class QObject;
class QTabBar;
class QWidget;

// The one adapter between the caption setters and Qt: what a form's "Caption" is for each
// kind of control. Labels and buttons (push, check, option) show it as their text, frames
// (group boxes) and menus as their title, menu items (actions) as their text and a form (a
// window) as its window title.

// A control array: element i is the control of index i; nullptr or a missing index is an
// element the form does not have.
using typCtlArray = std::vector<QObject*>;

// Sets the caption of one control. A null control or one without a caption is a run-time
// failure (RuntimeFault).
void gsb_SetControlCaption(QObject* control, const QString& text);

// True for a menu item that is a separator (its caption is "-").
bool gfn_IsMenuSeparator(QObject* item);

// Element index of a control array; a missing element is a run-time failure.
QObject* gfn_CtlArrayElement(const typCtlArray& controls, int index);

// Sets the caption of tab number tab (1 is the first) of a tab strip; a tab the strip does
// not have is a run-time failure.
void gsb_SetTabCaption(QTabBar& tabs, int tab, const QString& text);

// The form's control of that object name (searched among all its descendants); a missing
// control is a run-time failure.
QObject* gfn_FormControl(QWidget& form, const QString& name);

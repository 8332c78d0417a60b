#pragma once
// Where the keys start in a window: in its first list or box, never on a button that a typed
// space would press.
//
// A dialog's first key is most often a name or a digit for its first box, or an arrow for its
// first list. Qt hands the keys of a new window to the first control of its Tab order, and in
// most forms that is OK, made before the form's own controls: a space typed into what the user
// takes for a name box then presses OK and closes the dialog. So every dialog, as it opens,
// and every page a user turns to, puts the keys in its first box:
//
//   the first control in the Tab order that is shown, enabled and takes the focus by Tab,
//   passing by push buttons, tool buttons and check boxes (a space presses them), the options
//   of a group that are not chosen (a space would choose one) and tab bars (they pick a page,
//   nobody types into them); the chosen option of a group is a box of its own, since a space
//   there changes nothing.
//
// Example: Event Setting's Tab order is OK, Cancel, Apply, the chosen function ("Pattern"),
// its pattern list: the keys start on "Pattern", and Up chooses the function above it. Remote
// Microphone Property's is OK, Cancel, Apply, its tab bar, the name: the keys start in the
// name. About has OK alone: the keys stay on OK.
class QWidget;

// Whether a space typed with the keys on the control would press it.
bool gfn_SpacePresses(const QWidget& control);

// Whether the control is a box (see above), taking the keys or not.
bool gfn_IsBox(const QWidget& control);

// The first box (see above) of within (itself, when it is one, or a control inside it), in the
// Tab order of its window; nullptr when within holds none.
QWidget* gfn_FirstBox(const QWidget& within);

// The first box of within or, when it has none, its first control that takes the keys by Tab
// (a page whose only control is a check box); nullptr when it has neither.
QWidget* gfn_FirstControl(const QWidget& within);

// Puts the keys in start, and has the window show where they are from the first moment (the
// focus frame that Qt draws otherwise only once Tab was used): a user who opens a dialog or
// turns a page with the keys sees where typing goes.
void gsb_StartKeysIn(QWidget& start);

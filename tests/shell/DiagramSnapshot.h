#pragma once
// The diagram's model as text, to compare the diagram of one project shown two ways: the
// twelve diagram lists element by element, and the navigator's miniature control by control.
#include <string>

// One line per list element under the list's name: its keys and its control index.
std::string gfn_DiagramListsText();
// The navigator's picture size and every control of the miniature: visibility, place,
// size and caption.
std::string gfn_NavigatorText();

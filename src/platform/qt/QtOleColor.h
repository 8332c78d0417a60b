#pragma once
#include <QColor>
#include <QPalette>

#include "platform/OleColor.h"

// The screen colour of a stored colour: a fixed colour as it is, a system colour from the
// palette role it stands for (window: Base, window text: Text, caption text: HighlightedText,
// highlight: Highlight, button face: Button).
QColor gfn_QColor(typOleColor color, const QPalette& palette);

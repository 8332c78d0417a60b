#pragma once
#include <QString>
#include <string>

#include "platform/ReadableText.h"

// A widget's text from the program's UTF-8 string; the bytes of a name that are no UTF-8 are
// shown as \xHH (platform/ReadableText.h), not as marks that look alike.
inline QString gfn_QText(const std::string& text) {
    return QString::fromStdString(gfn_ReadableText(text));
}

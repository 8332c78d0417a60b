#pragma once
#include <QString>
#include <string>

// A widget's text from the program's UTF-8 string.
inline QString gfn_QText(const std::string& text) {
    return QString::fromStdString(text);
}

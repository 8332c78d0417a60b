#pragma once
// Qt's own texts in the program's language: the standard buttons of message boxes (OK, Cancel,
// Yes, No, Abort, Retry, Ignore), the file dialog and a text box's context menu are Qt's, and
// Qt translates them from its translation file qtbase_<code>.qm in Qt's translations folder
// (Debian's qt6-translations-l10n). Japanese, German and French load ja, de and fr; English
// and the column a translator fills (4) load none and keep Qt's English. A missing or
// unreadable file keeps Qt's English too: the program's own texts are in the language all the
// same, and nothing is told.
//
// The translation is installed on the application, which owns it; choosing again replaces it.
#include <QLocale>
#include <cstdint>
#include <string>

// The code of Qt's translation for a language index (kLangJap ...), empty for none.
std::string gfn_QtTranslationCode(int16_t langIdx);

// Installs Qt's translation for the language index, in place of the one installed before.
// True when a translation is installed.
bool gfn_UseQtTranslation(int16_t langIdx);

// The locale of a language index, for the names Qt writes itself (the calendar's months and
// week days): that of Qt's translation, English where none is loaded.
QLocale gfn_LanguageLocale(int16_t langIdx);

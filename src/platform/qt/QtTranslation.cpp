/*
 * Keeps at most one Qt translator of its own on the application, chosen by language index. No
 * pointer to it is stored: it is a child of the application, and its object name lets the next
 * choice find and remove it.
 */
#include "platform/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "data/records/DspCtrlInf.h"

namespace {

// The object name the installed translation is found again by.
const char* const kTranslatorName = "teron-qt-translation";

void sb_DropInstalled(QCoreApplication& app) {
    if (auto* installed = app.findChild<QTranslator*>(QLatin1String(kTranslatorName),
                                                      Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
}

}  // namespace

std::string gfn_QtTranslationCode(int16_t langIdx) {
    return gfn_LangCode(langIdx);
}

QLocale gfn_LanguageLocale(int16_t langIdx) {
    const std::string code = gfn_QtTranslationCode(langIdx);
    return code.empty() ? QLocale(QLocale::English) : QLocale(QString::fromStdString(code));
}

bool gfn_UseQtTranslation(int16_t langIdx) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return false;
    }
    // Dropped before the new one is tried, so a language without a code or a failed load ends in
    // Qt's English, not in the previous language.
    sb_DropInstalled(*app);
    const std::string code = gfn_QtTranslationCode(langIdx);
    if (code.empty()) {
        return false;
    }
    auto* translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Left alive, this child would keep the name, and sb_DropInstalled could find it in place
        // of an installed one.
        delete translator;
        return false;
    }
    return true;
}

#include "shell/CommandLineWords.h"

#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgramFolder.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

namespace {

// The columns of a terminal line the help fills, as QCommandLineParser lays out its own.
constexpr int kHelpColumns = 79;
// The blanks before an option's name and between the names and the descriptions.
const QString kIndent = QStringLiteral("  ");

// East Asian wide and full-width characters take two columns of a terminal.
bool fn_Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int fn_Columns(const QString& text) {
    int columns = 0;
    for (char32_t c : text.toUcs4()) {
        columns += fn_Wide(c) ? 2 : 1;
    }
    return columns;
}

QString fn_TrimmedEnd(QString text) {
    while (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text;
}

// Whether a line may end before position at: where the Unicode line-breaking rules allow it
// after a blank or beside a wide character, never after the hyphen of an option (--language)
// or of a word.
bool fn_MayBreak(const QString& text, qsizetype at) {
    if (at >= text.size()) {
        return true;
    }
    const QChar before = text[at - 1];
    return before == QLatin1Char(' ') || fn_Wide(before.unicode()) || fn_Wide(text[at].unicode());
}

// The text in lines of at most width columns, broken where fn_MayBreak allows; a piece longer
// than a line stands alone on its line.
QStringList fn_Wrap(const QString& text, int width) {
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (!fn_MayBreak(text, at)) {
            continue;
        }
        const QString piece = text.mid(start, at - start);
        start = at;
        if (!line.isEmpty() && fn_Columns(line + fn_TrimmedEnd(piece)) > width) {
            lines << fn_TrimmedEnd(line);
            line.clear();
        }
        line += piece;
    }
    if (!line.isEmpty()) {
        lines << fn_TrimmedEnd(line);
    }
    return lines;
}

// A paragraph, wrapped to the terminal.
QString fn_Paragraph(const QString& text) {
    return fn_Wrap(text, kHelpColumns).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The usage line, wrapped only between its forms (" | "), never inside one: an option stays with
// its value ("--check FILE"). A continued line starts under the first form with its "|".
QString fn_Usage(const QString& text) {
    const QString separator = QStringLiteral(" | ");
    const QStringList forms = text.split(separator);
    QString usage;
    QString line = forms.front();
    for (qsizetype i = 1; i < forms.size(); ++i) {
        if (fn_Columns(line + separator + forms[i]) > kHelpColumns) {
            usage += line + QLatin1Char('\n');
            line = kIndent + QStringLiteral("| ") + forms[i];
        } else {
            line += separator + forms[i];
        }
    }
    return usage + line + QLatin1Char('\n');
}

// Names and their descriptions, the names in a column as wide as names (at least), each
// description beside its name and continued under itself.
QString fn_Listed(const std::vector<std::pair<QString, QString>>& items, int names) {
    QString text;
    const int column = fn_Columns(kIndent) + names + fn_Columns(kIndent);
    for (const auto& [name, description] : items) {
        const QStringList lines = fn_Wrap(description, kHelpColumns - column);
        text += kIndent + name + QString(column - fn_Columns(kIndent + name), QLatin1Char(' '));
        text += lines.join(QLatin1Char('\n') + QString(column, QLatin1Char(' ')));
        text += QLatin1Char('\n');
    }
    return text;
}

int fn_NamesWidth(const std::vector<std::pair<QString, QString>>& items) {
    int width = 0;
    for (const auto& item : items) {
        width = std::max(width, fn_Columns(item.first));
    }
    return width;
}

std::vector<std::string> fn_Words() {
    std::vector<std::string> words;
    gfn_MasterEachRow(g_NameCol, "CmdLine", "", "", [&](const clsRecordSet& rs) {
        words.push_back(rs.Fields(0).AsTextOrEmpty());
    });
    return words;
}

QString fn_Help(const std::vector<std::string>& words) {
    auto word = [&words](typCmdLineWord row) {
        const auto at = static_cast<size_t>(row);
        return at < words.size() ? QString::fromStdString(words[at]) : QString();
    };
    QString text = fn_Usage(word(kCmdUsage)) + word(kCmdAbout) + QStringLiteral("\n\n");
    text += fn_Paragraph(word(kCmdCommands));
    const std::vector<std::pair<QString, QString>> ends = {
        {QStringLiteral("--compare"), word(kCmdEndCompare)},
        {QStringLiteral("--dump"), word(kCmdEndDump)},
        {QStringLiteral("--check"), word(kCmdEndCheck)},
        {QStringLiteral("--take"), word(kCmdEndTake)}};
    text += fn_Listed(ends, fn_NamesWidth(ends));
    text += fn_Paragraph(word(kCmdReasons));
    const std::vector<std::pair<QString, QString>> options = {
        {QStringLiteral("-h, --help"), word(kCmdHelp)},
        {QStringLiteral("-v, --version"), word(kCmdVersion)},
        {QStringLiteral("--compare"), word(kCmdCompare)},
        {QStringLiteral("--dump"), word(kCmdDump)},
        {QStringLiteral("--check"), word(kCmdCheck)},
        {QStringLiteral("--take"), word(kCmdTake)},
        {QStringLiteral("--language <") + word(kCmdLanguageValue) + QLatin1Char('>'),
         word(kCmdLanguage)}};
    const std::vector<std::pair<QString, QString>> arguments = {
        {word(kCmdFileValue), word(kCmdFile)}};
    const int names = std::max(fn_NamesWidth(options), fn_NamesWidth(arguments));
    text += QLatin1Char('\n') + word(kCmdOptions) + QLatin1Char('\n') + fn_Listed(options, names);
    text +=
        QLatin1Char('\n') + word(kCmdArguments) + QLatin1Char('\n') + fn_Listed(arguments, names);
    return text;
}

// --take's rows follow the mistakes.
static_assert(kCmdEndTake == kCmdFirstFault + static_cast<int>(enmCommandFault::TakeFiles) -
                                 static_cast<int>(enmCommandFault::UnknownOption) + 1);

// The mistake in its words: one line, or one per option the program does not know.
std::string fn_Fault(const typCommandLine& line, const std::vector<std::string>& words) {
    const auto row = static_cast<size_t>(kCmdFirstFault + static_cast<int>(line.Fault) -
                                         static_cast<int>(enmCommandFault::UnknownOption));
    const std::string& wording = row < words.size() ? words[row] : std::string();
    if (line.Fault == enmCommandFault::UnknownOption) {
        std::string text;
        for (const std::string& name : line.Inserts) {
            text += gfn_ComposeMsg(wording, {name}) + "\n";
        }
        return text;
    }
    return gfn_ComposeMsg(wording, line.Inserts) + "\n";
}

}  // namespace

bool gfn_OpenCommandWords(int16_t language) {
    if (language >= 0) {
        gsb_SetLanguage(language);
    } else {
        IniFileRead(gfn_IniFilePath());
    }
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    return gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"));
}

void gsb_CloseCommandWords() {
    g_MasterDb.CloseDB();
}

int gfn_TerminalColumns(const std::string& text) {
    return fn_Columns(QString::fromStdString(text));
}

std::string gfn_CommandLineText(const typCommandLine& line) {
    const std::vector<std::string> words = fn_Words();
    const std::string help = fn_Help(words).toStdString();
    if (line.Action != enmCommandLine::Wrong) {
        return help;
    }
    // A file that cannot be found is no mistake of usage.
    const std::string fault = fn_Fault(line, words);
    return line.Fault == enmCommandFault::FolderGone ? fault : fault + "\n" + help;
}

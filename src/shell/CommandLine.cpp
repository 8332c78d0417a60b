#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/records/DspCtrlInf.h"
#include "platform/ReadableText.h"
#include "platform/Utf8Char.h"
#include "shell/CommandLineWords.h"

namespace {

constexpr int kExitWrong = 2;
// The lone surrogates U+DC80..U+DCFF stand for the bytes 0x80..0xFF that are no UTF-8.
constexpr char16_t kArgByteBase = 0xDC00;

// An argument as the parser reads it: its UTF-8 as letters, and each byte that is no UTF-8 (a
// name in Shift-JIS from an old archive) as the lone surrogate U+DC00 + byte, which no UTF-8
// text decodes to. So two names that differ only in such bytes stay two names, and
// fn_ArgBytes gives each its bytes back whole: a decoder would make both the same row of
// U+FFFD, a name no file has.
QString fn_ArgText(std::string_view bytes) {
    QString text;
    for (size_t at = 0; at < bytes.size();) {
        const auto [ch, length] = gfn_Utf8Char(bytes.substr(at));
        if (length == 1 && ch > 0x7F) {
            text += QChar(static_cast<char16_t>(kArgByteBase + ch));
        } else {
            text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
        }
        at += length;
    }
    return text;
}

// The bytes of a text fn_ArgText made.
std::string fn_ArgBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i, 2).toStdString();
            ++i;
        } else if (u >= kArgByteBase + 0x80 && u <= kArgByteBase + 0xFF) {
            bytes += static_cast<char>(u - kArgByteBase);
        } else {
            bytes += QString(text[i]).toStdString();
        }
    }
    return bytes;
}

// An argument's text as a mistake names it: its bytes that are no UTF-8 shown as \xHH
// (platform/ReadableText.h).
std::string fn_Named(const QString& text) {
    return gfn_ReadableText(fn_ArgBytes(text));
}

typCommandLine fn_Wrong(enmCommandFault fault, int16_t language,
                        std::vector<std::string> inserts = {}) {
    typCommandLine line;
    line.Action = enmCommandLine::Wrong;
    line.Fault = fault;
    line.Inserts = std::move(inserts);
    line.Language = language;
    return line;
}

// The mistake of arguments the parser refused: options it does not know, or else a value
// given to an option that takes none ("--help=x"), or else the value --language lacks.
typCommandLine fn_Refused(const QCommandLineParser& parser, const QStringList& args,
                          const QStringList& flags, int16_t language) {
    std::vector<std::string> unknown;
    for (const QString& name : parser.unknownOptionNames()) {
        unknown.push_back(fn_Named(name));
    }
    if (!unknown.empty()) {
        return fn_Wrong(enmCommandFault::UnknownOption, language, std::move(unknown));
    }
    for (const QString& arg : args.mid(1)) {
        if (arg == QStringLiteral("--")) {
            break;
        }
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        if (arg.startsWith(QStringLiteral("--")) && arg.contains(QLatin1Char('=')) &&
            flags.contains(name.mid(2))) {
            return fn_Wrong(enmCommandFault::UnexpectedValue, language, {fn_Named(name)});
        }
    }
    return fn_Wrong(enmCommandFault::MissingValue, language, {"--language"});
}

}  // namespace

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << fn_ArgText(argv[i]);
    }
    // Only what is read: the help is worded from the master text database when it is printed.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption compare(QStringLiteral("compare"));
    const QCommandLineOption dump(QStringLiteral("dump"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption take(QStringLiteral("take"));
    const QCommandLineOption language(QStringList{QStringLiteral("language")}, QString(),
                                      QStringLiteral("name"));
    for (const QCommandLineOption* option :
         {&help, &version, &compare, &dump, &check, &take, &language}) {
        parser.addOption(*option);
    }
    const QStringList flags = {QStringLiteral("help"),    QStringLiteral("version"),
                               QStringLiteral("compare"), QStringLiteral("dump"),
                               QStringLiteral("check"),   QStringLiteral("take")};
    const bool parsed = parser.parse(args);
    // The language of the words, wherever a valid --language stands.
    const QString languageName = parser.isSet(language) ? parser.value(language) : QString();
    const int16_t languageIdx =
        parser.isSet(language) ? gfn_LanguageOfName(fn_ArgBytes(languageName)) : -1;
    if (!parsed) {
        return fn_Refused(parser, args, flags, languageIdx);
    }
    if (parser.isSet(help)) {
        typCommandLine line;
        line.Action = enmCommandLine::Help;
        line.Language = languageIdx;
        return line;
    }
    if (parser.isSet(version)) {
        // Printed by main from the master text database, where the windows read it too.
        typCommandLine line;
        line.Action = enmCommandLine::Version;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    struct typCommand {
        const QCommandLineOption& Option;
        enmCommandLine Action;
        qsizetype Files;
        enmCommandFault Wrong;
    };
    const typCommand commands[] = {
        {compare, enmCommandLine::Compare, 2, enmCommandFault::CompareFiles},
        {dump, enmCommandLine::Dump, 1, enmCommandFault::DumpFile},
        {check, enmCommandLine::Check, 1, enmCommandFault::CheckFile},
        {take, enmCommandLine::Take, 2, enmCommandFault::TakeFiles},
    };
    const typCommand* chosen = nullptr;
    for (const typCommand& command : commands) {
        if (!parser.isSet(command.Option)) {
            continue;
        }
        if (chosen != nullptr) {
            return fn_Wrong(enmCommandFault::OneCommand, languageIdx);
        }
        chosen = &command;
    }
    if (parser.isSet(language)) {
        if (languageIdx < 0) {
            return fn_Wrong(enmCommandFault::LanguageName, -1, {fn_Named(languageName)});
        }
        if (chosen == nullptr) {
            return fn_Wrong(enmCommandFault::LanguageAlone, languageIdx);
        }
    }
    if (chosen != nullptr) {
        if (files.size() != chosen->Files) {
            return fn_Wrong(chosen->Wrong, languageIdx);
        }
        typCommandLine line;
        line.Action = chosen->Action;
        line.Language = languageIdx;
        for (const QString& file : files) {
            std::string given = fn_ArgBytes(file);
            if (given.empty()) {
                return fn_Wrong(enmCommandFault::EmptyFile, languageIdx);
            }
            line.Files.push_back(std::move(given));
        }
        return line;
    }
    if (files.size() > 1) {
        return fn_Wrong(enmCommandFault::OneFile, -1);
    }
    typCommandLine line;
    if (files.isEmpty()) {
        return line;
    }
    // "Teron "$FILE"" from a script whose FILE is unset.
    const std::string given = fn_ArgBytes(files.front());
    if (given.empty()) {
        return fn_Wrong(enmCommandFault::EmptyFile, -1);
    }
    // A relative name needs the current folder, which may have been removed meanwhile.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    if (error) {
        return fn_Wrong(enmCommandFault::FolderGone, -1,
                        {gfn_ReadableText(given), error.message()});
    }
    // Lexically: a link stays a link, for the open's own check to judge.
    line.File = full.lexically_normal().string();
    return line;
}

bool gfn_IsFileCommand(enmCommandLine action) {
    return action == enmCommandLine::Compare || action == enmCommandLine::Dump ||
           action == enmCommandLine::Check || action == enmCommandLine::Take;
}

int16_t gfn_LanguageOfName(const std::string& name) {
    // The numbers of the settings file, then the codes of the languages.
    static constexpr std::pair<const char*, int16_t> kNames[] = {
        {"0", kLangJap},  {"1", kLangEng},  {"2", kLangGer},  {"3", kLangFra}, {"4", kLangOther},
        {"ja", kLangJap}, {"en", kLangEng}, {"de", kLangGer}, {"fr", kLangFra}};
    for (const auto& [known, idx] : kNames) {
        if (name == known) {
            return idx;
        }
    }
    return -1;
}

int gfn_EndByCommandLine(const typCommandLine& line) {
    const bool wrong = line.Action == enmCommandLine::Wrong;
    if (!gfn_OpenCommandWords(line.Language)) {
        return kExitWrong;
    }
    const std::string text = gfn_CommandLineText(line);
    gsb_CloseCommandWords();
    std::fputs(text.c_str(), wrong ? stderr : stdout);
    return wrong ? kExitWrong : 0;
}

#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "data/records/DspCtrlInf.h"
#include "shell/CommandLineWords.h"

namespace {

constexpr int kExitWrong = 2;

// The bytes the system gave for the file argument: the parser's text of it reads bytes that are
// not UTF-8 (a name from an old archive) as U+FFFD, a name no file has.
std::string fn_GivenBytes(int argc, char* argv[], const QString& file) {
    for (int i = argc - 1; i >= 1; --i) {
        if (QString::fromLocal8Bit(argv[i]) == file) {
            return argv[i];
        }
    }
    return file.toLocal8Bit().toStdString();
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
        unknown.push_back(name.toStdString());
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
            return fn_Wrong(enmCommandFault::UnexpectedValue, language, {name.toStdString()});
        }
    }
    return fn_Wrong(enmCommandFault::MissingValue, language, {"--language"});
}

}  // namespace

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    // Only what is read: the help is worded from the master text database when it is printed.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption compare(QStringLiteral("compare"));
    const QCommandLineOption dump(QStringLiteral("dump"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption language(QStringList{QStringLiteral("language")}, QString(),
                                      QStringLiteral("name"));
    for (const QCommandLineOption* option : {&help, &version, &compare, &dump, &check, &language}) {
        parser.addOption(*option);
    }
    const QStringList flags = {QStringLiteral("help"), QStringLiteral("version"),
                               QStringLiteral("compare"), QStringLiteral("dump"),
                               QStringLiteral("check")};
    const bool parsed = parser.parse(args);
    // The language of the words, wherever a valid --language stands.
    const QString languageName = parser.isSet(language) ? parser.value(language) : QString();
    const int16_t languageIdx =
        parser.isSet(language) ? gfn_LanguageOfName(languageName.toStdString()) : -1;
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
            return fn_Wrong(enmCommandFault::LanguageName, -1, {languageName.toStdString()});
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
            std::string given = fn_GivenBytes(argc, argv, file);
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
    const std::string given = fn_GivenBytes(argc, argv, files.front());
    if (given.empty()) {
        return fn_Wrong(enmCommandFault::EmptyFile, -1);
    }
    // A relative name needs the current folder, which may have been removed meanwhile.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    if (error) {
        return fn_Wrong(enmCommandFault::FolderGone, -1, {given, error.message()});
    }
    // Lexically: a link stays a link, for the open's own check to judge.
    line.File = full.lexically_normal().string();
    return line;
}

bool gfn_IsFileCommand(enmCommandLine action) {
    return action == enmCommandLine::Compare || action == enmCommandLine::Dump ||
           action == enmCommandLine::Check;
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
    if (line.Action == enmCommandLine::Version) {
        std::fputs("Teron " TERON_VERSION "\n", stdout);
        return 0;
    }
    const bool wrong = line.Action == enmCommandLine::Wrong;
    if (!gfn_OpenCommandWords(line.Language)) {
        return kExitWrong;
    }
    const std::string text = gfn_CommandLineText(line);
    gsb_CloseCommandWords();
    std::fputs(text.c_str(), wrong ? stderr : stdout);
    return wrong ? kExitWrong : 0;
}

#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kExitWrong = 2;

// The usage names the program as a user starts it, wherever it is installed.
QString fn_Usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("Teron"));
    return text;
}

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

typCommandLine fn_Ended(enmCommandLine action, const QString& text) {
    typCommandLine line;
    line.Action = action;
    line.Text = text.toStdString();
    return line;
}

}  // namespace

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The setting program of a public-address installation."));
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Show this help and end."));
    const QCommandLineOption version({"v", "version"},
                                     QStringLiteral("Show the program's version and end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A project file (*.md2, or an older *.mdb) to "
                                                "open in place of the last project."),
                                 QStringLiteral("[file]"));
    if (!parser.parse(args)) {
        return fn_Ended(enmCommandLine::Wrong, parser.errorText() + "\n\n" + fn_Usage(parser));
    }
    if (parser.isSet(help)) {
        return fn_Ended(enmCommandLine::Help, fn_Usage(parser));
    }
    if (parser.isSet(version)) {
        return fn_Ended(enmCommandLine::Version, QStringLiteral("Teron " TERON_VERSION "\n"));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return fn_Ended(
            enmCommandLine::Wrong,
            QStringLiteral("One project file at most can be opened.\n\n") + fn_Usage(parser));
    }
    typCommandLine line;
    if (files.isEmpty()) {
        return line;
    }
    // "Teron "$FILE"" from a script whose FILE is unset.
    const std::string given = fn_GivenBytes(argc, argv, files.front());
    if (given.empty()) {
        return fn_Ended(
            enmCommandLine::Wrong,
            QStringLiteral("An empty argument names no project file.\n\n") + fn_Usage(parser));
    }
    // A relative name needs the current folder, which may have been removed meanwhile.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    if (error) {
        return fn_Ended(enmCommandLine::Wrong,
                        QStringLiteral("The project file %1 cannot be found: the current folder "
                                       "cannot be read (%2).\n")
                            .arg(files.front(), QString::fromStdString(error.message())));
    }
    // Lexically: a link stays a link, for the open's own check to judge.
    line.File = full.lexically_normal().string();
    return line;
}

int gfn_EndByCommandLine(const typCommandLine& line) {
    const bool wrong = line.Action == enmCommandLine::Wrong;
    std::fputs(line.Text.c_str(), wrong ? stderr : stdout);
    return wrong ? kExitWrong : 0;
}

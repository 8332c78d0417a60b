#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kExitWrong = 2;

// The usage names the program as a user starts it, wherever it is installed.
QString fn_Usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("Teron"));
    return text;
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
    if (!files.isEmpty()) {
        // Lexically: a link stays a link, for the open's own check to judge.
        line.File = std::filesystem::absolute(files.front().toLocal8Bit().toStdString())
                        .lexically_normal()
                        .string();
    }
    return line;
}

int gfn_EndByCommandLine(const typCommandLine& line) {
    const bool wrong = line.Action == enmCommandLine::Wrong;
    std::fputs(line.Text.c_str(), wrong ? stderr : stdout);
    return wrong ? kExitWrong : 0;
}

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

namespace {

constexpr int kExitWrong = 2;
// The lone surrogates U+DC80..U+DCFF stand for the bytes 0x80..0xFF that are no UTF-8.
constexpr char16_t kArgByteBase = 0xDC00;

// The usage names the program as a user starts it, wherever it is installed.
QString fn_Usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("Teron"));
    return text;
}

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

// The bytes of a text fn_ArgText made, or of any text the parser composed around it.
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

// What a command line that ends the program prints; a name's bytes that are no UTF-8 shown as
// \xHH (platform/ReadableText.h).
typCommandLine fn_Ended(enmCommandLine action, const QString& text) {
    typCommandLine line;
    line.Action = action;
    line.Text = gfn_ReadableText(fn_ArgBytes(text));
    return line;
}

}  // namespace

typCommandLine gfn_ReadCommandLine(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << fn_ArgText(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The setting program of a public-address installation.\n"
        "\n"
        "Without a command it opens the project file given, or the last project. The commands\n"
        "--compare, --dump and --check read project files without a window, even while a\n"
        "running copy of the program has them open, change none of them and write no settings.\n"
        "They print in the language of the settings, or of --language, and end with:\n"
        "  0  each file is accepted and there is nothing more to tell: no setting differs\n"
        "     (--compare), every setting is printed (--dump), the file passes (--check)\n"
        "  1  both files are accepted and some settings differ (--compare)\n"
        "  2  a file is refused: it breaks a rule of the program, it is no project file\n"
        "     the program can read, or (--check) it is of an older version, which the\n"
        "     program converts into a copy before it uses it; or a file cannot be read\n"
        "     completely, or the comparison cannot be completed (never \"no differences\")\n"
        "The reason a file is refused is printed on standard error, and so is a mistake\n"
        "on the command line, which ends with 2."));
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Show this help and end."));
    const QCommandLineOption version({"v", "version"},
                                     QStringLiteral("Show the program's version and end."));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        QStringLiteral("Compare the project files A and B (the two files given): print each "
                       "setting that differs, one line each, as the windows show it."));
    const QCommandLineOption dump(
        QStringLiteral("dump"),
        QStringLiteral("Print every setting of the project file given, one line each "
                       "(\"place / setting = value\"), in an order that stays the same."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the project file given as File, Open and a download check it."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("The language of a command's texts: 0 or ja Japanese, 1 or en English, "
                       "2 or de German, 3 or fr French, 4 the translator's column (the numbers "
                       "of Language= in Teron.ini)."),
        QStringLiteral("name"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(compare);
    parser.addOption(dump);
    parser.addOption(check);
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A project file (*.md2, or an older *.mdb) to "
                                                "open in place of the last project; with "
                                                "--compare the two files A B, with --dump or "
                                                "--check the one file."),
                                 QStringLiteral("[file] | --compare A B | --dump FILE | --check "
                                                "FILE"));
    if (!parser.parse(args)) {
        return fn_Ended(enmCommandLine::Wrong, parser.errorText() + "\n\n" + fn_Usage(parser));
    }
    if (parser.isSet(help)) {
        return fn_Ended(enmCommandLine::Help, fn_Usage(parser));
    }
    if (parser.isSet(version)) {
        // Printed by main from the master text database, where the windows read it too.
        return fn_Ended(enmCommandLine::Version, QString());
    }
    const QStringList files = parser.positionalArguments();
    struct typCommand {
        const QCommandLineOption& Option;
        enmCommandLine Action;
        qsizetype Files;
        const char* Wrong;
    };
    const typCommand commands[] = {
        {compare, enmCommandLine::Compare, 2, "--compare takes two project files, A and B."},
        {dump, enmCommandLine::Dump, 1, "--dump takes one project file."},
        {check, enmCommandLine::Check, 1, "--check takes one project file."},
    };
    const typCommand* chosen = nullptr;
    for (const typCommand& command : commands) {
        if (!parser.isSet(command.Option)) {
            continue;
        }
        if (chosen != nullptr) {
            return fn_Ended(enmCommandLine::Wrong,
                            QStringLiteral("Give one of --compare, --dump and --check at a "
                                           "time.\n\n") +
                                fn_Usage(parser));
        }
        chosen = &command;
    }
    int16_t languageIdx = -1;
    if (parser.isSet(language)) {
        const QString name = parser.value(language);
        languageIdx = gfn_LanguageOfName(name.toStdString());
        if (languageIdx < 0) {
            return fn_Ended(enmCommandLine::Wrong,
                            QStringLiteral("--language takes 0 or ja, 1 or en, 2 or de, 3 or fr, "
                                           "or 4, not '%1'.\n\n")
                                    .arg(name) +
                                fn_Usage(parser));
        }
        if (chosen == nullptr) {
            return fn_Ended(enmCommandLine::Wrong,
                            QStringLiteral("--language goes with --compare, --dump or --check: "
                                           "the program's windows take the language of its "
                                           "settings.\n\n") +
                                fn_Usage(parser));
        }
    }
    if (chosen != nullptr) {
        if (files.size() != chosen->Files) {
            return fn_Ended(enmCommandLine::Wrong,
                            QString::fromUtf8(chosen->Wrong) + "\n\n" + fn_Usage(parser));
        }
        typCommandLine line;
        line.Action = chosen->Action;
        line.Language = languageIdx;
        for (const QString& file : files) {
            std::string given = fn_ArgBytes(file);
            if (given.empty()) {
                return fn_Ended(enmCommandLine::Wrong,
                                QStringLiteral("An empty argument names no project file.\n\n") +
                                    fn_Usage(parser));
            }
            line.Files.push_back(std::move(given));
        }
        return line;
    }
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
    const std::string given = fn_ArgBytes(files.front());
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
    const bool wrong = line.Action == enmCommandLine::Wrong;
    std::fputs(line.Text.c_str(), wrong ? stderr : stdout);
    return wrong ? kExitWrong : 0;
}

// The program in each of its languages: its own texts from the master text database and Qt's
// texts (the buttons of its boxes) from Qt's translation of the same language, in the built
// program run as a process and in the start-up in process; and the language a first start takes
// from the user's locale.
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "ProgramProcess.h"
#include "ShellTest.h"
#include "data/app/DspMsg.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/records/DspCtrlInf.h"
#include "platform/qt/QtMessagePresenter.h"
#include "platform/qt/QtTranslation.h"
#include "shell/IniSettings.h"
#include "shell/Startup.h"
#include "ui/QtTestApp.h"

namespace {

struct typLanguageCase {
    int16_t LangIdx;
    const char* QtCode;  // Qt's translation, empty for Qt's own English
};

// The language index, as the test runner prints the case.
void PrintTo(const typLanguageCase& c, std::ostream* os) {
    *os << "Language=" << c.LangIdx;
}

// A language's index as its name, for the test names.
std::string fn_CaseName(const ::testing::TestParamInfo<typLanguageCase>& info) {
    const char* names[] = {"Japanese", "English", "German", "French"};
    return names[info.param.LangIdx];
}

// Qt's text of a standard button (its English source) in the case's language, read from Qt's
// translation file by a translator of the test's own.
std::string fn_QtText(const typLanguageCase& c, const char* source) {
    QTranslator translator;
    if (*c.QtCode == '\0' || !translator.load(QStringLiteral("qtbase_") + QLatin1String(c.QtCode),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return source;
    }
    const QString text = translator.translate("QPlatformTheme", source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

// The lines of a record, each split at its tabs.
std::vector<std::vector<std::string>> fn_RecordLines(const std::string& record) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) {
            cells.push_back(cell);
        }
        lines.push_back(cells);
    }
    return lines;
}

class LanguageRunTest : public ShellTest, public ::testing::WithParamInterface<typLanguageCase> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Qt's translation is installed on the application.
        gfn_TestApp();
        gsb_CopyDevicePictures(Folder.Path());
    }
    void TearDown() override {
        // Qt's English again for the tests after this one in the process.
        gfn_UseQtTranslation(kLangEng);
        ShellTest::TearDown();
    }

    // The settings file naming the language, with a last project (by default one that is no
    // project file), and a serial device that is not there. Gives the last project's path.
    std::string WriteSettings(int16_t langIdx, std::string last = {}) {
        if (last.empty()) {
            last = Folder.File("notes.md2");
            TempFolder::WriteAll(last, "not a project\n");
        }
        TempFolder::WriteAll(Folder.File("Teron.ini"),
                             "[System]\nLanguage=" + std::to_string(langIdx) +
                                 "\n[File]\nDataBase=" + last +
                                 "\n[Comm]\nDevice=" + Folder.File("no-port") + "\n");
        return last;
    }
    // Runs the built program to its end and gives the boxes it showed, each with its buttons.
    std::vector<std::vector<std::string>> RunProgram() {
        // The program opens the master text database for itself alone.
        g_MasterDb.CloseDB();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Folder.Path()));
        env.insert("TERON_TEST_RECORD_BUTTONS", "1");
        const std::string record = Folder.File("messages.txt");
        EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, env, record), 0);
        Record = TempFolder::ReadAll(record);
        return fn_RecordLines(Record);
    }
    // The box whose text begins with text, of the boxes; fails the test and gives an empty one
    // when none does.
    std::vector<std::string> BoxBeginningWith(const std::vector<std::vector<std::string>>& boxes,
                                              const std::string& text) const {
        for (const std::vector<std::string>& box : boxes) {
            if (box.size() >= 2 && box[1].rfind(text, 0) == 0) {
                return box;
            }
        }
        ADD_FAILURE() << "no box begins with \"" << text << "\"; the boxes:\n" << Record;
        return {};
    }

    std::string Record;
};

// The built program, started on a settings file in the language, tells at start-up that its
// last project is no project file: in the language's words from the master text database
// (message 0/110), with Qt's OK in that language.
TEST_P(LanguageRunTest, TheStartUpBoxOfTheProgramIsInTheLanguageOfItsSettings) {
    const std::string notes = WriteSettings(GetParam().LangIdx);
    gsb_SetLanguage(GetParam().LangIdx);
    typMsgRec row;
    ASSERT_EQ(gfn_MsgCtrlSelectRs(0, 110, row), 0);
    std::string wanted = row.Text.substr(0, row.Text.find("//"));
    wanted.replace(wanted.find("**"), 2, notes);

    const std::vector<std::string> box = BoxBeginningWith(RunProgram(), wanted + "\\n");
    ASSERT_GE(box.size(), 2U);
    EXPECT_EQ(box,
              (std::vector<std::string>{g_MsgTitle, box.at(1), std::to_string(kStyleExclamation),
                                        fn_QtText(GetParam(), "OK")}));
}

// The built program offers at start-up to convert its last project, written by an older
// version: the title and the text in the language (the file dialogs' second caption table),
// with Qt's OK and Cancel in that language.
TEST_P(LanguageRunTest, AnOlderLastProjectIsOfferedForConversionWithQtsButtonsInTheLanguage) {
    WriteSettings(GetParam().LangIdx, OlderProject("older.md2"));
    gsb_SetLanguage(GetParam().LangIdx);
    ASSERT_EQ(gfn_CaptionSelectRsEN("CmnDlgEN"), 0);
    const std::vector<std::string> rows = g_CaptionEN;

    const std::vector<std::string> box =
        BoxBeginningWith(RunProgram(), rows.at(3) + "\\n" + rows.at(4) + "  ");
    ASSERT_GE(box.size(), 2U);
    EXPECT_EQ(box, (std::vector<std::string>{
                       rows.at(2), box.at(1), std::to_string(kStyleOkCancel + kStyleInformation),
                       fn_QtText(GetParam(), "OK"), fn_QtText(GetParam(), "Cancel")}));
}

// The start-up gives every box after it Qt's texts in the language of the settings: Yes, No
// and Cancel (words that differ from the English in every translated language) as Qt's
// translation has them, and English for English.
TEST_P(LanguageRunTest, TheStartUpGivesTheBoxesQtsButtonsInTheLanguage) {
    g_MasterDb.CloseDB();
    WriteSettings(GetParam().LangIdx);
    ASSERT_TRUE(gfn_StartUp());
    EXPECT_EQ(g_LangIdx, GetParam().LangIdx);
    const std::vector<std::string> wanted = {fn_QtText(GetParam(), "&Yes"),
                                             fn_QtText(GetParam(), "&No"),
                                             fn_QtText(GetParam(), "Cancel")};
    EXPECT_EQ(gfn_BoxButtonTexts(kStyleYesNoCancel), wanted);
    if (*GetParam().QtCode != '\0') {
        EXPECT_NE(wanted[2], "Cancel") << "Qt's translation " << GetParam().QtCode
                                       << " is not installed (qt6-translations-l10n)";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageRunTest,
                         ::testing::Values(typLanguageCase{kLangJap, "ja"},
                                           typLanguageCase{kLangEng, ""},
                                           typLanguageCase{kLangGer, "de"},
                                           typLanguageCase{kLangFra, "fr"}),
                         fn_CaseName);

// A first start, without a settings file, takes the language from the user's locale: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty, by its language part; and writes
// it into the new file.
struct typLocaleCase {
    const char* LcAll;  // nullptr: unset
    const char* LcMessages;
    const char* Lang;
    int16_t LangIdx;
};

using FirstStartLanguageTest = ShellTest;

TEST_F(FirstStartLanguageTest, TheLocaleChoosesTheLanguageAndTheNewSettingsFileKeepsIt) {
    const typLocaleCase cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", kLangJap},
        {nullptr, nullptr, "de_DE.UTF-8", kLangGer},
        {nullptr, nullptr, "fr_CA", kLangFra},
        {nullptr, nullptr, "fr", kLangFra},
        {nullptr, nullptr, "de_AT@euro", kLangGer},
        {nullptr, nullptr, "en_US.UTF-8", kLangEng},
        {nullptr, nullptr, "C", kLangEng},
        {nullptr, nullptr, "POSIX", kLangEng},
        {nullptr, nullptr, "C.UTF-8", kLangEng},
        {nullptr, nullptr, nullptr, kLangEng},
        {nullptr, nullptr, "", kLangEng},
        {nullptr, nullptr, "es_ES.UTF-8", kLangEng},
        {nullptr, nullptr, "jam_JM", kLangEng},  // a language that only begins like one
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", kLangFra},
        {"", "de_DE.UTF-8", "ja_JP.UTF-8", kLangGer},
        {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", kLangJap},
        {"", "", "de_DE.UTF-8", kLangGer},
        {"C", nullptr, "ja_JP.UTF-8", kLangEng},
        {nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", kLangEng},
    };
    const std::string ini = gfn_IniFilePath();
    for (const typLocaleCase& c : cases) {
        const std::string name = std::string("LC_ALL=") + (c.LcAll ? c.LcAll : "(unset)") +
                                 " LC_MESSAGES=" + (c.LcMessages ? c.LcMessages : "(unset)") +
                                 " LANG=" + (c.Lang ? c.Lang : "(unset)");
        SCOPED_TRACE(name);
        // The folder puts the variables back as they were.
        for (const auto& [variable, value] :
             {std::pair{"LC_ALL", c.LcAll}, std::pair{"LC_MESSAGES", c.LcMessages},
              std::pair{"LANG", c.Lang}}) {
            if (value != nullptr) {
                setenv(variable, value, 1);
            } else {
                unsetenv(variable);
            }
        }
        std::filesystem::remove(ini);
        gsb_SetLanguage(c.LangIdx == kLangJap ? kLangEng : kLangJap);
        IniFileLoad(ini);
        EXPECT_EQ(g_LangIdx, c.LangIdx);
        EXPECT_EQ(INIGetSettingString("System", "Language", ini), std::to_string(c.LangIdx));
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// A settings file keeps its own language whatever the locale, and one without the key reads
// Japanese (0) as it always did.
TEST_F(FirstStartLanguageTest, ASettingsFileKeepsItsLanguageWhateverTheLocale) {
    setenv("LANG", "de_DE.UTF-8", 1);
    const std::string ini = gfn_IniFilePath();
    TempFolder::WriteAll(ini, "[System]\nLanguage=3\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, kLangFra);
    TempFolder::WriteAll(ini, "[File]\nDataBase=\n");
    IniFileLoad(ini);
    EXPECT_EQ(g_LangIdx, kLangJap);
    EXPECT_EQ(INIGetSettingString("System", "Language", ini), "");
}

// The built program's first start in a French locale writes French into its new settings file.
TEST_F(FirstStartLanguageTest, TheProgramsFirstStartInAFrenchLocaleWritesFrench) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERON_HOME", QString::fromStdString(Folder.Path()));
    env.insert("LANG", "fr_FR.UTF-8");
    gsb_CopyDevicePictures(Folder.Path());
    g_MasterDb.CloseDB();
    EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, env, Folder.File("messages.txt")), 0);
    EXPECT_EQ(INIGetSettingString("System", "Language", Folder.File("Teron.ini")), "3");
}

}  // namespace

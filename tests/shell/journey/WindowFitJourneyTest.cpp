// Every window and dialog the program registers, opened as the program opens it on a sample
// project that fills them (the setting dialogs from their buttons on the diagram in each
// setting mode, the nested ones from their dialogs' buttons, the SF unit dialog on every
// module page, the rest from the shell's commands), offscreen in the application face: no
// caption is cut, no control stands on a frame's caption or line, no caption is crossed by
// another or by a drawn line, and every dialog stands centred on the screen with a fixed size.
// The whole visit runs in each written language, on every page of each dialog's tabs: every
// drop-down entry and grid cell shows whole as well, no text is left in English, every
// character has a glyph in the face that draws it, and no two items of one menu nor two controls
// of one window share an accelerator.
#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "../../settings/GridClick.h"
#include "../EveryTableSample.h"
#include "JourneyTest.h"
#include "SampleProject.h"
#include "WindowFit.h"
#include "WindowLanguage.h"
#include "checks/qt/CheckForm.h"
#include "comm/messages/MsgKz.h"
#include "comm/qt/frmCommDlg.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/master/MasterInfTexts.h"
#include "data/master/MasterRead.h"
#include "data/model/Topology.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/ItemPopups.h"
#include "diagram/edit/RmWindows.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbDialog.h"
#include "platform/qt/VbTextBox.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/eq/frmEQSet.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/frmSvrcSet.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "shell/MainMenuState.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellPictures.h"
#include "shell/lifecycle/SystemInfForm.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "support/SfModules.h"

namespace {

// The diagram's setting modes, the Edit menu's items 4 to 7.
constexpr int kModes[] = {4, 5, 6, 7};

// The deliberate exceptions: captions of one window (class, English caption) that may touch
// another, and why. A caption is matched in the run's language through the master texts.
const std::map<std::pair<std::string, std::string>, std::string> kMayTouch = {
    {{"frmEQSet", "18"},
     "the scale's top value stands where the form puts it, 150 twips below the top of the "
     "\"Response\" caption: their line boxes share the descent of \"Response\", their "
     "letters do not meet"},
    {{"frmEQSet", "Response"}, "the same pair, seen from \"Response\""},
};

bool MayTouch(const std::string& window, const std::string& caption) {
    for (const auto& [key, why] : kMayTouch) {
        if (key.first == window && gfn_TranslationsOf(key.second, g_LangIdx).contains(caption)) {
            return true;
        }
    }
    return false;
}

// The title of each window in each written language (Japanese, English, German, French), and the
// caption table whose row it is: written here, apart from the tables the windows read, so that
// a window that shows another window's title, or a row that holds another window's title in a
// language, fails. A window that shows one of several titles has a line for each.
struct typWindowTitle {
    const char* Window;  // its class, or its object name for a plain widget
    const char* Table;
    const char* Titles[4];
};
const typWindowTitle kWindowTitles[] = {
    {"frmAbout",
     "VersionInf",
     {"バージョン情報", "About Teron", "Über Teron", "À propos de Teron"}},
    {"frmCinSet",
     "CinSet",
     {"制御入力設定", "Control Input Settings", "Steuereingänge",
      "Réglages des entrées de commande"}},
    {"frmCnctChk",
     "CnctChk",
     {"接続チェック", "Connection Check", "Verbindungsprüfung", "Contrôle des connexions"}},
    {"frmCnfgChk",
     "CnfgChk",
     {"構成チェック", "Configuration Check", "Konfigurationsprüfung", "Contrôle de configuration"}},
    {"frmCoutSet",
     "CoutSet",
     {"制御出力名称設定", "Control Output Names", "Steuerausgangsnamen",
      "Noms des sorties de commande"}},
    {"frmEQSet", "EQSet", {"EQ設定", "EQ Setting", "EQ-Einstellung", "Réglage EQ"}},
    {"frmEVMsgSet",
     "EVMsgSet",
     {"EVメッセージ設定", "EV Message Setting", "EV-Meldungen", "Réglage des messages EV"}},
    {"frmEmrSet",
     "EmrSet",
     {"非常放送設定", "Emergency broadcast settings", "Notfalldurchsage",
      "Réglages de la diffusion d'urgence"}},
    {"frmEventSet",
     "EventSet",
     {"イベント設定", "Event Setting", "Ereignis", "Réglage de l'événement"}},
    {"frmGenChk", "GenChk", {"総合チェック", "General Check", "Gesamtprüfung", "Contrôle général"}},
    {"frmImpSvrcSet",
     "ImpSvrcSet",
     {"インピーダンスサーベイランス設定", "Impedance Supervision Settings", "Impedanzüberwachung",
      "Réglages de la surveillance d'impédance"}},
    {"frmInitVolSet",
     "InitVolSet",
     {"初期音量設定", "Initial Volume Setting", "Grundlautstärke", "Réglage du volume initial"}},
    {"frmKZProperty",
     "KZProperty",
     {"KZユニットプロパティ", "KZ Unit Properties", "KZ-Geräteeigenschaften",
      "Propriétés de l'unité KZ"}},
    {"frmLog", "Log", {"履歴ログ", "History Log", "Protokoll", "Historique"}},
    {"frmCmpResult", "CmpResult", {"相違点", "Differences", "Unterschiede", "Différences"}},
    {"frmMain",
     "Main",
     {"Teron PC設定", "Teron PC Setting", "Teron PC-Einstellung", "Logiciel de réglage Teron"}},
    {"frmMatrix",
     "Matrix",
     {"出力ゾーン設定", "Output Zone Settings", "Ausgangszonen", "Réglages des zones de sortie"}},
    {"frmOptions", "Options", {"オプション", "Options", "Optionen", "Options"}},
    {"frmPrint", "Print", {"印刷", "Print", "Drucken", "Imprimer"}},
    {"frmPrintSel",
     "Print",
     {"RMキーラベル印刷", "Print RM key labels", "RM-Tastenschilder drucken",
      "Imprimer les étiquettes des touches RM"}},
    {"frmPrintSel",
     "Print",
     {"系統図印刷", "Print system diagram", "Systemübersicht drucken", "Imprimer le synoptique"}},
    {"frmPrioritySet",
     "PriSet",
     {"優先度設定", "Priority Setting", "Prioritäten", "Réglage des priorités"}},
    {"frmProperty1",
     "SystemInf",
     {"システム情報", "System Information", "Systeminformation", "Informations système"}},
    {"frmPtnSet",
     "PtnSet",
     {"パターン設定", "Pattern Settings", "Muster", "Réglages des scénarios"}},
    {"frmRMProperty",
     "RMProperty",
     {"リモートマイクプロパティ", "Remote Microphone Property", "Sprechstelleneigenschaften",
      "Propriétés du pupitre d'appel"}},
    {"frmRMSW",
     "RMSW",
     {"RMキー機能", "RM key functions", "RM-Tastenfunktionen", "Fonctions des touches RM"}},
    {"frmSFProperty",
     "SFProperty",
     {"SFユニットプロパティ", "SF Unit Properties", "SF-Geräteeigenschaften",
      "Propriétés de l'unité SF"}},
    {"frmSvChk",
     "SvChk",
     {"サーベイランスチェック", "Supervision Check", "Überwachungsprüfung",
      "Contrôle de surveillance"}},
    {"frmSvFact",
     "SavPFSet",
     {"サーベイランス要因設定", "Supervision Factor Settings", "Überwachungsfaktoren",
      "Réglages des critères de surveillance"}},
    {"frmSvIni",
     "SvIni",
     {"サーベイランス初期化", "Supervision Initialisation", "Überwachung einmessen",
      "Initialisation de la surveillance"}},
    {"frmSvrcSet",
     "SvrcSet",
     {"サーベイランス設定", "Supervision Settings", "Überwachung", "Réglages de la surveillance"}},
    {"frmSystemInf",
     "SystemInf",
     {"システム情報", "System Information", "Systeminformation", "Informations système"}},
    {"frmTimerSet",
     "TimerSet",
     {"タイマー設定", "Timer Setting", "Timer", "Réglage du programmateur"}},
    {"frmView", "View", {"表示", "View", "Ansicht", "Vue"}},
};

// The titles of a window in a language, as written above.
std::set<std::string> fn_WindowTitles(const std::string& window, int16_t lang) {
    std::set<std::string> titles;
    for (const typWindowTitle& t : kWindowTitles) {
        if (t.Window == window) {
            titles.insert(t.Titles[lang]);
        }
    }
    return titles;
}

// A message box's text as the message routine composes it in the run's language.
std::string MessageText(int16_t form, int16_t number, const std::string& insert = "") {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(form, number, rec);
    return gfn_ComposeMsg(rec.Text, insert, "", "");
}

std::string Lines(const std::set<std::string>& found) {
    std::string text;
    for (const std::string& f : found) {
        text += "\n  " + f;
    }
    return text;
}

class WindowFitJourneyTest : public JourneyTest {
  protected:
    // Opens what open opens, checks the modal window that comes up, runs inside on it (to
    // open the dialogs it opens) and closes it.
    void Visit(const std::string& what, const std::function<void()>& open,
               const std::function<void(QDialog&)>& inside = {}) {
        SCOPED_TRACE(what);
        QWidget* before = QApplication::activeModalWidget();
        bool seen = false;
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [=, this, &seen] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d == nullptr || d == before) {
                return;
            }
            timer->stop();
            timer->deleteLater();
            seen = true;
            Check(what, *d);
            if (inside) {
                inside(*d);
            }
            if (EveryPage) {
                CheckEveryPage(what, *d);
            }
            Close(*d);
        });
        timer->start();
        open();
        QApplication::processEvents();
        if (!seen) {
            // The watch ends with this visit: left running, it would take the next dialog that
            // comes up for this one.
            timer->stop();
            timer->deleteLater();
        }
        EXPECT_TRUE(seen) << what << ": no dialog came up";
    }

    void Check(const std::string& what, const QWidget& window, bool dialog = true) {
        std::string name = window.metaObject()->className();
        if (name == "QWidget") {
            name = window.objectName().toStdString();
        }
        Visited.insert(name);
        if (Scan) {
            Scan(what, window);
        }
        for (const typCutCaption& cut : gfn_CutCaptions(window)) {
            Cuts.insert(what + ": " + gfn_Describe(cut));
        }
        for (const std::string& c : gfn_ControlsOnFrameCaption(window)) {
            OnFrames.insert(what + ": " + c);
        }
        for (const typCrossed& c : gfn_CrossedCaptions(window)) {
            if (!MayTouch(name, c.Caption)) {
                Crossed.insert(what + ": " + c.Text);
            }
        }
        if (Language) {
            Titles[name].insert(window.windowTitle().toStdString());
            SavePicture(what, window);
            CheckLanguage(what, window);
            for (const std::string& shared : gfn_SharedControlAccelerators(window)) {
                Accelerators.insert(what + ": " + shared);
            }
            for (const typCutCaption& cut : gfn_CutListEntries(window)) {
                Cuts.insert(what + ": list entry: " + gfn_Describe(cut));
            }
            for (const typCutCaption& cut : gfn_CutGridCells(window)) {
                Cuts.insert(what + ": grid cell: " + gfn_Describe(cut));
            }
        }
        if (dialog) {
            if (const std::string fault = gfn_PlacementFault(window); !fault.empty()) {
                Placement.insert(what + " (" + name + "): " + fault);
            }
        }
    }

    // The other pages of the dialog's tabs, each shown in turn, then the page it showed.
    void CheckEveryPage(const std::string& what, QDialog& d) {
        for (QTabBar* bar : d.findChildren<QTabBar*>()) {
            if (!bar->isVisibleTo(&d)) {
                continue;
            }
            const int shown = bar->currentIndex();
            for (int page = 0; page < bar->count(); ++page) {
                if (page != shown && bar->isTabEnabled(page)) {
                    bar->setCurrentIndex(page);
                    QApplication::processEvents();
                    Check(what + " page " + std::to_string(page), d);
                }
            }
            bar->setCurrentIndex(shown);
        }
    }

    // With TERON_WINDOW_SHOTS=FOLDER, each window the language visit looks at is saved as
    // FOLDER/<language>/<nnn>-<what>.png, so that a reader of the language sees every window
    // as the user does.
    void SavePicture(const std::string& what, const QWidget& window) {
        const char* folder = std::getenv("TERON_WINDOW_SHOTS");
        if (folder == nullptr || *folder == '\0') {
            return;
        }
        QString name = QString::fromStdString(what);
        name.replace(QRegularExpression("[^A-Za-z0-9%]+"), "-");
        const QString dir =
            QString("%1/%2").arg(folder, QString::fromStdString(gfn_LangSuffix(g_LangIdx)));
        QDir().mkpath(dir);
        const QString file =
            QString("%1/%2-%3.png").arg(dir).arg(++m_Pictures, 3, 10, QChar('0')).arg(name);
        const_cast<QWidget&>(window).grab().save(file);
    }
    int m_Pictures = 0;

    // Every text the window shows reads in the run's language and every character of it has a
    // glyph in the font that draws it.
    void CheckLanguage(const std::string& what, const QWidget& window) {
        for (const typShownText& t : gfn_ShownTexts(window)) {
            const std::string where = what + ": " + t.Control + " \"" + t.Text.toStdString() + "\"";
            if (const std::string fault = Language->Fault(t.Text); !fault.empty()) {
                Untranslated.insert(where + ": " + fault);
            }
            if (const std::string missing = gfn_MissingGlyphs(t.Text, t.Font); !missing.empty()) {
                NoGlyph.insert(where + ": " + missing);
            }
        }
    }

    static void Close(QDialog& d) {
        if (auto* v = qobject_cast<VbDialog*>(&d)) {
            v->Unload();
        }
        if (d.isVisible()) {
            d.done(QDialog::Rejected);
        }
    }

    void Shell(const std::string& what, int16_t command) {
        ASSERT_TRUE(gfn_Commands().Has(kCmdShell, 0, command)) << what;
        Visit(what, [command] { gfn_Commands().Run(kCmdShell, 0, command); });
    }

    // The result of File, Compare with file... against a copy of the open project with a few
    // settings of other windows changed, and against an unchanged copy ("No differences").
    void Comparison() {
        // Named by words the sample's own path holds, which the language check knows for data.
        const std::string changed = Folder.File("teron/sample.md2");
        const std::string same = Folder.File("test/sample.md2");
        for (const std::string& copy : {changed, same}) {
            std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
            std::filesystem::remove(copy);
            std::filesystem::copy_file(g_ProjectPath, copy);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(changed.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE kz_tbl SET Name = Name || ' B'; "
                               "UPDATE sf_tbl SET Name = Name || ' B'; "
                               "UPDATE system_tbl SET BatIntvl = BatIntvl + 1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        for (const std::string& copy : {changed, same}) {
            Dialog.Choose(copy);
            Visit(copy == same ? "comparison without differences" : "comparison",
                  [this] { Window->ItemAction(kMenuFile, kFileCompare)->trigger(); });
        }
    }

    void KzButtons(int mode) {
        for (int32_t code = kKzCmdName; code <= kKzCmdTimer; ++code) {
            const int32_t lastSlot = code == kKzCmdSlot ? 8 : 1;
            for (int32_t slot = 1; slot <= lastSlot; ++slot) {
                QPushButton* b = KzButton(1, slot, code);
                const std::string what = "mode " + std::to_string(mode) + " KZ button " +
                                         std::to_string(code) + " slot " + std::to_string(slot);
                if (b == nullptr || !b->isVisible() || !b->isEnabled() ||
                    (code != kKzCmdSlot && !Codes.insert(code).second)) {
                    continue;
                }
                Visit(
                    what, [b] { b->click(); }, Inner(code));
            }
        }
    }

    // The dialogs that a setting dialog opens itself.
    std::function<void(QDialog&)> Inner(int32_t code) {
        if (code == kKzCmdPtn) {
            return [this](QDialog& d) {
                auto& p = static_cast<frmPtnSet&>(d);
                p.tabPtnSet().setCurrentIndex(kPtnBase);
                Click(p.List(kPtnBase).Model(), 1);
                if (p.cmdEdt().isEnabled()) {
                    Visit("zone matrix", [&p] { p.cmdEdt().click(); });
                }
            };
        }
        if (code == kKzCmdSv) {
            // Each battery-check interval in turn: the weekly and monthly ones show the day
            // lists and the time picker with their captions.
            return [this](QDialog& d) {
                auto& s = static_cast<frmSvrcSet&>(d);
                for (int option = 1; option < 5; ++option) {
                    s.optBatteryCheck(option).click();
                    QApplication::processEvents();
                    Check("supervision battery check " + std::to_string(option), s);
                }
                // Closed unsaved: the walk changes nothing in the project.
                Presenter.Expect(MessageText(0, 99));
                Presenter.Answers.push_back(kResultNo);
            };
        }
        if (code == kKzCmdTimer) {
            return [this](QDialog& d) {
                auto& t = static_cast<frmTimerSet&>(d);
                t.msgEvent().Model().SetRow(1);
                t.msgEvent().Model().DeliverEvents();
                Visit("timer event", [&t] { t.cmdEvent().click(); });
            };
        }
        return {};
    }

    // Writes a medium sample project at sample and opens it in g_ProjectDb: the SF units'
    // amplifiers fill slots 1 to 4; the other slots of the first two units take a module of
    // every other page of the SF dialog, the 5-station SS with all its zones.
    static void OpenSampleWithEveryModule(const std::string& sample) {
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Medium, error)) << error;
        ASSERT_EQ(g_ProjectDb.OpenDB(sample), kTrue);
        EXPECT_EQ(gfn_PlaceSfModules(1, {{5, 1}, {6, 3}, {7, 4, 2}, {8, 5, 5}, {9, 8}, {10, 9}}),
                  0);
        EXPECT_EQ(gfn_PlaceSfModules(2, {{5, 6}, {6, 7}}), 0);
    }

    // The SF unit's dialog on every slot's page, and the impedance dialog where it offers it.
    void SfUnitPages(int32_t sf) {
        Visit(
            "SF unit " + std::to_string(sf),
            [this, sf] {
                QPushButton* b = SfButton(sf);
                ASSERT_NE(b, nullptr) << "the diagram shows no SF unit " << sf;
                b->click();
            },
            [this, sf](QDialog& d) {
                auto& s = static_cast<frmSFProperty&>(d);
                for (int32_t slot = 1; slot <= 10; ++slot) {
                    s.msgSlot().Model().SetRow(slot);
                    s.msgSlot_Click();
                    Check("SF unit " + std::to_string(sf) + " slot " + std::to_string(slot), s);
                }
                if (s.cmdDtl().isVisible() && s.cmdDtl().isEnabled()) {
                    Visit("impedance", [&s] { s.cmdDtl().click(); });
                }
            });
    }

    // The first RM's property window and its key function dialog.
    void RmWindows() {
        Visit(
            "RM property", [] { imgRM_DblClick(gfn_GetRMImgIndex(1, 1, 1)); },
            [this](QDialog& d) {
                auto& rm = static_cast<frmRMProperty&>(d);
                Visit("RM key functions", [&rm] { rm.cmdRMSW(0)->click(); });
                // The configuration mode shows the Common page alone and says so for each
                // other page asked for.
                for (int page = 1;
                     EveryPage && g_SetMode == kModeConfig && page < rm.tabRM().count(); ++page) {
                    Presenter.Expect(MessageText(3, 5));
                }
            });
    }

    // Opens every window the program registers, as a user opens it: the setting dialogs from
    // the diagram's buttons in each setting mode (with the dialogs they open), the SF unit's
    // dialog on every slot's page of each of the first four SF units the diagram shows, the RM
    // windows, then the shell's commands.
    void VisitEveryWindow() {
        for (int mode : kModes) {
            Window->ItemAction(kMenuEdit, mode)->trigger();
            QApplication::processEvents();
            KzButtons(mode);
            if (mode == 4) {
                for (int32_t sf = 1; sf <= std::min<int32_t>(4, g_KzStatus.SfCnt); ++sf) {
                    SfUnitPages(sf);
                }
                RmWindows();
            }
        }
        // The SF dialog's Detail button runs the shell's step; it is enabled only on an SF unit
        // with an external attenuator, which the sample has none of.
        Shell("impedance", kShellImpSvrcSet);
        Shell("supervision initialisation", kShellSvIni);
        Shell("configuration check", kShellCnfgChk);
        Shell("connection check", kShellCnctChk);
        Shell("general check", kShellGenChk);
        Shell("supervision check", kShellSvChk);
        Shell("history log", kShellLog);
        // No printer on this machine: the print dialog says so, once a run, and previews still
        // work.
        if (g_PrinterWarned == 0) {
            Presenter.Expect(MessageText(32, 0));
        }
        Shell("print", kShellPrint);
        g_PrintMode = 3;
        Shell("page selection", kShellPrintSel);
        g_PrintMode = 4;
        Shell("microphone selection", kShellPrintSel);
        // The unit's clock and firmware version are asked for while the dialogs are open; the
        // unit does not answer here and closing them cancels the reads.
        Presenter.Expect(MessageText(100, 2, gfn_GetCommInf(2, 14)));
        Shell("options", kShellOptions);
        Presenter.Expect(MessageText(100, 2, gfn_GetCommInf(2, 13)));
        Shell("version", kShellAbout);
        Shell("properties", kShellProperty);
        Comparison();
        Dialog.Choose(Folder.File("fresh"));
        Shell("system information", kShellNew);
    }

    // Every window class the program registers was opened, but those the project offers none
    // of.
    void ExpectEveryWindowVisited(const std::set<std::string>& notOffered = {}) const {
        static const std::set<std::string> every = {
            "frmKZProperty",  "frmSFProperty", "frmImpSvrcSet", "frmSvrcSet",   "frmEVMsgSet",
            "frmPrioritySet", "frmEQSet",      "frmInitVolSet", "frmPtnSet",    "frmMatrix",
            "frmEmrSet",      "frmSvFact",     "frmCinSet",     "frmCoutSet",   "frmTimerSet",
            "frmEventSet",    "frmRMProperty", "frmRMSW",       "frmSvIni",     "frmCnfgChk",
            "frmCnctChk",     "frmGenChk",     "frmSvChk",      "frmLog",       "frmPrint",
            "frmPrintSel",    "frmOptions",    "frmAbout",      "frmProperty1", "frmSystemInf",
            "frmCmpResult"};
        std::set<std::string> expected;
        std::set_difference(every.begin(), every.end(), notOffered.begin(), notOffered.end(),
                            std::inserter(expected, expected.end()));
        std::vector<std::string> missing;
        std::set_difference(expected.begin(), expected.end(), Visited.begin(), Visited.end(),
                            std::back_inserter(missing));
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    }

    // A test's own look at each window Check sees.
    std::function<void(const std::string&, const QWidget&)> Scan;
    std::set<int32_t> Codes;
    std::set<std::string> Visited;
    std::set<std::string> Cuts;
    std::set<std::string> OnFrames;
    std::set<std::string> Crossed;
    std::set<std::string> Placement;
    // Set for a run that looks at every page of a dialog's tabs.
    bool EveryPage = false;
    // Set for a run that reads what the windows say in its language.
    std::unique_ptr<clsLanguageCheck> Language;
    std::set<std::string> Untranslated;
    std::set<std::string> NoGlyph;
    std::set<std::string> Accelerators;
    // The titles each window class showed in the language run.
    std::map<std::string, std::set<std::string>> Titles;
};

// The visit in each written language: the texts of the language fit as the English ones do,
// none is left in English, every character has a glyph in its font, and each accelerator of a
// menu or a window is its own.
class WindowFitInLanguageTest : public WindowFitJourneyTest,
                                public ::testing::WithParamInterface<int16_t> {};

TEST_P(WindowFitInLanguageTest, NoCaptionIsCutOrUntranslatedAndEveryDialogStandsCentredFixed) {
    gsb_SetLanguage(GetParam());
    const std::string sample = Folder.File("sample.md2");
    ASSERT_NO_FATAL_FAILURE(OpenSampleWithEveryModule(sample));
    g_ProjectDb.CloseDB();
    std::set<std::string> names = gfn_DataWords(sample);
    const std::set<std::string> folder = gfn_LatinWords(QString::fromStdString(sample));
    names.insert(folder.begin(), folder.end());
    // The serial devices the options dialog lists are named by the system.
    const std::set<std::string> device = gfn_LatinWords(QString::fromStdString(Port->DevicePath()));
    names.insert(device.begin(), device.end());
    Language = std::make_unique<clsLanguageCheck>(GetParam(), names);
    EveryPage = true;
    g_ProjectPath = sample;
    Start();
    ASSERT_EQ(g_ProjectPath, sample);
    // The menu bar, its menus and the popup menus the window shows.
    std::vector<const QWidget*> menus = {Window->menuBar()};
    for (int id = 0; id < kMenuCount; ++id) {
        if (const QMenu* menu = Window->PopupMenu(static_cast<enmMenu>(id))) {
            menus.push_back(menu);
        }
    }
    for (const QWidget* menu : menus) {
        for (const std::string& shared : gfn_SharedItemAccelerators(*menu)) {
            Accelerators.insert("main window: " + shared);
        }
    }
    // The diagram's buttons and boxes at 100 % and 125 %.
    Check("main window", *Window, false);
    Window->ItemAction(kMenuZoom, 1)->trigger();
    QApplication::processEvents();
    Check("main window at 125 %", *Window, false);
    Window->ItemAction(kMenuZoom, 2)->trigger();
    QApplication::processEvents();
    // The navigator, a window of its own beside the main window, shown and closed from the
    // View menu.
    Window->ItemAction(kMenuDisp, 2)->trigger();
    QApplication::processEvents();
    const auto* navigator = Window->findChild<QWidget*>("frmView");
    ASSERT_NE(navigator, nullptr);
    Check("navigator", *navigator, false);
    Window->ItemAction(kMenuDisp, 2)->trigger();
    QApplication::processEvents();

    VisitEveryWindow();

    ExpectEveryWindowVisited();
    EXPECT_TRUE(Cuts.empty()) << Lines(Cuts);
    EXPECT_TRUE(OnFrames.empty()) << Lines(OnFrames);
    EXPECT_TRUE(Crossed.empty()) << Lines(Crossed);
    EXPECT_TRUE(Placement.empty()) << Lines(Placement);
    EXPECT_TRUE(Untranslated.empty()) << Lines(Untranslated);
    EXPECT_TRUE(NoGlyph.empty()) << Lines(NoGlyph);
    EXPECT_GE(menus.size(), 8U);
    EXPECT_TRUE(Accelerators.empty()) << Lines(Accelerators);
    // Each window's title is its own in the language.
    for (const auto& [window, titles] : Titles) {
        EXPECT_EQ(titles, fn_WindowTitles(window, GetParam())) << window;
    }
    EXPECT_TRUE(Titles.count("frmView") != 0 && Titles.count("frmMain") != 0);
}

// Each window's title in each written language is a row of the window's caption table: the
// row's English and its three translations are the window's.
TEST(WindowTitlesTest, EveryTitleIsARowOfItsWindowsCaptionTable) {
    for (const typWindowTitle& t : kWindowTitles) {
        const auto& rows = gfn_MasterTextRows();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const typMasterTextRow& row) {
                                    return row.Table == t.Table &&
                                           row.Text[kLangJap] == t.Titles[kLangJap] &&
                                           row.Text[kLangEng] == t.Titles[kLangEng] &&
                                           row.Text[kLangGer] == t.Titles[kLangGer] &&
                                           row.Text[kLangFra] == t.Titles[kLangFra];
                                }))
            << t.Window << ": " << t.Table << " holds no row of its titles";
    }
}

INSTANTIATE_TEST_SUITE_P(Written, WindowFitInLanguageTest,
                         ::testing::Values(kLangJap, kLangEng, kLangGer, kLangFra),
                         gfn_LanguageName);

// The title picture that stands where no project is drawn reads the program's name in the
// chosen language, as the window's title does.
TEST_F(WindowFitJourneyTest, TheTitlePictureReadsTheProgramsNameInEachLanguage) {
    std::set<QString> titles;
    for (const int16_t lang : {kLangJap, kLangEng, kLangGer, kLangFra}) {
        gsb_SetLanguage(lang);
        Start();
        const QString title = Window->windowTitle();
        titles.insert(title);
        QWidget* picture = nullptr;
        for (QWidget* w : Window->findChildren<QWidget*>("picTitle")) {
            if (w->isVisible()) {
                picture = w;
            }
        }
        ASSERT_NE(picture, nullptr) << lang;
        EXPECT_EQ(picture->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  gfn_TitlePicture(picture->size(), title)
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32))
            << title.toStdString();
        Window.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(titles.size(), 4U);
    gsb_SetLanguage(kLangEng);
}

// SQL that empties every cell of every project table that the program may leave empty (a
// name, a text): the open check accepts such a file (ColumnGateTest).
std::string fn_EmptyEveryCellThatMayBeEmpty() {
    std::string sql;
    for (const typTableDef& t : gfn_ProjectTables()) {
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            if (f.MayBeEmpty) {
                sql += "UPDATE \"" + t.Name + "\" SET \"" + f.Name + "\"=NULL;";
            }
        }
    }
    return sql;
}

// No reader refuses what the open check let through: every window opens without a word on a
// project whose every cell that may be empty is empty, opened at start-up, and again on such
// a project whose SF control lines wait under KZ unit 2, opened with File, Open (the lines are
// moved and the user told so, once).
TEST_F(WindowFitJourneyTest, EveryWindowOpensOnAFileWithEveryCellThatMayBeEmptyEmpty) {
    const std::string plain = gfn_EveryTableSample(Folder.File("plain.md2"));
    const std::string lines = Folder.File("lines.md2");
    std::filesystem::copy_file(plain, lines);
    gsb_ExecRaw(plain, fn_EmptyEveryCellThatMayBeEmpty());
    gsb_ExecRaw(lines, fn_EmptyEveryCellThatMayBeEmpty() + gfn_SfLinesUnderKzTwoSql());
    for (const std::string& file : {plain, lines}) {
        const typProjectFileVerdict v = gfn_ExamineProjectFile(file);
        ASSERT_EQ(v.Kind, enmProjectFileKind::Current) << file << ": " << v.Reason;
    }
    g_ProjectPath = plain;
    Start();
    ASSERT_EQ(g_ProjectPath, plain);
    VisitEveryWindow();
    ExpectEveryWindowVisited();

    Codes.clear();
    Visited.clear();
    Presenter.Expect(gfn_SfLinesMovedText("SF unit 3", lines));
    Dialog.Choose(lines);
    Window->ItemAction(kMenuFile, 1)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(g_ProjectPath, lines);
    ASSERT_EQ(gfn_ProjectText("SELECT COUNT(*) FROM cin_tbl WHERE KZId=2 AND SFId<>0"), "0");
    VisitEveryWindow();
    ExpectEveryWindowVisited();
}

// A project of KZ units alone (operating type 1), as an upload from a unit run so leaves it:
// the system row's operating type and the unit's EQ option (slots 1 and 3) taken from the
// unit, the SF rows still in the file. The diagram shows no SF unit, every other window opens
// without a word, and the EQ dialog lists the unit's fitted EQ slots.
TEST_F(WindowFitJourneyTest, EveryWindowOpensOnAProjectOfKzUnitsAlone) {
    const std::string sample = Folder.File("sample.md2");
    ASSERT_NO_FATAL_FAILURE(OpenSampleWithEveryModule(sample));
    ASSERT_EQ(g_ProjectDb.UpdateDB("system_tbl", "RunType = 1", "Id = 1"), 0);
    ASSERT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "EQOption = 5", "KZId = 1"), 0);
    g_ProjectDb.CloseDB();
    g_ProjectPath = sample;
    Start();
    ASSERT_EQ(g_ProjectPath, sample);
    ASSERT_EQ(g_System.RunType, 1);
    EXPECT_EQ(SfButton(1), nullptr);
    std::vector<std::string> eqRows;
    Scan = [&eqRows](const std::string&, const QWidget& w) {
        if (const auto* eq = qobject_cast<const frmEQSet*>(&w)) {
            for (int32_t row = 1; row <= eq->Model().Rows(); ++row) {
                eqRows.push_back(eq->Model().RowText(row));
            }
        }
    };

    VisitEveryWindow();

    ExpectEveryWindowVisited({"frmSFProperty"});
    EXPECT_EQ(eqRows, (std::vector<std::string>{"1", "3"}));
}

namespace {

// The share of the pixels of part of a picture that are white.
double WhiteShare(const QImage& image, const QRect& part) {
    int white = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        }
    }
    return part.isEmpty() ? 0 : double(white) / (part.width() * part.height());
}

// What is wrong with a white box with a border at place in a picture of its window: its
// inside (clear of its border) white, its top and left border lines and the column left of
// it not white. Empty when it is drawn so.
std::string StateBoxFault(const QImage& window, const QRect& place) {
    std::string fault;
    const QRect inside = place.adjusted(3, 3, -3, -3);
    if (WhiteShare(window, inside) < 0.95) {
        fault += "its inside is not white; ";
    }
    const QRect top(place.left() + 2, place.top(), place.width() - 4, 1);
    const QRect left(place.left(), place.top() + 2, 1, place.height() - 4);
    if (WhiteShare(window, top) > 0.05 || WhiteShare(window, left) > 0.05) {
        fault += "its border is missing; ";
    }
    if (WhiteShare(window, left.translated(-2, 0)) > 0.05) {
        fault += "it does not stand out from its frame; ";
    }
    return fault;
}

}  // namespace

TEST_F(WindowFitJourneyTest, CheckGridsShowWholeRowsAndTheStateBoxesStandOutWhite) {
    StartOnSample();
    std::set<std::string> parts;
    Visit(
        "supervision check", [] { gfn_Commands().Run(kCmdShell, 0, kShellSvChk); },
        [&parts](QDialog& d) {
            auto* tabs = d.findChild<QTabBar*>("tabSvChk");
            ASSERT_NE(tabs, nullptr);
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                for (const std::string& p : gfn_GridsShowingPartOfARow(d)) {
                    parts.insert("page " + std::to_string(page) + ": " + p);
                }
            }
        });
    EXPECT_TRUE(parts.empty()) << Lines(parts);
    // The state boxes of the supervision initialisation, as the dialog draws them: white
    // inside a border that is not, on a frame that is not.
    Visit(
        "supervision initialisation", [] { gfn_Commands().Run(kCmdShell, 0, kShellSvIni); },
        [](QDialog& d) {
            const QImage dialog = d.grab().toImage();
            for (int i = 0; i < 8; ++i) {
                auto* box = d.findChild<QWidget*>(QString("picState%1").arg(i));
                ASSERT_NE(box, nullptr);
                const QRect place(box->mapTo(&d, QPoint(0, 0)), box->size());
                EXPECT_EQ(StateBoxFault(dialog, place), "") << "picState" << i;
            }
        });
}

// The step texts of the unit communication (group 0 of the communication texts) that each
// check dialog's status line shows: the start, the unit's mode and preparation common to
// every check, then the check's own start, stop and running texts.
struct typCheckSteps {
    const char* What;
    int16_t Command;
    std::vector<uint8_t> Steps;
};
const typCheckSteps kCheckSteps[] = {
    {"supervision initialisation", kShellSvIni, {0, 1, 2, 13, 14}},
    {"general check", kShellGenChk, {0, 1, 2, 15, 16, 17}},
    {"supervision check", kShellSvChk, {0, 1, 2, 18, 19, 20}},
    {"configuration check", kShellCnfgChk, {0, 1, 2, 21}},
    {"connection check", kShellCnctChk, {0, 1, 2, 23, 24, 25}},
};

// Every text of a group of the communication texts in the current language.
std::vector<std::string> CommTexts(uint8_t group) {
    std::vector<std::string> texts;
    gfn_MasterEachRow(
        "InfDatNo", "CommInf", "InfNo=" + std::to_string(group), "InfDatNo",
        [&](const clsRecordSet& rs) {
            texts.push_back(gfn_GetCommInf(group, static_cast<uint8_t>(rs.Fields(0).AsLong())));
        });
    return texts;
}

class StepTextFitTest : public WindowFitJourneyTest {
  protected:
    // The label shows each text in turn, as the running dialog shows it.
    void EachText(const std::string& what, QWidget& window, QLabel& label,
                  const std::vector<std::string>& texts) {
        label.show();
        for (const std::string& text : texts) {
            label.setText(QString::fromStdString(text));
            Check(what + " \"" + text + "\"", window, false);
        }
    }
};

TEST_F(StepTextFitTest, EveryStepTextFitsTheCheckOrCommunicationDialogThatShowsIt) {
    StartOnSample();
    for (const typCheckSteps& c : kCheckSteps) {
        Visit(
            c.What, [&c] { gfn_Commands().Run(kCmdShell, 0, c.Command); },
            [&](QDialog& d) {
                std::vector<std::string> texts;
                for (uint8_t step : c.Steps) {
                    texts.push_back(gfn_GetCommInf(0, step));
                }
                EachText(c.What, d, *static_cast<CheckForm&>(d).lblComment(), texts);
            });
    }
    // The communication dialog of the transfers shows every step text and, under it, the
    // name of each part of the data it sends or reads.
    frmCommDlg comm;
    const std::vector<std::string> steps = CommTexts(0);
    const std::vector<std::string> names = CommTexts(1);
    ASSERT_FALSE(steps.empty());
    ASSERT_FALSE(names.empty());
    EachText("communication", comm, *comm.lblCom(), steps);
    EachText("communication", comm, *comm.lblDtl(), names);
    comm.Unload();
    EXPECT_TRUE(Cuts.empty()) << Lines(Cuts);
}

}  // namespace

// Every name an upload writes into a KZ slot (gfn_KzSlotModelName), on the slot buttons of the
// diagram at every zoom: the modules' names on the first unit's slots and beyond, the
// empty slots' "Slot-n" on the slots of their own number.
TEST_F(WindowFitJourneyTest, TheSlotButtonsShowEveryModuleNameAtEveryZoom) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Medium, error)) << error;
    std::vector<std::string> names;
    for (int32_t module = 1; module <= 18; ++module) {
        const std::string name = gfn_KzSlotModelName(module, 1);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    // Two units of eight slots: the module names first, the rest keep "Slot-n".
    ASSERT_LE(names.size(), 16U);
    ASSERT_EQ(g_ProjectDb.OpenDB(sample), kTrue);
    for (std::size_t i = 0; i < 16; ++i) {
        const auto kz = static_cast<int64_t>(1 + i / 8);
        const auto slot = static_cast<int32_t>(1 + i % 8);
        const std::string name = i < names.size() ? names[i] : gfn_KzSlotModelName(0, slot);
        ASSERT_EQ(g_ProjectDb.UpdateDB(
                      "kzslot_tbl", gfn_BldSqlSet(name, "Name", 1),
                      "KZId = " + std::to_string(kz) + " AND KZSlotNo = " + std::to_string(slot)),
                  0);
    }
    g_ProjectDb.CloseDB();
    g_ProjectPath = sample;
    Start();
    for (int level = 0; level < 5; ++level) {
        Window->ItemAction(kMenuZoom, level)->trigger();
        QApplication::processEvents();
        Check("main window at zoom " + std::to_string(level), *Window, false);
    }
    EXPECT_TRUE(Cuts.empty()) << Lines(Cuts);
}

// The drop-down lists hold master texts (and the page names of the diagram's print): the
// longest of them must show whole in the closed list.
TEST_F(WindowFitJourneyTest, TheLongestEntryOfEveryListShowsWhole) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Large, error)) << error;
    g_ProjectPath = sample;
    Start();
    auto lists = [this](const std::string& what) {
        return [this, what](QDialog& d) {
            for (const typCutCaption& cut : gfn_CutListEntries(d)) {
                Cuts.insert(what + ": " + gfn_Describe(cut));
            }
        };
    };
    for (int mode : kModes) {
        Window->ItemAction(kMenuEdit, mode)->trigger();
        QApplication::processEvents();
        QPushButton* b = KzButton(1, 1, kKzCmdSlot);
        if (b != nullptr && b->isEnabled()) {
            Visit(
                "KZ unit", [b] { b->click(); }, lists("KZ unit"));
            break;
        }
    }
    g_PrintMode = 3;
    Visit(
        "page selection", [] { gfn_Commands().Run(kCmdShell, 0, kShellPrintSel); },
        lists("page selection"));
    EXPECT_TRUE(Visited.contains("frmKZProperty"));
    EXPECT_TRUE(Visited.contains("frmPrintSel"));
    EXPECT_TRUE(Cuts.empty()) << Lines(Cuts);
}

// A unit name of 60 bytes, the most a name box takes, on the new project's unit tab: the
// system tab stays in view and the unit's tab shows its name whole or visibly shortened.
TEST_F(WindowFitJourneyTest, ALongUnitNameLeavesEveryTabOfTheNewProjectInView) {
    Start();
    Dialog.Choose(Folder.File("fresh"));
    std::vector<std::string> outside;
    Visit(
        "system information", [] { gfn_Commands().Run(kCmdShell, 0, kShellNew); },
        [&](QDialog& d) {
            auto& s = static_cast<SystemInfForm&>(d);
            s.KzNameBox(0)->SetText(std::string(60, 'W'));
            s.KzNameBox(0)->LostFocus();
            EXPECT_EQ(s.Tabs()->tabToolTip(1).toStdString(), std::string(60, 'W'));
            Check("system information with a long unit name", d);
            outside = gfn_TabsOutsideBar(d);
        });
    EXPECT_TRUE(Visited.contains("frmSystemInf"));
    EXPECT_TRUE(Cuts.empty()) << Lines(Cuts);
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

namespace {

// A name of 60 bytes, the most a name box takes, whose start and end differ.
std::string LongName() {
    std::string name = "Start of a long name";
    while (name.size() < 60) {
        name += '.';
    }
    return name.substr(0, 59) + "E";
}

// The boxes among the window's visible text boxes that hold the name but do not show its
// start: the caret, which the box keeps in view, stands elsewhere (a box that selects its
// name on focus keeps the caret at the selection's start).
std::vector<std::string> BoxesNotAtStart(const QWidget& window, const std::string& name) {
    std::vector<std::string> found;
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (e->isVisibleTo(&window) && e->text().toStdString() == name &&
            e->cursorPosition() != 0) {
            found.push_back(e->objectName().toStdString() + " caret at " +
                            std::to_string(e->cursorPosition()));
        }
    }
    return found;
}

}  // namespace

// The program sets 60-byte names into the diagram's name boxes and the KZ dialog's: each box
// shows the start of its name.
TEST_F(WindowFitJourneyTest, TheNameBoxesShowTheStartOfALongName) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Medium, error)) << error;
    const std::string name = LongName();
    ASSERT_EQ(g_ProjectDb.OpenDB(sample), kTrue);
    ASSERT_EQ(g_ProjectDb.UpdateDB("kz_tbl", gfn_BldSqlSet(name, "Name", 1), "KZId = 1"), 0);
    ASSERT_EQ(g_ProjectDb.UpdateDB("zone_tbl", gfn_BldSqlSet(name, "Name", 1), "1 = 1"), 0);
    g_ProjectDb.CloseDB();
    g_ProjectPath = sample;
    Start();
    std::vector<std::string> found;
    bool kzSeen = false;
    for (int mode : kModes) {
        Window->ItemAction(kMenuEdit, mode)->trigger();
        QApplication::processEvents();
        for (const std::string& f : BoxesNotAtStart(*Window, name)) {
            found.push_back("mode " + std::to_string(mode) + ": " + f);
        }
        QPushButton* b = KzButton(1, 1, kKzCmdSlot);
        if (!kzSeen && b != nullptr && b->isEnabled()) {
            kzSeen = true;
            Visit(
                "KZ unit", [b] { b->click(); },
                [&](QDialog& d) {
                    for (const std::string& f : BoxesNotAtStart(d, name)) {
                        found.push_back("KZ unit: " + f);
                    }
                });
        }
    }
    EXPECT_TRUE(Visited.contains("frmKZProperty"));
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

namespace {

// The name columns a user types into, each filled with a 60-byte name of its own that starts
// with the column's tag and is wide in any face.
struct typNameColumn {
    const char* Table;
    const char* Column;
    const char* Tag;
};
const typNameColumn kNameColumns[] = {
    {"system_tbl", "ProjName", "proj"},
    {"system_tbl", "MakePerson", "maker"},
    {"system_tbl", "SystemName", "sys"},
    {"kz_tbl", "Name", "kz"},
    {"sf_tbl", "Name", "sf"},
    {"sf_tbl", "SAmpName", "samp"},
    {"amp_tbl", "Name", "amp"},
    {"music_tbl", "Name", "src"},
    {"rm_tbl", "Name", "rm"},
    {"evmsg_tbl", "Name", "ev"},
    {"zone_tbl", "Name", "zone"},
    {"cout_tbl", "Name", "cout"},
    {"cin_tbl", "Name", "cin"},
    {"baseptn_tbl", "Name", "base"},
    {"outptn_tbl", "Name", "out"},
    {"intptn_tbl", "Name", "int"},
    {"evptn_tbl", "Name", "evptn"},
    {"volptn_tbl", "Name", "vol"},
    {"rmsw_tbl", "Name", "key"},
    {"dayprogram_tbl", "Name", "day"},
    {"weekprogram_tbl", "Name", "week"},
    {"holidayprogram_tbl", "Name", "hol"},
    {"emr_tbl", "Phase1_Name", "ph1"},
    {"emr_tbl", "Phase2_Name", "ph2"},
    {"emr_tbl", "Phase3_Name", "ph3"},
    {"emrptn_tbl", "Name", "emr"},
    {"svfact_tbl", "Name", "fact"},
};

// The marker every long name carries: a text holding it shows (part of) one of them.
const QString kWide = "WWWWWWWW";

std::string WideName(const std::string& tag) {
    std::string name = tag + " ";
    name += std::string(59 - name.size(), 'W');
    return name + "E";
}

}  // namespace

// Every name a user can type, 60 bytes long, in every window that shows it: a name label, a
// grid cell or a closed drop-down list that cannot show a name whole shows its start up to
// "…" (with the whole name as its tooltip), and a name box shows the name's start.
TEST_F(WindowFitJourneyTest, LongNamesShowTheirStartAndMarkEveryCut) {
    const std::string sample = Folder.File("sample.md2");
    ASSERT_NO_FATAL_FAILURE(OpenSampleWithEveryModule(sample));
    std::vector<std::string> names;
    for (const typNameColumn& n : kNameColumns) {
        names.push_back(WideName(n.Tag));
        ASSERT_EQ(g_ProjectDb.UpdateDB(n.Table, gfn_BldSqlSet(names.back(), n.Column, 1), "1 = 1"),
                  0)
            << n.Table;
    }
    // The emergency sequence's first phase plays an EV message, whose name its pattern page
    // shows.
    ASSERT_EQ(
        g_ProjectDb.UpdateDB("emr_tbl", "Phase1_EVNo = (SELECT MIN(EVNo) FROM evmsg_tbl)", "1 = 1"),
        0);
    g_ProjectDb.CloseDB();
    g_ProjectPath = sample;
    Start();

    std::set<std::string> found;
    auto scan = [&](const std::string& what, const QWidget& w) {
        // A name box cannot mark a cut: it shows the name's start instead (below). The scan
        // names a control by its object name, or by its class when it has none.
        std::set<std::string> boxes;
        for (const QLineEdit* e : w.findChildren<QLineEdit*>()) {
            boxes.insert(e->objectName().isEmpty() ? e->metaObject()->className()
                                                   : e->objectName().toStdString());
        }
        for (const typCutCaption& c : gfn_CutCaptions(w)) {
            if (!boxes.contains(c.Control) && QString::fromStdString(c.Text).contains(kWide)) {
                found.insert(what + ": " + gfn_Describe(c));
            }
        }
        for (const typCutCaption& c : gfn_CutGridCells(w)) {
            found.insert(what + ": " + gfn_Describe(c));
        }
        for (const typCutCaption& c : gfn_UnmarkedListCuts(w)) {
            found.insert(what + ": " + gfn_Describe(c));
        }
        for (const std::string& name : names) {
            for (const std::string& b : BoxesNotAtStart(w, name)) {
                found.insert(what + ": " + b);
            }
        }
    };
    Scan = scan;
    for (int level = 0; level < 5; ++level) {
        Window->ItemAction(kMenuZoom, level)->trigger();
        QApplication::processEvents();
        scan("main window at zoom " + std::to_string(level), *Window);
    }
    Window->ItemAction(kMenuZoom, 2)->trigger();
    QApplication::processEvents();
    // A diagram name box taken with the keyboard selects its name whole and still shows its
    // start.
    const typMainChild& f = g_MainChild;
    for (const DgmArray* a : {&f.txtRM, &f.txtMusic, &f.txtSAmp, &f.txtAmp, &f.txtZone}) {
        auto* box = qobject_cast<VbTextBox*>(Diagram->Window()->WidgetOf(*a, 1));
        ASSERT_NE(box, nullptr) << a->Name();
        box->GotFocus();
        EXPECT_TRUE(box->hasSelectedText()) << a->Name();
        scan("main window with " + box->objectName().toStdString() + " taken", *Window);
    }
    for (int mode : kModes) {
        Window->ItemAction(kMenuEdit, mode)->trigger();
        QApplication::processEvents();
        scan("main window in mode " + std::to_string(mode), *Window);
        KzButtons(mode);
    }
    // The emergency dialog's pages and, on the pattern page, each phase's EV message.
    Window->ItemAction(kMenuEdit, 6)->trigger();
    QApplication::processEvents();
    Visit(
        "emergency", [this] { KzButton(1, 1, kKzCmdEmr)->click(); },
        [&scan](QDialog& d) {
            auto& e = static_cast<frmEmrSet&>(d);
            for (int page = 0; page < e.tabEmrSet().count(); ++page) {
                e.tabEmrSet().setCurrentIndex(page);
                for (int phase = 0; phase < e.tabPhase().count(); ++phase) {
                    e.tabPhase().setCurrentIndex(phase);
                    scan("emergency page " + std::to_string(page) + " phase " +
                             std::to_string(phase),
                         d);
                }
            }
        });
    Window->ItemAction(kMenuEdit, 4)->trigger();
    QApplication::processEvents();
    SfUnitPages(1);
    SfUnitPages(2);
    RmWindows();
    Shell("history log", kShellLog);
    Shell("impedance", kShellImpSvrcSet);
    Shell("supervision initialisation", kShellSvIni);
    Shell("supervision check", kShellSvChk);
    Shell("connection check", kShellCnctChk);
    Shell("configuration check", kShellCnfgChk);
    Shell("general check", kShellGenChk);
    Presenter.Expect("The printer cannot be set up.");
    Shell("print", kShellPrint);
    g_PrintMode = 4;
    Shell("microphone selection", kShellPrintSel);
    // The version dialog names the system; it asks the unit for its firmware, which does not
    // answer here.
    Presenter.Expect("Reading the firmware version was cancelled.");
    Shell("version", kShellAbout);
    Shell("properties", kShellProperty);

    for (const char* form :
         {"frmKZProperty", "frmSFProperty", "frmEVMsgSet", "frmPrioritySet", "frmEQSet",
          "frmInitVolSet", "frmPtnSet",     "frmMatrix",   "frmEmrSet",      "frmSvFact",
          "frmSvrcSet",    "frmImpSvrcSet", "frmCinSet",   "frmCoutSet",     "frmTimerSet",
          "frmEventSet",   "frmRMProperty", "frmRMSW",     "frmLog",         "frmAbout",
          "frmProperty1"}) {
        EXPECT_TRUE(Visited.contains(form)) << form;
    }
    EXPECT_TRUE(found.empty()) << Lines(found);
}

// Eight RMs on KZ unit 1, four on each of its first two slots: at 100 %, scrolled fully left,
// each RM's picture and number stand whole inside the diagram's viewport, at the window's
// first size and at the smallest the window takes.
TEST_F(WindowFitJourneyTest, ScrolledFullyLeftTheRmChainsStandWholeInTheDiagram) {
    const std::string sample = Folder.File("sample.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(sample, demo::enmSampleSize::Large, error)) << error;
    g_ProjectPath = sample;
    Start();
    ASSERT_EQ(g_ZoomFactor, 1.0F);
    DiagramWindow* view = Diagram->Window();
    const typMainChild& f = g_MainChild;
    std::vector<int16_t> rms;
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == 1) {
            rms.push_back(e.CtlIdx);
        }
    }
    ASSERT_EQ(rms.size(), 8U);
    for (const QSize size : {Window->size(), QSize(1, 1)}) {
        Window->resize(size);
        QApplication::processEvents();
        view->ScrollH()->setValue(view->ScrollH()->minimum());
        QApplication::processEvents();
        // The pictures are widgets on the canvas, the numbers are drawn on it.
        const QPoint canvas = view->Canvas()->mapTo(view->Viewport(), QPoint(0, 0));
        for (int16_t i : rms) {
            for (const DgmArray* a : {&f.imgRM, &f.lblRM}) {
                const QRect r = DiagramWindow::PixelRect((*a)(i)).translated(canvas);
                EXPECT_GE(r.left(), 0)
                    << "RM control " << i << " at window width " << Window->width();
            }
        }
    }
}

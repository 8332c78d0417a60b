// Wall time of the OK of every dialog that saves to the project file, on the largest sample
// project (teron_demoproject --size large: seven KZ units, eight SF units, 80 amplifiers and
// zones), with the program's own disk flushes: nothing here changes the project connection's
// sync or journal settings, and the project lies in a folder on a real disk (under /var/tmp
// when TMPDIR is in memory), so every commit pays the flushes a user's commit pays.
//
// The program runs as main.cpp starts it, on the offscreen platform: the program's wiring,
// start-up (settings file, master text database) in a program folder of the benchmark's own
// holding the delivered master database and pictures, and the real main window with every
// dialog it registers (BenchProgram.h). Its settings file names the language (English unless
// told) and a private pseudo-terminal as the serial device (nothing is sent on it).
// For each dialog a fresh copy of the sample is opened through File, Open; the window is put
// into the dialog's setting mode (Edit menu), and the dialog is opened as a user opens it: its
// diagram button, the SF unit's name button, the RM's double click, File, Properties, or the
// button of the dialog that opens it (impedance supervision from the SF unit dialog's Detail,
// the RM key functions from the RM property window). Every dialog is driven through its window
// (a modal event loop, as in the program), none by calling its model's save.
//
// Not timed, as they write nothing of the open project on OK: File, New (it makes another
// project), the options dialog (it keeps the serial settings in memory), the zone matrix and
// the timer's event dialog (they hand their rows to the dialog that opened them, whose OK is
// timed), and the check, history log, print and version windows.
//
// One small real edit is made through the dialog's controls, then OK is clicked and timed
// (std::chrono::steady_clock): from the click until the dialog has closed, the handler that
// opened it has returned and the events the save posted (the diagram's redraw, the repaint of
// the window) are processed. The first OK after opening the project is timed, then a later OK
// on the same dialog, opened again with another edit. A nested dialog is timed alone; its outer
// dialog is then closed without saving. The rows column counts the rows the OK changed in the
// project (sqlite3_total_changes64 of the program's connection), so an OK that saved nothing
// shows 0; the bar column is the part of the OK spent in the main window's status-bar progress
// bar (the save's progress, whose end holds the full bar on screen for a moment). Message boxes
// are answered at once with their default button (a user would click them); one shown during
// the timed OK is printed under its dialog's line.
//
// A benchmark, not a test: it always exits 0 once it has run, and marks a dialog whose OK took
// 50 ms or more "OVER 50 ms". An argument runs only the dialogs whose name contains it;
// --language=Jap, Eng, Ger or Fra names the language of the settings file (English unless
// told), which the program then runs in.
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "RatioReporter.h"
#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/ItemPopups.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/GridClick.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/emergency/frmPrioritySet.h"
#include "settings/eq/EqBandSlider.h"
#include "settings/eq/frmEQSet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/RmSwModel.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/rm/frmRMSW.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/SvFactGrids.h"
#include "settings/sv/frmImpSvrcSet.h"
#include "settings/sv/frmSvFact.h"
#include "settings/sv/frmSvrcSet.h"
#include "settings/timer/frmEventSet.h"
#include "settings/timer/frmTimerSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/FileDialogService.h"
#include "shell/MainMenuState.h"
#include "shell/ProgramWiring.h"
#include "shell/frmMain.h"
#include "shell/lifecycle/frmProperty1.h"

namespace {

constexpr double kLimitMs = 50;

// The diagram's setting modes, the Edit menu's items 4 to 7.
enum enmEditMode : int { kConfig = 4, kSystem = 5, kOperation = 6, kStartup = 7 };

// Answers every box at once: with a queued answer, else with the box's default button.
class AnsweringPresenter : public IMessagePresenter {
  public:
    int Show(const std::string&, const std::string& text, int style) override {
        Texts.push_back(text);
        if (Answers.empty()) {
            return gfn_DefaultButton(style);
        }
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Beep() override {}
    std::vector<std::string> Texts;
    std::deque<int> Answers;
};

// Forwards to the main window's status-bar progress bar and adds up the wall time spent in
// it, so that the table shows the bar's share of an OK (its end holds the full bar on screen
// for a moment).
class TimedProgress : public IProgressSink {
  public:
    explicit TimedProgress(IProgressSink* bar) : m_Bar(bar) {}
    void Start(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) override {
        Timed([&] { m_Bar->Start(total, ownerId, captionIdx, stepMode); });
    }
    void Update(int32_t steps, int16_t ownerId, int16_t captionIdx) override {
        Timed([&] { m_Bar->Update(steps, ownerId, captionIdx); });
    }
    void End(int16_t captionIdx) override {
        Timed([&] { m_Bar->End(captionIdx); });
    }
    double Ms = 0;

  private:
    template <class F>
    void Timed(F&& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        Ms += gfn_Seconds(std::chrono::steady_clock::now() - start) * 1e3;
    }
    IProgressSink* m_Bar;
};

AnsweringPresenter g_Boxes;
TimedProgress* g_Bar = nullptr;
ProgramWiring* g_Wiring = nullptr;
frmMain* g_Window = nullptr;

// Runs open and, once a modal dialog of type T is up, act on it; False when none came up.
template <class T>
bool gfn_OnDialog(const std::function<void()>& open, const std::function<void(T&)>& act) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll.stop();
            seen = true;
            act(*d);
        }
    });
    poll.start();
    open();
    poll.stop();
    QApplication::processEvents();
    return seen;
}

struct typOk {
    bool Seen = false;    // the dialog came up
    bool Closed = false;  // OK closed it (the save stood)
    double Ms = 0;
    double BarMs = 0;  // of Ms, in the status-bar progress bar
    int64_t Rows = 0;
    std::vector<std::string> Boxes;  // shown during OK
};

int64_t gfn_Changes() {
    return sqlite3_total_changes64(g_ProjectDb.Handle());
}

// Opens a dialog of type T through open, makes edit and times its OK (see the top).
template <class T>
typOk gfn_TimeOk(const std::function<void()>& open, const std::function<void(T&)>& edit) {
    typOk ok;
    std::chrono::steady_clock::time_point start;
    int64_t changes = 0;
    size_t boxes = 0;
    ok.Seen = gfn_OnDialog<T>(open, [&](T& d) {
        edit(d);
        QApplication::processEvents();
        g_Boxes.Answers.clear();
        changes = gfn_Changes();
        boxes = g_Boxes.Texts.size();
        g_Bar->Ms = 0;
        start = std::chrono::steady_clock::now();
        d.OkButton()->click();
        ok.Closed = !d.isVisible();
        if (!ok.Closed) {
            g_Boxes.Answers.push_back(kResultNo);  // discard, so the benchmark goes on
            d.Unload();
        }
    });
    if (ok.Seen) {
        ok.Ms = gfn_Seconds(std::chrono::steady_clock::now() - start) * 1e3;
        ok.BarMs = g_Bar->Ms;
        ok.Rows = gfn_Changes() - changes;
        ok.Boxes.assign(g_Boxes.Texts.begin() + static_cast<std::ptrdiff_t>(boxes),
                        g_Boxes.Texts.end());
    }
    return ok;
}

// A click on button as a user can give it: only while it is shown and enabled.
std::function<void()> gfn_Click(QPushButton* button) {
    return [button] {
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
        }
    };
}

QPushButton* gfn_DiagramButton(const DgmArray& array, int16_t index) {
    DiagramWindow* view = g_Wiring->Diagram().Window();
    return index < 0 || view == nullptr ? nullptr
                                        : qobject_cast<QPushButton*>(view->WidgetOf(array, index));
}

// A click on the diagram's KZ button of a function code (the unit's own buttons stand under
// slot 1), or on the SF unit's name button.
std::function<void()> gfn_KzButton(int32_t kz, int32_t slot, int32_t code) {
    return [=] {
        gfn_Click(
            gfn_DiagramButton(g_MainChild.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, kz, slot, code)))();
    };
}

std::function<void()> gfn_SfButton(int32_t sf) {
    return [=] {
        gfn_Click(gfn_DiagramButton(g_MainChild.cmdSF, gfn_GetSFCmdIndex(g_SfCmdMng, sf, 1, 0)))();
    };
}

// The first key button the RM property window shows for its device.
QPushButton* gfn_FirstKey(const frmRMProperty& rm) {
    for (int b = 0; b < kRmBoxCount; ++b) {
        if (QPushButton* key = rm.cmdRMSW(b); key != nullptr && key->isVisible()) {
            return key;
        }
    }
    return nullptr;
}

const std::function<void()> kRmDoubleClick = [] { imgRM_DblClick(gfn_GetRMImgIndex(1, 1, 1)); };

// Clicks the first enabled option (from first on) that is not checked.
void gsb_ClickAnother(const std::function<QAbstractButton*(int)>& option, int first, int count) {
    for (int i = first; i < count; ++i) {
        if (QAbstractButton* o = option(i); o->isEnabled() && !o->isChecked()) {
            o->click();
            return;
        }
    }
}

void gsb_Key(QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// Opens the in-place name editor of a list row (a click selects, a second opens it), types
// name (each key goes into the row's name).
void gsb_Rename(FlexGridModel& list, int32_t row, VbTextBox& box, const std::string& name) {
    Click(list, row);
    Click(list, row);
    box.TypeText(QString::fromStdString(name));
}

// A double click on a row of a check list, which toggles its entry.
void gsb_DoubleClick(FlexGridModel& grid, int32_t row) {
    const auto y = static_cast<float>(row * 255 + 120);
    grid.UserMouseDown(1, 0, 100, y);
    grid.UserMouseUp(1, 0, 100, y);
    grid.UserDblClick();
}

// A name that differs on every pass.
std::string gfn_Name(const char* base, int pass) {
    return std::string(base) + "-" + std::to_string(pass + 1);
}

// One row of the table: a dialog, the mode its button needs, what is done untimed on the
// fresh copy (the project is then opened again) and the timed OK of pass 0 (first) or 1.
struct typCase {
    std::string Name;
    int Mode = kConfig;
    std::function<void()> Prepare;
    std::function<typOk(int)> Ok;
};

// The pattern dialog's page of kind: on the base page pattern 1 (in use) renamed; on the
// interrupt and EV pages pattern 1 given another source (an EV pattern also its first zone);
// on the others the pattern of the pass (from pattern 2 on the volume page) given the first
// entry of its first check list, which puts it in use.
typCase gfn_PatternCase(const char* name, int16_t kind, std::function<void()> prepare = {}) {
    return {name, kOperation, std::move(prepare), [kind](int pass) {
                return gfn_TimeOk<frmPtnSet>(gfn_KzButton(1, 1, kKzCmdPtn), [=](frmPtnSet& d) {
                    d.tabPtnSet().setCurrentIndex(kind);
                    if (kind == kPtnBase) {
                        gsb_Rename(d.List(kind).Model(), 1, d.NameBox(kind),
                                   gfn_Name("Morning", pass));
                        return;
                    }
                    if (kind == kPtnInt || kind == kPtnEV) {
                        Click(d.List(kind).Model(), 1);
                        VbComboBox& source = d.SourceCombo(kind);
                        source.SetListIndex(source.ListIndex() == 1 ? 0 : 1);
                        if (kind == kPtnEV) {
                            gsb_DoubleClick(d.CheckGrid(kind, 0).Model(), 1);
                        }
                        return;
                    }
                    // The amplifier list of a volume pattern is open on an output pattern
                    // only: the sample's first volume pattern is an input one.
                    Click(d.List(kind).Model(), (kind == kPtnVol ? 2 : 1) + pass);
                    gsb_DoubleClick(d.CheckGrid(kind, 0).Model(), 1);
                });
            }};
}

std::vector<typCase> gfn_Cases() {
    std::vector<typCase> cases;
    cases.push_back({"KZ unit (KZ 1 name)", kConfig, {}, [](int pass) {
                         return gfn_TimeOk<frmKZProperty>(
                             gfn_KzButton(1, 1, kKzCmdName), [=](frmKZProperty& d) {
                                 d.txtKZName().SetText(gfn_Name("Main", pass));
                             });
                     }});
    cases.push_back(
        {"KZ slot: music source (KZ 1 slot 4)", kConfig, {}, [](int pass) {
             return gfn_TimeOk<frmKZProperty>(
                 gfn_KzButton(1, 4, kKzCmdSlot), [=](frmKZProperty& d) {
                     d.txtMusicName(kKzOptAudio - kKzOptCin).SetText(gfn_Name("Music", pass));
                 });
         }});
    cases.push_back({"SF unit (SF 1 name)", kConfig, {}, [](int pass) {
                         return gfn_TimeOk<frmSFProperty>(gfn_SfButton(1), [=](frmSFProperty& d) {
                             d.txtSFName().SetText(gfn_Name("Stage", pass));
                         });
                     }});
    cases.push_back({"impedance supervision (SF 1 Detail)", kConfig, {}, [](int pass) {
                         typOk ok;
                         gfn_OnDialog<frmSFProperty>(gfn_SfButton(1), [&](frmSFProperty& sf) {
                             sf.chkOutAtt().setChecked(true);
                             ok = gfn_TimeOk<frmImpSvrcSet>(
                                 gfn_Click(&sf.cmdDtl()), [=](frmImpSvrcSet& d) {
                                     d.Interval().optInterval[0]->click();
                                     d.Interval().cmbInterval->SetListIndex(5 + pass);
                                 });
                             g_Boxes.Answers.push_back(kResultNo);
                             sf.CancelButton()->click();
                         });
                         return ok;
                     }});
    cases.push_back({"RM property (RM 1-1 of KZ 1 name)", kConfig, {}, [](int pass) {
                         return gfn_TimeOk<frmRMProperty>(kRmDoubleClick, [=](frmRMProperty& d) {
                             d.txtRMName().SetText(gfn_Name("Desk", pass));
                         });
                     }});
    // The RM window opens in the configuration and start-up modes; its key page is not offered
    // in the configuration mode.
    cases.push_back({"RM key functions (RM 1-1 first key)", kStartup, {}, [](int) {
                         typOk ok;
                         gfn_OnDialog<frmRMProperty>(kRmDoubleClick, [&](frmRMProperty& rm) {
                             rm.tabRM().setCurrentIndex(1);
                             ok = gfn_TimeOk<frmRMSW>(gfn_Click(gfn_FirstKey(rm)), [](frmRMSW& d) {
                                 gsb_ClickAnother([&d](int i) { return &d.optAbility(i); }, 0,
                                                  kRmSwOptions);
                             });
                             g_Boxes.Answers.push_back(kResultNo);
                             rm.CancelButton()->click();
                         });
                         return ok;
                     }});
    cases.push_back({"EV messages (KZ 1)", kConfig, {}, [](int pass) {
                         return gfn_TimeOk<frmEVMsgSet>(
                             gfn_KzButton(1, 1, kKzCmdEvMsg), [=](frmEVMsgSet& d) {
                                 Click(d.Grid(1).Model(), 3 + pass);
                                 gsb_ClickAnother([&d](int i) { return &d.Opt(1, i); }, 1, 4);
                             });
                     }});
    cases.push_back(
        {"control outputs (KZ 1 name)", kConfig, {}, [](int pass) {
             return gfn_TimeOk<frmCoutSet>(gfn_KzButton(1, 1, kKzCmdCout), [=](frmCoutSet& d) {
                 gsb_Rename(d.msgList().Model(), 2 + pass, d.txtName(), gfn_Name("Gate", pass));
             });
         }});
    cases.push_back({"supervision (KZ 1)", kConfig, {}, [](int) {
                         return gfn_TimeOk<frmSvrcSet>(
                             gfn_KzButton(1, 1, kKzCmdSv), [](frmSvrcSet& d) {
                                 d.cmbBaChkW().SetListIndex(d.cmbBaChkW().ListIndex() == 1 ? 2 : 1);
                             });
                     }});
    cases.push_back(
        {"project properties (File, Properties)", kConfig, {}, [](int pass) {
             return gfn_TimeOk<frmProperty1>(
                 [] { g_Window->ItemAction(kMenuFile, 4)->trigger(); },
                 [=](frmProperty1& d) { d.SystemBox(1)->SetText(gfn_Name("Installer", pass)); });
         }});
    cases.push_back({"priority (KZ 1)", kSystem, {}, [](int pass) {
                         return gfn_TimeOk<frmPrioritySet>(
                             gfn_KzButton(1, 1, kKzCmdPri), [=](frmPrioritySet& d) {
                                 d.OptPri(kPriDlgGym).click();
                                 d.SourceBtn(kPriDlgGym, 0).click();
                                 d.UpdPri().triggerAction(
                                     pass == 0 ? QAbstractSlider::SliderSingleStepAdd
                                               : QAbstractSlider::SliderSingleStepSub);
                             });
                     }});
    // The sample's amplifiers have no EQ: SF 1's first gets it (untimed) so that the EQ dialog
    // has a row.
    cases.push_back({"EQ (SF 1 amplifier 1)", kSystem,
                     [] {
                         gfn_TimeOk<frmSFProperty>(gfn_SfButton(1), [](frmSFProperty& d) {
                             d.chkEQAmp(0).setChecked(true);
                         });
                     },
                     [](int) {
                         return gfn_TimeOk<frmEQSet>(gfn_KzButton(1, 1, kKzCmdEq), [](frmEQSet& d) {
                             gsb_Key(d.sldEQset(4), Qt::Key_Up);
                         });
                     }});
    cases.push_back({"initial volume (KZ 1 audio)", kSystem, {}, [](int pass) {
                         return gfn_TimeOk<frmInitVolSet>(
                             gfn_KzButton(1, 1, kKzCmdInitVol), [=](frmInitVolSet& d) {
                                 Click(d.msgList(kVolListA).Model(), 1 + pass);
                                 d.sldInitVol(kVolListA).setValue(-10 - pass);
                             });
                     }});
    cases.push_back(gfn_PatternCase("patterns: base", kPtnBase));
    cases.push_back(gfn_PatternCase("patterns: interrupt", kPtnInt));
    cases.push_back(gfn_PatternCase("patterns: control output", kPtnCout));
    // An EV pattern's source is an EV message of kind 1, which the sample has none of: message
    // 3 gets that kind (untimed).
    cases.push_back(gfn_PatternCase("patterns: EV", kPtnEV, [] {
        gfn_TimeOk<frmEVMsgSet>(gfn_KzButton(1, 1, kKzCmdEvMsg), [](frmEVMsgSet& d) {
            Click(d.Grid(1).Model(), 3);
            d.Opt(1, 1).click();
        });
    }));
    cases.push_back(gfn_PatternCase("patterns: volume", kPtnVol));
    cases.push_back({"emergency (KZ 1)", kOperation, {}, [](int) {
                         return gfn_TimeOk<frmEmrSet>(
                             gfn_KzButton(1, 1, kKzCmdEmr), [](frmEmrSet& d) {
                                 d.cmbTime().SetListIndex(d.cmbTime().ListIndex() == 4 ? 3 : 4);
                             });
                     }});
    cases.push_back({"supervision factors (KZ 1)", kOperation, {}, [](int pass) {
                         return gfn_TimeOk<frmSvFact>(
                             gfn_KzButton(1, 1, kKzCmdSvFact), [=](frmSvFact& d) {
                                 Click(d.msgSavPF().Model(), 1 + pass);
                                 gsb_DoubleClick(d.Grid(kSvGridKZ).Model(), 1);
                             });
                     }});
    cases.push_back(
        {"control inputs (KZ 1)", kStartup, {}, [](int pass) {
             return gfn_TimeOk<frmCinSet>(gfn_KzButton(1, 1, kKzCmdCin), [=](frmCinSet& d) {
                 Click(d.msgList().Model(), 3 + pass);
                 gsb_ClickAnother([&d](int i) { return &d.optAbility(i); }, 0, kCinOptions);
             });
         }});
    cases.push_back(
        {"timer (KZ 1 day program 1 event)", kStartup, {}, [](int pass) {
             return gfn_TimeOk<frmTimerSet>(gfn_KzButton(1, 1, kKzCmdTimer), [=](frmTimerSet& d) {
                 d.msgEvent().Model().SetRow(2 + pass);
                 d.msgEvent().Model().DeliverEvents();
                 gfn_OnDialog<frmEventSet>(gfn_Click(&d.cmdEvent()), [](frmEventSet& e) {
                     gsb_ClickAnother([&e](int i) { return &e.optAbility(i); }, 3, kEventOptions);
                     e.OkButton()->click();
                 });
             });
         }});
    return cases;
}

}  // namespace

namespace {

void gsb_Trigger(enmMenu menu, int index) {
    g_Window->ItemAction(menu, index)->trigger();
    QApplication::processEvents();
}

// File, Open of path through the window's menu.
void gsb_OpenProject(ChosenFile& files, const std::string& path) {
    files.Path = path;
    gsb_Trigger(kMenuFile, 1);
    if (g_ProjectPath != path) {
        std::fprintf(stderr, "File, Open did not open %s\n", path.c_str());
        std::exit(1);
    }
}

std::string gfn_Pragma(const char* name) {
    sqlite3_stmt* st = nullptr;
    std::string value = "?";
    const std::string sql = std::string("PRAGMA ") + name;
    if (sqlite3_prepare_v2(g_ProjectDb.Handle(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    return value;
}

std::string gfn_OkText(const typOk& ok) {
    if (!ok.Seen) {
        return "           not opened";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%8.1f %8.1f %5lld", ok.Ms, ok.BarMs,
                  static_cast<long long>(ok.Rows));
    return text;
}

// One line of the table; True when an OK took the limit or more.
// The OK that took longest once its progress-bar time is taken off.
struct typSlowest {
    double Ms = 0;
    std::string Name = "none";
} g_Slowest;

bool gfn_PrintRow(const std::string& name, const typOk& first, const typOk& later) {
    for (const typOk* ok : {&first, &later}) {
        if (ok->Seen && ok->Ms - ok->BarMs > g_Slowest.Ms) {
            g_Slowest = {ok->Ms - ok->BarMs, name + (ok == &first ? ", first OK" : ", later OK")};
        }
    }
    const bool seen = first.Seen && later.Seen;
    const bool over = (first.Seen && first.Ms >= kLimitMs) || (later.Seen && later.Ms >= kLimitMs);
    std::string verdict = !seen ? "NOT MEASURED" : over ? "OVER 50 ms" : "under 50 ms";
    for (const typOk* ok : {&first, &later}) {
        if (ok->Seen && !ok->Closed) {
            verdict += " (an OK did not close its dialog)";
        } else if (ok->Seen && ok->Rows == 0) {
            verdict += " (an OK changed no row)";
        }
    }
    std::printf("%-40s %s  %s  %s\n", name.c_str(), gfn_OkText(first).c_str(),
                gfn_OkText(later).c_str(), verdict.c_str());
    for (const typOk* ok : {&first, &later}) {
        for (const std::string& box : ok->Boxes) {
            std::printf("    box during the %s OK: %s\n", ok == &first ? "first" : "later",
                        box.c_str());
        }
    }
    std::fflush(stdout);
    return over;
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    int16_t language = kLangEng;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--language=", 0) == 0) {
            language = gfn_BenchLanguage(arg.substr(11));
            if (language < 0) {
                std::fprintf(stderr, "--language= takes Jap, Eng, Ger or Fra\n");
                return 2;
            }
        } else {
            only = arg;
        }
    }
    gsb_PrintLoad("start");
    const std::filesystem::path folder = gfn_DiskBenchFolder("teron-bench-dialog-ok");
    std::printf("project folder: %s (file system %s)\n", folder.c_str(),
                gfn_FileSystemName(folder).c_str());
    BenchProgram program(folder, language, g_Boxes);
    std::printf("language: %s\n", gfn_LangSuffix(g_LangIdx).c_str());
    g_Wiring = &program.Wiring();
    const std::string sample =
        gfn_WriteBenchSample((folder / "large.md2").string(), demo::enmSampleSize::Large);
    g_Window = &program.ShowWindow();
    ChosenFile& files = program.Files;
    if (gfn_ProgressSink() == nullptr) {
        std::fprintf(stderr, "the main window installed no progress bar\n");
        return 1;
    }
    TimedProgress bar(gfn_ProgressSink());
    g_Bar = &bar;
    gsb_SetProgressSink(&bar);

    int over = 0;
    int index = 0;
    bool printedSync = false;
    for (const typCase& c : gfn_Cases()) {
        if (c.Name.find(only) == std::string::npos) {
            continue;
        }
        // A fresh copy of the sample for every dialog, opened as a user opens it.
        const std::string path = (folder / ("dialog-" + std::to_string(++index) + ".md2")).string();
        std::filesystem::copy_file(sample, path);
        gsb_OpenProject(files, path);
        if (!printedSync) {
            std::printf("project connection: synchronous=%s journal_mode=%s\n",
                        gfn_Pragma("synchronous").c_str(), gfn_Pragma("journal_mode").c_str());
            printedSync = true;
            std::printf("%-40s %-23s  %-23s\n", "", "first OK after opening", "later OK");
            std::printf("%-40s %8s %8s %5s  %8s %8s %5s\n", "dialog", "ms", "bar ms", "rows", "ms",
                        "bar ms", "rows");
        }
        if (c.Prepare) {
            c.Prepare();
            gsb_OpenProject(files, path);
        }
        gsb_Trigger(kMenuEdit, c.Mode);
        const typOk first = c.Ok(0);
        const typOk later = c.Ok(1);
        over += gfn_PrintRow(c.Name, first, later) ? 1 : 0;
    }
    std::printf("slowest OK without its progress-bar time: %.1f ms (%s)\n", g_Slowest.Ms,
                g_Slowest.Name.c_str());
    std::printf(
        "%d dialog(s) with an OK of %g ms or more (ms: wall time of OK; bar ms: of it,"
        " inside the status-bar progress bar; rows: project rows the OK changed)\n",
        over, kLimitMs);
    gsb_PrintLoad("end");
    g_Window = nullptr;
    g_Wiring = nullptr;
    return 0;
}

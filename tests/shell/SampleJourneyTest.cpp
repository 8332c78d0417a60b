// Each sample project, written by the built teron_demoproject, in the running main window with
// the real diagram: opened and shown as the sample's shape says, downloaded to the simulated
// unit on a pseudo-terminal, and its last SF unit deleted from the SF unit's popup menu, with
// no message but those the user asked for: the unit's panel, buttons and name boxes leave the
// diagram, and the other units' stay as they were.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "DiagramSnapshot.h"
#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmAccessors.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/view/DgmHost.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/PopupService.h"
#include "shell/frmMain.h"
#include "support/ProcessWait.h"
#include "support/ProjectQuery.h"
#include "ui/QtTestApp.h"

namespace demo {
// Names the size in the names and failures of the parameterised tests.
void PrintTo(enmSampleSize size, std::ostream* out) {
    *out << gfn_SampleSizeName(size);
}
}  // namespace demo

namespace {

// Picks one item of the next popup menu, as the user would.
class PickingPopup : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget&) override {
        Shown.push_back(menu.objectName().toStdString());
        const auto actions = menu.actions();
        for (QAction* a : actions) {
            Enabled += !a->isVisible() ? '-' : (a->isEnabled() ? '1' : '0');
        }
        if (Pick >= 0 && Pick < actions.size() && actions[Pick]->isEnabled()) {
            actions[Pick]->trigger();
        }
    }
    int Pick = -1;
    std::vector<std::string> Shown;
    std::string Enabled;
};

// The sample file of size, written by the teron_demoproject program.
void WriteWithProgram(demo::enmSampleSize size, const std::string& file) {
    QProcess program;
    program.start(TERON_DEMOPROJECT,
                  {"--size", QString::fromStdString(demo::gfn_SampleSizeName(size)),
                   QString::fromStdString(file)});
    ASSERT_TRUE(gfn_WaitForExit(program));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

class SampleJourneyTest : public ShellTest,
                          public ::testing::WithParamInterface<demo::enmSampleSize> {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        for (const char* pic : {"TeronRM.bmp", "TeronMusic.bmp", "TeronCMusic.bmp", "TeronSAmp.bmp",
                                "TeronAmp.bmp", "TeronZone.bmp"}) {
            std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic, Folder.File(pic));
        }
        g_CommSetting = {1, 4, 3, 1};
        UsePrivatePort();
        Serve();
        // The program's diagram in place of the fixture's recording host; it registers the
        // diagram's edits, which the fixture's start has cleared.
        Diagram = std::make_unique<DgmHost>();
        gsb_SetDiagramHost(Diagram.get());
        gsb_SetPopupService(&Popup);
    }
    void TearDown() override {
        gsb_SetPopupService(nullptr);
        Window.reset();
        gsb_SetDiagramHost(nullptr);
        Diagram.reset();
        g_MainChild.Reset();
        ShellTest::TearDown();
    }
    void RunComm(int16_t item) {
        ASSERT_TRUE(Window->ItemAction(kMenuComm, item)->isEnabled());
        Window->ItemAction(kMenuComm, item)->trigger();
        ASSERT_TRUE(gfn_CommEnds(60000));
    }
    // The name button of an SF unit on the diagram.
    QWidget* SfNameButton(int32_t SFId) {
        return Diagram->Window()->WidgetOf(g_MainChild.cmdSF,
                                           gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 0));
    }
    // The diagram's widgets of an SF unit: its panel, its buttons and the name boxes of its
    // modules' items.
    std::vector<QPointer<QWidget>> SfWidgets(int32_t SFId) {
        const DiagramWindow& view = *Diagram->Window();
        std::vector<QPointer<QWidget>> widgets;
        const auto add = [&](const DgmArray& array, int16_t index) {
            if (QWidget* w = view.WidgetOf(array, index)) {
                widgets.emplace_back(w);
            }
        };
        add(g_MainChild.picSFBase, gfn_GetSFPicIndex(g_SfMng, SFId));
        std::vector<int16_t> buttons;
        for (int16_t i = 0, n = gfn_SetSFIndex(g_SfCmdMng, SFId, buttons); i < n; ++i) {
            add(g_MainChild.cmdSF, buttons[static_cast<size_t>(i)]);
        }
        gsb_ForEachSfItem(SFId, [&](const typDgmArrays& arrays, int16_t index) {
            for (const DgmArray* array : arrays) {
                add(*array, index);
            }
        });
        return widgets;
    }
    // What the diagram shows of widgets: each one not hidden, with its caption or text.
    std::string Drawn(const std::vector<QPointer<QWidget>>& widgets) {
        std::string drawn;
        for (const QPointer<QWidget>& w : widgets) {
            if (w == nullptr || !w->isVisibleTo(Diagram->Window()->Canvas())) {
                continue;
            }
            if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
                drawn += "[" + button->text().toStdString() + "] ";
            } else if (const auto* box = qobject_cast<QLineEdit*>(w)) {
                drawn += "<" + box->text().toStdString() + "> ";
            } else {
                drawn += "panel ";
            }
        }
        return drawn;
    }

    std::unique_ptr<DgmHost> Diagram;
    PickingPopup Popup;
    std::unique_ptr<frmMain> Window;
};

TEST_P(SampleJourneyTest, ASampleIsShownDownloadedAndItsLastSfUnitDeleted) {
    const std::string sample = Folder.File("sample.md2");
    WriteWithProgram(GetParam(), sample);
    demo::typSampleShape shape = demo::gfn_SampleShape(GetParam());
    const auto everyUnit = static_cast<int32_t>(shape.SfPerKz.size());
    Window = std::make_unique<frmMain>();
    gsb_SetFileDialog(&Dialog);  // the window installs the program's own
    Window->Load();
    ASSERT_EQ(g_CommState, 1) << ::testing::PrintToString(Shown());
    Dialog.Choose(sample);
    Window->ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(g_ProjectPath, sample);
    EXPECT_EQ(gfn_ShownItems(), gfn_ShapeItems(shape, everyUnit));
    const int32_t lastSf = g_KzStatus.SfCnt;
    ASSERT_GE(lastSf, 2);

    RunComm(3);
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Unit->Store.empty());
    const std::vector<std::string> downloadBoxes{
        "The settings of this project are downloaded to the KZ main unit.\rDo you want to start?",
        "Download has finished."};
    ASSERT_EQ(Shown(), downloadBoxes);

    // Delete, item 1 of the SF unit's popup menu on its name button.
    std::vector<std::string> drawn;
    for (int32_t SFId = 1; SFId <= lastSf; ++SFId) {
        drawn.push_back(Drawn(SfWidgets(SFId)));
    }
    const std::vector<QPointer<QWidget>> deleted = SfWidgets(lastSf);
    ASSERT_NE(drawn.back().find("[SF-" + std::to_string(lastSf) + "]"), std::string::npos)
        << drawn.back();
    QWidget* button = SfNameButton(lastSf);
    ASSERT_NE(button, nullptr);
    Popup.Pick = 1;
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(Popup.Shown, std::vector<std::string>{"mnuSF"});
    // Add, delete, a separator and property; a ninth SF unit cannot be added.
    EXPECT_EQ(Popup.Enabled, std::string(lastSf < 8 ? "1" : "0") + "111");
    EXPECT_EQ(g_KzStatus.SfCnt, lastSf - 1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"), lastSf - 1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM amp_tbl WHERE SFId=" + std::to_string(lastSf)),
              0);
    --shape.SfPerKz.back();
    EXPECT_EQ(gfn_ShownItems(), gfn_ShapeItems(shape, everyUnit));
    // The deleted unit's panel, buttons and name boxes are gone from the diagram; the other
    // units still show theirs as they were.
    EXPECT_EQ(Drawn(deleted), "");
    for (int32_t SFId = 1; SFId < lastSf; ++SFId) {
        EXPECT_EQ(Drawn(SfWidgets(SFId)), drawn[static_cast<size_t>(SFId - 1)]) << SFId;
    }
    EXPECT_EQ(Shown(), downloadBoxes) << "the deletion shows no message";

    // What is left is downloaded as well.
    RunComm(3);
    EXPECT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Shown().Since(2), downloadBoxes);
}

INSTANTIATE_TEST_SUITE_P(EverySize, SampleJourneyTest, ::testing::ValuesIn(demo::gfn_SampleSizes()),
                         [](const auto& size) { return demo::gfn_SampleSizeName(size.param); });

}  // namespace

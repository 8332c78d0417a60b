// The words that the layers above the data layer compose (support/WordsAboveData.h): the history
// log's export, the serial port, two window titles and the place of a record the unit sent or
// was sent. Each is composed here through the code that composes it for the user, in the
// language whose column holds each words row's mark (support/MasterFixture.h): a text the code
// would write itself carries no mark, and a row no case composes is missing from the marks.
#include <gmock/gmock.h>

#include <QSerialPort>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PtyUnitRunner.h"
#include "ShellTest.h"
#include "comm/clsCommDrv.h"
#include "comm/messages/RecordPlace.h"
#include "comm/qt/frmCommDlg.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/view/frmView.h"
#include "log/LogExport.h"
#include "platform/RuntimeFault.h"
#include "platform/qt/QtCommLink.h"
#include "support/DiagramState.h"
#include "support/MasterFixture.h"
#include "support/WordsAboveData.h"
#include "ui/QtTestApp.h"

namespace {

struct typWordsCase {
    std::string Name;
    std::function<std::string()> Compose;
};

// What a call of the port says when it fails.
std::string fn_PortFault(const std::function<void()>& call) {
    try {
        call();
    } catch (const RuntimeFault& fault) {
        return fault.what();
    }
    return "";
}

class CodeWordsAboveDataTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_MasterDb.CloseDB();
        gsb_MarkWordRows(Folder.File("Teron.mdb"));
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        gsb_SetLanguage(kLangOther);
    }
    void TearDown() override {
        gsb_SetLanguage(kLangEng);
        g_RecordPlace = {};
        ShellTest::TearDown();
    }

    std::vector<typWordsCase> Cases() {
        std::vector<typWordsCase> cases;
        for (const int error : {EACCES, EROFS, ENOENT, EISDIR, ENAMETOOLONG, EIO}) {
            cases.push_back(
                {"export " + std::to_string(error), [error] { return gfn_FileWriteWords(error); }});
        }
        cases.push_back({"place", [] {
                             g_RecordPlace = {1, 1, 2, 3, 4};
                             return gfn_RecordPlaceWords();
                         }});
        // The navigator and the communication window take the title of their caption tables,
        // and the words where the caption is empty.
        cases.push_back({"communication window without captions", [this] {
                             EmptyTitleCaption("ComDlg");
                             const frmCommDlg window(nullptr);
                             return window.windowTitle().toStdString();
                         }});
        cases.push_back({"navigator without captions", [this] {
                             EmptyTitleCaption("View");
                             // A navigator over no project: no unit left by an earlier test.
                             // The reset takes the display record's language with it.
                             gsb_ResetDiagramState();
                             gsb_SetLanguage(kLangOther);
                             const frmView window(nullptr);
                             return window.windowTitle().toStdString();
                         }});
        cases.push_back({"port with 1.5 stop bits", [this] {
                             QtCommLink link(m_Drv);
                             link.SetDeviceKey(Folder.File("no-such-tty"));
                             typPortSettings settings;
                             settings.StopBits = enmStopBits::OneAndHalf;
                             EXPECT_TRUE(Presenter.Texts().empty());
                             fn_PortFault([&] { link.Open(settings); });
                             const BoxTexts shown = Presenter.Texts();
                             Presenter.Boxes.clear();
                             return shown.empty() ? std::string() : shown.front();
                         }});
        cases.push_back({"missing port", [this] {
                             QtCommLink link(m_Drv);
                             link.SetDeviceKey(Folder.File("no-such-tty"));
                             return fn_PortFault([&] { link.Open({}); });
                         }});
        cases.push_back({"port not opened", [this] {
                             QtCommLink link(m_Drv);
                             const uint8_t enq = 0x05;
                             return fn_PortFault([&] { link.Output(&enq, 1); });
                         }});
        cases.push_back({"port in use", [this] {
                             PtyUnitRunner line;
                             QSerialPort other(QString::fromStdString(line.DevicePath()));
                             EXPECT_TRUE(other.open(QIODevice::ReadWrite));
                             QtCommLink link(m_Drv);
                             link.SetDeviceKey(line.DevicePath());
                             return fn_PortFault([&] { link.Open({}); });
                         }});
        // A write to a line whose other end has gone: as gone when its name has gone with it,
        // else named with the system's reason (the name taken by another device meanwhile).
        for (const bool nameGone : {false, true}) {
            cases.push_back(
                {std::string("line gone, name ") + (nameGone ? "gone" : "kept"), [this, nameGone] {
                     auto line = std::make_unique<PtyUnitRunner>();
                     const std::string device = Folder.File("ttyKZ");
                     std::filesystem::remove(device);
                     std::filesystem::create_symlink(line->DevicePath(), device);
                     QtCommLink link(m_Drv);
                     link.SetDeviceKey(device);
                     link.Open({});
                     line.reset();
                     std::filesystem::remove(device);
                     if (!nameGone) {
                         std::filesystem::create_symlink("/dev/null", device);
                     }
                     const uint8_t enq = 0x05;
                     return fn_PortFault([&] { link.Output(&enq, 1); });
                 }});
        }
        return cases;
    }

    // Empties the title, the first caption of the table, in the language of the marks.
    void EmptyTitleCaption(const std::string& table) {
        g_MasterDb.CloseDB();
        gsb_ExecRaw(Folder.File("Teron.mdb"),
                    "UPDATE \"" + table + "\" SET Name_Other='' WHERE rowid=1");
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }

    clsCommDrv m_Drv;
};

// The words no case composes yet: a write the port refuses to queue while the device is
// there (the device full and failing at once), and the standard file whose folder an installed
// program cannot make. A case that composes one takes it off this list.
const std::set<enmWords> kWordsNoCaseComposes = {enmWords::PortCannotWrite,
                                                 enmWords::StandardFileCannotWrite};

TEST_F(CodeWordsAboveDataTest, EveryWordAboveTheDataLayerIsComposedByACase) {
    std::set<int> composed;
    for (const typWordsCase& c : Cases()) {
        const std::string text = c.Compose();
        const std::set<int> marked = gfn_WordsMarked(text);
        EXPECT_FALSE(marked.empty()) << c.Name << ": " << text;
        composed.insert(marked.begin(), marked.end());
    }
    std::vector<int> missing;
    for (const enmWords words : kWordsComposedAboveData) {
        const bool none = kWordsNoCaseComposes.count(words) != 0;
        EXPECT_FALSE(composed.count(static_cast<int>(words)) != 0 && none)
            << static_cast<int>(words) << " is composed here";
        if (composed.count(static_cast<int>(words)) == 0 && !none) {
            missing.push_back(static_cast<int>(words));
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

// Upload through the running main window, against the simulated unit on a pseudo-terminal:
// an installation is downloaded, then uploaded into a new file through the Communication
// menu, with the diagram and its navigator drawn by the program's own host and every setting
// dialog registered as the program registers it. The largest sample installation comes back
// table by table and cell by cell as it was put into the unit, but for what the unit does not
// carry; its diagram and navigator are those of the same project opened from its file. After
// the upload ends, however it ends, the model in memory is the file's, and a dialog closed
// with OK after a name change keeps every row the upload stored.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "DiagramSnapshot.h"
#include "KilledRun.h"
#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommEnd.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/qt/frmCommDlg.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemTable.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DgmHost.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/CommandRegistry.h"
#include "shell/UploadProjectHost.h"
#include "shell/frmMain.h"
#include "shell/lifecycle/frmSystemInf.h"
#include "support/DiagramState.h"
#include "support/FaultVfs.h"
#include "support/MasterFixture.h"
#include "support/OlderProject.h"
#include "support/ProjectQuery.h"
#include "support/ProjectSnapshot.h"
#include "support/SfModules.h"
#include "ui/QtTestApp.h"

namespace {

constexpr const char* kDevicePictures[] = {"TeronRM.bmp",   "TeronMusic.bmp", "TeronCMusic.bmp",
                                           "TeronSAmp.bmp", "TeronAmp.bmp",   "TeronZone.bmp"};

// The rows an upload must keep, as the file holds them.
std::string StoredRows() {
    return gfn_ProjectRows("SELECT * FROM system_tbl") + "\n" +
           gfn_ProjectRows("SELECT * FROM kz_tbl ORDER BY KZId") + "\n" +
           gfn_ProjectRows("SELECT * FROM sf_tbl ORDER BY SFId");
}

// What the unit does not carry back, and why; everything else of the project file must come
// back as it was put into the unit.
//
// The unit link talks to KZ unit 1 alone: the settings of further KZ units (their slots,
// sources, microphones, EV messages, patterns and timer programs) never travel, and an upload
// gives those units the default rows of a new unit. The SF units, with their amplifiers,
// zones and control lines, travel for every KZ unit. (The history log, log_tbl, is read on its
// own and never uploaded; the sample holds none, nor any link module of watari_tbl, so both
// tables compare empty.)
const std::set<std::string> kUnitOneOnly = {
    "kz_tbl",          "kzslot_tbl",         "music_tbl",     "rm_tbl",      "rmsw_tbl",
    "pri_tbl",         "evmsg_tbl",          "kzeq_tbl",      "baseptn_tbl", "basezone_tbl",
    "intptn_tbl",      "outptn_tbl",         "evptn_tbl",     "volptn_tbl",  "dayprogram_tbl",
    "weekprogram_tbl", "holidayprogram_tbl", "timerevent_tbl"};

struct typNotCarried {
    const char* Table;
    const char* Column;
    const char* Reason;
};
// clang-format off
const typNotCarried kNotCarried[] = {
    {"system_tbl", "MakeDate", "the project's own description: the new file's system information"},
    {"system_tbl", "ProjName", "... likewise"},
    {"system_tbl", "MakePerson", "... likewise"},
    {"system_tbl", "Version1", "... likewise"},
    {"system_tbl", "SystemName", "... likewise"},
    {"system_tbl", "ApExpl", "... likewise"},
    {"system_tbl", "Warning", "... likewise"},
    {"kz_tbl", "Name", "the upload names the unit after its model"},
    {"kzslot_tbl", "Name", "the upload names a slot after its module"},
    {"sfslot_tbl", "Name", "the upload names a slot after its module"},
    {"ss_tbl", "Name", "named SS- and the amplifier number"},
    {"sf_tbl", "SAmpName", "named after its SF unit"},
};
// clang-format on

// The cell of a snapshot's row ("" when there is none).
std::string Cell(const typProjectSnapshot& snap, const std::string& table, const std::string& key,
                 const std::string& column) {
    const auto t = snap.find(table);
    if (t == snap.end() || !t->second.contains(key)) {
        return "";
    }
    for (const auto& [name, value] : t->second.at(key)) {
        if (name == column) {
            return value;
        }
    }
    return "";
}

// The exemptions for a project put into the unit as snapshot put holds it.
typSnapshotExempt NotCarried(const typProjectSnapshot& put) {
    return [&put](const std::string& table, const std::string& key, const std::string& column) {
        if (kUnitOneOnly.contains(table) && !key.starts_with("1/")) {
            return true;
        }
        for (const typNotCarried& e : kNotCarried) {
            if (table == e.Table && column == e.Column) {
                return true;
            }
        }
        // Summer time off travels as zeros; the upload dates it today.
        if (table == "system_tbl" && (column == "SmrTmStr" || column == "SmrTmEnd")) {
            return Cell(put, table, key, "SmrTmEnabled") == "0";
        }
        return false;
    };
}

// Passes every box on to the test's presenter and notes, by its text, what look() gives while
// the box is shown (what the window behind it shows then).
class LookAtBoxes : public IMessagePresenter {
  public:
    LookAtBoxes(IMessagePresenter& next, std::function<std::string()> look)
        : m_Next(next), m_Look(std::move(look)) {
        gsb_SetPresenter(this);
    }
    ~LookAtBoxes() override { gsb_SetPresenter(&m_Next); }
    LookAtBoxes(const LookAtBoxes&) = delete;
    LookAtBoxes& operator=(const LookAtBoxes&) = delete;
    int Show(const std::string& title, const std::string& text, int style) override {
        Seen[text] = m_Look();
        return m_Next.Show(title, text, style);
    }
    void Beep() override { m_Next.Beep(); }

    std::map<std::string, std::string> Seen;

  private:
    IMessagePresenter& m_Next;
    std::function<std::string()> m_Look;
};

class UploadJourneyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        // The diagram window loads the device pictures from the program folder.
        const auto programDir = std::filesystem::path(TERON_PROGRAM).parent_path();
        for (const char* pic : kDevicePictures) {
            std::filesystem::copy_file(programDir / pic, Folder.File(pic));
        }
        gsb_SetDiagramHost(&Diagram);
        UsePrivatePort();
    }
    void TearDown() override {
        ShellTest::TearDown();
        gsb_ResetDiagramState();
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
    }

    // An installation made through the model's edits as the program makes units: SF unit n
    // hangs on KZ unit sfKz[n - 1]. The system row, KZ unit 1's options and two initial
    // volumes and SF unit 2's standby amplifier differ from what a new file holds.
    std::string Installation(const std::vector<int32_t>& sfKz) {
        const std::string path = Folder.File("site.md2");
        EXPECT_EQ(gfn_Newm_mdb(path, "", ""), kTrue);
        typSystem sys;
        gsb_InitSystem(sys);
        sys.SystemName = "Site";
        sys.RunMode = 1;
        sys.BatIntvl = 3;
        sys.BatCycle = 2;
        sys.BatTime = "0830";
        sys.ImpTime = "1215";
        sys.ImpIntv = 12;
        sys.StbySvInterval = 6;
        EXPECT_EQ(gfn_SystemAddRs(sys), 0);
        typKz hall = gfn_NewKz(1);
        hall.Name = "Hall";
        EXPECT_EQ(fnc_KzAddNamed(hall), 0);
        for (int32_t kz = 2; kz <= *std::max_element(sfKz.begin(), sfKz.end()); ++kz) {
            EXPECT_EQ(fnc_KzAddNamed(gfn_NewKz(kz)), 0);
        }
        hall.EVOption = 1;
        hall.TimerOption = 1;
        hall.EQOption = 1;
        // The volumes of the EV input and of the unit's own input, which exist without
        // modules in the slots.
        hall.InitVol[8] = -19;
        hall.InitVol[10] = -21;
        EXPECT_EQ(fnc_KzUpdate(hall), 0);
        for (size_t n = 1; n <= sfKz.size(); ++n) {
            typSf sf;
            gsb_InitSF(sf, static_cast<int32_t>(n));
            sf.KZId = sfKz[n - 1];
            sf.Name = "SF-" + std::to_string(n);
            if (n == 2) {
                sf.SAmpUse = 1;
                sf.SAmpName = "SF2-StandbyAmp";
            }
            EXPECT_EQ(fnc_SfAdd(sf), 0);
        }
        g_ProjectDb.CloseDB();
        return path;
    }

    // Runs a Communication menu item and waits until its operation has ended.
    void RunComm(int16_t item) {
        ASSERT_TRUE(Window->ItemAction(kMenuComm, item)->isEnabled());
        Window->ItemAction(kMenuComm, item)->trigger();
        ASSERT_TRUE(gfn_CommEnds(60000));
    }

    // Opens a project file with File, Open.
    void OpenWithFileMenu(const std::string& path) {
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        ASSERT_EQ(g_ProjectPath, path);
    }

    // The main window on the project file site; the unit serves from here on.
    void StartWith(const std::string& site) {
        Serve();
        Window = std::make_unique<frmMain>();
        gsb_SetFileDialog(&Dialog);
        Window->Load();
        ASSERT_EQ(g_CommState, 1) << ::testing::PrintToString(Shown());
        OpenWithFileMenu(site);
    }

    // Downloads the open project to the unit.
    void Download() {
        RunComm(3);
        ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
        EXPECT_EQ(Shown(), std::vector<std::string>({"The settings of this project are downloaded "
                                                     "to the KZ main unit.\rDo you want to start?",
                                                     "Download has finished."}));
        Presenter.Boxes.clear();
    }

    // The main window on the downloaded installation.
    void StartDownloaded(const std::vector<int32_t>& sfKz) {
        StartWith(Installation(sfKz));
        Download();
    }

    // Upload into the new file "upload.md2", sized in the system information dialog.
    void UploadIntoNewFile() {
        Dialog.Choose(Folder.File("upload"));
        AnswerModal<frmSystemInf>([](frmSystemInf& d) { d.OkButton()->click(); });
        RunComm(4);
    }

    // Opens a setting dialog through the shell step the program registered, renames the
    // unit in it and closes it with OK.
    template <class Form>
    void RenameWithOk(enmShellCommand step, VbTextBox& (Form::*nameBox)(),
                      const std::string& name) {
        bool shown = false;
        AnswerModal<Form>([&](Form& d) {
            shown = true;
            (d.*nameBox)().setFocus();
            (d.*nameBox)().SetText(name);
            d.OkButton()->click();
        });
        ASSERT_TRUE(gfn_Commands().Run(kCmdShell, 0, step));
        EXPECT_TRUE(shown);
    }

    // The model in memory and the diagram lists against the open file, read by SQL.
    void ExpectModelIsTheFile() {
        std::vector<std::string> kzFile;
        for (const auto& row : gfn_ProjectQuery("SELECT KZId, Name, EVOption, TimerOption, "
                                                "EQOption FROM kz_tbl ORDER BY KZId")) {
            kzFile.push_back(row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "|" + row[4]);
        }
        std::vector<std::string> kzModel;
        for (const typKz& kz : g_KzUnitTbl) {
            kzModel.push_back(std::to_string(kz.KZId) + "|" + kz.Name + "|" +
                              std::to_string(kz.EVOption) + "|" + std::to_string(kz.TimerOption) +
                              "|" + std::to_string(kz.EQOption));
        }
        EXPECT_EQ(kzModel, kzFile);
        std::vector<std::string> sfFile;
        for (const auto& row :
             gfn_ProjectQuery("SELECT SFId, KZId, SAmpUse FROM sf_tbl ORDER BY SFId")) {
            sfFile.push_back(row[0] + "|" + row[1] + "|" + row[2]);
        }
        std::vector<std::string> sfModel;
        for (const typSf& sf : g_SfUnitTbl) {
            sfModel.push_back(std::to_string(sf.SFId) + "|" + std::to_string(sf.KZId) + "|" +
                              std::to_string(sf.SAmpUse));
        }
        EXPECT_EQ(sfModel, sfFile);
        typSystem stored;
        ASSERT_GE(gfn_SystemSelectRs(stored), 0);
        EXPECT_EQ(g_System, stored);
        EXPECT_EQ(g_KzStatus.KzCnt, gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl"));
        EXPECT_EQ(g_KzStatus.SfCnt, gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"));
        EXPECT_EQ(g_KzStatus.SfSlotCnt, gfn_ProjectInt("SELECT COUNT(*) FROM sfslot_tbl"));
        for (size_t kz = 0; kz < g_KzStatus.KzSf.size(); ++kz) {
            EXPECT_EQ(
                g_KzStatus.KzSf[kz].SfCnt,
                gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl WHERE KZId=" + std::to_string(kz + 1)))
                << "KZ unit " << kz + 1;
        }
    }

    // The units the diagram shows: KZ panels by KZId, SF panels by SFId and KZId.
    static std::string DiagramUnits() {
        std::string shown;
        for (int16_t i = 0; i < g_KzMng.Cnt; ++i) {
            shown += "KZ" + std::to_string(g_KzMng.Dtl[static_cast<size_t>(i)].Key1) + " ";
        }
        for (int16_t i = 0; i < g_SfMng.Cnt; ++i) {
            const typSfDtl& e = g_SfMng.Dtl[static_cast<size_t>(i)];
            shown += "SF" + std::to_string(e.Key1) + "@" + std::to_string(e.Key3) + " ";
        }
        return shown;
    }
    static std::string FileUnits() {
        std::string units;
        for (const auto& row : gfn_ProjectQuery("SELECT KZId FROM kz_tbl ORDER BY KZId")) {
            units += "KZ" + row[0] + " ";
        }
        for (const auto& row : gfn_ProjectQuery("SELECT SFId, KZId FROM sf_tbl ORDER BY SFId")) {
            units += "SF" + row[0] + "@" + row[1] + " ";
        }
        return units;
    }

    // File, Open of left, a file of an upload that never ended, over the finished upload
    // "upload.md2": refused with a message that names it, the upload's project stays, and
    // opens again without a box.
    void ExpectRefusedAsUnfinished(const std::string& left) {
        const std::string upload = Folder.File("upload.md2");
        Dialog.Choose(left);
        Window->ItemAction(kMenuFile, 1)->trigger();
        EXPECT_EQ(Shown(),
                  std::vector<std::string>({"The project file " + left +
                                            " cannot be opened.\rIt was made for an upload "
                                            "from the KZ main unit that did not finish, and "
                                            "holds nothing of the unit. It can be deleted."}));
        EXPECT_EQ(g_ProjectPath, upload);
        EXPECT_EQ(FileUnits(), "KZ1 KZ2 SF1@1 SF2@1 SF3@2 ");

        Presenter.Boxes.clear();
        Dialog.Choose(upload);
        Window->ItemAction(kMenuFile, 1)->trigger();
        EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
        EXPECT_EQ(g_ProjectDb.FileName(), upload);
    }

    DgmHost Diagram;
    std::unique_ptr<frmMain> Window;
};

TEST_F(UploadJourneyTest, TheProgramInstallsItsUploadHost) {
    {
        frmMain window;
        EXPECT_NE(dynamic_cast<UploadProjectHost*>(gfn_CommUi().Project), nullptr);
    }
    EXPECT_EQ(gfn_CommUi().Project, nullptr);
}

TEST_F(UploadJourneyTest, AFullInstallationComesBackAsItWasPutIntoTheUnit) {
    const std::string site = Folder.File("site.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(site, demo::enmSampleSize::Large, error)) << error;
    StartWith(site);
    Window->ItemAction(kMenuDisp, 2)->trigger();
    ASSERT_NE(g_ViewOpen, 0) << "the navigator is open";
    const typProjectSnapshot put = gfn_ProjectSnapshot();
    ASSERT_EQ(put.size(), 31U) << "every table of the project file";
    Download();

    UploadIntoNewFile();
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(g_ProjectPath, Folder.File("upload.md2"));
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
    EXPECT_EQ(g_NewUploadFile, 0);
    const typProjectSnapshot uploaded = gfn_ProjectSnapshot();
    const auto lost = gfn_SnapshotDifferences(put, uploaded, NotCarried(put));
    EXPECT_TRUE(lost.empty()) << gfn_DifferencesText(lost);
    ExpectModelIsTheFile();
    // The diagram shows what the unit holds: every SF unit, and the settings of KZ unit 1.
    EXPECT_EQ(gfn_ShownItems(),
              gfn_ShapeItems(demo::gfn_SampleShape(demo::enmSampleSize::Large), 1));
    const std::string lists = gfn_DiagramListsText();
    const std::string navigator = gfn_NavigatorText();

    // The setting dialogs work on the uploaded rows: OK after a new name stores the name
    // alone, and OK after the old name again gives back the file as the upload left it.
    Presenter.Boxes.clear();
    const auto rename = [this](const std::string& kzName, const std::string& sfName) {
        g_CurKzId = 1;
        g_CurKzSlot = 1;
        RenameWithOk<frmKZProperty>(kShellKzProperty, &frmKZProperty::txtKZName, kzName);
        g_CurSfId = 2;
        RenameWithOk<frmSFProperty>(kShellSfProperty, &frmSFProperty::txtSFName, sfName);
    };
    const auto noExemption = [](auto&&...) { return false; };
    rename("Main", "Wing");
    EXPECT_EQ(gfn_SnapshotDifferences(uploaded, gfn_ProjectSnapshot(), noExemption),
              std::vector<std::string>(
                  {"kz_tbl 1/ Name: KZ-8400 / Main", "sf_tbl 2/ Name: SF-2 / Wing"}));
    rename("KZ-8400", "SF-2");
    const auto back = gfn_SnapshotDifferences(uploaded, gfn_ProjectSnapshot(), noExemption);
    EXPECT_TRUE(back.empty()) << gfn_DifferencesText(back);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());

    // The diagram and the navigator the upload showed are those of the same project opened
    // from its file.
    OpenWithFileMenu(Folder.File("upload.md2"));
    EXPECT_EQ(gfn_DiagramListsText(), lists);
    EXPECT_EQ(gfn_NavigatorText(), navigator);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// An upload that ends early, by a reply that ends it with 200 or by Cancel while the unit
// keeps silent, after the KZ unit's reply brought options the file never got: the empty file
// made for the upload is deleted and the user's project is open and shown again as it was;
// the model and the KZ dialog are that file's, and OK after a new name stores the name alone.
class UploadEndsEarlyTest : public UploadJourneyTest {
  protected:
    // The unit's answer to the request of the supervision settings, which come after the
    // KZ unit and its SF units: other codes, which end the upload with 200.
    void OtherCodesForSupervision() { Unit->Replace.push_back({{' ', 0x26}, {'!', 0x2B}}); }
    // The unit bids for its turn on that request but sends no frame.
    void NoFrameForSupervision() {
        SimUnit& line = Port->Unit();
        line.Answer = [this, &line](const SimUnit::Bytes& text) {
            if (text.size() >= 2 && text[0] == ' ' && text[1] == 0x26) {
                line.Inject(SimFault::NoFrame, 1);
            }
            return Unit->Answer(text);
        };
    }
    // Cancel, pressed while the program waits for that frame.
    static void CancelWhileWaitingForSupervision() {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* dlg = qobject_cast<frmCommDlg*>(QApplication::activeModalWidget());
            if (dlg != nullptr && g_CommState == 18 && g_ReqSCode == 0x26) {
                timer->stop();
                timer->deleteLater();
                dlg->cmdCancel()->click();
            }
        });
        timer->start();
    }

    // Starts on the downloaded installation and uploads into a new file that fails; the
    // rows of the user's project before the upload. beforeUpload changes the unit's
    // records first.
    std::string UploadThatFails(const std::vector<int32_t>& sfKz,
                                const std::function<void()>& beforeUpload = {}) {
        StartDownloaded(sfKz);
        if (beforeUpload) {
            beforeUpload();
        }
        const std::string before = StoredRows();
        UploadIntoNewFile();
        return before;
    }

    // After the early end the user's project is back as it was, and nothing else is left.
    void ExpectTheUsersProjectBack(const std::string& before, const std::string& endMessage) {
        EXPECT_EQ(Shown(), std::vector<std::string>(
                               {"The settings of the KZ main unit are uploaded into a new "
                                "project file.\rDo you want to create the file and start?",
                                endMessage}));
        EXPECT_EQ(g_ProjectPath, Folder.File("site.md2"));
        EXPECT_TRUE(g_ProjectDb.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(Folder.File("upload.md2")));
        EXPECT_EQ(g_NewUploadFile, 0);
        EXPECT_EQ(StoredRows(), before);
        ExpectModelIsTheFile();
        EXPECT_EQ(DiagramUnits(), FileUnits());
        EXPECT_EQ(FileUnits(), "KZ1 KZ2 SF1@1 SF2@1 SF3@2 ");

        Presenter.Boxes.clear();
        g_CurKzId = 1;
        g_CurKzSlot = 1;
        RenameWithOk<frmKZProperty>(kShellKzProperty, &frmKZProperty::txtKZName, "Main");
        EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
        std::string renamed = before;
        renamed.replace(renamed.find("|Hall|"), 6, "|Main|");
        EXPECT_EQ(StoredRows(), renamed);

        // The next upload asks for a new file again, as after any project was opened.
        EXPECT_TRUE(gfn_UploadNewFile().File.empty());
    }
};

TEST_F(UploadEndsEarlyTest, AReplyOfOtherCodes) {
    OtherCodesForSupervision();
    const std::string before = UploadThatFails({1, 1, 2});
    EXPECT_EQ(g_CommResult, 200);
    ExpectTheUsersProjectBack(before, "The KZ main unit answered with other data than requested.");
}

TEST_F(UploadEndsEarlyTest, Cancel) {
    NoFrameForSupervision();
    CancelWhileWaitingForSupervision();
    const std::string before = UploadThatFails({1, 1, 2});
    EXPECT_EQ(g_CommResult, 2);
    ExpectTheUsersProjectBack(before, "Upload was cancelled.");
}

// Frees the disk when the upload's result is shown, before the user's project is opened again;
// the recorder takes every box.
class FreeDiskAtBox : public IMessagePresenter {
  public:
    explicit FreeDiskAtBox(IMessagePresenter& recorder) : m_Recorder(recorder) {}
    int Show(const std::string& title, const std::string& text, int style) override {
        gsb_FillDisk(false);
        return m_Recorder.Show(title, text, style);
    }
    void Beep() override { m_Recorder.Beep(); }

  private:
    IMessagePresenter& m_Recorder;
};

// The disk fills while the upload stores the unit's settings (from the supervision settings
// on): the upload ends with a message that names the new file and the cause, as the making of
// the file would, and the user's project is back as it was.
TEST_F(UploadEndsEarlyTest, ADiskThatFillsNamesTheFileAndTheCause) {
    gsb_InstallFaultVfs();  // the upload's new file is opened through the shim
    SimUnit& line = Port->Unit();
    line.Answer = [this](const SimUnit::Bytes& text) {
        if (text.size() >= 2 && text[0] == ' ' && text[1] == 0x26) {
            gsb_FillDisk(true);
        }
        return Unit->Answer(text);
    };
    FreeDiskAtBox freeing(Presenter);
    const std::string before =
        UploadThatFails({1, 1, 2}, [&freeing] { gsb_SetPresenter(&freeing); });
    gsb_SetPresenter(&Presenter);
    gsb_FillDisk(false);
    gsb_RemoveFaultVfs();
    EXPECT_EQ(g_CommResult, kCommDbFileFail);
    ExpectTheUsersProjectBack(before, "The project file " + Folder.File("upload.md2") +
                                          " could not store the data of the KZ main unit.\r"
                                          "The disk is full.");
    EXPECT_NE(TempFolder::ReadAll(Folder.File("TeronComm.log"))
                  .find("Error: The project file could not store the data of the KZ main unit. " +
                        Folder.File("upload.md2") + ": The disk is full. (ApiHdl="),
              std::string::npos);
}

// SF units that the project could not show: the unit reports them leaving KZ units without
// one (SF units 1 and 2 on KZ unit 1, 3 on KZ unit 4), or numbered out of KZ order (SF unit 3
// on KZ unit 1 after SF unit 2 on KZ unit 2). The upload is refused with one message that names
// the fault as soon as the SF units are in: no request of a later kind goes out (the RMs come
// next), and nothing of it is kept.
struct typUnusableSfCase {
    const char* Name;
    std::map<uint32_t, uint8_t> KzOfSf;  // SF number -> the KZ unit the unit reports
    const char* Fault;
};

void PrintTo(const typUnusableSfCase& c, std::ostream* os) {
    *os << c.Name;
}

class UploadRefusedTest : public UploadEndsEarlyTest,
                          public ::testing::WithParamInterface<typUnusableSfCase> {};

TEST_P(UploadRefusedTest, AsSoonAsTheSfUnitsAreIn) {
    std::vector<uint8_t> asked;
    SimUnit& line = Port->Unit();
    line.Answer = [this, &asked](const SimUnit::Bytes& text) {
        if (text.size() >= 2 && text[0] == ' ') {
            asked.push_back(text[1]);
        }
        return Unit->Answer(text);
    };
    const std::string before = UploadThatFails({1, 1, 2}, [this] {
        // The SF records by SF number (old code '<'); byte 1 of a record is its KZ unit.
        for (const auto& [sf, kz] : GetParam().KzOfSf) {
            Unit->Records.at('<').at(sf).at(1) = kz;
        }
    });
    EXPECT_EQ(g_CommResult, kCommUnitsUnusable);
    const std::string refusal =
        std::string("cannot be kept in a project file. ") + GetParam().Fault;
    ExpectTheUsersProjectBack(
        before, "The settings of the KZ main unit " + refusal + " Nothing of them was stored.");
    EXPECT_NE(TempFolder::ReadAll(Folder.File("TeronComm.log")).find(refusal), std::string::npos);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), 0x7C) << "the last request is that of the SF units";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 0x22), 0) << "the RMs were asked for";
}

INSTANTIATE_TEST_SUITE_P(
    SfUnits, UploadRefusedTest,
    ::testing::Values(
        typUnusableSfCase{"LeaveKzUnitsWithoutOne", {{3, 4}}, "KZ units 2 and 3 have no SF unit."},
        typUnusableSfCase{"OutOfKzOrder",
                          {{2, 2}, {3, 1}},
                          "The SF units are not numbered in sequence across the KZ units (those "
                          "of KZ unit 1 first, then those of KZ unit 2, and so on)."}),
    [](const ::testing::TestParamInfo<typUnusableSfCase>& p) { return std::string(p.param.Name); });

// A copy of the new file taken while the upload runs is what a program killed at that moment
// leaves (with its journal, once the engine has written one): opening it is refused with a
// message that names it, and the file of the finished upload is an ordinary project.
TEST_F(UploadJourneyTest, AFileLeftByAnUploadThatNeverEndedIsRefused) {
    StartDownloaded({1, 1, 2});
    const std::string upload = Folder.File("upload.md2");
    const std::string left = Folder.File("left.md2");
    // The copy is taken when the unit receives the request of the supervision settings,
    // which come after the KZ and SF units: the upload has written rows by then.
    SimUnit& line = Port->Unit();
    line.Answer = [this, upload, left](const SimUnit::Bytes& text) {
        if (text.size() >= 2 && text[0] == ' ' && text[1] == 0x26 &&
            !std::filesystem::exists(left)) {
            std::filesystem::copy_file(upload, left);
            if (std::filesystem::exists(upload + "-journal")) {
                std::filesystem::copy_file(upload + "-journal", left + "-journal");
            }
        }
        return Unit->Answer(text);
    };
    UploadIntoNewFile();
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(std::filesystem::exists(left));
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
    Presenter.Boxes.clear();
    ExpectRefusedAsUnfinished(left);
}

// A copy of the new file taken while the system information dialog is open, before the
// upload has begun, is what a program killed at that moment leaves: it carries the mark too,
// and nothing is left under the name the file was made under.
TEST_F(UploadJourneyTest, AFileLeftWhileTheSystemInformationIsAskedForIsRefused) {
    StartDownloaded({1, 1, 2});
    const std::string upload = Folder.File("upload.md2");
    const std::string left = Folder.File("left.md2");
    Dialog.Choose(Folder.File("upload"));
    AnswerModal<frmSystemInf>([&](frmSystemInf& d) {
        std::filesystem::copy_file(upload, left);
        EXPECT_FALSE(std::filesystem::exists(upload + "-journal"));
        d.OkButton()->click();
    });
    RunComm(4);
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(upload + "-new"));
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
    Presenter.Boxes.clear();
    ExpectRefusedAsUnfinished(left);
}

// The program killed while "Upload has finished." is shown leaves the upload's file as the
// box says: it holds the unit's settings, carries no mark, and File, Open takes it.
TEST_F(UploadJourneyTest, AProgramKilledWhileTheResultIsShownKeepsTheUpload) {
    const std::string site = Installation({1, 1, 2});
    const enmKilledRun run = gfn_RunUntilKilled([this, site] {
        StartWith(site);
        Download();
        KillAtBox killer("Upload has finished.");
        gsb_SetPresenter(&killer);
        UploadIntoNewFile();
    });
    ASSERT_EQ(run, enmKilledRun::Killed);

    const std::string upload = Folder.File("upload.md2");
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(upload);
    EXPECT_EQ(verdict.Kind, enmProjectFileKind::Current) << verdict.Reason;
    // A line of its own: the killed child never let go of the one it used.
    UsePrivatePort();
    StartWith(upload);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(gfn_ProjectInt("PRAGMA user_version"), 0);
    EXPECT_EQ(FileUnits(), "KZ1 KZ2 SF1@1 SF2@1 SF3@2 ");
    EXPECT_EQ(gfn_ProjectRows("SELECT RunMode, BatTime, ImpTime, SAmpUse FROM system_tbl, "
                              "sf_tbl WHERE SFId=2"),
              "1|0830|1215|1\n");
}

// SF units on KZ units the new file lacks: the KZ units are added with their default rows,
// and every SF unit is stored. The diagram behind "Upload has finished." shows them already,
// not the new file's one KZ unit and one SF unit.
TEST_F(UploadJourneyTest, SfUnitsOnFurtherKzUnitsAreAllStored) {
    StartDownloaded({1, 2, 3, 3});
    {
        LookAtBoxes boxes(Presenter, [] { return DiagramUnits(); });
        UploadIntoNewFile();
        EXPECT_EQ(boxes.Seen["Upload has finished."], "KZ1 KZ2 KZ3 SF1@1 SF2@2 SF3@3 SF4@3 ");
    }
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
    EXPECT_EQ(FileUnits(), "KZ1 KZ2 KZ3 SF1@1 SF2@2 SF3@3 SF4@3 ");
    EXPECT_EQ(DiagramUnits(), FileUnits());
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM kz_tbl WHERE KZId>1 ORDER BY KZId"),
              "Local1\nLocal2\n");
    for (const char* kz : {"2", "3"}) {
        const std::string where = std::string(" WHERE KZId=") + kz;
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kzslot_tbl" + where), 8) << kz;
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM baseptn_tbl" + where), 20) << kz;
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM dayprogram_tbl" + where), 10) << kz;
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM cout_tbl" + where +
                                  " AND SFId=0 ORDER BY TermNo LIMIT 1"),
                  "Cout-1")
            << kz;
    }
}

// The control inputs and outputs of SF modules are stored under KZ unit 1 whatever KZ unit
// their SF unit hangs on: the unit numbers them by their place among KZ unit 1's, and an SF
// text names a module's first input and output by that place. A round trip through the unit
// keeps them so, for SF units of KZ units 1 and 2: the keys of their rows, what the SF dialog
// and the diagram show of them, and the bytes of the next download; KZ unit 2's own sixteen
// inputs and outputs stay its own.
class SfTerminalsRoundTripTest : public UploadJourneyTest {
  protected:
    // SF units 1 and 2 on KZ unit 1 and SF unit 3 on KZ unit 2; SF units 1 and 3 hold a
    // control-input module in slot 5 and a control-output module in slot 6, and two inputs
    // of SF unit 1's module are supervised for failure.
    std::string Site() {
        const std::string path = Installation({1, 1, 2});
        EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        for (int32_t sf : {1, 3}) {
            EXPECT_EQ(gfn_PlaceSfModules(sf, {{5, 6}, {6, 7}}), 0) << sf;
        }
        gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId=1 AND TermNo IN (2, 16)");
        g_ProjectDb.CloseDB();
        return path;
    }

    // The terminal rows by KZ unit, SF unit and slot, with their count.
    static std::string Keys(const std::string& table) {
        return gfn_ProjectRows("SELECT KZId, SFId, SFSlotNo, COUNT(*) FROM " + table +
                               " GROUP BY KZId, SFId, SFSlotNo ORDER BY KZId, SFId, SFSlotNo");
    }

    // What the SF dialog of SF unit SFId, opened as the program opens it, shows of its slots
    // 5 and 6: the numbers of the control inputs with the failure-detect list (number, name
    // and tick of each row), and the numbers of the control outputs.
    std::string SfDialogTerminals(int32_t SFId) {
        std::string shown;
        g_CurKzId = g_SfUnitTbl.at(static_cast<size_t>(SFId - 1)).KZId;
        g_CurSfId = SFId;
        g_CurSfSlot = 5;
        AnswerModal<frmSFProperty>([&shown](frmSFProperty& d) {
            shown = "inputs " + d.lblCInNo(0).text().toStdString() + " to " +
                    d.lblCInNo(1).text().toStdString() + ":";
            const FlexGridModel& list = d.msgCin().Model();
            for (int r = 1; r <= 16; ++r) {
                shown += " " + list.TextMatrix(r, 1).toStdString() + "|" +
                         list.TextMatrix(r, 2).toStdString() + "|" +
                         list.TextMatrix(r, 3).toStdString();
            }
            d.msgSlot().Model().SetRow(6);
            d.msgSlot_Click();
            shown += "; outputs " + d.lblCOutNo(0).text().toStdString() + " to " +
                     d.lblCOutNo(1).text().toStdString();
            d.cmdCancel_Click();
        });
        EXPECT_TRUE(gfn_Commands().Run(kCmdShell, 0, kShellSfProperty));
        return shown;
    }
    // The same as a module whose inputs begin at first shows it, ticks given by terminal.
    static std::string Expected(int first, const std::set<int>& ticked) {
        std::string shown =
            "inputs " + std::to_string(first) + " to " + std::to_string(first + 15) + ":";
        for (int t = 1; t <= 16; ++t) {
            shown += " " + std::to_string(first + t - 1) + "||" + (ticked.contains(t) ? "V" : "");
        }
        return shown + "; outputs " + std::to_string(first) + " to " + std::to_string(first + 15);
    }

    // The control-input and control-output labels of the diagram, by SF unit and slot.
    static std::string DiagramLabels() {
        std::string shown;
        const auto add = [&shown](const typSfMng& list, const DgmArray& labels) {
            for (int16_t i = 0; i < list.Cnt; ++i) {
                const typSfDtl& e = list.Dtl[static_cast<size_t>(i)];
                shown += "SF" + std::to_string(e.Key1) + "/" + std::to_string(e.Key2) + " " +
                         (labels.IsLoaded(e.CtlIdx) ? labels(e.CtlIdx).Caption : "-") + "; ";
            }
        };
        add(g_CinMng, g_MainChild.lblCIn);
        add(g_CoutMng, g_MainChild.lblCOut);
        return shown;
    }

    using typStore = decltype(SimKzUnit::Store);
    // The records that differ between two downloads the unit stored, by kind and position.
    static std::vector<std::string> StoreDifferences(const typStore& first,
                                                     const typStore& second) {
        std::set<uint8_t> kinds;
        for (const typStore* store : {&first, &second}) {
            for (const auto& [kind, records] : *store) {
                kinds.insert(kind);
            }
        }
        const auto records = [](const typStore& store, uint8_t kind) {
            const auto it = store.find(kind);
            return it == store.end() ? std::vector<SimKzUnit::Bytes>{} : it->second;
        };
        std::vector<std::string> differ;
        for (uint8_t kind : kinds) {
            const auto a = records(first, kind);
            const auto b = records(second, kind);
            for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
                if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
                    differ.push_back("kind " + std::to_string(kind) + " record " +
                                     std::to_string(i + 1));
                }
            }
        }
        return differ;
    }
};

TEST_F(SfTerminalsRoundTripTest, SfModuleTerminalsStayUnderKzUnitOne) {
    StartWith(Site());
    const std::string cinKeys = "1|0|0|16\n1|1|5|16\n1|3|5|16\n2|0|0|16\n";
    const std::string coutKeys = "1|0|0|16\n1|1|6|16\n1|3|6|16\n2|0|0|16\n";
    ASSERT_EQ(Keys("cin_tbl"), cinKeys);
    ASSERT_EQ(Keys("cout_tbl"), coutKeys);
    const std::string sf1 = Expected(17, {2, 16});
    const std::string sf3 = Expected(33, {});
    ASSERT_EQ(SfDialogTerminals(1), sf1);
    ASSERT_EQ(SfDialogTerminals(3), sf3);
    const std::string labels =
        "SF1/5 Cin  17->32; SF3/5 Cin  33->48; SF1/6 Cout 17->32; SF3/6 Cout 33->48; ";
    ASSERT_EQ(DiagramLabels(), labels);
    Download();
    // The SF texts name each module's first input and output by its place among KZ unit 1's:
    // the fourth byte of the entry of a control-input module (slot 5, from byte 26) and the
    // fifth of that of a control-output module (slot 6, from byte 32).
    for (const auto& [sf, first] : {std::pair{1U, 17}, std::pair{3U, 33}}) {
        const SimKzUnit::Bytes& text = Unit->Records.at('<').at(sf);
        EXPECT_EQ(text.at(29), first) << "SF unit " << sf;
        EXPECT_EQ(text.at(36), first) << "SF unit " << sf;
    }
    const typStore sent = Unit->Store;

    UploadIntoNewFile();
    ASSERT_EQ(g_CommResult, 0) << ::testing::PrintToString(Shown());
    EXPECT_EQ(g_ProjectPath, Folder.File("upload.md2"));
    EXPECT_EQ(Keys("cin_tbl"), cinKeys);
    EXPECT_EQ(Keys("cout_tbl"), coutKeys);
    EXPECT_EQ(DiagramLabels(), labels);
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The settings of the KZ main unit are uploaded into a new project "
                            "file.\rDo you want to create the file and start?",
                            "Upload has finished."}));
    Presenter.Boxes.clear();
    EXPECT_EQ(SfDialogTerminals(1), sf1);
    EXPECT_EQ(SfDialogTerminals(3), sf3);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());

    Unit->Store.clear();
    Download();
    EXPECT_EQ(StoreDifferences(sent, Unit->Store), std::vector<std::string>{});
}

}  // namespace

// Files that keep SF unit 3's module terminals (SF unit 3 hangs on KZ unit 2) under KZId 2, as
// uploads of earlier versions stored them: a whole module, named by its number among KZ unit
// 2's terminals, or split across KZId 1 and 2. Opened at start-up or with File, Open, each
// gives the unit, the SF dialog and the diagram what the same project under KZId 1 gives them,
// and becomes that project's file cell by cell.
struct typAwayFile {
    const char* Name;
    const char* Sql;  // run on a copy of the project under KZId 1
};
const typAwayFile kAwayFiles[] = {
    {"WholeModulesUnderKzUnitTwo",
     "UPDATE cin_tbl SET KZId=2 WHERE SFId=3; UPDATE cout_tbl SET KZId=2 WHERE SFId=3;"
     "UPDATE cin_tbl SET Name='Cin-'||(16+TermNo) WHERE SFId=3 AND Name GLOB 'Cin-[0-9]*';"
     "UPDATE cout_tbl SET Name='Cout-'||(16+TermNo) WHERE SFId=3 AND Name GLOB 'Cout-[0-9]*';"},
    {"ModulesSplitAcrossKzUnitsOneAndTwo",
     "UPDATE cin_tbl SET KZId=2 WHERE SFId=3 AND TermNo>8;"
     "UPDATE cout_tbl SET KZId=2 WHERE SFId=3 AND TermNo<=4;"
     "UPDATE cout_tbl SET Name='Cout-'||(16+TermNo) WHERE SFId=3 AND TermNo<=4 AND Name GLOB "
     "'Cout-[0-9]*';"},
};

enum class enmOpenPath { Startup, FileOpen };

// The first cell of a query on a closed file, through SQLite directly.
std::string RawCell(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string cell = "(none)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        cell = t != nullptr ? t : "";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return cell;
}

class SfTerminalsAwayTest
    : public SfTerminalsRoundTripTest,
      public ::testing::WithParamInterface<std::tuple<typAwayFile, enmOpenPath>> {
  protected:
    // The site with default names for every SF module terminal, numbered as the program
    // numbers them, and a name of the user's own on one input and one output of SF unit 3.
    std::string NamedSite() {
        const std::string path = Site();
        EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        gsb_ProjectExec("UPDATE cin_tbl SET Name='Cin-' WHERE SFId<>0");
        EXPECT_EQ(gsb_SetDefCinNm(), 0);
        EXPECT_EQ(gsb_SetDefCoutNm(), 0);
        gsb_ProjectExec("UPDATE cin_tbl SET Name='Door' WHERE SFId=3 AND TermNo=2");
        gsb_ProjectExec("UPDATE cout_tbl SET Name='Exit lamp' WHERE SFId=3 AND TermNo=3");
        g_ProjectDb.CloseDB();
        return path;
    }

    struct typSeen {
        std::string Keys;
        std::string Dialogs;
        std::string Labels;
        typProjectSnapshot Rows;
        typStore Sent;
    };
    // What the open project shows and gives the unit.
    typSeen Seen() {
        typSeen seen;
        seen.Keys = Keys("cin_tbl") + Keys("cout_tbl");
        seen.Dialogs = SfDialogTerminals(1) + "\n" + SfDialogTerminals(3);
        seen.Labels = DiagramLabels();
        seen.Rows = gfn_ProjectSnapshot();
        Unit->Store.clear();
        Download();
        seen.Sent = Unit->Store;
        return seen;
    }
};

TEST_P(SfTerminalsAwayTest, OpensAsTheSameProjectUnderKzUnitOne) {
    const auto& [away, how] = GetParam();
    const std::string rule = NamedSite();
    const std::string file = Folder.File("away.md2");
    std::filesystem::copy_file(rule, file);
    gsb_ExecRaw(file, away.Sql);
    ASSERT_EQ(RawCell(file, "SELECT COUNT(*) FROM cin_tbl WHERE KZId=2 AND SFId=3") + "/" +
                  RawCell(file, "SELECT COUNT(*) FROM cout_tbl WHERE KZId=2 AND SFId=3"),
              std::string(away.Name) == "WholeModulesUnderKzUnitTwo" ? "16/16" : "8/4");

    Serve();
    Window = std::make_unique<frmMain>();
    gsb_SetFileDialog(&Dialog);
    if (how == enmOpenPath::Startup) {
        g_ProjectPath = file;
        Window->Load();
        ASSERT_EQ(g_ProjectDb.FileName(), file) << ::testing::PrintToString(Shown());
    } else {
        Window->Load();
        OpenWithFileMenu(file);
    }
    // Said once, as the lines were moved.
    EXPECT_EQ(Shown(), std::vector<std::string>{gfn_SfLinesMovedText("SF unit 3", file)});
    Presenter.Boxes.clear();
    const typSeen opened = Seen();
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM cin_tbl WHERE SFId=3 AND TermNo<4 ORDER BY "
                              "TermNo") +
                  gfn_ProjectRows("SELECT Name FROM cout_tbl WHERE SFId=3 AND TermNo IN (3, 16) "
                                  "ORDER BY TermNo"),
              "Cin-33\nDoor\nCin-35\nExit lamp\nCout-48\n");

    OpenWithFileMenu(rule);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
    const typSeen expected = Seen();
    ASSERT_EQ(expected.Keys,
              "1|0|0|16\n1|1|5|16\n1|3|5|16\n2|0|0|16\n"
              "1|0|0|16\n1|1|6|16\n1|3|6|16\n2|0|0|16\n");
    // SF unit 3's module shows its numbers among KZ unit 1's inputs and outputs.
    ASSERT_THAT(expected.Dialogs,
                ::testing::HasSubstr("inputs 33 to 48: 33|Cin-33| 34|Door| 35|Cin-35|"));
    ASSERT_THAT(expected.Dialogs, ::testing::HasSubstr("; outputs 33 to 48"));
    EXPECT_EQ(opened.Keys, expected.Keys);
    EXPECT_EQ(opened.Dialogs, expected.Dialogs);
    EXPECT_EQ(opened.Labels, expected.Labels);
    EXPECT_EQ(opened.Labels,
              "SF1/5 Cin  17->32; SF3/5 Cin  33->48; SF1/6 Cout 17->32; SF3/6 Cout 33->48; ");
    EXPECT_EQ(StoreDifferences(expected.Sent, opened.Sent), std::vector<std::string>{});
    const auto noExemption = [](auto&&...) { return false; };
    const auto differ = gfn_SnapshotDifferences(expected.Rows, opened.Rows, noExemption);
    EXPECT_TRUE(differ.empty()) << gfn_DifferencesText(differ);
}

INSTANTIATE_TEST_SUITE_P(
    FilesAndPaths, SfTerminalsAwayTest,
    ::testing::Combine(::testing::ValuesIn(kAwayFiles),
                       ::testing::Values(enmOpenPath::Startup, enmOpenPath::FileOpen)),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).Name) +
               (std::get<1>(param.param) == enmOpenPath::Startup ? "AtStartup" : "ByFileOpen");
    });

// A terminal kept twice, under KZId 2 and under KZId 1, cannot be brought under KZ unit 1
// without losing one of the two rows: the open check refuses the file, naming the module, and
// the file stays as it was.
TEST_F(SfTerminalsRoundTripTest, ATerminalKeptUnderBothKzUnitsIsRefusedByName) {
    const std::string rule = Site();
    const std::string file = Folder.File("twice.md2");
    std::filesystem::copy_file(rule, file);
    gsb_ExecRaw(file,
                "INSERT INTO cin_tbl SELECT 2, SFId, SFSlotNo, TermNo, 'Twice', 3, VolWidth, "
                "Monitor_SFID, Monitor_SFSlotNo, Monitor_SSNo, IntPtnID, EVPtnID, BasePtnID, "
                "CoutPtnID, VolPtnID, EmrPtnID, CoutTermNo, CinFaultCheck FROM cin_tbl WHERE "
                "SFId=3 AND TermNo=7");
    const std::string before = RawCell(file, "SELECT COUNT(*) FROM cin_tbl");
    StartWith(rule);
    Dialog.Choose(file);
    Window->ItemAction(kMenuFile, 1)->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The project file " + file +
                            " cannot be used: it holds units or rows that the program cannot "
                            "show or keep.\rThe table cin_tbl holds control input 7 of the "
                            "module in slot 5 of SF unit 3 under each of the KZ ids 1 and 2, "
                            "where it is kept under one."}));
    EXPECT_EQ(g_ProjectDb.FileName(), rule);
    EXPECT_EQ(RawCell(file, "SELECT COUNT(*) FROM cin_tbl"), before);
    EXPECT_EQ(RawCell(file, "SELECT COUNT(*) FROM cin_tbl WHERE KZId=2 AND SFId=3"), "1");
}

// A disk that is full when the opened file's control lines are to be moved: the file is
// refused by name with the cause, stays as it was, and the project open before stays open.
TEST_F(SfTerminalsRoundTripTest, AMoveOnAFullDiskIsRefusedByNameAndKeepsTheOpenProject) {
    const std::string rule = Site();
    const std::string file = Folder.File("away.md2");
    std::filesystem::copy_file(rule, file);
    gsb_ExecRaw(file, kAwayFiles[0].Sql);
    const std::string before = TempFolder::ReadAll(file);
    StartWith(rule);
    gsb_InstallFaultVfs();
    gsb_FillDisk(true);
    Dialog.Choose(file);
    Window->ItemAction(kMenuFile, 1)->trigger();
    gsb_FillDisk(false);
    gsb_RemoveFaultVfs();
    EXPECT_EQ(Shown(), std::vector<std::string>(
                           {"The project file " + file +
                            " cannot be opened.\rIts control inputs and outputs of SF modules on "
                            "KZ units other than 1 cannot be stored under KZ unit 1, as the "
                            "program keeps them. The disk is full."}));
    EXPECT_EQ(g_ProjectDb.FileName(), rule);
    EXPECT_EQ(g_ProjectPath, rule);
    EXPECT_EQ(DiagramLabels(),
              "SF1/5 Cin  17->32; SF3/5 Cin  33->48; SF1/6 Cout 17->32; SF3/6 Cout 33->48; ");
    EXPECT_TRUE(TempFolder::ReadAll(file) == before);
    EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
}

// An older project that keeps them under KZId 2 is converted on a copy, which then takes
// them under KZ unit 1; the older file stays as it was.
TEST_F(SfTerminalsRoundTripTest, AnOlderFileIsConvertedOnACopyThatKeepsThemUnderKzUnitOne) {
    const std::string rule = Site();
    const std::string older = Folder.File("older.md2");
    std::filesystem::copy_file(rule, older);
    gsb_ExecRaw(older, std::string(kAwayFiles[0].Sql) + gfn_OlderProjectSql());
    const std::string before = TempFolder::ReadAll(older);
    StartWith(rule);
    Presenter.Answers = {kResultOk};
    Dialog.Choose(older);
    Window->ItemAction(kMenuFile, 1)->trigger();
    ASSERT_EQ(Presenter.Boxes.size(), 2U) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Presenter.Boxes[0].Title, "Convert project file");
    EXPECT_EQ(Shown()[1], gfn_SfLinesMovedText("SF unit 3", Folder.File("older(2).md2")));
    EXPECT_EQ(g_ProjectDb.FileName(), Folder.File("older(2).md2"));
    EXPECT_EQ(Keys("cin_tbl"), "1|0|0|16\n1|1|5|16\n1|3|5|16\n2|0|0|16\n");
    EXPECT_EQ(Keys("cout_tbl"), "1|0|0|16\n1|1|6|16\n1|3|6|16\n2|0|0|16\n");
    EXPECT_EQ(DiagramLabels(),
              "SF1/5 Cin  17->32; SF3/5 Cin  33->48; SF1/6 Cout 17->32; SF3/6 Cout 33->48; ");
    EXPECT_TRUE(TempFolder::ReadAll(older) == before);
}

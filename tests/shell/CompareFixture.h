#pragma once
// The fixture of the journeys through the result window of a comparison: the running main
// window, with the diagram drawn by the program's own host and every dialog registered as the
// program registers it, on sample project files, and what the result window showed.
#include <sqlite3.h>

#include <QByteArray>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "ShellTest.h"
#include "comm/CommUi.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "diagram/view/DgmHost.h"
#include "platform/Clock.h"
#include "shell/UploadProjectHost.h"
#include "shell/compare/frmCmpResult.h"
#include "shell/frmMain.h"
#include "support/DiagramState.h"
#include "ui/QtTestApp.h"
#include "ui/common/FlexGrid.h"

inline constexpr const char* kComparePictures[] = {"TeronRM.bmp",     "TeronMusic.bmp",
                                                   "TeronCMusic.bmp", "TeronSAmp.bmp",
                                                   "TeronAmp.bmp",    "TeronZone.bmp"};

// Runs statements on a project file that no program holds.
inline void EditFile(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The program's clock standing at 2025/06/01 14:05.
class CmpStoppedClock : public IClock {
  public:
    LocalDateTime Now() const override { return {2025, 6, 1, 14, 5, 0}; }
};

// What the result window showed, read while it was open.
struct typSeen {
    bool Shown = false;
    std::string Title;
    std::vector<std::string> Headers;     // the list's column headers
    std::string Other;                    // what the window says it compared with
    std::vector<std::string> Groups;      // the group rows' texts
    std::vector<typSettingDiff> Diffs;    // the difference rows, in order
    std::vector<std::string> FirstCells;  // column 0 of every row
    bool NoneShown = false;
};

class CompareJourneyTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        g_CommSetting = {1, 4, 3, 1};
        const auto programDir = std::filesystem::path(TERON_PROGRAM).parent_path();
        for (const char* pic : kComparePictures) {
            std::filesystem::copy_file(programDir / pic, Folder.File(pic));
        }
        gsb_SetDiagramHost(&Diagram);
        UsePrivatePort();
        // The temporary file of a comparison with the unit goes into a folder of the test's.
        std::filesystem::create_directory(Folder.File("tmp"));
        m_HadTmp = qEnvironmentVariableIsSet("TMPDIR");
        m_Tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(Folder.File("tmp")));
    }
    void TearDown() override {
        Window.reset();
        ShellTest::TearDown();
        gsb_ResetDiagramState();
        if (m_HadTmp) {
            qputenv("TMPDIR", m_Tmp);
        } else {
            qunsetenv("TMPDIR");
        }
    }

    // The sample installation as "site.md2", and a copy "other.md2" changed by sql.
    std::string Site(demo::enmSampleSize size = demo::enmSampleSize::Small) {
        const std::string site = Folder.File("site.md2");
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(site, size, error)) << error;
        return site;
    }
    std::string Other(const std::string& site, const std::string& sql) {
        const std::string other = Folder.File("other.md2");
        std::filesystem::copy_file(site, other);
        EditFile(other, sql);
        return other;
    }

    // A copy "other.md2" of site changed by the program's own edits, run by edit on it while
    // no window holds it.
    std::string OtherByEdits(const std::string& site, const std::function<void()>& edit) {
        const std::string other = Folder.File("other.md2");
        std::filesystem::copy_file(site, other);
        EXPECT_EQ(g_ProjectDb.OpenDB(other), kTrue);
        EXPECT_EQ(gfn_ReadData(), 0);
        edit();
        g_ProjectDb.CloseDB();
        return other;
    }

    // The large sample open as "site.md2" in the running main window; the medium one written
    // as "other.md2", whose path it returns.
    std::string StartWithLargeAgainstMedium() {
        const std::string other = Folder.File("other.md2");
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(other, demo::enmSampleSize::Medium, error)) << error;
        StartWith(Site(demo::enmSampleSize::Large));
        return other;
    }

    void StartWith(const std::string& site, bool serve = false) {
        if (serve) {
            Serve();
        }
        Window = std::make_unique<frmMain>();
        gsb_SetFileDialog(&Dialog);
        Window->Load();
        Open(site);
    }
    void Open(const std::string& path) {
        Dialog.Choose(path);
        Window->ItemAction(kMenuFile, 1)->trigger();
        ASSERT_EQ(g_ProjectPath, path) << ::testing::PrintToString(Shown());
    }

    // Reads the result window when it opens, then runs act on it and closes it.
    void ReadResult(typSeen& seen, std::function<void(frmCmpResult&)> act = {}) {
        AnswerModal<frmCmpResult>([&seen, act](frmCmpResult& w) {
            seen.Shown = true;
            seen.Title = w.windowTitle().toStdString();
            seen.NoneShown = w.NoneLabel()->isVisibleTo(&w);
            seen.Other = w.OtherLabel()->text().toStdString();
            FlexGridModel& grid = w.Grid()->Model();
            // The columns after the ticks: place (or a group's title), setting, both values.
            const int32_t first = frmCmpResult::kColTick + 1;
            for (int32_t c = first; !seen.NoneShown && c < grid.Cols(); ++c) {
                seen.Headers.push_back(grid.TextMatrix(0, c).toStdString());
            }
            for (int32_t r = 1; !seen.NoneShown && r < grid.Rows(); ++r) {
                seen.FirstCells.push_back(grid.TextMatrix(r, first).toStdString());
                if (const typSettingDiff* d = w.DiffAt(r)) {
                    seen.Diffs.push_back(*d);
                } else {
                    seen.Groups.push_back(grid.TextMatrix(r, first).toStdString());
                }
            }
            if (act) {
                act(w);
            }
            w.CloseButton()->click();
        });
    }

    void CompareWithFile(const std::string& other) {
        Dialog.Choose(other);
        ASSERT_TRUE(Window->ItemAction(kMenuFile, kFileCompare)->isEnabled());
        Window->ItemAction(kMenuFile, kFileCompare)->trigger();
    }

    void ExpectDownloaded() {
        EXPECT_EQ(Shown(), std::vector<std::string>({"The settings of this project are downloaded "
                                                     "to the KZ main unit.\rDo you want to start?",
                                                     "Download has finished."}));
        Presenter.Boxes.clear();
    }

    // After a comparison with the unit, however it ended: no temporary file, the open project
    // on the connection again with the program's upload host, and its file as it was.
    void ExpectLeftAsItWas(const std::string& site, const std::string& siteBytes) {
        EXPECT_TRUE(TempFiles().empty()) << ::testing::PrintToString(TempFiles());
        EXPECT_EQ(g_ProjectPath, site);
        EXPECT_EQ(g_ProjectDb.FileName(), site);
        EXPECT_NE(dynamic_cast<UploadProjectHost*>(gfn_CommUi().Project), nullptr);
        g_ProjectDb.CloseDB();
        EXPECT_EQ(TempFolder::ReadAll(site), siteBytes);
    }

    // The bytes of the open project's file at path, read with the file closed.
    static std::string BytesOfOpen(const std::string& path) {
        g_ProjectDb.CloseDB();
        std::string bytes = TempFolder::ReadAll(path);
        g_ProjectDb.OpenDB(path);
        return bytes;
    }

    // The files of the temporary folder.
    std::set<std::string> TempFiles() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Folder.File("tmp"))) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    // Take over in the result window with the user's answer to its question: the one box
    // shown (the question, or what refused the take), read and cleared; "" when not one box.
    std::string TakeOver(frmCmpResult& w, int answer) {
        Presenter.Answers.push_back(answer);
        w.TakeButton()->click();
        if (Presenter.Boxes.size() != 1U) {
            ADD_FAILURE() << ::testing::PrintToString(Shown());
            return "";
        }
        std::string text = Presenter.Boxes[0].Text;
        Presenter.Boxes.clear();
        return text;
    }

    // Take over answered Yes to what the ticked differences need (asked: that question, as a
    // take answered No showed it) and Yes to the take: the take's question, read and cleared;
    // "" when the boxes were not those two.
    std::string TakeWithNeeds(frmCmpResult& w, const std::string& asked) {
        Presenter.Answers = {kResultYes, kResultYes};
        w.TakeButton()->click();
        std::string question;
        if (Presenter.Boxes.size() == 2U && Presenter.Boxes[0].Text == asked) {
            question = Presenter.Boxes[1].Text;
        } else {
            ADD_FAILURE() << ::testing::PrintToString(Shown());
        }
        Presenter.Boxes.clear();
        return question;
    }

    DgmHost Diagram;
    std::unique_ptr<frmMain> Window;

  private:
    QByteArray m_Tmp;
    bool m_HadTmp = false;
};

// The difference of table and column in a list, or nullptr.
inline const typSettingDiff* FindDiff(const std::vector<typSettingDiff>& diffs,
                                      const std::string& table, const std::string& column) {
    for (const typSettingDiff& d : diffs) {
        if (d.Table == table && d.Column == column) {
            return &d;
        }
    }
    return nullptr;
}

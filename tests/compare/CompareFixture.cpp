/*
 * Gives the comparison tests their files and their surroundings. The sample project is written on
 * first demand and shared by the whole run, and tests change copies of it through raw SQLite
 * connections that report SQL errors as test failures. Around each test, the set-up opens a copy
 * of the master texts and points TMPDIR at an empty folder, and the tear-down expects that folder
 * to be empty again. The rest reads captions straight from the master database, declares two small
 * views and answers show functions from a single row while noting what they read.
 */
#include "CompareFixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "SampleProject.h"
#include "data/compare/CmpWords.h"
#include "data/compare/ProjectFileRead.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"

namespace fs = std::filesystem;

RawProject::RawProject(const std::string& path) {
    EXPECT_EQ(
        sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        SQLITE_OK);
}

RawProject::~RawProject() {
    // The rows are built on m_Db, and members are destroyed only after this body, so they must go
    // before the connection closes.
    m_Rows.reset();
    sqlite3_close(m_Db);
}

void RawProject::Exec(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
}

int64_t RawProject::Number(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    // Stays -1 when the statement does not compile or yields no row.
    int64_t n = -1;
    if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        n = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    return n;
}

clsProjectRows& RawProject::Rows() {
    // Each call replaces the previous rows, so a reference from an earlier call on the same object
    // is dead afterwards.
    m_Rows = std::make_unique<clsProjectRows>(m_Db);
    return *m_Rows;
}

namespace {

// The sample's folder, removed when the test program ends. The object that removes it holds
// the name itself, so the name cannot be destroyed before it is used.
struct SampleFolderGone {
    std::string Folder;
    ~SampleFolderGone() {
        if (!Folder.empty()) {
            // The error code overload keeps a failed removal from throwing out of a destructor.
            std::error_code ec;
            fs::remove_all(Folder, ec);
        }
    }
} g_SampleFolderGone;

std::string& fn_SampleFolder() {
    return g_SampleFolderGone.Folder;
}

}  // namespace

const std::string& CompareTest::Sample() {
    static std::string path;
    if (path.empty()) {
        std::string folder = (fs::temp_directory_path() / "teron-cmp-sample-XXXXXX").string();
        EXPECT_NE(mkdtemp(folder.data()), nullptr);
        // Noted before the sample is written, so the folder is removed even when writing fails.
        fn_SampleFolder() = folder;
        path = folder + "/sample.md2";
        std::string error;
        // The large sample carries the settings of a site in every table.
        EXPECT_TRUE(demo::gfn_WriteSample(path, demo::enmSampleSize::Large, error)) << error;
    }
    return path;
}

void CompareTest::SetUp() {
    DataTest::SetUp();
    // The delivered texts: the gate's messages and every caption a view reads.
    g_MasterDb.CloseDB();
    fs::copy_file(TERON_BUILT_MASTERDB, Folder.File("Built.mdb"));
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Built.mdb")), kTrue);
    // Must run before TMPDIR changes: made later, the sample's folder would land in m_Tmp and the
    // tear-down would take it for a leftover.
    Sample();
    // The private copies go into a folder of the test's own, where a test sees what is left.
    m_Tmp = Folder.File("tmp");
    fs::create_directory(m_Tmp);
    const char* old = std::getenv("TMPDIR");
    m_HadTmp = old != nullptr;
    // Copied, because setenv may invalidate the pointer getenv returned.
    m_OldTmp = old != nullptr ? old : "";
    setenv("TMPDIR", m_Tmp.c_str(), 1);
}

void CompareTest::TearDown() {
    EXPECT_TRUE(fs::is_empty(m_Tmp)) << "a private copy was left behind";
    if (m_HadTmp) {
        setenv("TMPDIR", m_OldTmp.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    gfn_ProjectReadTries() = {};
    gsb_SetLanguage(kLangEng);
    DataTest::TearDown();
}

void CompareTest::TearDownTestSuite() {
    // The sample stays for the next suite of this run; it goes with the program.
}

std::string CompareTest::SampleCopy(const std::string& name) {
    const std::string path = Folder.File(name);
    // Overwriting lets a test that loops over cases ask for the same name again and start from an
    // unchanged sample.
    fs::copy_file(Sample(), path, fs::copy_options::overwrite_existing);
    return path;
}

std::string gfn_CaptionText(typCaptionRef ref) {
    std::string text;
    int16_t row = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(g_MasterDb.Handle(),
                       ("SELECT " + g_NameCol + " FROM \"" + ref.Table + "\"").c_str(), -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Rows count from 0 in the order SQLite returns them, so Row 2 is the third; a row past
        // the end leaves the text empty.
        if (row++ == ref.Row) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
    }
    sqlite3_finalize(st);
    return text;
}

std::string gfn_FileBytes(const std::string& path) {
    return TempFolder::ReadAll(path);
}

std::vector<typTableView> gfn_FixtureViews() {
    typTableView kz;
    kz.Table = "kz_tbl";
    kz.Window = {"CmpPlace", kPlaceKz};
    kz.Place = {{gfn_PlaceWord(kPlaceKz), {"KZId"}, 0, "kz_tbl"}};
    kz.Columns = {
        {.Column = "Name", .Caption = {"CmpPlace", kPlaceSystem}, .Kind = typShowKind::Text}};
    typTableView slot;
    slot.Table = "kzslot_tbl";
    slot.Window = {"CmpPlace", kPlaceKzSlot};
    // Parts run from the outer unit inwards, each with its own key columns: key {1, 3} reads as KZ
    // unit 1, then Slot 3.
    slot.Place = {{gfn_PlaceWord(kPlaceKz), {"KZId"}, 0, "kz_tbl"},
                  {gfn_PlaceWord(kPlaceKzSlot), {"KZId", "KZSlotNo"}, 0, "kzslot_tbl"}};
    slot.Columns = {
        {.Column = "Name", .Caption = {"CmpPlace", kPlaceSystem}, .Kind = typShowKind::Text},
        {.Column = "Module", .Caption = {"CmpPlace", kPlaceEq}, .Kind = typShowKind::Number},
        {.Column = "InitVol", .Caption = {"CmpPlace", kPlaceAmp}, .Kind = typShowKind::Level},
    };
    return {kz, slot};
}

const DbValue& clsReadingContext::Value() const {
    ValueRead = true;
    return m_Value;
}

const DbValue& clsReadingContext::Column(const std::string& name) const {
    Read.insert(name);
    return m_Row.at(static_cast<size_t>(m_Set.Index(name)));
}

const DbValue& clsReadingContext::RunColumn(int16_t n) const {
    // Column "Name" with n = 3 looks up "Name3".
    return m_Row.at(static_cast<size_t>(m_Set.Index(m_Setting.Column + std::to_string(n))));
}

std::string clsReadingContext::Caption(typCaptionRef ref) const {
    // No database is read: row 4 of CmpPlace gives "CmpPlace4".
    return std::string(ref.Table) + std::to_string(ref.Row);
}

std::string clsReadingContext::NameOf(const std::string& /*table*/,
                                      const std::vector<int64_t>& /*key*/, bool& found) const {
    found = false;
    return "";
}

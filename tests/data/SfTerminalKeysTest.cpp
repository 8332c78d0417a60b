// Control inputs and outputs of SF modules kept under their SF unit's KZ unit, brought under
// KZ unit 1 in one transaction of the open project with the model's read, kept only when the
// read accepts the file.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ProjectFileTest.h"
#include "data/model/SfModules.h"
#include "data/project/SfTerminalKeys.h"

namespace {

// The sixteen terminals of a unit or module: "(KZId, SFId, slot, TermNo, Name)" rows, named by
// nameSql, in which # stands for the terminal number.
std::string Terminals(int kz, int sf, int slot, const std::string& nameSql) {
    std::string rows;
    for (int n = 1; n <= 16; ++n) {
        std::string name = nameSql;
        if (const size_t at = name.find('#'); at != std::string::npos) {
            name.replace(at, 1, std::to_string(n));
        }
        rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(kz) + ", " +
                std::to_string(sf) + ", " + std::to_string(slot) + ", " + std::to_string(n) + ", " +
                name + ")";
    }
    return rows;
}

class SfTerminalKeysTest : public ProjectFileTest {
  protected:
    // KZ units 1 and 2; SF unit 1 on KZ unit 1 and SF unit 2 on KZ unit 2, each with a
    // control-input module in slot 5 and a control-output module in slot 6. SF unit 2's
    // terminals are kept under KZId 2 and named by their number there ("Cin-17" to "Cin-32"),
    // its input 2 "Door" and its output 16 "Cin-99" (a default name of the other kind).
    std::string AwayFile() {
        const std::string path = NewProjectFile("away.md2");
        std::string slots;
        for (int sf = 1; sf <= 2; ++sf) {
            for (int slot = 1; slot <= 10; ++slot) {
                slots += std::string(slots.empty() ? "" : ", ") + "(" + std::to_string(sf) + ", " +
                         std::to_string(slot) + ", " +
                         (slot == 5   ? "6"
                          : slot == 6 ? "7"
                                      : "0") +
                         ")";
            }
        }
        gsb_ExecRaw(
            path,
            "INSERT INTO kz_tbl (KZId) VALUES (1), (2);"
            "INSERT INTO sf_tbl (SFId, KZId) VALUES (1, 1), (2, 2);"
            "INSERT INTO sfslot_tbl (SFId, SFSlotNo, Module) VALUES " +
                slots +
                ";"
                "INSERT INTO cin_tbl (KZId, SFId, SFSlotNo, TermNo, Name) VALUES " +
                Terminals(1, 0, 0, "'Cin-#'") + ", " + Terminals(2, 0, 0, "'Cin-#'") + ", " +
                Terminals(1, 1, 5, "'Cin-1#'") + ", " + Terminals(2, 2, 5, "'Cin-' || (16 + #)") +
                ";"
                "INSERT INTO cout_tbl (KZId, SFId, SFSlotNo, TermNo, Name) VALUES " +
                Terminals(1, 0, 0, "'Cout-#'") + ", " + Terminals(2, 0, 0, "NULL") + ", " +
                Terminals(1, 1, 6, "'Cout-'") + ", " + Terminals(2, 2, 6, "'Cout-' || (16 + #)") +
                ";"
                "UPDATE cin_tbl SET Name='Door' WHERE SFId=2 AND TermNo=2;"
                "UPDATE cout_tbl SET Name='Cin-99' WHERE SFId=2 AND TermNo=16;");
        return path;
    }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every row of a terminal table with its rowid, in rowid order.
    static std::vector<std::vector<std::string>> Rows(const std::string& path,
                                                      const std::string& table) {
        return gfn_QueryRaw(path, "SELECT rowid, * FROM " + table + " ORDER BY rowid");
    }

    // Opens path, moves and reads it with a read that gives result, and closes it again; Seen
    // is how many of SF unit 2's inputs the read found under KZ unit 1.
    typKeyedRead OpenAndRead(const std::string& path, int16_t result) {
        EXPECT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        const typKeyedRead read = gfn_ReadKeyingSfTerminals([&] {
            Seen = std::to_string(
                Count("cin_tbl", "SFId=2 AND KZId=" + std::to_string(kSfTerminalKzId)));
            return result;
        });
        EXPECT_FALSE(g_ProjectDb.InTransaction());
        EXPECT_EQ(g_ProjectDb.CloseDB(), kTrue);
        return read;
    }
    std::string Seen;
};

TEST_F(SfTerminalKeysTest, TheRowsTakeKzUnitOneAndTheDefaultNamesTheirNewNumbers) {
    const std::string path = AwayFile();
    auto cin = Rows(path, "cin_tbl");
    auto cout = Rows(path, "cout_tbl");
    const typKeyedRead read = OpenAndRead(path, 0);
    EXPECT_EQ(read.Result, enmKeyedRead::Read);
    // The read found the rows moved; the user is told once which SF units' lines moved.
    EXPECT_EQ(Seen, "16");
    EXPECT_EQ(Shown(), std::vector<std::string>{"118:SF unit 2:" + path});
    EXPECT_NE(TempFolder::ReadAll(Folder.File("Teron.log"))
                  .find(path + ": the control inputs and outputs of SF unit 2 were brought "
                               "under KZ unit 1"),
              std::string::npos);

    // Only SF unit 2's rows change: KZId 1, and the default names of the numbers 33 to 48 they
    // now have among KZ unit 1's terminals; the user's names stay, as does every other cell
    // and every rowid. SF unit 1's inputs, named "Cin-11" to "Cin-116", and KZ unit 2's own
    // terminals keep their names: their numbers did not move.
    for (auto* rows : {&cin, &cout}) {
        for (auto& row : *rows) {
            if (row[2] != "2") {
                continue;
            }
            row[1] = "1";
            const bool input = rows == &cin;
            const std::string name =
                (input ? "Cin-" : "Cout-") + std::to_string(32 + std::stoi(row[4]));
            if (row[5] != "Door" && row[5] != "Cin-99") {
                row[5] = name;
            }
        }
    }
    EXPECT_EQ(Rows(path, "cin_tbl"), cin);
    EXPECT_EQ(Rows(path, "cout_tbl"), cout);
    EXPECT_EQ(gfn_QueryRaw(path, "SELECT Name FROM cin_tbl WHERE SFId=1 AND TermNo=3")[0][0],
              "Cin-13");
}

TEST_F(SfTerminalKeysTest, AFileThatKeepsThemUnderKzUnitOneIsNotWritten) {
    const std::string path = AwayFile();
    gsb_ExecRaw(path,
                "UPDATE cin_tbl SET KZId=1 WHERE SFId<>0; UPDATE cout_tbl SET KZId=1 "
                "WHERE SFId<>0;");
    const std::string before = Bytes(path);
    EXPECT_EQ(OpenAndRead(path, 0).Result, enmKeyedRead::Read);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Bytes(path) == before, true);
}

// The read refuses the file after the move: the move is undone with the open, and the file
// stays byte for byte as it was, without a word about a move.
TEST_F(SfTerminalKeysTest, AFileTheReadRefusesIsLeftAsItWas) {
    const std::string path = AwayFile();
    const std::string before = Bytes(path);
    const typKeyedRead read = OpenAndRead(path, -2);
    EXPECT_EQ(read.Result, enmKeyedRead::Refused);
    EXPECT_FALSE(read.ModelReplaced);
    EXPECT_EQ(Seen, "16");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Bytes(path) == before, true);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

// The inputs are moved, then the outputs fail: nothing of the move stays, and the message
// names the file and why.
TEST_F(SfTerminalKeysTest, AMoveThatFailsPartWayLeavesTheFileAsItWas) {
    const std::string path = AwayFile();
    gsb_ExecRaw(path,
                "CREATE TRIGGER refuse BEFORE UPDATE OF KZId ON cout_tbl BEGIN "
                "SELECT RAISE(ABORT, 'refused'); END;");
    const auto cin = Rows(path, "cin_tbl");
    const auto cout = Rows(path, "cout_tbl");
    Seen = "not read";
    EXPECT_EQ(OpenAndRead(path, 0).Result, enmKeyedRead::NotMoved);
    EXPECT_EQ(Seen, "not read");
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "112:" + path +
                           ":Its control inputs and outputs of SF modules on KZ units other than "
                           "1 cannot be stored under KZ unit 1, as the program keeps them. Its "
                           "contents are not what the program expects."});
    EXPECT_EQ(Rows(path, "cin_tbl"), cin);
    EXPECT_EQ(Rows(path, "cout_tbl"), cout);
}

}  // namespace

// Opening and making the program's own files: a regular file, or nothing, is used; anything
// else under the name is told as what it is, and neither followed nor opened.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/OwnFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Holds = enmOwnFileHolds;
using Use = enmOwnFileUse;

class OwnFileTest : public ::testing::Test {
  protected:
    std::string At(const std::string& name) const { return m_Folder.File(name); }
    // The whole of the file open as fd, from its start; closes it.
    static std::string ReadAndClose(int fd) {
        std::string bytes(256, '\0');
        const ssize_t got = pread(fd, bytes.data(), bytes.size(), 0);
        close(fd);
        bytes.resize(got < 0 ? 0 : static_cast<size_t>(got));
        return bytes;
    }
    TempFolder m_Folder;
};

void fn_MakeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);
}

// Every use meets each of these the same way: told, not opened, and whatever a link leads to
// is neither changed nor made.
TEST_F(OwnFileTest, WhatIsNoFileIsToldAndNeverFollowedNorOpened) {
    TempFolder::WriteAll(At("notes.txt"), "notes");
    fs::create_directory(At("folder"));
    fs::create_symlink(At("notes.txt"), At("to-file"));
    fs::create_symlink(At("gone.txt"), At("to-nothing"));
    fs::create_symlink("loop", At("loop"));
    fs::create_symlink(At("folder"), At("to-folder"));
    ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
    fn_MakeSocket(At("socket"));
    const std::pair<const char*, Holds> cases[] = {
        {"to-file", Holds::LinkToFile}, {"to-nothing", Holds::LinkToNothing},
        {"loop", Holds::LinkLoop},      {"to-folder", Holds::LinkToOther},
        {"folder", Holds::Folder},      {"pipe", Holds::Pipe},
        {"socket", Holds::Socket},
    };
    for (const auto& [name, holds] : cases) {
        for (const Use use : {Use::Read, Use::Append, Use::MakeNew}) {
            const typOwnFile file = gfn_OpenOwnFile(At(name), use);
            EXPECT_EQ(file.Fd, -1) << name;
            EXPECT_EQ(file.Holds, holds) << name << " " << static_cast<int>(use);
            EXPECT_TRUE(gfn_IsNoFile(file.Holds)) << name;
        }
    }
    EXPECT_EQ(TempFolder::ReadAll(At("notes.txt")), "notes");
    EXPECT_FALSE(fs::exists(At("gone.txt")));
    EXPECT_TRUE(fs::is_empty(At("folder")));
    EXPECT_TRUE(fs::is_fifo(At("pipe")));
}

// A log is appended to and made when missing; the temporary file of a save is always made
// new, over what a save that did not end left; nothing is made for a read.
TEST_F(OwnFileTest, AFileIsOpenedOrMadeAsItsUseWants) {
    const typOwnFile missing = gfn_OpenOwnFile(At("Teron.ini"), Use::Read);
    EXPECT_EQ(missing.Fd, -1);
    EXPECT_EQ(missing.Holds, Holds::Nothing);
    EXPECT_EQ(missing.Error, ENOENT);
    EXPECT_FALSE(fs::exists(At("Teron.ini")));

    for (const char* line : {"1\n", "2\n"}) {
        const typOwnFile log = gfn_OpenOwnFile(At("Teron.log"), Use::Append);
        ASSERT_GE(log.Fd, 0);
        EXPECT_EQ(log.Holds, Holds::File);
        EXPECT_EQ(write(log.Fd, line, 2), 2);
        close(log.Fd);
    }
    const typOwnFile read = gfn_OpenOwnFile(At("Teron.log"), Use::Read);
    ASSERT_GE(read.Fd, 0);
    EXPECT_EQ(ReadAndClose(read.Fd), "1\n2\n");

    TempFolder::WriteAll(At("Teron.ini.tmp"), "left by a save that did not end");
    const typOwnFile made = gfn_OpenOwnFile(At("Teron.ini.tmp"), Use::MakeNew);
    ASSERT_GE(made.Fd, 0);
    EXPECT_EQ(made.Holds, Holds::File);
    close(made.Fd);
    EXPECT_EQ(TempFolder::ReadAll(At("Teron.ini.tmp")), "");

    // A folder that is a file: nothing can be made in it, for the system's reason.
    const typOwnFile inFile = gfn_OpenOwnFile(At("Teron.log/Teron.log"), Use::Append);
    EXPECT_EQ(inFile.Fd, -1);
    EXPECT_EQ(inFile.Error, ENOTDIR);
    EXPECT_FALSE(gfn_IsNoFile(inFile.Holds));
}

// A link put under the name after the look saw a file, or nothing, and before the open: the
// open itself refuses to follow it, whatever the use, and the link is then told as what it is.
// The file the link leads to is neither read, written nor made.
TEST_F(OwnFileTest, ALinkPutUnderTheNameBetweenTheLookAndTheOpenIsNotFollowed) {
    TempFolder::WriteAll(At("notes.txt"), "notes");
    struct Case {
        Use For;
        bool FileAtLook;  // else nothing stands there at the look
        const char* LinkTo;
        Holds Told;
    };
    const Case cases[] = {
        {Use::Read, true, "notes.txt", Holds::LinkToFile},
        {Use::Append, true, "notes.txt", Holds::LinkToFile},
        {Use::Append, false, "notes.txt", Holds::LinkToFile},
        {Use::MakeNew, false, "notes.txt", Holds::LinkToFile},
        {Use::Read, true, "gone.txt", Holds::LinkToNothing},
        {Use::Append, true, "gone.txt", Holds::LinkToNothing},
        {Use::Append, false, "gone.txt", Holds::LinkToNothing},
        {Use::MakeNew, false, "gone.txt", Holds::LinkToNothing},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.For)) + " " +
                                  (c.FileAtLook ? "file" : "nothing") + " -> " + c.LinkTo;
        const std::string at = At("Teron.log");
        fs::remove(at);
        if (c.FileAtLook) {
            TempFolder::WriteAll(at, "log");
        }
        int swaps = 0;
        gsb_SetOwnFileBetween([&](const std::string& path) {
            if (path == at && swaps++ == 0) {
                fs::remove(path);
                fs::create_symlink(At(c.LinkTo), path);
            }
        });
        const typOwnFile file = gfn_OpenOwnFile(at, c.For);
        gsb_SetOwnFileBetween({});
        if (file.Fd >= 0) {
            close(file.Fd);
        }
        EXPECT_EQ(swaps, 1) << label;
        EXPECT_EQ(file.Fd, -1) << label;
        EXPECT_EQ(file.Holds, c.Told) << label;
        EXPECT_EQ(TempFolder::ReadAll(At("notes.txt")), "notes") << label;
        EXPECT_FALSE(fs::exists(At("gone.txt"))) << label;
    }
}

}  // namespace

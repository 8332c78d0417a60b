#include "support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "teron-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_Path = tmpl;
    if (const char* old = std::getenv("TERON_HOME")) {
        m_HadHome = true;
        m_OldHome = old;
    }
    setenv("TERON_HOME", m_Path.c_str(), 1);
}

TempFolder::~TempFolder() {
    if (m_HadHome) {
        setenv("TERON_HOME", m_OldHome.c_str(), 1);
    } else {
        unsetenv("TERON_HOME");
    }
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

std::string TempFolder::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

void TempFolder::WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TempFolder::typNoFiles TempFolder::MakeNoFiles() const {
    typNoFiles made{File("folder.md2"), File("pipe.md2"), File("device.md2")};
    std::filesystem::create_directory(made.Folder);
    if (mkfifo(made.Pipe.c_str(), 0600) != 0) {
        throw std::runtime_error("mkfifo " + made.Pipe);
    }
    std::filesystem::create_symlink("/dev/null", made.Device);
    return made;
}

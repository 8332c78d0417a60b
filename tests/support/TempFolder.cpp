#include "support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Sets the variable, or unsets it for nullptr.
void sb_PutVariable(const char* name, const char* value) {
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "teron-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_Path = tmpl;
    // The program folder, a locale in which a first start is in English on every machine, and
    // no runtime folder, so that the program's temporary files go under TMPDIR, where a test
    // that sets it looks for what they left.
    const std::pair<const char*, const char*> values[] = {{"TERON_HOME", m_Path.c_str()},
                                                          {"LC_ALL", nullptr},
                                                          {"LC_MESSAGES", nullptr},
                                                          {"LANG", "C.UTF-8"},
                                                          {"XDG_RUNTIME_DIR", nullptr}};
    for (const auto& [name, value] : values) {
        const char* old = std::getenv(name);
        m_Kept.push_back({name, old != nullptr, old != nullptr ? old : ""});
        sb_PutVariable(name, value);
    }
}

TempFolder::~TempFolder() {
    for (const typKeptVariable& kept : m_Kept) {
        sb_PutVariable(kept.Name, kept.Set ? kept.Value.c_str() : nullptr);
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

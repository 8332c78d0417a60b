#pragma once
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes. While it lives it is the program folder (TERON_HOME), the locale is
// C.UTF-8 (LANG, with LC_ALL and LC_MESSAGES unset), so that a first start is in English on
// every machine, and XDG_RUNTIME_DIR is unset, so that the program's temporary files go under
// TMPDIR; the variables are put back as they were when it goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string File(const std::string& name) const { return m_Path + "/" + name; }

    // The whole content of a file as bytes; empty when it does not exist.
    static std::string ReadAll(const std::string& path);
    static void WriteAll(const std::string& path, const std::string& bytes);

    // Paths in the folder under which there is no regular file: a folder, a named pipe and a
    // device (a link to /dev/null), made as folder.md2, pipe.md2 and device.md2.
    struct typNoFiles {
        std::string Folder;
        std::string Pipe;
        std::string Device;
    };
    typNoFiles MakeNoFiles() const;

  private:
    // An environment variable as it was before the folder set it.
    struct typKeptVariable {
        const char* Name;
        bool Set;
        std::string Value;
    };
    std::string m_Path;
    std::vector<typKeptVariable> m_Kept;
};

#pragma once
// The program as main.cpp starts it, for the benchmarks that drive the real main window, on the
// offscreen platform: a program folder of the benchmark's own (TERON_HOME) holding the
// delivered master database and pictures, a settings file naming the language and a private
// pseudo-terminal as the serial device (nothing is sent on it), the program's wiring, start-up
// (settings file, master text database) and then the real main window with every dialog it
// registers, loaded and shown. Message boxes go to the benchmark's presenter; File, Open's
// dialog chooses the file the benchmark names (ChosenFile).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchApp.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "shell/FileDialogService.h"
#include "shell/IniSettings.h"
#include "shell/ProgramWiring.h"
#include "shell/ShellMain.h"
#include "shell/frmMain.h"
#include "support/PrivatePty.h"

// File, Open's (and File, Save's) dialog: always the file named in Path.
class ChosenFile : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override { return Chosen(); }
    typFileDialogResult ShowSave(const typFileDialogRequest&) override { return Chosen(); }
    std::string Path;

  private:
    typFileDialogResult Chosen() const {
        return {false, Path, std::filesystem::path(Path).filename().string()};
    }
};

// The language index of a text column's name (Jap, Eng, Ger, Fra); -1 for another name.
inline int16_t gfn_BenchLanguage(const std::string& column) {
    for (int16_t lang = kLangJap; lang <= kLangFra; ++lang) {
        if (gfn_LangSuffix(lang) == column) {
            return lang;
        }
    }
    return -1;
}

class BenchProgram {
  public:
    // Starts the program in folder with language (kLangJap .. kLangFra) and boxes as the
    // message presenter, up to the main window (ShowWindow); ends the benchmark when it does
    // not start.
    BenchProgram(const std::filesystem::path& folder, int16_t language, IMessagePresenter& boxes)
        : m_Folder(folder) {
        gfn_BenchApp();
        const std::filesystem::path bin = std::filesystem::path(TERON_MASTERDB_FILE).parent_path();
        for (const char* file : {"Teron.mdb", "TeronRM.bmp", "TeronMusic.bmp", "TeronCMusic.bmp",
                                 "TeronSAmp.bmp", "TeronAmp.bmp", "TeronZone.bmp",
                                 "TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"}) {
            std::filesystem::copy_file(bin / file, folder / file);
        }
        setenv("TERON_HOME", folder.c_str(), 1);
        m_Wiring = std::make_unique<ProgramWiring>();
        gsb_SetPresenter(&boxes);
        // The language is named: a settings file without it starts the program in Japanese.
        if (!m_Pty.Use(gfn_IniFilePath()) ||
            INIWriteSetting("System", "Language", std::to_string(language), gfn_IniFilePath()) ==
                0 ||
            Main(m_Instance, gfn_TakeStartLock(m_Instance)) != enmStartOutcome::ShowSplash) {
            std::fprintf(stderr, "the program did not start\n");
            std::exit(1);
        }
    }

    // The main window, made, loaded and shown once start-up has run (a project the benchmark
    // writes before is written with the master texts and the language of the start).
    frmMain& ShowWindow() {
        m_Window = std::make_unique<frmMain>();
        m_Window->Load();
        QApplication::processEvents();
        gsb_SetFileDialog(&Files);
        return *m_Window;
    }

    ~BenchProgram() {
        gsb_SetFileDialog(nullptr);
        m_Window.reset();
        QApplication::processEvents();
        m_Wiring.reset();
        g_ProjectDb.CloseDB();
        g_MasterDb.CloseDB();
        std::filesystem::remove_all(m_Folder);
    }

    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    frmMain& Window() { return *m_Window; }
    ProgramWiring& Wiring() { return *m_Wiring; }

    ChosenFile Files;

  private:
    std::filesystem::path m_Folder;
    PrivatePty m_Pty;
    SingleInstance m_Instance;
    std::unique_ptr<ProgramWiring> m_Wiring;
    std::unique_ptr<frmMain> m_Window;
};

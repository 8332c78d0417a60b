/*
 * Runs the built program as child processes and collects exit codes and, on request, output. Runs
 * go through sb_StartProgramAt, which adds the test settings and starts without waiting;
 * gfn_ExitCodeOf then waits for the end. gfn_RunProgram and gfn_RunPrograms set TERON_HOME
 * themselves, while the functions that take an environment leave it to the caller.
 */
#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <memory>

#include "support/ProcessWait.h"

void gsb_CopyDevicePictures(const std::string& folder) {
    const std::filesystem::path bin = std::filesystem::path(TERON_PROGRAM).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(bin)) {
        if (entry.path().extension() == ".bmp") {
            // Throws when the name already exists, so folder must not hold these pictures yet.
            std::filesystem::copy_file(entry.path(),
                                       std::filesystem::path(folder) / entry.path().filename());
        }
    }
}

int gfn_RunProgram(const std::string& home, const std::string& record) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERON_HOME", QString::fromStdString(home));
    return gfn_RunProgramAt(TERON_PROGRAM, env, record);
}

namespace {

void sb_StartProgramAt(QProcess& program, const std::string& executable, QProcessEnvironment env,
                       const std::string& record, const QStringList& args = {}) {
    // env is a copy, so the caller's environment keeps its own values.
    env.insert("TERON_TEST_RECORD", QString::fromStdString(record));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(executable), args);
}

}  // namespace

int gfn_RunProgramAt(const std::string& executable, QProcessEnvironment env,
                     const std::string& record, const QStringList& args) {
    QProcess program;
    sb_StartProgramAt(program, executable, std::move(env), record, args);
    return gfn_ExitCodeOf(program);
}

typProgramOutput gfn_RunProgramOutput(const std::string& executable, QProcessEnvironment env,
                                      const std::string& record, const QStringList& args) {
    QProcess program;
    sb_StartProgramAt(program, executable, std::move(env), record, args);
    typProgramOutput output;
    output.ExitCode = gfn_ExitCodeOf(program);
    // Read after the program has ended, so that nothing printed late is missed.
    output.Out = program.readAllStandardOutput().toStdString();
    output.Err = program.readAllStandardError().toStdString();
    return output;
}

std::vector<int> gfn_RunPrograms(const std::vector<std::string>& homes) {
    // QProcess can be neither copied nor moved, hence the pointers.
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const std::string& home : homes) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(home));
        programs.push_back(std::make_unique<QProcess>());
        sb_StartProgramAt(*programs.back(), TERON_PROGRAM, env, home + "/messages.txt");
    }
    std::vector<int> codes;
    // Waiting begins once all are started, so the runs overlap. Codes follow homes, not the order
    // of ending: with homes a and b, codes[1] is b's even if b ends first.
    for (auto& program : programs) {
        codes.push_back(gfn_ExitCodeOf(*program));
    }
    return codes;
}

#pragma once
// The fixture of tests that run --take as a process: a program folder holding the built master
// text database, the program run with English texts, and copies of one sample project that the
// test makes once (MakeSample) and changes copy by copy.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

#include "ProgramProcess.h"
#include "support/MasterFixture.h"
#include "support/TempFolder.h"

class TakeRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(Home());
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, Home() + "/Teron.mdb");
    }

    // Writes the sample at path and gives path.
    virtual std::string MakeSample(const std::string& path) = 0;

    std::string Home() const { return m_Files.File("home"); }

    // A copy of the sample named name in the test's folder.
    std::string Sample(const std::string& name) {
        if (m_Sample.empty()) {
            m_Sample = MakeSample(m_Files.File("sample.md2"));
        }
        const std::string path = m_Files.File(name);
        std::filesystem::copy_file(m_Sample, path);
        return path;
    }

    typProgramOutput Run(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Home()));
        return gfn_RunProgramOutput(TERON_PROGRAM, env, Home() + "/messages.txt",
                                    QStringList(args) << "--language"
                                                      << "en");
    }

    typProgramOutput Compare(const std::string& a, const std::string& b) const {
        return Run({"--compare", QString::fromStdString(a), QString::fromStdString(b)});
    }

    typProgramOutput Take(const std::string& other, const std::string& file) const {
        return Run({"--take", QString::fromStdString(other), QString::fromStdString(file)});
    }

    TempFolder m_Files;

  private:
    std::string m_Sample;
};

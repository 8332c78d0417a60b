#pragma once
// The frame of the process tests of --take: a program folder with the built master text
// database, copies of the sample with a row in every table (EveryTableSample.h), and the
// program run on them with its texts in English.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

#include "EveryTableSample.h"
#include "ProgramProcess.h"
#include "support/TempFolder.h"

class TakeRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(Home());
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, Home() + "/Teron.mdb");
    }

    std::string Home() const { return m_Files.File("home"); }

    // A fresh copy of the sample, named name.
    std::string Sample(const std::string& name) {
        if (m_Sample.empty()) {
            m_Sample = gfn_EveryTableSample(m_Files.File("sample.md2"));
        }
        return Copy(m_Sample, name);
    }

    // A copy of the file from, named name.
    std::string Copy(const std::string& from, const std::string& name) {
        const std::string path = m_Files.File(name);
        std::filesystem::copy_file(from, path);
        return path;
    }

    // The lines a run printed.
    static QStringList Lines(const std::string& text) {
        return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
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

  private:
    TempFolder m_Files;
    std::string m_Sample;
};

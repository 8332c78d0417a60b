#pragma once
// The version dialog: the program's title and version with the open project's system name,
// explanation and warning, and the firmware version of KZ unit 1 as the link reports it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/VbDialog.h"
#include "shell/UnitLink.h"

class frmAbout : public VbDialog, public IFirmwareView {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    QLabel* Title() const { return m_Title; }
    QLabel* Version() const { return m_Version; }
    QLabel* Description() const { return m_Description; }
    QLabel* Disclaimer() const { return m_Disclaimer; }
    QLineEdit* KZVersion() const { return m_KZVersion; }
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* SysInfoButton() const { return m_SysInfo; }

    void SetKZVersion(const std::string& text) override;

  protected:
    void Form_Unload() override;

  private:
    void Form_Load();

    QLabel* m_Icon;
    QLabel* m_Title;
    QLabel* m_Version;
    QLabel* m_Description;
    QLabel* m_KZLabel;
    QLineEdit* m_KZVersion;
    QLabel* m_Disclaimer;
    QPushButton* m_Ok;
    QPushButton* m_SysInfo;
    bool m_RequestStarted = false;
};

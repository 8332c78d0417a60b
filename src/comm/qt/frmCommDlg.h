#pragma once
// The communication dialog: the step text, the data kind being transferred, the percent bar
// and Cancel. It is loaded for every operation but the opening of the port, shown modally
// for the operations the user watches, and holds the link timers while it is loaded.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/VbDialog.h"

// The percent bar: a frame (picBG) around the painted bar, text centred.
class CommBar : public QWidget {
    Q_OBJECT
  public:
    explicit CommBar(QWidget* parent = nullptr);
    void Show(const QString& text, float fraction);
    const QString& ShownText() const { return m_Text; }
    float ShownFraction() const { return m_Fraction; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_Text;
    float m_Fraction = 0;
};

class frmCommDlg : public VbDialog {
    Q_OBJECT
  public:
    explicit frmCommDlg(QWidget* parent = nullptr);

    QLabel* lblCom() const { return m_Com; }
    QLabel* lblDtl() const { return m_Dtl; }
    CommBar* picBG() const { return m_Bar; }
    QPushButton* cmdCancel() const { return m_Cancel; }

  protected:
    void Form_Unload() override;

  private:
    void Form_Load();
    void cmdCancel_Click();

    QLabel* m_Com;
    QLabel* m_Dtl;
    CommBar* m_Bar;
    QPushButton* m_Cancel;
};

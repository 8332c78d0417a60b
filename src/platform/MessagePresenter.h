#pragma once
#include <string>

// Button-set and icon style values of a message box, and the button results.
enum enmMsgStyle : int {
    kStyleOkOnly = 0,
    kStyleOkCancel = 1,
    kStyleAbortRetryIgnore = 2,
    kStyleYesNoCancel = 3,
    kStyleYesNo = 4,
    kStyleRetryCancel = 5,
    kStyleCritical = 16,
    kStyleQuestion = 32,
    kStyleExclamation = 48,
    kStyleInformation = 64,
    // Added to the others: the second button is the default, so that Enter or a stray key
    // never answers a question whose first answer cannot be taken back (Yes, close the project).
    kStyleDefaultButton2 = 256,
    // Added to the others: the box stands in front of every window on the screen, another
    // program's too, and takes the keys. A copy of the program without a window of its own
    // (a second start) shows its box so, since the window it just brought to the front would
    // otherwise cover the box the user has to answer.
    kStyleForeground = 65536,
};

enum enmMsgResult : int {
    kResultNone = 0,
    kResultOk = 1,
    kResultCancel = 2,
    kResultAbort = 3,
    kResultRetry = 4,
    kResultIgnore = 5,
    kResultYes = 6,
    kResultNo = 7,
};

// Shows a modal message box and sounds the beep. The program uses a Qt implementation;
// tests use a recording double that answers on its own.
class IMessagePresenter {
  public:
    virtual ~IMessagePresenter() = default;
    // style = icon style value + button-set style value. Returns the button pressed (1 to 7).
    virtual int Show(const std::string& title, const std::string& text, int style) = 0;
    virtual void Beep() = 0;
};

// Writes messages to standard error and answers with the default button of the set.
// It serves until the program installs its own presenter.
class ConsolePresenter : public IMessagePresenter {
  public:
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;
};

// The button a box answers by default: the first of its set, or the second where the style
// adds kStyleDefaultButton2.
int gfn_DefaultButton(int style);

IMessagePresenter& gfn_Presenter();
// Installs a presenter; nullptr returns to the fallback presenter. The caller keeps ownership.
void gsb_SetPresenter(IMessagePresenter* presenter);
// Sets the presenter that serves while none is installed; nullptr returns to the console
// presenter, which the program keeps there. The test programs put one there that fails the
// test on any box, so that no box shown outside a test's own recorder passes unnoticed.
void gsb_SetFallbackPresenter(IMessagePresenter* presenter);

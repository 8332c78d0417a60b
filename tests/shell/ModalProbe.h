#pragma once
// Reaches the modal dialog a command shows: check runs on it once it is up (counted in
// shows), and a dialog a failed check left open is then closed from code.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"

template <class Form>
void gsb_OnModal(int& shows, std::function<void(Form&)> check) {
    QTimer::singleShot(0, [&shows, check] {
        if (auto* dialog = qobject_cast<Form*>(QApplication::activeModalWidget())) {
            ++shows;
            gsb_AnswerWindow(*dialog, check);
            if (dialog->isVisible())
                dialog->Unload();
        }
    });
}

// The texts of the boxes shown after the first before of them; a box counts as looked at
// only when the test reads it (support/BoxList.h).
inline BoxTexts gfn_ShownSince(const RecordingPresenter& presenter, size_t before) {
    return presenter.Texts().Since(before);
}

// The end of the unit request that the options and version dialogs start when they open: on
// a line without a unit it is cancelled as the dialog goes, or fails to be sent.
inline bool gfn_IsUnitRequestEnd(const std::string& text) {
    return text.ends_with(" was cancelled.") ||
           text == "A message for the KZ main unit could not be built or sent.";
}

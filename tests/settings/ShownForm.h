#pragma once
// Form tests: a setting dialog loaded and shown, with the events of its showing delivered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <memory>
#include <utility>

#include "support/ModalAnswer.h"

template <class Form, class... Args>
std::unique_ptr<Form> gfn_ShownForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    EXPECT_TRUE(form->Form_Load());
    form->show();
    QApplication::processEvents();
    return form;
}

// Runs open, which shows a dialog modally as the program does, and hands the dialog to
// inspect once it is up; inspect must close it (a dialog an assertion of inspect failed on is
// closed: support/ModalAnswer.h). False when no such dialog came up. The
// timer belongs to a local object, so it dies with the call when no dialog ran its loop.
template <class Form, class Open, class Inspect>
bool gfn_WhileModal(Open open, Inspect inspect) {
    QObject scope;
    bool seen = false;
    QTimer::singleShot(0, &scope, [&] {
        if (auto* form = qobject_cast<Form*>(QApplication::activeModalWidget())) {
            seen = true;
            gsb_AnswerWindow(*form, inspect);
        }
    });
    open();
    return seen;
}

#pragma once
// Form tests: a setting dialog loaded and shown, with the events of its showing delivered.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <utility>

template <class Form, class... Args>
std::unique_ptr<Form> gfn_ShownForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    EXPECT_TRUE(form->Form_Load());
    form->show();
    QApplication::processEvents();
    return form;
}

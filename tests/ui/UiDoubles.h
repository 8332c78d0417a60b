/*
 * Lets UI routines run without a screen or a user. The text box and the option array are plain
 * values behind the interfaces the routines take, with counters for calls that leave no other
 * trace. The popup double makes itself the popup service for as long as it lives; each menu opened
 * then uses up one entry of Script and adds one to Shown. A test fills Script before the routine
 * runs and reads Shown afterwards.
 */
#pragma once
#include <QAction>
#include <QMenu>
#include <deque>
#include <string>
#include <vector>

#include "platform/ControlFaces.h"
#include "platform/qt/PopupService.h"

// A text box without a screen: text, selection, place and visibility as the routines set them.
class FakeTextBox : public ITextBox {
  public:
    std::string Text() const override { return m_Text; }
    // Counts every call, even one that sets the same text, and leaves the selection as it was.
    void SetText(const std::string& text) override {
        m_Text = text;
        ++Changes;
    }
    int32_t SelStart() const override { return m_SelStart; }
    int32_t SelLength() const override { return m_SelLength; }
    // Drops the selected length, so the start has to be set before the length: start 2 then length
    // 3 selects three characters, the other order none.
    void SetSelStart(int32_t start) override {
        m_SelStart = start;
        m_SelLength = 0;
    }
    void SetSelLength(int32_t length) override { m_SelLength = length; }
    int32_t Left() const override { return m_Left; }
    int32_t Top() const override { return m_Top; }
    int32_t Width() const override { return m_Width; }
    int32_t Height() const override { return m_Height; }
    void SetLeft(int32_t v) override { m_Left = v; }
    void SetTop(int32_t v) override { m_Top = v; }
    void SetWidth(int32_t v) override { m_Width = v; }
    void SetHeight(int32_t v) override { m_Height = v; }
    bool Visible() const override { return m_Visible; }
    void SetVisible(bool v) override { m_Visible = v; }
    void SetFocus() override { ++Focused; }
    void ZOrder() override { ++Raised; }

    int Changes = 0;
    int Focused = 0;
    int Raised = 0;

  private:
    std::string m_Text;
    int32_t m_SelStart = 0, m_SelLength = 0;
    int32_t m_Left = 0, m_Top = 0, m_Width = 0, m_Height = 0;
    bool m_Visible = false;
};

class FakeOptions : public IOptionArray {
  public:
    explicit FakeOptions(std::vector<bool> values) : Values(std::move(values)) {}
    int16_t Count() const override { return static_cast<int16_t>(Values.size()); }
    // An index out of range throws std::out_of_range; a negative one becomes a huge size_t and
    // throws too.
    bool Value(int16_t i) const override { return Values.at(static_cast<size_t>(i)); }
    std::vector<bool> Values;
};

// Answers each popup with the next scripted item index (-1: the menu is dismissed) and
// records which items were enabled when it opened. A disabled item or a separator cannot
// be chosen: choosing one dismisses the menu.
class ScriptedPopup : public IPopupService {
  public:
    ScriptedPopup() { gsb_SetPopupService(this); }
    // Clears the service rather than putting back an earlier one, so only one of these should live
    // at a time.
    ~ScriptedPopup() override { gsb_SetPopupService(nullptr); }
    void Popup(QMenu& menu, QWidget&) override {
        std::vector<bool> enabled;
        for (QAction* action : menu.actions()) {
            // A separator keeps its place as false, so script indexes count it: in item,
            // separator, item the last is 2.
            enabled.push_back(action->isEnabled() && !action->isSeparator());
        }
        // Recorded, and the script entry taken off, before the action is triggered: an action that
        // opens another menu then finds the next entry and is logged after this one.
        Shown.push_back(enabled);
        const int pick = Script.empty() ? -1 : Script.front();
        if (!Script.empty()) {
            Script.pop_front();
        }
        if (pick >= 0 && pick < static_cast<int>(enabled.size()) &&
            enabled[static_cast<size_t>(pick)]) {
            menu.actions()[pick]->trigger();
        }
    }
    std::deque<int> Script;
    std::vector<std::vector<bool>> Shown;
};

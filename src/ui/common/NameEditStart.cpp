/*
 * Opens a name editor from presses and keys on a grid, and settles which mouse events then reach
 * it. The constructor wraps the grid's key handlers and filters the editor's events. A press that
 * opens the editor arms it; the next press on the armed editor is held as a copy until a move or
 * release passes it on, or a double click or a hide drops it.
 */
#include "ui/common/NameEditStart.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/qt/VbTextBox.h"
#include "ui/common/FlexGridModel.h"

namespace {
// Keys below it are controls, and the space does not start an edit.
constexpr int32_t kFirstNameKey = 33;
constexpr int32_t kDelete = 127;
constexpr int16_t kF2 = 113;
}  // namespace

clsNameEditStart::clsNameEditStart(FlexGridModel& grid, VbTextBox& edit, std::function<void()> open,
                                   QObject* parent)
    : QObject(parent), m_Edit(edit), m_Open(std::move(open)) {
    // The earlier handler runs first, so a key it sets to 0 falls below kFirstNameKey and opens
    // nothing.
    auto prior = grid.Events.KeyPress;
    grid.Events.KeyPress = [this, prior](int32_t& key) {
        if (prior) {
            prior(key);
        }
        KeyPress(key);
    };
    auto priorDown = grid.Events.KeyDown;
    grid.Events.KeyDown = [this, priorDown](int16_t& code, int16_t shift) {
        if (priorDown) {
            priorDown(code, shift);
        }
        KeyDown(code, shift);
    };
    m_Edit.installEventFilter(this);
}

clsNameEditStart::~clsNameEditStart() = default;

void clsNameEditStart::Press() {
    // Read before the opener runs: a press arms the editor only if it turned it from hidden to
    // visible.
    const bool open = m_Edit.Visible();
    m_Open();
    m_Armed = !open && m_Edit.Visible();
}

void clsNameEditStart::KeyPress(int32_t& key) {
    if (key < kFirstNameKey || key == kDelete || m_Edit.Visible()) {
        return;
    }
    m_Open();
    if (!m_Edit.Visible()) {
        return;
    }
    const char32_t typed = static_cast<char32_t>(key);
    // Zero uses the key up for the grid. With all selected, a "B" typed on "Hall" leaves "B".
    key = 0;
    m_Edit.selectAll();
    m_Edit.TypeText(QString::fromUcs4(&typed, 1));
}

void clsNameEditStart::KeyDown(int16_t& code, int16_t shift) {
    if (code != kF2 || shift != 0 || m_Edit.Visible()) {
        return;
    }
    m_Open();
    if (m_Edit.Visible()) {
        code = 0;
        m_Edit.selectAll();
    }
}

void clsNameEditStart::Release() {
    // m_Held is emptied before sending: the press passes this same filter again, now unarmed, and
    // goes through.
    std::unique_ptr<QMouseEvent> held = std::move(m_Held);
    if (held) {
        QCoreApplication::sendEvent(&m_Edit, held.get());
    }
}

bool clsNameEditStart::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_Edit) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Hide:
            m_Armed = false;
            m_Held.reset();
            return false;
        case QEvent::MouseButtonPress:
            if (!m_Armed) {
                return false;
            }
            m_Armed = false;
            // Qt owns the event only for this call, so a copy is kept.
            m_Held.reset(static_cast<QMouseEvent*>(event->clone()));
            return true;
        case QEvent::MouseButtonDblClick:
            // The double click whose first or second press on the grid opened the editor.
            if (!m_Held && !m_Armed) {
                return false;
            }
            // Held or still armed means that no press has reached the editor yet, so swallowing
            // the event keeps the whole name selected.
            m_Held.reset();
            m_Armed = false;
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // The held press must arrive before this event, so that the editor sees them in order.
            Release();
            return false;
        default:
            return false;
    }
}

/*
 * Builds the diagram window as data: the constructor gives every control array its template
 * element, and Reset brings the arrays, boxes, scroll ranges and hover lines back to their
 * starting values. Reset walks the list from Arrays, so that list decides which arrays are reset
 * as well as the drawing order. The scroll bars clamp their value and then call the handlers kept
 * in g_ScrollChange, which is defined before g_MainChild because the bars look it up there.
 */
#include "diagram/DgmForm.h"

#include <algorithm>

#include "platform/Seam.h"

namespace {
// Adding a handler to the struct stops the build here, as a reminder that the test below must
// cover it as well.
static_assert(gfn_MemberCount<typDgmScrollChange>() == 2,
              "probe the new member of typDgmScrollChange here");
clsSeam<typDgmScrollChange> g_ScrollChange{
    kSeamAtStart, {"gfn_DgmScrollChange"}, [](const typDgmScrollChange& change) {
        return change.Horizontal && change.Vertical;
    }};
}  // namespace

typDgmScrollChange& gfn_DgmScrollChange() {
    return g_ScrollChange.Edit();
}

// After the scroll bars' events, which its bars may run while it is made.
typMainChild g_MainChild;

void DgmScrollBar::SetRange(int16_t min, int16_t max) {
    m_Min = min;
    m_Max = max;
    // std::clamp needs its lower bound not above its upper one, so a max below min counts as min.
    // With a value of 50 and a new range of 0 to 30 the value becomes 30 and the event runs; a
    // value already inside stays and runs nothing.
    const int16_t clamped = std::clamp(m_Value, m_Min, std::max(m_Min, m_Max));
    if (clamped != m_Value) {
        SetValue(clamped);
    }
}

void DgmScrollBar::SetValue(int16_t value) {
    // The value is stored before the event, so the handler reads the new one. The event also runs
    // when the same value is set again, so a handler that always sets its own bar would call
    // itself without end.
    m_Value = std::clamp(value, m_Min, std::max(m_Min, m_Max));
    const typDgmScrollChange& change = g_ScrollChange.Get();
    void (*const event)() = m_Bar == enmDgmBar::Horizontal ? change.Horizontal
                            : m_Bar == enmDgmBar::Vertical ? change.Vertical
                                                           : nullptr;
    if (event != nullptr) {
        event();
    }
}

namespace {
DgmCtl Box(float left, float top, float width, float height) {
    DgmCtl c;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
}

DgmCtl Button() {
    DgmCtl c = Box(60, 60, 1635, 435);
    return c;
}

DgmCtl Label(float width, float height, int32_t color, bool bold, bool underline, bool autoSize) {
    DgmCtl c = Box(0, 0, width, height);
    c.ForeColor = color;
    c.Bold = bold;
    c.Underline = underline;
    c.AutoSize = autoSize;
    return c;
}

DgmCtl Line(int32_t color = kDgmBlack) {
    DgmCtl c;
    c.ForeColor = color;
    return c;
}

DgmCtl TextBox(float width, float height, int16_t alignment = 0) {
    DgmCtl c = Box(0, 0, width, height);
    c.ForeColor = kDgmBlue;
    c.Alignment = alignment;
    // A name box shows the arrow until its name is being edited.
    c.MousePointer = 1;
    return c;
}
}  // namespace

// The sizes here are the unscaled ones: the item layout takes width and height from element 0 and
// zooms them, so a change here reaches the items it places. The members are built in the order of
// the header, whatever the order of this list.
typMainChild::typMainChild()
    : picKZBase("picKZBase", DgmKind::Panel, Box(3120, 1080, 2835, 5165)),
      linKZUpper("linKZUpper", DgmKind::Line, Line(kDgmWhite)),
      linKZLeft("linKZLeft", DgmKind::Line, Line(kDgmWhite)),
      linKZRight("linKZRight", DgmKind::Line, Line()),
      linKZLower("linKZLower", DgmKind::Line, Line()),
      cmdKZ("cmdKZ", DgmKind::Button, Button()),
      picSFBase("picSFBase", DgmKind::Panel, Box(6000, 1080, 1755, 5165)),
      linSFUpper("linSFUpper", DgmKind::Line, Line(kDgmWhite)),
      linSFLeft("linSFLeft", DgmKind::Line, Line(kDgmWhite)),
      linSFRight("linSFRight", DgmKind::Line, Line()),
      linSFLower("linSFLower", DgmKind::Line, Line()),
      cmdSF("cmdSF", DgmKind::Button, Button()),
      lblSfId("lblSfId", DgmKind::Label,
              [] {
                  DgmCtl c = Label(420, 180, kDgmBlue, true, true, true);
                  c.Left = 10080;
                  c.Top = 3840;
                  c.Caption = "SFID";
                  return c;
              }()),
      imgRM("imgRM", DgmKind::Picture, Box(0, 0, 480, 480)),
      linRMH("linRMH", DgmKind::Line, Line()),
      linRMV("linRMV", DgmKind::Line, Line()),
      txtRM("txtRM", DgmKind::TextBox, TextBox(900, 270)),
      imgRMB("imgRMB", DgmKind::MouseArea, Box(0, 0, 1980, 585)),
      lblRM("lblRM", DgmKind::Label, Label(0, 0, kDgmBlue, false, false, true)),
      imgMusic("imgMusic", DgmKind::Picture, Box(0, 0, 480, 345)),
      linMusicH("linMusicH", DgmKind::Line, Line()),
      linMusicV("linMusicV", DgmKind::Line, Line()),
      txtMusic("txtMusic", DgmKind::TextBox, TextBox(1000, 270)),
      imgMusicB("imgMusicB", DgmKind::MouseArea, Box(0, 0, 1615, 345)),
      imgSAmp("imgSAmp", DgmKind::Picture, Box(0, 0, 1560, 225)),
      linSAmp("linSAmp", DgmKind::Line, Line()),
      txtSAmp("txtSAmp", DgmKind::TextBox, TextBox(1520, 240, 2)),
      imgAmp("imgAmp", DgmKind::Picture, Box(0, 0, 1500, 315)),
      linAmp("linAmp", DgmKind::Line, Line()),
      txtAmp("txtAmp", DgmKind::TextBox, TextBox(1520, 240, 2)),
      imgZone("imgZone", DgmKind::Picture, Box(0, 0, 480, 345)),
      linZoneH("linZoneH", DgmKind::Line, Line()),
      linZoneV("linZoneV", DgmKind::Line, Line()),
      txtZone("txtZone", DgmKind::TextBox, TextBox(1520, 270)),
      lblCIn("lblCIn", DgmKind::Label, Label(1515, 255, kDgmBlue, true, true, false)),
      lblCOut("lblCOut", DgmKind::Label, Label(1515, 255, kDgmBlue, true, true, false)),
      lblWatariSA("lblWatariSA", DgmKind::Label, Label(1545, 180, kDgmBlue, false, false, false)),
      lblWatariA("lblWatariA", DgmKind::Label, Label(1545, 180, kDgmBlue, false, false, false)),
      linWatariSA("linWatariSA", DgmKind::Line, Line()),
      linWatariA("linWatariA", DgmKind::Line, Line()) {
    Reset();
}

void typMainChild::Reset() {
    for (DgmArray* a : Arrays()) {
        a->Reset();
    }
    picMain = DgmBox{0, 0, 11575, 7390, false};
    picBase = DgmBox{0, 0, 45000, 90000, true};
    picTitle = DgmBox{0, 0, 11000, 7000, true};
    // A bar that stood away from 0 runs its Change event here, after the arrays and boxes are
    // reset but before the hover lines are. While the object is being built the values are 0
    // already, so no event runs.
    scbH.SetRange(0, 0);
    scbV.SetRange(0, 0);
    // Assigning a whole new line also clears Visible, which hides the frame.
    for (DgmCtl* c : {&shpEnclose, &linEncloseV, &linEncloseH, &linEncloseH1}) {
        *c = Line(kDgmRed);
    }
}

// The pointers lead into this object. An array missing from the list would keep its old elements
// through Reset.
std::vector<DgmArray*> typMainChild::Arrays() {
    return {&picKZBase,   &picSFBase,   &linKZUpper, &linKZLeft,  &linKZRight, &linKZLower,
            &linSFUpper,  &linSFLeft,   &linSFRight, &linSFLower, &linRMH,     &linRMV,
            &linMusicH,   &linMusicV,   &linSAmp,    &linAmp,     &linZoneH,   &linZoneV,
            &linWatariSA, &linWatariA,  &imgRMB,     &imgMusicB,  &imgRM,      &imgMusic,
            &imgSAmp,     &imgAmp,      &imgZone,    &lblRM,      &lblSfId,    &lblCIn,
            &lblCOut,     &lblWatariSA, &lblWatariA, &cmdKZ,      &cmdSF,      &txtRM,
            &txtMusic,    &txtSAmp,     &txtAmp,     &txtZone};
}

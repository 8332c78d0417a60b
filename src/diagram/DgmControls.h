#pragma once
// The diagram window as plain data: every panel, button, picture, line, label and name box of
// the diagram is an element of a control array, and an element is a record of twips.
//
// Index 0 of every array is the hidden template that carries the base size, font and colours
// of its kind. Load(i) copies the template into element i and leaves it hidden; the layout
// routines then set its place and show it, and the Qt view draws whatever the records say.
// For example the RM builder loads imgRM(3), the RM layout sets imgRM(3).Left = 27500 and
// Visible = true, and the view puts a 32 x 32 pixel picture at x = 27500 / 15 on the canvas.
//
// Positions are Singles, read back exactly as they were set. Touching an element that is not
// loaded is run-time fault 340 ("Control array element does not exist"), as the routines
// that read their anchors from other controls rely on.
#include <cstdint>
#include <string>
#include <vector>

enum class DgmKind : int16_t { Panel, Button, Label, TextBox, Picture, Line, MouseArea };

// Pictures an element can show: its array's template picture or the music picture with the
// contact mark.
enum enmDgmPicture : int16_t { kPicTemplate = 0, kPicCMusic = 1 };

struct DgmCtl {
    bool Visible = false;
    bool Enabled = true;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    std::string Caption;  // caption of a button or label, text of a name box
    float FontSize = 9;
    bool Bold = false;
    bool Underline = false;
    int32_t ForeColor = 0;  // BGR as the platform's colour values
    int16_t Container = 0;  // panel index of a button or border line
    int16_t Picture = kPicTemplate;
    bool AutoSize = false;     // a label that sizes itself to its caption
    bool Flat = false;         // a name box without border
    int32_t BackColor = -1;    // BGR, or -1 for the window colour
    int16_t Alignment = 0;     // 0 left, 2 centred
    int16_t MousePointer = 0;  // 0 the control's own pointer (a name box's text cursor), 1 arrow
};

// Measures texts for the labels that size themselves, in twips.
class IDgmTextMeasure {
  public:
    virtual ~IDgmTextMeasure() = default;
    virtual float TextWidth(const std::string& text, float fontSize, bool bold) const = 0;
    virtual float TextHeight(float fontSize, bool bold) const = 0;
};

// Fixed metrics: width 0.6 x size x 20 twips per character, height 1.25 x size x 20.
class FixedTextMeasure : public IDgmTextMeasure {
  public:
    float TextWidth(const std::string& text, float fontSize, bool bold) const override;
    float TextHeight(float fontSize, bool bold) const override;
};

void gsb_SetDgmTextMeasure(const IDgmTextMeasure* measure);
const IDgmTextMeasure& gfn_DgmTextMeasure();

class DgmArray {
  public:
    DgmArray(const char* name, DgmKind kind, const DgmCtl& tmpl);

    const char* Name() const { return m_Name; }
    DgmKind Kind() const { return m_Kind; }
    // The element; fault 340 when it is not loaded.
    DgmCtl& operator()(int16_t index);
    const DgmCtl& operator()(int16_t index) const;
    bool IsLoaded(int16_t index) const;
    // Copies the template into element index, hidden; fault 360 when it is loaded already.
    void Load(int16_t index);
    // Removes the element; one that is not loaded is left alone.
    void Unload(int16_t index);
    // Removes every element but the template and puts the template back to its design state.
    void Reset();
    // Highest index that can be loaded so far (the array's UBound).
    int16_t UBound() const { return static_cast<int16_t>(m_Ctl.size() - 1); }
    // Sizes an AutoSize label to its caption and font.
    void AutoSizeLabel(int16_t index);

  private:
    const char* m_Name;
    DgmKind m_Kind;
    DgmCtl m_Design;
    std::vector<DgmCtl> m_Ctl;
    std::vector<bool> m_Loaded;
};

#pragma once
// What the diagram asks of its navigator window: rebuild the miniature and move the frame of
// the visible area. Both do nothing while the navigator is closed (g_ViewOpen 0).
class IDgmNavigator {
  public:
    virtual ~IDgmNavigator() = default;
    virtual void BldDspArea() = 0;
    virtual void SetDspArea() = 0;
};

// Installs the open navigator; nullptr when it closes. The caller keeps ownership.
void gsb_SetDgmNavigator(IDgmNavigator* nav);
void gsb_BldDspArea();
void gsb_SetDspArea();

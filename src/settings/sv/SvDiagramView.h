#pragma once
// The diagram of the main window as the supervision settings model sees it after a save.
#include "settings/sv/SvrcSetModel.h"

class clsSvDiagramView : public ISvDiagramPort {
  public:
    void SetNames(const std::vector<typAmp>& amps, int16_t ampCnt,
                  const std::vector<typOutZone>& zones, int16_t zoneCnt) override;
};

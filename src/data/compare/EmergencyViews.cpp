#include "data/compare/SettingViews.h"

std::vector<typTableView> gfn_EmergencyViews() {
    return {};
}

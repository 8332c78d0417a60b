#include "data/compare/SettingViews.h"

std::vector<typTableView> gfn_DeviceViews() {
    return {};
}

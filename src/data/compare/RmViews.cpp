#include "data/compare/SettingViews.h"

std::vector<typTableView> gfn_RmViews() {
    return {};
}

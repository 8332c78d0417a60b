#include "shell/ProjectModelSeam.h"

#include "data/model/ReadData.h"
#include "data/model/Topology.h"

namespace {

typProjectModelSeam fn_ModelReader() {
    return {gfn_ReadData, [] {
                return typProjectTexts{g_System.SystemName, g_System.ApExpl, g_System.Warning};
            }};
}

typProjectModelSeam g_Seam = fn_ModelReader();

}  // namespace

typProjectModelSeam& gfn_ProjectModel() {
    return g_Seam;
}

void gsb_ResetProjectModel() {
    g_Seam = fn_ModelReader();
}

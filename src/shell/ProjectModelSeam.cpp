#include "shell/ProjectModelSeam.h"

#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "platform/SeamRegistry.h"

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

namespace {

static_assert(gfn_MemberCount<typProjectModelSeam>() == 2,
              "probe the new member of typProjectModelSeam here");
const SeamDecl kProjectModelSeam{
    kSeamAtStart, {"gfn_ProjectModel"}, [] { return g_Seam.ReadData && g_Seam.Texts; }};

}  // namespace

void gsb_ResetProjectModel() {
    g_Seam = fn_ModelReader();
}

/*
 * Keeps the replaceable pair of functions through which the shell reads the project model. One
 * builder supplies the pair both at start and on reset, so a reset undoes whatever was put in
 * through the editable reference.
 */
#include "shell/ProjectModelSeam.h"

#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "platform/Seam.h"

namespace {

typProjectModelSeam fn_ModelReader() {
    return {gfn_ReadData, [] {
                // Read from g_System at each call, so the texts follow the model loaded last.
                return typProjectTexts{g_System.SystemName, g_System.ApExpl, g_System.Warning};
            }};
}

static_assert(gfn_MemberCount<typProjectModelSeam>() == 2,
              "probe the new member of typProjectModelSeam here");
clsSeam<typProjectModelSeam> g_Seam{
    kSeamAtStart, {"gfn_ProjectModel"}, fn_ModelReader(), [](const typProjectModelSeam& seam) {
        return seam.ReadData && seam.Texts;
    }};

}  // namespace

typProjectModelSeam& gfn_ProjectModel() {
    return g_Seam.Edit();
}

void gsb_ResetProjectModel() {
    g_Seam.Fill(fn_ModelReader());
}

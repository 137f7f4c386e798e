// ChartVeil: the veil again over the chart (ChartVeil.h).
#include "games/elements_lab/lab/ChartVeil.h"

#include "games/elements_lab/progress/SceneSwitch.h"

namespace Zintra {

void ChartVeil::OnPostRender() {
    auto veil = SceneSwitch::Instance();
    if (veil && veil->draw) veil->DrawScreenQuad(veil->blackAlpha);
}

} // namespace Zintra

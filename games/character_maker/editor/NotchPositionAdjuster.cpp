// NotchPositionAdjuster (see the header): leans on the shared notch positioner.
#include "games/character_maker/editor/NotchPositionAdjuster.h"

#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Dolbo {

void NotchPositionAdjuster::Start() {
    auto root = transform()->root();
    auto notch = root ? root->GetComponentInChildren<GamesKit::GuiNotchPositioner>(true) : nullptr;
    if (!notch) return;
    auto p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y + notch->GetNotchOffsetInPixels() * moveFactor, p.z});
}

} // namespace Dolbo

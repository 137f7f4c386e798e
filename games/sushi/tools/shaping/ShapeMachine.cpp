// The shape machine (see the header).
#include "games/sushi/tools/shaping/ShapeMachine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Maroki {

bool ShapeMachineExtruder::ButtonsIntersectsRay(const engine::Ray& ray) const {
    for (const auto& button : buttons) {
        if (!button || !button->enabled() || !button->gameObject()->activeInHierarchy()) continue;
        if (button->bounds().IntersectRay(ray)) return true;
    }
    return false;
}

} // namespace Maroki

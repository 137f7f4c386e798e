// The machines' touchable controls (see the header).
#include "games/sushi/tools/ShapeToolGUI.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Maroki {

bool ShapeToolGUI::IsInterestedInTouch(const STTouch& t) const {
    if (!touchCollider || !touchCollider->gameObject() || !touchCollider->gameObject()->activeInHierarchy())
        return false;
    return touchCollider->bounds().IntersectRay(t.ToRay());
}

} // namespace Maroki

// The vegan-mode filter (see the header).
#include "games/sushi/food/VeganFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Maroki {

engine::Ref<engine::Transform> VeganModeTransformFilter::selectedTransform() {
    if (_selected) return _selected;
    if (veganMode && nonVeganMode) {
        const bool vegan = isVeganModeEnabled && isVeganModeEnabled();
        _selected = vegan ? veganMode : nonVeganMode;
        auto other = vegan ? nonVeganMode : veganMode;
        other->gameObject()->SetActive(false);
        engine::Object::Destroy(other->gameObject());
        (vegan ? nonVeganMode : veganMode) = nullptr;
    } else {
        _selected = veganMode ? veganMode : nonVeganMode;
    }
    SetEnabled(false);
    return _selected;
}

void VeganModeTransformFilter::Start() { selectedTransform(); }

void VeganModeTransformFilter::OnDestroy() {
    isVeganModeEnabled = nullptr;
    _selected = nullptr;
    veganMode = nonVeganMode = nullptr;
}

} // namespace Maroki

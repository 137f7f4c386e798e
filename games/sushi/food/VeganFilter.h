// VeganModeTransformFilter: keeps one of two authored sub-trees, the vegan one when the game's
// vegan-food setting is on, else the usual one; the other goes. It runs once, on its first frame or
// when its choice is first read. With only one variant set, that one is kept whatever the setting.
// The setting is only read here, through isVeganModeEnabled (filled by the scene).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API VeganModeTransformFilter : public engine::Component {
public:
    VeganModeTransformFilter() = default;
    VeganModeTransformFilter(const VeganModeTransformFilter& o)
        : engine::Component(o), veganMode(o.veganMode), nonVeganMode(o.nonVeganMode) {}

    engine::Ref<engine::Transform> veganMode;
    engine::Ref<engine::Transform> nonVeganMode;
    std::function<bool()> isVeganModeEnabled;

    // The variant kept; the first read chooses it.
    engine::Ref<engine::Transform> selectedTransform();
    void SetSelectedTransform(engine::Ref<engine::Transform> t) { _selected = std::move(t); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _selected;
};

} // namespace Maroki

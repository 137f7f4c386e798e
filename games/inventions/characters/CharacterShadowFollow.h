// Keeps a character's ground shadow under it: the shadow leaves the character's tree when it
// starts (so that it does not tilt or scale with it), then after each frame stands at the followed
// point raised by two units and takes the rotation of the other transform.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API CharacterShadowFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> followTransform;
    engine::Ref<engine::Transform> rotationTransform;

    void Start() override;
    void LateUpdate() override;
};

} // namespace Tinkra::Scripts::Characters

// The ring under the selected character and its heading arrow: the ring stands at the character's
// layer (its root bone's height to the nearest whole layer, halves to even) and the arrow turns
// with the character's yaw.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API SelectionCircle : public engine::Component {
public:
    engine::Transform* rootbone = nullptr;
    engine::Transform* ring = nullptr;
    engine::Transform* arrow = nullptr;
    engine::Color charactercolor{1.0f, 0.8f, 0.3f, 1.0f};
    engine::Renderer* arrowrenderer = nullptr;
    engine::Renderer* ringrenderer = nullptr;
    float verticalOffset = 0.05f;

    // Gives the arrow's and the ring's materials the character's colour.
    void ChangeColor();
    void Start() override { ChangeColor(); }
    void LateUpdate() override;
};

} // namespace Tinkra::Scripts

// TestColor: a developer's check of a material's tint: the renderer's own material's
// "_TintAmount" swings between 0 and 1 with the game time (sin(t) * 0.5 + 0.5).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API TestColor : public engine::Component {
public:
    // The renderer tinted; the object's own when none is set.
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Material> mat;

    void Start() override;
    void Update() override;
};

} // namespace Gruvio

// LiquidController: the beaker's liquid surface. The controller sets Intencity (the liquid's
// heat); the wave's phase runs on by PerFrameProgress x Intencity each frame (counted per frame),
// the waves grow to MaxWaveHeight, and the creature's water limit rides the same wave, so a
// floating element bobs on what is drawn.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Zintra {

class BlobWaterLimit;

class GAMES_ELEMENTS_LAB_API LiquidController : public SingleBehaviour<LiquidController> {
public:
    engine::Ref<BlobWaterLimit> waterLimit;
    float PerFrameProgress = 0.1f;
    float MaxWaveHeight = 0.3f;
    float Intencity = 0.0f;
    engine::Ref<engine::Material> mat;
    float progress = 0.0f;

    void Start() override;
    void Update() override;
};

GAMES_ELEMENTS_LAB_API void RegisterLiquidController();

} // namespace Zintra

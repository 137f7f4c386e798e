// The lab's current plant's blob shadow: asked for when a plant becomes the lab's current one (once
// it has set itself up),
// freed (it shrinks away as the plant leaves) when another takes its place.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Gruvio {

class CharacterPlant;
class Shadow;

class GAMES_PLANT_LAB_API LabPlantShadow : public engine::Component {
public:
    // The shadow's size against the plant's body box: wider than its body, a thin disc.
    static constexpr float kWidthOfBody = 1.5f;
    static constexpr float kThickness = 0.02f;
    static constexpr float kMinWidth = 0.3f;

    void Update() override;
    void OnDestroy() override;

    const std::shared_ptr<Shadow>& shadow() const { return _shadow; }

private:
    engine::WeakRef<CharacterPlant> _plant;
    std::shared_ptr<Shadow> _shadow;
};

} // namespace Gruvio

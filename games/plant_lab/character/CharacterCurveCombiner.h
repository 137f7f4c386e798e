// CharacterCurveCombiner: a plant's movement curves, its own set combined with another plant's
// (cross-breeds) by a blend value and a mode.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterCurveCombiner {
public:
    explicit CharacterCurveCombiner(engine::Ref<CharacterAnimationCurvesBlueprint> baseCurves);
    virtual ~CharacterCurveCombiner() = default;

    float blendValue = 0.0f;

protected:
    engine::Ref<CharacterAnimationCurvesBlueprint> _baseCurves;
};

} // namespace Gruvio

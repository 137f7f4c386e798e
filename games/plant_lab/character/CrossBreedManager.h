// CrossBreedManager: a cross-bred plant shaped from its breed attributes: joints moved, turned and
// scaled within limits, curves blended, speed and voice changed (all class-wide operations).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CrossBreedManager {
public:
    static void LoadBreedData(const engine::Ref<CharacterPlant>& plant);
    static void LoadBreedJoints(const engine::Ref<CharacterPlant>& plant, int influenceMask);
    static void SetupBreedCurves(const engine::Ref<CharacterPlant>& plant);
    static void ApplyLimits(const engine::Ref<CharacterPlant>& plant);
};

} // namespace Gruvio

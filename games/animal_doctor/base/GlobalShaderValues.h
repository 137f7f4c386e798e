// GlobalShaderValues: the game's three values that every figure's shader reads, set by property id
// ("_GlobalColorTint" a colour, "_GlobalShadowAlpha" and "_GlobalSkyAlpha" floats). The interface
// controller writes them for day and night; the sprite kit reads them when it tints. Put back with
// the game's statics.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Math.h"

#include <unordered_map>

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API GlobalShaderValues {
    static void SetColor(int id, const engine::Color& value);
    static void SetFloat(int id, float value);
    // White, and 1, for a value never set.
    static engine::Color GetColor(int id);
    static float GetFloat(int id);
    static void Clear();
};

} // namespace Pawlo

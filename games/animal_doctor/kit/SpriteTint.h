// The day and night of the game's flat figures. Three global shader values carry the light of the
// waiting room: "_GlobalColorTint" (a colour multiplied into every figure), "_GlobalShadowAlpha"
// (how dark the drop shadows are) and "_GlobalSkyAlpha" (1 shows the day sky, 0 lets the night sky
// behind it through). The game's sprite shader reads them; its "_TintLayer" says which a material
// follows:
//   0  a figure: its colour times the tint
//   1  a shadow: tinted, its opacity times the shadow alpha
//   2  the day sky: untinted, its opacity times the sky alpha
//   3  the interface (buttons, loaders, curtains, the night panel): never lit, always as by day
// The same layers hold for the vertex-coloured pictures (the rooms' walls and the interface's
// sheets) through the game's vertex-colour shader. A value the game never set draws as day (white, 1, 1). The interface
// controller sets them (SpriteLight::Apply) and blends day into night (SpriteLight::Blend).
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Pawlo {

inline constexpr const char* kSpriteTintShader = "Pipkin/Content/Pawlo/Sprites/DayNight";
inline constexpr const char* kVertexTintShader = "Pipkin/Content/Pawlo/VertexColour/DayNight";
inline constexpr const char* kGlobalColorTint = "_GlobalColorTint";
inline constexpr const char* kGlobalShadowAlpha = "_GlobalShadowAlpha";
inline constexpr const char* kGlobalSkyAlpha = "_GlobalSkyAlpha";
inline constexpr const char* kTintLayer = "_TintLayer";

enum class TintLayer { Figure = 0, Shadow = 1, Sky = 2, Interface = 3 };

struct GAMES_ANIMAL_DOCTOR_API SpriteLight {
    engine::Color colorTint = engine::Color::white();
    float shadowAlpha = 1.0f;
    float skyAlpha = 1.0f;

    // Day at t = 0, night at t = 1, each value blended on its own (t is clamped to 0..1).
    static SpriteLight Blend(const SpriteLight& day, const SpriteLight& night, float t);
    // Sets the three global values.
    void Apply() const;
    // Takes the three global values back (the game leaving).
    static void Remove();
};

// Registers the sprite shader; idempotent.
GAMES_ANIMAL_DOCTOR_API void RegisterSpriteTintShader();
// A material of the sprite shader for a layer.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Material> MakeTintMaterial(TintLayer layer);
// A material of the vertex-colour shader (pictures made as meshes) for a layer.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Material> MakeVertexTintMaterial(TintLayer layer);

} // namespace Pawlo

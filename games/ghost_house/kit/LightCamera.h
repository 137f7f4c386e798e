// LightCamera: the light pass. A second camera draws the room's lights into a screen-sized
// render texture that the game's shaders read as "_RT", together with the light colour
// "_LightColor"; while it draws, everything on the game's "Default" layer draws in one flat light
// colour (the camera's replacement shader), so scenery blocks light without a light of its own.
// The camera's background is the room's base light: colour x level x effect.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace Wispen {

class GAMES_GHOST_HOUSE_API LightCamera : public Container {
public:
    static inline engine::Camera* myCamera = nullptr;
    static inline engine::Color myColor{0, 0, 0, 0};
    static inline float lightingEffect = 0.0f;
    static inline engine::Color defaultColor{0, 0, 0, 0};

    static void EnableRender(bool enable);
    static void AffectBaseLighting(float input);
    static void LightingEffect(float input) { lightingEffect = input; }
    static void SetLightColor(const engine::Color& color) { myColor = color; }
    static void ResetLightColor() { myColor = defaultColor; }

    // The game's shaders: "Pipkin/Content/Wispen/RTLighting Normal as Color" (vertex colours lit
    // by "_RT"), "Pipkin/Content/Wispen/Normal as Color" (unlit vertex colours, for lights
    // themselves), the flat light colour used in the light pass and kShadowShader (the figures'
    // leaning shadows, a flat "_Color" sheared by "_HorizontalShift").
    static constexpr const char* kShadowShader = "Pipkin/Content/Wispen/Shadow";
    static void RegisterShaders();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The layer drawn flat in the light pass: the game's layer named "Default" (LayerMask), found
    // when the camera starts; -1 before, or when the game names no such layer.
    int defaultLayer = -1;

private:
    engine::Ref<engine::RenderTexture> m_Texture;
};

} // namespace Wispen

// FadeQuad: the scene's full-screen colour cover, on its main camera, drawn after that camera has
// rendered. A fade-in takes the cover away (the scene shows), a fade-out brings it up; each timed
// fade stops the one running, waits two frames (the scene's first pictures) and then blends the
// colour, alpha included, over 0.82 s (the title's loading fade: 0.2 x its duration). The cover's
// alpha is the fade value: 1 is opaque. A zero or broken duration is taken at its end.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API FadeQuad : public engine::Component, public engine::ICameraRenderListener {
public:
    static constexpr float kFadeDuration = 0.82f;
    static constexpr const char* kShaderName = "Gruvio/FadeQuad";

    // The cover of the chart's loads and of the title's way to the loader.
    engine::Color loadingColor{0.98f, 0.86f, 0.55f, 1.0f};
    float _fadeInDuration = kFadeDuration;
    float _fadeOutDuration = kFadeDuration;

    // The scene's cover (the last one made), or null.
    static FadeQuad* Instance();

    float FadeInWhite(bool stopDrawAfterFade);
    float FadeOutWhite(bool stopDrawAfterFade);
    float FadeInColor(engine::Color colour, bool stopDrawAfterFade);
    float FadeOutColor(engine::Color colour, bool stopDrawAfterFade);
    float FadeInLoading(bool stopDrawAfterFade);
    float FadeOutLoading(bool stopDrawAfterFade) { return FadeOutLoading(_fadeOutDuration, stopDrawAfterFade); }
    // Over 0.2 x duration; answers the duration.
    float FadeOutLoading(float duration, bool stopDrawAfterFade);
    void FadeOutWhiteNow(bool stopDrawAfterFade);
    void FadeOutColorNow(engine::Color colour, bool stopDrawAfterFade);
    void FadeInNow() { _draw = false; }

    float GetFadeValue() const { return _colour.a; }
    engine::Color GetCurrentColor() const { return _colour; }
    bool IsFading() const { return _isFading; }
    bool IsDrawing() const { return _draw; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    // Steps the running fade by dt (the engine's frame; tests may call it).
    void Step(float dt);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPostRender() override;

private:
    float Fade(engine::Color from, engine::Color to, float duration, bool stopDrawAfterFade);
    engine::Ref<engine::Material> _material;
    engine::Color _colour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _from{}, _to{};
    float _duration = 0.0f;
    float _t = 0.0f;
    int _waitFrames = 0;
    bool _stopDrawAfterFade = true;
    bool _draw = true;
    bool _isFading = false;
};

// Registers the cover's shader (once).
GAMES_PLANT_LAB_API void RegisterFadeQuadShader();

} // namespace Gruvio

// FadeQuad: a coloured quad over the whole screen, drawn after its camera's picture, faded in and
// out. The restaurant gives it a camera of its own that draws last, so the quad covers the kitchen
// and the interface alike. A fade sets its start colour at once and holds it through two frame ends (so the picture
// under it has settled), then follows fadeCurve over its duration, each step at most 1/15 s, and
// ends on its target colour. A fade in (0.82 s) rises from the colour with alpha 0 to the colour;
// a fade out (0.82 s) falls from the colour to alpha 0. The colour of the last fade in outlives
// the visit: the loader of the next visit starts in it (lastFadeColor, white before any fade).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

#include <functional>

namespace engine {
class Material;
}

namespace Maroki {

class GAMES_SUSHI_API FadeQuad : public engine::Component, public engine::ICameraRenderListener {
public:
    static constexpr float kFadeDuration = 0.82f;
    static constexpr float kLongestStep = 1.0f / 15.0f;

    FadeQuad() = default;
    FadeQuad(const FadeQuad& o) : engine::Component(o), fadeCurve(o.fadeCurve), startColor(o.startColor) {}

    // Over normalised time 0..1.
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The colour drawn until the first fade decides otherwise.
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::function<void()> onFinishFading;

    static FadeQuad* Instance() { return s_instance; }
    // Process-wide: the colour of the last fade in.
    static inline engine::Color lastFadeColor{1.0f, 1.0f, 1.0f, 1.0f};

    float FadeInColor(engine::Color color, bool stopDrawAfterFade);
    float FadeOutColor(engine::Color color, bool stopDrawAfterFade, bool fromCurrentColor = false);
    void SetColor(engine::Color color);
    engine::Color GetCurrentColor() const { return _color; }
    bool IsFading() const { return _isFading; }
    bool IsDrawing() const { return _draw; }

    void Awake() override;
    void OnDestroy() override;
    void OnPostRender() override;

private:
    engine::Routine Fade(engine::Color from, engine::Color to, float duration, bool stopDrawAfterFade);
    void Apply();

    static inline FadeQuad* s_instance = nullptr;
    engine::Ref<engine::Material> _material;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _draw = true;
    bool _isFading = false;
};

} // namespace Maroki

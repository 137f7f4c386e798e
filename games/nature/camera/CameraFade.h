// CameraFade: the full-screen cover the GUI camera draws after its picture. `alpha` runs from 0.5
// (the picture shows unchanged, and a fade out stops drawing there) to 1 and above (the picture is
// hidden; the game starts under 1.5). Fades follow a curve over 0..1 of their duration, one step
// at the end of each frame; a step that changes the cover asks for the screen to be drawn again,
// a cover at rest draws nothing new.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
class Shader;
} // namespace engine

namespace Feldra::Runtime::Camera {

class GAMES_NATURE_API CameraFade : public engine::Component, public engine::ICameraRenderListener {
public:
    // The colour of the game's own plain cover, the island's evening brown; the loader's cover
    // wears it too, so that the screen keeps one colour from the loader into "Main".
    static constexpr engine::Color kCoverColour{0.16f, 0.11f, 0.08f, 1.0f};
    // The cover's shader; the game's own plain cover when none is set.
    engine::Ref<engine::Shader> FadeShader;
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The cover quad is drawn.
    bool draw = false;
    engine::Ref<engine::Material> fadeMaterial;
    float alpha = 0.5f;
    engine::Ref<engine::Camera> cam;
    bool started = false;

    // Covers the screen at once.
    void ShowFade();
    // Covers the screen over `duration` seconds.
    void StartFadeIn(float duration);
    // Clears the cover over `duration` seconds; drawing stops at the end.
    void StartFadeOut(float duration);

    // One step of each fade, with the curve's value: true (the tween runner goes on).
    bool UpdateFadeIn(float progress);
    bool UpdateFadeOut(float progress);

    // Makes the material and takes the camera, once.
    void Setup();
    void OnPostRender() override;

private:
    void ApplyColor();
    engine::Routine Tween(bool fadeIn, float duration);
};

} // namespace Feldra::Runtime::Camera

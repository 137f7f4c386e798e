// ScreenFade: the title's full-screen veil, on its camera. A fade-in thins the veil from covered
// to clear over 0.8 s (cos of the quarter turn); a fade-out thickens it ever faster (the eased
// value is added every frame) and, once covered, leaves for the scene asked for through the
// buffer scene. While either runs every new request is ignored. The veil is drawn after each
// rendering of the camera the component sits on.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <string>

namespace engine {
class Material;
class Shader;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ScreenFade : public SingleBehaviour<ScreenFade>, public engine::ICameraRenderListener {
public:
    static constexpr float kFadeInSeconds = 0.8f;

    engine::Event<> OnFadeInDone;
    // The veil's shader; the title's own veil when none is set.
    engine::Ref<engine::Shader> FadeShader;
    engine::Ref<engine::Material> fadeMaterial;
    float alpha = 0.0f;
    bool draw = false;
    std::string sceneName;

    // The next fade-in takes OverrideColor's red, green and blue instead of its argument's, once.
    // Nothing in the game sets it; the game's statics reset puts both back.
    static bool& OverrideFadeInColor();
    static engine::Color& OverrideColor();

    void StartFadeIn(engine::Color color);
    void StartFadeOut(const std::string& sceneName, engine::Color color);
    void DrawScreenQuad(float alpha);

    void Awake() override;
    void OnPostRender() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
};

} // namespace Zintra

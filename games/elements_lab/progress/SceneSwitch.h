// SceneSwitch: the veil and the scene change of every scene a child moves between (the lab, the
// five tools, the congratulations and the periodic table), one on each scene's camera. As the scene
// starts a veil thins from covered to clear over 0.8 s (cos of the eased time) while the camera
// moves in or out by 8; a fade-out thickens it (the eased step added every frame, so it is full
// sooner at higher frame rates), flies the camera towards the target, and once the screen is
// covered goes to the buffer scene "BufferScene", whose director loads the asked scene, so that the
// old scene is unloaded before the new one loads. A request during a running fade is ignored (the
// first decides); ForceCongratulations, read only when the veil is full, sends any fade-out to
// "Congratulations". SkipNextFadeIn makes the next scene show at once, uncovered (the chart's way
// into the table sets it); a white fade-out makes the next fade-in start from white. The lab's
// clean-up puts both flags back.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

#include <functional>
#include <string>

namespace engine {
class Material;
class Shader;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API SceneSwitch : public SingleBehaviour<SceneSwitch>, public engine::ICameraRenderListener {
public:
    // The veil's colours: black covering, black clear, white covering (after a white fade-out).
    static constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    // The fade-in's length, the fade-out's eased length and its camera's z time, in seconds; how
    // far the camera moves along z.
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kZMoveSeconds = 0.6f;
    static constexpr float kCameraTravel = 8.0f;
    // The buffer scenes: the fades' and the periodic table's.
    static constexpr const char* kBufferScene = "BufferScene";
    static constexpr const char* kBufferScene1 = "BufferScene1";
    static constexpr const char* kCongratulations = "Congratulations";

    // The veil's shader (the game's own plain veil when none is set).
    engine::Ref<engine::Shader> FaidShader;
    // True in a scene whose fade-in pulls the camera back and whose fade-out flies it to the target;
    // false where the fade-in pushes it in and the fade-out backs it away.
    bool IntroZoomsOut = false;
    engine::Ref<engine::Material> faidMaterial;
    float blackAlpha = 0.0f;
    bool draw = false;
    // A fade runs: new requests are ignored (the lab ignores its tool buttons and camera input).
    bool Faiding = false;
    // The camera the fades move (the component's own object when unset).
    engine::Ref<engine::Transform> MainCamera;
    engine::Vector3 startPos{0.0f}, endPos{0.0f};
    std::string sceneName;
    bool AnimateCamera = true;
    // Any later fade-out of this scene goes to "Congratulations" (a tool scene sets it when its
    // creature became an element never made before).
    bool ForceCongratulations = false;

    // The next scene switch that starts skips its fade-in (and clears the flag).
    static bool& SkipNextFadeIn();
    // The last fade-out was white: the next fade-in starts from white.
    static bool& wasWhiteFalg();

    void StartFaidIn();
    // To `sceneName`; `target` is where the camera flies in a scene with IntroZoomsOut (the pressed
    // tool button), the origin elsewhere.
    void StartFaidOut(const std::string& sceneName, engine::Vector3 target);
    void StartFaidOutWhite(const std::string& sceneName);
    // Draws the veil at that opacity over the whole screen.
    void DrawScreenQuad(float alpha);

    // The way through a buffer scene: the director's target set to `target`, then the navigator to
    // `bufferScene` with no transitions (the current scene unloaded, then unused assets). False when
    // there is no navigator or the scene map does not know the buffer scene.
    static bool NavigateThroughBuffer(const std::string& bufferScene, const std::string& target);
    // Where the buffer scenes' director reads its target: installed by the scenes floor (the
    // hosting's SceneDirector); tests may install their own.
    static std::function<void(const std::string& target)>& SetDirectorTarget();
    // The scene the last fade-out asked the buffer scene for (tests read it).
    static const std::string& LastTarget();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPostRender() override;

private:
    engine::Routine FaidIn();
    engine::Routine FaidOut();
    void SetColour(engine::Color colour);
    engine::Ref<engine::Camera> camera;
};

} // namespace Zintra

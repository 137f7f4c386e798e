// The scene switch's veils, its camera moves and the way through the buffer scenes.
#include "games/elements_lab/progress/SceneSwitch.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/ScreenQuad.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Zintra {

namespace {

// Fades a veil over the screen in and out, moves the camera meanwhile, and leaves for the next
// scene through a buffer scene. The StartFaid calls set the end points and start a coroutine,
// which changes blackAlpha frame by frame while OnPostRender draws the veil as long as draw is
// set. Faiding lets one fade run at a time. The shared flags outlive a scene's own switch: one
// leaving sets wasWhite, and the next one's Start uses it up.
struct SceneSwitchStatics {
    bool skipNextFadeIn = false;
    bool wasWhite = false;
    std::string lastTarget;
};

SceneSwitchStatics& SwitchStatics() {
    static auto* statics = new SceneSwitchStatics();
    return *statics;
}

// Puts back both flags and the last target; the cached shader and the director hook are held
// elsewhere and are not touched by this.
const bool kSceneSwitchReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                              "progress: the scene switch's flags",
                                                              [] { SwitchStatics() = SceneSwitchStatics(); });

// The game's own plain veil: the material colour as it is, over everything.
engine::Ref<engine::Shader> PlainVeilShader() {
    // Registered once and cached for the process, so later switches share one shader.
    static auto* shader = new engine::Ref<engine::Shader>();
    if (*shader) return *shader;
    engine::ShaderDesc d;
    d.name = "Zintra/SceneSwitchVeil";
    d.vertexSource = R"(
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
}
)";
    d.fragmentSource = R"(
uniform vec4 _Color;
void main() {
    o_Color = _Color;
}
)";
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f), ""}};
    d.renderQueue = engine::RenderQueue::Overlay;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    // Without the depth test nothing already drawn can hide the veil, and with zWrite off it
    // leaves the depth buffer as it was.
    d.zTest = engine::CompareFunction::Always;
    *shader = engine::Shader::Register(std::move(d));
    return *shader;
}

engine::Vector3 SceneSwitchLerp(engine::Vector3 a, engine::Vector3 b, float f) { return a + (b - a) * f; }

} // namespace

bool& SceneSwitch::SkipNextFadeIn() { return SwitchStatics().skipNextFadeIn; }
bool& SceneSwitch::wasWhiteFalg() { return SwitchStatics().wasWhite; }
const std::string& SceneSwitch::LastTarget() { return SwitchStatics().lastTarget; }

std::function<void(const std::string&)>& SceneSwitch::SetDirectorTarget() {
    static auto* hook = new std::function<void(const std::string&)>();
    return *hook;
}

// The target is stored and handed to the hook before the navigator is looked up, so both happen
// even when the answer is false. True means only that a navigator was asked, not that it accepted
// the scene.
bool SceneSwitch::NavigateThroughBuffer(const std::string& bufferScene, const std::string& target) {
    SwitchStatics().lastTarget = target;
    if (SetDirectorTarget()) SetDirectorTarget()(target);
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator) return false;
    auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(bufferScene + ".scene");
    // (a scene the map does not know gives an empty reference, which the navigator refuses)
    navigator->TryNavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
    return true;
}

void SceneSwitch::SetColour(engine::Color colour) {
    // Before Start has made the material there is nothing to colour, and the call only invalidates
    // the overlays.
    if (faidMaterial) faidMaterial->SetColor(colour);
    engine::ScreenOverlay::InvalidateAll();
}

void SceneSwitch::Start() {
    faidMaterial = engine::MakeRef<engine::Material>(FaidShader ? FaidShader : PlainVeilShader());
    SetColour(kBlack);
    camera = GetComponent<engine::Camera>();
    // Without an assigned camera transform the fades move this object itself.
    if (!MainCamera) MainCamera = transform();
    if (SkipNextFadeIn()) {
        // Used up here, so one request skips one fade-in.
        SkipNextFadeIn() = false;
        SetColour(kClear);
    } else {
        if (wasWhiteFalg()) SetColour(kWhite);
        StartFaidIn();
    }
    // Cleared even when the fade-in was skipped, so white does not carry over to a later scene.
    wasWhiteFalg() = false;
}

void SceneSwitch::OnEnable() { SingleBehaviour<SceneSwitch>::OnEnable(); }
void SceneSwitch::OnDisable() { SingleBehaviour<SceneSwitch>::OnDisable(); }
void SceneSwitch::OnDestroy() { draw = false; }

void SceneSwitch::StartFaidIn() {
    if (Faiding) return;
    const engine::Vector3 p = MainCamera ? MainCamera->position() : transform()->position();
    // The camera's present place is where the move ends; it starts kCameraTravel away along z, on
    // the side IntroZoomsOut picks. Nothing moves until FaidIn runs, and then only with
    // AnimateCamera.
    startPos = {p.x, p.y, p.z + (IntroZoomsOut ? kCameraTravel : -kCameraTravel)};
    endPos = p;
    blackAlpha = 1.0f;
    draw = true;
    Faiding = true;
    StartCoroutine(FaidIn());
}

void SceneSwitch::StartFaidOut(const std::string& name, engine::Vector3 target) {
    // A call during a running fade is dropped whole, its scene name included, so the first target
    // stands.
    if (Faiding) return;
    sceneName = name;
    const engine::Vector3 p = MainCamera ? MainCamera->position() : transform()->position();
    startPos = p;
    // The target counts only with IntroZoomsOut; otherwise x and y stay and the camera moves by
    // kCameraTravel towards lower z.
    endPos = IntroZoomsOut ? target : engine::Vector3{p.x, p.y, p.z - kCameraTravel};
    blackAlpha = 0.0f;
    draw = true;
    Faiding = true;
    StartCoroutine(FaidOut());
}

void SceneSwitch::StartFaidOutWhite(const std::string& name) {
    // The colour and the flag even when the fade-out itself is ignored.
    SetColour({1.0f, 1.0f, 1.0f, 0.0f});
    // With IntroZoomsOut this zero target sends the camera towards the world's origin.
    StartFaidOut(name, engine::Vector3(0.0f));
    wasWhiteFalg() = true;
}

engine::Routine SceneSwitch::FaidIn() {
    float t = 0.0f;
    // The cosine turns negative just past 0.8 s, which ends the loop: t = 0.4 gives about 0.71, t
    // = 0.84 about -0.08. The camera's share is clamped for that last step, 1.05 becoming 1, so it
    // lands exactly on endPos.
    while (blackAlpha >= 0.0f) {
        t += engine::Time::deltaTime();
        // cos(t / 0.8 x pi / 2): from covered to clear in 0.8 s.
        blackAlpha = Ease::SineEaseIn(t, 1.0f, -1.0f, kFadeSeconds);
        if (AnimateCamera && MainCamera)
            MainCamera->SetPosition(SceneSwitchLerp(startPos, endPos, std::clamp(t / kFadeSeconds, 0.0f, 1.0f)));
        engine::ScreenOverlay::InvalidateAll();
        co_await engine::WaitForEndOfFrame();
    }
    blackAlpha = 0.0f;
    co_await engine::WaitForEndOfFrame();
    draw = false;
    // Released only after the extra frame at zero, so a fade-out asked for before this point is
    // ignored.
    Faiding = false;
    SetColour(kClear);
}

engine::Routine SceneSwitch::FaidOut() {
    float t = 0.0f;
    while (blackAlpha <= 1.0f) {
        // At half speed; the eased value is added every frame, so the veil thickens ever faster.
        t += engine::Time::deltaTime() * 0.5f;
        // Adds 1 - cos(t / 0.8 x pi / 2) each frame, so the length depends on the frame rate: at a
        // steady 60 frames a second the veil is full after 28 frames (0.47 s), at 30 after 18 (0.6
        // s).
        blackAlpha += Ease::SineEaseIn(t, 0.0f, 1.0f, kFadeSeconds);
        if (AnimateCamera && MainCamera) {
            const float xy = std::clamp(Ease::ExpoEaseOut(t, 0.0f, 1.0f, kFadeSeconds), 0.0f, 1.0f);
            const float z = std::clamp(t / kZMoveSeconds, 0.0f, 1.0f);
            const engine::Vector3 at = SceneSwitchLerp(startPos, endPos, xy);
            // Only x and y come from the eased point; z runs evenly over its own kZMoveSeconds.
            MainCamera->SetPosition({at.x, at.y, startPos.z + (endPos.z - startPos.z) * z});
        }
        engine::ScreenOverlay::InvalidateAll();
        co_await engine::WaitForEndOfFrame();
    }
    // The last addition usually overshoots 1, so the value is set back before the covered frames
    // that precede the navigation.
    blackAlpha = 1.0f;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // Read only now: a ForceCongratulations set after the fade-out began still decides.
    NavigateThroughBuffer(kBufferScene, ForceCongratulations ? std::string(kCongratulations) : sceneName);
    // Veil and Faiding stay on while the navigator is busy, so no new fade can start during the
    // change of scene. With no navigator the wait ends at once.
    for (;;) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
    // (reached only when this scene outlived the navigation: it normally goes with it)
    AudioManager::Clear();
    draw = false;
    Faiding = false;
}

void SceneSwitch::DrawScreenQuad(float alpha) {
    if (!faidMaterial) return;
    // The namespace is needed because the member of the same name hides the free function. An
    // object without a camera passes a size of 0 x 0.
    Zintra::DrawScreenQuad(*faidMaterial, alpha, static_cast<float>(camera ? camera->pixelWidth() : 0),
                           static_cast<float>(camera ? camera->pixelHeight() : 0));
}

void SceneSwitch::OnPostRender() {
    if (draw) DrawScreenQuad(blackAlpha);
}

} // namespace Zintra

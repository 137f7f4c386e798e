// The scene switch's veils and the way through the buffer scenes.
#include "games/elements_lab/progress/SceneSwitch.h"

#include "games/elements_lab/base/Statics.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"

namespace Zintra {

namespace {

struct SceneSwitchStatics {
    bool skipNextFadeIn = false;
    bool wasWhite = false;
    std::string lastTarget;
};

SceneSwitchStatics& SwitchStatics() {
    static auto* statics = new SceneSwitchStatics();
    return *statics;
}

const bool kSceneSwitchReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                              "progress: the scene switch's flags",
                                                              [] { SwitchStatics() = SceneSwitchStatics(); });

} // namespace

bool& SceneSwitch::SkipNextFadeIn() { return SwitchStatics().skipNextFadeIn; }
bool& SceneSwitch::wasWhiteFalg() { return SwitchStatics().wasWhite; }
const std::string& SceneSwitch::LastTarget() { return SwitchStatics().lastTarget; }

std::function<void(const std::string&)>& SceneSwitch::SetDirectorTarget() {
    static auto* hook = new std::function<void(const std::string&)>();
    return *hook;
}

bool SceneSwitch::NavigateThroughBuffer(const std::string& bufferScene, const std::string& target) {
    SwitchStatics().lastTarget = target;
    if (SetDirectorTarget()) SetDirectorTarget()(target);
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator) return false;
    auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(bufferScene + ".scene");
    navigator->TryNavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
    return true;
}

void SceneSwitch::SetColour(engine::Color colour) {
    if (faidMaterial) faidMaterial->SetColor(colour);
}

void SceneSwitch::Start() {
    if (!MainCamera) MainCamera = transform();
    if (SkipNextFadeIn()) SkipNextFadeIn() = false;
    wasWhiteFalg() = false;
}

void SceneSwitch::OnEnable() { SingleBehaviour<SceneSwitch>::OnEnable(); }
void SceneSwitch::OnDisable() { SingleBehaviour<SceneSwitch>::OnDisable(); }
void SceneSwitch::OnDestroy() {}

void SceneSwitch::StartFaidIn() {}

void SceneSwitch::StartFaidOut(const std::string& name, engine::Vector3) {
    if (Faiding) return;
    sceneName = name;
    Faiding = true;
    NavigateThroughBuffer(kBufferScene, ForceCongratulations ? std::string(kCongratulations) : sceneName);
}

void SceneSwitch::StartFaidOutWhite(const std::string& name) {
    StartFaidOut(name, engine::Vector3(0.0f));
    wasWhiteFalg() = true;
}

void SceneSwitch::DrawScreenQuad(float) {}
void SceneSwitch::OnPostRender() {}

engine::Routine SceneSwitch::FaidIn() { co_return; }
engine::Routine SceneSwitch::FaidOut() { co_return; }

} // namespace Zintra

// The glue components of single games.
#include "hosting/project/GlueComponents.h"

#include "hosting/project/ProjectNavigator.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/TypeOf.h"
#include "engine/input/Screen.h"

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterGlueComponents() {
    engine::TypeRegistry::Register<AotTypeEnforcer>();
    engine::TypeRegistry::Register<AutoScalePanel>();
    engine::TypeRegistry::Register<AndroidPanelStretch>();
    engine::TypeRegistry::Register<NotDisablePreviousSceneTransition>();
    engine::TypeRegistry::Register<SceneDirector>();
    engine::TypeRegistry::Register<LabSceneDirector>();
    engine::TypeRegistry::Register<UIDisabler>();
    engine::TypeRegistry::Register<IntroSceneActivator>();
}

namespace {

// Compares the screen with the caller's stored size and, when they differ, overwrites that size
// and returns true. The panels start at -1 by -1, so their first call stores the real size.
bool ScreenChanged(int& width, int& height) {
    if (engine::Screen::width() == width && engine::Screen::height() == height) return false;
    width = engine::Screen::width();
    height = engine::Screen::height();
    return true;
}
} // namespace

void AutoScalePanel::Apply() {
    // A width of 500 gives scale 1 and a width of 1000 gives 2. Both x and y follow the width, so
    // the panel keeps its proportions.
    float s = static_cast<float>(m_Width) / 500.0f;
    transform()->SetLocalScale({s, s, 1.0f});
}
void AutoScalePanel::Start() {
    // The result is ignored because Apply runs either way, but the call must come first: Apply
    // reads m_Width, which is -1 until then.
    ScreenChanged(m_Width, m_Height);
    Apply();
}
void AutoScalePanel::Update() {
    if (ScreenChanged(m_Width, m_Height)) Apply();
}

void AndroidPanelStretch::Apply() {
    float s = relativeSize * static_cast<float>(m_Height) * relativeSize;
    // The current scale is read for its z, which is kept; AutoScalePanel sets z to 1 instead.
    auto scale = transform()->localScale();
    transform()->SetLocalScale({s, s, scale.z});
}
void AndroidPanelStretch::Start() {
    ScreenChanged(m_Width, m_Height);
    Apply();
}
void AndroidPanelStretch::Update() {
    if (ScreenChanged(m_Width, m_Height)) Apply();
}

engine::Ref<NotDisablePreviousSceneTransition> NotDisablePreviousSceneTransition::Create() {
    auto go = VumoNavigation::SceneObjectUtil::CreateGameObject("NotDisablePreviousSceneTransition");
    return go ? go->AddComponent<NotDisablePreviousSceneTransition>() : nullptr;
}

void NotDisablePreviousSceneTransition::OnSceneDidTransitionOut(
    const engine::Ref<VumoNavigation::SceneController>& sceneController,
    const engine::Ref<VumoNavigation::SceneTransition>& transition) {
    if (Direction() != Directions::In) return;
    gameObject()->SetActive(true);
    // Remembered so that OnSceneWillTransitionIn can hide this scene's content later, once the
    // next scene is about to show.
    if (sceneController) PreviousSceneController = sceneController;
}

void NotDisablePreviousSceneTransition::OnSceneWillTransitionIn(
    const engine::Ref<VumoNavigation::SceneController>& sceneController,
    const engine::Ref<VumoNavigation::SceneTransition>& transition) {
    if (Direction() != Directions::In) return;
    // The new content is switched on before the previous one is switched off, so there is no
    // moment between the two calls with both hidden.
    if (sceneController) sceneController->Content()->SetActive(true);
    if (PreviousSceneController) PreviousSceneController->Content()->SetActive(false);
}

std::string& SceneDirector::TargetScene() {
    static auto* target = new std::string("Lab");
    return *target;
}

// Takes the name by value because the coroutine keeps using it after the caller's Start has
// returned; a reference could dangle across the waits.
engine::Routine SceneDirector::NavigateWhenFree(std::string target) {
    for (;;) {
        // The navigator is looked up again on each pass and not held across a frame. If there is
        // none, the wait ends and no navigation is requested.
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
    // The target carries no extension: "Lab" becomes "Lab.scene" here.
    auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(target + SceneExtension);
    if (auto navigator = VumoNavigation::SceneNavigator::ExistingInstance())
        navigator->TryNavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
    // Keeps the routine alive until the requested navigation is over, so whoever waits on it
    // resumes after the move and not at its start.
    for (;;) {
        auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
        if (!navigator || !navigator->IsBusy()) break;
        co_await engine::NextFrame();
    }
}

void SceneDirector::Start() { StartCoroutine(NavigateWhenFree(TargetScene())); }

// TargetScene is this component's own field, set per object, and not the static
// SceneDirector::TargetScene() that the other director shares.
void LabSceneDirector::Start() { StartCoroutine(SceneDirector::NavigateWhenFree(TargetScene)); }

std::function<bool()>& UIDisabler::GameIsDone() {
    static auto* flag = new std::function<bool()>();
    return *flag;
}

void UIDisabler::Update() {
    if (!homeButton) return;
    auto& done = GameIsDone();
    // Asked every frame, so the button returns when the flag falls back to false. With no function
    // installed the second branch applies and the button is shown.
    if (done && done()) homeButton->SetActive(false);
    else if (!homeButton->activeInHierarchy()) homeButton->SetActive(true);
}

IntroSceneActivator::CharacterMakerHooks& IntroSceneActivator::Hooks() {
    static auto* hooks = new CharacterMakerHooks();
    return *hooks;
}

bool& IntroSceneActivator::ManuelActivate() {
    static bool flag = false;
    return flag;
}

// Runs the leaving sequence only when ManuelActivate was set beforehand; an ordinary load of the
// intro scene just clears the movie player's flag and returns.
void IntroSceneActivator::Awake() {
    auto& hooks = Hooks();
    if (!ManuelActivate()) {
        if (hooks.SetIsGoingToProjectNav) hooks.SetIsGoingToProjectNav(false);
        return;
    }
    if (hooks.SetIsGoingToProjectNav) hooks.SetIsGoingToProjectNav(true);
    if (IntroSceneController) IntroSceneController->SetActive(true);
    // The request is used up here, so the next load of the intro scene counts as an ordinary one
    // unless the flag is set again.
    ManuelActivate() = false;
    for (auto& reset : hooks.ResetBeforeLeaving) reset();
    // Without a navigator only this step is skipped; the later resets and the destruction of
    // persistent objects still run, in that order.
    if (auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance()) navigator->TryNavigateToProject();
    for (auto& reset : hooks.ResetAfterLeaving) reset();
    for (auto& destroy : hooks.DestroyPersistentObjects) destroy();
}

void PipkinApp::Project::ResetGlueComponentsForTesting() {
    // Assigns into the existing statics, so references obtained earlier stay valid and see the
    // defaults.
    SceneDirector::TargetScene() = "Lab";
    UIDisabler::GameIsDone() = nullptr;
    IntroSceneActivator::Hooks() = {};
    IntroSceneActivator::ManuelActivate() = false;
}

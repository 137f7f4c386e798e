// SimpleFlowSceneController: navigating on, preloading and master-volume fades.
#include "hosting/services/SimpleFlowSceneController.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

namespace PipkinApp::Scenes {

using engine::Ref;
using VumoNavigation::SceneTransition;

namespace {
// Makes a fresh transition on each call, because the direction is set on the instance itself and
// the template must stay unchanged.
Ref<SceneTransition> MakeTransition(const Ref<engine::GameObject>& custom, SceneTransition::Directions direction) {
    Ref<SceneTransition> transition;
    // The component is checked on the template first, so an unsuitable one is never instantiated.
    if (custom && custom->GetComponent<SceneTransition>()) {
        auto copy = engine::Object::Instantiate(custom);
        transition = copy ? copy->GetComponent<SceneTransition>() : nullptr;
    }
    // Also catches a copy that failed, so both cases end in the plain fade.
    if (!transition) transition = VumoNavigation::FadeTransition::Create();
    if (transition) transition->SetDirection(direction);
    return transition;
}
} // namespace

// Goes through the virtual NextScene, so a subclass that overrides it changes the target here and
// in the preload alike.
bool SimpleFlowSceneController::NavigateToNextScene() { return NavigateToScene(NextScene()); }

bool SimpleFlowSceneController::NavigateToScene(const SceneReference& scene) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Checked before anything is instantiated: callers may retry every frame, and a refused
    // attempt must not leave copies of the templates behind.
    if (!navigator || !navigator->IsReady()) return false;
    auto out = MakeTransition(CustomTransition(), SceneTransition::Directions::Out);
    // The second call makes a second instance, as one object cannot carry both directions.
    auto in = MakeTransition(CustomTransition(), SceneTransition::Directions::In);
    Ref<VumoNavigation::LoadingIndicator> indicator;
    if (CustomLoader() && CustomLoader()->GetComponent<VumoNavigation::LoadingIndicator>()) {
        auto copy = engine::Object::Instantiate(CustomLoader());
        indicator = copy ? copy->GetComponent<VumoNavigation::LoadingIndicator>() : nullptr;
    }
    // The indicator is null here without a usable loader template. The qualified name calls the
    // base's five-argument version, not this one again.
    return DelayableSceneController::NavigateToScene(scene, out, in, indicator, true);
}

void SimpleFlowSceneController::PreloadNextScene() {
    if (!ShouldPreloadNextScene()) return;
    // Queues the same scene that NavigateToNextScene later asks for.
    if (auto navigator = VumoNavigation::SceneNavigator::Instance()) navigator->LoadScene(NextScene());
}

void SimpleFlowSceneController::FadeMasterVolumeIn(float duration) {
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->FadeVolume(0.0f, 1.0f, duration, nullptr);
}

void SimpleFlowSceneController::FadeMasterVolumeOut(float duration) {
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->FadeVolume(-1.0f, 0.0f, duration, nullptr);
}

// A subclass with its own Start has to call PreloadNextScene itself, as IntroSceneController does.
void SimpleFlowSceneController::Start() { PreloadNextScene(); }

} // namespace PipkinApp::Scenes

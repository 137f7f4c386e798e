// The intro: the log hook, the frame rate, the analytics switch-off and the way on.
#include "games/animal_doctor/systems/Intro.h"

#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/LogHandler.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Application.h"

namespace Pawlo {

using engine::Ref;
using VumoNavigation::SceneTransition;

void Intro::Start() {
    LogHandler::Init();
    engine::Application::SetTargetFrameRate(60);
}

void Intro::DisableEngineAnalytics() { GamesKit::EngineAnalyticsOff::SwitchOff(); }

void MainSceneStarter::Start() {
    if (auto* gui = GUI_Controller::GUIController) gui->StartSpitOutSomeCharactersMate();
}

namespace PipkinContent {

namespace {

Ref<SceneTransition> IntroTransition(const Ref<engine::GameObject>& custom, SceneTransition::Directions direction) {
    Ref<SceneTransition> transition;
    if (custom && custom->GetComponent<SceneTransition>()) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(custom);
        transition = copy ? copy->GetComponent<SceneTransition>() : nullptr;
    }
    if (!transition) transition = VumoNavigation::FadeTransition::Create();
    if (transition) transition->SetDirection(direction);
    return transition;
}

} // namespace

bool IntroSceneController::NavigateToScene(const SceneReference& scene) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator || !navigator->IsReady()) return false;
    auto out = IntroTransition(CustomTransition(), SceneTransition::Directions::Out);
    auto in = IntroTransition(CustomTransition(), SceneTransition::Directions::In);
    Ref<VumoNavigation::LoadingIndicator> indicator;
    if (CustomLoader() && CustomLoader()->GetComponent<VumoNavigation::LoadingIndicator>()) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(CustomLoader());
        indicator = copy ? copy->GetComponent<VumoNavigation::LoadingIndicator>() : nullptr;
    }
    DelayableSceneController::NavigateToScene(scene, out, in, indicator, true);
    return true;
}

void IntroSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                  const Ref<SceneTransition>& transition) {
    DelayableSceneController::OnSceneDidTransitionIn(sceneController, transition);
    NavigateToNextScene();
}

} // namespace PipkinContent

} // namespace Pawlo

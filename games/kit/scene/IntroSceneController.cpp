// The intro's way on: two transitions (copies of the custom one, or the standard fade) and the
// optional loader, made under the intro's root so they leave with it.
#include "games/kit/scene/IntroSceneController.h"

#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

namespace GamesKit {

using engine::Ref;
using VumoNavigation::SceneTransition;

namespace {

// The custom object is only a template: when it carries a SceneTransition it is copied, and the
// direction is set on the copy, so the template keeps its own. No object, no such component or a
// failed copy all end in the standard fade. Each call makes a new transition, which lets
// NavigateToScene ask once for each direction.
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

bool IntroSceneController::NavigateToScene(const SceneReference& sceneReference) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Tested before anything is made, so a refused call leaves no copied transitions or loader
    // behind in the scene.
    if (!navigator || !navigator->IsReady()) return false;
    auto out = IntroTransition(CustomTransition(), SceneTransition::Directions::Out);
    auto in = IntroTransition(CustomTransition(), SceneTransition::Directions::In);
    Ref<VumoNavigation::LoadingIndicator> indicator;
    // The template is checked for an indicator before it is copied, so an object without one is
    // never instantiated. The indicator then stays null and the base class is handed none.
    if (CustomLoader() && CustomLoader()->GetComponent<VumoNavigation::LoadingIndicator>()) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(CustomLoader());
        indicator = copy ? copy->GetComponent<VumoNavigation::LoadingIndicator>() : nullptr;
    }
    DelayableSceneController::NavigateToScene(sceneReference, out, in, indicator, true);
    return true;
}

void IntroSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                  const Ref<SceneTransition>& transition) {
    // The base class deals with the arrival first; only then does the way on begin.
    // NavigateToNextScene and NextScene are virtual, so a game's own override decides where it
    // leads.
    DelayableSceneController::OnSceneDidTransitionIn(sceneController, transition);
    NavigateToNextScene();
}

} // namespace GamesKit

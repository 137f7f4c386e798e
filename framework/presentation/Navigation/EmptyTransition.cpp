// The empty transition switches scenes over at the start of the in phase.
#include "framework/presentation/Navigation/EmptyTransition.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/GameObject.h"

namespace VumoNavigation {

// Swaps two scenes in one step without drawing anything. An instance with direction In switches
// itself on and remembers the old scene when the out phase ends, then shows the new scene and
// hides the old one as the in phase starts. An instance with direction Out only switches itself
// off at that point.
engine::Ref<EmptyTransition> EmptyTransition::Create() {
    return engine::GameObject::Create("EmptyTransition")->AddComponent<EmptyTransition>();
}

void EmptyTransition::OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                              const engine::Ref<SceneTransition>&) {
    if (Direction() != Directions::In) return;
    gameObjectPtr()->SetActive(true);
    // Kept because the next hook is given the new scene's controller, not the old one.
    m_PreviousSceneController = sceneController;
}

void EmptyTransition::OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                              const engine::Ref<SceneTransition>&) {
    if (Direction() == Directions::In) {
        // The new scene goes on before the old one goes off, so there is no moment with neither
        // active.
        if (sceneController) sceneController->gameObjectPtr()->SetActive(true);
        if (const auto& previous = PreviousSceneController()) previous->gameObjectPtr()->SetActive(false);
    } else {
        gameObjectPtr()->SetActive(false);
    }
}

} // namespace VumoNavigation

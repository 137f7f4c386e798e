// Readiness checks and assignable hooks of delayable scene controllers.
#include "framework/presentation/Navigation/DelayableSceneController.h"

#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include <algorithm>

namespace VumoNavigation {

// Holds back a scene's readiness until its added checks pass, and passes the transition hooks on
// to events that others can subscribe to. Checks gather in one list, which IsReady works through
// and empties on success, so a controller stays ready until another check is added. Empty checks
// are dropped on entry, because IsReady calls each one without testing it. Navigation goes through
// the shared navigator and is refused while that is absent or busy.
void DelayableSceneController::AddIsReadyCheck(ReadyCheck check) {
    if (check) m_IsReadyChecks.push_back(std::move(check));
}

// Searches from the newest check and removes one match: with A, B, A, removing A leaves A, B. An
// unknown check changes nothing.
void DelayableSceneController::RemoveIsReadyCheck(const ReadyCheck& check) {
    for (auto it = m_IsReadyChecks.rbegin(); it != m_IsReadyChecks.rend(); ++it) {
        if (*it == check) {
            // A reverse iterator's base() points one element further on, so the iterator is
            // advanced first to erase the match itself.
            m_IsReadyChecks.erase(std::next(it).base());
            return;
        }
    }
}

bool DelayableSceneController::IsReady() {
    if (m_IsReadyChecks.empty()) return true;
    // Iterates over a copy, so a check may add or remove checks while it runs without invalidating
    // the loop.
    auto checks = m_IsReadyChecks;
    for (auto& check : checks) {
        // A failure keeps the whole list, so checks that passed this time are asked again on the
        // next call.
        if (!check()) return false;
    }
    m_IsReadyChecks.clear();
    return true;
}

void DelayableSceneController::OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                                        const engine::Ref<SceneTransition>& transition) {
    WillTransitionOut.Invoke(sceneController, transition);
}
void DelayableSceneController::OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                                       const engine::Ref<SceneTransition>& transition) {
    DidTransitionOut.Invoke(sceneController, transition);
}
void DelayableSceneController::OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                                       const engine::Ref<SceneTransition>& transition) {
    WillTransitionIn.Invoke(sceneController, transition);
}
void DelayableSceneController::OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                                      const engine::Ref<SceneTransition>& transition) {
    DidTransitionIn.Invoke(sceneController, transition);
}

bool DelayableSceneController::NavigateToScene(const VumoCore::Scenes::SceneReference& sceneReference,
                                               const engine::Ref<SceneTransition>& transitionOut,
                                               const engine::Ref<SceneTransition>& transitionIn,
                                               const engine::Ref<LoadingIndicator>& progressIndicator,
                                               bool unloadCurrentScene) {
    auto navigator = SceneNavigator::Instance();
    // Tested before any element is handed over, which is what lets the caller keep them on false.
    if (!navigator || !navigator->IsReady()) return false;
    navigator->NavigateToScene(sceneReference, transitionOut, transitionIn, progressIndicator, unloadCurrentScene,
                               true);
    return true;
}

} // namespace VumoNavigation

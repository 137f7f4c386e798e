// DelayableSceneController: a scene controller that is ready only once all its readiness checks
// pass together (they are then forgotten), and whose transition hooks are assignable events.
// Subclasses navigate through the protected NavigateToScene, which never touches the given
// elements when the navigator is busy.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneControllerInterfaces.h"

#include "engine/core/Delegate.h"

#include <vector>

namespace VumoNavigation {

class LoadingIndicator;

class FRAMEWORK_PRESENTATION_API DelayableSceneController : public SceneController, public IDelayableSceneController {
public:
    using TransitionEvent = engine::Event<engine::Ref<SceneController>, engine::Ref<SceneTransition>>;

    TransitionEvent WillTransitionOut;
    TransitionEvent DidTransitionOut;
    TransitionEvent WillTransitionIn;
    TransitionEvent DidTransitionIn;

    void AddIsReadyCheck(ReadyCheck check) override;
    void RemoveIsReadyCheck(const ReadyCheck& check) override;
    // True with no checks; otherwise asks them in the order added, stopping at the first that
    // fails. When all pass they are removed.
    bool IsReady() override;

    void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                  const engine::Ref<SceneTransition>& transition) override;
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                const engine::Ref<SceneTransition>& transition) override;

protected:
    // When the navigator exists and is Ready: navigates (releasing unused assets) and answers
    // true, also when the navigator then refuses the target. Otherwise false, and the caller
    // still owns the elements.
    static bool NavigateToScene(const VumoCore::Scenes::SceneReference& sceneReference,
                                const engine::Ref<SceneTransition>& transitionOut,
                                const engine::Ref<SceneTransition>& transitionIn,
                                const engine::Ref<LoadingIndicator>& progressIndicator, bool unloadCurrentScene);

private:
    std::vector<ReadyCheck> m_IsReadyChecks;
};

} // namespace VumoNavigation

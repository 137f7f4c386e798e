// EmptyTransition: what a navigation runs when the caller gives no transition. It shows nothing;
// the old scene stays visible until the in phase starts, when the next scene is switched on and
// the previous one off.
#pragma once

#include "framework/presentation/Navigation/SceneTransition.h"

namespace VumoNavigation {

class EmptyTransition : public SceneTransition {
public:
    EmptyTransition() = default;
    // A new object "EmptyTransition" carrying one.
    static engine::Ref<EmptyTransition> Create();

    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;

private:
    const engine::Ref<SceneController>& PreviousSceneController() const { return m_PreviousSceneController; }
    engine::Ref<SceneController> m_PreviousSceneController;
};

} // namespace VumoNavigation

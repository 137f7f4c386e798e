// LoadingIndicator: the base of what a navigation keeps alive between its out and in phases to
// show loading. The navigator makes it inactive and parents it under itself; the base shows
// nothing and destroys itself when the in phase ends. A subclass shows itself in its own hooks and
// reads LoadProgress meanwhile.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/ISceneTransitionObserver.h"

#include "engine/core/Component.h"

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API LoadingIndicator : public engine::Component, public ISceneTransitionObserver {
public:
    // The load progress of the navigation's target, 0 to 1.
    float LoadProgress() const;
    engine::Ref<engine::Transform> Transform() const { return transform(); }

    void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                  const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    // Destroys the indicator's own object.
    void OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                const engine::Ref<SceneTransition>& transition) override;

protected:
    LoadingIndicator() = default;
    LoadingIndicator(const LoadingIndicator&) = default;
};

} // namespace VumoNavigation

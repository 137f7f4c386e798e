// The four transition hooks of a navigation, implemented by scene controllers, transitions and
// loading indicators; the scene navigator calls every hook through this interface. The controller
// argument is the previous scene's controller in the out phase and the next scene's in the in
// phase (either may be null); the transition is the phase's own.
#pragma once

#include "engine/core/Ref.h"

namespace VumoNavigation {

class SceneController;
class SceneTransition;

class ISceneTransitionObserver {
public:
    virtual ~ISceneTransitionObserver() = default;
    virtual void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                          const engine::Ref<SceneTransition>& transition) = 0;
    virtual void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                         const engine::Ref<SceneTransition>& transition) = 0;
    virtual void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                         const engine::Ref<SceneTransition>& transition) = 0;
    virtual void OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                        const engine::Ref<SceneTransition>& transition) = 0;
};

} // namespace VumoNavigation

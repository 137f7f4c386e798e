// IntroSceneController: the controller of a game's first scene, the one the shell opens. As soon
// as the intro has come in it moves on to its next scene (each game's own: set as the scene is
// built) behind two fades, or behind copies of its custom transition and loader when it has them.
// Each game keeps a type of its own on it (its registered name), adding what its intro does beside.
#pragma once

#include "games/kit/scene/Export.h"

#include "framework/core/Scenes/SceneReference.h"
#include "framework/presentation/Navigation/DelayableSceneController.h"

#include "engine/core/GameObject.h"

namespace GamesKit {

class GAMES_KIT_SCENE_API IntroSceneController : public VumoNavigation::DelayableSceneController {
public:
    using SceneReference = VumoCore::Scenes::SceneReference;

    SceneReference m_NextScene;
    // Templates; one without a scene transition (or loading indicator) counts as none.
    engine::Ref<engine::GameObject> m_CustomLoader;
    engine::Ref<engine::GameObject> m_CustomTransition;

    virtual const engine::Ref<engine::GameObject>& CustomLoader() const { return m_CustomLoader; }
    virtual void SetCustomLoader(engine::Ref<engine::GameObject> v) { m_CustomLoader = std::move(v); }
    virtual const engine::Ref<engine::GameObject>& CustomTransition() const { return m_CustomTransition; }
    virtual void SetCustomTransition(engine::Ref<engine::GameObject> v) { m_CustomTransition = std::move(v); }
    virtual const SceneReference& NextScene() const { return m_NextScene; }
    virtual void SetNextScene(SceneReference v) { m_NextScene = std::move(v); }
    virtual void Reset() {}
    virtual bool NavigateToNextScene() { return NavigateToScene(NextScene()); }
    // False, touching nothing, without a scene navigator or while it is not ready.
    virtual bool NavigateToScene(const SceneReference& sceneReference);

    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

} // namespace GamesKit

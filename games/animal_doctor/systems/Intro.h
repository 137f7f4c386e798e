// The intro's pieces: Intro installs the log hook and fixes the frame rate when it starts (and,
// once at app start, switches the engine's own analytics off); MainSceneStarter runs the interface
// controller's animal spawning; IntroSceneController moves on to its next scene as soon as its own
// transition in has finished, behind two fades or copies of its custom transition and loader.
#pragma once

#include "games/animal_doctor/Export.h"

#include "framework/core/Scenes/SceneReference.h"
#include "framework/presentation/Navigation/DelayableSceneController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Texture;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Intro : public engine::Component {
public:
    engine::Ref<engine::Texture> white;
    void Start() override;
    // No engine analytics, no performance reporting: the games' shared step, which the front door
    // registers to run before the first scene of the whole app.
    static void DisableEngineAnalytics();
};

class GAMES_ANIMAL_DOCTOR_API MainSceneStarter : public engine::Component {
public:
    void Start() override;
};

namespace PipkinContent {

class GAMES_ANIMAL_DOCTOR_API IntroSceneController : public VumoNavigation::DelayableSceneController {
public:
    using SceneReference = VumoCore::Scenes::SceneReference;

    SceneReference m_NextScene;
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
    virtual bool NavigateToScene(const SceneReference& scene);

    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

} // namespace PipkinContent

} // namespace Pawlo

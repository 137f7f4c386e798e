// SimpleFlowSceneController: the base of the shell's linear scenes: a scene that shows something
// and then moves on to one configured next scene, with a fade (or a custom transition and loading
// indicator copied from templates), optionally queueing the next scene's load as soon as it
// starts, and fades of the master volume.
#pragma once

#include "hosting/Export.h"

#include "framework/core/Scenes/SceneReference.h"
#include "framework/presentation/Navigation/DelayableSceneController.h"

#include "engine/core/GameObject.h"

namespace PipkinApp::Scenes {

class HOSTING_API SimpleFlowSceneController : public VumoNavigation::DelayableSceneController {
public:
    using SceneReference = VumoCore::Scenes::SceneReference;

    SceneReference m_NextScene;
    bool m_ShouldPreloadNextScene = true;
    // Templates; a template without the expected component counts as none.
    engine::Ref<engine::GameObject> m_CustomLoader;
    engine::Ref<engine::GameObject> m_CustomTransition;

    virtual const engine::Ref<engine::GameObject>& CustomLoader() const { return m_CustomLoader; }
    virtual void SetCustomLoader(engine::Ref<engine::GameObject> v) { m_CustomLoader = std::move(v); }
    virtual const engine::Ref<engine::GameObject>& CustomTransition() const { return m_CustomTransition; }
    virtual void SetCustomTransition(engine::Ref<engine::GameObject> v) { m_CustomTransition = std::move(v); }
    virtual const SceneReference& NextScene() const { return m_NextScene; }
    virtual void SetNextScene(SceneReference v) { m_NextScene = std::move(v); }
    virtual bool ShouldPreloadNextScene() const { return m_ShouldPreloadNextScene; }
    virtual void SetShouldPreloadNextScene(bool v) { m_ShouldPreloadNextScene = v; }

    virtual bool NavigateToNextScene();
    // False, changing nothing, without a scene navigator or while it is busy.
    virtual bool NavigateToScene(const SceneReference& scene);
    virtual void PreloadNextScene();

    static void FadeMasterVolumeIn(float duration = 1.0f);
    static void FadeMasterVolumeOut(float duration = 0.5f);

    void Start() override;

protected:
    SimpleFlowSceneController() = default;
    SimpleFlowSceneController(const SimpleFlowSceneController&) = default;
};

} // namespace PipkinApp::Scenes

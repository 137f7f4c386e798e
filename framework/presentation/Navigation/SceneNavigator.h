// SceneNavigator: every scene change of the app goes through it. Scenes load additively through
// a queue, one at a time; each loaded scene files its root SceneController here; and a navigation
// moves from the current scene to a target in fixed phases: the out-transition over the old
// scene, the wait for the target's load, the optional unload of the old scene, the activation of
// the new one, the wait until its controller is ready, and the in-transition over it. One
// navigation runs at a time (State Busy); State is Ready again just before the did-in hooks, so
// those may start the next navigation.
//
// A navigation never stays Busy for good: an empty target is refused at once, and a target whose
// load ends without its controller registering (or whose controller is gone) ends the navigation
// with the error "SceneNavigator : Scene \"...\" was loaded but did not register with
// SceneNavigator.", the old scene shown again and the navigation's elements destroyed.
//
// Leans on the engine's additive scene loads, object activation and destruction, the release of
// unused assets and routines, and on the scene map to turn references into scene paths.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/Scenes/SceneReference.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace VumoNavigation {

class LoadingIndicator;

class FRAMEWORK_PRESENTATION_API SceneNavigator : public engine::Component {
public:
    using SceneReference = VumoCore::Scenes::SceneReference;
    enum class States { Ready = 0, Busy = 1 };
    using SceneNavigatorEventHandler = engine::Delegate<void(engine::Ref<SceneController>)>;
    using TransitionEvent = engine::Event<engine::Ref<SceneController>, engine::Ref<SceneTransition>>;

    engine::Event<engine::Ref<SceneController>> OnWillNavigateToScene;
    engine::Event<engine::Ref<SceneController>> OnDidNavigateToScene;
    TransitionEvent OnSceneWillTransitionOut;
    TransitionEvent OnSceneDidTransitionOut;
    TransitionEvent OnSceneWillTransitionIn;
    TransitionEvent OnSceneDidTransitionIn;

    // The navigator, created on first read on its own object "SceneNavigator" kept across scene
    // loads; null once the app has started quitting.
    static engine::Ref<SceneNavigator> Instance();
    // The navigator when one exists; never creates one (for code that runs while objects go away).
    static engine::Ref<SceneNavigator> ExistingInstance() { return s_DidQuit ? nullptr : s_Instance; }

    States State() const { return m_State; }
    bool IsReady() const { return m_State == States::Ready; }
    bool IsBusy() const { return m_State == States::Busy; }
    const SceneReference& CurrentScene() const { return m_CurrentScene; }
    const SceneReference& PreviousScene() const { return m_PreviousScene; }
    // The target of the running or last navigation.
    const SceneReference& TargetScene() const { return m_TargetScene; }
    // Null when the current scene is empty or has no controller.
    engine::Ref<SceneController> CurrentSceneController() const;
    engine::Ref<engine::Transform> Transform() const { return transform(); }
    const std::shared_ptr<engine::AsyncOperation>& LoadOperation() const { return m_LoadOperation; }
    const SceneReference& LoadOperationScene() const { return m_LoadOperationScene; }

    // Starts a navigation and returns after its first step (Busy, the out phase's will-hooks
    // run). Refused (the given elements destroyed, a warning logged) for the empty reference, the
    // current scene, or while Busy. Null elements are replaced by empty ones.
    void NavigateToScene(const SceneReference& sceneReference, engine::Ref<SceneTransition> transitionOut,
                         engine::Ref<SceneTransition> transitionIn, engine::Ref<LoadingIndicator> progressIndicator,
                         bool unloadCurrentScene, bool unloadUnusedAssets);
    // Navigates when CanNavigateToScene; otherwise does nothing and the caller keeps the elements.
    bool TryNavigateToScene(const SceneReference& sceneReference, engine::Ref<SceneTransition> transitionOut,
                            engine::Ref<SceneTransition> transitionIn, engine::Ref<LoadingIndicator> progressIndicator,
                            bool unloadCurrentScene, bool unloadUnusedAssets);
    // Not empty, not the current scene, and not Busy.
    bool CanNavigateToScene(const SceneReference& sceneReference) const;

    // Queues an additive load (at the front with jumpQueue); nothing for a scene loaded or loading.
    void LoadScene(const SceneReference& sceneReference, bool jumpQueue = false);
    void CancelSceneLoad(const SceneReference& sceneReference);
    bool SceneIsLoaded(const SceneReference& sceneReference) const;
    bool SceneIsLoading(const SceneReference& sceneReference) const;
    bool SceneIsQueuedForLoading(const SceneReference& sceneReference) const;
    // 1 when loaded, the running load's progress when loading, else 0.
    float SceneLoadProgress(const SceneReference& sceneReference) const;
    float TargetSceneLoadProgress() const { return SceneLoadProgress(m_TargetScene); }
    // Destroys the scene's root (after its OnWillBeDestroyed) and optionally releases unused
    // assets; a routine may wait on the returned handle.
    engine::Coroutine UnloadScene(const SceneReference& sceneReference, bool unloadUnusedAssets = true);

    // Files the controller under the scene being loaded, else under the engine's active scene.
    void RegisterSceneController(const engine::Ref<SceneController>& sceneController);

    void Start() override;
    void OnApplicationQuit() override;

    // Back to the state of a fresh process (tests).
    static void ResetForTesting();

private:
    struct ReferenceHash {
        size_t operator()(const SceneReference& r) const { return std::hash<std::string>()(r.Guid()); }
    };
    struct Elements;

    static engine::Ref<SceneNavigator> CreateInstance();
    void RegisterSceneController(const engine::Ref<SceneController>& sceneController, SceneReference reference);
    SceneReference ShiftLoadQueue();
    engine::Routine RunLoadPump();
    engine::Routine RunLoadScene(SceneReference reference);
    engine::Routine RunNavigateToScene(SceneReference target, engine::Ref<SceneTransition> transitionOut,
                                       engine::Ref<SceneTransition> transitionIn,
                                       engine::Ref<LoadingIndicator> indicator, bool unloadCurrentScene,
                                       bool unloadUnusedAssets);
    engine::Routine RunTransitionOut(engine::Ref<SceneController> previous, Elements elements);
    engine::Routine RunTransitionIn(engine::Ref<SceneController> next, Elements elements);
    engine::Routine UnloadSceneAsync(SceneReference reference, bool unloadUnusedAssets);
    engine::Ref<SceneTransition> SetupTransition(engine::Ref<SceneTransition> transition,
                                                 SceneTransition::Directions direction);
    engine::Ref<LoadingIndicator> SetupLoadingIndicator(engine::Ref<LoadingIndicator> indicator);
    static void DestroyNavigationElements(const engine::Ref<SceneTransition>& transitionOut,
                                          const engine::Ref<SceneTransition>& transitionIn,
                                          const engine::Ref<LoadingIndicator>& indicator);
    bool TargetCanStillRegister(const SceneReference& target) const;

    static inline bool s_DidQuit = false;
    static inline engine::Ref<SceneNavigator> s_Instance;

    SceneReference m_CurrentScene;
    SceneReference m_PreviousScene;
    SceneReference m_TargetScene;
    std::shared_ptr<engine::AsyncOperation> m_LoadOperation;
    SceneReference m_LoadOperationScene;
    States m_State = States::Ready;
    std::vector<SceneReference> m_LoadQueue;
    std::unordered_map<SceneReference, engine::Ref<SceneController>, ReferenceHash> m_SceneControllers;
};

} // namespace VumoNavigation

// The scene navigator: the load queue and pump, controller registration, the navigation routine
// with its out and in phases, and unloading.
//
// [SECTION] Creation and queries
// [SECTION] Navigation
// [SECTION] Loading and unloading
// [SECTION] Registration
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "framework/presentation/Navigation/EmptyLoadProgressIndicator.h"
#include "framework/presentation/Navigation/EmptyTransition.h"
#include "framework/presentation/Navigation/LoadingIndicator.h"
#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Scenes/SceneMap.h"

#include <algorithm>

namespace VumoNavigation {

using engine::Ref;

// The three elements one navigation runs.
struct SceneNavigator::Elements {
    Ref<SceneTransition> out;
    Ref<SceneTransition> in;
    Ref<LoadingIndicator> indicator;
};

namespace {

std::string DidNotRegisterMessage(const VumoCore::Scenes::SceneReference& target) {
    return "SceneNavigator : Scene \"" + target.ScenePath() + "\" was loaded but did not register with SceneNavigator.";
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component && component->gameObjectPtr()) component->gameObjectPtr()->SetActive(active);
}

} // namespace

// [SECTION] Creation and queries ---------------------------------------------------------------------

Ref<SceneNavigator> SceneNavigator::Instance() {
    if (s_DidQuit) return nullptr;
    if (!s_Instance) s_Instance = CreateInstance();
    return s_Instance;
}

Ref<SceneNavigator> SceneNavigator::CreateInstance() {
    if (s_DidQuit) return nullptr;
    auto go = engine::GameObject::Create("SceneNavigator");
    auto navigator = go->AddComponent<SceneNavigator>();
    go->SetName("SceneNavigator");
    engine::Object::DontDestroyOnLoad(go);
    return navigator;
}

void SceneNavigator::ResetForTesting() {
    s_DidQuit = false;
    s_Instance = nullptr;
}

void SceneNavigator::OnApplicationQuit() { s_DidQuit = true; }

Ref<SceneController> SceneNavigator::CurrentSceneController() const {
    if (m_CurrentScene.IsEmpty()) return nullptr;
    auto it = m_SceneControllers.find(m_CurrentScene);
    return it == m_SceneControllers.end() ? Ref<SceneController>() : it->second;
}

bool SceneNavigator::CanNavigateToScene(const SceneReference& sceneReference) const {
    return !sceneReference.IsEmpty() && !(sceneReference == m_CurrentScene) && m_State != States::Busy;
}

// [SECTION] Navigation -------------------------------------------------------------------------------

void SceneNavigator::NavigateToScene(const SceneReference& sceneReference, Ref<SceneTransition> transitionOut,
                                     Ref<SceneTransition> transitionIn, Ref<LoadingIndicator> progressIndicator,
                                     bool unloadCurrentScene, bool unloadUnusedAssets) {
    if (!CanNavigateToScene(sceneReference)) {
        DestroyNavigationElements(transitionOut, transitionIn, progressIndicator);
        engine::Debug::LogWarning("SceneNavigator : NavigateToScene \"" + sceneReference.ScenePath() +
                                  "\" aborted because it is the current scene or a navigation is already in progress.");
        return;
    }
    StartCoroutine(RunNavigateToScene(sceneReference, std::move(transitionOut), std::move(transitionIn),
                                      std::move(progressIndicator), unloadCurrentScene, unloadUnusedAssets));
}

bool SceneNavigator::TryNavigateToScene(const SceneReference& sceneReference, Ref<SceneTransition> transitionOut,
                                        Ref<SceneTransition> transitionIn, Ref<LoadingIndicator> progressIndicator,
                                        bool unloadCurrentScene, bool unloadUnusedAssets) {
    if (!CanNavigateToScene(sceneReference)) return false;
    NavigateToScene(sceneReference, std::move(transitionOut), std::move(transitionIn), std::move(progressIndicator),
                    unloadCurrentScene, unloadUnusedAssets);
    return true;
}

Ref<SceneTransition> SceneNavigator::SetupTransition(Ref<SceneTransition> transition,
                                                     SceneTransition::Directions direction) {
    if (!transition) transition = EmptyTransition::Create();
    transition->SetDirection(direction);
    engine::GameObject* go = transition->gameObjectPtr();
    go->SetName(go->name() + SceneTransition::ToString(direction));
    go->SetActive(false);
    transition->transform()->SetParent(transform(), true);
    return transition;
}

Ref<LoadingIndicator> SceneNavigator::SetupLoadingIndicator(Ref<LoadingIndicator> indicator) {
    if (!indicator) indicator = EmptyLoadProgressIndicator::Create();
    indicator->gameObjectPtr()->SetActive(false);
    indicator->transform()->SetParent(transform(), true);
    return indicator;
}

void SceneNavigator::DestroyNavigationElements(const Ref<SceneTransition>& transitionOut,
                                               const Ref<SceneTransition>& transitionIn,
                                               const Ref<LoadingIndicator>& indicator) {
    if (transitionOut) engine::Object::Destroy(transitionOut->gameObject());
    if (transitionIn) engine::Object::Destroy(transitionIn->gameObject());
    if (indicator) engine::Object::Destroy(indicator->gameObject());
}

bool SceneNavigator::TargetCanStillRegister(const SceneReference& target) const {
    return SceneIsLoading(target) || SceneIsQueuedForLoading(target);
}

engine::Routine SceneNavigator::RunNavigateToScene(SceneReference target, Ref<SceneTransition> transitionOut,
                                                   Ref<SceneTransition> transitionIn, Ref<LoadingIndicator> indicator,
                                                   bool unloadCurrentScene, bool unloadUnusedAssets) {
    // 1. Busy; the target jumps the load queue; the elements are set up; the out phase runs.
    m_State = States::Busy;
    m_TargetScene = target;
    LoadScene(target, true);
    Elements elements;
    elements.in = SetupTransition(std::move(transitionIn), SceneTransition::Directions::In);
    elements.out = SetupTransition(std::move(transitionOut), SceneTransition::Directions::Out);
    elements.indicator = SetupLoadingIndicator(std::move(indicator));
    Ref<SceneController> previous = CurrentSceneController();
    const SceneReference savedCurrent = m_CurrentScene, savedPrevious = m_PreviousScene;
    co_await RunTransitionOut(previous, elements);

    // Ends a navigation that cannot complete: the old scene is shown again, nothing of the
    // navigation is left, and the navigator is Ready before the error is raised.
    auto fail = [&]() {
        if (savedCurrent.IsEmpty() || SceneIsLoaded(savedCurrent)) {
            m_CurrentScene = savedCurrent;
            m_PreviousScene = savedPrevious;
        } else {
            m_CurrentScene = SceneReference(); // the old scene was unloaded on the way
        }
        auto it = m_SceneControllers.find(target);
        if (it != m_SceneControllers.end() && !it->second) m_SceneControllers.erase(it);
        SetActive(previous, true);
        DestroyNavigationElements(elements.out, elements.in, elements.indicator);
        m_State = States::Ready;
        throw VumoCore::InvalidOperationException(DidNotRegisterMessage(target));
    };

    // 2. The target's load (first check at once). A load that ended without a registration will
    // never bring one.
    while (!SceneIsLoaded(target)) {
        if (!TargetCanStillRegister(target)) fail();
        co_await engine::NextFrame();
    }

    // 3. The target becomes current; the previous scene may be unloaded.
    m_PreviousScene = m_CurrentScene;
    m_CurrentScene = m_TargetScene;
    Ref<SceneController> next = CurrentSceneController();
    if (!next) fail();
    if (unloadCurrentScene && previous) {
        co_await UnloadSceneAsync(previous->Scene(), unloadUnusedAssets);
    }

    // 4. The next scene is switched on and awaited (first check at once).
    OnWillNavigateToScene.Invoke(next);
    SetActive(next, true);
    while (true) {
        if (!next) fail();
        if (next->IsReady()) break;
        co_await engine::NextFrame();
    }

    // 5. The next scene becomes the engine's active scene; the in phase runs.
    if (next->gameObjectPtr()) engine::SceneManager::SetActiveScene(next->gameObjectPtr()->scene());
    co_await RunTransitionIn(next, elements);

    // 6.
    OnDidNavigateToScene.Invoke(next);
}

engine::Routine SceneNavigator::RunTransitionOut(Ref<SceneController> previous, Elements elements) {
    const Ref<SceneTransition>& transition = elements.out;
    auto call = [&](ISceneTransitionObserver* o,
                    void (ISceneTransitionObserver::*hook)(const Ref<SceneController>&, const Ref<SceneTransition>&)) {
        (o->*hook)(previous, transition);
    };
    auto will = &ISceneTransitionObserver::OnSceneWillTransitionOut;
    auto did = &ISceneTransitionObserver::OnSceneDidTransitionOut;

    if (elements.out) call(elements.out.get(), will);
    if (elements.in) call(elements.in.get(), will);
    if (elements.indicator) call(elements.indicator.get(), will);
    if (previous) call(previous.get(), will);
    OnSceneWillTransitionOut.Invoke(previous, transition);

    if (elements.out) co_await elements.out->Run();

    OnSceneDidTransitionOut.Invoke(previous, transition);
    if (previous) call(previous.get(), did);
    if (elements.indicator) call(elements.indicator.get(), did);
    if (elements.in) call(elements.in.get(), did);
    if (elements.out) call(elements.out.get(), did);
}

engine::Routine SceneNavigator::RunTransitionIn(Ref<SceneController> next, Elements elements) {
    const Ref<SceneTransition>& transition = elements.in;
    auto call = [&](ISceneTransitionObserver* o,
                    void (ISceneTransitionObserver::*hook)(const Ref<SceneController>&, const Ref<SceneTransition>&)) {
        (o->*hook)(next, transition);
    };
    auto will = &ISceneTransitionObserver::OnSceneWillTransitionIn;
    auto did = &ISceneTransitionObserver::OnSceneDidTransitionIn;

    if (elements.in) call(elements.in.get(), will);
    if (elements.out) call(elements.out.get(), will);
    if (elements.indicator) call(elements.indicator.get(), will);
    if (next) call(next.get(), will);
    OnSceneWillTransitionIn.Invoke(next, transition);

    if (elements.in) co_await elements.in->Run();

    m_State = States::Ready;
    OnSceneDidTransitionIn.Invoke(next, transition);
    if (next) call(next.get(), did);
    if (elements.indicator) call(elements.indicator.get(), did);
    if (elements.out) call(elements.out.get(), did);
    if (elements.in) call(elements.in.get(), did);
}

// [SECTION] Loading and unloading --------------------------------------------------------------------

void SceneNavigator::Start() { StartCoroutine(RunLoadPump()); }

engine::Routine SceneNavigator::RunLoadPump() {
    while (enabled()) {
        if (!m_LoadQueue.empty()) {
            co_await RunLoadScene(ShiftLoadQueue());
        } else {
            co_await engine::NextFrame();
        }
    }
}

SceneNavigator::SceneReference SceneNavigator::ShiftLoadQueue() {
    SceneReference first = m_LoadQueue.front();
    m_LoadQueue.erase(m_LoadQueue.begin());
    return first;
}

engine::Routine SceneNavigator::RunLoadScene(SceneReference reference) {
    m_LoadOperationScene = reference;
    m_LoadOperation = engine::SceneManager::LoadSceneAsync(reference.ScenePath(), engine::LoadSceneMode::Additive);
    // An unknown scene gives no operation (the engine logs why); the load ends at once.
    while (m_LoadOperation && !m_LoadOperation->isDone()) co_await engine::NextFrame();
    m_LoadOperation = nullptr;
    m_LoadOperationScene = SceneReference();
}

void SceneNavigator::LoadScene(const SceneReference& sceneReference, bool jumpQueue) {
    if (sceneReference.IsEmpty() || SceneIsLoaded(sceneReference) || SceneIsLoading(sceneReference)) return;
    auto it = std::find(m_LoadQueue.begin(), m_LoadQueue.end(), sceneReference);
    if (jumpQueue) {
        if (it != m_LoadQueue.end()) m_LoadQueue.erase(it);
        m_LoadQueue.insert(m_LoadQueue.begin(), sceneReference);
    } else if (it == m_LoadQueue.end()) {
        m_LoadQueue.push_back(sceneReference);
    }
}

void SceneNavigator::CancelSceneLoad(const SceneReference& sceneReference) {
    auto it = std::find(m_LoadQueue.begin(), m_LoadQueue.end(), sceneReference);
    if (it != m_LoadQueue.end()) m_LoadQueue.erase(it);
}

bool SceneNavigator::SceneIsLoaded(const SceneReference& sceneReference) const {
    return !sceneReference.IsEmpty() && m_SceneControllers.count(sceneReference) > 0;
}

bool SceneNavigator::SceneIsLoading(const SceneReference& sceneReference) const {
    return !m_LoadOperationScene.IsEmpty() && sceneReference == m_LoadOperationScene;
}

bool SceneNavigator::SceneIsQueuedForLoading(const SceneReference& sceneReference) const {
    return std::find(m_LoadQueue.begin(), m_LoadQueue.end(), sceneReference) != m_LoadQueue.end();
}

float SceneNavigator::SceneLoadProgress(const SceneReference& sceneReference) const {
    if (SceneIsLoaded(sceneReference)) return 1.0f;
    if (SceneIsLoading(sceneReference) && m_LoadOperation) return m_LoadOperation->progress();
    return 0.0f;
}

engine::Coroutine SceneNavigator::UnloadScene(const SceneReference& sceneReference, bool unloadUnusedAssets) {
    return StartCoroutine(UnloadSceneAsync(sceneReference, unloadUnusedAssets));
}

engine::Routine SceneNavigator::UnloadSceneAsync(SceneReference reference, bool unloadUnusedAssets) {
    auto it = reference.IsEmpty() ? m_SceneControllers.end() : m_SceneControllers.find(reference);
    if (it != m_SceneControllers.end()) {
        Ref<SceneController> controller = it->second;
        if (controller) controller->OnWillBeDestroyed();
        m_SceneControllers.erase(reference);
        if (controller) engine::Object::Destroy(controller->gameObject());
        if (reference == m_CurrentScene) m_CurrentScene = SceneReference();
    }
    if (unloadUnusedAssets) {
        auto release = engine::Resources::UnloadUnusedAssets();
        co_await release;
    }
}

// [SECTION] Registration -----------------------------------------------------------------------------

void SceneNavigator::RegisterSceneController(const Ref<SceneController>& sceneController) {
    // A controller that registers during a load belongs to the scene being loaded; the scene map
    // is asked only otherwise.
    SceneReference reference = m_LoadOperationScene;
    if (reference.IsEmpty()) {
        reference = VumoCore::Scenes::SceneMap::GetSceneReference(engine::SceneManager::GetActiveScene().path());
    }
    RegisterSceneController(sceneController, std::move(reference));
}

void SceneNavigator::RegisterSceneController(const Ref<SceneController>& sceneController, SceneReference reference) {
    if (!sceneController) return;
    if (!m_LoadOperationScene.IsEmpty()) reference = m_LoadOperationScene;
    sceneController->SetScene(reference);
    // A scene that replaced the current one outside the navigator (a game's own background load,
    // even of the same scene again) finds the current scene's controller gone.
    bool currentGone = false;
    if (!m_CurrentScene.IsEmpty()) {
        auto current = m_SceneControllers.find(m_CurrentScene);
        currentGone = current == m_SceneControllers.end() || !current->second;
        if (currentGone && current != m_SceneControllers.end()) m_SceneControllers.erase(current);
    }
    m_SceneControllers.erase(reference);
    m_SceneControllers.emplace(reference, sceneController);
    if (!m_CurrentScene.IsEmpty() && (!currentGone || State() != States::Ready)) {
        // A scene loaded in the background waits hidden until a navigation shows it; one that
        // replaced a scene that is gone is the scene on screen, and becomes the current one.
        SetActive(sceneController, false);
        return;
    }
    m_CurrentScene = reference;
    sceneController->OnSceneWillTransitionIn(sceneController, nullptr);
    sceneController->OnSceneDidTransitionIn(sceneController, nullptr);
}

} // namespace VumoNavigation

namespace {
const bool kSceneNavigatorReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: scene navigator",
                                   [] { VumoNavigation::SceneNavigator::ResetForTesting(); });
} // namespace

// ProjectNavigator: the requests and their guards, the enter, leave, exit and error routines,
// the engine settings, the saved screen rotation, and the spinner.
//
// [SECTION] Singleton and state
// [SECTION] Requests
// [SECTION] Routines
// [SECTION] Engine settings and rotation
// [SECTION] Spinner
#include "hosting/project/ProjectNavigator.h"

#include "hosting/project/ProjectInfo.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Layout/LayoutComponent.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeOf.h"

namespace PipkinApp::Project {

using engine::Ref;
using PipkinApp::Content::ContentLoaderError;
using VumoNavigation::SceneNavigator;
using VumoNavigation::SceneTransition;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterProjectNavigator() { engine::TypeRegistry::Register<ProjectNavigator>(); }

namespace {

// The holder is allocated once and not freed, so static destruction at exit does not release the
// navigator through it.
Ref<ProjectNavigator>& HeldNavigator() {
    static auto* held = new Ref<ProjectNavigator>();
    return *held;
}

constexpr const char* kNavigateToContent = "NavigateToContent";
constexpr const char* kNavigateToProject = "NavigateToProject";
constexpr const char* kNavigateToError = "NavigateToError";

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Asks for the existing dispatcher, so switching touch does not create one; without a dispatcher
// the call does nothing.
void SetTouchEnabled(bool enabled) {
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->SetEnabled(enabled);
}

// A fresh, inactive copy of a transition template, named like it; null without a template or
// when the copy carries no transition (the navigation then uses empty ones).
Ref<SceneTransition> CopyTransition(const Ref<engine::GameObject>& original) {
    if (!original) return {};
    auto copy = engine::Object::Instantiate(original);
    if (!copy) return {};
    copy->SetName(original->name());
    copy->SetActive(false);
    auto transition = copy->GetComponent<SceneTransition>();
    // A copy without a transition is of no use to the caller, who gets only the null component, so
    // it is destroyed here rather than left behind in the scene.
    if (!transition) engine::Object::Destroy(copy);
    return transition;
}

void Navigate(const VumoCore::Scenes::SceneReference& scene, const Ref<engine::GameObject>& transition) {
    // The template is copied twice so that the two transitions of one navigation do not share an
    // object. Without a scene navigator nothing happens, and the wait that follows in the routines
    // returns at once.
    if (auto navigator = SceneNavigator::Instance())
        navigator->NavigateToScene(scene, CopyTransition(transition), CopyTransition(transition), nullptr, true, true);
}

// Shows its spinner once the next out-transition has covered the screen, and removes it when the
// in-transition after the loading (or transit) scene's own begins. Each handler removes itself;
// they hold the component weakly, so a spinner destroyed early leaves only handlers that do nothing.
class SpinnerVisibility : public engine::Component {
public:
    using Handler = SceneNavigator::TransitionEvent::Handler;

    // The handlers are kept in members because Remove needs the same handler that was given to
    // Add. This must run before the navigation starts, or the out-transition that shows the
    // spinner could be missed.
    void Watch(const Ref<SceneNavigator>& navigator) {
        m_Navigator = navigator;
        if (!navigator) return;
        engine::WeakRef<SpinnerVisibility> self(SelfRef<SpinnerVisibility>());
        m_DidOut = [self](Ref<VumoNavigation::SceneController>, Ref<SceneTransition>) {
            if (auto s = self.Lock()) s->DidTransitionOut();
        };
        m_WillIn = [self](Ref<VumoNavigation::SceneController>, Ref<SceneTransition>) {
            if (auto s = self.Lock()) s->WillTransitionIn();
        };
        m_DidIn = [self](Ref<VumoNavigation::SceneController>, Ref<SceneTransition>) {
            if (auto s = self.Lock()) s->DidTransitionIn();
        };
        navigator->OnSceneDidTransitionOut.Add(m_DidOut);
        navigator->OnSceneWillTransitionIn.Add(m_WillIn);
        navigator->OnSceneDidTransitionIn.Add(m_DidIn);
    }
    // Covers a spinner destroyed before its sequence is over. Some handlers may have removed
    // themselves by then, so Remove is also called for ones that are already gone.
    void OnDestroy() override {
        if (auto n = m_Navigator.Lock()) {
            n->OnSceneDidTransitionOut.Remove(m_DidOut);
            n->OnSceneWillTransitionIn.Remove(m_WillIn);
            n->OnSceneDidTransitionIn.Remove(m_DidIn);
        }
    }

private:
    void DidTransitionOut() {
        gameObject()->SetActive(true);
        if (auto n = m_Navigator.Lock()) n->OnSceneDidTransitionOut.Remove(m_DidOut);
    }
    // Runs for two in-transitions. The first belongs to the loading or transit scene and is
    // ignored, leaving the handler in place; the second finds m_Shutdown set and destroys the
    // spinner. That second one leads to the game, the home scene or, after a failed load, the
    // error scene.
    void WillTransitionIn() {
        if (!m_Shutdown) return;
        if (auto n = m_Navigator.Lock()) n->OnSceneWillTransitionIn.Remove(m_WillIn);
        engine::Object::Destroy(gameObject());
    }
    // The loading or transit scene is now fully shown, so the next in-transition to begin is the
    // one that ends the spinner.
    void DidTransitionIn() {
        m_Shutdown = true;
        if (auto n = m_Navigator.Lock()) n->OnSceneDidTransitionIn.Remove(m_DidIn);
    }

    engine::WeakRef<SceneNavigator> m_Navigator;
    Handler m_DidOut, m_WillIn, m_DidIn;
    bool m_Shutdown = false;
};

// An empty prefix matches nothing. UnloadContentScenes depends on this: a game without a folder
// path would otherwise match every loaded scene, the shell's included.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

const char* ToString(ProjectNavigatorState state) {
    switch (state) {
    case ProjectNavigatorState::Unknown: return "Unknown";
    case ProjectNavigatorState::Project: return "Project";
    case ProjectNavigatorState::NavigateToContent: return "NavigateToContent";
    case ProjectNavigatorState::Content: return "Content";
    case ProjectNavigatorState::NavigateToProject: return "NavigateToProject";
    case ProjectNavigatorState::NavigateToError: return "NavigateToError";
    case ProjectNavigatorState::Error: return "Error";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

// [SECTION] Singleton and state -------------------------------------------------------------------

Ref<ProjectNavigator> ProjectNavigator::Instance() {
    // Returns null during quit even if a navigator is still held, so that shutdown code cannot
    // create a new persistent object. ExistingInstance has no such check.
    if (engine::Application::isQuitting()) return {};
    auto& held = HeldNavigator();
    if (!held) {
        auto go = engine::GameObject::Create("ProjectNavigator");
        // The navigator drives the scene changes itself, so its object and the routines running on
        // it must outlive them.
        engine::Object::DontDestroyOnLoad(go);
        held = go->AddComponent<ProjectNavigator>();
    }
    return held;
}

Ref<ProjectNavigator> ProjectNavigator::ExistingInstance() { return HeldNavigator(); }

void ProjectNavigator::Init() {
    PipkinApp::Content::DynamicsManager::CreateDefaultDynamicsManager();
    PipkinApp::Content::Physics2DSettings::CreateDefaultPhysics2DSettings();
    PipkinApp::Content::TimeManager::CreateDefaultTimeManager();
    PipkinApp::Content::TagManager::CreateDefaultTagManager();
    auto navigator = Instance();
    if (!navigator) return;
    // Also clears an instance that existed before this call. A new navigator starts in Unknown,
    // which counts as busy, so requests are refused until the state becomes Project here.
    navigator->m_ContentInfo = {};
    navigator->m_State = ProjectNavigatorState::Project;
}

VumoUtils::CoroutineHelper& ProjectNavigator::Helper() {
    if (!m_CoroutineHelper) m_CoroutineHelper = std::make_unique<VumoUtils::CoroutineHelper>(this);
    return *m_CoroutineHelper;
}

bool ProjectNavigator::IsBusy() const {
    switch (m_State) {
    case ProjectNavigatorState::Unknown:
    case ProjectNavigatorState::NavigateToContent:
    case ProjectNavigatorState::NavigateToProject:
    case ProjectNavigatorState::NavigateToError: return true;
    default: break;
    }
    // A settled state is not enough: a scene change started by someone else also blocks requests.
    // ExistingInstance keeps this query from creating a scene navigator, and having none counts as
    // not busy.
    auto navigator = SceneNavigator::ExistingInstance();
    return navigator && navigator->IsBusy();
}

void ProjectNavigator::OnApplicationQuit() {
    // Routines stop first, so that none resumes and works on content that has just been released.
    if (m_CoroutineHelper) m_CoroutineHelper->StopAllCoroutines();
    if (m_ContentInfo) m_ContentInfo->ReleaseContent();
}

void ProjectNavigator::OnDestroy() {
    if (m_CoroutineHelper) m_CoroutineHelper->StopAllCoroutines();
    // Clears the holder only if it refers to this object, so destroying some other
    // ProjectNavigator leaves the held one in place.
    if (HeldNavigator().get() == this) HeldNavigator() = {};
}

void ProjectNavigator::ResetForTesting() { HeldNavigator() = {}; }

// [SECTION] Requests ------------------------------------------------------------------------------

bool ProjectNavigator::CanNavigateToContent(const Ref<ContentInfo>& contentInfo,
                                            bool isNavigationFromContentAuthorized) const {
    if (IsBusy()) return false;
    switch (m_State) {
    case ProjectNavigatorState::Project:
    case ProjectNavigatorState::Error: return true;
    case ProjectNavigatorState::Content:
        // Going straight from one game to another needs the caller's authorization and a
        // different, non-null game. Entering the current game again is refused here but allowed
        // from Error, which is how a failed load is retried.
        return isNavigationFromContentAuthorized && m_ContentInfo && contentInfo && contentInfo != m_ContentInfo;
    default: return false;
    }
}

void ProjectNavigator::NavigateToContent(const Ref<ContentInfo>& contentInfo, bool isNavigationFromContentAuthorized) {
    if (!CanNavigateToContent(contentInfo, isNavigationFromContentAuthorized))
        throw VumoCore::InvalidOperationException(std::string("Cannot navigate to content. Is Ready? ") +
                                                  TrueFalse(IsReady()) + " | Current State: " + ToString(m_State) +
                                                  " | Content Info: " + (contentInfo ? contentInfo->ToString() : ""));
    // Set before the routine starts, so a second request in the same frame already sees a busy
    // navigator and is refused.
    m_State = ProjectNavigatorState::NavigateToContent;
    Helper().StartCoroutine(kNavigateToContent, NavigateToContentImpl(contentInfo));
}

bool ProjectNavigator::TryNavigateToContent(const Ref<ContentInfo>& contentInfo,
                                            bool isNavigationFromContentAuthorized) {
    // The guard is checked here first, so a refused request returns false and does not reach the
    // throw in NavigateToContent.
    if (!CanNavigateToContent(contentInfo, isNavigationFromContentAuthorized)) return false;
    NavigateToContent(contentInfo, isNavigationFromContentAuthorized);
    return true;
}

bool ProjectNavigator::CanNavigateToProject() const {
    // Project is refused because there is nothing to leave. Error is accepted because the failed
    // game may still be held and has to be unloaded.
    return !IsBusy() && (m_State == ProjectNavigatorState::Content || m_State == ProjectNavigatorState::Error);
}

void ProjectNavigator::NavigateToProject() {
    if (!CanNavigateToProject())
        throw VumoCore::InvalidOperationException(
            std::string("Cannot navigate to project. Is Ready? ") + TrueFalse(IsReady()) + " | Current State: " +
            ToString(m_State) + " | Content Info: " + (m_ContentInfo ? m_ContentInfo->ToString() : ""));
    m_State = ProjectNavigatorState::NavigateToProject;
    Helper().StartCoroutine(kNavigateToProject, NavigateToProjectImpl());
}

bool ProjectNavigator::TryNavigateToProject() {
    if (!CanNavigateToProject()) return false;
    NavigateToProject();
    return true;
}

void ProjectNavigator::NavigateToError(ContentLoaderError errorType, std::string errorMessage) {
    // Replaces whatever state is set, as the entering routine calls this while still in
    // NavigateToContent. That routine must return right after the call, since the error routine
    // runs under its own key and takes over from there.
    m_State = ProjectNavigatorState::NavigateToError;
    Helper().StartCoroutine(kNavigateToError, NavigateToErrorImpl(errorType, std::move(errorMessage)));
}

// [SECTION] Routines ------------------------------------------------------------------------------

engine::Routine ProjectNavigator::WaitUntilSceneNavigatorIsReady() {
    // Checks before yielding, so a navigator that is already ready costs no frame. The callers
    // start a navigation just before, and depend on the scene navigator reporting busy from that
    // moment. A missing navigator ends the wait instead of blocking it for good.
    for (;;) {
        auto navigator = SceneNavigator::ExistingInstance();
        if (!navigator || navigator->IsReady()) co_return;
        co_await engine::NextFrame();
    }
}

engine::Routine ProjectNavigator::NavigateToContentImpl(Ref<ContentInfo> target) {
    auto navigator = SceneNavigator::Instance();
    if (!navigator) {
        m_ContentLoaderError = ContentLoaderError::UnknownError;
        engine::Debug::LogError("ProjectNavigator-> No SceneNavigator found!");
        NavigateToError(ContentLoaderError::UnknownError, "No SceneNavigator found.");
        co_return;
    }
    SetTouchEnabled(false);
    WillNavigateToContent.Invoke(target);
    auto info = ProjectInfo::Instance();
    // The progress callback holds a plain pointer, so the spinner does not keep the game alive.
    // This routine's own reference does, and later m_ContentInfo as well.
    ContentInfo* loading = target.get();
    CreateLoadingSpinner(info ? info->NavigateToContentLoadingSpinner() : nullptr, [loading] {
        // The cast drops the fraction. With 4 steps, step index 1 running and its item at 0.5, the
        // total is 0.25 + 0.125 = 0.375, shown as 37.
        return static_cast<int>(loading->LoadProgressReport().TotalProgress() * 100.0f);
    });
    Navigate(info ? info->NavigateToContentScene() : VumoCore::Scenes::SceneReference(),
             info ? info->NavigateToContentTransition() : nullptr);
    // The loading scene has to be in place before the previous game's scenes are unloaded below.
    co_await WaitUntilSceneNavigatorIsReady();

    // A held game here is either the one being switched from or one whose load failed. On a retry
    // it can be the target itself, which is then unloaded before it is loaded again.
    if (!m_ContentInfo) {
        auto unused = engine::Resources::UnloadUnusedAssets();
        if (unused) co_await unused;
    } else {
        co_await ExitFromContentImpl(m_ContentInfo);
    }

    // Assigned only after the exit above, because DeactivateContent unloads whatever m_ContentInfo
    // holds; set earlier, the new game would be unloaded in place of the old one.
    m_ContentInfo = target;
    // Must follow the exit, which discards saved rotation, and precede the load, so that the
    // values are those from before the game could change the screen.
    SaveScreenAutoRotationAndOrientation();
    // Also has to come after the exit, which pushes the shell's defaults and would overwrite the
    // game's settings.
    ApplyContentSettings(*target);

    co_await target->LoadContent(SelfRef<engine::Component>());

    m_ContentLoaderError = target->GetContentLoaderError();
    // On failure m_ContentInfo keeps the target and touch is still off; NavigateToErrorImpl turns
    // it on again. The asset scope has not been loaded at this point.
    if (m_ContentLoaderError != ContentLoaderError::None) {
        NavigateToError(m_ContentLoaderError, target->ContentLoaderErrorMessage());
        co_return;
    }

    // Loaded before the main scene so that the scope is there when the scene starts. It is
    // registered under the submodule name, the same key that ExitFromContentImpl unloads.
    VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope(target->SubmoduleName(), target->SubmodulePath());
    SetTouchEnabled(true);
    Navigate(target->MainScene(), info ? info->NavigateToContentTransition() : nullptr);
    co_await WaitUntilSceneNavigatorIsReady();
    // Stays in NavigateToContent until the scene is shown, which keeps other requests out. It
    // changes before the event, so handlers see Content and may make requests of their own.
    m_State = ProjectNavigatorState::Content;
    DidNavigateToContent.Invoke(target);
}

engine::Routine ProjectNavigator::NavigateToProjectImpl() {
    auto navigator = SceneNavigator::Instance();
    if (!navigator) co_return;
    // Kept in a local because m_ContentInfo is cleared before DidNavigateToProject, which still
    // has to name the game that was left.
    Ref<ContentInfo> left = m_ContentInfo;
    SetTouchEnabled(false);
    WillNavigateToProject.Invoke(left);
    auto info = ProjectInfo::Instance();
    // Leaving has no progress to report, so the null callback turns the spinner's progress text
    // off.
    CreateLoadingSpinner(info ? info->NavigateToProjectLoadingSpinner() : nullptr, nullptr);
    Navigate(info ? info->NavigateToProjectScene() : VumoCore::Scenes::SceneReference(),
             info ? info->NavigateToProjectTransition() : nullptr);
    co_await WaitUntilSceneNavigatorIsReady();

    // Waits for the transit scene first, so the game's scenes are not unloaded while still on
    // display. The game can be null after an entry that failed early; the exit then still restores
    // the default settings.
    co_await ExitFromContentImpl(left);

    VumoCore::Scenes::SceneReference mainScene = info ? info->MainScene() : VumoCore::Scenes::SceneReference();
    if (auto n = SceneNavigator::ExistingInstance()) n->LoadScene(mainScene);
    for (;;) {
        auto n = SceneNavigator::ExistingInstance();
        // Without the first two conditions the loop would never end when the scene navigator is
        // gone or no home scene is configured.
        if (!n || mainScene.IsEmpty() || n->SceneIsLoaded(mainScene)) break;
        co_await engine::NextFrame();
    }
    SetTouchEnabled(true);
    Navigate(mainScene, info ? info->NavigateToProjectTransition() : nullptr);
    co_await WaitUntilSceneNavigatorIsReady();
    // State and game are both settled before the event, so a handler can start the next entry from
    // Project.
    m_State = ProjectNavigatorState::Project;
    m_ContentInfo = {};
    DidNavigateToProject.Invoke(left);
}

engine::Routine ProjectNavigator::ExitContent() {
    Ref<ContentInfo> left = m_ContentInfo;
    // Raises the two exit events but not the NavigateToProject ones, since no navigation takes
    // place. The state is not checked or marked busy while this runs.
    if (left) co_await ExitFromContentImpl(left);
    m_State = ProjectNavigatorState::Project;
    m_ContentInfo = {};
}

engine::Routine ProjectNavigator::ExitFromContentImpl(Ref<ContentInfo> contentInfo) {
    WillExitFromContent.Invoke(contentInfo);
    // The game's own unload runs first, while its asset scope and scenes still exist.
    // DeactivateContent works on m_ContentInfo rather than the argument, so callers pass the held
    // game.
    co_await DeactivateContent();
    if (contentInfo) {
        VumoScopedAssetMaps::ScopedAssetMap::UnloadAssetScope(contentInfo->SubmoduleName());
        co_await UnloadContentScenes(contentInfo);
    }
    // The saved rotation is discarded, not written back; only the error route applies it. The next
    // entry saves fresh values.
    ClearScreenAutoRotationAndOrientation();
    DidExitFromContent.Invoke(contentInfo);
}

engine::Routine ProjectNavigator::DeactivateContent() {
    if (m_ContentInfo) {
        // The local reference keeps the game alive across the wait even if m_ContentInfo is
        // replaced meanwhile.
        auto current = m_ContentInfo;
        co_await current->UnloadContent(SelfRef<engine::Component>());
    }
    // Pushed after the unload, so changes made by the game's unload code are overwritten too. This
    // also runs when no game is held.
    ApplyDefaultSettings();
    co_await engine::NextFrame();
}

engine::Routine ProjectNavigator::UnloadContentScenes(Ref<ContentInfo> contentInfo) {
    const std::string folder = contentInfo->SubmodulePath();
    // Matching scenes are collected before any is unloaded, because unloading changes the set of
    // loaded scenes and each unload may span several frames.
    std::vector<engine::Scene> scenes;
    for (const auto& scene : engine::SceneManager::GetLoadedScenes())
        if (StartsWith(scene.path(), folder)) scenes.push_back(scene);
    for (const auto& scene : scenes) {
        VumoCore::Scenes::SceneReference reference;
        // A scene loaded from the game's folder may be unknown to the scene map. The failure is
        // logged and the reference stays empty, so the scene skips the navigator and is unloaded
        // directly below.
        try {
            reference = VumoCore::Scenes::SceneMap::GetSceneReference(scene.path());
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[ProjectNavigator] ") + e.what());
        }
        if (!reference.IsEmpty())
            if (auto navigator = SceneNavigator::ExistingInstance()) co_await navigator->UnloadScene(reference, true);
        // The engine's scene itself goes too, so that no empty scene of a left game stays loaded.
        if (scene.IsValid()) {
            // Reached only if the scene is still valid, as the navigator's unload may already have
            // removed it. The engine may return no operation, in which case there is nothing to
            // wait for.
            auto unload = engine::SceneManager::UnloadSceneAsync(scene);
            if (unload) co_await unload;
        }
    }
}

engine::Routine ProjectNavigator::NavigateToErrorImpl(ContentLoaderError errorType, std::string errorMessage) {
    // Entering turned touch off and a failed load did not turn it back on; the error scene needs
    // it for a retry or a return.
    SetTouchEnabled(true);
    Ref<ContentInfo> current = m_ContentInfo;
    const std::string kind = PipkinApp::Content::ToString(errorType);
    WillNavigateToError.Invoke(current, kind, errorMessage);
    auto info = ProjectInfo::Instance();
    Navigate(info ? info->NavigateToErrorScene() : VumoCore::Scenes::SceneReference(),
             info ? info->NavigateToErrorTransition() : nullptr);
    co_await WaitUntilSceneNavigatorIsReady();
    // Done once the error scene is up, so the screen does not turn while the transition runs. If
    // the entry failed before the rotation was saved, this changes nothing.
    ApplyScreenAutoRotationAndOrientation();
    m_State = ProjectNavigatorState::Error;
    DidNavigateToError.Invoke(current, kind, errorMessage);
}

// [SECTION] Engine settings and rotation --------------------------------------------------------

void ProjectNavigator::ApplyContentSettings(const ContentInfo& contentInfo) {
    // A part the game does not have is skipped, leaving in force the values already in the engine;
    // after a previous game's exit those are the shell's defaults.
    if (contentInfo.m_DynamicsManager) contentInfo.m_DynamicsManager->Push();
    if (contentInfo.m_Physics2DSettings) contentInfo.m_Physics2DSettings->Push();
    if (contentInfo.m_TimeManager) contentInfo.m_TimeManager->Push();
    if (contentInfo.m_TagManager) contentInfo.m_TagManager->Push();
}

void ProjectNavigator::ApplyDefaultSettings() {
    using namespace PipkinApp::Content;
    // Relies on Init having captured the defaults before any game pushed its own settings.
    if (auto d = DynamicsManager::DefaultDynamicsManager()) d->Push();
    if (auto d = Physics2DSettings::DefaultPhysics2DSettings()) d->Push();
    if (auto d = TimeManager::DefaultTimeManager()) d->Push();
    if (auto d = TagManager::DefaultTagManager()) d->Push();
}

void ProjectNavigator::SaveScreenAutoRotationAndOrientation() {
    using engine::Screen;
    // Overwrites an earlier save. The order of the flags must match the indices used in
    // ApplyScreenAutoRotationAndOrientation.
    m_ScreenAutoRotationQueue =
        std::array<bool, 4>{Screen::autorotateToPortrait(), Screen::autorotateToPortraitUpsideDown(),
                            Screen::autorotateToLandscapeLeft(), Screen::autorotateToLandscapeRight()};
    m_ScreenOrientation = Screen::orientation();
}

void ProjectNavigator::ApplyScreenAutoRotationAndOrientation() {
    if (!m_ScreenAutoRotationQueue) return;
    using engine::Screen;
    auto flags = *m_ScreenAutoRotationQueue;
    // Cleared so that one save is applied at most once. m_ScreenOrientation keeps its old value
    // and has meaning only while the flags are present.
    m_ScreenAutoRotationQueue.reset();
    Screen::SetAutorotateToPortrait(flags[0]);
    Screen::SetAutorotateToPortraitUpsideDown(flags[1]);
    Screen::SetAutorotateToLandscapeLeft(flags[2]);
    Screen::SetAutorotateToLandscapeRight(flags[3]);
    Screen::SetOrientation(m_ScreenOrientation);
}

void ProjectNavigator::ClearScreenAutoRotationAndOrientation() { m_ScreenAutoRotationQueue.reset(); }

// [SECTION] Spinner -------------------------------------------------------------------------------

Ref<LoadingSpinner> ProjectNavigator::CreateLoadingSpinner(const Ref<engine::GameObject>& spinnerTemplate,
                                                           std::function<int()> progress) {
    Ref<LoadingSpinner> spinner;
    if (spinnerTemplate) {
        auto copy = engine::Object::Instantiate(spinnerTemplate);
        if (copy) {
            // Keeps the copy hidden until SpinnerVisibility activates it after the out-transition.
            copy->SetActive(false);
            // The argument includes inactive objects, which is needed because the copy was just
            // deactivated.
            spinner = copy->GetComponentInChildren<LoadingSpinner>(true);
            if (!spinner) engine::Object::Destroy(copy);
        }
    }
    // The default spinner stands in for a missing template, a failed copy and a template that
    // carries no spinner component.
    if (!spinner) spinner = LoadingSpinner::Create();
    if (!spinner) return {};
    // Placed under the persistent navigator, the spinner survives the scene changes it is shown
    // across.
    spinner->transform()->SetParent(transform(), false);
    for (const auto& layout : spinner->GetComponentsInChildren<VumoLayout::LayoutComponent>(true))
        layout->ApplyOnUpdate = true;
    // Must be read before the next line moves the callback away, since a moved-from std::function
    // has an unspecified value.
    spinner->SetProgressTextEnabled(static_cast<bool>(progress));
    spinner->UpdateProgressImpl = std::move(progress);

    // Subscribed here, before the caller starts its navigation, so the next out-transition is the
    // one leading to the loading or transit scene.
    spinner->gameObject()->AddComponent<SpinnerVisibility>()->Watch(SceneNavigator::Instance());
    return spinner;
}

} // namespace PipkinApp::Project

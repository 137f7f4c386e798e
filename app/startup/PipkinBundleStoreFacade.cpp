/*
 * Moves between the app's scenes and opens shell flows for callers that hold no navigator of their
 * own. Scene changes run as coroutines on the shared coroutine runner, because they may have to
 * wait for the project navigator to leave a game or for the scene navigator to become ready.
 * Navigators are looked up again after each wait, since they may disappear meanwhile. After
 * inactivity, a one-time subscription to the scene navigator links the arrival at the title with
 * the flow opened there. Flows are opened only while the coordinator runner is idle.
 */
#include "app/startup/PipkinBundleStoreFacade.h"

#include "app/migration/BundleUserMigrationCoordinator.h"
#include "app/startup/CrossAppNavigation.h"

#include "hosting/project/ProjectNavigator.h"

#include "screens/core/CoroutineRunner.h"
#include "screens/core/RootViewController.h"

#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

namespace PipkinBundle::Store {

namespace {
using PipkinApp::Project::ProjectNavigator;
using VumoNavigation::SceneNavigator;

// A function-local static is built at the first call, so other static initializers can use it in
// any order. The pointer itself is on the heap and never deleted, so no destructor runs for it at
// exit.
std::shared_ptr<PipkinBundleStoreFacade>& Slot() {
    static auto* slot = new std::shared_ptr<PipkinBundleStoreFacade>();
    return *slot;
}

// Resetting the slot makes the next Instance() create a new facade; a caller still holding the old
// shared pointer keeps that one alive.
const bool kStoreFacadeReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                              "app: the store facade", [] { Slot().reset(); });
} // namespace

std::shared_ptr<PipkinBundleStoreFacade> PipkinBundleStoreFacade::Instance() {
    if (!Slot()) Slot() = Create<PipkinBundleStoreFacade>();
    return Slot();
}

void PipkinBundleStoreFacade::ResetInstance() { Slot().reset(); }

void PipkinBundleStoreFacade::RegisterServices() {
    StoreFacade::RegisterServices();
    auto root = RootViewController();
    auto object = root ? root->RootObject() : nullptr;
    if (!object) return;
    // Only the first camera found below the root is raised. With no root object or no camera, the
    // depths stay as they are.
    auto cameras = object->GetComponentsInChildren<engine::Camera>(true);
    if (!cameras.empty()) cameras.front()->SetDepth(10);
}

bool PipkinBundleStoreFacade::CanNavigateTo(const std::string& sceneGuid) {
    auto navigator = SceneNavigator::ExistingInstance();
    if (sceneGuid.empty() || !navigator) return false;
    const bool ok = navigator->CanNavigateToScene(VumoCore::Scenes::SceneReference(sceneGuid));
    auto project = ProjectNavigator::ExistingInstance();
    // With a game held, both navigators must agree; otherwise the scene navigator's answer stands
    // alone.
    if (project && project->GetContentInfo()) return ok && project->CanNavigateToProject();
    return ok;
}

// Only the GUID and the navigator's presence are checked here; a scene that can't be reached is
// refused later, inside the routine. The false argument means that a held game is left before the
// scene changes.
void PipkinBundleStoreFacade::NavigateTo(const std::string& sceneGuid) {
    if (sceneGuid.empty() || !SceneNavigator::ExistingInstance()) return;
    if (auto runner = VumoStore::CoroutineRunner::Instance()) runner->StartCoroutine(NavigateToAsync(sceneGuid, false));
}

void PipkinBundleStoreFacade::NavigateToAppTitle() {
    if (m_TitleSceneGuid.empty() || !SceneNavigator::ExistingInstance()) return;
    // A game still held is left once the title shows: its exit runs, but not the way to the menu.
    auto project = ProjectNavigator::ExistingInstance();
    const bool exitContent = project && project->GetContentInfo();
    if (project) project->SetState(PipkinApp::Project::ProjectNavigatorState::Project);
    if (auto runner = VumoStore::CoroutineRunner::Instance())
        runner->StartCoroutine(NavigateToAsync(m_TitleSceneGuid, exitContent));
}

// The GUID is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait. With exitContentAfter false, a held game is left first and
// the scene changes next; with true, the scene changes first and the game's exit runs last.
engine::Routine PipkinBundleStoreFacade::NavigateToAsync(std::string sceneGuid, bool exitContentAfter) {
    auto project = ProjectNavigator::ExistingInstance();
    if (project && project->GetContentInfo() && !exitContentAfter && project->CanNavigateToProject()) {
        project->NavigateToProject();
        // Waits frame by frame until the project navigator is idle. It is fetched anew after each
        // frame, and the loop also ends if it has gone.
        while (project && project->IsBusy()) {
            co_await engine::NextFrame();
            project = ProjectNavigator::ExistingInstance();
        }
    }
    auto navigator = SceneNavigator::ExistingInstance();
    if (!navigator) co_return;
    auto out = VumoNavigation::FadeTransition::Create();
    auto in = VumoNavigation::FadeTransition::Create();
    if (out) out->SetDirection(VumoNavigation::SceneTransition::Directions::Out);
    if (in) in->SetDirection(VumoNavigation::SceneTransition::Directions::In);
    // On a refusal the two fades are still this routine's to remove, so their objects are
    // destroyed here; otherwise they would be left behind unused.
    if (!navigator->TryNavigateToScene(VumoCore::Scenes::SceneReference(sceneGuid), out, in, nullptr, true, true)) {
        for (const auto& transition : {out, in})
            if (transition) engine::Object::Destroy(transition->gameObject());
        co_return;
    }
    // For a plain navigation the work ends once the scene change has started. To leave a game, the
    // routine waits until the navigator is ready again, so that the exit doesn't run under a
    // transition still in progress.
    if (!exitContentAfter) co_return;
    while ((navigator = SceneNavigator::ExistingInstance()) && !navigator->IsReady()) co_await engine::NextFrame();
    if (auto held = ProjectNavigator::ExistingInstance()) co_await held->ExitContent();
}

// Subscribes before navigating, so the arrival can't be missed. If the title can be reached, the
// handler runs when the navigation ends; if the title is already the current scene, no navigation
// will come and the handler is called directly.
void PipkinBundleStoreFacade::NavigateToSceneAfterSessionInactivity() {
    const std::string title = GetAppTitleGuid();
    auto navigator = SceneNavigator::ExistingInstance();
    // The flag stops a second timeout from adding the handler twice, which would open the flow
    // twice on one arrival.
    if (navigator && !m_InactivitySubscribed) {
        navigator->OnDidNavigateToScene.Add(this, &PipkinBundleStoreFacade::DidNavigateToSceneAfterSessionInactivity);
        m_InactivitySubscribed = true;
    }
    if (CanNavigateToAppTitle()) {
        NavigateToAppTitle();
        return;
    }
    if (navigator && navigator->CurrentScene().Guid() == title) DidNavigateToSceneAfterSessionInactivity(nullptr);
}

// Runs once per subscription: it removes itself and clears the flag, so the next inactivity can
// subscribe again. The controller isn't used, which is why the direct call may pass null.
void PipkinBundleStoreFacade::DidNavigateToSceneAfterSessionInactivity(
    const engine::Ref<VumoNavigation::SceneController>&) {
    if (auto navigator = SceneNavigator::ExistingInstance())
        navigator->OnDidNavigateToScene.Remove(this,
                                               &PipkinBundleStoreFacade::DidNavigateToSceneAfterSessionInactivity);
    m_InactivitySubscribed = false;
    OpenAndGoToPostOnboarding("Store Session Service", nullptr, nullptr);
}

engine::Action PipkinBundleStoreFacade::CloseWithoutAnimationThen(engine::Action then) {
    return CloseThen(std::move(then));
}

// A busy or open runner drops the request without queuing it, and completeAction is then not run.
// Otherwise the action is wrapped so that the screen is closed before it runs.
void PipkinBundleStoreFacade::OpenAndGoToBundleUserMigration(const std::string& context,
                                                             engine::Action completeAction) {
    auto runner = CoordinatorRunner();
    if (!runner || runner->IsBusyOrOpen()) return;
    auto flow = StoreFactory()->CreateCoordinator<VumoBundleUserMigration::BundleUserMigrationCoordinator>(context);
    flow->CompleteAction = CloseWithoutAnimationThen(std::move(completeAction));
    runner->RunNext(flow);
}

// Works like the migration flow, but the wrapped action hangs on the flow's CloseAction, so it
// belongs to closing the panel and not to completing a flow.
void PipkinBundleStoreFacade::OpenAndGotoCrossAppNavigation(const std::string& context, engine::Action closeAction) {
    auto runner = CoordinatorRunner();
    if (!runner || runner->IsBusyOrOpen()) return;
    auto flow = StoreFactory()->CreateCoordinator<CrossAppNavigation::CrossAppNavigationCoordinator>(context);
    flow->CloseAction = CloseWithoutAnimationThen(std::move(closeAction));
    runner->RunNext(flow);
}

} // namespace PipkinBundle::Store

// BackButtonController: the back key's three answers.
#include "hosting/project/BackButtonController.h"

#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Input.h"
#include "platform/Activity.h"

namespace PipkinApp::Project {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterBackButtonController() { engine::TypeRegistry::Register<BackButtonController>(); }

namespace {

// Polls the back key each frame and picks its answer from the project navigator's state.
// Instance() makes the component on first use and shares it through HeldController(), while the
// Quitting() flag, set by OnApplicationQuit, keeps a new object from being created during
// shutdown.
engine::Ref<BackButtonController>& HeldController() {
    static auto* held = new engine::Ref<BackButtonController>();
    return *held;
}
bool& Quitting() {
    static bool quitting = false;
    return quitting;
}
} // namespace

engine::Ref<BackButtonController> BackButtonController::Instance() {
    auto& held = HeldController();
    // While quitting this returns whatever is held, possibly nothing, so callers must test the
    // result.
    if (held || Quitting()) return held;
    auto go = engine::GameObject::Create("BackButtonController");
    engine::Object::DontDestroyOnLoad(go);
    held = go->AddComponent<BackButtonController>();
    return held;
}

void BackButtonController::Update() {
    if (!m_ShouldEnable || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    auto navigator = ProjectNavigator::ExistingInstance();
    if (!navigator) return;
    if (navigator->State() == ProjectNavigatorState::Project) {
        if (ProjectInfo::Instance() && ProjectOptions::IsStandalone())
            if (auto activity = platform::Activity::currentActivity()) activity->MoveTaskToBack();
        // Leaves in both kinds of build, so the home scene never tries to navigate to itself.
        return;
    }
    navigator->TryNavigateToProject();
}

void BackButtonController::OnApplicationQuit() { Quitting() = true; }

// Forgets the held controller without destroying its object.
void BackButtonController::ResetForTesting() {
    HeldController() = {};
    Quitting() = false;
}

} // namespace PipkinApp::Project

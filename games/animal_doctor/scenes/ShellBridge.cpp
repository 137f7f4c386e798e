// The animal doctor's entry and exit through the shell.
#include "games/animal_doctor/scenes/ShellBridge.h"

#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/systems/Game_Controller.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/GameContentInfos.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/TagManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"

namespace Pawlo {

namespace {

// Held inside a function so that the flag exists at its first use, even when that happens while
// other statics are still being set up.
bool& LeftThisVisit() {
    static bool left = false;
    return left;
}

// The constant is there for its initialiser, which registers the reset while the program's statics
// are set up. The reset clears the flag and both counters, so one run's counts do not reach the
// next.
const bool kBridgeReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                         "animal doctor shell bridge: left this visit", [] {
                                                             LeftThisVisit() = false;
                                                             ShellBridge::timesAsked = ShellBridge::timesLeft = 0;
                                                         });

// Everything the game kept alive, and every static, back.
void TearDown() {
    // The clean-up runs before the reset, so it still sees the statics as the game left them.
    Game_Controller::CleanUpGame();
    ResetStatics();
}

} // namespace

void ShellBridge::InstallContentHooks() {
    ContentInfo::willActivate = &ShellBridge::OnWillActivateContent;
    ContentInfo::didDeactivate = &ShellBridge::OnDidDeactivateContent;
}

// The old skin weights must be read before the new ones are set; the other way round, leaving
// would restore four bones instead of the host's setting. Each entry needs its own exit, since a
// second entry in a row would save the raised value.
void ShellBridge::OnWillActivateContent() {
    PipkinApp::Content::PortraitAppHelper::TransitionIntoPortraitApp();
    _PreviousSkinWeight = engine::QualitySettings::skinWeights();
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
}

void ShellBridge::OnDidDeactivateContent() {
    PipkinApp::Content::PortraitAppHelper::TransitionOutOfPortraitApp();
    TearDown();
    // Read after TearDown, so the saved setting must not be among the statics that ResetStatics
    // clears.
    engine::QualitySettings::SetSkinWeights(_PreviousSkinWeight);
}

void ShellBridge::BeginVisit() { LeftThisVisit() = false; }

// Two ways out. With a navigator in one of the three states below, the navigator decides and
// nothing is torn down here. Otherwise, also when a navigator exists in some other state, the game
// tears itself down and loads the first scene. Two taps in one visit without a navigator give
// timesAsked 2 and timesLeft 1.
bool ShellBridge::LeaveGame() {
    ++timesAsked;
    // Hosted: the navigator refuses while it is already on its way (a second home tap, the back
    // key in the same moment); the leave hook cleans up once the game is unloaded.
    using PipkinApp::Project::ProjectNavigatorState;
    auto nav = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    if (nav && (nav->State() == ProjectNavigatorState::Content || nav->State() == ProjectNavigatorState::Error ||
                nav->State() == ProjectNavigatorState::NavigateToProject)) {
        if (!nav->TryNavigateToProject()) return false;
        ++timesLeft;
        return true;
    }
    if (LeftThisVisit()) return false;
    // Set before the teardown, so an ask that arrives during it is refused. The flag stays set
    // until BeginVisit or the registered reset clears it.
    LeftThisVisit() = true;
    ++timesLeft;
    TearDown();
    const std::string& home = engine::Engine::firstScene();
    if (home.empty() || !engine::SceneManager::IsRegistered(home)) {
        engine::Debug::LogWarning("No home scene to return to from the animal doctor");
        // Still true without a home scene: the game has been torn down by now, so the leave did
        // happen.
        return true;
    }
    engine::SceneManager::LoadScene(home, engine::LoadSceneMode::Single);
    return true;
}

// [SECTION] The game's layer names -------------------------------------------------------------

std::vector<std::string> PipkinContent::LayerMask::Map() {
    // Answers an empty list when the content description or its tag manager is missing. The three
    // lookups below pass this list to the host's functions, so names and numbers follow the game's
    // own layers.
    auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Pawlo/ContentInfo");
    if (!info || !info->m_TagManager) return {};
    return info->m_TagManager->layers;
}

int PipkinContent::LayerMask::GetMask(const std::vector<std::string>& names) {
    return PipkinApp::Content::LayerMask::GetMask(Map(), names);
}

std::string PipkinContent::LayerMask::LayerToName(int layer) {
    return PipkinApp::Content::LayerMask::LayerToName(Map(), layer);
}

int PipkinContent::LayerMask::NameToLayer(const std::string& name) {
    return PipkinApp::Content::LayerMask::NameToLayer(Map(), name);
}

} // namespace Pawlo

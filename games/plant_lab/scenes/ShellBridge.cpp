// The plant lab's way back to the shell: hosted, the project navigator (which refuses by throwing
// when it is busy or not holding the game); opened on its own, hosting/project/GameExit.h (the
// app's first scene). The game's clean-up follows in the same step, only once the shell took over.
#include "games/plant_lab/scenes/ShellBridge.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "framework/core/WexoLocale/LocaleService.h"

#include "hosting/project/GameContentInfos.h"
#include "hosting/project/GameExit.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <exception>

namespace Gruvio {

namespace {

// Left by the first way out of a visit, open again as the next visit begins (not with the game's
// statics, which the way out itself puts back).
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("plant lab");
    return *exit;
}
bool g_LeftHosted = false;
// Whether this visit turned the screen upright (so that leaving turns back only what it turned).
bool _turnedUpright = false;

const bool kLeaveReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                        "plant lab shell bridge: left this visit", [] {
                                                            Exit().BeginVisit();
                                                            g_LeftHosted = false;
                                                        });

void CleanUp() {
    ++ShellBridge::timesLeft;
    // The navigator unloads the lab over the frames that follow; its statics go now.
    StaticObjectCleaner::Clean();
}

} // namespace

void ShellBridge::InstallContentHooks() {
    ContentInfo::didActivate = &ShellBridge::OnDidActivateContent;
    ContentInfo::didDeactivate = &ShellBridge::OnDidDeactivateContent;
}

void ShellBridge::OnDidActivateContent() {
    Wexo::Locale::LocaleService::Instance().Setup();
    _turnedUpright = turnsUpright;
    if (_turnedUpright) PipkinApp::Content::PortraitAppHelper::TransitionIntoPortraitApp();
    _PreviousSkinWeight = engine::QualitySettings::skinWeights();
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
}

void ShellBridge::OnDidDeactivateContent() {
    Wexo::Locale::LocaleService::Instance().Cleanup();
    if (_turnedUpright) PipkinApp::Content::PortraitAppHelper::TransitionOutOfPortraitApp();
    _turnedUpright = false;
    engine::QualitySettings::SetSkinWeights(_PreviousSkinWeight);
}

void ShellBridge::BeginVisit() {
    Exit().BeginVisit();
    g_LeftHosted = false;
    // Come in from the shell, the first plant the child meets greets (as a title scene would
    // have it).
    CharacterPlant::sayHelloOnSceneLoad = true;
}

bool ShellBridge::ShellBusy() {
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    return navigator && navigator->IsBusy();
}

bool ShellBridge::LeaveGame() {
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    if (!navigator || !navigator->GetContentInfo()) return Exit().Leave(&CleanUp);
    if (g_LeftHosted) return false;
    try {
        navigator->NavigateToProject();
    } catch (const std::exception& refused) {
        // Nothing is cleaned: the game plays on and may try again.
        engine::Debug::LogWarning(std::string("[ShellBridge] The shell would not take over: ") + refused.what());
        return false;
    }
    g_LeftHosted = true;
    CleanUp();
    return true;
}

} // namespace Gruvio

// The elements lab's way back to the shell (hosting/project/GameExit.h: the navigator, or the
// app's first scene), then the game's clean-up, in the same step.
#include "games/elements_lab/scenes/ShellBridge.h"

#include "games/elements_lab/scenes/LabController.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "hosting/project/GameContentInfos.h"
#include "hosting/project/GameExit.h"
#include "hosting/project/GlueComponents.h"
#include "hosting/project/PortraitAppHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"

#include "engine/io/ProcessState.h"

namespace Zintra {

namespace {

// Left by the first way out of a visit, open again as the next visit begins (not with the game's
// statics, which the way out itself puts back).
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("elements lab");
    return *exit;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "elements lab shell bridge: left this visit", [] { Exit().BeginVisit(); });

} // namespace

int ShellBridge::_PreviousSkinWeight = static_cast<int>(engine::SkinWeights::TwoBones);
int ShellBridge::_PreviousQualityIndex = 0;

void ShellBridge::InstallContentHooks() {
    ContentInfo::willActivate = &ShellBridge::OnWillActivateContent;
    ContentInfo::didDeactivate = &ShellBridge::OnDidDeactivateContent;
}

void ShellBridge::OnWillActivateContent() {
    PipkinApp::Content::PortraitAppHelper::TransitionIntoPortraitApp();
    _PreviousSkinWeight = static_cast<int>(engine::QualitySettings::skinWeights());
    _PreviousQualityIndex = engine::QualitySettings::GetQualityLevel();
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
    engine::QualitySettings::SetQualityLevel(kQualityIndex);
}

void ShellBridge::OnDidDeactivateContent() {
    PipkinApp::Content::PortraitAppHelper::TransitionOutOfPortraitApp();
    engine::QualitySettings::SetSkinWeights(static_cast<engine::SkinWeights>(_PreviousSkinWeight));
    engine::QualitySettings::SetQualityLevel(_PreviousQualityIndex);
}

void ShellBridge::BeginVisit() {
    Exit().BeginVisit();
    AudioManager::OpenForVisit();
}

void ShellBridge::AddSceneDirector(const engine::Ref<engine::GameObject>& host) {
    if (host) host->AddComponent<SceneDirector>();
}

void ShellBridge::InstallSceneDirector() {
    SceneSwitch::SetDirectorTarget() = [](const std::string& target) { SceneDirector::TargetScene() = target; };
}

bool ShellBridge::LeaveGame() {
    return Exit().Leave([] {
        ++ShellBridge::timesLeft;
        // The navigator unloads the lab over the frames that follow; the objects kept across
        // the game's scenes and its statics go now.
        LabController::DestroyDDOLObjects();
        LabController::CleanStaticObjects();
    });
}

} // namespace Zintra

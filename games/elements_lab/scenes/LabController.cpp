// LabController: the tools opened, the ways home and the clean-up on the way.
#include "games/elements_lab/scenes/LabController.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobCollider.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/ToolButton.h"
#include "games/elements_lab/physics/LogHandler.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Zintra {

namespace {
engine::Ref<LabController>& CurrentSlot() {
    static auto* slot = new engine::Ref<LabController>();
    return *slot;
}
int g_TimesCleaned = 0;
} // namespace

engine::Ref<LabController> LabController::Current() { return CurrentSlot(); }

void LabController::OnEnable() { CurrentSlot() = SelfRef<LabController>(); }

void LabController::OnDisable() {
    if (CurrentSlot().get() == this) CurrentSlot() = nullptr;
}

void LabController::OnDestroy() {
    // The buttons' events hold this controller: the pairs let go of each other.
    if (homeButton) homeButton->OnBackButton.Remove(this, &LabController::OnBackButton);
    homeButton = nullptr;
    for (const auto& tool : ToolButton::Instances())
        if (auto button = tool->GetComponent<STColliderButton>())
            button->OnSTColliderButtonRelease.Remove(this, &LabController::OnSTColliderButton);
}

void LabController::Awake() { engine::Application::SetTargetFrameRate(kTargetFrameRate); }

void LabController::Start() {
    LogHandler::Init();
    for (const auto& tool : ToolButton::Instances())
        if (auto button = tool->GetComponent<STColliderButton>())
            button->OnSTColliderButtonRelease.Add(this, &LabController::OnSTColliderButton);
    if (homeButton) {
        homeButton->OnBackButton.Add(this, &LabController::OnBackButton);
        // A tool opening switches the way home off with it.
        if (!switchOffBackButton)
            switchOffBackButton = [button = engine::WeakRef<BackButton>(homeButton)] {
                if (auto b = button.Lock()) b->SetActive(false);
            };
    }
    // The lab's own ambience loop, while the music preference lets it play.
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(false);
}

void LabController::Update() {
    if (m_Left) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackButton();
}

void LabController::OnSTColliderButton(STColliderButton& button) {
    auto go = button.gameObject();
    if (!go) return;
    auto blobCollider = go->GetComponent<BlobCollider>();
    auto tool = go->GetComponent<ToolButton>();
    if (!blobCollider || !tool) return;
    if (sceneSwitch && sceneSwitch->Faiding) return;
    // A finger that slid onto the button opens it only with the creature it carries.
    if (button.Rollover && !blobCollider->Hit) return;
    if (!sceneSwitch) {
        engine::Debug::LogWarning("[Lab] A tool button without the lab's scene switch opens nothing");
        return;
    }
    if (switchOffBackButton) switchOffBackButton();
    sceneSwitch->StartFaidOut(tool->SceneName, go->transform()->position());
    tool->Select();
    ++m_ToolsOpened;
}

void LabController::OnBackButton() { LeaveGame(); }

bool LabController::LeaveGame() {
    if (m_Left) return false;
    m_Left = true;
    return ShellBridge::LeaveGame();
}

void LabController::DestroyDDOLObjects() {
    AudioManager::CloseUntilNextVisit();
    if (AudioManager::Existing())
        if (auto go = AudioManager::audioManagerObject()) engine::Object::Destroy(go);
    if (auto ambience = RoomAmbience::instance())
        if (auto go = ambience->gameObject()) engine::Object::Destroy(go);
}

void LabController::CleanStaticObjects() {
    ++g_TimesCleaned;
    // The visit's progress is written while the record is still there: the statics' reset
    // forgets it, and the lab's own tracker, going with the scene, then has nothing to save.
    EvolutionTracker::SaveBeforeCleanUp();
    ResetStatics();
}

int LabController::TimesCleaned() { return g_TimesCleaned; }

} // namespace Zintra

// LabController: the ways home and the clean-up on the way.
#include "games/elements_lab/scenes/LabController.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/physics/LogHandler.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/scenes/HomeButton.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "engine/core/GameObject.h"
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
    // The button's press holds this controller: the pair lets go of each other.
    if (homeButton) homeButton->onPress = nullptr;
    homeButton = nullptr;
}

void LabController::Start() {
    LogHandler::Init();
    // The lab's own ambience loop, while the music preference lets it play.
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(false);
    if (homeButton) {
        auto self = SelfRef<LabController>();
        homeButton->onPress = [self] {
            if (self) self->LeaveGame();
        };
    }
}

void LabController::Update() {
    if (m_Left) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) LeaveGame();
}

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

// The pause handler: the settings re-read signal one second after each resume.
#include "games/animal_doctor/systems/PauseHandler.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Pawlo {

namespace {

// Each resume starts a named coroutine that waits and then raises the three settings events, and
// the static stop reaches it by that name through Instance; this registration drops listeners and
// pointer between visits.
const bool kPauseHandlerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "pause handler: events", [] {
        PauseHandler::MusicSettingChangeCallback.Clear();
        PauseHandler::CrossPromoSettingChangeCallback.Clear();
        PauseHandler::ForparentsSettingChangeCallback.Clear();
        PauseHandler::Instance = nullptr;
    });

} // namespace

void PauseHandler::Awake() { Instance = this; }

void PauseHandler::OnDestroy() {
    // A handler destroyed after another has awakened must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void PauseHandler::OnApplicationPause(bool paused) {
    // Started by name, because StopPending can only find it by that name. Earlier pending runs are
    // left alone, so each resume gets its own signal.
    if (!paused) StartCoroutine(kDoCallbacks, DoCallbacks(1.0f));
}

engine::Routine PauseHandler::DoCallbacks(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    MusicSettingChangeCallback.Invoke();
    CrossPromoSettingChangeCallback.Invoke();
    ForparentsSettingChangeCallback.Invoke();
}

void PauseHandler::StopPending() { StopCoroutine(kDoCallbacks); }

void PauseHandler::WillDisplayWexoNews(const std::string&) { StopPending(); }

void PauseHandler::StopPendingCallbacks() {
    if (Instance) Instance->StopPending();
}

} // namespace Pawlo

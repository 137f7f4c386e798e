// PauseHandler: one second after the app comes back from the background it tells the game that its
// settings may have changed, through three static events (the interface controller listens to the
// music one). Pausing does nothing; a second resume within the second adds its own signal; the Play
// button stops a pending one.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API PauseHandler : public engine::Component {
public:
    static constexpr const char* kDoCallbacks = "DoCallbacks";

    static inline engine::Event<> MusicSettingChangeCallback;
    static inline engine::Event<> CrossPromoSettingChangeCallback;
    static inline engine::Event<> ForparentsSettingChangeCallback;
    static inline PauseHandler* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    engine::Routine DoCallbacks(float waitTime);
    // Stops a pending re-read signal (the Play button, a news display).
    void StopPending();
    void WillDisplayWexoNews(const std::string& message);
    // Stops the live handler's pending signal, when there is a handler.
    static void StopPendingCallbacks();
};

} // namespace Pawlo

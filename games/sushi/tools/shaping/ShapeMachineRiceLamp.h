// ShapeMachineRiceLamp: the rice button's lamp on the shape machine's panel, one of two looks (lit,
// unlit) shown at a time. Lit at rest; while someone asks for rice (Prompt, renewed every frame:
// the machine asks whenever a step finds its box empty) it blinks, each look held for the next of
// its intervals in turn, the notification sounding each time it lights. When the asking stops it
// stays lit if lit, and else lights up as its current interval runs out.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Maroki {

class GAMES_SUSHI_API ShapeMachineRiceLamp {
public:
    engine::Ref<engine::GameObject> litLook, unlitLook;
    // How long each look holds while prompting, taken in turn (none: the lamp never blinks).
    std::vector<float> promptingInterval{0.35f, 0.35f};
    // Sounds as the lamp lights while prompting (none: silent).
    engine::Ref<SAEffect> notificationEffect;

    void Prompt() { _isPromptingDetector = true; }
    // Every frame, with the frame's time.
    void Tick(float deltaTime);
    void TurnOn();

    bool IsLit() const { return _isTurnedOn; }
    bool IsPrompting() const { return _isPrompting; }
    int notificationPlayId() const { return _notificationId; }
    int notifications() const { return _notifications; }

private:
    void TogglePrompt();
    void ShowLooks() const;

    bool _isPromptingDetector = false, _isPrompting = false, _isTurnedOn = true;
    float _promptingTimer = -1.0f;
    int _promptingCount = 0;
    int _notificationId = -1, _notifications = 0;
};

} // namespace Maroki

// ShapeMachineExtruderButtons: the lamps of the shape machine's two push buttons, each shown by one
// of two looks (lit, unlit). They go out as the machine falls asleep and light up as it wakes. While
// the machine is idle with food they blink in turn, one lit at a time, swapping once a second: at
// once the first time, and after the machine was busy (or asking) only once it has been idle for
// two seconds; any other mood lights both.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Maroki {

class GAMES_SUSHI_API ShapeMachineExtruderButtons {
public:
    static constexpr float ALTERNATE_INTERVAL = 1.0f;
    static constexpr float ALTERNATE_START_DELAY = 2.0f;

    struct Lamp {
        engine::Ref<engine::GameObject> onRenderer;
        engine::Ref<engine::GameObject> offRenderer;
    };
    std::vector<Lamp> buttons;

    void TurnOn();
    void TurnOff();
    // Lights one button alone (the others stay as they are).
    void TurnOnOne(int button) {
        if (button >= 0 && button < static_cast<int>(buttons.size())) Show(buttons[button], true);
    }
    // The machine's mood changed: falling asleep turns the lamps off, waking to food turns them on
    // (an extruder with lights leaves the waking to them).
    void SetState(bool waking, bool toSleeping);
    // Every frame at the station, with whether the machine is idle now.
    void OnStationUpdate(bool idle, float deltaTime);

    bool buttonsOn() const { return _buttonsOn; }
    // Whether the button's lit look shows (false for a button that is not there).
    bool IsLit(int button) const;

private:
    static void Show(const Lamp& lamp, bool on);

    int _alternateIndex = 0;
    float _alternateTimer = 0.0f;
    bool _buttonsOn = false;
    float _startAlternateDelay = 1.0f;
};

} // namespace Maroki

// BlobStatusData: the creature's status values, which the tool scenes raise (heat, motion, cold)
// or set (voltage) and which decay by themselves once per frame (Update; not scaled by the frame
// time). The creature controller owns one and keeps it across the lab's scenes.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobStatusData {
public:
    float Hotness = 0.0f;       // 0..100
    float Motion = 0.0f;        // 0..100
    float Coldness = 0.0f;      // 0..100
    float Voltage = 0.0f;       // 0..1
    float EffectVoltage = 0.0f; // 0..1, the storm look's voltage
    static constexpr float MotionCooling = 0.2f;
    static constexpr float ColdnessCooling = 0.2f;
    // The coldness from which a gas element is built with its snow colour.
    static constexpr float ColdnessLimit = 20.0f;
    // The effect voltage from which a gas element is built with its storm colour.
    static constexpr float VoltageLimit = 0.2f;
    bool Exploded = false;
    bool Frozzen = false;
    // The coldness held while frozen, and the one at which the freezer freezes the creature.
    static constexpr float FrezzLimit = 80.0f;

    static constexpr float HotnessCooling = 0.1f;

    // One frame's decay: each of heat, motion and (unless frozen) cold is capped at 100 and then,
    // when not exactly 0, drops by its cooling, a result below 0.01 becoming 0. Frozen, the
    // coldness is held at FrezzLimit. A value that is not a number counts as 0, an infinite heat as 100. The voltages
    // stay.
    void Update();
    // Every value to 0, both flags cleared.
    void Reset();
};

} // namespace Zintra

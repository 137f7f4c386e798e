// ShapeMachineHose: the rice hose. The one at the roll mat (interactWithShapeMachine off) has no
// chains and no physics: its rice button makes it go down through a hole in the counter, bob in a
// loop while the button is held, and come back up. A quarter into every loop it calls the callback
// it was started with (the button adds a rice layer). Pressed again while it comes up, it goes back
// down from the height it has reached. It travels along the restaurant's vertical (world y) from
// where it stood at set-up, by the roll tool's three curves (down, loop, up; each curve's value is
// the offset from that place, the loop's added to the down curve's last value).
//
// The shape machine's own hose (its chains, its end character and its squeezes) comes with the
// machine.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapeToolGUI.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <functional>

namespace Maroki {

class GAMES_SUSHI_API ShapeMachineHose : public ShapeToolGUI {
public:
    ShapeMachineHose() = default;
    ShapeMachineHose(const ShapeMachineHose& o)
        : ShapeToolGUI(o), interactWithShapeMachine(o.interactWithShapeMachine),
          spawnRiceThroughAnimationDownCurve(o.spawnRiceThroughAnimationDownCurve),
          spawnRiceThroughAnimationLoopCurve(o.spawnRiceThroughAnimationLoopCurve),
          spawnRiceThroughAnimationUpCurve(o.spawnRiceThroughAnimationUpCurve) {}

    bool interactWithShapeMachine = true;
    // The roll tool's ricePooperGoDownCurve, ricePooperDownLoopCurve and ricePooperGoUpCurve.
    engine::AnimationCurve spawnRiceThroughAnimationDownCurve;
    engine::AnimationCurve spawnRiceThroughAnimationLoopCurve;
    engine::AnimationCurve spawnRiceThroughAnimationUpCurve;

    using OnSpawnRice = std::function<void()>;
    // Starts going down (or back down from where it is coming up) and keeps the callback; nothing
    // changes while it is down or looping.
    void SpawnRiceStart(OnSpawnRice onSpawnRice);
    // The button is still held this frame: one more loop when the loop ends.
    void SpawnRiceUpdate(const OnSpawnRice& onSpawnRice);
    // Going down, looping or coming up.
    bool IsUsedByRollingTool() const;

    void Setup() override;
    void Tick() override;

    float downTime() const { return _spawnRiceDownTime; }
    float loopTime() const { return _spawnRiceLoopTime; }
    float upTime() const { return _spawnRiceUpTime; }

private:
    float _spawnRiceDownTime = -1.0f, _spawnRiceLoopTime = -1.0f, _spawnRiceUpTime = -1.0f;
    float _spawnRiceThroughAnimationDownDuration = 0.0f;
    float _spawnRiceThroughAnimationLoopDuration = 0.0f;
    float _spawnRiceThroughAnimationUpDuration = 0.0f;
    float _spawnRiceThroughAnimationDownEndHeight = 0.0f;
    bool _riceButtonHold = false;
    engine::Vector3 _spawnRiceOriginalPosition{0.0f};
    OnSpawnRice _onSpawnRiceDelegate;
};

} // namespace Maroki

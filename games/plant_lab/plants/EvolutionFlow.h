// EvolutionFlow: the evolution cut-scene's steps, stepped once after every frame. The plant builds
// up while the camera zooms in (zoomInTime), spits or farts out a seed (or, after 10 s without one,
// spits it anyway), the seed flies in and hovers until the child taps it, flies down into the dirt
// patch and waits (waitAfterFlyDown) before it opens, the evolved plant scales up out of it
// (plantScaleUpTime, after a 0.5 s pause); a type already unlocked fades back to the lab over 2 s, a
// new one waits a second for the jingle and hands over to the chart (Complete).
// The scene's parts hang on its hooks: the sounds by name, the seed's opening (trigger "open1" or
// "open2") and the chart's drop. A spawn type other than Spit or Fart, or a stepped state outside
// 0..8, is logged and ignored: the flow carries on as it was.
#pragma once

#include "games/plant_lab/Export.h"

#include <functional>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API EvolutionFlow {
public:
    enum class FlowState : int {
        None = 0,
        ZoomIn = 1,
        SeedSpawning = 2,
        SeedFlyingIn = 3,
        SeedIdle = 4,
        SeedFlyingDown = 5,
        PlantScaling = 6,
        FadeOut = 7,
        Complete = 8,
    };
    enum class EvoSeedSpawnType : int { Spit = 0, Fart = 1 };
    // The seed's looks (graphics A, B, C).
    enum class SeedType : int { A = 0, B = 1, C = 2 };

    static constexpr float WAIT_AFTER_ZOOM_TIME = 10.0f;
    static constexpr float FADE_OUT_TIME = 2.0f;
    static constexpr float WAIT_FOR_JINGLE_TIME = 1.0f;
    static constexpr float PAUSE_BEFORE_SCALING_UP_TIME = 0.5f;

    float zoomInTime = 2.5f;
    float waitAfterFlyDown = 1.3f;
    float plantScaleUpTime = 1.7f;
    // The three flight paths' times: spitting, farting, flying down.
    float spitSplineTime = 1.0f, fartSplineTime = 1.0f, flyDownSplineTime = 1.0f;

    std::function<void(const char*)> playSound;
    // The seed's open trigger ("open1" or "open2").
    std::function<void(const char*)> openSeed;
    // Whether the evolved type is already unlocked (a fade back), else it is new (the chart).
    std::function<bool()> evolvedIsUnlocked;
    std::function<void()> dropChart;
    // A draw in [0, 1) for the seed's opening.
    std::function<float()> random;

    // Starts the flow for a seed of that look; ignored unless the state is None.
    bool Evolve(SeedType seed);
    // Ignored while a seed exists, and (logged) for a raw type other than Spit 0 or Fart 1.
    bool OnSeedShouldSpawn(int spawnType);
    void SeedWasClicked();
    void SeedWasOpened();
    // One frame: the timer grows by dt (a bad dt counts as 0) and the state is stepped.
    void Step(float dt);
    // Steps the flow as if it were in the raw state (logged and ignored outside 0..8).
    bool StepAs(int rawState, float dt);

    bool IsEvolving() const { return _state != FlowState::None && _state != FlowState::SeedIdle; }
    bool CanEvolve() const { return (_state == FlowState::None || _state == FlowState::ZoomIn) && !_hasSeed; }
    bool HasSpawnedSeed() const { return _hasSeed; }
    bool IsWaitingForSeedSpawn() const { return _state != FlowState::SeedIdle && _state != FlowState::SeedFlyingDown; }
    bool inputLocked() const { return _lockInput; }
    FlowState state() const { return _state; }
    SeedType seed() const { return _seedType; }
    EvoSeedSpawnType spawnType() const { return _spawnType; }
    float stateTimer() const { return _stateTimer; }

private:
    void SetState(FlowState s);
    void Spawn(EvoSeedSpawnType type);
    void Sound(const char* name) const {
        if (playSound) playSound(name);
    }

    FlowState _state = FlowState::None;
    float _stateTimer = 0.0f;
    bool _hasSeed = false;
    bool _lockInput = false;
    bool _opened = false;
    SeedType _seedType = SeedType::A;
    EvoSeedSpawnType _spawnType = EvoSeedSpawnType::Spit;
};

} // namespace Gruvio

// WateringCan: the lab's can and the water in it. A full can pours for 10 s; it refills by itself
// over one real hour, also while the app is closed, through a time reference kept in the save
// (the moment the can is full again): half full 30 minutes after it was emptied, full after an
// hour. A reference more than an hour ahead (a clock turned back) gives an empty can, never a
// negative level. While pouring on a potted plant the plant gets the water (PottedPlant::Water).
// Drops from the cistern add to the level.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Gruvio {

class ApplicationDataManager;
class LiquidCondiment;
class PottedPlant;

// A finger takes the can by its body and carries it at the pots' front; held with its spout over a
// potted plant the can tips and pours on it; let go, it flies back to its place.
class GAMES_PLANT_LAB_API WateringCan : public UpdateManagedBehaviour,
                                        public ILateSetuppable,
                                        public ITickable,
                                        public ITouchReceiver {
public:
    static constexpr float MAX_WATER_LEVEL = 10.0f; // seconds of pouring from a full can
    static constexpr float HOURS_TO_FILL_TANK = 1.0f;

    // The save the time reference is read from and written to: the running game's (a visit that
    // came in through the title has a game manager made after the lab was built), else this one;
    // none in a bare scene.
    std::shared_ptr<ApplicationDataManager> data;
    std::shared_ptr<ApplicationDataManager> Data() const;
    // Water particles a second while pouring, and the water one hit gives is 1 / rate / this.
    float emissionRate = 20.0f;
    float wateringGrowThreshold = 2.0f;
    // Hooks filled by the scene: the pouring loop starts (true) and stops (false); the lab hub's
    // named sound at a place; each frame of pouring, at the spout.
    std::function<void(bool)> onPouring;
    std::function<void(const char*, engine::Vector3)> playSound;
    std::function<void(engine::Vector3)> whilePouring;
    // The potted plants the can pours on, the collider a finger takes it by, where the spout is in
    // the can's frame, the depth it is carried at and how high over the pot row a pour reaches.
    std::vector<engine::Ref<PottedPlant>> pottedPlants;
    engine::Ref<engine::Collider> touchCollider;
    engine::Vector3 spout{-0.5f, 0.42f, 0.0f};
    float carryDepth = -0.4f;
    float potRowHeight = 1.0f;
    // The water's sloshing surface inside the can (may be absent): held while a finger carries the
    // can, standing between liquidLow (nearly empty) and liquidHigh (full) with the level.
    engine::Ref<LiquidCondiment> liquid;
    engine::Vector3 liquidLow{0.0f, 0.12f, 0.0f}, liquidHigh{0.0f, 0.38f, 0.0f};
    // A pot is under the spout when within this much of it sideways.
    float pourReach = 0.4f;
    // The turn about the can's own z that tips the spout down to pour (degrees).
    float pourTilt = 35.0f;

    // The level at now for a reference: 1 once now is past it, else 1 - hours to it, 0 beyond an
    // hour.
    static float LevelAt(Timestamp::DateTime now, Timestamp::DateTime reference);
    // The reference that gives level at now.
    static Timestamp::DateTime ReferenceFor(float level, Timestamp::DateTime now);

    void LateSetup() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::WorkStation); }
    // At rest on its place, not carried nor flying home.
    bool idle() const { return !_touch && _returning >= 1.0f; }
    // The potted plant under the spout with one growing in it, or null.
    engine::Ref<PottedPlant> TargetUnder(engine::Vector3 spoutAt) const;

    float level() const { return _normalizedWaterLevel; }
    bool isWatering() const { return _isWatering; }
    Timestamp::DateTime timeReference() const { return _timeReference; }

    // Reads the reference from the save and the level from it.
    void UpdateWaterLevel(Timestamp::DateTime now);
    void UpdateWaterLevel() { UpdateWaterLevel(Timestamp::GameNow()); }
    // Writes the reference for the present level into the save's record.
    void SaveWaterLevel(Timestamp::DateTime now);
    void SaveWaterLevel() { SaveWaterLevel(Timestamp::GameNow()); }
    void AddWaterLevel(float delta);

    // Starts pouring on a pot's plant; refused with a level of 0.05 or less.
    bool StartWatering(const engine::Ref<PottedPlant>& plant);
    // Stops pouring and saves the level.
    void EndWatering();
    // One frame of pouring: the level drops by dt / 10 and the plant gets the particles' water;
    // running dry ends the pouring.
    void PourStep(float dt);
    // One water particle reached the plant.
    void OnWaterHit();

protected:
    void Destroy() override;

private:
    float _normalizedWaterLevel = 1.0f;
    Timestamp::DateTime _timeReference{};
    bool _isWatering = false;
    float _wateringTime = 0.0f;
    float _particleClock = 0.0f;
    engine::Ref<PottedPlant> _curWateringPlant;
    STTouchRef _touch;
    engine::Vector3 _home{0.0f};
    engine::Quaternion _homeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _releasePosition{0.0f};
    float _returning = 1.1f;
    bool _hasHome = false;
    void DragTick(float dt);
    void Release();
};

// Cistern: drips into the can on the shelf below it, one drop every 4 s, each 1/900 of a tank (so
// the drops alone fill the can in the hour), and sheds ten quick drops adding 0.3 when the plant
// smashes into the ceiling. Drops falling while the can is away add nothing.
class GAMES_PLANT_LAB_API Cistern : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    static constexpr float SECONDS_BETWEEN_DROPS = 4.0f;
    static constexpr int FRANTIC_DROPS_ON_CEIL_SMASH = 10;
    static constexpr float WATER_LEVEL_RAISE_ON_CEIL_SMASH = 0.3f;

    engine::Ref<WateringCan> can;
    // Whether the can stands on the shelf under the cistern (drops reach it only then).
    std::function<bool()> canIsHome;
    // The lab hub's drop sound at pitch; empty in a bare scene.
    std::function<void(float pitch)> playDrop;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    // One drop reached the can.
    void OnDropLanded();
    void CeilingSmashed();
    int burstDropsLeft() const { return _franticDripAmount; }

protected:
    void Destroy() override {}

private:
    float _burst[FRANTIC_DROPS_ON_CEIL_SMASH] = {};
    float _timeToNextDrop = 8.0f;
    int _franticDripAmount = 0;
    int _franticDripCollisionCount = 0;
    float _pitch = 1.0f;
    bool _isSet = false;
};

} // namespace Gruvio

// EvolutionManager: a station scene's evolution cut-scene, the scene-facing part of EvolutionFlow.
// A plant whose nurture effect evolves it (EvolutionHooks, filled here for every station) starts it:
// the camera zooms toward the plant, the plant builds up and spits (or farts) out a glowing seed,
// the seed flies up in front of it and hovers, pulsing, until the child taps it; it flies down to
// the plant's spot and bursts, and the evolved plant grows out there, made the save's current plant
// and saved. A type the save already had fades back to the station (2 s); a new one is unlocked and
// the chart scene opens on it. While the flow runs it takes every touch (the seed's tap aside).
// The flow may also run without a plant (the cross-breed station's special pair): the seed then
// comes from where the station spawns it, the camera is left to the station, and the seed comes
// down and the evolved plant grows at the landing spot the station gives.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/plants/EvolutionFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <functional>
#include <string>
#include <vector>

namespace Gruvio {

class CharacterPlant;
class WorkStationController;

class GAMES_PLANT_LAB_API EvolutionManager : public UpdateManagedBehaviour,
                                             public ISetuppable,
                                             public ITickable,
                                             public ITouchReceiver {
public:
    // The seed's tap reaches this far around its centre on screen (a share of the screen's height).
    static constexpr float kSeedTapRadius = 0.12f;
    // The seed's burst before the evolved plant shows, seconds.
    static constexpr float kSeedOpenTime = 0.3f;
    // A pulse while the seed hovers, seconds apart.
    static constexpr float kSeedHeartbeatRate = 1.0f;

    EvolutionFlow flow;
    engine::Ref<engine::Camera> camera;
    engine::Ref<WorkStationController> controller;
    // The seed (inactive until spawned).
    engine::Ref<engine::GameObject> seed;
    // How far the first zoom comes toward the plant, and where the seed hovers from the plant.
    engine::Vector3 zoomInOffset{0.0f, -0.2f, 2.2f};
    engine::Vector3 seedHoverOffset{0.0f, 2.0f, -1.2f};
    // Where the seed comes down and the evolved plant grows when the flow runs without a plant
    // (set before Evolve).
    engine::Vector3 landingSpot{0.0f};
    // Every sound the flow asked for, in order (the names of the general hub).
    std::vector<std::string> soundsPlayed;
    // Called once when a flow into a type the save already had has faded back (the station takes
    // its plant back).
    std::vector<std::function<void()>> fadeInComplete;

    // The running scene's manager, or null.
    static engine::Ref<EvolutionManager> Current();
    // Points the plant's evolution hooks at the running scene's manager.
    static void InstallHooks();

    // A null plant runs the flow without one (see above).
    bool Evolve(const engine::Ref<CharacterPlant>& plant, const EvolutionInfo& evolution);
    void OnSeedShouldSpawn(const engine::Ref<CharacterPlant>& plant, const engine::Vector3& at, int spawnType);
    void SeedWasClicked();
    // The evolved plant handed to the station (WorkStationController::ChangeCurrentPlantDueToEvolution);
    // answers the plant it made.
    engine::Ref<CharacterPlant> ChangeCurrentPlantDueToEvolution(int plantID);
    // The camera goes back to this position instead of where it was when the flow began.
    void SetOriginalCameraPositionOnZoomOut(const engine::Vector3& position);
    // The plant's spit and fart clips bring no seed out in this scene from now on.
    void DisableSeedSpawning() { _canSpawnSeed = false; }
    bool canSpawnSeed() const { return _canSpawnSeed; }
    // The running scene has a flow that takes seeds.
    static bool CanSpawnSeed();
    bool hasParentPlant() const { return _hasParent; }
    const EvolutionInfo& currentEvolution() const { return _evolution; }
    engine::Vector3 seedPosition() const;
    bool seedShown() const { return seed && seed->activeSelf(); }

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Cutscenes); }

protected:
    void Destroy() override;

private:
    void PlaySound(const char* name);
    void Reset();
    bool TouchIsOnSeed(const STTouchRef& touch) const;
    void MoveCamera(float t, const engine::Vector3& target);

    EvolutionInfo _evolution;
    engine::Ref<CharacterPlant> _plant;
    engine::Vector3 _returnPosition{0.0f};
    engine::Vector3 _spawnPosition{0.0f};
    engine::Vector3 _plantSpot{0.0f};
    float _plantScale = 1.0f;
    bool _evolvedWasUnlocked = false;
    bool _askedForSeed = false;
    bool _opening = false;
    float _openTimer = 0.0f;
    float _nextBeat = 0.0f;
    bool _jinglePlayed = false;
    bool _hasParent = false;
    bool _canSpawnSeed = true;
    bool _returnPositionSet = false;
    engine::Vector3 _returnPositionOnZoomOut{0.0f};
};

} // namespace Gruvio

// Spawner: brings a victim, or another object, into a room. Each spawner spawns when its room has
// switched in ("Switched Room"); a victim spawner also lets a new victim walk in some time after
// one has left the screen, once the ghost has listened for it. Which victim comes is the room's
// assignment, never the one that must not come now, nor one left out on low-memory devices.
// When nothing is spawned on a black screen, the spawner fades the screen back in.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Wispen {

class GAMES_GHOST_HOUSE_API Spawner : public Container {
public:
    std::vector<engine::Ref<engine::GameObject>> templates;
    bool spawnVictims = false;
    int spawnsBeforeSelfDestruct = 0;
    float successRate = 1.0f;
    bool handleFadeToClear = true;
    std::string spawnThisVictim;

    // How a victim's template is found by name (the game's scope: name + ".prefab").
    static inline std::function<engine::Ref<engine::GameObject>(const std::string&)> loadVictimTemplate;
    // Makes a freshly spawned victim walk in from a position (the victims fill it in).
    static inline std::function<bool(engine::GameObject&, engine::Vector3)> walkIn;
    // Whether the ghost is ready to listen for a newcomer (the ghost fills it in).
    static inline std::function<bool()> listenReady;

    void Start() override { myTransform = transform().get(); }
    void OnEnable() override;
    void OnDisable() override;

    void SpawnRegular();
    void IfNeedsToFadeIn();
    // The object made; null when nothing was spawned.
    engine::GameObject* Spawn(bool autoSpawn);
    void SpawnAuto(float delay);
    void DoTheAutoSpawn() { Spawn(true); }
    void SetWalkInChance(float chance) { walkInChance = chance; }
    float WalkInChance() const { return walkInChance; }

    // The victim a victim spawner proposes, redrawn while it may not come.
    std::string ChooseVictim() const;

private:
    engine::Routine SpawnAutoDelayed(float delay);
    engine::Ref<engine::GameObject> Create(const engine::Ref<engine::GameObject>& original) const;
    float walkInChance = 0.2f;
    float defaultWalkInChance = 0.2f;
};

} // namespace Wispen

// ToyManager: the lab's toys on the floor. It puts one mushroom of each size and two flowers at free
// random places on a first visit and keeps their places for the rest of the visit (a later lab
// scene re-creates the ones not yet used), lays the one ball, lets a footstep of the plant set off
// the first mushroom under it or else pick up the first idle flower within 2, and says which toy is
// closest to a tapped place. At most 20 mushrooms and 6 flowers lie on the floor. A wet plant's
// step may ask for a new toy there: after 1 s a small mushroom (0.8) or a flower, when the place
// is still free.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/SingleUpdateManagedBehaviour.h"
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Gruvio {

class CharacterPlant;
class Cistern;

class GAMES_PLANT_LAB_API ToyManager : public SingleUpdateManagedBehaviour<ToyManager>,
                                       public ISetuppable,
                                       public ITickable {
public:
    struct MushroomInfo {
        engine::Vector3 position{0.0f};
        ExplodingMushroom::Size size = ExplodingMushroom::Size::Small;
    };
    static constexpr int kMaxMushrooms = 20;
    static constexpr int kMaxFlowers = 6;
    // Flowers made up front, and the flowers laid on a first visit.
    static constexpr int kFlowerPoolStart = 3;
    static constexpr int kStartFlowers = 2;
    // Draws of the ball's place before the last is taken as it is: the clear stretch of an upright
    // view can be a fifth of the floor, which 64 draws all miss about once in ten million visits.
    static constexpr int kBallPlaceTries = 64;

    // The mushrooms left on the floor this visit, in the order of the live list; emptied when the
    // game is left.
    static std::vector<MushroomInfo> mushroomInfos;
    // The free flowers left on the floor this visit, in the order of the available list.
    static std::vector<engine::Vector3> flowerPositions;

    // The ranges of world x and z random toy places are drawn from.
    engine::Vector2 minMaxToySpawnX{-6.0f, 6.0f};
    engine::Vector2 minMaxToySpawnY{1.0f, 9.0f};
    // Hooks filled by the scene: a mushroom's object of a size (made under the scene root), the
    // floor's height under (x, z) (or false when nothing is there), a world place in the main
    // camera's view, and the lab hub's named sound at a place.
    std::function<engine::Ref<engine::GameObject>(ExplodingMushroom::Size)> makeMushroom;
    std::function<bool(float x, float z, engine::Vector3& hit)> floorAt;
    std::function<bool(engine::Vector3)> inView;
    std::function<void(const char*, engine::Vector3)> playSound;
    // A new flower's object (inactive, under the scene root), the ball's object at a place, and the
    // toys' puffs by name ("flower_pickup", "ball_hit", "mushroom explosion", "toy_appear") at a
    // place and strength.
    std::function<engine::Ref<engine::GameObject>()> makeFlower;
    std::function<engine::Ref<engine::GameObject>(engine::Vector3)> makeBall;
    std::function<void(const char*, engine::Vector3, float)> playParticles;
    // Whether the walking plant can get to a floor place (not behind a shelf); flowers are laid only
    // there. Empty: everywhere.
    std::function<bool(engine::Vector3)> reachable;
    // Whether a finger going for the ball at a place would land on what stands before it (the seed
    // packet, the plant on its spot) instead: the ball's random place is drawn again, at most 21
    // times, the last taken whatever. Empty: nothing hides it.
    std::function<bool(engine::Vector3)> hidesBall;
    // The world x range the ball's random place is drawn from (within the toys' own range).
    engine::Vector2 ballRangeX{-1e9f, 1e9f};
    // The ball's depth range at its random place (its far end at most the spawn range's), and the
    // deepest a new flower lies (nearer the plant's walk than the mushrooms may be).
    float ballMinDepth = 6.0f;
    float ballMaxDepth = 1e9f;
    float flowerMaxDepth = 1e9f;
    // The lab's cistern, which the plant sets dripping when it smashes into the ceiling.
    engine::Ref<Cistern> cistern;
    // The plant walking in the lab now (its footsteps are listened to), or null.
    std::function<engine::Ref<CharacterPlant>()> currentPlant;
    // The clear stretch in front of the plant's spot no random toy takes: |x| below the half width
    // and z below the depth.
    float clearHalfWidth = 3.0f;
    float clearDepth = 7.5f;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;

    // Adds a mushroom unless 20 lie there already; addToInfoList keeps its place for the visit.
    engine::Ref<ExplodingMushroom> AddMushroomAtPosition(engine::Vector3 position, ExplodingMushroom::Size size,
                                                         bool addToInfoList);
    // A free random place on the floor: at most 21 tries, the last taken whatever lies there.
    // With mustBeReachable the place is also one the plant can get to (tried the same way).
    engine::Vector3 GetRandomPositionOnTable(int attempt = 0, bool mustBeReachable = false);
    // Lays a flower unless 6 exist; addToInfoList keeps its place for the visit.
    engine::Ref<AttachingFlower> AddFlowerAtPosition(engine::Vector3 position, bool addToInfoList);
    // False closer than 2 units to a kept mushroom or flower.
    bool CanSpawnAt(engine::Vector3 position) const;
    // The first mushroom under a footstep in view explodes under the plant and is used up; else the
    // first idle flower within reach flies onto the plant, unless a finger holds the plant.
    void OnCharacterFootstep(engine::Vector3 footstep, const engine::Ref<CharacterPlant>& plant);
    // The closest mushroom, idle flower or the ball nearer than minDist (ties keep the earlier), or
    // null.
    engine::Ref<engine::GameObject> GetClosestToy(engine::Vector3 position, float minDist) const;
    // A wet plant's step asks for a toy there in 1 s (ignored while one is pending).
    void AddToyFromWetness(engine::Vector3 position);
    // A freed flower is forgotten.
    void FreeAttachingFlower(const engine::Ref<AttachingFlower>& flower);

    const std::vector<engine::Ref<ExplodingMushroom>>& mushrooms() const { return _instantiatedMushrooms; }
    const std::vector<engine::Ref<AttachingFlower>>& flowers() const { return _instantiatedFlowers; }
    const std::vector<engine::Ref<AttachingFlower>>& availableFlowers() const { return _availableFlowers; }
    const engine::Ref<engine::GameObject>& ball() const { return _ball; }
    std::size_t flowerPoolSize() const { return _flowerPool.size(); }
    float nextToySpawnDelay() const { return _nextToySpawnDelay; }

private:
    std::vector<engine::Ref<ExplodingMushroom>> _instantiatedMushrooms;
    std::vector<engine::Ref<AttachingFlower>> _instantiatedFlowers;
    std::vector<engine::Ref<AttachingFlower>> _availableFlowers;
    std::vector<engine::Ref<AttachingFlower>> _flowerPool;
    engine::Ref<engine::GameObject> _ball;
    float _nextToySpawnDelay = 0.0f;
    engine::Vector3 _nextToySpawnPosition{0.0f};
    float _setupTime = 0.0f;
    engine::Ref<AttachingFlower> TakeFlower();
    // The appear sound of a toy laid after the first half second in view; false when it is not heard.
    bool Appeared(engine::Vector3 at);
    engine::WeakRef<CharacterPlant> _listenedPlant;
};

} // namespace Gruvio

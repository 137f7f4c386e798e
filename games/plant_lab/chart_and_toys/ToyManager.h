// ToyManager: the lab's toys on the floor. It puts one mushroom of each size at free random places
// on a first visit and keeps their places for the rest of the visit (a later lab scene re-creates
// the ones not yet used), lets a footstep of the plant set off the first mushroom under it, and
// says which toy is closest to a tapped place. At most 20 mushrooms lie on the floor.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/SingleUpdateManagedBehaviour.h"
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

    // The mushrooms left on the floor this visit, in the order of the live list; emptied when the
    // game is left.
    static std::vector<MushroomInfo> mushroomInfos;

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
    engine::Vector3 GetRandomPositionOnTable(int attempt = 0);
    // False closer than 2 units to a kept mushroom.
    bool CanSpawnAt(engine::Vector3 position) const;
    // The first mushroom under a footstep in view explodes under the plant and is used up.
    void OnCharacterFootstep(engine::Vector3 footstep, const engine::Ref<CharacterPlant>& plant);
    // The closest mushroom nearer than minDist, or null.
    engine::Ref<engine::GameObject> GetClosestToy(engine::Vector3 position, float minDist) const;

    const std::vector<engine::Ref<ExplodingMushroom>>& mushrooms() const { return _instantiatedMushrooms; }

private:
    std::vector<engine::Ref<ExplodingMushroom>> _instantiatedMushrooms;
    engine::WeakRef<CharacterPlant> _listenedPlant;
};

} // namespace Gruvio

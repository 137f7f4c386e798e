// The undergrowth controller: creates undergrowth after checking space, ground and water, runs its
// grow-in and die-away tweens, and owns the pieces; the habitat spheres (ecosystem/BioSphere.h) ask
// it for every piece.
//
// It is also the registry of every food item on the map: it creates wild food and food the child
// drags out, shows food only in the zoom view, finds food around a point and caps the food lying
// around. The food lives a floor higher (ecosystem/); the registry's operations are defined there
// (ecosystem/FoodRegistry.cpp), so this floor only names the food types.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/SubFoilageInstance.h"
#include "games/nature/world/SubFoilageObject.h"

#include "games/nature/base/NatureEnums.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Feldra::Runtime::Nature {

class BioSphere;
class FoodGameObject;

class GAMES_NATURE_API SubFoilageController : public engine::Component {
public:
    SubFoilageController();
    // A copy (an instantiated template) takes the settings, never the records.
    SubFoilageController(const SubFoilageController& other);
    ~SubFoilageController() override;

    // The enabled controller, or null.
    static SubFoilageController* Instance();
    // Room an animal needs beside a solid piece.
    static constexpr float ANIMAL_SPAWN_RADIUS = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Steps the running tweens.
    void Update() override;

    void SetWorld(VegetationWorld* world) { nc = world; }
    VegetationWorld* World() const { return nc; }

    // A new piece at pos with scale, or null when it does not fit there.
    SubFoilageInstance* SpawnSubFoilage(const SubFoilageHabitat* habitat, std::shared_ptr<SubFoilageObject> obj,
                                        engine::Vector2 pos, float scale, bool useCollsion);
    // Destroys and frees the piece; OnRemoved hears of it first.
    void Remove(SubFoilageInstance* inst);
    // Told of every piece just before it is removed (the habitat spheres drop it from their lists).
    engine::Event<SubFoilageInstance*> OnRemoved;
    // How many pieces live.
    size_t Count() const { return owned.size(); }

    // Starts a tween of duration seconds over a piece's step (progress 0 to 1 in, go on out); the
    // step gets exactly 1 last. A false answer holds the tween one more frame before time
    // advances. The tweens of a removed piece end with it.
    void StartTween(SubFoilageInstance* owner, std::function<bool(float)> step, float duration);

    // The food registry.
    // Food templates, one per food kind (the scene fills them).
    std::vector<engine::Ref<FoodGameObject>> FoodPrefabs;
    int MaxFeedableFood = 15;
    // Every food item on the map, oldest first.
    std::vector<engine::Ref<FoodGameObject>> foodGameObjects;
    // Eating progress over the eating behaviour's lerp (read by the food being eaten).
    engine::AnimationCurve EateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Wild food grown by sphere bs at pos, or null when it does not fit there.
    engine::Ref<FoodGameObject> SpawnFood(const engine::Ref<FoodGameObject>& food, engine::Vector2 pos, BioSphere* bs,
                                          const SubFoilageHabitat* originHabitat);
    // Food the child drags out, under the finger from the start.
    engine::Ref<FoodGameObject> SpawnFeedFood(const engine::Ref<FoodGameObject>& food, engine::Vector2 pos);
    // The first template of the kind, or null.
    engine::Ref<FoodGameObject> GetFoodPrefab(FoodCategory cat) const;
    // The food whose circles meet the circle, in the collision index's order.
    std::vector<engine::Ref<FoodGameObject>> GetFoodInRadius(engine::Vector2 position, float radius) const;
    // Kills the oldest feedable food beyond MaxFeedableFood.
    void CheckFoodAmount();
    // Shows / hides every food item (the zoom view / the overview).
    void ActivateFood();
    void DeactivateFood();
    // Forgets a food item (it is being destroyed).
    void RemoveFood(FoodGameObject* fgo);

private:
    struct Tween {
        SubFoilageInstance* owner = nullptr;
        std::function<bool(float)> step;
        float duration = 0;
        float t = 0;
        bool done = false;
    };
    VegetationWorld* nc = nullptr;
    std::unordered_map<SubFoilageInstance*, std::unique_ptr<SubFoilageInstance>> owned;
    std::vector<std::unique_ptr<SubFoilageInstance>> graveyard;
    std::vector<Tween> tweens;
};

} // namespace Feldra::Runtime::Nature

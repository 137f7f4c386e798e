// AnimalController: the registry of the living animals. It is the one place an animal is created
// (a copy of its template with its collision circle, under the registry's transform) and where it
// is finally removed; it keeps every animal under the key of its collision entry, holds the global
// cap (a count equal to the cap still spawns, so the world can hold the cap plus one), answers the
// steering's collision and neighbourhood queries, switches all animals between their overview and
// close-up versions, and in the close-up view picks the animals nearest the camera that play their
// ambient sounds. It carries the settings every animal shares: shaders, curves, the thought
// bubble's model and pictures, growth durations and the hunger time.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/world/VegetationWorld.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
class Shader;
class Texture;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Camera {
class CameraController;
} // namespace Feldra::Runtime::Camera

namespace Feldra::Runtime::Nature {

class AnimalGameObject;
class AnimalObjectInstance;
class AnimalPopulationInstance;
class BioSphere;
class NatureController;

class GAMES_NATURE_API AnimalController : public GamesKit::Zuduze::SingleBehaviour<AnimalController> {
public:
    using AnimalSpawnedHandler = engine::Delegate<void(AnimalCategory)>;

    AnimalController();
    // A copy (an instantiated template) takes the settings, never the animals.
    AnimalController(const AnimalController& other);
    ~AnimalController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Radius of a new animal's collision circle and of its free-spot test.
    static constexpr float ANIMAL_SPAWN_RADIUS = 0.6f;

    // A new animal of the template at the map point (x, z) for the population and home, or null
    // when the cap is passed or the spot is taken. EmitPos is not used.
    AnimalObjectInstance* SpawnAnimal(engine::Vector2 position, const engine::Ref<engine::GameObject>& animal,
                                      AnimalPopulationInstance* popInst, BioSphere* bioSphere, engine::Vector3 EmitPos);
    // Takes the animal out of the registry, then destroys its record (it leaves its population,
    // its object goes, its circle is removed).
    void RemoveAnimal(AnimalObjectInstance* animalInst);

    // The mask an animal moves against: a flyer meets animals only, a walker also stems and solid
    // undergrowth.
    static int GetCollsionFilter(bool flying);
    bool TestCollision(engine::Vector2 position, float radius, bool flying) const;
    int TestAllCollisions(engine::Vector2 position, float radius, bool flying) const;
    // Counts of stems and of animals under the circle, the point first kept radius inside the map.
    int TestNatureCollision(engine::Vector2 position, float radius) const;
    int TestAnimalCollision(engine::Vector2 position, float radius) const;
    // The registered animals under the circle, in the index's order.
    std::vector<AnimalObjectInstance*> GetAnimalsInArea(engine::Vector2 position, float radius) const;
    // The action for every registered animal in key order; an animal removed by an earlier call of
    // the loop is skipped, never followed.
    void ForeachAnimal(const std::function<void(AnimalObjectInstance*)>& action);
    // Every animal shows its overview or close-up version (the world root's view switch).
    void ShowOverViewAnimals();
    void ShowZoomViewAnimals();

    // Whether the key is a registered animal of the population (the spheres' crowding count).
    bool BelongsTo(CollisionKey key, const AnimalPopulationInstance& popInst) const;
    // The polar or the variant look for a new animal (the spheres' spawn).
    void MakePolar(AnimalObjectInstance* animal);
    void MakeVariant(AnimalObjectInstance* animal);

    // How many animals are registered; the record of a key, or null.
    size_t AnimalCount() const { return animalRegister.size(); }
    AnimalObjectInstance* FindAnimal(CollisionKey key) const;

    // The ambient choice and step (Update's body in the close-up view; tests drive it).
    void AmbientStep(float dt);
    void ChooseAmbientLoops();

    // The island and camera the registry works on (Start takes the world root's and the camera
    // controller's; a test may hand them in).
    engine::Ref<NatureController> natureController;
    VegetationWorld* world = nullptr;
    engine::Ref<Camera::CameraController> cameraController;
    // Where the close-up camera stands (the camera controller's zoom view camera when empty).
    std::function<engine::Vector3()> ZoomCameraPosition;

    // Settings.
    int MaxGlobalAnimalPopulation = 35;
    float AnimalAmbientSoundRadius = 20;
    float AmbientSoundPeriod = 2;
    int MaxAmbientLoops = 5;
    engine::Ref<engine::Shader> AnimalShader;
    engine::Ref<engine::Shader> FadeAnimalShader;
    engine::Ref<engine::GameObject> TrailPrefab;
    engine::Ref<engine::Mesh> ThoughtModel;
    engine::Ref<engine::Texture> SurpriseTexture, AcornTexture, MushroomTexture, BlueBerryTexture, RedBerryTexture,
        FishTexture;
    float GrowDuration = 1.48f;
    float FullGrowDuration = 1.48f;
    engine::AnimationCurve GrowCurve;
    engine::AnimationCurve FullGrowCurve;
    float HungerTime = 30;

    // Raised after each spawn with the new animal's kind.
    engine::Event<AnimalCategory> OnAnimalSpawned;

    // State.
    engine::Transform* trans = nullptr;
    std::map<CollisionKey, std::shared_ptr<AnimalObjectInstance>> animalRegister;
    std::vector<engine::Ref<AnimalGameObject>> currentLoops;
    std::vector<engine::Ref<AnimalGameObject>> newLoops;
    float ambientTimer = 0;

private:
    engine::Vector3 ZoomCameraAt() const;
};

} // namespace Feldra::Runtime::Nature

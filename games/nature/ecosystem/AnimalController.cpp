// The animal registry: spawning and removal, the steering's collision and area queries, the view
// switch and the ambient choice.
//
// [SECTION] Life
// [SECTION] Queries
// [SECTION] Registry
// [SECTION] Ambient sound
#include "games/nature/ecosystem/AnimalController.h"

#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

// [SECTION] Life -----------------------------------------------------------------------------------

AnimalController::AnimalController() = default;

// Settings are copied one by one, so a new setting must be added here or instantiated copies
// silently get its default. The register, the sound loops, the timer, the spawn event and the
// links to world, island and camera are left at their defaults; Start finds the links again.
AnimalController::AnimalController(const AnimalController& other)
    : SingleBehaviour(other), MaxGlobalAnimalPopulation(other.MaxGlobalAnimalPopulation),
      AnimalAmbientSoundRadius(other.AnimalAmbientSoundRadius), AmbientSoundPeriod(other.AmbientSoundPeriod),
      MaxAmbientLoops(other.MaxAmbientLoops), AnimalShader(other.AnimalShader),
      FadeAnimalShader(other.FadeAnimalShader), TrailPrefab(other.TrailPrefab), ThoughtModel(other.ThoughtModel),
      SurpriseTexture(other.SurpriseTexture), AcornTexture(other.AcornTexture), MushroomTexture(other.MushroomTexture),
      BlueBerryTexture(other.BlueBerryTexture), RedBerryTexture(other.RedBerryTexture), FishTexture(other.FishTexture),
      GrowDuration(other.GrowDuration), FullGrowDuration(other.FullGrowDuration), GrowCurve(other.GrowCurve),
      FullGrowCurve(other.FullGrowCurve), HungerTime(other.HungerTime) {}

AnimalController::~AnimalController() = default;

// A plain pointer that owns nothing; SpawnAnimal only checks it before it parents the new animal.
void AnimalController::Awake() { trans = transform().get(); }

// Fills only the links that are still empty, so those handed in beforehand win. The island comes
// before the world because the world is taken from it. Without either, world stays null: the
// queries then report nothing and SpawnAnimal returns null.
void AnimalController::Start() {
    if (!natureController) {
        if (NatureController* root = NatureController::Instance())
            natureController =
                engine::Ref<NatureController>(std::static_pointer_cast<NatureController>(root->shared_from_this()));
    }
    if (!world && natureController) world = natureController->vegetationWorld();
    if (!cameraController) {
        if (Camera::CameraController* cameras = Camera::CameraController::Instance())
            cameraController = engine::Ref<Camera::CameraController>(
                std::static_pointer_cast<Camera::CameraController>(cameras->shared_from_this()));
    }
}

void AnimalController::OnDestroy() {
    currentLoops.clear();
    newLoops.clear();
    // The scene is unloading: the objects go with it and the map drops its entries itself, so the
    // records only leave the register.
    for (auto& [key, record] : animalRegister) {
        // The population is told while the record still exists, because it is handed a plain
        // pointer that the clear below makes invalid.
        if (record->PopulationInstance) record->PopulationInstance->RemoveAnimalRecord(record.get());
        record->Forget();
    }
    animalRegister.clear();
}

// [SECTION] Queries --------------------------------------------------------------------------------

int AnimalController::GetCollsionFilter(bool flying) {
    return flying ? VegetationMask::Animal
                  : (VegetationMask::TreeStem | VegetationMask::Animal | VegetationMask::SolidSubFoilage);
}

// Without a world this answers false, which a caller cannot tell from a free spot.
bool AnimalController::TestCollision(engine::Vector2 position, float radius, bool flying) const {
    return world && world->TestCollisionMasked(position, radius, GetCollsionFilter(flying));
}

// The circle is tested exactly where it is given; unlike the two counts below, it is not moved
// inside the map first.
int AnimalController::TestAllCollisions(engine::Vector2 position, float radius, bool flying) const {
    if (!world) return 0;
    return static_cast<int>(world->AllCollisionsMasked(position, radius, GetCollsionFilter(flying)).size());
}

namespace {

// The point kept radius inside the map (the centre for a radius over half of it).
engine::Vector2 InsideMap(engine::Vector2 p, float radius, float size) {
    // On a map of size 200 a radius of 20 moves (5, 190) to (20, 180), and a radius of 120 gives
    // (100, 100). The check has to come first, because std::clamp needs its lower bound to be no
    // greater than its upper one.
    if (radius * 2 > size) return {size * 0.5f, size * 0.5f};
    return {std::clamp(p.x, radius, size - radius), std::clamp(p.y, radius, size - radius)};
}

} // namespace

int AnimalController::TestNatureCollision(engine::Vector2 position, float radius) const {
    if (!world) return 0;
    const engine::Vector2 p = InsideMap(position, radius, world->Size());
    return static_cast<int>(world->AllCollisionsMasked(p, radius, VegetationMask::TreeStem).size());
}

int AnimalController::TestAnimalCollision(engine::Vector2 position, float radius) const {
    if (!world) return 0;
    const engine::Vector2 p = InsideMap(position, radius, world->Size());
    return static_cast<int>(world->AllCollisionsMasked(p, radius, VegetationMask::Animal).size());
}

// The register keeps ownership, so the returned pointer holds only until the animal is removed.
AnimalObjectInstance* AnimalController::FindAnimal(CollisionKey key) const {
    auto it = animalRegister.find(key);
    return it == animalRegister.end() ? nullptr : it->second.get();
}

std::vector<AnimalObjectInstance*> AnimalController::GetAnimalsInArea(engine::Vector2 position, float radius) const {
    std::vector<AnimalObjectInstance*> animals;
    if (!world) return animals;
    const engine::Vector2 p = InsideMap(position, radius, world->Size());
    // Keys from the index that have no registered animal are dropped, so the list can be shorter
    // than the count TestAnimalCollision gives for the same circle.
    for (CollisionKey key : world->AllCollisionsMasked(p, radius, VegetationMask::Animal))
        if (AnimalObjectInstance* animal = FindAnimal(key)) animals.push_back(animal);
    return animals;
}

void AnimalController::ForeachAnimal(const std::function<void(AnimalObjectInstance*)>& action) {
    if (!action) return;
    // The keys are copied first because the action may spawn or remove animals, and erasing the
    // current entry would break an iteration over the map itself. Animals added during the loop
    // are not in this list.
    std::vector<CollisionKey> keys;
    keys.reserve(animalRegister.size());
    for (const auto& [key, animal] : animalRegister) keys.push_back(key);
    for (CollisionKey key : keys) {
        // An animal an earlier call removed is gone from the map: skipped.
        auto it = animalRegister.find(key);
        if (it == animalRegister.end()) continue;
        // Shares ownership for the length of the call, so an action that removes its own animal
        // does not free the record it is working on.
        std::shared_ptr<AnimalObjectInstance> hold = it->second;
        action(hold.get());
    }
}

// [SECTION] Registry -------------------------------------------------------------------------------

AnimalObjectInstance* AnimalController::SpawnAnimal(engine::Vector2 position,
                                                    const engine::Ref<engine::GameObject>& animal,
                                                    AnimalPopulationInstance* popInst, BioSphere* bioSphere,
                                                    engine::Vector3 EmitPos) {
    (void)EmitPos;
    // A count equal to the cap still spawns: the world may hold the cap plus one animal.
    if (static_cast<int>(animalRegister.size()) > MaxGlobalAnimalPopulation) return nullptr;
    if (!world || !animal) return nullptr;
    // The scattered point replaces the requested one from here on: the test, the height, the
    // circle and the record all use it.
    const engine::Vector2 point = world->PosSafe2DWithScatter(position, ANIMAL_SPAWN_RADIUS);
    // The walker's mask is used for every template, so a flyer also needs a spot clear of stems
    // and solid undergrowth.
    if (TestCollision(point, ANIMAL_SPAWN_RADIUS, false)) return nullptr;
    const float height = world->GetDepth(point.x, point.y);
    const engine::Quaternion rotation = engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
    engine::Ref<engine::GameObject> copy =
        engine::Object::Instantiate(animal, engine::Vector3(point.x, height, point.y), rotation);
    if (!copy) return nullptr;
    if (trans) copy->transform()->SetParent(transform(), true);
    copy->SetActive(true);
    engine::Ref<AnimalGameObject> look = copy->GetComponent<AnimalGameObject>();
    // A template without the component gets one here, so the record and the spawn event below can
    // rely on `look`.
    if (!look) look = copy->AddComponent<AnimalGameObject>();
    int segmentId = 0;
    // The circle is placed only after the copy exists, so a failed instantiation leaves no circle
    // behind in the index. A key of 0 means the index refused it.
    const CollisionKey key = world->PlaceCollision(point, ANIMAL_SPAWN_RADIUS, VegetationMask::Animal, segmentId);
    if (key == 0) {
        // The index refused the circle: an animal without one could not be found again.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    auto record = std::make_shared<AnimalObjectInstance>(world, look, popInst, bioSphere, key, point);
    // The population learns of the animal before the register does, but its OnSpawn runs only
    // after both know it.
    if (popInst) popInst->AddAnimal(record.get());
    AnimalObjectInstance* spawned = record.get();
    // std::move is only a cast, so `record` still holds its value when PtrKey is read; ownership
    // passes in the assignment itself. The plain pointer taken above stays valid, because the
    // record does not change its address.
    animalRegister[record->PtrKey] = std::move(record);
    // From here on the animal can be found by its key, so the population and the event's listeners
    // may look it up.
    if (popInst) popInst->OnSpawn();
    OnAnimalSpawned.Invoke(look->AnimalCategory);
    return spawned;
}

// The pointer must still refer to a live record, since its key is read first. A record that is no
// longer registered, or whose key now belongs to another one, is ignored, so a second removal
// while the first is still destroying the record does nothing.
void AnimalController::RemoveAnimal(AnimalObjectInstance* animalInst) {
    if (!animalInst) return;
    auto it = animalRegister.find(animalInst->PtrKey);
    if (it == animalRegister.end() || it->second.get() != animalInst) return;
    // Held while it is destroyed: the map no longer has it.
    std::shared_ptr<AnimalObjectInstance> record = std::move(it->second);
    animalRegister.erase(it);
    // Comes before Destroy, so the population lets go of the animal while its record is still
    // whole.
    if (record->PopulationInstance) record->PopulationInstance->RemoveAnimalRecord(record.get());
    record->Destroy();
}

bool AnimalController::BelongsTo(CollisionKey key, const AnimalPopulationInstance& popInst) const {
    const AnimalObjectInstance* animal = FindAnimal(key);
    // Populations are compared by address, and an unknown key counts as not belonging.
    return animal && animal->PopulationInstance == &popInst;
}

void AnimalController::MakePolar(AnimalObjectInstance* animal) {
    if (animal) animal->MakePolar();
}

void AnimalController::MakeVariant(AnimalObjectInstance* animal) {
    if (animal) animal->MakeVariant();
}

void AnimalController::ShowOverViewAnimals() {
    ForeachAnimal([](AnimalObjectInstance* animal) { animal->ShowOverViewVersion(); });
}

void AnimalController::ShowZoomViewAnimals() {
    ForeachAnimal([](AnimalObjectInstance* animal) { animal->ShowZoomViewVersion(); });
}

// [SECTION] Ambient sound --------------------------------------------------------------------------

engine::Vector3 AnimalController::ZoomCameraAt() const {
    // A supplied function wins over the camera controller's zoom camera; with neither, distances
    // are measured from the origin.
    if (ZoomCameraPosition) return ZoomCameraPosition();
    if (cameraController && cameraController->zoomviewCamera)
        return cameraController->zoomviewCamera->transform()->position();
    return {0, 0, 0};
}

void AnimalController::Update() {
    // Outside the close-up view the timer stands still and the chosen animals are kept, so the
    // choice resumes where it stopped.
    if (!natureController || natureController->ViewMode != NatureViewMode::ZoomView) return;
    AmbientStep(engine::Time::deltaTime());
}

void AnimalController::AmbientStep(float dt) {
    ambientTimer -= dt;
    // The timer starts at 0, so the first step with a positive dt chooses at once. The step that
    // chooses plays no audio update, and the timer restarts at the full period without carrying
    // over the overshoot.
    if (ambientTimer < 0) {
        ChooseAmbientLoops();
        ambientTimer = AmbientSoundPeriod;
        return;
    }
    // A copy: an animal's step may end the animal; one that is gone is skipped.
    const auto loops = currentLoops;
    for (const auto& animal : loops)
        if (animal) animal->UpdateAudio();
}

namespace {

// Where the steering has the animal (its object's position without a behaviour).
engine::Vector3 SteeringPosition(const AnimalGameObject& animal) {
    // The behaviour's position is preferred, as it may differ from where the object is drawn.
    if (animal.animalBehaviour) return animal.animalBehaviour->MovementPosition();
    return animal.transform()->position();
}

} // namespace

void AnimalController::ChooseAmbientLoops() {
    const engine::Vector3 camera = ZoomCameraAt();
    struct Candidate {
        float distance;
        engine::Ref<AnimalGameObject> animal;
    };
    std::vector<Candidate> candidates;
    for (const auto& [key, record] : animalRegister) {
        if (!record || !record->animalGameObject) continue;
        // The distance is measured in three dimensions, so the camera's height uses up part of the
        // radius: 15 above the animals, a radius of 20 reaches only about 13 along the ground.
        const float d = glm::length(SteeringPosition(*record->animalGameObject) - camera);
        if (d < AnimalAmbientSoundRadius) candidates.push_back({d, record->animalGameObject});
    }
    // Animals at equal distance come out in no fixed order, since std::sort is not stable.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    newLoops.clear();
    // One more than the setting is taken: 5 allows six animals and 0 allows one. Negative results
    // become 0 before the cast, which would otherwise turn them into a huge count.
    const size_t most = static_cast<size_t>(std::max(0, MaxAmbientLoops + 1));
    for (size_t i = 0; i < candidates.size() && i < most; ++i) newLoops.push_back(candidates[i].animal);
    // Replaces the whole choice, so an animal that dropped out gets no further audio updates from
    // AmbientStep.
    currentLoops = newLoops;
}

} // namespace Feldra::Runtime::Nature

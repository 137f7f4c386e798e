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
#include "games/nature/world/NatureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

// [SECTION] Life -----------------------------------------------------------------------------------

AnimalController::AnimalController() = default;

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

void AnimalController::Awake() { trans = transform().get(); }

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
    animalRegister.clear();
}

// [SECTION] Queries --------------------------------------------------------------------------------

int AnimalController::GetCollsionFilter(bool flying) {
    return flying ? VegetationMask::Animal
                  : (VegetationMask::TreeStem | VegetationMask::Animal | VegetationMask::SolidSubFoilage);
}

bool AnimalController::TestCollision(engine::Vector2 position, float radius, bool flying) const {
    return world && world->TestCollisionMasked(position, radius, GetCollsionFilter(flying));
}

int AnimalController::TestAllCollisions(engine::Vector2 position, float radius, bool flying) const {
    if (!world) return 0;
    return static_cast<int>(world->AllCollisionsMasked(position, radius, GetCollsionFilter(flying)).size());
}

namespace {

// The point kept radius inside the map (the centre for a radius over half of it).
engine::Vector2 InsideMap(engine::Vector2 p, float radius, float size) {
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

AnimalObjectInstance* AnimalController::FindAnimal(CollisionKey key) const {
    auto it = animalRegister.find(key);
    return it == animalRegister.end() ? nullptr : it->second.get();
}

std::vector<AnimalObjectInstance*> AnimalController::GetAnimalsInArea(engine::Vector2 position, float radius) const {
    std::vector<AnimalObjectInstance*> animals;
    if (!world) return animals;
    const engine::Vector2 p = InsideMap(position, radius, world->Size());
    for (CollisionKey key : world->AllCollisionsMasked(p, radius, VegetationMask::Animal))
        if (AnimalObjectInstance* animal = FindAnimal(key)) animals.push_back(animal);
    return animals;
}

void AnimalController::ForeachAnimal(const std::function<void(AnimalObjectInstance*)>& action) {
    if (!action) return;
    std::vector<CollisionKey> keys;
    keys.reserve(animalRegister.size());
    for (const auto& [key, animal] : animalRegister) keys.push_back(key);
    for (CollisionKey key : keys) {
        // An animal an earlier call removed is gone from the map: skipped.
        auto it = animalRegister.find(key);
        if (it == animalRegister.end()) continue;
        std::shared_ptr<AnimalObjectInstance> hold = it->second;
        action(hold.get());
    }
}

// [SECTION] Registry -------------------------------------------------------------------------------

AnimalObjectInstance* AnimalController::SpawnAnimal(engine::Vector2, const engine::Ref<engine::GameObject>&,
                                                    AnimalPopulationInstance*, BioSphere*, engine::Vector3) {
    return nullptr;
}

void AnimalController::RemoveAnimal(AnimalObjectInstance*) {}

bool AnimalController::BelongsTo(CollisionKey, const AnimalPopulationInstance&) const { return false; }

void AnimalController::MakePolar(AnimalObjectInstance*) {}

void AnimalController::MakeVariant(AnimalObjectInstance*) {}

void AnimalController::ShowOverViewAnimals() {}

void AnimalController::ShowZoomViewAnimals() {}

// [SECTION] Ambient sound --------------------------------------------------------------------------

engine::Vector3 AnimalController::ZoomCameraAt() const {
    if (ZoomCameraPosition) return ZoomCameraPosition();
    if (cameraController && cameraController->zoomviewCamera)
        return cameraController->zoomviewCamera->transform()->position();
    return {0, 0, 0};
}

void AnimalController::Update() {
    if (!natureController || natureController->ViewMode != NatureViewMode::ZoomView) return;
    AmbientStep(engine::Time::deltaTime());
}

void AnimalController::AmbientStep(float dt) {
    ambientTimer -= dt;
    if (ambientTimer < 0) {
        ChooseAmbientLoops();
        ambientTimer = AmbientSoundPeriod;
        return;
    }
}

void AnimalController::ChooseAmbientLoops() {
    newLoops.clear();
    currentLoops = newLoops;
}

} // namespace Feldra::Runtime::Nature

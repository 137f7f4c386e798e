// The food manager and the food draggers (see the header).
#include "games/sushi/food/FoodManager.h"

#include "games/sushi/food/FoodBlueprintReader.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

std::shared_ptr<const FoodBlueprint> FoodKind(FoodType type, const char* model, engine::Color colour, float radius,
                                              float mass, std::vector<FoodAffectance> whole) {
    auto b = std::make_shared<FoodBlueprint>();
    b->Type = type;
    b->modelName = model;
    b->color = colour;
    b->radius = radius;
    b->mass = mass;
    b->foodAffectanceWhole = whole;
    b->foodAffectancePiece = std::move(whole);
    return b;
}

// The six foods of the first kitchen.
std::vector<std::shared_ptr<const FoodBlueprint>> FirstKitchenFoods() {
    return {
        FoodKind(FoodType::TUNA, "FoodTuna", {0.86f, 0.3f, 0.36f, 1}, 0.36f, 0.3f, {}),
        FoodKind(FoodType::SALMON, "FoodSalmon", {0.96f, 0.56f, 0.42f, 1}, 0.36f, 0.28f, {{FoodEffect::Salt, 2.0f}}),
        FoodKind(FoodType::CUCUMBER, "FoodCucumber", {0.49f, 0.78f, 0.35f, 1}, 0.3f, 0.16f, {}),
        FoodKind(FoodType::AVOCADO, "FoodAvocado", {0.55f, 0.75f, 0.3f, 1}, 0.34f, 0.22f, {}),
        FoodKind(FoodType::SHRIMP, "FoodShrimp", {0.97f, 0.58f, 0.36f, 1}, 0.3f, 0.12f, {{FoodEffect::Salt, 1.0f}}),
        FoodKind(FoodType::TOMATO, "FoodTomato", {0.95f, 0.36f, 0.3f, 1}, 0.3f, 0.14f, {{FoodEffect::Sour, 3.0f}}),
    };
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// A food let go inside a table or a wall would be pushed out anywhere, through the table even: it
// is lifted until it is clear (3 units at most).
void LiftClear(Food& food) {
    if (!food.circle || !food.body) return;
    Vector3 p = food.transform()->position();
    for (int step = 0; step < 30; ++step) {
        bool blocked = false;
        for (const auto& other : engine::Physics2D::OverlapCircleAll(Flat(p), food.circle->radius() * 0.9f))
            if (other && other.get() != food.circle.get() && !other->GetComponent<Food>()) blocked = true;
        if (!blocked) break;
        p.y += 0.1f;
    }
    if (p != food.transform()->position()) {
        food.transform()->SetPosition(p);
        food.body->SetPosition(Flat(p));
    }
}

} // namespace

// [SECTION] FoodManager ----------------------------------------------------------------------------------

void FoodManager::Init() {
    s_instance = this;
    FoodMaterials::RegisterShaders();
    if (blueprints.empty())
        if (auto data = LoadFoodBlueprints()) blueprints = OfferedFoods(*data);
    if (blueprints.empty()) blueprints = FirstKitchenFoods();
    FoodInstance::destroyAttachedPiece = [](FoodInstance& piece) {
        auto* manager = FoodManager::Instance();
        if (!manager) return;
        for (const auto& instance : manager->_instances)
            if (instance.get() == &piece) {
                manager->DestroyFoodInstance(instance, true);
                return;
            }
    };
}

void FoodManager::Unsetup() {
    if (s_instance == this) {
        s_instance = nullptr;
        FoodInstance::destroyAttachedPiece = nullptr;
    }
    for (const auto& instance : _instances) instance->ReleaseFoodInstanceReferences(false);
    _arriving.clear();
    sceneFoods.clear();
    trayFoods.clear();
    platingFoods.clear();
    _instances.clear();
    tray = nullptr;
    shadows = nullptr;
    audio = nullptr;
    draggers = nullptr;
    station = {};
    MasterBehaviour::Unsetup();
}

std::shared_ptr<const FoodBlueprint> FoodManager::Blueprint(FoodType type) const {
    for (const auto& b : blueprints)
        if (b && b->Type == type) return b;
    return nullptr;
}

std::shared_ptr<FoodInstance> FoodManager::CreateFoodInstance(const std::shared_ptr<const FoodBlueprint>& blueprint,
                                                              bool createTrashObjects) {
    if (!blueprint) {
        engine::Debug::LogError("[FoodManager] No blueprint for a new food; none is made");
        return nullptr;
    }
    // Every piece draws its own copy of the mesh (a cut or a splat changes that copy only).
    auto instance = std::make_shared<FoodInstance>(blueprint, true);
    instance->instanceID = instance->cutPiecesGroupID = _nextGroup++;
    instance->hasSkin = blueprint->HasSkin;
    instance->lastInteractionTime = FrameTimes::Current().time;
    _instances.push_back(instance);
    if (createTrashObjects)
        for (const auto& trashBlueprint : blueprint->TrashBlueprints) {
            auto trash = CreateFoodInstance(trashBlueprint, true);
            if (!trash) continue;
            trash->cutsBeforeDisappear = trashBlueprint->InnerTrash ? 1 : 0;
            // Joined to the root at its origin, then set where the blueprint puts it on the food.
            instance->AttachFood(*trash, engine::MultiplyPoint3x4(trash->localToWorldMatrix, Vector3(0.0f)), 30.0f);
            trash->SwitchRootInstance(*instance);
            trash->rootFoodInstance = instance.get();
            engine::Quaternion q = trashBlueprint->TrashOriginRotation;
            if (q == engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f)) q = engine::Quat::identity;
            trash->objectToRootLocalMatrix =
                engine::TRS(trashBlueprint->TrashOriginOffset, glm::normalize(q), Vector3(1.0f));
        }
    return instance;
}

Ref<Food> FoodManager::SpawnSceneFood(const std::shared_ptr<FoodInstance>& instance, Vector3 position) {
    if (!instance || !instance->blueprint) return nullptr;
    if (auto old = instance->sceneFood.Lock()) {
        Forget(old.get());
        engine::Object::Destroy(old->gameObject());
    }
    const FoodBlueprint& blueprint = *instance->blueprint;
    auto go = engine::GameObject::Create(std::string("Food") + ToString(blueprint.Type));
    if (foodParent) go->transform()->SetParent(foodParent, false);
    go->transform()->SetPosition(position);
    auto food = go->AddComponent<Food>();
    food->foodInstance = instance;
    food->body = go->AddComponent<engine::Rigidbody2D>();
    food->body->SetMass(blueprint.mass);
    food->body->SetDrag(_physics.linearDrag);
    food->body->SetAngularDrag(_physics.angularDrag);
    food->circle = go->AddComponent<engine::CircleCollider2D>();
    food->circle->SetRadius(blueprint.radius);
    auto look = engine::GameObject::Create("Look");
    look->transform()->SetParent(go->transform(), false);
    food->renderer = AddFoodRenderer(look, *instance);
    instance->sceneFood = food;
    instance->transform = go->transform();
    instance->UpdateTRS(*go->transform());
    // A fried food keeps its look in its new table food.
    if (instance->friedFactor > 0.0f) instance->UpdateCookingState(FoodCookingState::Fried, 0.0f);
    sceneFoods.push_back(food);
    if (shadows) shadows->AddShadow(*food);
    if (station.onFoodCreate) station.onFoodCreate(*food);
    if (station.sceneFoodCountLimit) {
        const int limit = station.sceneFoodCountLimit();
        if (limit > 0 && static_cast<int>(sceneFoods.size()) > limit) ReturnFoodToTrayDueToFoodCountLimitReached();
    }
    return food;
}

void FoodManager::ReturnFoodToTrayDueToFoodCountLimitReached() {
    if (sceneFoods.empty()) return;
    const float now = FrameTimes::Current().time;
    Ref<Food> chosen;
    for (const auto& f : sceneFoods)
        if (f && f->foodInstance && f->foodInstance->lastInteractionTime != now) {
            chosen = f;
            break;
        }
    if (!chosen) chosen = sceneFoods.back();
    if (chosen) MoveSceneFoodToTray(*chosen, false);
}

void FoodManager::MoveFoodToTrayTemporalPlates(int fromStation, float transitionTime) {
    if (!tray || fromStation == 0) return;
    const auto foods = sceneFoods;
    for (const auto& food : foods) {
        if (!food || !food->foodInstance) continue;
        auto instance = food->foodInstance;
        if (instance->lastInteractionTime > transitionTime - 0.5f) continue;
        const auto t = food->transform();
        const Vector3 position = t->position();
        const engine::Quaternion rotation = t->rotation();
        const Vector3 scale = t->localScale();
        if (!MoveSceneFoodToTray(*food, false)) continue;
        if (auto trayFood = instance->trayFood.Lock()) {
            trayFood->originalStation = fromStation;
            trayFood->originalStationPosition = position;
            trayFood->originalStationRotation = rotation;
            trayFood->originalStationScale = scale;
        }
    }
}

void FoodManager::RestoreFoodFromTrayTemporalPlates(int stationType) {
    if (!tray || stationType == 0) return;
    const auto waiting = trayFoods;
    for (const auto& instance : waiting) {
        auto trayFood = instance ? instance->trayFood.Lock() : nullptr;
        if (!trayFood || !trayFood->trayPlate || trayFood->trayPlate->plateType != TrayPlateType::Temporal ||
            trayFood->originalStation != stationType)
            continue;
        trayFood->originalStation = 0;
        const Vector3 position = trayFood->originalStationPosition;
        const engine::Quaternion rotation = trayFood->originalStationRotation;
        const Vector3 scale = trayFood->originalStationScale;
        auto food = PassTrayFoodToScene(*trayFood, false, false, false, false);
        if (!food) continue;
        food->transform()->SetPositionAndRotation(position, rotation);
        food->transform()->SetLocalScale(scale);
        if (food->body) {
            food->body->SetPosition({position.x, position.y});
            food->body->SetRotation(glm::degrees(glm::eulerAngles(rotation)).z);
            food->body->SetVelocity({0.0f, 0.0f});
        }
        instance->UpdateTRS(*food->transform());
    }
}

void FoodManager::ReleaseMemory() {
    // No collider texture is cached by these foods: nothing to give back.
}

void FoodManager::SetPhysicsConfiguration(const FoodPhysicsConfiguration& configuration) {
    _physics = configuration;
    engine::Physics2D::SetGravity({configuration.gravity.x, configuration.gravity.y});
    for (const auto& food : sceneFoods) {
        if (!food || !food->body) continue;
        food->body->SetDrag(configuration.linearDrag);
        food->body->SetAngularDrag(configuration.angularDrag);
    }
}

void FoodManager::Forget(const Food* food) {
    sceneFoods.erase(std::remove_if(sceneFoods.begin(), sceneFoods.end(),
                                    [food](const Ref<Food>& f) { return !f || f.get() == food; }),
                     sceneFoods.end());
    if (food && food->foodInstance && food->foodInstance->sceneFood.Lock().get() == food)
        food->foodInstance->sceneFood = {};
}

bool FoodManager::MoveSceneFoodToTray(Food& food, bool ownPlate) {
    auto instance = food.foodInstance;
    if (!instance || !tray || tray->FreeSpots() == 0) return false;
    if (draggers) draggers->ReleaseAll();
    if (station.onFoodRemovedFromScene) station.onFoodRemovedFromScene(food);
    // Its shadow flies off down toward the tray, shrinking, and the food is heard thrown in.
    if (food.shadow) {
        food.shadow->food = {};
        food.shadow->DestroyWithAnimation({0.0f, -2.5f, 0.0f}, 20.0f, 1.0f);
        food.shadow = nullptr;
    }
    if (audio) audio->PlayFoodThrown(instance.get());
    Forget(&food);
    engine::Object::Destroy(food.gameObject());
    tray->AddFood(instance, TrayPlateType::Temporal, true, ownPlate);
    return true;
}

void FoodManager::MoveFoodToTray() {
    if (station.onMoveSceneFoodToTray) station.onMoveSceneFoodToTray();
    const auto foods = sceneFoods; // the list shrinks as foods go
    for (auto it = foods.rbegin(); it != foods.rend(); ++it)
        if (*it) MoveSceneFoodToTray(**it);
}

void FoodManager::DestroyFoodInstance(const std::shared_ptr<FoodInstance>& instance, bool destroyImmediately) {
    if (!instance) return;
    auto keep = instance; // the caller's reference may be one of the lists' entries
    if (auto food = keep->sceneFood.Lock()) {
        Forget(food.get());
        destroyImmediately ? engine::Object::DestroyImmediate(food->gameObject())
                           : engine::Object::Destroy(food->gameObject());
    }
    if (tray) tray->RemoveFood(*keep);
    for (auto& plated : platingFoods)
        if (plated && plated->foodInstance == keep) {
            engine::Object::Destroy(plated->gameObject());
            plated = nullptr;
        }
    // Its attached pieces go with it.
    if (keep->IsRoot()) keep->SendDestroyFoodInstance();
    keep->ReleaseFoodInstanceReferences(destroyImmediately);
    _instances.erase(std::remove(_instances.begin(), _instances.end(), keep), _instances.end());
    trayFoods.erase(std::remove(trayFoods.begin(), trayFoods.end(), keep), trayFoods.end());
}

Food* FoodManager::GetLastInteractedFood() const {
    Food* best = nullptr;
    float bestTime = 0.0f;
    for (const auto& instance : _instances) {
        auto food = instance->sceneFood.Lock();
        if (!food) continue;
        if (!best || instance->lastInteractionTime > bestTime) {
            best = food.get();
            bestTime = instance->lastInteractionTime;
        }
    }
    return best;
}

Vector3 FoodManager::ScreenToFoodPlane(Vector2 screen) const {
    const Vector3 normal = _physics.hasPlane ? _physics.planeNormal : Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 point = _physics.hasPlane ? _physics.planePoint : Vector3(0.0f);
    if (!mainCamera) return point;
    const engine::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1.0e-6f) return point; // the view runs along the plane
    const float enter = glm::dot(point - ray.origin, normal) / facing;
    return enter < 0.0f ? point : ray.GetPoint(enter);
}

Ref<Food> FoodManager::PassTrayFoodToScene(TrayFood& trayFood, bool, bool forceSpawn, bool wasTapInTray,
                                           bool skipSpawnCheck) {
    auto instance = trayFood.foodInstance;
    if (!instance || !tray) return nullptr;
    if (!forceSpawn && station.canSpawnFood && !station.canSpawnFood()) return nullptr;
    const float now = FrameTimes::Current().time;
    // Onto the plate: not twice within 0.2 s, nor onto a plate that takes no more; the food stays
    // on its tray spot.
    if (!skipSpawnCheck && station.isPlatingStation && station.isPlatingStation()) {
        if (now - _lastSpawnTime < kPlatingSpawnInterval) return nullptr;
        if (station.canAddFoodToPlate && !station.canAddFoodToPlate()) return nullptr;
    }
    // Under the tray food as the view sees it; where the view's ray misses the plane, the plane's
    // own point.
    Vector3 at = _physics.hasPlane ? _physics.planePoint : Vector3(0.0f);
    if (mainCamera && _physics.hasPlane && tray->trayPlatesGroup &&
        trayFood.transform()->parent() == tray->trayPlatesGroup)
        tray->TrayPosToScenePos(trayFood.transform()->localPosition(), 0.0f, at);
    else if (mainCamera) {
        const Vector3 screen = mainCamera->WorldToScreenPoint(trayFood.transform()->position());
        at = ScreenToFoodPlane({screen.x, screen.y});
    }
    tray->RemoveFood(*instance);
    auto food = SpawnSceneFood(instance, at);
    // Taken off by a finger, its shadow grows in quickly.
    if (food && food->shadow && wasTapInTray)
        food->shadow->AnimateShadowAppear(Vector3(0.0f), ShadowManager::kAppearDragged, 0.0f);
    _lastSpawnTime = now;
    instance->lastInteractionTime = now;
    if (station.closeTrayOnSpawn && station.closeTrayOnSpawn()) tray->Close(true, false);
    // It is in place at once (no glide from the tray yet): its arrival is told on the next tick,
    // once a finger that took it off the tray holds it.
    if (food) _arriving.push_back(engine::WeakRef<Food>(food));
    if (food && onFoodTypeUsed && instance->blueprint) onFoodTypeUsed(instance->blueprint->Type);
    return food;
}

bool FoodManager::SpawnFoodParticlesAt(const std::shared_ptr<FoodInstance>& food, Vector3 position,
                                       engine::Quaternion rotation, EffectType effectType) {
    if (!food) return false;
    std::vector<Ref<engine::Mesh>> bits;
    if (food->blueprint) bits = food->blueprint->particleBits;
    auto table = food->sceneFood.Lock();
    if (bits.empty()) {
        // Small copies of the food as it is seen: its table food's mesh, else its own look.
        auto filter = table ? table->GetComponentInChildren<engine::MeshFilter>() : nullptr;
        Ref<engine::Mesh> look = filter ? filter->sharedMesh() : nullptr;
        if (!look) look = food->displayMesh;
        if (!look && food->blueprint) look = FoodLookMesh(*food->blueprint);
        if (look) bits.push_back(look);
    }
    if (bits.empty()) return false;
    auto effects = ParticleEffectsManager::Current();
    ParticleFx* fx = effects ? effects->GetParticleFx(effectType) : nullptr;
    auto system = fx ? fx->GetParticleSystem() : nullptr;
    if (!system || system->isPlaying()) return false;
    system->SetRenderMode(engine::ParticleSystemRenderMode::Mesh);
    system->SetMeshes(std::move(bits));
    static auto* ownMaterial = new Ref<engine::Material>();
    if (!*ownMaterial)
        *ownMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    system->SetSharedMaterial(table && table->renderer && table->renderer->sharedMaterial()
                                  ? table->renderer->sharedMaterial()
                                  : *ownMaterial);
    system->transform()->SetPositionAndRotation(position, rotation);
    system->gameObject()->SetActive(true);
    system->Play();
    return true;
}

void FoodManager::PrepareFoodForStationTransition(Food& food, bool) {
    if (!food.foodInstance) return;
    const int group = food.foodInstance->cutPiecesGroupID;
    for (const auto& instance : _instances)
        if (instance->cutPiecesGroupID == group)
            if (auto f = instance->sceneFood.Lock()) f->PrepareForStationTransition();
}

void FoodManager::Tick() {
    const auto arriving = std::move(_arriving);
    _arriving.clear();
    for (const auto& weak : arriving)
        if (auto food = weak.Lock(); food && station.onFinishFoodLerp) station.onFinishFoodLerp(*food);
    // A food fallen off every table is not lost: it goes back to the tray, or onto this station's
    // plane when the tray is full.
    const auto foods = sceneFoods;
    for (const auto& food : foods) {
        if (!food || food->transform()->position().y > kLostBelow) continue;
        if (food->dragger) continue;
        if (!MoveSceneFoodToTray(*food) && food->body) {
            const Vector3 back = _physics.hasPlane ? _physics.planePoint + Vector3(0.0f, 2.0f, 0.0f) : Vector3(0.0f);
            food->transform()->SetPosition(back);
            food->body->SetPosition(Flat(back));
            food->body->SetVelocity({0.0f, 0.0f});
        }
    }
}

// [SECTION] FoodDraggerController ----------------------------------------------------------------------

void FoodDraggerController::Setup() {
    MasterBehaviour::Setup();
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &FoodDraggerController::OnTouch),
                                STTouchPriority::FOOD);
        _subscribed = true;
    }
}

void FoodDraggerController::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &FoodDraggerController::OnTouch));
    _subscribed = false;
    _draggers.clear();
    canGrab = nullptr;
    releasedFood = nullptr;
    MasterBehaviour::Unsetup();
}

SceneFoodDragger* FoodDraggerController::GetLastInteractedFoodDragger() const {
    SceneFoodDragger* last = nullptr;
    for (const auto& d : _draggers)
        if (d->lastInteractionTime > 0.0f) last = d.get();
    return last;
}

Food* FoodDraggerController::NearestFood(Vector3 at) const {
    auto* manager = FoodManager::Instance();
    if (!manager) return nullptr;
    Food* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& food : manager->sceneFoods) {
        if (!food || food->dragger || !food->foodInstance) continue;
        const Vector3 p = food->transform()->position();
        const float reach = FoodManager::grabbingRadius + food->foodInstance->blueprint->radius;
        const float d = glm::length(Vector2(p.x - at.x, p.y - at.y));
        if (d <= reach && (!best || d < bestDistance)) {
            best = food.get();
            bestDistance = d;
        }
    }
    return best;
}

SceneFoodDragger* FoodDraggerController::Grab(Food& food, const STTouchRef& touch) {
    auto dragger = std::make_shared<SceneFoodDragger>();
    dragger->food = Ref<Food>(std::static_pointer_cast<Food>(food.shared_from_this()));
    dragger->draggedFoodInstance = food.foodInstance;
    dragger->touch = touch;
    dragger->lastInteractionTime = std::max(FrameTimes::Current().time, 1.0e-4f);
    if (auto* manager = FoodManager::Instance(); manager && touch) {
        const Vector3 finger = manager->ScreenToFoodPlane(touch->Position);
        const Vector3 p = food.transform()->position();
        dragger->grabOffset = {finger.x - p.x, finger.y - p.y, 0.0f};
        if (manager->audio) manager->audio->PlayFoodGrab(food.foodInstance.get(), p);
    }
    if (food.foodInstance) food.foodInstance->lastInteractionTime = dragger->lastInteractionTime;
    // Held, it passes over the tables and other foods instead of pushing into them.
    if (food.body) food.body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    food.dragger = dragger.get();
    _draggers.push_back(dragger);
    return dragger.get();
}

void FoodDraggerController::Release(const std::shared_ptr<SceneFoodDragger>& dragger, bool byFinger) {
    auto keep = dragger;
    _draggers.erase(std::remove(_draggers.begin(), _draggers.end(), keep), _draggers.end());
    auto food = keep->food.Lock();
    if (!food) return;
    food->dragger = nullptr;
    if (food->foodInstance) food->foodInstance->lastInteractionTime = FrameTimes::Current().time;
    if (food->body) {
        Vector2 v = food->body->velocity();
        if (const float speed = glm::length(v); speed > maxThrowSpeed) v *= maxThrowSpeed / speed;
        food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        food->body->SetVelocity(v);
        LiftClear(*food);
    }
    if (byFinger && keep->touch && releasedFood && releasedFood(*food, *keep->touch)) return;
    // Let go, it keeps the finger's speed and turns with it, so it tumbles as it lands.
    if (food->body) {
        const Vector2 v = food->body->velocity();
        food->body->SetAngularVelocity(-v.x * 45.0f);
    }
}

void FoodDraggerController::ReleaseAll() {
    const auto all = _draggers;
    for (const auto& d : all) Release(d, false);
}

void FoodDraggerController::OnTouch(const STTouchList& touches) {
    const auto held = _draggers;
    for (const auto& d : held)
        if (!d->touch || d->touch->Ended()) Release(d, d->touch && d->touch->State == STTouchState::Release);
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (canGrab && !canGrab()) return;
        if (touchIntercepted && touchIntercepted(*touch)) continue; // the station's own controls
        // The search starts under the finger itself: the vertical offset is how far a held food
        // rises above the finger, not where a grab is looked for.
        const Vector3 at = manager->ScreenToFoodPlane(touch->Position);
        if (Food* food = NearestFood(at)) {
            Grab(*food, touch);
            touch->Used = true;
            continue;
        }
        if (manager->tray)
            if (TrayFood* onTray = manager->tray->TrayFoodAt(touch->Position))
                if (auto food = manager->PassTrayFoodToScene(*onTray, true, false, true, false)) {
                    Grab(*food, touch)->fromTray = true;
                    touch->Used = true;
                }
    }
}

void FoodDraggerController::FixedTick() {
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    for (const auto& d : _draggers) {
        auto food = d->food.Lock();
        if (!food || !food->body || !d->touch) continue;
        const Vector3 finger = manager->ScreenToFoodPlane(d->touch->Position);
        const Vector3 p = food->transform()->position();
        Vector2 v{(finger.x - d->grabOffset.x - p.x) * followRate, (finger.y - d->grabOffset.y - p.y) * followRate};
        const float speed = glm::length(v);
        if (speed > maxSpeed) v *= maxSpeed / speed;
        food->body->SetVelocity(v);
        food->body->SetAngularVelocity(food->body->angularVelocity() * 0.85f);
        food->body->WakeUp();
    }
}

void FoodDraggerController::Tick() {
    const auto held = _draggers;
    for (const auto& d : held)
        if (!d->food.Lock()) _draggers.erase(std::remove(_draggers.begin(), _draggers.end(), d), _draggers.end());
}

} // namespace Maroki

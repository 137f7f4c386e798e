// The food manager and the food draggers (see the header).
#include "games/sushi/food/FoodManager.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/FoodBlueprintReader.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

bool IsFiniteVector(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFiniteQuaternion(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::length(q) > 1.0e-6f;
}

// A tray food shrinks away over this long when the game has no curve for it.
constexpr float kTrayFoodShrinkTime = 0.3f;

// A food let go inside a table or a wall would be pushed out anywhere, through the table even: it
// is lifted until it is clear (3 units at most).
void LiftClear(Food& food) {
    if (!food.body) return;
    Vector3 p = food.transform()->position();
    const float reach = food.circle ? food.circle->radius() * 0.9f : food.Radius() * 0.7f;
    for (int step = 0; step < 30; ++step) {
        bool blocked = false;
        for (const auto& other : engine::Physics2D::OverlapCircleAll(Flat(p), reach))
            if (other && !other->GetComponent<Food>()) blocked = true;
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

FoodManager::FoodManager() = default;
FoodManager::FoodManager(const FoodManager& o)
    : MasterBehaviour(o), maxTrayFoods(o.maxTrayFoods), maxCutsPerFood(o.maxCutsPerFood), curves(o.curves) {}
FoodManager::~FoodManager() = default;

void FoodManager::SetLastPlateSpawnTimeToNow() { _lastSpawnTime = FrameTimes::Current().time; }

int FoodManager::CurrentStationType() const {
    FoodSpawnStation current;
    return station.spawnStation && station.spawnStation(current) ? current.type : 0;
}

PhysicsProxy& FoodManager::Physics() {
    if (!_physicsProxy) _physicsProxy = PhysicsProxy::GetPhysics(*this);
    return *_physicsProxy;
}

bool FoodManager::RaycastFood(const engine::Ray& ray, const Food& food, engine::RaycastHit2D* hit, float radius) const {
    const engine::Collider2D* own = food.polygonCollider
                                        ? static_cast<const engine::Collider2D*>(food.polygonCollider.get())
                                        : static_cast<const engine::Collider2D*>(food.circle.get());
    if (!own) return false;
    const Vector2 origin{ray.origin.x, ray.origin.y};
    Vector2 direction{ray.direction.x, ray.direction.y};
    if (glm::length(direction) < 1.0e-6f) direction = {0.0f, -1.0f};
    // Cast through everything, keeping the food's own collider: a circle of the radius asked for.
    // (A fixed circle of 2 would find a small food from far beside it and tell a finger it is on
    // it; the caller's radius is what it means to reach.)
    const auto hits = radius > 0.0f ? engine::Physics2D::CircleCastAll(origin, radius, direction, 100.0f)
                                    : engine::Physics2D::RaycastAll(origin, direction, 100.0f);
    for (const auto& h : hits)
        if (h.collider().get() == own) {
            if (hit) *hit = h;
            return true;
        }
    return false;
}

Food* FoodManager::Raycast(const engine::Ray& ray, float distance) const {
    const Vector2 origin{ray.origin.x, ray.origin.y};
    const Vector2 direction{ray.direction.x, ray.direction.y};
    if (!IsFiniteVector(ray.origin) || !std::isfinite(direction.x) || !std::isfinite(direction.y) ||
        glm::length(direction) < 1.0e-6f || !(distance > 0.0f))
        return nullptr;
    for (const auto& h : engine::Physics2D::RaycastAll(origin, direction, distance))
        for (const auto& food : sceneFoods) {
            if (!food) continue;
            const engine::Collider2D* own = food->polygonCollider
                                                ? static_cast<const engine::Collider2D*>(food->polygonCollider.get())
                                                : static_cast<const engine::Collider2D*>(food->circle.get());
            if (own && h.collider().get() == own) return food.get();
        }
    return nullptr;
}

void FoodManager::AddTableFoodCollider(Food& food) {
    FoodInstance& instance = *food.foodInstance;
    const FoodBlueprint& blueprint = *instance.blueprint;
    // A food with no outline of its own gets its look's: traced, or its bounds without a picture.
    if (instance.hullPaths.empty()) {
        engine::Ref<engine::Mesh> look = instance.displayMesh ? instance.displayMesh : FoodLookMesh(blueprint);
        if (look) {
            if (!_outlines) _outlines = std::make_unique<ColliderOutlines>();
            auto paths =
                _outlines->GenerateColliderHullPaths(look, Vector3(1.0f), engine::Quaternion(1, 0, 0, 0), 0.0f, false);
            if (ColliderOutlines::PolygonArea(paths) > 1.0e-4f) instance.UpdateHullPaths(paths);
        }
    }
    if (ColliderOutlines::PolygonArea(instance.hullPaths) > 1.0e-4f) {
        food.polygonCollider = food.gameObject()->AddComponent<engine::PolygonCollider2D>();
        // Its mass is its area.
        food.body->SetUseAutoMass(true);
        food.UpdatePhysics();
        return;
    }
    food.circle = food.gameObject()->AddComponent<engine::CircleCollider2D>();
    food.circle->SetRadius(blueprint.radius);
    food.polygonArea = food.body->mass();
}

void FoodManager::Init() {
    s_instance = this;
    FoodMaterials::RegisterShaders();
    if (blueprints.empty())
        if (auto data = LoadFoodBlueprints()) {
            blueprints = OfferedFoods(*data);
            // The standard rolls' outlines come with the food data.
            if (!_outlines) _outlines = std::make_unique<ColliderOutlines>();
            _outlines->bakedHullDatas = data->bakedHullDatas;
        }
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
    _thrownFoods.Clear();
    _activeScaleDownFoods.clear();
    _freeScaleDownFoods.clear();
    if (_fakeTransform) engine::Object::Destroy(_fakeTransform);
    _fakeTransform = nullptr;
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

std::shared_ptr<FoodInstance> FoodManager::CreateFoodInstance(const FoodInstance& baseInstance) {
    if (!baseInstance.blueprint) return nullptr;
    auto instance = std::make_shared<FoodInstance>(baseInstance.blueprint, false);
    instance->instanceID = instance->cutPiecesGroupID = _nextGroup++;
    instance->lastInteractionTime = FrameTimes::Current().time;
    instance->isWhole = false;
    instance->isFreshFromBox = false;
    instance->hasSkin = baseInstance.hasSkin;
    instance->fillSliceHoles = baseInstance.fillSliceHoles;
    instance->offsetSliceHoles = baseInstance.offsetSliceHoles;
    instance->isExtrusion = baseInstance.isExtrusion;
    instance->shapeType = baseInstance.shapeType;
    instance->shapeBounds = baseInstance.shapeBounds;
    instance->rollShape = baseInstance.rollShape;
    instance->linearDragBase = baseInstance.linearDragBase;
    instance->angularDragBase = baseInstance.angularDragBase;
    instance->CopyCondimentsAffectance(baseInstance);
    instance->CopyRememberedFood(baseInstance);
    instance->friedFactor = baseInstance.friedFactor;
    _instances.push_back(instance);
    return instance;
}

Ref<Food> FoodManager::SpawnSceneFood(const std::shared_ptr<FoodInstance>& instance, Vector3 position) {
    if (!instance || !instance->blueprint) return nullptr;
    if (auto old = instance->sceneFood.Lock()) {
        old->callDestroyEvent = false;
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
    auto look = engine::GameObject::Create("Look");
    look->transform()->SetParent(go->transform(), false);
    food->renderer = AddFoodRenderer(look, *instance);
    AddTableFoodCollider(*food);
    food->Bind();
    Physics().SetFoodParamaters(*food);
    instance->sceneFood = food;
    instance->transform = go->transform();
    instance->UpdateTRS(*go->transform());
    // Its material for the station it lies on; a fried food keeps its look in its new table food.
    food->UpdateGraphics();
    sceneFoods.push_back(food);
    // Its look comes to rest for the station: the station takes it then.
    food->onFinishFoodLerp = [](SceneFood& arrived) {
        auto* manager = FoodManager::Instance();
        auto* table = dynamic_cast<Food*>(&arrived);
        if (manager && table && manager->station.onFinishFoodLerp) manager->station.onFinishFoodLerp(*table);
    };
    foodAreaCoverage = 0.0f;
    for (const auto& f : sceneFoods)
        if (f) foodAreaCoverage += f->polygonArea;
    if (shadows) shadows->AddShadow(*food, curves ? &curves->shadows : nullptr);
    if (station.onFoodCreate) station.onFoodCreate(*food);
    if (station.sceneFoodAreaLimit && station.fullScreenAreaCoverage) {
        const float limit = station.sceneFoodAreaLimit();
        if (limit > 0.0f && foodAreaCoverage > station.fullScreenAreaCoverage() * limit)
            ReturnFoodToTrayDueToScreenCoverage();
    }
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

void FoodManager::ReturnFoodToTrayDueToScreenCoverage() {
    const float now = FrameTimes::Current().time;
    for (const auto& f : sceneFoods)
        if (f && f->foodInstance && f->foodInstance->lastInteractionTime != now) {
            const Ref<Food> chosen = f; // the list changes as it goes
            MoveSceneFoodToTray(*chosen, false);
            return;
        }
}

void FoodManager::OnStationTransition(bool moveFoodToTemporalTrayPlates) {
    _isTransitioningStations = true;
    _moveFoodToTray = moveFoodToTemporalTrayPlates;
    _transitionTime = FrameTimes::Current().time;
}

void FoodManager::OnStationSelect(const FoodStationSelection& selection) {
    if (_isTransitioningStations) {
        if (_moveFoodToTray) MoveFoodToTrayTemporalPlates(selection.previousStation, _transitionTime);
        TellTableFoodsOfStationChange();
        if (selection.previousStation != 0) MoveFoodFromToStation();
        if (!_moveFoodToTray) RestoreFoodFromTrayTemporalPlates(selection.station);
        _isTransitioningStations = false;
        return;
    }
    const int frame = engine::Time::frameCount();
    if (frame == _lastChangeFrame) return;
    _lastChangeFrame = frame;
    // Foods held or touched in the last half second go on with the finger.
    if (selection.moveFoodBetweenStations)
        MoveFoodToTrayTemporalPlates(selection.previousStation, FrameTimes::Current().time);
    // The foods that went along with a finger lie on the new station now.
    TellTableFoodsOfStationChange();
    RestoreFoodFromTrayTemporalPlates(selection.station);
}

void FoodManager::TellTableFoodsOfStationChange() {
    const auto foods = sceneFoods;
    for (const auto& food : foods)
        if (food) food->OnStationChange();
}

void FoodManager::MoveFoodFromToStation() {
    Vector3 target{0.0f};
    if (!station.foodSpawnPoint || !station.foodSpawnPoint(target)) return;
    const auto foods = sceneFoods;
    for (const auto& food : foods) {
        if (!food || food->dragger) continue;
        food->transform()->SetPosition(target);
        if (food->body) {
            food->body->SetPosition(Flat(target));
            food->body->SetVelocity({0.0f, 0.0f});
        }
        food->MoveToNewStation();
    }
    for (const auto& food : foods)
        if (food && food->dragger) food->MoveToNewStation();
}

void FoodManager::RemoveEngineDestroyedSceneFood(const std::shared_ptr<FoodInstance>& instance, const SceneFood* food) {
    if (!instance) return;
    if (const auto* table = dynamic_cast<const Food*>(food)) Forget(table);
    // Living on in the tray or on the plate, it is not lost.
    if (instance->trayFood.Lock()) return;
    for (const auto& plated : platingFoods)
        if (plated && plated.get() != food && plated->foodInstance == instance) return;
    if (auto other = instance->sceneFood.Lock(); other && other.get() != food) return;
    // The scene is going: nothing else is touched, the instance and its pieces are only forgotten.
    std::vector<FoodInstance*> gone{instance.get()};
    if (instance->IsRoot())
        if (auto attached = instance->GetAttachedFoodInstances())
            gone.insert(gone.end(), attached->begin(), attached->end());
    for (FoodInstance* piece : gone) {
        auto it =
            std::find_if(_instances.begin(), _instances.end(), [piece](const auto& i) { return i.get() == piece; });
        if (it == _instances.end()) continue;
        const auto keep = *it;
        _instances.erase(it);
        keep->ReleaseFoodInstanceReferences(true);
    }
}

void FoodManager::MoveFoodToTrayTemporalPlates(int fromStation, float transitionTime) {
    if (!tray || fromStation == 0) return;
    const auto foods = sceneFoods;
    for (const auto& food : foods) {
        if (!food || !food->foodInstance) continue;
        auto instance = food->foodInstance;
        if (instance->lastInteractionTime > transitionTime - 0.5f) continue;
        if (station.keepsItsPlace && station.keepsItsPlace(*food)) continue;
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
        if (!food) {
            // Back on the plating table it is a plating food: it takes its pose there.
            if (auto plated = instance->platingFood.Lock()) {
                plated->transform()->SetPositionAndRotation(position, rotation);
                plated->transform()->SetLocalScale(scale);
                instance->UpdateTRS(*plated->transform());
            }
            continue;
        }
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
    // The outline tracer's picture goes; the next food traced draws a new one.
    if (_outlines) _outlines->ReleaseMemory();
}

void FoodManager::SetPhysicsConfiguration(const FoodPhysicsConfiguration& configuration) {
    _physics = configuration;
    PhysicsProxy& physics = Physics();
    if (configuration.hasPlane)
        physics.SetPhysicsPlane(configuration.planeNormal, configuration.planePoint,
                                configuration.depthFakePhysicsEnabled);
    physics.SetGravity(configuration.gravity);
    physics.SetPhysicsParameters(configuration.linearDrag, configuration.angularDrag);
}

void FoodManager::Forget(const Food* food) {
    sceneFoods.erase(std::remove_if(sceneFoods.begin(), sceneFoods.end(),
                                    [food](const Ref<Food>& f) { return !f || f.get() == food; }),
                     sceneFoods.end());
    foodAreaCoverage = 0.0f;
    for (const auto& f : sceneFoods)
        if (f) foodAreaCoverage += f->polygonArea;
    if (food && food->foodInstance && food->foodInstance->sceneFood.Lock().get() == food)
        food->foodInstance->sceneFood = {};
}

bool FoodManager::MoveSceneFoodToTray(Food& food, bool ownPlate, TrayPlateType plate, bool byPlayer, bool held) {
    auto instance = food.foodInstance;
    if (!instance || !tray || !tray->TakesFood()) return false;
    // Where the food was seen, for the tray food to come in from there as it looked.
    TrayManager::SeenInScene seen;
    seen.position = food.transform()->position();
    seen.rotation = food.transform()->rotation();
    seen.bounds = instance->GetCombinedBounds(true);
    if (draggers) draggers->ReleaseFood(food);
    if (station.onFoodRemovedFromScene) station.onFoodRemovedFromScene(food);
    // Its shadow leaves with it, once the tray food it flies toward is there; the food is heard
    // thrown in.
    ShadowOfFood* leaving = food.shadow;
    if (leaving) leaving->food = {};
    food.shadow = nullptr;
    if (audio) audio->PlayFoodThrown(instance.get());
    food.callDestroyEvent = false;
    Forget(&food);
    engine::Object::Destroy(food.gameObject());
    tray->AddFood(instance, plate, true, ownPlate, byPlayer, held, &seen);
    if (leaving && shadows && shadows->IsActive(leaving)) AnimateShadowToTray(*leaving, *instance);
    return true;
}

bool FoodManager::StationPlane(Vector3& point, Vector3& normal, bool& verticalView) const {
    FoodSpawnStation current;
    const bool known = station.spawnStation && station.spawnStation(current);
    if (known && current.plane) {
        point = current.plane->position();
        normal = current.plane->forward();
    } else if (_physics.hasPlane) {
        point = _physics.planePoint;
        normal = _physics.planeNormal;
    } else {
        return false;
    }
    // A plane transform turned to nothing has no normal.
    normal = glm::length(normal) > 1.0e-5f ? glm::normalize(normal) : Vector3(0.0f);
    verticalView = (known ? current.gravity.y : _physics.gravity.y) != 0.0f;
    return IsFiniteVector(point) && IsFiniteVector(normal);
}

bool FoodManager::TrayPointOnStationPlane(Vector3 trayPoint, int layer, Vector3& out) const {
    Vector3 point, normal;
    bool verticalView = false;
    if (!tray || !mainCamera || !IsFiniteVector(trayPoint) || !StationPlane(point, normal, verticalView)) return false;
    auto trayCamera = tray->GetTrayCamera(layer);
    if (!trayCamera) return false;
    const Vector3 screen = trayCamera->WorldToScreenPoint(trayPoint);
    const engine::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1.0e-6f) return false;
    const float enter = glm::dot(point - ray.origin, normal) / facing;
    if (!(enter > 0.0f) || !std::isfinite(enter)) return false;
    out = ray.GetPoint(enter);
    return true;
}

void FoodManager::AnimateShadowToTray(ShadowOfFood& shadow, const FoodInstance& instance) {
    auto trayFood = instance.trayFood.Lock();
    Vector3 offset(0.0f);
    if (trayFood) {
        TrayPlate* onPlate = trayFood->trayPlate;
        const Vector3 aim = onPlate ? onPlate->GetAnimatedTargetPosition()
                                    : trayFood->transform()->position() - Vector3(0.0f, 2.5f, 0.0f);
        auto owner = onPlate ? onPlate->gameObject() : trayFood->gameObject();
        Vector3 hit, point, normal;
        bool verticalView = false;
        if (owner && TrayPointOnStationPlane(aim, owner->layer(), hit) && StationPlane(point, normal, verticalView)) {
            // Seen from the front, the shadow goes no lower than the plane, and one deeper.
            if (verticalView) {
                hit.y = std::max(hit.y, point.y);
                hit.z += 1.0f;
            }
            offset = hit - shadow.transform->position();
        }
    }
    const float speed = trayFood && trayFood->dragged ? 5.0f : 3.5f;
    shadow.DestroyWithAnimation(offset, speed, 1.0f);
    if (trayFood) trayFood->AnimateShadowDisappear(shadow);
}

void FoodManager::MoveFoodToTray() {
    if (station.onMoveSceneFoodToTray) station.onMoveSceneFoodToTray();
    const auto foods = sceneFoods; // the list shrinks as foods go
    // A food a finger holds goes on with the finger.
    for (auto it = foods.rbegin(); it != foods.rend(); ++it)
        if (*it && !(*it)->dragger) MoveSceneFoodToTray(**it, true, TrayPlateType::Temporal, true);
}

void FoodManager::DestroyFoodInstance(const std::shared_ptr<FoodInstance>& instance, bool destroyImmediately) {
    if (!instance) return;
    auto keep = instance; // the caller's reference may be one of the lists' entries
    if (auto food = keep->sceneFood.Lock()) {
        food->callDestroyEvent = false;
        Forget(food.get());
        destroyImmediately ? engine::Object::DestroyImmediate(food->gameObject())
                           : engine::Object::Destroy(food->gameObject());
    }
    if (tray) tray->RemoveFood(*keep);
    std::vector<Ref<SceneFood>> plated;
    for (const auto& p : platingFoods)
        if (p && p->foodInstance == keep) plated.push_back(p);
    for (const auto& p : plated) DestroyPlatingFood(dynamic_cast<PlatingFood*>(p.get()));
    // Destroyed while it shrank away: its picture goes too.
    for (auto it = _activeScaleDownFoods.begin(); it != _activeScaleDownFoods.end();)
        if (it->instance == keep) {
            it->instance = nullptr;
            it->mesh = nullptr;
            it->material = nullptr;
            it->parent = nullptr;
            _freeScaleDownFoods.push_back(std::move(*it));
            it = _activeScaleDownFoods.erase(it);
        } else {
            ++it;
        }
    // Its attached pieces go with it.
    if (keep->IsRoot()) keep->SendDestroyFoodInstance();
    keep->ReleaseFoodInstanceReferences(destroyImmediately);
    _instances.erase(std::remove(_instances.begin(), _instances.end(), keep), _instances.end());
    trayFoods.erase(std::remove(trayFoods.begin(), trayFoods.end(), keep), trayFoods.end());
}

// [SECTION] The plate ----------------------------------------------------------------------------------

Ref<PlatingFood> FoodManager::CreatePlatingFood(const std::shared_ptr<FoodInstance>& instance, bool wasTapInTray) {
    if (!instance || !instance->blueprint) return nullptr;
    if (auto old = instance->platingFood.Lock()) {
        engine::Debug::Log("I have a plating food! - You wouldn't want this to happen.");
        DestroyPlatingFood(old.get());
    }
    auto go = engine::GameObject::Create(std::string("PlatingFood") + ToString(instance->blueprint->Type));
    if (foodParent) go->transform()->SetParent(foodParent, false);
    auto plated = go->AddComponent<PlatingFood>();
    plated->createdOnTrayTap = wasTapInTray;
    instance->transform = go->transform();
    instance->platingFood = plated;
    plated->SetFoodInstance(instance);
    platingFoods.push_back(plated);
    return plated;
}

void FoodManager::DestroyPlatingFood(PlatingFood* platingFood) {
    if (!platingFood) return;
    platingFood->callDestroyEvent = false;
    if (onPlatingFoodRemoved) onPlatingFoodRemoved(*platingFood);
    auto instance = platingFood->foodInstance;
    if (instance) {
        if (instance->transform.Lock().get() == platingFood->transform().get()) instance->transform = {};
        if (instance->platingFood.Lock().get() == platingFood) instance->platingFood = {};
    }
    platingFoods.erase(std::remove_if(platingFoods.begin(), platingFoods.end(),
                                      [platingFood](const Ref<SceneFood>& f) { return !f || f.get() == platingFood; }),
                       platingFoods.end());
    if (auto go = platingFood->gameObject()) engine::Object::Destroy(go);
}

void FoodManager::DestroyFood(Food* food) {
    if (!food) return;
    if (draggers && food->dragger) draggers->ReleaseFood(*food);
    food->callDestroyEvent = false;
    auto instance = food->foodInstance;
    if (instance && instance->transform.Lock().get() == food->transform().get()) instance->transform = {};
    Forget(food);
    if (auto go = food->gameObject()) engine::Object::Destroy(go);
}

namespace {

// The world pose of `from` given to `to` (the scale is the local one).
void CopyPose(const engine::Transform& from, engine::Transform& to) {
    to.SetPositionAndRotation(from.position(), from.rotation());
    to.SetLocalScale(from.localScale());
}

} // namespace

Ref<PlatingFood> FoodManager::PassFoodToPlating(Food& food) {
    auto instance = food.foodInstance;
    auto from = food.transform();
    if (!instance || !from) return nullptr;
    auto plated = CreatePlatingFood(instance, false);
    if (!plated) return nullptr;
    CopyPose(*from, *plated->transform());
    instance->UpdateTRS(*plated->transform());
    if (station.onFoodRemovedFromScene) station.onFoodRemovedFromScene(food);
    DestroyFood(&food);
    return plated;
}

Ref<Food> FoodManager::PassPlatingFoodToScene(PlatingFood& platingFood) {
    auto instance = platingFood.foodInstance;
    auto from = platingFood.transform();
    if (!instance || !from) return nullptr;
    // Taken up now: the station's limits pass over it.
    instance->lastInteractionTime = FrameTimes::Current().time;
    auto food = SpawnSceneFood(instance, from->position());
    if (!food) return nullptr;
    // A table over its limits may have sent it on to the tray at once: it is off the plate then.
    if (instance->sceneFood.Lock().get() != food.get()) {
        DestroyPlatingFood(&platingFood);
        return nullptr;
    }
    CopyPose(*from, *food->transform());
    if (food->body) {
        food->body->SetPosition(Flat(from->position()));
        food->body->SetRotation(glm::degrees(glm::eulerAngles(from->rotation())).z);
        food->body->SetVelocity({0.0f, 0.0f});
    }
    instance->UpdateTRS(*food->transform());
    DestroyPlatingFood(&platingFood);
    // The plate's stacks changed: the next food from the tray waits its turn.
    SetLastPlateSpawnTimeToNow();
    return food;
}

namespace {

// The plating food on what lies below `at` (looked for from 10 above, passing over the colliders
// of `own` and `ownBody`), the bottom of its look on it; where nothing lies below, at `at`.
void RestOnPlate(PlatingFood& plated, Vector3 at, const engine::GameObject* own, const engine::Rigidbody2D* ownBody) {
    plated.transform()->SetPosition(at);
    Vector3 rest = at;
    for (const auto& hit : engine::Physics2D::RaycastAll({at.x, at.y + 10.0f}, {0.0f, -1.0f}, 100.0f)) {
        const engine::Collider2D* collider = hit.collider().get();
        if (!collider || collider->isTrigger() || (own && collider->gameObject().get() == own) ||
            (ownBody && collider->attachedRigidbody().get() == ownBody))
            continue;
        if (plated.renderer) {
            const engine::Bounds look = plated.renderer->bounds();
            const float lift = hit.point().y - (look.center.y - look.extents.y);
            if (std::isfinite(lift)) rest.y += lift;
        }
        break;
    }
    plated.transform()->SetPosition(rest);
    if (plated.foodInstance) plated.foodInstance->UpdateTRS(*plated.transform());
}

} // namespace

bool FoodManager::PlaceOnPlate(Food& food) {
    if (!station.isPlatingStation || !station.isPlatingStation()) return false;
    if (!station.keepsItsPlace || !station.keepsItsPlace(food)) return false;
    if (food.dragger) return false;
    auto t = food.transform();
    if (!t) return false;
    const Vector3 at = t->position();
    // The table food goes at the end of the frame: its colliders are passed over meanwhile.
    const engine::GameObject* own = food.gameObject().get();
    const engine::Rigidbody2D* ownBody = food.body.get();
    auto plated = PassFoodToPlating(food);
    if (!plated) return false;
    RestOnPlate(*plated, at, own, ownBody);
    if (station.onFoodPlated) station.onFoodPlated(*plated);
    SetLastPlateSpawnTimeToNow();
    return true;
}

PlatingFood* FoodManager::TouchToPlatingFood(const GamesKit::Zuduze::STTouch& touch) const {
    if (!mainCamera || !station.isPlatingStation || !station.isPlatingStation()) return nullptr;
    const engine::Ray ray = mainCamera->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f});
    PlatingFood* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& f : platingFoods) {
        auto* plated = dynamic_cast<PlatingFood*>(f.get());
        float distance = 0.0f;
        if (!plated || !plated->IntersectsRay(ray, &distance) || distance >= bestDistance) continue;
        best = plated;
        bestDistance = distance;
    }
    return best;
}

// [SECTION] Spawn positions ----------------------------------------------------------------------------

namespace {

// Whether the collider is one of the food's own.
bool OwnCollider(const SceneFood& food, const engine::Collider2D* collider) {
    if (!collider) return false;
    const auto* table = dynamic_cast<const Food*>(&food);
    return collider->gameObject() == food.gameObject() ||
           (table && (collider == table->polygonCollider.get() || collider == table->circle.get()));
}

// Half the height of the table food's collider turned by `rot`, at unit scale.
float HalfHeight(const Food& food, engine::Quaternion rot) {
    if (!IsFiniteQuaternion(rot)) rot = engine::Quat::identity;
    float low = std::numeric_limits<float>::infinity(), high = -low;
    if (food.polygonCollider)
        for (int i = 0; i < food.polygonCollider->pathCount(); ++i)
            for (const Vector2& p : food.polygonCollider->GetPath(i)) {
                const float y = (rot * Vector3(p.x, p.y, 0.0f)).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
    if (low <= high) return 0.5f * (high - low);
    return food.circle ? food.circle->radius() : 0.0f;
}

} // namespace

Vector3 FoodManager::GetSpawnPosition(SceneFood& food, Vector3 pos, engine::Quaternion rot, bool clampPosition,
                                      engine::Transform* spawnOnFoodTrans, bool isFoodDragged) {
    if (!IsFiniteVector(pos)) pos = _physics.hasPlane ? _physics.planePoint : Vector3(0.0f);
    FoodSpawnStation st;
    if (!station.spawnStation || !station.spawnStation(st)) return pos;
    engine::Transform* spawn = spawnOnFoodTrans ? spawnOnFoodTrans : st.spawn;
    const float pz = st.plane ? st.plane->position().z : _physics.hasPlane ? _physics.planePoint.z : pos.z;
    // At the spawn point's height, and with clamping at its place across. (The point is taken
    // into the spawn transform's own space and back, so that without clamping it stays where it
    // was asked across.)
    if (!isFoodDragged && spawn) {
        pos.y = spawn->position().y;
        Vector3 local = spawn->InverseTransformPoint({pos.x, pos.y, pz});
        if (clampPosition) local.x = 0.0f;
        const Vector3 back = spawn->TransformPoint(local);
        if (std::isfinite(back.x)) pos.x = back.x;
    }
    if (st.type == FoodSpawnStation::kFoodShaping && isFoodDragged && spawn)
        pos.x = std::min(pos.x, spawn->position().x);
    const Vector3 gravity = IsFiniteVector(st.gravity) ? st.gravity : Vector3(0.0f);
    if (gravity.y != 0.0f) {
        // The first food or floor below, looked for from 10 above.
        for (const auto& hit : engine::Physics2D::RaycastAll({pos.x, pos.y + 10.0f}, {0.0f, -1.0f}, 100.0f)) {
            const engine::Collider2D* collider = hit.collider().get();
            if (!collider || collider->isTrigger() || OwnCollider(food, collider)) continue;
            pos.y = std::max(pos.y, hit.point().y);
            if (st.type == FoodSpawnStation::kFoodShaping && isFoodDragged && spawn && collider == st.shapeMachineBox)
                pos.y = std::max(pos.y, spawn->position().y);
            if (const auto* table = dynamic_cast<const Food*>(&food)) pos.y += HalfHeight(*table, rot);
            break;
        }
    } else if (st.type == FoodSpawnStation::kRollMat && st.plane) {
        pos.x = st.plane->position().x;
        pos.y = st.plane->position().y;
    } else if (st.type == FoodSpawnStation::kHotPlate && spawn) {
        const Vector2 s0{spawn->position().x, spawn->position().y};
        const Vector2 d{pos.x - s0.x, pos.y - s0.y};
        const auto* table = dynamic_cast<const Food*>(&food);
        bool landed = false;
        if (glm::length(d) > 1.0e-6f)
            for (const auto& hit : engine::Physics2D::RaycastAll(s0, glm::normalize(d), 100.0f)) {
                const engine::Collider2D* collider = hit.collider().get();
                if (!collider || collider->isTrigger() || OwnCollider(food, collider) || collider->GetComponent<Food>())
                    continue;
                // Back from the rim by the food's own reach (its collider's extents over its size).
                const engine::Collider2D* own =
                    table
                        ? (table->polygonCollider ? static_cast<const engine::Collider2D*>(table->polygonCollider.get())
                                                  : table->circle.get())
                        : nullptr;
                const float scale = glm::length(food.transform()->localScale());
                const float k = own && scale > 1.0e-6f ? glm::length(own->bounds().extents) / scale : 0.0f;
                const Vector2 p = hit.point() - d * k;
                if (std::isfinite(p.x) && std::isfinite(p.y)) {
                    pos.x = p.x;
                    pos.y = p.y;
                }
                landed = true;
                break;
            }
        if (!landed) {
            // Pushed clear of what lies at the spawn point (at most ten things), which are nudged.
            const float r = table && table->renderer ? 0.5f * glm::length(table->renderer->bounds().size())
                            : table                  ? table->Radius()
                                                     : 0.3f;
            auto around = engine::Physics2D::OverlapCircleAll(s0, std::max(r, 0.01f));
            if (around.size() > 10) around.resize(10);
            Vector2 c{pos.x, pos.y};
            for (const auto& collider : around) {
                if (!collider || OwnCollider(food, collider.get())) continue;
                const engine::Bounds b = collider->bounds();
                Vector2 u = c - Vector2(b.center.x, b.center.y);
                const float length = glm::length(u);
                u = length < 0.00001f ? Vector2(0.0f) : u / length;
                const Vector2 candidate = c + Vector2(b.extents.x * u.x, b.extents.y * u.y);
                Vector2 offset = candidate - Vector2(pos.x, pos.y);
                if (const float o = glm::length(offset); o > 1.2f) offset *= 1.2f / o;
                c = Vector2(pos.x, pos.y) + offset;
                if (auto body = collider->attachedRigidbody(); body && !OwnCollider(food, collider.get())) {
                    Vector2 away = body->position() - c;
                    const float a = glm::length(away);
                    if (a > 1.0e-6f)
                        body->AddForce(away / a * (0.01f * glm::length(b.size())), engine::ForceMode2D::Impulse);
                }
            }
            if (std::isfinite(c.x) && std::isfinite(c.y)) {
                pos.x = c.x;
                pos.y = c.y;
            }
        }
    }
    // Within the view's width at the plane (the view looks along -z: its left edge has the larger x).
    float x = pos.x;
    if (mainCamera) {
        const Vector3 planePoint = st.plane ? st.plane->position() : Vector3(pos.x, pos.y, pz);
        auto edge = [&](float sx) {
            const engine::Ray ray =
                mainCamera->ScreenPointToRay({sx, 0.5f * static_cast<float>(mainCamera->pixelHeight()), 0.0f});
            const float facing = ray.direction.z;
            if (std::abs(facing) < 1.0e-6f) return ray.origin.x;
            return ray.GetPoint((planePoint.z - ray.origin.z) / facing).x;
        };
        const float xl = edge(0.0f);
        const float xr = edge(static_cast<float>(mainCamera->pixelWidth()));
        if (std::isfinite(xl) && std::isfinite(xr)) {
            if (x < xr) x = xr;
            else if (x > xl) x = xl;
        }
    }
    return {x, pos.y, pz};
}

// [SECTION] Removing food -------------------------------------------------------------------------------

std::shared_ptr<FoodInstance> FoodManager::FindInstance(const FoodInstance* instance) const {
    if (!instance) return nullptr;
    for (const auto& i : _instances)
        if (i.get() == instance) return i;
    return nullptr;
}

void FoodManager::DestroyLatestTrayFood(const FoodInstance* newcomer) {
    TrayFood* chosen = nullptr;
    // The bottom food of a plate (the one longest there), passing over the newcomer.
    auto firstOf = [newcomer](const TrayPlate* plate) -> TrayFood* {
        if (!plate) return nullptr;
        for (const auto& slot : plate->slots())
            if (auto food = slot.food.Lock(); food && food->foodInstance && food->foodInstance.get() != newcomer)
                return food.get();
        return nullptr;
    };
    if (tray) chosen = firstOf(tray->GetFullestPlate(TrayPlateType::Temporal));
    if (!chosen && tray) chosen = firstOf(tray->GetFullestPlate(TrayPlateType::Normal));
    if (!chosen)
        for (const auto& instance : trayFoods)
            if (instance && instance.get() != newcomer)
                if (auto food = instance->trayFood.Lock()) {
                    chosen = food.get();
                    break;
                }
    if (chosen) ScaleDownTrayFood(*chosen, true);
}

void FoodManager::ScaleDownTrayFood(TrayFood& trayFood, bool animate) {
    auto instance = trayFood.foodInstance;
    if (!instance) return;
    const bool shown = trayFood.renderer && trayFood.IsVisible() && trayFood.transform()->parent();
    if (!animate || !shown || !tray) {
        DestroyFoodInstance(instance, true);
        return;
    }
    ShrinkingTrayFood shrink;
    if (!_freeScaleDownFoods.empty()) {
        shrink = std::move(_freeScaleDownFoods.back());
        _freeScaleDownFoods.pop_back();
    }
    shrink.instance = instance;
    auto filter = trayFood.gameObject()->GetComponent<engine::MeshFilter>();
    shrink.mesh = filter ? filter->sharedMesh() : instance->displayMesh;
    shrink.material = trayFood.renderer->sharedMaterial();
    shrink.parent = trayFood.transform()->parent();
    shrink.position = trayFood.transform()->localPosition();
    shrink.rotation = trayFood.transform()->localRotation();
    shrink.scale = trayFood.transform()->localScale();
    shrink.layer = trayFood.gameObject()->layer();
    shrink.time = 0.0f;
    if (curves) _shrinkCurve = curves->tray.foodDisappearScaleCurve;
    shrink.duration = _shrinkCurve.Duration();
    // A curve of no length (none authored): a plain shrink of the default time.
    if (!(shrink.duration > 0.0f) || !std::isfinite(shrink.duration) || shrink.duration > 10.0f)
        shrink.duration = -kTrayFoodShrinkTime;
    // The tray food goes now; the instance lives on until the shrink is over.
    tray->RemoveFood(*instance);
    _activeScaleDownFoods.push_back(std::move(shrink));
}

bool FoodManager::UpdateShrink(ShrinkingTrayFood& shrink, float dt) {
    shrink.time += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    const bool plain = shrink.duration < 0.0f;
    const float duration = std::abs(shrink.duration);
    const Vector3 factor =
        plain ? Vector3(std::clamp(1.0f - shrink.time / duration, 0.0f, 1.0f)) : _shrinkCurve.EvaluateXYX(shrink.time);
    if (!shrink.parent || !shrink.instance || shrink.instance->IsReleased()) return true;
    if (!_fakeTransform) _fakeTransform = engine::GameObject::Create("ShrinkingTrayFood");
    engine::Transform& fake = *_fakeTransform->transform();
    if (fake.parent() != shrink.parent) fake.SetParent(shrink.parent, false);
    _fakeTransform->SetLayer(shrink.layer);
    fake.SetLocalPosition(shrink.position);
    fake.SetLocalRotation(shrink.rotation);
    fake.SetLocalScale(shrink.scale * (IsFiniteVector(factor) ? factor : Vector3(0.0f)));
    if (shrink.mesh && shrink.material) {
        Ref<engine::Camera> camera;
        const auto* block = shrink.instance->GetPropertyBlock();
        if (block && FoodInstance::cameraForLayer) camera = FoodInstance::cameraForLayer(shrink.layer);
        engine::Graphics::DrawMesh(shrink.mesh, fake.localToWorldMatrix(), shrink.material, shrink.layer, camera, 0,
                                   block);
    }
    shrink.instance->RenderAttachments(fake, FoodMaterialType::Normal);
    return shrink.time > duration;
}

void FoodManager::ThrowPicture(FoodInstance& piece, Vector3 direction) {
    Ref<engine::Mesh> mesh = piece.displayMesh;
    Ref<engine::Material> material =
        piece.blueprint ? FoodMaterials::Get(*piece.blueprint, FoodMaterialType::Normal) : nullptr;
    engine::Matrix4x4 pose = piece.localToWorldMatrix;
    if (auto food = piece.sceneFood.Lock(); food && food->renderer) {
        // As its table food shows it: its look's mesh, material and pose.
        if (food->renderer->sharedMaterial()) material = food->renderer->sharedMaterial();
        pose = food->renderer->transform()->localToWorldMatrix();
        if (auto filter = food->renderer->gameObject()->GetComponent<engine::MeshFilter>())
            if (filter->sharedMesh()) mesh = filter->sharedMesh();
    } else if (!piece.IsRoot() && piece.rootFoodInstance) {
        // Riding on a table food: where the root's look draws it.
        if (auto root = piece.rootFoodInstance->sceneFood.Lock())
            if (engine::Transform* look = root->GetRenderTransform())
                pose = look->localToWorldMatrix() * piece.objectToRootLocalMatrix;
    }
    if (!mesh || !material) return;
    ThrownFood& thrown = _thrownFoods.Get();
    thrown.Throw(mesh, material, pose, direction, engine::Time::deltaTime(), FrameTimes::Current().time, _random);
    // It spins along the game's curve, drawn with the food's own shader values by the main view.
    thrown.SetLook(curves ? &curves->food.fallOffCurve : nullptr, piece.GetPropertyBlock(), mainCamera);
}

void FoodManager::ThrowAwayFood(const std::shared_ptr<FoodInstance>& instance, Vector3 direction, bool animate) {
    if (!instance) return;
    auto keep = instance; // the caller's reference may be one of the lists' entries
    if (!IsFiniteVector(direction)) direction = Vector3(0.0f);
    if (auto onTray = keep->trayFood.Lock(); onTray && !keep->sceneFood.Lock()) {
        engine::Debug::LogWarning("[FoodManager] Trying to throw away food piece that is a tray food");
        ScaleDownTrayFood(*onTray, true);
        return;
    }
    if (animate) ThrowPicture(*keep, direction);
    if (keep->IsRoot()) {
        const FoodAttachments points = keep->foodAttachments; // separating changes the list
        for (auto it = points.rbegin(); it != points.rend(); ++it) {
            auto connected = *it ? (*it)->connectedPoint.lock() : nullptr;
            FoodInstance* other = connected ? connected->ownerInstance : nullptr;
            // A piece separated before keeps its joined point until it is removed: it is no
            // longer in this tree, and stays.
            if (!other || other == keep.get() || other->IsReleased() || other->rootFoodInstance != keep.get()) continue;
            auto piece = FindInstance(other);
            if (!piece) continue;
            // Its picture flies whatever `animate` says, so its mesh is left to the flight.
            ThrowPicture(*piece, direction);
            SeparateFoodInstances(*piece);
            DestroyFoodInstance(piece, false);
        }
    }
    SeparateFoodInstances(*keep);
    DestroyFoodInstance(keep, !animate);
}

void FoodManager::LimitFoodCuts(int cutGroup) {
    std::vector<std::shared_ptr<FoodInstance>> pieces;
    for (const auto& instance : _instances) {
        if (!instance || !instance->IsRoot() || instance->cutPiecesGroupID != cutGroup) continue;
        // A piece already shrinking away is gone as far as the limit goes.
        const bool leaving = std::any_of(_activeScaleDownFoods.begin(), _activeScaleDownFoods.end(),
                                         [&](const ShrinkingTrayFood& s) { return s.instance == instance; });
        if (!leaving) pieces.push_back(instance);
    }
    if (static_cast<int>(pieces.size()) <= maxCutsPerFood) return;
    const float now = FrameTimes::Current().time;
    std::shared_ptr<FoodInstance> candidate;
    float smallest = std::numeric_limits<float>::infinity();
    for (const auto& piece : pieces) {
        if (auto onTray = piece->trayFood.Lock()) {
            if (tray && tray->isOpen) ScaleDownTrayFood(*onTray, true);
            else DestroyFoodInstance(piece, true);
            return;
        }
        auto food = piece->sceneFood.Lock();
        if (!food || piece->lastInteractionTime == now) continue;
        if (!candidate || food->polygonArea < smallest) {
            candidate = piece;
            smallest = food->polygonArea;
        }
    }
    if (candidate)
        ThrowAwayFood(candidate, {engine::Random::Range(0.2f, 0.3f) * Utils::RandomSign(), 1.0f, 0.0f}, true);
}

void FoodManager::CombineFoodInstances(FoodInstance& root, FoodInstance& instance, Vector3 offset) {
    if (&root == &instance || root.IsReleased() || instance.IsReleased()) return;
    const Vector3 p = engine::MultiplyPoint3x4(instance.localToWorldMatrix, Vector3(0.0f));
    root.AttachFood(instance, p, 30.0f);
    instance.SwitchRootInstance(root);
    instance.rootFoodInstance = &root;
    if (offset != Vector3(0.0f) && IsFiniteVector(offset)) {
        engine::Matrix4x4& m = instance.objectToRootLocalMatrix;
        const Vector3 local = Vector3(glm::inverse(m) * engine::Vector4(offset, 0.0f));
        m = m * glm::translate(engine::Matrix4x4(1.0f), local);
    }
}

void FoodManager::RemoveAttachment(FoodInstance& instance, int index) {
    if (index < 0 || index >= static_cast<int>(instance.foodAttachments.size())) return;
    const auto point = instance.foodAttachments[static_cast<std::size_t>(index)];
    if (auto connected = point ? point->connectedPoint.lock() : nullptr)
        if (FoodInstance* owner = connected->ownerInstance; owner && owner != &instance) {
            auto& theirs = owner->foodAttachments;
            theirs.erase(std::remove(theirs.begin(), theirs.end(), connected), theirs.end());
        }
    instance.foodAttachments.erase(instance.foodAttachments.begin() + index);
}

void FoodManager::SeparateFoodInstances(FoodInstance& instance) {
    FoodInstance* root = instance.rootFoodInstance;
    if (!root || root == &instance) return; // its own root already
    if (auto food = root->sceneFood.Lock()) food->RemoveCollider(instance);
    root->DettachFood(instance);
    instance.DettachFood(*root);
    instance.SwitchRootInstance(instance);
    instance.rootFoodInstance = &instance;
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

Food* FoodManager::GetOldestInteractedFood() const {
    Food* best = nullptr;
    float bestTime = 0.0f;
    for (const auto& instance : _instances) {
        auto food = instance->sceneFood.Lock();
        if (!food) continue;
        const float t = std::max(food->GetLastInteractionTime(), food->creationTime);
        if (!best || t < bestTime) {
            best = food.get();
            bestTime = t;
        }
    }
    return best;
}

engine::Color FoodManager::GetParticleBitColor(const FoodInstance& instance) {
    const std::vector<engine::Color>* colours = &defaultFoodBitColors;
    if (instance.blueprint && !instance.blueprint->particleColors.empty())
        colours = &instance.blueprint->particleColors;
    if (colours->empty()) return instance.blueprint ? instance.blueprint->color : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::uniform_int_distribution<std::size_t> pick(0, colours->size() - 1);
    return (*colours)[pick(_random)];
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

void FoodManager::StandWideFoodForShaping(Food& food, Vector3 target) {
    FoodSpawnStation current;
    if (!station.spawnStation || !station.spawnStation(current) || current.type != FoodSpawnStation::kFoodShaping ||
        !current.spawn || !food.foodInstance)
        return;
    // Its own shape, with its pieces: a food comes out of the tray unturned.
    const engine::Bounds bounds = food.foodInstance->GetCombinedLocalBounds();
    if (!(bounds.extents.x > bounds.extents.y) || !(std::abs(target.x - current.spawn->position().x) < 0.6f)) return;
    const engine::Quaternion turned = food.transform()->rotation() * engine::Quat::Euler(0.0f, 0.0f, 90.0f);
    food.transform()->SetRotation(turned);
    if (food.body) food.body->SetRotation(glm::degrees(glm::eulerAngles(turned)).z);
}

Ref<Food> FoodManager::PassTrayFoodToScene(TrayFood& trayFood, bool animateTransition, bool forceSpawn,
                                           bool wasTapInTray, bool skipSpawnCheck,
                                           const GamesKit::Zuduze::STTouchRef& touch) {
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
    // A tray point whose ray misses the plane keeps the last good place (the plane's own point
    // before any).
    Vector3 at = _hasLastTrayScenePos ? _lastTrayScenePos : _physics.hasPlane ? _physics.planePoint : Vector3(0.0f);
    if (mainCamera && _physics.hasPlane && tray->trayPlatesGroup &&
        trayFood.transform()->parent() == tray->trayPlatesGroup) {
        if (tray->TrayPosToScenePos(trayFood.transform()->localPosition(), 0.0f, at)) {
            _lastTrayScenePos = at;
            _hasLastTrayScenePos = true;
        }
    } else if (mainCamera) {
        const Vector3 screen = mainCamera->WorldToScreenPoint(trayFood.transform()->position());
        at = ScreenToFoodPlane({screen.x, screen.y});
    }
    // Its look comes out of the tray as the tray showed it: its turn there, seen by the main view.
    engine::Quaternion lookFrom = engine::Quat::identity;
    if (mainCamera && tray->trayCamera)
        lookFrom = mainCamera->transform()->rotation() * glm::inverse(tray->trayCamera->transform()->rotation()) *
                   trayFood.transform()->rotation();
    // On the plating table a food no finger takes goes straight onto the plate, and one a finger
    // takes is a plating food in that finger, held over the plate by the plate's tool.
    const bool inFinger = wasTapInTray && touch && station.holdPlatingFood;
    if ((!wasTapInTray || inFinger) && station.isPlatingStation && station.isPlatingStation()) {
        tray->RemoveFood(*instance);
        if (auto plated = CreatePlatingFood(instance, false)) {
            bool held = false;
            if (inFinger) {
                plated->transform()->SetPosition(at);
                instance->UpdateTRS(*plated->transform());
                held = station.holdPlatingFood(*plated, touch);
            }
            if (!held) {
                RestOnPlate(*plated, at, nullptr, nullptr);
                if (station.onFoodPlated) station.onFoodPlated(*plated);
            }
            if ((animateTransition || held) && plated->GetRenderTransform()) {
                const NormalizedVector3AnimationCurve* curve = nullptr;
                if (curves)
                    curve = held ? &curves->food.lerpGraphicsToSceneFromTrayWithTouchTRSCurve
                                 : &curves->food.lerpGraphicsToSceneFromTrayTRSCurve;
                plated->LerpGraphicsIntoScene(at, lookFrom, plated->GetEndScale() * (forceSpawn ? 0.5f : 0.1f), curve);
            }
        }
        _lastSpawnTime = now;
        instance->lastInteractionTime = now;
        if (station.closeTrayOnSpawn && station.closeTrayOnSpawn()) tray->Close(true, false);
        if (onFoodTypeUsed && instance->blueprint) onFoodTypeUsed(instance->blueprint->Type);
        return nullptr;
    }
    // An animated take leaves the tray food's picture to fly over the scene onto the new table
    // food, which shows once it lands.
    const bool pictureFlies = (animateTransition || wasTapInTray) && !forceSpawn;
    engine::Ref<TrayFood> picture = pictureFlies ? instance->trayFood.Lock() : nullptr;
    tray->RemoveFood(*instance, picture != nullptr);
    auto food = SpawnSceneFood(instance, at);
    // Flown in without a finger, it lands where the station puts its foods (a finger's food comes
    // up to the finger instead); its look flies there from under the tray food.
    if (food && animateTransition && !wasTapInTray && !forceSpawn) {
        const Vector3 target =
            GetSpawnPosition(*food, at, food->transform()->rotation(), true, nullptr, food->dragger != nullptr);
        if (IsFiniteVector(target)) {
            StandWideFoodForShaping(*food, target);
            food->transform()->SetPosition(target);
            if (food->body) {
                food->body->SetPosition(Flat(target));
                food->body->SetVelocity({0.0f, 0.0f});
            }
            instance->UpdateTRS(*food->transform());
        }
    }
    if (food && (animateTransition || wasTapInTray) && food->GetRenderTransform()) {
        const NormalizedVector3AnimationCurve* curve = nullptr;
        if (curves)
            curve = wasTapInTray ? &curves->food.lerpGraphicsToSceneFromTrayWithTouchTRSCurve
                                 : &curves->food.lerpGraphicsToSceneFromTrayTRSCurve;
        food->LerpGraphicsIntoScene(at, lookFrom, food->GetEndScale() * (forceSpawn ? 0.5f : 0.1f), curve);
        if (forceSpawn) food->UpdateLerpGraphicsScale();
    }
    // Its shadow comes out from under the tray food, quickly when a finger takes the food.
    if (food && food->shadow)
        ShadowManager::AnimateShadowFromTray(*food, at, wasTapInTray || food->dragger != nullptr,
                                             curves ? &curves->shadows : nullptr);
    if (picture) {
        // Quicker into a finger (the finger's drag takes the food over once this returns).
        const bool inFinger = food && (food->dragger || (wasTapInTray && touch));
        if (food) picture->LerpIntoScene(food, inFinger ? 0.5f : 1.0f, !inFinger);
        else engine::Object::Destroy(picture->gameObject());
    }
    _lastSpawnTime = now;
    instance->lastInteractionTime = now;
    if (station.closeTrayOnSpawn && station.closeTrayOnSpawn()) tray->Close(true, false);
    // A look that flies in is told to the station as it comes to rest; one that does not (a curve
    // of no length), on the next tick, once a finger that took it off the tray holds it.
    if (food && !(food->IsLerpingGraphics() && food->LerpGraphicsDuration() > 0.0f))
        _arriving.push_back(engine::WeakRef<Food>(food));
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
    // The pieces thrown off fly on; the tray foods shrinking away shrink on, each destroyed at its
    // end.
    const FrameTimes& times = FrameTimes::Current();
    _thrownFoods.Tick(times.time, times.clampedDeltaTime);
    for (std::size_t i = _activeScaleDownFoods.size(); i-- > 0;) {
        if (i >= _activeScaleDownFoods.size() || !UpdateShrink(_activeScaleDownFoods[i], times.deltaTime)) continue;
        ShrinkingTrayFood done = std::move(_activeScaleDownFoods[i]);
        _activeScaleDownFoods.erase(_activeScaleDownFoods.begin() + static_cast<std::ptrdiff_t>(i));
        auto instance = std::move(done.instance);
        done = ShrinkingTrayFood{};
        _freeScaleDownFoods.push_back(std::move(done));
        if (instance && !instance->IsReleased()) DestroyFoodInstance(instance, true);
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
    _trayDraggers.clear();
    canGrab = nullptr;
    draggedFoodInstead = nullptr;
    releasedFood = nullptr;
    MasterBehaviour::Unsetup();
}

SceneFoodDragger* FoodDraggerController::GetLastInteractedFoodDragger() const {
    SceneFoodDragger* last = nullptr;
    for (const auto& d : _pool)
        if (!d->isAvailable && d->touch && d->lastInteractionTime > 0.0f) last = d.get();
    return last;
}

bool FoodDraggerController::TouchHasFoodDragger(const STTouch& touch) const {
    for (const auto& d : _draggers)
        if (d->touch.get() == &touch) return true;
    for (const auto& d : _trayDraggers)
        if (d->touch.get() == &touch) return true;
    return false;
}

std::shared_ptr<SceneFoodDragger> FoodDraggerController::GetDragger(const SceneFoodDragger* madeFrom) {
    for (const auto& d : _pool)
        if (d->isAvailable && d->madeFrom == madeFrom) return d;
    auto made = madeFrom ? madeFrom->MakeLike() : std::make_shared<SceneFoodDragger>();
    made->madeFrom = madeFrom;
    _pool.push_back(made);
    return made;
}

Vector3 FoodDraggerController::TouchToPos(const STTouch& touch) const {
    auto* manager = FoodManager::Instance();
    if (!manager) return Vector3(0.0f);
    // On the food plane under the finger itself. The scene's vertical offset (2 units) would lift
    // a held food to this kitchen's ceiling, so it is not added here.
    return manager->ScreenToFoodPlane(touch.Position);
}

bool FoodDraggerController::IsScreenPositionOverTray(Vector2 screen) const {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    if (!tray || !tray->trayCamera) return false;
    const Vector3 spot = tray->SpotWorldPosition(0);
    const Vector3 row = tray->trayCamera->WorldToScreenPoint(spot);
    const Vector3 edge = tray->trayCamera->WorldToScreenPoint(spot + tray->trayCamera->transform()->right() *
                                                                         (tray->spotSpacing * 0.5f));
    const float reach = std::abs(edge.x - row.x);
    // The row of spots and half a spot above it, where the tray is now; half as much again while
    // it is closed (mostly below the view), so a food brought down to the view's bottom finds it.
    return screen.y < row.y + reach * (tray->isOpen ? 1.0f : 1.5f);
}

bool FoodDraggerController::IsQuickDrag(const STTouch& touch) const {
    const float age = FrameTimes::Current().time - touch.StartTime;
    if (!(age < kQuickDragTime)) return false;
    const Vector2 moved =
        STTouch::ComputeDIPos({touch.Position, 0.0f}) - STTouch::ComputeDIPos({touch.StartPosition, 0.0f});
    if (!(glm::length(moved) > kQuickDragMinDistance)) return false;
    return !IsScreenPositionOverTray(touch.Position);
}

SceneFoodDragger* FoodDraggerController::Grab(Food& food, const STTouchRef& touch, bool startSound) {
    const SceneFoodDragger* madeFrom = stationDraggerTemplate ? stationDraggerTemplate() : nullptr;
    auto dragger = GetDragger(madeFrom);
    dragger->food = Ref<Food>(std::static_pointer_cast<Food>(food.shared_from_this()));
    dragger->draggedFoodInstance = food.foodInstance;
    dragger->touch = touch;
    dragger->isAvailable = false;
    dragger->fromTray = false;
    dragger->leftTray = false;
    dragger->isLerping = false;
    dragger->overTrayTime = 0.0f;
    if (dragger->overBorderTime > 0.0f) dragger->overBorderTime = 0.0f;
    dragger->lastInteractionTime = std::max(FrameTimes::Current().time, 1.0e-4f);
    Vector3 finger = food.transform()->position();
    dragger->grabPosition = finger;
    dragger->grabRotation = food.transform()->rotation();
    dragger->grabAngle = food.body ? food.body->rotation() : 0.0f;
    if (touch) finger = TouchToPos(*touch);
    if (auto* manager = FoodManager::Instance(); manager && manager->audio && startSound)
        manager->audio->PlayFoodGrab(food.foodInstance.get(), food.transform()->position());
    if (food.foodInstance) food.foodInstance->lastInteractionTime = dragger->lastInteractionTime;
    // Held by a joint at the finger's point on it, it keeps colliding as it follows.
    if (food.body) {
        food.body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        const Vector3 local = food.transform()->InverseTransformPoint(finger);
        dragger->grabOffset = {local.x, local.y, 0.0f};
        dragger->targetJoint = HoldByJoint(food, {local.x, local.y}, finger);
        food.body->WakeUp();
    }
    food.dragger = dragger.get();
    _draggers.push_back(dragger);
    dragger->GrabFood(food, finger);
    return dragger.get();
}

Ref<engine::TargetJoint2D> FoodDraggerController::HoldByJoint(Food& food, Vector2 local, Vector3 finger) {
    auto joint = food.gameObject()->GetComponent<engine::TargetJoint2D>();
    if (!joint) joint = food.gameObject()->AddComponent<engine::TargetJoint2D>();
    joint->SetMaxForce(jointMaxForce);
    joint->SetDampingRatio(jointDampingRatio);
    joint->SetFrequency(jointFrequency);
    joint->SetAnchor(local);
    joint->SetTarget({finger.x, finger.y});
    joint->SetEnabled(true);
    return joint;
}

void FoodDraggerController::PassThroughScene(SceneFoodDragger& dragger, Food& food) {
    // Carried straight to the finger, through the table's front, until it is clear of it; the
    // joint comes back then.
    dragger.passingThrough = true;
    if (dragger.targetJoint) engine::Object::DestroyImmediate(dragger.targetJoint);
    dragger.targetJoint = nullptr;
    if (food.body) food.body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void FoodDraggerController::StopPassingThrough(SceneFoodDragger& dragger, Food* food) {
    if (!dragger.passingThrough) return;
    dragger.passingThrough = false;
    if (!food || !food->body) return;
    food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Held from where it is now: at its centre.
    if (!dragger.touch) return;
    const Vector3 finger = TouchToPos(*dragger.touch);
    dragger.targetJoint = HoldByJoint(*food, {0.0f, 0.0f}, finger);
    dragger.GrabFood(*food, finger);
}

void FoodDraggerController::Release(const std::shared_ptr<SceneFoodDragger>& dragger, bool byFinger) {
    auto keep = dragger;
    _draggers.erase(std::remove(_draggers.begin(), _draggers.end(), keep), _draggers.end());
    auto food = keep->food.Lock();
    // A food still carried up from the tray leaves with the finger's own speed, not with the speed
    // it was catching up at (a frame of no length gives none).
    if (food && food->body && keep->passingThrough && keep->touch)
        if (auto* manager = FoodManager::Instance()) {
            const float dt = FrameTimes::Current().deltaTime;
            const Vector3 now = manager->ScreenToFoodPlane(keep->touch->Position);
            const Vector3 before = manager->ScreenToFoodPlane(keep->touch->PrevPosition);
            const Vector2 v = dt > 0.0f ? Vector2((now.x - before.x) / dt, (now.y - before.y) / dt) : Vector2(0.0f);
            food->body->SetVelocity(std::isfinite(v.x) && std::isfinite(v.y) ? v : Vector2(0.0f));
        }
    StopPassingThrough(*keep, food.get());
    auto touch = keep->touch;
    if (keep->targetJoint) keep->targetJoint->SetEnabled(false);
    keep->targetJoint = nullptr;
    keep->food = {};
    keep->draggedFoodInstance = nullptr;
    keep->touch = nullptr;
    keep->isAvailable = true;
    if (!food) return;
    if (food->dragger == keep.get()) food->dragger = nullptr;
    keep->ReleaseFood(*food, byFinger);
    if (food->foodInstance) food->foodInstance->lastInteractionTime = FrameTimes::Current().time;
    if (food->body) {
        Vector2 v = food->body->velocity();
        if (const float speed = glm::length(v); speed > maxThrowSpeed) v *= maxThrowSpeed / speed;
        food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        food->body->SetVelocity(v);
        LiftClear(*food);
    }
    if (byFinger && touch && releasedFood && releasedFood(*food, *touch)) return;
    if (byFinger && touch && passQuickDragToTool && IsQuickDrag(*touch)) {
        auto* t = food->transform().get();
        const Vector3 movedTo = t->position();
        const engine::Quaternion turnedTo = t->rotation();
        const Vector2 v = food->body ? food->body->velocity() : Vector2(0.0f);
        const float w = food->body ? food->body->angularVelocity() : 0.0f;
        const float angle = food->body ? food->body->rotation() : 0.0f;
        const auto place = [&](Vector3 at, engine::Quaternion turn, float degrees, Vector2 velocity, float spin) {
            t->SetPositionAndRotation(at, turn);
            if (!food->body) return;
            food->body->SetPosition({at.x, at.y});
            food->body->SetRotation(degrees);
            food->body->SetVelocity(velocity);
            food->body->SetAngularVelocity(spin);
        };
        place(keep->grabPosition, keep->grabRotation, keep->grabAngle, Vector2(0.0f), 0.0f);
        if (passQuickDragToTool(touch)) return;
        place(movedTo, turnedTo, angle, v, w);
    }
    if (byFinger && touch && OnTouchEnd(*keep, *food, *touch)) return;
    // Let go over the plating table, it rests on the plate.
    if (byFinger)
        if (auto* manager = FoodManager::Instance(); manager && manager->PlaceOnPlate(*food)) return;
    // Let go, it keeps the finger's speed and turns with it, so it tumbles as it lands.
    if (food->body) {
        const Vector2 v = food->body->velocity();
        food->body->SetAngularVelocity(-v.x * 45.0f);
    }
}

bool FoodDraggerController::OnTouchEnd(SceneFoodDragger&, Food& food, const STTouch& touch) {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    if (!touch.Tapped()) {
        food.ResetTapCount();
        return false;
    }
    const bool trayWasOpen = tray && tray->isOpen;
    // A second tap opens the tray; a tap with the tray open throws the food onto it.
    if (food.CheckDoubleTap() && tray && !trayWasOpen) tray->Open(true, false);
    if (!trayWasOpen) return false;
    food.ResetTapCount();
    return manager->MoveSceneFoodToTray(food, true, TrayPlateType::Temporal, true);
}

bool FoodDraggerController::HoverRules(SceneFoodDragger& d, Food& food, const STTouch& touch) {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    const float dt = FrameTimes::Current().deltaTime;
    const bool trayOpen = tray && tray->isOpen;
    const float width = static_cast<float>(engine::Screen::width());
    const bool atBorder = touch.Position.x < width * 0.05f || touch.Position.x > width * 0.95f;
    // Held at the border, the view carries on to the station beside, then the border rests.
    bool overBorder = false;
    if (!trayOpen && d.overBorderTime >= 0.0f && foodCanChangeStation && foodCanChangeStation() && atBorder) {
        overBorder = true;
        d.overBorderTime += dt;
        if (d.overBorderTime > kBorderHoverTime) {
            d.overBorderTime = -kBorderCoolDown;
            if (carryViewOn) carryViewOn(touch);
            if (tray) tray->Close(true, false);
        }
    } else if (d.overBorderTime < 0.0f) {
        d.overBorderTime = std::min(0.0f, d.overBorderTime + dt);
    } else {
        d.overBorderTime = 0.0f;
    }
    if (overBorder) {
        d.overTrayTime = 0.0f;
        return false;
    }
    // The open tray is in front of everything, where it takes fingers itself (so a food it takes
    // stays in the finger there); the closed one, mostly below the view, is found a little above
    // it, and gives way to a place there that takes foods.
    const bool overTray = trayOpen
                              ? tray->IsScreenPositionOverTray(touch.Position)
                              : IsScreenPositionOverTray(touch.Position) && !(overFoodTarget && overFoodTarget(touch));
    if (!overTray) d.leftTray = true;
    // Down the view, or slowly, over the tray: the food goes onto it, with the finger.
    const Vector2 step =
        STTouch::ComputeDIPos({touch.Position, 0.0f}) - STTouch::ComputeDIPos({touch.PrevPosition, 0.0f});
    const bool downOrSlow = touch.Position.y < touch.PrevPosition.y || glm::dot(step, step) < 0.5f;
    if (overTray && downOrSlow && (!d.fromTray || d.leftTray) && tray) {
        d.overTrayTime += dt;
        if (d.overTrayTime > kTrayHoverTime || trayOpen) {
            tray->Open(true, false);
            // Over the open tray the drag goes on in the tray: the same finger holds the food as a
            // tray food, with no new pick-up, until it is let go over a plate. Onto a tray only now
            // coming up (not yet under the finger) it lands on a plate at once.
            const STTouchRef finger = d.touch;
            const auto instance = food.foodInstance;
            const bool held =
                trayOpen && finger && !finger->Ended() && tray->IsScreenPositionOverTray(finger->Position);
            if (!manager->MoveSceneFoodToTray(food, true, TrayPlateType::Normal, true, held)) return false;
            auto onTray = instance ? instance->trayFood.Lock() : nullptr;
            if (held && onTray && !onTray->trayPlate) {
                if (TrayFoodDragger* holding = GrabTrayFood(*onTray, finger, true)) holding->broughtDown = true;
                else tray->DropFoodOnNearestPlate(*onTray, *finger, true, true, TrayPlateMask(TrayPlateType::Normal));
            }
            return true;
        }
        return false;
    }
    d.overTrayTime = 0.0f;
    return false;
}

void FoodDraggerController::ReleaseAll() {
    const auto all = _draggers;
    for (const auto& d : all) Release(d, false);
    const auto onTray = _trayDraggers;
    for (const auto& d : onTray) EndTrayDrag(d, true);
}

void FoodDraggerController::ReleaseFood(const Food& food) {
    const auto all = _draggers;
    for (const auto& d : all)
        if (d->food.Lock().get() == &food) Release(d, false);
}

void FoodDraggerController::OnTouch(const STTouchList& touches) {
    const auto held = _draggers;
    for (const auto& d : held)
        if (!d->touch || d->touch->Ended()) Release(d, d->touch && d->touch->State == STTouchState::Release);
    const auto onTray = _trayDraggers;
    for (const auto& d : onTray)
        if (!d->touch || d->touch->Ended()) EndTrayDrag(d, !d->touch || d->touch->State == STTouchState::Cancel);
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (canGrab && !canGrab()) return;
        if (touchIntercepted && touchIntercepted(*touch)) continue; // the station's own controls
        // The search starts under the finger itself: the vertical offset is how far a held food
        // rises above the finger, not where a grab is looked for.
        Food* food = manager->Physics().TouchToFood(*touch, FoodManager::grabbingRadius);
        if (food && food->dragger) food = nullptr;
        // One that may not be dragged: the station may hand out another food to drag instead.
        if (food && !food->IsDraggable()) {
            std::shared_ptr<FoodInstance> instead =
                draggedFoodInstead && food->foodInstance ? draggedFoodInstead(food->foodInstance) : nullptr;
            auto other = instead ? instead->sceneFood.Lock() : nullptr;
            food = dynamic_cast<Food*>(other.get());
            if (food && (food->dragger || !food->IsDraggable())) food = nullptr;
        }
        if (food) {
            Grab(*food, touch);
            touch->Used = true;
            continue;
        }
        // A food on the plate is the plating tool's: it lifts it off the plate with those on it.
        if (manager->station.onFoodPlated && manager->TouchToPlatingFood(*touch)) continue;
        // Without a plating tool a food on the plate comes up off it as a table food in the finger.
        if (PlatingFood* plated = manager->TouchToPlatingFood(*touch))
            if (auto taken = manager->PassPlatingFoodToScene(*plated)) {
                Grab(*taken, touch);
                touch->Used = true;
                continue;
            }
        // A food on the tray is held there, on the tray, until it leaves it.
        if (manager->tray)
            if (TrayFood* onTray = manager->tray->TrayFoodAt(touch->Position); onTray && !onTray->dragged)
                if (GrabTrayFood(*onTray, touch)) {
                    manager->tray->_lastTouchTime = FrameTimes::Current().time;
                    touch->Used = true;
                }
    }
}

TrayFoodDragger* FoodDraggerController::GrabTrayFood(TrayFood& trayFood, const STTouchRef& touch, bool passed) {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    if (!tray || !tray->trayPlatesGroup || !touch || !trayFood.foodInstance || trayFood.dragged) return nullptr;
    std::shared_ptr<TrayFoodDragger> dragger;
    for (const auto& d : _trayPool)
        if (d->isAvailable) {
            dragger = d;
            break;
        }
    if (!dragger) {
        dragger = std::make_shared<TrayFoodDragger>();
        _trayPool.push_back(dragger);
    }
    dragger->trayFood = engine::WeakRef<TrayFood>(std::static_pointer_cast<TrayFood>(trayFood.shared_from_this()));
    dragger->draggedFoodInstance = trayFood.foodInstance;
    dragger->touch = touch;
    dragger->isAvailable = false;
    dragger->isPassedTouched = passed;
    dragger->broughtDown = false;
    dragger->grabFoodAnimationTime = 0.0f;
    dragger->velocity = Vector3(0.0f);
    // Lifted off its plate (which remembers it as its last), where it shows now.
    auto* t = trayFood.transform().get();
    if (t->parent() != tray->trayPlatesGroup) t->SetParent(tray->trayPlatesGroup, true);
    dragger->position = t->localPosition();
    dragger->rotation = trayFood.baseRotation;
    TrayPlate* from = trayFood.trayPlate;
    if (from) from->RemoveFood(*trayFood.foodInstance);
    trayFood.trayPlate = nullptr;
    if (from) trayFood.lastTrayPlate = from;
    trayFood.dragged = true;
    trayFood.isOverTray = true;
    trayFood.scaleOffset = Vector3(0.0f);
    trayFood.scaleTime = -1.0f;
    t->SetLocalScale(trayFood.originalScale);
    Vector3 finger;
    if (!tray->ScreenToPlatesPoint(touch->Position, finger)) finger = dragger->position;
    dragger->touchOffset = dragger->position - finger;
    dragger->touchOffset.z = 0.0f;
    trayFood.foodInstance->lastInteractionTime = std::max(FrameTimes::Current().time, 1.0e-4f);
    if (!passed && manager->audio) manager->audio->PlayFoodGrab(trayFood.foodInstance.get(), t->position());
    _trayDraggers.push_back(dragger);
    return dragger.get();
}

bool FoodDraggerController::PassTrayDragToScene(const std::shared_ptr<TrayFoodDragger>& dragger) {
    auto* manager = FoodManager::Instance();
    auto trayFood = dragger->trayFood.Lock();
    auto touch = dragger->touch;
    if (!manager || !trayFood || !touch) return false;
    if (manager->station.canSpawnFood && !manager->station.canSpawnFood()) return false;
    trayFood->dragged = false;
    const auto instance = trayFood->foodInstance;
    auto taken = manager->PassTrayFoodToScene(*trayFood, true, false, true, false, touch);
    if (!taken) {
        // Onto the plating table it is a plating food the plate's tool holds in the same finger.
        if (instance && instance->platingFood.Lock()) {
            ReleaseTray(dragger);
            return true;
        }
        trayFood->dragged = true;
        return false;
    }
    ReleaseTray(dragger);
    // Up through the table's front, in the same finger: the drag goes on, with no new pick-up.
    auto* d = Grab(*taken, touch, false);
    d->fromTray = true;
    PassThroughScene(*d, *taken);
    return true;
}

void FoodDraggerController::ReleaseTray(const std::shared_ptr<TrayFoodDragger>& dragger) {
    auto keep = dragger;
    _trayDraggers.erase(std::remove(_trayDraggers.begin(), _trayDraggers.end(), keep), _trayDraggers.end());
    if (auto food = keep->trayFood.Lock()) {
        food->dragged = false;
        food->isOverTray = true;
        food->scaleOffset = Vector3(0.0f);
        food->scaleTime = -1.0f;
    }
    keep->trayFood = {};
    keep->draggedFoodInstance = nullptr;
    keep->touch = nullptr;
    keep->isAvailable = true;
}

void FoodDraggerController::CancelTrayDrag(TrayFoodDragger& dragger) {
    for (const auto& d : _trayDraggers)
        if (d.get() == &dragger) {
            EndTrayDrag(d, true);
            return;
        }
}

void FoodDraggerController::EndTrayDrag(const std::shared_ptr<TrayFoodDragger>& dragger, bool canceled) {
    auto keep = dragger;
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    auto food = keep->trayFood.Lock();
    auto touch = keep->touch;
    if (!food || !food->foodInstance || !tray || !touch) {
        ReleaseTray(keep);
        return;
    }
    if (manager->audio) manager->audio->PlayFoodThrown(food->foodInstance.get());
    food->dragged = false;
    TrayPlate* last = food->lastTrayPlate;
    // The plate it left may be gone from the row (a refused row): any plate then.
    if (last && std::find(tray->plates().begin(), tray->plates().end(), last) == tray->plates().end()) last = nullptr;
    const bool tap = touch->Tapped();
    if (tray->IsScreenPositionOverTray(touch->Position)) {
        if (canceled && last) {
            tray->DropFoodOnTrayPlate(*food, last, true);
        } else if (!canceled && tap) {
            if (!tray->TapFood(*food, *touch) && food->foodInstance && !food->trayPlate)
                tray->DropFoodOnTrayPlate(*food, last, true);
        } else {
            // Let go at once on a food new to the tray: onto a plate, never into the trash can.
            const bool quick = !last && FrameTimes::Current().time - touch->StartTime < STTouch::timeForTap;
            const int filter =
                quick ? TrayPlateMask(TrayPlateType::Normal) | TrayPlateMask(TrayPlateType::Temporal) : kAnyTrayPlate;
            tray->DropFoodOnNearestPlate(*food, *touch, false, false, filter);
        }
    } else {
        food->dragged = false;
        Ref<Food> taken = manager->PassTrayFoodToScene(*food, true, false, false, false);
        if (!taken && food->foodInstance && !food->trayPlate &&
            (tap || !tray->receiveTappedFood || !tray->receiveTappedFood(*food, *touch)))
            tray->DropFoodOnNearestPlate(*food, *touch, true, true, TrayPlateMask(TrayPlateType::Temporal));
    }
    // Nowhere to go at all: back where it lay.
    if (food->foodInstance && !food->trayPlate && !food->dragged && food->foodInstance->trayFood.Lock() == food)
        tray->DropFoodOnTrayPlate(*food,
                                  last ? last
                                       : tray->GetClosestPlate(food->transform()->localPosition(),
                                                               std::numeric_limits<float>::max(), nullptr, true,
                                                               TrayPlateMask(TrayPlateType::Normal)),
                                  true);
    ReleaseTray(keep);
}

void FoodDraggerController::TickTrayDrag(TrayFoodDragger& d, float dt) {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    auto food = d.trayFood.Lock();
    if (!food || !tray || !d.touch) return;
    d.grabFoodAnimationTime += dt;
    Vector3 finger;
    if (!tray->ScreenToPlatesPoint(d.touch->Position, finger)) return;
    // From where it was taken to a little above the finger.
    const float u = std::min(d.grabFoodAnimationTime / kTrayLiftTime, 1.0f);
    d.target = finger + d.touchOffset * (1.0f - u) + Vector3(0.0f, kTrayLift, 0.0f) * u;
    const float sdt = std::min(dt, 1.0f / 30.0f);
    if (d.grabFoodAnimationTime < kTrayEaseTime) {
        const Vector3 before = d.position;
        d.position += (d.target - d.position) * std::clamp(dt * 20.0f, 0.0f, 1.0f);
        d.velocity = sdt > 0.0f ? (d.position - before) / sdt : Vector3(0.0f);
    } else {
        const float m = std::min(sdt * kTrayDamping, 1.0f);
        d.velocity = d.velocity * (1.0f - m) + (d.target - d.position) * kTraySpring * sdt;
        d.position += d.velocity * sdt;
    }
    // It tips with its speed: forward as it moves down, sideways as it moves across.
    const float speed = glm::length(d.velocity);
    const Vector3 dir = speed > 1e-5f ? d.velocity / speed : Vector3(0.0f);
    const engine::Quaternion tilt =
        engine::Quat::Euler(Utils::SignedLerp(0.0f, 45.0f, -dir.y), Utils::SignedLerp(0.0f, 10.0f, -0.8f * dir.x),
                            Utils::SignedLerp(0.0f, 15.0f, 0.8f * dir.x));
    const engine::Quaternion want =
        glm::slerp(engine::Quat::identity, tilt, std::clamp(speed / 10.0f, 0.0f, 1.0f)) * food->baseRotation;
    d.rotation = glm::slerp(d.rotation, want, std::clamp(dt * 10.0f, 0.0f, 1.0f));
    if (!std::isfinite(d.position.x) || !std::isfinite(d.position.y)) {
        d.position = finger;
        d.velocity = Vector3(0.0f);
    }
    d.position.z = d.zTargetDepth;
    food->transform()->SetLocalPositionAndRotation(d.position, d.rotation);
    // Off the tray where the station takes no foods, it shrinks toward its size out of the tray.
    const bool overTray = (manager->station.canSpawnFood && manager->station.canSpawnFood()) ||
                          tray->IsScreenPositionOverTray(d.touch->Position);
    const auto* curves = manager->curves.get();
    food->UpdateDragScale(overTray, dt, curves ? &curves->tray.foodTransitionFromTrayToSceneScaleCurve : nullptr,
                          curves ? &curves->tray.foodTransitionFromSceneToTrayScaleCurve : nullptr);
}

void FoodDraggerController::FixedTick() {
    const float step = engine::Time::fixedDeltaTime();
    for (const auto& d : _draggers) {
        auto food = d->food.Lock();
        if (!food || !food->body || !d->touch) continue;
        if (d->passingThrough) {
            const Vector3 finger = TouchToPos(*d->touch);
            const Vector3 p = food->transform()->position();
            Vector2 v{(finger.x - p.x) * followRate, (finger.y - p.y) * followRate};
            if (const float speed = glm::length(v); speed > maxSpeed) v *= maxSpeed / speed;
            if (std::isfinite(v.x) && std::isfinite(v.y)) food->body->SetVelocity(v);
            continue;
        }
        if (!d->targetJoint) continue;
        // A drag handed over eases its hold to the food's centre.
        if (d->isLerping) {
            Vector2 anchor = d->targetJoint->anchor();
            anchor -= anchor * std::clamp(step * 20.0f, 0.0f, 1.0f);
            d->targetJoint->SetAnchor(anchor);
            d->isLerping = glm::dot(anchor, anchor) > 0.01f;
        }
        const Vector3 target = d->OnTouchFixedUpdate(*food, TouchToPos(*d->touch));
        if (std::isfinite(target.x) && std::isfinite(target.y)) d->targetJoint->SetTarget({target.x, target.y});
        food->body->WakeUp();
    }
}

void FoodDraggerController::Tick() {
    // The tray's held foods: gone, they let go; off the tray where the station takes foods, onto
    // its table in the same finger.
    const auto onTray = _trayDraggers;
    for (const auto& d : onTray) {
        auto food = d->trayFood.Lock();
        if (!food || !food->foodInstance) {
            ReleaseTray(d);
            continue;
        }
        if (!d->touch || d->touch->Ended()) continue;
        auto* manager = FoodManager::Instance();
        // Over a place that takes foods (a bench button) it comes out as well, to be let go there;
        // not a food brought down from the table onto the open tray, which lies in front of it.
        const bool out = manager && manager->tray &&
                         (!manager->tray->IsScreenPositionOverTray(d->touch->Position) ||
                          (!d->broughtDown && overFoodTarget && overFoodTarget(*d->touch)));
        if (out && PassTrayDragToScene(d)) continue;
        TickTrayDrag(*d, FrameTimes::Current().deltaTime);
    }
    const auto held = _draggers;
    for (const auto& d : held) {
        auto food = d->food.Lock();
        if (!food) {
            Release(d, false);
            continue;
        }
        if (!d->touch || d->touch->Ended()) continue;
        // Up from the tray, at the finger and clear of the table, it collides again.
        if (d->passingThrough && d->leftTray && d->touch) {
            const Vector3 finger = TouchToPos(*d->touch);
            const Vector3 p = food->transform()->position();
            bool clear = glm::length(Vector2(finger.x - p.x, finger.y - p.y)) < food->Radius();
            for (const auto& other : engine::Physics2D::OverlapCircleAll(Flat(p), food->Radius()))
                if (other && !other->GetComponent<Food>()) clear = false;
            // Not under the table either: nothing but foods straight above it.
            for (const auto& hit : engine::Physics2D::RaycastAll(Flat(p), {0.0f, 1.0f}, 3.0f))
                if (hit.collider() && !hit.collider()->GetComponent<Food>()) clear = false;
            if (clear) StopPassingThrough(*d, food.get());
        }
        const STTouchRef touch = d->touch; // the rules may let the food go
        if (HoverRules(*d, *food, *touch) || d->touch != touch) continue;
        if (!touch->Tapped()) food->ResetTapCount();
        d->Update(*food, FrameTimes::Current().deltaTime);
    }
}

} // namespace Maroki

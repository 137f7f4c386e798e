// FoodGameObject: a food item on the map and its state machine. Wild food pops out of the ground
// (a fish swims near its spawn point in deep water) and pulses; fed food hangs under the finger
// while the food tool drags it, falls where it is let go and lies there. A touch in the zoom view
// pulls growing or lying food into the food stock; an animal eating it shrinks it away. Food
// vanishes when the ground under it floods (land food) or dries (fish), when a fish is stuck, when
// its habitat is lost, or after lying 10 s unattended and out of sight.
//
// States: Grow (growing or swimming wild food), Droped (lying after a drop), Droping (falling from
// the finger), Draging (under the finger), Absorbing (flying to the camera into the stock).
//
// It leans on the world root (heights, water, safe positions, the culling camera), the terrain
// library's collision index (its FoodCollsionObject), the undergrowth controller (the food
// registry and its cap) and the food stock. Its eater is reached through AnimalMind and checked
// before every use: an eater that is gone is never followed.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/ecosystem/AnimalMind.h"
#include "games/nature/world/VegetationWorld.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
class Renderer;
} // namespace engine

namespace GamesKit::Zuduze {
class DeviceLockFilter;
class SASource;
} // namespace GamesKit::Zuduze

namespace Feldra::Runtime::Nature {

class BioSphere;
class FoodCollsionObject;
class NatureController;
class NatureSegment;
struct SubFoilageHabitat;

enum class FoodState { Grow = 0, Droped = 1, Droping = 2, Draging = 3, Absorbing = 4 };
GAMES_NATURE_API const char* ToString(FoodState v);
inline void PrintTo(FoodState v, std::ostream* os) { *os << ToString(v); }

class GAMES_NATURE_API FoodGameObject : public engine::Component {
public:
    // The length of a shake, the vanishing shrink and the pop-out, in seconds.
    static constexpr float shakeMaxTime = 0.58f;
    static constexpr float kDieDuration = 0.62f;
    static constexpr float kIntroDuration = 0.62f;
    // Unattended time after which lying food out of sight is removed.
    static constexpr float kUnattendedTime = 10;
    // Consecutive frames without a free step after which a fish vanishes.
    static constexpr int kMaxStuckFrames = 10;
    // The drag plane lies this far below the camera; the drag target stays this near it.
    static constexpr float kDragPlaneDepth = 4;
    static constexpr float kMaxDragDistance = 10;
    // How far above the ground and the water a dragged food stays.
    static constexpr float kDragClearance = 0.5f;

    FoodGameObject();
    FoodGameObject(const FoodGameObject& other);
    ~FoodGameObject() override;

    // Authored fields (the food's template).
    float Radius = 0.3f;
    // Named as the kind's type; the type is spelled Feldra::FoodCategory inside the class.
    Feldra::FoodCategory FoodCategory = Feldra::FoodCategory::Mushroom;
    engine::Ref<engine::Mesh> DropedMesh;
    bool DropedOnSide = false;
    bool TreeHugger = false;
    bool DropedFish = false;
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> SmallScreenFilter;
    engine::Color color{1, 1, 1, 1};
    bool WaterFood = false;
    float MinWaterDepth = 0;
    float speed = 0.05f;

    // Runtime state.
    engine::Ref<engine::Transform> trans;
    NatureController* nc = nullptr;
    bool started = false;
    engine::Vector3 EatOffset{0, 0, 0};
    engine::Ref<NatureSegment> segment;
    std::unique_ptr<FoodCollsionObject> collsionObject;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 targetP{0, 0, 0};
    float holdTime = 0;
    float baseRot = 0;
    BioSphere* bioSphere = nullptr;
    bool introFlag = false;
    float time = 0;
    bool dieFlag = false;
    float dieTime = 0;
    float height = 0;
    float floorOffset = 0;
    engine::Vector3 initialTargetPos{0, 0, 0};
    bool eatFlag = false;
    engine::Vector3 dragInertia{0, 0, 0};
    float TimeSinceDroped = 0;
    // The animal that has chosen it (its behaviour); null when none or once it is gone.
    engine::Ref<AnimalMind> Eater;
    FoodState state = FoodState::Grow;
    engine::Vector2 TouchPos{0, 0};
    float shakeTimer = 0;
    float dropedTimer = 0;
    engine::Ref<engine::Renderer> rend;
    engine::Vector3 orgPos{0, 0, 0};
    float dropingTime = 0.21f;
    engine::Vector3 targetUp{0, 1, 0}, orgUp{0, 1, 0};
    engine::Quaternion targetRot{1, 0, 0, 0}, orgRot{1, 0, 0, 0};
    engine::Ref<engine::Material> mat;
    float lit = 0;
    engine::Ref<GamesKit::Zuduze::SASource> eatFoodLoop;
    const SubFoilageHabitat* OriginHabitat = nullptr;
    engine::Vector3 dir{0, 0, 0};
    engine::Quaternion dirRot{1, 0, 0, 0};
    engine::Vector3 spawnPos{0, 0, 0};
    float turnTimer = 0;
    int tureMode = 0;
    float tureStateTime = 0;
    int stuckFrames = 0;
    engine::Ref<engine::Mesh> orgMesh;

    // May an animal choose it.
    bool Feedable() const;
    bool Dying() const { return dieFlag; }
    engine::Vector3 EatingPosition() const;
    bool IsDroped() const { return state == FoodState::Droped; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Wild food: starts growing at its place (created by the undergrowth controller in sphere bs).
    void InitGrow(BioSphere* bs);
    // Fed food: starts under the finger (taken out of the stock by the food tool).
    void InitDrag();
    // The dragging finger this frame (marked used); null: the finger was lifted, the food drops.
    void Continue(const GamesKit::Zuduze::STTouchRef& touch);
    // Put back over its box: flies back into the stock.
    void Release();
    // A tap on the food in the zoom view: pulled into the stock.
    void OnTouchRelease(const GamesKit::Zuduze::STTouch& touch);
    // Starts vanishing (once).
    void KillMe();
    // A frame of an animal eating it: lerp is the eating progress, love a loved food.
    void AnimateChew(float lerp, bool love);
    void FinishEating();
    void DoShake();
    // Leaves the collision index, its segment, the registry and its sphere, and destroys its object.
    virtual void DestroyMe();
    // Places its collision circle when the spot is free; whether it did.
    bool TryPlaceCollision(engine::Vector3 position);
    // Whether the spot is blocked (near the border, or a nest, animal, solid undergrowth or stem).
    bool CheckPos(engine::Vector3 position) const;
    void PlaceCollision(engine::Vector3 position);
    // Its segment's terrain changed.
    void OnSegementUpdate();
    void UpdateDepth();
    void ComputeEatOffset();
    void RecalculateDir(float baseRot);
    void SplashAt(engine::Vector3 v);
    void DoFishDrop();

    // The drag target for the finger's screen point (the previous one when the ray misses).
    engine::Vector3 TouchTarget(engine::Vector2 screenPos) const;

    // Reads the template's authored fields from its asset's JSON ("Food/<Kind>.asset"); the
    // meshes by scoped path are resolved by the caller. A bad field keeps its default and is
    // appended to problems.
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

protected:
    void DoStart();
    // The state steps.
    void StepDraging(float dt);
    void Drop();
    void StepDroping();
    void StepAbsorbing(float dt);
    void StepDroped(float dt);
    void StepGrow(float dt);
    void StepSwim(float dt);
    void EatStep();
    void ShakeStep(float dt);
    void ApplyMesh(const engine::Ref<engine::Mesh>& mesh);
    void LeaveSegment();
    // Tells the sphere that grew it that it is gone.
    void ForgetSphere();
    // Whether its renderer's bounds are inside the culling camera's view.
    bool InView() const;

    int _Incandescent = -1;
    int _SwimingTime = -1;
    bool destroyed = false;
};

} // namespace Feldra::Runtime::Nature

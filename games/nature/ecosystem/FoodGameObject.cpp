// The food item's state machine: the per-frame glow and vanishing, the drag, drop and fall of fed
// food, the flight into the stock, lying and being eaten, the pop-out, pulse and sway of wild food
// and the fish's swimming. The bursts, glows and splashes it would fire are not in the game yet;
// their calls are left out where they stand.
//
// [SECTION] Names and start
// [SECTION] Entry points
// [SECTION] Frame steps
// [SECTION] Collision and ground
#include "games/nature/ecosystem/FoodGameObject.h"

#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/ecosystem/BioSphere.h"
#include "games/nature/ecosystem/FoodCollsionObject.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/Ease.h"
#include "games/nature/base/Zuduze.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/effects/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Feldra::Runtime::Nature {

namespace {

using SAEffectRef = engine::Ref<GamesKit::Zuduze::SAEffect>;

// A sound of the game's table at a point; nothing without the table or the player.
void FoodSoundAt(SAEffectRef AudioHub::*effect, engine::Vector3 at) {
    // The sound is named by a pointer to a member of the hub, so a caller can choose it before
    // knowing whether a hub exists; it is only resolved after both checks below.
    auto hub = AudioHub::Instance();
    auto player = GamesKit::Zuduze::VovadiDudov::Instance();
    if (hub && player) player->PlayEffect((*hub).*effect, at);
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// Self-illumination of food near the camera, and how near.
constexpr float kNearLit = 0.8f;
constexpr float kNearDistance = 10;

} // namespace

// [SECTION] Names and start ----------------------------------------------------------------------

const char* ToString(FoodState v) {
    switch (v) {
    case FoodState::Grow: return "Grow";
    case FoodState::Droped: return "Droped";
    case FoodState::Droping: return "Droping";
    case FoodState::Draging: return "Draging";
    case FoodState::Absorbing: return "Absorbing";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

// Defined here rather than in the header because the owned collision record is only
// forward-declared there, and building or deleting its unique_ptr needs the full type.
FoodGameObject::FoodGameObject() = default;

// Copies the template's authored fields only. Runtime state keeps its defaults, so a copy made
// from a started food is itself not started, holds no collision record and is in no segment. A new
// authored field must be added to this list or copies will silently lose it.
FoodGameObject::FoodGameObject(const FoodGameObject& other)
    : engine::Component(other), Radius(other.Radius), FoodCategory(other.FoodCategory), DropedMesh(other.DropedMesh),
      DropedOnSide(other.DropedOnSide), TreeHugger(other.TreeHugger), DropedFish(other.DropedFish),
      SmallScreenFilter(other.SmallScreenFilter), color(other.color), WaterFood(other.WaterFood),
      MinWaterDepth(other.MinWaterDepth), speed(other.speed) {}

FoodGameObject::~FoodGameObject() = default;

void FoodGameObject::Start() { DoStart(); }

void FoodGameObject::DoStart() {
    // InitGrow, InitDrag and Release may run before the engine calls Start, so each calls this
    // first. The guard also keeps the touch sphere's radius from being doubled a second time.
    if (started) return;
    started = true;
    trans = transform();
    nc = NatureController::Instance();
    if (auto* cameras = Camera::CameraController::Instance())
        if (cameras->zoomviewCamera) cam = cameras->zoomviewCamera->cam;
    rend = GetComponentInChildren<engine::Renderer>(true);
    if (rend) mat = rend->material();
    _Incandescent = engine::Shader::PropertyToID("_Incandescent");
    if (SmallScreenFilter && SmallScreenFilter->Passed())
        if (auto sphere = GetComponent<engine::SphereCollider>()) sphere->SetRadius(sphere->radius() * 2);
    // A lift taken from the width, used by Drop on dry ground: a food 1 wide is raised 1 * 0.2 -
    // 0.1 = 0.1.
    floorOffset = rend ? rend->bounds().size().x * 0.2f - 0.1f : 0.0f;
}

bool FoodGameObject::Feedable() const {
    // Without a NatureController or in the overview no food can be chosen, whatever its state.
    if (!nc || nc->ViewMode == NatureViewMode::OverView) return false;
    bool allowed = false;
    switch (state) {
    // Growing land food must be in the culling camera's view. Swimming fish are excluded, and so
    // is a fed fish once it has landed in water, because StepDroping puts it back into Grow.
    case FoodState::Grow: allowed = !WaterFood && InView(); break;
    case FoodState::Droped: allowed = true; break;
    default: allowed = false; break;
    }
    if (!allowed) return false;
    // Being chosen does not reserve the food: another animal may still pick it until the present
    // eater is actually eating.
    return !Eater || !Eater->Eating();
}

engine::Vector3 FoodGameObject::EatingPosition() const {
    return (trans ? trans->position() : engine::Vector3(0)) + EatOffset;
}

bool FoodGameObject::InView() const {
    // With no camera or renderer the food counts as out of view, so growing food is not feedable
    // and unattended food may be removed.
    if (!nc || !nc->CullingCamera || !rend) return false;
    return nc->CullingCamera->CullTestBounds(rend->bounds());
}

// [SECTION] Entry points -------------------------------------------------------------------------

void FoodGameObject::InitGrow(BioSphere* bs) {
    // Must come first: the lines below use the transform and the NatureController that it fetches.
    DoStart();
    state = FoodState::Grow;
    bioSphere = bs;
    PlaceCollision(trans->position());
    holdTime = 0;
    baseRot = engine::Random::Range(0.0f, 360.0f);
    if (WaterFood) {
        // The fish's swimming range is measured from this point, see StepSwim.
        spawnPos = trans->position();
        RecalculateDir(baseRot);
        trans->SetRotation(dirRot);
        _SwimingTime = engine::Shader::PropertyToID("_SwimingTime");
    }
    introFlag = true;
    time = 0;
    // Moves the food to ground or swimming height and may already start its vanishing, so the
    // resting position is recorded only after it.
    UpdateDepth();
    ComputeEatOffset();
    initialTargetPos = trans->position();
    FoodSoundAt(&AudioHub::FoodGrowUp, trans->position());
}

void FoodGameObject::InitDrag() {
    DoStart();
    state = FoodState::Draging;
    if (DropedMesh) {
        // The growing mesh is kept so that a fish dropped into water can get it back in
        // StepDroping.
        if (auto filter = GetComponentInChildren<engine::MeshFilter>(true)) orgMesh = filter->sharedMesh();
        ApplyMesh(DropedMesh);
        // The dropped mesh may have another height, which the eating point and the slope sampling
        // in Drop depend on.
        ComputeEatOffset();
    }
    if (cam) {
        auto camTrans = cam->transform();
        trans->SetPosition(camTrans->position() - engine::Vec3::up - camTrans->forward());
    }
    const float roll = WaterFood ? 90.0f : 45.0f;
    const engine::Quaternion rolled = trans->rotation() * engine::Quat::AngleAxis(roll, engine::Vec3::forward);
    // The roll is applied in the food's own frame and the random turn about the world's up axis
    // afterwards, so each food hangs at the same tilt but faces its own way.
    trans->SetRotation(engine::Quat::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::Vec3::up) * rolled);
    time = 0;
    holdTime = 0;
    dropingTime = 0.21f;
    dragInertia = engine::Vector3(0);
    // TouchTarget returns this when a ray gives no point, so it needs a sensible value before the
    // first touch arrives.
    targetP = trans->position();
    introFlag = true;
    FoodSoundAt(&AudioHub::FoodDragOut, trans->position());
}

void FoodGameObject::Continue(const GamesKit::Zuduze::STTouchRef& touch) {
    if (state != FoodState::Draging) return;
    if (touch) {
        TouchPos = touch->Position;
        // Return here keeps the food dragging; the touch position is only stored, and StepDraging
        // moves the food towards it in Update.
        touch->Used = true;
        return;
    }
    Drop();
}

void FoodGameObject::Release() {
    DoStart();
    if (nc && trans) {
        // The remaining distance to the drag target is added, giving the point under the finger
        // rather than the lagging food.
        const engine::Vector3 landing = trans->position() + dragInertia;
        const float ground = nc->vegetationWorld()->GetDepth(landing.x, landing.z);
        if (!WaterFood && ground < nc->WaterLevel) SplashAt(landing);
    }
    time = 0;
    state = FoodState::Absorbing;
}

void FoodGameObject::OnTouchRelease(const GamesKit::Zuduze::STTouch& touch) {
    (void)touch;
    // A food being eaten or vanishing can't be pulled into the stock, and the next line also turns
    // away food that is dragged, falling or already on its way.
    if (eatFlag || dieFlag) return;
    if (state != FoodState::Grow && state != FoodState::Droped) return;
    const engine::Vector3 at = trans ? trans->position() : engine::Vector3(0);
    if (state == FoodState::Droped) {
        FoodSoundAt(&AudioHub::FoodPickup, at);
    } else if (WaterFood) {
        // The water's surface over the swimming food.
        const engine::Vector3 surface{at.x, nc ? nc->WaterLevel : at.y, at.z};
        if (auto fx = PickWaterFoodEffect::Instance()) fx->Fire(surface);
        FoodSoundAt(&AudioHub::FoodPulledOutOfWater, surface);
    } else {
        if (auto fx = PickFoodEffect::Instance()) fx->Fire(at);
        FoodSoundAt(&AudioHub::FoodPulledOutOfGround, at);
    }
    time = 0;
    state = FoodState::Absorbing;
}

void FoodGameObject::KillMe() {
    // UpdateDepth and StepSwim can ask again while the food is shrinking; without this guard the
    // timer would restart and the vanishing would be prolonged.
    if (dieFlag) return;
    dieFlag = true;
    // The timer also holds the eating progress, so it has to restart from zero for the shrink.
    dieTime = 0;
}

void FoodGameObject::AnimateChew(float lerp, bool love) {
    // The eating particles every tenth frame, in the food's colour; the keener kind for a loved food.
    if (engine::Time::frameCount() % 10 == 0) {
        const engine::Vector3 at = EatingPosition();
        if (love) {
            if (auto fx = EatIntenceEffect::Instance()) fx->Fire(at, color);
        } else if (auto fx = EatEffect::Instance()) {
            fx->Fire(at, color);
        }
    }
    auto hub = AudioHub::Instance();
    auto player = GamesKit::Zuduze::VovadiDudov::Instance();
    if (hub && player && trans)
        eatFoodLoop = player->PlayLoop(love ? hub->FoodEatLoveLoop : hub->FoodEatLoop, trans->position(), eatFoodLoop);
    // From the next state step on, StepDroped and StepGrow run EatStep instead of idling, and a
    // tap no longer collects the food.
    eatFlag = true;
    auto* registry = SubFoilageController::Instance();
    const float progress = registry ? registry->EateCurve.Evaluate(lerp) : lerp;
    // A progress that isn't finite becomes 0, which leaves the food at full size in EatStep and
    // keeps FinishEating from removing it.
    dieTime = std::isfinite(progress) ? progress : 0.0f;
}

void FoodGameObject::FinishEating() {
    // An animal that stops before any progress was made leaves the food in place.
    if (dieTime > 0) DestroyMe();
}

void FoodGameObject::DoShake() { shakeTimer = shakeMaxTime; }

void FoodGameObject::DestroyMe() {
    // Several steps can ask for removal. Setting the flag before the cleanup makes later calls,
    // and OnDestroy for the same object, skip the work already done.
    if (destroyed) return;
    destroyed = true;
    if (collsionObject) collsionObject->Destroy();
    collsionObject.reset();
    LeaveSegment();
    if (auto* registry = SubFoilageController::Instance()) registry->RemoveFood(this);
    ForgetSphere();
    engine::Object::Destroy(gameObject());
}

void FoodGameObject::OnDestroy() {
    // The animal that chose it links back to it through its food target.
    Eater.reset();
    // After DestroyMe only the eater link is left to drop; the rest below is for an object
    // destroyed from outside.
    if (destroyed) return;
    destroyed = true;
    // Destroyed with the scene: the map and the segments may be gone already, so the record
    // only leaves the register unless the world root is still there.
    if (collsionObject) {
        if (NatureController::Instance()) collsionObject->Destroy();
        else collsionObject->Forget();
    }
    collsionObject.reset();
    LeaveSegment();
    if (auto* registry = SubFoilageController::Instance()) registry->RemoveFood(this);
    ForgetSphere();
}

// [SECTION] Frame steps --------------------------------------------------------------------------

void FoodGameObject::Update() {
    // The engine may still call this after DestroyMe, or before any start has fetched the
    // transform.
    if (destroyed || !started || !trans) return;
    const float dt = engine::Time::deltaTime();
    time += dt;
    // An eater that is gone no longer eats it.
    if (!Eater.IsNull() && !Eater) {
        Eater.reset();
        eatFlag = false;
    }
    // Without a camera the distance is infinite, so the glow fades to zero.
    const float c = cam ? glm::distance(trans->position(), cam->transform()->position()) : engine::Mathf::Infinity;
    // Closes a share of the gap each frame: at dt 0.02 it is 5 * 0.02 = 0.1, so a dark food near
    // the camera goes from 0 to 0.08. The clamp prevents overshooting on long frames.
    lit += ((c < kNearDistance ? kNearLit : 0.0f) - lit) * engine::Mathf::Clamp01(5 * dt);
    if (mat) mat->SetFloat(_Incandescent, WaterFood && state == FoodState::Grow ? 0.0f : lit);
    if (dieFlag) {
        dieTime += dt;
        // The time is capped at the duration so that the last frame can't push the scale below
        // zero.
        const float s = 1 - Ease::SineEaseIn(std::min(dieTime, kDieDuration), 0, 1, kDieDuration);
        trans->SetLocalScale(engine::Vector3(s));
        if (dieTime > kDieDuration) DestroyMe();
        // No state step runs while vanishing, so nothing else moves or rescales the food.
        return;
    }
    switch (state) {
    case FoodState::Draging: StepDraging(dt); break;
    case FoodState::Droping: StepDroping(); break;
    case FoodState::Absorbing: StepAbsorbing(dt); break;
    case FoodState::Droped: StepDroped(dt); break;
    case FoodState::Grow: StepGrow(dt); break;
    }
}

engine::Vector3 FoodGameObject::TouchTarget(engine::Vector2 screenPos) const {
    if (!cam || !nc) return targetP;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(screenPos, 0));
    const engine::Vector3 camPos = cam->transform()->position();
    const float dot = ray.direction.y;
    // A ray parallel to the drag plane never meets it, and the division below would fail.
    if (engine::Mathf::Approximately(dot, 0)) return targetP;
    // The distance along the ray to the plane 4 below the camera. From a camera and ray origin at
    // height 20 with direction.y -0.5 it is (16 - 20) / -0.5 = 8; an upward ray gives a negative
    // value and keeps the old target.
    const float enter = (camPos.y - kDragPlaneDepth - ray.origin.y) / dot;
    if (!(enter > 0)) return targetP;
    engine::Vector3 p = ray.GetPoint(enter);
    engine::Vector2 away(p.x - camPos.x, p.z - camPos.z);
    const float d = glm::length(away);
    if (d > kMaxDragDistance) {
        // Pulls the point back onto the circle around the camera: an offset of (12, 16) is 20
        // long, so it is halved to (6, 8).
        away *= kMaxDragDistance / d;
        p.x = camPos.x + away.x;
        p.z = camPos.z + away.y;
    }
    // The ground is sampled after the pull-back, so the height fits the final point. Taking the
    // larger value twice keeps the food clear of both ground and water.
    p.y = std::max(p.y, nc->vegetationWorld()->GetDepth(p.x, p.z) + kDragClearance);
    p.y = std::max(p.y, nc->WaterLevel + kDragClearance);
    return p;
}

void FoodGameObject::StepDraging(float dt) {
    holdTime += dt;
    targetP = TouchTarget(TouchPos);
    const engine::Vector3 pos = trans->position();
    // The food trails the finger by a share of the gap: a fifth at dt 0.01, all of it from dt 0.05
    // upwards.
    const engine::Vector3 next = pos + (targetP - pos) * engine::Mathf::Clamp01(20 * dt);
    trans->SetPosition(next);
    // The gap still left is what Drop and Release add, so that the food lands where the finger
    // points.
    dragInertia = targetP - next;
}

void FoodGameObject::Drop() {
    if (!nc) {
        state = FoodState::Absorbing;
        return;
    }
    const engine::Vector3 up = trans->up();
    orgPos = trans->position();
    // Falling starts at the food's present place but ends under the drag target; the height is
    // replaced by the ground's below.
    initialTargetPos = orgPos + dragInertia;
    orgUp = up;
    float y = 0, slope = 0;
    NatureLib::GetDepthAndAngleForward(initialTargetPos.x, initialTargetPos.z, height,
                                       std::atan2(up.x, up.z) * kRadToDeg, y, slope);
    initialTargetPos.y = y;
    targetUp = engine::Vector3(up.x, std::sin(-slope * kDegToRad), up.z);
    engine::Vector3 n(0, 1, 0);
    nc->vegetationWorld()->GetDepthAndNormal(initialTargetPos.x, initialTargetPos.z, n);
    const float w = nc->WaterLevel;
    orgRot = trans->rotation();
    targetRot = orgRot;
    if (initialTargetPos.y < w) {
        if (!WaterFood) {
            // Land food still falls into the water and is only made to vanish when StepDroping
            // ends.
            SplashAt(initialTargetPos);
        } else if (w - initialTargetPos.y > MinWaterDepth) {
            DoFishDrop();
        } else {
            // Too shallow for a fish: back into the stock.
            state = FoodState::Absorbing;
            return;
        }
    } else {
        const engine::Vector3 look = DropedOnSide ? up : trans->forward();
        // On dry ground the food is turned to the ground's normal, with its own up axis as the
        // facing when it is to lie on its side.
        targetRot = engine::Quat::LookRotation(look, n);
        initialTargetPos.y += floorOffset;
    }
    // StepDroping measures the fall from zero. A blocked landing spot sends the food to the stock
    // instead.
    time = 0;
    state = TryPlaceCollision(initialTargetPos) ? FoodState::Droping : FoodState::Absorbing;
}

void FoodGameObject::DoFishDrop() {
    // A fish sinks no more than 2 below the surface, the same limit that UpdateDepth keeps while
    // it swims.
    initialTargetPos.y = std::max(initialTargetPos.y, (nc ? nc->WaterLevel : 0.0f) - 2);
    orgRot = trans->rotation();
    baseRot = engine::Random::Range(0.0f, 360.0f);
    RecalculateDir(baseRot);
    targetRot = dirRot;
    _SwimingTime = engine::Shader::PropertyToID("_SwimingTime");
    SplashAt(initialTargetPos);
}

void FoodGameObject::StepDroping() {
    // The fall's progress from 0 to 1; a duration of zero lands the food at once.
    const float h = dropingTime > 0 ? engine::Mathf::Clamp01(time / dropingTime) : 1.0f;
    const float across = Ease::SineEaseOut(h, 0, 1, 1);
    // Sideways movement starts fast and the fall starts slowly, which bends the path into an arc:
    // halfway through, about 0.71 of the way across but only 0.25 of the way down.
    const float down = Ease::QuadEaseIn(h, 0, 1, 1);
    trans->SetPosition({orgPos.x + (initialTargetPos.x - orgPos.x) * across,
                        orgPos.y + (initialTargetPos.y - orgPos.y) * down,
                        orgPos.z + (initialTargetPos.z - orgPos.z) * across});
    trans->SetRotation(engine::Quat::Slerp(orgRot, targetRot, across));
    if (h < 1) return;
    auto* registry = SubFoilageController::Instance();
    if (nc && initialTargetPos.y < nc->WaterLevel) {
        if (WaterFood) {
            DropedFish = true;
            // The landing point becomes the centre of the fish's swimming range, and from here it
            // behaves as wild food.
            spawnPos = trans->position();
            state = FoodState::Grow;
            introFlag = false;
            if (orgMesh) ApplyMesh(orgMesh);
            UpdateDepth();
            if (registry) registry->CheckFoodAmount();
        } else {
            KillMe();
        }
    } else {
        // The drop dust under the food's middle, at the landing height.
        if (auto fx = DropFoodEffect::Instance()) {
            const engine::Vector3 middle = rend ? rend->bounds().center : trans->position();
            fx->Fire({middle.x, initialTargetPos.y, middle.z});
        }
        FoodSoundAt(&AudioHub::FoodLanded, trans->position());
        state = FoodState::Droped;
        if (registry) registry->CheckFoodAmount();
    }
    TimeSinceDroped = 0;
    // Done last, since the landing rotation and a restored mesh both change the eating point.
    ComputeEatOffset();
}

void FoodGameObject::StepAbsorbing(float dt) {
    if (!cam) {
        // With no camera to fly to, the food is removed without being added to the stock.
        DestroyMe();
        return;
    }
    const engine::Vector3 goal = cam->transform()->position() - engine::Vector3(0, 2, 0);
    const engine::Vector3 pos = trans->position();
    const float before = glm::distance(pos, goal);
    const float k = engine::Mathf::Clamp01(20 * dt);
    trans->SetPosition(pos + (goal - pos) * k);
    const engine::Vector3 scale = trans->localScale();
    // Food taken while popping out or pulsing eases back to full size on the way.
    trans->SetLocalScale(scale + (engine::Vector3(1) - scale) * k);
    // The distance is the one before this frame's step, so the food is seen close to its goal
    // before it is removed. It goes even when there is no stock to add it to.
    if (before < 1) {
        if (auto* stock = FoodInventoryController::Instance()) stock->Add(FoodCategory);
        DestroyMe();
    }
}

void FoodGameObject::StepDroped(float dt) {
    TimeSinceDroped += dt;
    if (shakeTimer > 0) {
        // A shake or a bite restarts the unattended time, so the full 10 s must pass again
        // afterwards.
        dropedTimer = 0;
        ShakeStep(dt);
    } else if (eatFlag) {
        dropedTimer = 0;
        EatStep();
    } else {
        dropedTimer += dt;
        const bool chosen = static_cast<bool>(Eater);
        if (dropedTimer > kUnattendedTime && !chosen) {
            // The timer keeps running while the player watches, so food older than 10 s goes in
            // the first frame it is out of view or the zoom view is left.
            const bool watched = nc && nc->ViewMode == NatureViewMode::ZoomView && InView();
            if (!watched) DestroyMe();
        }
    }
}

void FoodGameObject::EatStep() {
    // The factor 4 makes the food shrink to nothing by a progress of 0.25, though it is only
    // removed at 1.
    const float s = 1 - Ease::SineEaseIn(engine::Mathf::Clamp01(4 * dieTime), 0, 1, 1);
    trans->SetLocalScale(engine::Vector3(s));
    if (dieTime >= 1) DestroyMe();
}

void FoodGameObject::ShakeStep(float dt) {
    shakeTimer -= dt;
    // The sway fades with the time left: at 0.29 of 0.58 s it is 0.05. In the last frame it is 0,
    // which puts the food back exactly on its resting position.
    const float a = std::max(0.0f, shakeTimer / shakeMaxTime * 0.1f);
    trans->SetPosition(initialTargetPos +
                       engine::Vector3(engine::Random::Range(-a, a), 0, engine::Random::Range(-a, a)));
}

void FoodGameObject::StepGrow(float dt) {
    // The glow of a food near the close-up camera that nobody eats, every FrameEmission frames.
    if (auto fx = FoodGlow::Instance(); fx && cam && !eatFlag && fx->FrameEmission > 0 &&
                                        engine::Time::frameCount() % fx->FrameEmission == 1 &&
                                        glm::distance(trans->position(), cam->transform()->position()) < 10)
        fx->Fire(trans->position());
    if (WaterFood) {
        // Fish take their own path from here, so the sway, pop-out, shake and bite below apply to
        // land food only.
        StepSwim(dt);
        return;
    }
    const float T = engine::Time::time();
    // Uses the game's time rather than the food's own, so the sway runs on through the pop-out
    // without a jump.
    trans->SetEulerAngles({5 * std::sin(2 * T), baseRot + 45 * std::cos(T), 5 * std::sin(2 * T)});
    if (introFlag) {
        if (time < kIntroDuration) {
            trans->SetLocalScale(engine::Vector3(Ease::ElasticEaseOut(time, 0, 1, kIntroDuration)));
            return;
        }
        introFlag = false;
        trans->SetLocalScale(engine::Vector3(1));
        // The pulse below starts from sin(0), so the scale carries on smoothly from 1.
        time = 0;
        return;
    }
    if (shakeTimer > 0) ShakeStep(dt);
    else if (eatFlag) EatStep();
    else trans->SetLocalScale(engine::Vector3(1 + 0.1f * std::sin(1.3f * time)));
}

void FoodGameObject::StepSwim(float dt) {
    turnTimer += dt;
    // The state time starts at 0, so a new fish picks its first turning mode almost at once.
    if (turnTimer > tureStateTime) {
        tureMode = engine::Random::Range(0, 3);
        tureStateTime = engine::Random::Range(0.2f, 2.0f);
        turnTimer = 0;
    }
    if (engine::Time::frameCount() % 30 == 15)
        if (auto fx = BubblesEffect::Instance()) fx->Fire(trans->position());
    if (mat && _SwimingTime >= 0) mat->SetFloat(_SwimingTime, time);
    // Modes 1 and 2 turn the fish 2 degrees per frame in opposite directions; any other keeps it
    // straight.
    if (tureMode == 1 || tureMode == 2) {
        baseRot += tureMode == 1 ? 2.0f : -2.0f;
        RecalculateDir(baseRot);
    }
    trans->SetRotation(engine::Quat::Slerp(trans->rotation(), dirRot, engine::Mathf::Clamp01(5 * dt)));
    // A fixed step per frame.
    const engine::Vector3 next = trans->position() + dir;
    // The null test must stay first because the later ones use the NatureController. The rest keep
    // the fish within 10 of its spawn point and in water of the minimum depth.
    const bool blocked = !nc || !nc->IsSafePos3D(next, 2) || glm::distance(next, spawnPos) > 10 ||
                         nc->vegetationWorld()->GetDepth(next.x, next.z) > nc->WaterLevel - MinWaterDepth;
    if (blocked) {
        // The fish stays put this frame and tries a random heading in the next one.
        baseRot = engine::Random::Range(0.0f, 360.0f);
        RecalculateDir(baseRot);
        ++stuckFrames;
    } else {
        trans->SetPosition(next);
        stuckFrames = 0;
    }
    // One free step resets the count, so the eleventh blocked frame in a row is the one that makes
    // the fish vanish.
    if (stuckFrames > kMaxStuckFrames) KillMe();
    UpdateDepth();
}

void FoodGameObject::RecalculateDir(float rot) {
    const float a = rot * kDegToRad;
    // The heading is the x axis turned about the up axis, matching the rotation below: 0 degrees
    // moves along +x, 90 degrees along -z. The length is the speed, so it is a whole frame's step.
    dir = speed * engine::Vector3(std::cos(a), 0, -std::sin(a));
    dirRot = engine::Quat::Euler(0, rot, 90);
}

void FoodGameObject::SplashAt(engine::Vector3 v) {
    const engine::Vector3 surface{v.x, nc ? nc->WaterLevel : v.y, v.z};
    FoodSoundAt(&AudioHub::DropFishInWater, surface);
    if (auto fx = PickWaterFoodEffect::Instance()) fx->Fire(surface);
}

void FoodGameObject::ComputeEatOffset() {
    height = rend ? rend->bounds().size().y : 0.0f;
    // Half the height along the food's own up axis, so the eating point follows a tilted food: 0.4
    // high gives an offset of 0.2.
    EatOffset = (trans ? trans->up() : engine::Vec3::up) * height * 0.5f;
}

void FoodGameObject::ApplyMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (auto filter = GetComponentInChildren<engine::MeshFilter>(true)) filter->SetSharedMesh(mesh);
}

// [SECTION] Collision and ground -----------------------------------------------------------------

bool FoodGameObject::CheckPos(engine::Vector3 position) const {
    // True means blocked, so without a NatureController no spot is accepted.
    if (!nc) return true;
    const engine::Vector2 p(position.x, position.z);
    // PosSafe2D giving back a different point means the spot itself won't do.
    if (nc->PosSafe2D(p, Radius) != p) return true;
    const int blocking =
        CollisionMask::Nest | CollisionMask::Animal | CollisionMask::SolidSubFoilage | CollisionMask::TreeStem;
    return nc->vegetationWorld()->TestCollisionMasked(p, Radius, blocking);
}

bool FoodGameObject::TryPlaceCollision(engine::Vector3 position) {
    // A refusal leaves an earlier circle and segment untouched.
    if (CheckPos(position)) return false;
    PlaceCollision(position);
    return true;
}

void FoodGameObject::PlaceCollision(engine::Vector3 position) {
    if (!nc) return;
    // The old circle and segment subscription go first, so a food never holds two of either.
    if (collsionObject) collsionObject->Destroy();
    LeaveSegment();
    VegetationWorld* world = nc->vegetationWorld();
    const engine::Vector2 p(position.x, position.z);
    int segmentId = 0;
    const CollisionKey key = world->PlaceCollision(p, Radius, CollisionMask::Food, segmentId);
    collsionObject = std::make_unique<FoodCollsionObject>(world, key, Radius, p, GetComponent<FoodGameObject>());
    if (NatureSegment* s = nc->GetSegement(segmentId)) {
        segment = s->GetComponent<NatureSegment>();
        // Ground changes in this segment now reach UpdateDepth; LeaveSegment must undo this before
        // the food goes away.
        if (segment) segment->SegementUpdate.Add(this, &FoodGameObject::OnSegementUpdate);
    }
}

void FoodGameObject::LeaveSegment() {
    if (segment) segment->SegementUpdate.Remove(this, &FoodGameObject::OnSegementUpdate);
    segment.reset();
}

void FoodGameObject::ForgetSphere() {
    // Cleared before anything else, so a second call finds no sphere and does nothing.
    BioSphere* sphere = std::exchange(bioSphere, nullptr);
    auto grid = BioGrid::Instance();
    if (!sphere || !grid) return;
    // Only a sphere the grid still holds (the grid may have gone with the scene first).
    for (const auto& held : grid->spheres)
        if (held.get() == sphere) {
            // The pointer is only followed once the grid's own list has confirmed it; until then
            // it is merely compared.
            sphere->RemoveFood(this);
            return;
        }
}

void FoodGameObject::OnSegementUpdate() { UpdateDepth(); }

void FoodGameObject::UpdateDepth() {
    if (!nc || !trans) return;
    engine::Vector3 pos = trans->position();
    const float g = nc->vegetationWorld()->GetDepth(pos.x, pos.z);
    const float w = nc->WaterLevel;
    if (WaterFood) {
        if (g > w - MinWaterDepth) KillMe();
        // With water at 5, ground at 1 puts the fish at 3, and ground at 4 lifts it to 4 so that
        // it stays above the bottom.
        pos.y = std::max(g, w - 2);
    } else {
        pos.y = g;
        if (g < w) KillMe();
    }
    trans->SetPosition(pos);
    // ShakeStep places the food around this position, so its height must follow the terrain too.
    initialTargetPos.y = pos.y;
}

// [SECTION] Settings -----------------------------------------------------------------------------

void FoodGameObject::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    namespace S = AnimalSettings;
    if (!section.is_object()) {
        problems.push_back("a food template is not an object");
        return;
    }
    if (auto kind = section.find("FoodCategory"); kind != section.end()) {
        bool known = false;
        // The text must match a kind's ToString name exactly; a value that isn't text leaves the
        // field alone and is reported below.
        if (kind->is_string())
            for (int i = 0; i < kFoodCategoryCount; ++i)
                if (kind->get<std::string>() == ToString(static_cast<Feldra::FoodCategory>(i))) {
                    FoodCategory = static_cast<Feldra::FoodCategory>(i);
                    known = true;
                }
        if (!known) problems.push_back("FoodCategory is not a food kind");
    }
    S::ReadFloat(section, "Radius", Radius, problems, 0.01f, 5);
    S::ReadBool(section, "DropedOnSide", DropedOnSide, problems);
    S::ReadBool(section, "TreeHugger", TreeHugger, problems);
    S::ReadBool(section, "WaterFood", WaterFood, problems);
    S::ReadFloat(section, "MinWaterDepth", MinWaterDepth, problems, 0, 10);
    S::ReadFloat(section, "speed", speed, problems, 0, 1);
    if (auto c = section.find("color"); c != section.end()) {
        const bool ok =
            c->is_array() && (c->size() == 3 || c->size() == 4) &&
            std::all_of(c->begin(), c->end(), [](const nlohmann::json& v) {
                return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= 1;
            });
        // The colour is taken whole or not at all: [1, 0.5, 0] becomes (1, 0.5, 0, 1) with full
        // alpha, while [1, 2, 0] is reported and the default stays.
        if (ok)
            color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                     c->size() == 4 ? (*c)[3].get<float>() : 1.0f};
        else problems.push_back("color is not three or four components within [0, 1]");
    }
}

} // namespace Feldra::Runtime::Nature

// The fridge's food boxes (see the header).
#include "games/sushi/food/FoodBoxes.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kPi = 3.14159265f;

// Starts and ends with no speed: 0.25 gives about 0.156, 0.5 gives 0.5. Times outside 0 to 1 are
// held at the ends.
float EaseBoxMotion(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
} // namespace

// [SECTION] FoodLoader -------------------------------------------------------------------------------------

void FoodLoader::FetchStartConfiguration() {
    // The local pose at this moment becomes the one that flights end at and wobbles are measured
    // from, so call it while the model stands in its place and before any motion starts.
    auto t = transform();
    _restPos = t->localPosition();
    _restRot = t->localRotation();
    _restScale = t->localScale();
}

void FoodLoader::FindOverrideMesh() {
    auto filter = gameObject()->GetComponent<engine::MeshFilter>();
    const engine::Ref<engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    // Assigned on every call, so an earlier override is dropped when the mesh is the usual one, or
    // when there is no mesh or no blueprint to compare with.
    overrideMesh = mesh && foodBlueprint && mesh != foodBlueprint->DisplayMesh ? mesh : nullptr;
}

engine::Bounds FoodLoader::GetBounds() const {
    auto filter = gameObject()->GetComponent<engine::MeshFilter>();
    engine::Ref<engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh && foodBlueprint) mesh = foodBlueprint->DisplayMesh;
    if (!mesh) return engine::Bounds();
    auto t = transform();
    auto parent = t->parent();
    // Built from the rest pose and not the present one. DropFood counts on this: it has already
    // moved the model to the piece's place when it asks for these bounds.
    const Vector3 at = parent ? parent->TransformPoint(_restPos) : _restPos;
    const Vector3 scale = (parent ? parent->lossyScale() : Vector3(1.0f)) * _restScale;
    const engine::Bounds local = mesh->bounds();
    // The absolute value keeps the size positive under a mirrored scale.
    return engine::Bounds(at + local.center * scale, glm::abs(local.size() * scale));
}

bool FoodLoader::IsShown() const { return gameObject()->activeSelf(); }

void FoodLoader::SetShown(bool shown) { gameObject()->SetActive(shown); }

// Starts the flight from wherever the model is now, so the caller sets position, rotation and
// scale first. The disappearing clock is stopped because Step handles that motion before the
// flight and would hold the flight back.
void FoodLoader::LerpToOriginalConfiguration() {
    auto t = transform();
    _fromPos = t->localPosition();
    _fromRot = t->localRotation();
    _fromScale = t->localScale();
    _lerpTime = 0.0f;
    _disappearTime = -1.0f;
}

// Only notes the starting pose and starts the clock; Step does the shrinking and hides the model
// at the end.
void FoodLoader::AnimateDisappear() {
    auto t = transform();
    _fromPos = t->localPosition();
    _fromRot = t->localRotation();
    _fromScale = t->localScale();
    _disappearTime = 0.0f;
}

namespace {

// The game's curves of the box models' motions, where they are authored (none without a game).
const AnimationCurveHub* BoxCurves() {
    // Null sends the callers to their built-in eases. Each caller asks again instead of keeping
    // the pointer, so curves that arrive later are picked up.
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? manager->curves.get() : nullptr;
}

// A length that can be waited for: finite and above zero, else `otherwise`.
float LengthOr(float seconds, float otherwise) {
    // The results are used as divisors for the share of a motion's time, so zero, negative and
    // non-finite lengths must not get through.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : otherwise;
}

// The time curve must have keys, but one keyed axis is enough.
bool HasKeys(const NormalizedVector3AnimationCurve& c) {
    return !c.timeCurve.keys().empty() && (!c.x.keys().empty() || !c.y.keys().empty() || !c.z.keys().empty());
}

bool HasKeys(const Vector3AnimationCurve& c) {
    return !c.x.keys().empty() || !c.y.keys().empty() || !c.z.keys().empty();
}

} // namespace

// Sets up a push away from the neighbour; Step plays it. A new call overwrites the wobble under
// way, with its strength, offset and clock.
void FoodLoader::ReactToFoodGrab(const FoodLoader& neighbour, float strength, float delay) {
    // Measured between rest places in the box's space, so a wobble under way does not change it.
    const Vector3 d = _restPos - neighbour._restPos;
    const float distance = glm::length(d);
    const AnimationCurveHub* hub = BoxCurves();
    if (hub && !hub->fridgeStation.foodReactionsDistanceToStrengthCurve.keys().empty() &&
        HasKeys(hub->fridgeStation.foodReactToGrabFoodOnBoxOffsetCurve)) {
        // Along the game's curves: the strength by the distance, the push along the way between.
        NormalizedVector3AnimationCurve offset = hub->fridgeStation.foodReactToGrabFoodOnBoxOffsetCurve;
        _grabDuration = LengthOr(offset.Duration(), kGrabWobbleDuration);
        float a = hub->fridgeStation.foodReactionsDistanceToStrengthCurve.Evaluate(distance) * strength;
        // A strength that is not finite would spread into the pose, so it becomes no push at all.
        if (!std::isfinite(a)) a = 0.0f;
        _grabStrength = a;
        _grabOffset = d * a * _random;
    } else {
        // Near neighbours feel it most; past half a unit hardly at all.
        _grabDuration = kGrabWobbleDuration;
        // At distance 0.2 with strength 0.5 this is (1 - 0.3) * 0.5 = 0.35, a push of 0.021 before
        // the model's own factor. From distance 0.6 on, the floor of 0.1 holds.
        const float a = std::clamp(1.0f - distance * 1.5f, 0.1f, 1.0f) * strength;
        _grabStrength = a;
        // Two models resting in the same place have no direction between them, so the push is zero
        // instead of a division by zero.
        _grabOffset = (distance > 1e-5f ? d / distance : Vector3(0.0f)) * 0.06f * a * _random;
    }
    // The tilt's way depends on the side: 1 when the model rests left of the neighbour or level
    // with it, -1 when it rests to the right.
    _grabSign = _grabOffset.x <= 0.0f ? 1.0f : -1.0f;
    _grabDelay = delay;
    // A negative delay starts the wobble at once. With zero or more the clock stays at -1 and Step
    // starts it when the delay has run out.
    _grabTime = delay < 0.0f ? 0.0f : -1.0f;
}

void FoodLoader::ReactToRowMovement(float direction) {
    // A row wobble under way is played to its end; further turns of the row are ignored until
    // then.
    if (_rowTime >= 0.0f) return;
    if (!std::isfinite(direction)) direction = 0.0f;
    const AnimationCurveHub* hub = BoxCurves();
    if (hub && HasKeys(hub->fridgeStation.foodReactToRowMovementRotationCurve)) {
        NormalizedVector3AnimationCurve row = hub->fridgeStation.foodReactToRowMovementRotationCurve;
        _rowDuration = LengthOr(row.Duration(), kRowWobbleDuration);
    } else {
        _rowDuration = kRowWobbleDuration;
    }
    _rowTime = 0.0f;
    // Holds both the way and the strength of the turn: Step multiplies its angles by it, so a
    // direction of 0 gives no visible wobble.
    _rowSign = _random * direction * Utils::RandomSign();
}

// Puts the model back whatever it was last doing, also after it was hidden by TakeOut. The flight
// and row clocks are not touched here.
void FoodLoader::Reset() {
    SetShown(true);
    auto t = transform();
    t->SetLocalPosition(_restPos);
    t->SetLocalRotation(_restRot);
    t->SetLocalScale(_restScale);
    _disappearTime = -1.0f;
    _grabTime = _grabDelay = -1.0f;
}

// One motion has precedence over the next: disappearing, then the flight home, then the wobbles.
// The first two return early, so the wobble clocks and the grab delay stand still while they run.
// The two wobbles can play together and are added up.
void FoodLoader::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    auto t = transform();
    const AnimationCurveHub* hub = BoxCurves();
    if (_disappearTime >= 0.0f) {
        _disappearTime += dt;
        // Along the game's curve: x lifts it (half as much up as back), y tips it back about x
        // (degrees), z is its size; else an ease back and up to nothing.
        NormalizedVector3AnimationCurve disappear;
        if (hub) disappear = hub->fridgeStation.foodDisappearCurve;
        const bool authored = !disappear.x.keys().empty() && !disappear.z.keys().empty();
        const float duration = authored ? LengthOr(disappear.Duration(), kDisappearDuration) : kDisappearDuration;
        if (authored) {
            // The time is held at the duration, so a long frame does not read the curve past its
            // end.
            const Vector3 v = disappear.Evaluate(std::min(_disappearTime, duration));
            t->SetLocalPosition(_fromPos + Vector3(0.0f, 0.5f * v.x, v.x));
            t->SetLocalRotation(engine::Quat::AngleAxis(v.y, Vector3(1.0f, 0.0f, 0.0f)) * _fromRot);
            t->SetLocalScale(_fromScale * v.z);
        } else {
            // Halfway, at 0.125 s, v is 0.5: the model is 0.05 up, 0.1 back and at half its size.
            // The rotation is not changed on this path.
            const float v = EaseBoxMotion(_disappearTime / kDisappearDuration);
            t->SetLocalPosition(_fromPos + Vector3(0.0f, 0.1f * v, 0.2f * v));
            t->SetLocalScale(_fromScale * (1.0f - v));
        }
        // Hidden first, then put back at rest, so the return to full size is not seen and the
        // model is ready in its place when it is next shown.
        if (_disappearTime >= duration) {
            _disappearTime = -1.0f;
            SetShown(false);
            t->SetLocalPosition(_restPos);
            t->SetLocalRotation(_restRot);
            t->SetLocalScale(_restScale);
        }
        return;
    }
    if (_lerpTime >= 0.0f) {
        _lerpTime += dt;
        // Home along the game's curves (the share of the way, the turn and the size; a lift over
        // the flight's share of its time), else an ease along an arc.
        NormalizedVector3AnimationCurve home;
        engine::AnimationCurve lift;
        if (hub) {
            home = hub->food.lerpToBoxFromTrayTRSCurve;
            lift = hub->food.lerpToBoxFromTrayVerticalCurve;
        }
        // All three axes must have keys, because each drives a different part: x the way, y the
        // turn, z the size. A missing lift curve only means no lift.
        const bool authored = !home.x.keys().empty() && !home.y.keys().empty() && !home.z.keys().empty();
        const float duration = authored ? LengthOr(home.Duration(), kFlightDuration) : kFlightDuration;
        const float u = std::clamp(_lerpTime / duration, 0.0f, 1.0f);
        if (authored) {
            const Vector3 v = home.Evaluate(std::min(_lerpTime, duration));
            const float h = lift.keys().empty() ? 0.0f : lift.Evaluate(u);
            // v.x is the share of the way: 0 is the starting place, 1 the rest place. The lift is
            // added on top, in the box's own up direction.
            t->SetLocalPosition(_fromPos + (_restPos - _fromPos) * v.x + Vector3(0.0f, h, 0.0f));
            // Unclamped, so a curve that overshoots turns past the rest and back.
            Quaternion to = _restRot;
            // A quaternion and its negative are the same rotation; flipping the sign makes the
            // blend take the shorter way round.
            if (glm::dot(_fromRot, to) < 0.0f) to = -to;
            Quaternion r = _fromRot * (1.0f - v.y) + to * v.y;
            // The blend is not of unit length, so it is normalized. Close to zero length it has no
            // direction left to normalize, and the rest rotation stands in.
            t->SetLocalRotation(glm::length(r) > 1.0e-6f ? glm::normalize(r) : _restRot);
            t->SetLocalScale(_fromScale + (_restScale - _fromScale) * v.z);
        } else {
            // Halfway u and v are both 0.5 and the sine is 1, so the model is midway between the
            // two places and 0.25 higher.
            const float v = EaseBoxMotion(u);
            // Home along an arc: up a little on the way, down into its place.
            t->SetLocalPosition(_fromPos + (_restPos - _fromPos) * v + Vector3(0.0f, 0.25f * std::sin(u * kPi), 0.0f));
            t->SetLocalRotation(glm::slerp(_fromRot, _restRot, v));
            t->SetLocalScale(_fromScale + (_restScale - _fromScale) * v);
        }
        // The exact rest pose is set at the end, since an authored curve need not finish at
        // exactly 1.
        if (_lerpTime >= duration) {
            t->SetLocalPosition(_restPos);
            t->SetLocalRotation(_restRot);
            t->SetLocalScale(_restScale);
            _lerpTime = -1.0f;
            // The spare's hand-over: it hides and the model it stood in for is reset in the same
            // step, so the food seems to stay where it landed. The pointer is cleared because it
            // holds for one flight; DropFood sets it again for the next.
            if (disableOnTransitionEnd) {
                SetShown(false);
                if (resetOnTransitionEnd) resetOnTransitionEnd->Reset();
                resetOnTransitionEnd = nullptr;
            }
        }
        return;
    }
    // The wobble starts in the frame that takes the delay below zero, and that frame's dt already
    // counts towards it.
    if (_grabDelay >= 0.0f) {
        _grabDelay -= dt;
        if (_grabDelay < 0.0f) _grabTime = 0.0f;
    }
    if (_grabTime < 0.0f && _rowTime < 0.0f) return;
    // The pose is built from the rest pose every frame, so the wobbles do not add up over time or
    // leave the model displaced.
    Vector3 position = _restPos;
    Quaternion rotation = _restRot;
    Vector3 scale = _restScale;
    if (_grabTime >= 0.0f) {
        // The model's own factor changes the speed: at 0.9 a wobble of 0.4 s lasts about 0.44 s.
        _grabTime += dt * _random;
        const float u = std::clamp(_grabTime / _grabDuration, 0.0f, 1.0f);
        const bool authored = hub && HasKeys(hub->fridgeStation.foodReactToGrabFoodOnBoxOffsetCurve) &&
                              HasKeys(hub->fridgeStation.foodReactToGrabFoodOnBoxRotationCurve);
        if (authored) {
            // Pushed along the game's offset curve, turned and swollen along its curves of the
            // wobble's share of its time (degrees; z turns away from the neighbour).
            const auto& box = hub->fridgeStation;
            // The push and the offset are multiplied axis by axis, so an axis in which the two
            // models rest level gets no push.
            const Vector3 push = box.foodReactToGrabFoodOnBoxOffsetCurve.Evaluate(std::min(_grabTime, _grabDuration));
            const Vector3 r = box.foodReactToGrabFoodOnBoxRotationCurve.Evaluate(u);
            const Vector3 grow = HasKeys(box.foodReactToGrabFoodOnBoxScaleCurve)
                                     ? box.foodReactToGrabFoodOnBoxScaleCurve.Evaluate(u)
                                     : Vector3(0.0f);
            const float s = _grabStrength;
            position += push * _grabOffset;
            rotation = rotation * engine::Quat::Euler(r.x * s, r.y * s, r.z * _grabSign * s);
            scale += grow * s;
        } else {
            // Three half swings that fade out: at u = 1/6 the wave is 1 * 5/6, about 0.83, and at
            // u = 1 it is zero. With a strength of 0.35 the largest tilt below is about 3.5
            // degrees.
            const float wave = std::sin(u * kPi * 3.0f) * (1.0f - u);
            position += _grabOffset * wave;
            rotation = rotation * engine::Quat::Euler(0.0f, 0.0f, 12.0f * wave * _grabSign * _grabStrength);
            scale += _restScale * (0.08f * wave * _grabStrength);
        }
        // The last frame still writes its pose below. The built-in wave is zero by then, which
        // leaves the model at rest.
        if (_grabTime >= _grabDuration) _grabTime = -1.0f;
    }
    if (_rowTime >= 0.0f) {
        _rowTime += dt * _random;
        if (hub && HasKeys(hub->fridgeStation.foodReactToRowMovementRotationCurve)) {
            // Turned along the game's curve, degrees per axis, the way and strength of the turn.
            const Vector3 r =
                hub->fridgeStation.foodReactToRowMovementRotationCurve.Evaluate(std::min(_rowTime, _rowDuration));
            // Applied after the grab's rotation, so a model can answer a taken neighbour and a
            // turning row at once.
            rotation = rotation * engine::Quat::Euler(r.x * _rowSign, r.y * _rowSign, r.z * _rowSign);
        } else {
            const float u = std::clamp(_rowTime / _rowDuration, 0.0f, 1.0f);
            // One swing each way, fading: at u = 0.25 the wave is 0.75, a turn of 11.25 degrees
            // about x for a sign of 1.
            const float wave = std::sin(u * kPi * 2.0f) * (1.0f - u);
            rotation = rotation * engine::Quat::Euler(15.0f * wave * _rowSign, 0.0f, 0.0f);
        }
        if (_rowTime >= _rowDuration) _rowTime = -1.0f;
    }
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    t->SetLocalScale(scale);
}

// [SECTION] FoodBox ----------------------------------------------------------------------------------------

void FoodBox::SetupBox() {
    // The order matters: models are made first if the box has none, then each rest pose is
    // recorded, then the count is taken from the models found. Only direct children are looked at.
    _foods.clear();
    auto t = transform();
    bool hasModels = false;
    for (int i = 0; i < t->childCount(); ++i)
        hasModels = hasModels || t->GetChild(i)->gameObject()->GetComponent<FoodLoader>();
    if (!hasModels && modelCount > 0 && foodManager && foodType != FoodType::None) {
        // A blueprint set beforehand wins over the one looked up by foodType.
        if (!foodBlueprint) foodBlueprint = foodManager->Blueprint(foodType);
        if (foodBlueprint) AddFoodBoxModels(gameObject(), foodBlueprint, modelCount, modelWidth, modelScale);
        else
            engine::Debug::LogWarning(std::string("[Fridge] No food ") + ToString(foodType) +
                                      " for its box; it is empty");
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (auto loader = t->GetChild(i)->gameObject()->GetComponent<FoodLoader>()) {
            // A fixed spread between 0.9 and 1.1 by the child's index: 0 gives 0.9, 1 gives 1.04,
            // 2 gives 0.96. Neighbours differ, yet every set-up gives the same values.
            loader->SetRandom(0.9f + 0.2f * static_cast<float>((i * 7) % 11) / 10.0f);
            loader->FetchStartConfiguration();
            loader->FindOverrideMesh();
            _foods.push_back(loader.get());
        }
    // A box with models already under it may have no blueprint of its own; the first model's then
    // serves as the fallback in TakeOut.
    if (!foodBlueprint && !_foods.empty()) foodBlueprint = _foods.front()->foodBlueprint;
    _ingredientCount = static_cast<int>(_foods.size());
}

// Lets go of borrowed pointers and callbacks so that nothing is reached through the box
// afterwards. The models are not destroyed here.
void FoodBox::OnDestroy() {
    _foods.clear();
    _lerpingFood = nullptr;
    reactToImpact = nullptr;
    onTakeOut = nullptr;
    foodManager = nullptr;
    tray = nullptr;
    audio = nullptr;
}

bool FoodBox::IntersectsRay(const engine::Ray& ray) {
    auto t = transform();
    // The transformed size can come out negative on a turned box, hence the absolute values. The
    // world bounds are renewed only here, so worldBounds() gives those of the last ray test.
    const Vector3 size = t->TransformVector(_localBounds.size());
    _worldBounds =
        engine::Bounds(t->TransformPoint(_localBounds.center), {std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    return _worldBounds.IntersectRay(ray);
}

// A full box is not interested, and neither is one without models: with 5 models the count must be
// 4 or less. The first model's food stands for the whole box.
bool FoodBox::IsInterestedInFood(const FoodInstance& instance) const {
    return !_foods.empty() && _ingredientCount < static_cast<int>(_foods.size()) && instance.isFreshFromBox &&
           instance.blueprint && _foods.front()->foodBlueprint &&
           instance.blueprint->Type == _foods.front()->foodBlueprint->Type;
}

// Hidden models count too, so an emptied box still answers for its food.
bool FoodBox::HasFood(FoodType type) const {
    return std::any_of(_foods.begin(), _foods.end(),
                       [type](const FoodLoader* f) { return f->foodBlueprint && f->foodBlueprint->Type == type; });
}

// The count and the model change only after the piece has found a place, so each early return
// leaves the box as full as it was.
std::shared_ptr<FoodInstance> FoodBox::TakeOut(const engine::Ray& ray) {
    if (_ingredientCount <= 0 || !foodManager) return nullptr;
    // Where the ray meets the box's front, facing the world's forward axis.
    const Vector3 origin = transform()->position();
    Vector3 p = ray.origin;
    // The distance along the ray to the plane of the box's z: from z = -2 with direction z 0.5 to
    // a box at z = 1 it is 3 / 0.5 = 6. A ray parallel to that plane never meets it, so its origin
    // is used.
    if (std::abs(ray.direction.z) > 1e-6f) p = ray.GetPoint((origin.z - ray.origin.z) / ray.direction.z);
    FoodLoader* best = nullptr;
    float bestScore = 0.0f;
    for (FoodLoader* f : _foods) {
        // A model still flying home cannot be taken, so there may be no candidate although the
        // count is above zero.
        if (!f->IsShown() || f->IsFlying()) continue;
        const Vector3 at = f->transform()->position();
        const float dx = at.x - p.x, dy = at.y - p.y;
        // Squared distance across the view, with a small bonus for a larger z: 0.09 of depth
        // weighs as much as 0.009 of squared distance, which decides between models that overlap.
        const float score = dx * dx + dy * dy - 0.1f * at.z;
        if (!best || score < bestScore) {
            best = f;
            bestScore = score;
        }
    }
    if (!best) return nullptr;
    auto blueprint = best->foodBlueprint ? best->foodBlueprint : foodBlueprint;
    // A food out of the fridge comes with its trash pieces (a stem, a stone) for the knife.
    auto instance = foodManager->CreateFoodInstance(blueprint, true);
    if (!instance) return nullptr;
    // A model of its own mesh makes a piece of that mesh, with its look's outline where it has one.
    if (best->overrideMesh) {
        // The piece gets its own copy, so changing its mesh leaves the model's alone.
        instance->displayMesh = engine::MakeRef<engine::Mesh>(*best->overrideMesh);
        if (best->foodVariation && best->foodVariation->HullData && !best->foodVariation->HullData->paths.empty())
            instance->ConstructPathsFromHullData(*best->foodVariation->HullData);
    }
    instance->scaleFactor = best->startingScaleFactor;
    instance->isFreshFromBox = true;
    if (tray) tray->Open(true, false);
    // Open comes before isOpen is read, so a tray that was shut can still take the piece. The
    // table is tried only when the tray has not taken it.
    const bool intoTray = tray && tray->isOpen && tray->AddFood(instance, TrayPlateType::Temporal, true);
    if (!intoTray && !FlyOntoTable(*best, instance)) {
        // Neither the tray nor the table takes it: the food stays in its box.
        foodManager->DestroyFoodInstance(instance, true);
        return nullptr;
    }
    // The count goes down before onTakeOut is called, so a listener already sees the new number.
    --_ingredientCount;
    best->SetShown(false);
    ReactTo(*best, Reaction::Grab);
    if (onTakeOut) onTakeOut(*instance);
    return instance;
}

// Needs foodManager to be set; TakeOut has checked it. The model itself is only read here, and
// TakeOut hides it afterwards.
bool FoodBox::FlyOntoTable(FoodLoader& model, const std::shared_ptr<FoodInstance>& instance) {
    auto t = model.transform();
    auto food = foodManager->SpawnSceneFood(instance, t->position());
    if (!food) return false;
    // From where the model lay, at its size as a piece, to its place on the station's table,
    // turned a little about the view's axis.
    const Vector3 scale = t->localScale() * model.pickUpScaleFactor;
    food->transform()->SetPositionAndRotation(t->position(), t->rotation());
    food->transform()->SetLocalScale(scale);
    const Quaternion q = engine::Quat::Euler(0.0f, 0.0f, engine::Random::Range(-10.0f, 10.0f));
    // The landing place is asked for with the same turn q that the flight ends in.
    const Vector3 target = foodManager->GetSpawnPosition(*food, t->position(), q, false, nullptr, false);
    food->LerpIntoScene(target, q, scale, nullptr);
    return true;
}

// A piece 0.3 by 0.4 has a diagonal of 0.5; over a model of 0.6 by 0.8, diagonal 1, the ratio is
// 0.5. Empty bounds on either side give zero, infinity or no number, and all of these become 1.
float PieceToModelScale(const engine::Bounds& pieceBounds, const engine::Bounds& modelBounds) {
    const Vector3 piece = pieceBounds.size(), model = modelBounds.size();
    const float across = std::hypot(piece.x, piece.y), own = std::hypot(model.x, model.y);
    const float ratio = across / own;
    return std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
}

// With a model missing, one of the box's own flies home; in a full box the spare does. The piece
// is destroyed at the end in either case, even when no model could be shown, so the caller must
// not go on using it as a live piece.
void FoodBox::DropFood(const std::shared_ptr<FoodInstance>& instance, Vector3 worldPosition, Quaternion worldRotation,
                       const engine::Bounds& worldBounds) {
    if (!instance) return;
    const int n = static_cast<int>(_foods.size());
    FoodLoader* shown = nullptr;
    if (n > 0 && _ingredientCount < n) {
        for (FoodLoader* f : _foods)
            if (!f->IsShown() && f->foodBlueprint && instance->blueprint &&
                f->foodBlueprint->Type == instance->blueprint->Type) {
                shown = f;
                break;
            }
        // Without a hidden model of the same food, the last model makes the flight.
        if (!shown) shown = _foods.back();
    } else if (n > 0) {
        FoodLoader* last = _foods.back();
        if (!_lerpingFood) {
            // The spare copy of the last model, made once and kept hidden between put-backs.
            auto copy = engine::Object::Instantiate(last->gameObject());
            copy->transform()->SetParent(transform(), false);
            copy->transform()->SetLocalPosition(last->transform()->localPosition());
            copy->transform()->SetLocalRotation(last->transform()->localRotation());
            copy->transform()->SetLocalScale(last->GetOriginalScale());
            copy->SetName(last->gameObject()->name() + "Spare");
            _lerpingFood = copy->GetComponent<FoodLoader>().get();
            if (_lerpingFood) {
                // The FoodLoader copy constructor leaves out the look and the rest pose, so the
                // look is handed over here and the pose is recorded below.
                _lerpingFood->foodBlueprint = last->foodBlueprint;
                _lerpingFood->look = last->look;
                // Must follow the copying of the pose above, as it makes that pose the place the
                // spare flies to.
                _lerpingFood->FetchStartConfiguration();
                _lerpingFood->disableOnTransitionEnd = true;
                _lerpingFood->SetShown(false);
            }
        }
        // While the spare is still in flight, a further piece gets no flight of its own and simply
        // goes. Otherwise the last model shrinks away as the spare comes in, and is reset when it
        // lands.
        if (_lerpingFood && !_lerpingFood->IsShown()) {
            shown = _lerpingFood;
            _lerpingFood->resetOnTransitionEnd = last;
            last->AnimateDisappear();
        }
    }
    if (shown) {
        // The neighbours' delay of 0.3 s is just under the built-in flight of 0.35 s, so they
        // wobble about when the model lands.
        ReactTo(*shown, Reaction::Drop);
        shown->SetShown(true);
        auto t = shown->transform();
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
        if (audio) audio->PlayFoodPutBackInFridge(instance.get(), worldPosition);
        // It starts at the piece's size and grows or shrinks to its own on the way home.
        t->SetLocalScale(shown->GetOriginalScale() * PieceToModelScale(worldBounds, shown->GetBounds()));
        // Comes after position, rotation and scale are set, because it takes them as the start of
        // the flight.
        shown->LerpToOriginalConfiguration();
    }
    // A full box stays at its model count; with 5 models, 4 becomes 5 and 5 stays 5.
    if (_ingredientCount < n) ++_ingredientCount;
    if (foodManager) foodManager->DestroyFoodInstance(instance, false);
}

// A box with even one food left is not touched. An empty one gets all its models back at once,
// without a flight.
void FoodBox::Refill() {
    if (_ingredientCount > 0) return;
    for (FoodLoader* f : _foods) f->Reset();
    _ingredientCount = static_cast<int>(_foods.size());
}

void FoodBox::ReactTo(const FoodLoader& model, Reaction reaction) {
    if (reaction == Reaction::None) return;
    for (FoodLoader* f : _foods) {
        // The model taken or dropped does not react to itself, and hidden ones are skipped. A drop
        // moves the others twice as strongly as a grab, but later.
        if (f == &model || !f->IsShown()) continue;
        if (reaction == Reaction::Drop) f->ReactToFoodGrab(model, 0.5f, 0.3f);
        else f->ReactToFoodGrab(model, 0.25f, -1.0f);
    }
    if (reactToImpact) reaction == Reaction::Drop ? reactToImpact(0.3f, 1.0f) : reactToImpact(-1.0f, -1.0f);
}

void FoodBox::ReactToRotation(float direction) {
    for (FoodLoader* f : _foods)
        if (f->IsShown()) f->ReactToRowMovement(direction);
}

// The spare is not in _foods and so needs its own step. A model waiting out its grab delay counts
// as moving; otherwise the delay would never run down.
void FoodBox::Step(float dt) {
    for (FoodLoader* f : _foods)
        if (f->IsMoving()) f->Step(dt);
    if (_lerpingFood && _lerpingFood->IsMoving()) _lerpingFood->Step(dt);
}

namespace {

// The outline's extent across and up (zero without points).
engine::Vector2 OutlineSize(const HullData* hull) {
    if (!hull) return engine::Vector2(0.0f);
    bool any = false;
    engine::Vector2 lo(0.0f), hi(0.0f);
    for (const auto& path : hull->paths)
        for (const auto& p : path.path) {
            // The first point sets both corners, so an outline away from the origin is measured
            // properly: x from 2 to 5 gives 3, not 5.
            lo = any ? glm::min(lo, p) : p;
            hi = any ? glm::max(hi, p) : p;
            any = true;
        }
    return hi - lo;
}

// What a model of another look of the food shows: the look's own mesh; where it has none of its
// own, the food's mesh fitted to the look's outline (across and up, as the outline is to the food's).
engine::Ref<engine::Mesh> VariationLook(const FoodBlueprint& blueprint, const FoodVariationBlueprint& variation) {
    const engine::Ref<engine::Mesh> usual = FoodLookMesh(blueprint);
    // A look whose mesh is the food's usual one counts as having none of its own and goes on to
    // the fitting below.
    if (variation.DisplayMesh && variation.DisplayMesh != usual) return variation.DisplayMesh;
    if (!usual) return nullptr;
    const engine::Vector2 own = OutlineSize(blueprint.HullData.get());
    const engine::Vector2 other = OutlineSize(variation.HullData.get());
    const engine::Vector2 fit = other / own;
    // An outline without points has zero size, which makes the ratio zero, infinite or no number;
    // the usual mesh is then shown unfitted.
    if (!std::isfinite(fit.x) || !std::isfinite(fit.y) || fit.x <= 0.0f || fit.y <= 0.0f) return usual;
    // Works on a copy, because the usual mesh is shared. A food outline of 2 by 1 and a look of 1
    // by 1.5 scale x by 0.5 and y by 1.5, while depth stays.
    auto mesh = engine::MakeRef<engine::Mesh>(*usual);
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) v = {v.x * fit.x, v.y * fit.y, v.z};
    mesh->SetVertices(std::move(vertices));
    // The bounds must follow the moved vertices, since FoodLoader::GetBounds reads them when a
    // piece is put back.
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

// Only builds the models; their rest poses are not recorded here, so SetupBox gathers them
// afterwards. A count of zero or less adds nothing.
void AddFoodBoxModels(const engine::Ref<engine::GameObject>& box, const std::shared_ptr<const FoodBlueprint>& blueprint,
                      int count, float width, float scale) {
    if (!blueprint) return;
    for (int i = 0; i < count; ++i) {
        auto go = engine::GameObject::Create(std::string("Model") + ToString(blueprint->Type) + std::to_string(i));
        go->transform()->SetParent(box->transform(), false);
        // Two layers, the front one lower, the back one between and above it, so all show.
        const int back = i % 2;
        const int inLayer = i / 2;
        const int layerCount = back ? count / 2 : (count + 1) / 2;
        // With 5 models across 0.3 the front layer holds 3, spaced 0.15 apart at x -0.15, 0 and
        // 0.15. A layer of one has step 0 and stands in the middle.
        const float step = layerCount > 1 ? width / static_cast<float>(layerCount - 1) : 0.0f;
        const float x = (static_cast<float>(inLayer) - static_cast<float>(layerCount - 1) * 0.5f) * step;
        go->transform()->SetLocalPosition({x, back ? 0.09f : -0.02f, back ? -0.09f : 0.0f});
        // Each model is turned 15 degrees further than the one before: 165, 180, 195 and so on.
        go->transform()->SetLocalRotation(
            engine::Quat::Euler(-20.0f, 180.0f + 15.0f * static_cast<float>(i - 1), 0.0f));
        go->transform()->SetLocalScale(Vector3(scale));
        auto loader = go->AddComponent<FoodLoader>();
        loader->foodBlueprint = blueprint;
        loader->look = std::make_shared<FoodInstance>(blueprint, false);
        if (i % 2 == 1 && !blueprint->variations.empty()) {
            // Models 1, 3 and 5 take looks 0, 1 and 2, starting over after the last; with two
            // looks, model 5 shows look 0 again. An empty entry leaves the model with the usual
            // look.
            const auto& variation = blueprint->variations[static_cast<size_t>(i / 2) % blueprint->variations.size()];
            if (variation) {
                loader->foodVariation = variation;
                loader->look->displayMesh = VariationLook(*blueprint, *variation);
            }
        }
        // Comes last, once the look holds the mesh it is to be drawn with.
        AddFoodRenderer(go, *loader->look);
    }
}

} // namespace Maroki

// The deep fryer (see the header).
#include "games/cooking/stations/DeepFryer.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/stations/internal/StationMath.h"
#include "games/cooking/tools/ToolRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector2;
using engine::Vector3;
using NativeBox2D::B2D;

using Stations::Lerp;

namespace {

// Does nothing when either hub is absent or the hub has no effect of that name, so callers needn't
// check before asking for a sound.
void PlayEffect(const char* name, float volume = 1.0f) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect, volume, -1.0f);
}

// Meant to be called again on each frame the loop should sound: it passes the source from the last
// call back to PlayLoop with the new volume and stores what comes back.
void KeepLoop(const char* name, engine::Ref<SASource>& source, float volume) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    auto loop = hub ? hub->Loop(name) : nullptr;
    if (!player || !loop) return;
    // A source that has stopped or lost its loop is dropped first, so PlayLoop is given null
    // rather than a dead source.
    if (source && (!source->PlayingLoop || !source->CurrentLoop)) source = nullptr;
    source = player->PlayLoop(loop, source, Clamp01(volume), 1.0f);
}

} // namespace

// [SECTION] Heat and the basket's rules ---------------------------------------------------------------

void FryerHeat::Step(float stepLength, bool basketDown) {
    lastDown = basketDown;
    float progress;
    if (DurationGuard::Usable(HeatUpTime)) {
        // OnTimer counts seconds of heating, not wall time. With the defaults, 0.25 gives progress
        // 0.5 and heat 0.2 + 0.5 x 0.8 = 0.6; frying needs heat above 0.8, so OnTimer must pass
        // 0.375.
        OnTimer += basketDown ? stepLength : -HeatDownRate * stepLength;
        OnTimer = std::clamp(OnTimer, 0.0f, HeatUpTime);
        progress = OnTimer / HeatUpTime;
    } else {
        guard.Share(0.0f, HeatUpTime, "The fryer's HeatUpTime");
        // The timer is cleared so that heating starts from cold if HeatUpTime becomes usable
        // later.
        OnTimer = 0.0f;
        progress = basketDown ? 1.0f : 0.0f;
    }
    // The curve's value is clamped before scaling, so a curve that overshoots can't push the heat
    // below MinimumHeat or above 1.
    HeatPercent = MinimumHeat + Clamp01(HeatCurve.Evaluate(progress)) * (1.0f - MinimumHeat);
}

// Distance is tested before time, so a quick flick of more than 2 units is a drag and not a tap. A
// dy of -3 means up, whatever the state was; a dy of 1 held for 0.1 s flips the state; a dy of 1
// held for 1 s returns no state, and the basket keeps the one it reached while held.
BasketRelease DecideBasketRelease(float dy, float held, bool stateUp) {
    BasketRelease r;
    if (std::abs(dy) > 2.0f) {
        r.stateUp = dy < 0.0f;
        // A drag that ends in the state the basket already has still returns that state, but
        // silently.
        r.sound = *r.stateUp != stateUp;
    } else if (held < 0.2f) {
        r.stateUp = !stateUp;
        r.sound = true;
    }
    return r;
}

const char* BasketReleaseSound(bool nowUp) { return nowUp ? "LowerDeepFryerBasket" : "LiftDeepFryerBasket"; }

// [SECTION] The fryer ----------------------------------------------------------------------------------

DeepFryerBasket* DeepFryerController::Basket() const { return DeepFryerBasket::Instance().get(); }

void DeepFryerController::Start() {
    if (auto root = ToolRootController::Instance()) {
        // The root's own values must be read before the basket's replace them, because SwitchState
        // puts them back whenever the basket goes down. The basket's values go in at once because
        // the basket starts raised.
        orgAirFriction = root->airFriction;
        orgAirRotationFriction = root->airRotationFriction;
        orgAirFrictionThreshold = root->airFrictionThreshold;
        orgAirRotationFrictionThreshold = root->airRotationFrictionThreshold;
        root->airFriction = basketAirFriction;
        root->airRotationFriction = basketAirRotationFriction;
        root->airFrictionThreshold = basketAirFrictionThreshold;
        root->airRotationFrictionThreshold = basketAirRotationFrictionThreshold;
    }
    // Seen from above: nothing falls while the fryer is shown.
    if (auto world = B2DWorld::Instance())
        if (world->World()) {
            B2Vec2 g{};
            B2D::GetGravity(world->World(), &g);
            savedGravity_ = {g.x, g.y};
            B2D::SetGravity(world->World(), {0.0f, 0.0f});
            // Records that savedGravity_ holds a real reading; OnDestroy restores gravity only
            // then, and so never writes the zero default into a world this fryer didn't change.
            gravitySaved_ = true;
        }
    if (auto fc = FoodController::Instance()) {
        // These callbacks capture this, so they must not outlive the fryer; registered_ tells
        // OnDestroy that there are entries to take out.
        fc->OnComputeFoodSpawnPosition.push_back([this](FoodGameObject& f) { return ComputeFoodSpawnPosition(f); });
        fc->OnFoodGameObjectSpawned.push_back([this](FoodGameObject& f) { OnFoodGameObjectSpawned(f); });
        fc->OnFoodCollision.push_back(
            [this](FoodGameObject& f, Box2DCollisionLayers layer) { OnFoodHitsWall(f, layer); });
        registered_ = true;
    }
}

void DeepFryerController::OnDestroy() {
    if (registered_)
        if (auto fc = FoodController::Instance()) {
            if (!fc->OnComputeFoodSpawnPosition.empty()) fc->OnComputeFoodSpawnPosition.pop_back();
            if (!fc->OnFoodGameObjectSpawned.empty()) fc->OnFoodGameObjectSpawned.pop_back();
            if (!fc->OnFoodCollision.empty()) fc->OnFoodCollision.pop_back();
        }
    registered_ = false;
    if (gravitySaved_)
        if (auto world = B2DWorld::Instance())
            if (world->World()) B2D::SetGravity(world->World(), {savedGravity_.x, savedGravity_.y});
    gravitySaved_ = false;
    if (Smoke) Smoke->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    SingleBehaviour<DeepFryerController>::OnDestroy();
}

void DeepFryerController::FixedUpdate() {
    auto basket = Basket();
    // Without a basket the oil counts as having it raised, and cools.
    heat.Step(engine::Time::fixedDeltaTime(), basket && !basket->StateUp);
}

void DeepFryerController::Update() {
    auto basket = Basket();
    const bool down = basket && !basket->StateUp;
    const float h = heat.HeatPercent;
    const float dt = engine::Time::deltaTime();
    friedThisFrame = 0;
    auto fc = FoodController::Instance();
    if (h > heat.MinimumHeat) {
        if (FryerHeat::Fries(h, down) && fc) {
            const float amount = cookGuard_.Step(dt, CookingDuration, "The fryer's CookingDuration");
            // The loop walks a copy of the list, so a tool effect that adds or removes active food
            // can't disturb the iteration.
            const FoodList snapshot = fc->activeFood;
            for (const auto& f : snapshot)
                if (f && f->rootFoodInstance == f.get()) {
                    f->RootApplyToolEffect(amount, ToolEffect::DEEP_FRYING, dt);
                    ++friedThisFrame;
                }
        }
        if (Smoke) {
            // The margin of 0.1 keeps smoke away from barely warm oil: with MinimumHeat 0.2 it
            // starts above 0.3. Checking isPlaying limits Play and Stop to the moments of change.
            if (h > heat.MinimumHeat + 0.1f) {
                if (!Smoke->isPlaying()) Smoke->Play();
            } else if (Smoke->isPlaying()) {
                Smoke->Stop();
            }
        }
        // The volume rises from zero at MinimumHeat, so the loop fades in with the heat; with the
        // defaults it reaches 0.8 in fully hot oil.
        KeepLoop("DeepFryingLoop", fryingLoopSource, DeepFryingLoopVolume * (h - heat.MinimumHeat));
    }
    KeepLoop("ElectricalHuming", electricalHumingSource, 0.5f);
    // GroundOffset is 0 with the basket at the bottom and negative above it, so food is heard only
    // within one unit of the bottom. The volume starts from zero at heat 0.4, which avoids a jump.
    // Testing down first also ensures that basket isn't null.
    if (down && basket->GroundOffset > -1.0f && h >= 0.4f && fc && !fc->toolFood.empty())
        KeepLoop("DeepFryingFoodLoop", deepFryingFoodLoopSource, DeepFryingFoodLoopVolume * (h - 0.4f));
}

// The basket calls this when its state changes in mid-drag and again on a release that sets a
// state. The values are assigned, not adjusted, so repeated calls with the same state give the
// same result.
void DeepFryerController::SwitchState(bool stateUp) {
    auto root = ToolRootController::Instance();
    if (!root) return;
    root->airFriction = stateUp ? basketAirFriction : orgAirFriction;
    root->airRotationFriction = stateUp ? basketAirRotationFriction : orgAirRotationFriction;
    root->airFrictionThreshold = stateUp ? basketAirFrictionThreshold : orgAirFrictionThreshold;
    root->airRotationFrictionThreshold = stateUp ? basketAirRotationFrictionThreshold : orgAirRotationFrictionThreshold;
}

// Works on the food's centre, pushing it off other food first and pulling it inside the basket
// last, so staying inside wins over staying apart. The centre offset added at the start is taken
// off in the result.
Vector3 DeepFryerController::ComputeFoodSpawnPosition(FoodGameObject& fgo) {
    auto fc = FoodController::Instance();
    const Vector3 at = fgo.transform()->position();
    if (!fgo.Instance) return at;
    FoodInstance& food = *fgo.Instance;
    const Vector3 c0 = fgo.GetCenter();
    Vector2 p{at.x + c0.x, at.y + c0.y};
    float h = 0.0f;
    const Vector3 s = food.rootAABBSize * fgo.Scale;
    const Vector3 worldCentre = fgo.transform()->TransformPoint(food.rootAABBCenter);
    Vector2 b{p.x + worldCentre.x - at.x, p.y + worldCentre.y - at.y};
    // A push away from one food can land on another, so a second pass looks again. A pass that
    // meets nothing ends the search early; any overlap left after two passes is accepted.
    for (int pass = 0; pass < 2 && fc; ++pass) {
        bool overlapped = false;
        for (const auto& other : fc->activeFood) {
            if (!other || other.get() == &food || other->rootFoodInstance != other.get() || !other->Object) continue;
            const Vector3 o = other->Object->transform()->TransformPoint(other->rootAABBCenter);
            const Vector3 t = other->rootAABBSize * fgo.Scale;
            // Two boxes meet when their centres are no further apart than half their summed sizes
            // on all three axes: widths of 1 and 2 meet within 1.5. The other food is taken to lie
            // at height 0.
            const bool meet = std::abs(b.x - o.x) <= (s.x + t.x) * 0.5f && std::abs(b.y - o.y) <= (s.y + t.y) * 0.5f &&
                              h - s.z * 0.5f <= t.z * 0.5f && h + s.z * 0.5f >= -t.z * 0.5f;
            if (!meet) continue;
            overlapped = true;
            Vector3 n{b.x - o.x, b.y - o.y, h};
            const float len = glm::length(n);
            // Coinciding centres give no direction, so the push becomes zero instead of a division
            // by zero.
            n = len < 0.00001f ? Vector3(0.0f) : n / len;
            // The push has a fixed length, whatever the depth of the overlap: 1.5 times the mean
            // of the two larger sides, so sides of 1 and 2 give 2.25. Its z share goes into h,
            // which affects later overlap tests but not the returned position.
            const float d = 1.5f * (std::max(s.x, s.y) + std::max(t.x, t.y)) * 0.5f;
            p += d * Vector2(n.x, n.y);
            h += d * n.z;
            b = p;
        }
        if (!overlapped) break;
    }
    if (PanTransform) {
        const float r = fgo.Scale.x * std::max(food.rootAABBSize.x, food.rootAABBSize.y);
        const Vector3 c = PanTransform->position();
        const Vector2 d{p.x - c.x, p.y - c.y};
        // Half of the food's larger side is kept free at the wall: with PanRadius 2 and a side of
        // 1, the centre may be 1.5 from the middle, and a food at 3 is drawn in along its own
        // direction. A food wider than the basket gets limit 0 and goes to the middle.
        const float limit = std::max(0.0f, PanRadius - r * 0.5f);
        const float len = glm::length(d);
        if (len > limit && len > 0.0f) p = Vector2(c.x, c.y) + d / len * limit;
    }
    return {p.x - c0.x, p.y - c0.y, 0.0f};
}

void DeepFryerController::OnFoodGameObjectSpawned(FoodGameObject& fgo) {
    // The check keeps a food object that is announced more than once from getting a second
    // component, which would move it twice a frame.
    if (!fgo.GetComponent<DeepFryingFood>()) fgo.gameObject()->AddComponent<DeepFryingFood>();
    if (auto body = fgo.NativeBody()) {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        const float speed = engine::Random::Range(10.0f, 25.0f);
        B2D::SetLinearVelocity(body, {std::cos(angle) * speed, std::sin(angle) * speed});
    }
}

void DeepFryerController::OnFoodHitsWall(FoodGameObject& fgo, Box2DCollisionLayers layer) {
    if (layer != Box2DCollisionLayers::container) return;
    if (!stuckFood.count(&fgo)) {
        fgo.stuckTime = 0.0f;
        fgo.stuckTimes = 0;
    }
    // A food without a body reports zero velocity. OnCollision listeners still hear of the hit,
    // but OnFoodCollision stays silent since zero is no more radial than sideways.
    Vector2 v{0.0f};
    if (auto body = fgo.NativeBody()) {
        B2Vec2 bv{};
        B2D::GetLinearVelocity(body, &bv);
        v = {bv.x, bv.y};
    }
    OnFoodCollision(fgo, v);
    OnCollision.Invoke(v);
}

void DeepFryerController::OnFoodCollision(FoodGameObject& fgo, Vector2 speed) {
    const float now = engine::Time::time();
    if (now - fgo.lastCollisionSound < 0.2f) return;
    // This direction stands in when there is no PanTransform or the food sits at its centre, where
    // normalizing would divide by zero.
    Vector2 toCentre{0.0f, 1.0f};
    if (PanTransform) {
        const Vector3 c = PanTransform->position() - fgo.transform()->position();
        if (glm::length(Vector2(c.x, c.y)) > 0.0001f) toCentre = glm::normalize(Vector2(c.x, c.y));
    }
    // The speed is split into a part along the line to the centre and a part across it, and only
    // hits that are more head-on than glancing sound. With toCentre (0, 1), a speed of (3, -4)
    // gives 4 against 3 and plays at volume 0.2, while (4, 3) is silent.
    const float radial = std::abs(glm::dot(speed, toCentre));
    const float across = std::abs(speed.x * toCentre.y - speed.y * toCentre.x);
    if (radial <= across) return;
    // Stamped only when a sound is due, so a glancing touch doesn't use up the 0.2 s pause and
    // mute a real hit after it.
    fgo.lastCollisionSound = now;
    PlayEffect("FoodHitsBasket", Clamp01(radial / 20.0f));
}

// [SECTION] The basket ---------------------------------------------------------------------------------

void DeepFryerBasket::Start() {
    // The scene must place the basket in its lowered pose, as that is taken for the bottom.
    // Smaller z is higher, so the raised pose lies 8 units below it in z.
    orgPos = transform()->position();
    upPos = orgPos + Vector3(0.0f, 0.0f, -8.0f);
    StateUp = true;
    transform()->SetPosition(upPos);
    GroundOffset = upPos.z - orgPos.z;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &DeepFryerBasket::OnTouch}, TouchPriority::SHELVES);
        registered_ = true;
    }
}

void DeepFryerBasket::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &DeepFryerBasket::OnTouch});
    registered_ = false;
    touch = nullptr;
    SingleBehaviour<DeepFryerBasket>::OnDestroy();
}

// Only takes and lets go of the basket; the movement in between is done by FixedUpdate from
// touchOrgPos and grabPos. Fingers already used, released or cancelled are passed over, and
// marking the taken one Used claims it for the basket.
void DeepFryerBasket::OnTouch(const STTouchList& touches) {
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State == STTouchState::Release || t->State == STTouchState::Cancel) continue;
            engine::RaycastHit hit;
            if (!SmallCollider || !SmallCollider->Raycast(t->ToRay(), hit, 1000.0f)) continue;
            touch = t;
            PlayEffect("TouchDeepFryerBasket");
            touchOrgPos = t->ScreenPositionAtDepthOnPlane(0.0f);
            t->Used = true;
            grabPos = transform()->position();
            tapTimer = engine::Time::time();
            return;
        }
        return;
    }
    if (touch->Ended()) {
        // The release point is read while the touch is still held, and the touch is cleared before
        // Release acts.
        const Vector3 at = touch->ScreenPositionAtDepthOnPlane(0.0f);
        touch = nullptr;
        Release(touchOrgPos.y - at.y, engine::Time::time() - tapTimer);
    }
}

void DeepFryerBasket::Release(float dy, float held) {
    const BasketRelease r = DecideBasketRelease(dy, held, StateUp);
    if (!r.stateUp) return;
    StateUp = *r.stateUp;
    OnRelease(r.sound);
}

void DeepFryerBasket::OnRelease(bool sound) {
    const float now = engine::Time::time();
    // The pause limits only the sound: the state has already changed, and SwitchState runs below
    // in either case.
    if (sound && now - lastEffectPlayed > 0.5f) {
        lastReleaseSound = BasketReleaseSound(StateUp);
        PlayEffect(lastReleaseSound.c_str());
        lastEffectPlayed = now;
    }
    if (auto fryer = DeepFryerController::Instance()) fryer->SwitchState(StateUp);
}

void DeepFryerBasket::FixedUpdate() {
    // Each step covers this share of the remaining distance, 0.2 for a step of 0.02 s. The clamp
    // stops a long step from overshooting the target.
    const float t = Clamp01(engine::Time::fixedDeltaTime() * 10.0f);
    Vector3 p = transform()->position();
    if (touch && !touch->Ended()) {
        const Vector3 at = touch->ScreenPositionAtDepthOnPlane(0.0f);
        // Moving the finger up makes the difference negative and so raises the basket; the extra
        // -1 lifts it by one unit as soon as it is held. Grabbed at z 0, a finger moved up by 3
        // gives a target of -4.
        const float target = (touchOrgPos.y - at.y - 1.0f) + grabPos.z;
        // A held basket may rise one unit past its raised pose but can't go below the bottom.
        p.z = std::clamp(Lerp(p.z, target, t), upPos.z - 1.0f, orgPos.z);
        const float travel = orgPos.z - upPos.z;
        // With the travel of 8 set in Start, the state turns to up once the basket is more than
        // 1.6 units above the bottom. The test on travel guards the division.
        const bool up = travel > 0.0f && (orgPos.z - p.z) / travel > 0.2f;
        if (up != StateUp) {
            StateUp = up;
            if (auto fryer = DeepFryerController::Instance()) fryer->SwitchState(StateUp);
        }
        p.x = Lerp(p.x, grabPos.x, t);
        p.y = Lerp(p.y, grabPos.y, t);
    } else {
        p = Lerp(p, StateUp ? upPos : orgPos, t);
    }
    transform()->SetPosition(p);
    // Taken from the eased position and not from StateUp, so the camera, the food and the sizzling
    // follow the basket's real height during its glide.
    GroundOffset = p.z - orgPos.z;
    if (auto root = ToolRootController::Instance()) root->GroundDepth = GroundOffset;
    if (auto cam = GameCamera::Instance()) cam->moveOffsetZ = GroundOffset;
}

// [SECTION] Food in the basket -------------------------------------------------------------------------

void DeepFryingFood::Start() {
    originalRot = transform()->rotation();
    baseZ = initialDropZ = -10.0f;
    startTime = engine::Time::time();
    posZ = 0.0f;
    started_ = true;
    // Stepping at once gives the food its height before the first Update; started_ keeps Update
    // from stepping with poses that Start hasn't yet recorded.
    Step();
}

void DeepFryingFood::Update() {
    if (started_) Step();
}

void DeepFryingFood::Step() {
    auto fgo = GetComponent<FoodGameObject>();
    if (!fgo || !fgo->Instance) return;
    auto basket = DeepFryerBasket::Instance();
    auto fryer = DeepFryerController::Instance();
    const float dt = engine::Time::deltaTime();
    const float factor = Clamp01(fgo->physicsFactor);
    const float ground = basket ? basket->GroundOffset : 0.0f;
    const bool up = !basket || basket->StateUp;
    // Height: the food rides with the basket.
    baseZ = Lerp(baseZ, -0.5f * fgo->Instance->rootAABBSize.z, dt * 12.0f);
    // A physicsFactor of 0 holds the food at its drop height, and 1 leaves it at the eased resting
    // height, where half the food's own height keeps its underside on the basket floor.
    baseZ = Lerp(initialDropZ, baseZ, factor);
    posZ = Lerp(posZ, baseZ, engine::Time::fixedDeltaTime() * 20.0f);
    // The basket's offset is added after the smoothing, so the food moves with the basket without
    // lagging behind it.
    fgo->zPosition = posZ + ground;
    // Tilt with the motion in the oil.
    Vector2 v{0.0f};
    if (!up)
        if (auto body = fgo->NativeBody()) {
            B2Vec2 bv{};
            B2D::GetLinearVelocity(body, &bv);
            v = Vector2(bv.x, bv.y) * factor;
        }
    engine::Quaternion target = originalRot;
    if (!up && glm::length(v) > 0.0001f) {
        // The axis lies in the plane at right angles to the motion, so the food leans along its
        // path. The blend grows with speed and is full from speed 2; in a raised basket v stays
        // zero and the food straightens.
        const engine::Quaternion q = engine::Quat::AngleAxis(2.0f, Vector3(v.y, -v.x, 0.0f));
        target = engine::Quat::Slerp(originalRot, q, Clamp01(glm::length(v) * 0.5f));
    }
    const engine::Quaternion now =
        engine::Quat::Slerp(transform()->rotation(), target, Clamp01(dt * 5.0f * (factor < 1.0f ? 4.0f : 1.0f)));
    const Vector3 e = engine::Quat::ToEuler(now);
    // Angles that aren't finite are never written, as they would feed into the next frame's
    // rotation. Only the tilt is replaced; the current z angle is kept, so the food's spin in the
    // plane survives.
    if (std::isfinite(e.x) && std::isfinite(e.y)) {
        const Vector3 kept = transform()->eulerAngles();
        transform()->SetEulerAngles({e.x, e.y, kept.z});
    }
    // Fizz in hot oil, drip for a moment after.
    const float h = fryer ? fryer->HeatPercent() : 0.0f;
    const int frame = engine::Time::frameCount();
    const float nowTime = engine::Time::time();
    auto hub = ParticleHub::Instance();
    if (factor >= 1.0f) {
        if (ground > -1.0f && h >= 0.4f) {
            // Hotter oil means a shorter gap between bubbles: each frame at heat 1, every 6th at
            // 0.75, every 11th at 0.5. The k > 0 test below also prevents a modulo by zero should
            // the heat exceed 1.
            const int k = static_cast<int>(std::floor((1.0f - h) * 20.0f)) + 1;
            if (k > 0 && frame % k == 0) {
                if (hub) hub->FireEffect(hub->DeepFryerBubbels, transform()->position(), 1);
                ++bubbles;
                lastFryedTime = nowTime;
                // Each bubble restarts the drip period with a new random length, and the random
                // frame slot spreads the dripping of several foods over different frames.
                dryTime = engine::Random::Range(1.0f, 2.5f);
                frameNum = engine::Random::Range(0, 8);
            }
        } else if (nowTime - lastFryedTime < dryTime && frame % 10 == frameNum) {
            if (hub) hub->FireEffect(hub->DeepFryerDripping, transform()->position(), 1);
        }
    }
    // The landing sound, as paired from the first: oil when up, basket when down.
    const float smooth = Lerp(prevPhysicsFactor, factor, dt * 10.0f);
    // Sounds once as the smoothed factor climbs through 0.6, since the smoothed value becomes the
    // next frame's starting point. It can sound again only after the factor has dropped below 0.6.
    if (prevPhysicsFactor < 0.6f && smooth >= 0.6f) PlayEffect(up ? "FoodHitsOil" : "FoodHitsBasket");
    prevPhysicsFactor = smooth;
}

// [SECTION] Heater, meter and oil ----------------------------------------------------------------------

void DeepFryerHeater::Start() { orgPos = transform()->localPosition(); }

void DeepFryerHeater::Update() {
    auto basket = DeepFryerBasket::Instance();
    const float dt = engine::Time::deltaTime();
    // The buzz builds up and dies away over 0.4 s: after 0.1 s k is 0.25 and the shake at most
    // 0.0075 per axis. Offsets start from orgPos each frame, so the heater can't drift and rests
    // exactly there at zero.
    OnTimer = std::clamp(OnTimer + (basket && !basket->StateUp ? dt : -dt), 0.0f, 0.4f);
    const float k = OnTimer / 0.4f;
    transform()->SetLocalPosition(orgPos + k * Vector3(engine::Random::Range(-0.03f, 0.03f),
                                                       engine::Random::Range(-0.03f, 0.03f),
                                                       engine::Random::Range(-0.03f, 0.03f)));
}

void DeepFryerMeter::Start() { orgRot = transform()->localEulerAngles(); }

void DeepFryerMeter::Update() {
    auto fryer = DeepFryerController::Instance();
    const float h = fryer ? fryer->HeatPercent() : 0.0f;
    Vector3 e = transform()->localEulerAngles();
    // The needle is set from its starting angle, so the jitter never accumulates. Heat 0.2 gives
    // 36 degrees with up to 0.1 of tremble, and heat 1 gives 180 with up to 2.5.
    e.y = orgRot.y + 180.0f * h + engine::Random::Range(0.0f, 2.5f * h) * h;
    transform()->SetLocalEulerAngles(e);
}

void FryerOil::Start() {
    t = 0.0f;
    auto filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    // The waves are written into a private copy, so other users of the shared mesh keep their
    // shape. Without a mesh, mesh_ stays null and Update only advances t.
    mesh_ = engine::MakeRef<engine::Mesh>(*filter->sharedMesh());
    mesh_->MarkDynamic();
    rest_ = mesh_->vertices();
    filter->SetSharedMesh(mesh_);
}

void FryerOil::Update() {
    auto fryer = DeepFryerController::Instance();
    const float h = fryer ? fryer->HeatPercent() : 0.0f;
    // The phase is accumulated instead of computed from the clock, so a change of heat alters the
    // speed of the waves without making them jump.
    t += h * MaxTimeSpeed * engine::Time::deltaTime();
    if (!mesh_ || rest_.empty()) return;
    // The surface faces the camera: it waves toward it and away.
    std::vector<Vector3> v = rest_;
    // Heights are computed from the rest shape each frame, so errors can't build up. The two waves
    // together stay within 2, which bounds the swing at 0.12 for heat 1 and MaxWaveHeight 1.
    for (size_t i = 0; i < v.size(); ++i)
        v[i].z = rest_[i].z + h * MaxWaveHeight * 0.06f * (std::sin(t + rest_[i].x) + std::cos(t + rest_[i].y));
    mesh_->SetVertices(std::move(v));
    // The normals depend on the vertices just set, so this has to come last.
    mesh_->RecalculateNormals();
}

} // namespace Brasko

// The oven and its egg clock (see the header).
#include "games/cooking/stations/Oven.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/CookingMath.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brasko {

using engine::Vector3;

namespace {

// (b - a) wrapped into (-180, 180].
float SignedAngle(float a, float b) {
    // fmod keeps the sign of its first operand, so d may come out negative; the two corrections
    // turn it to the short way round. From -170 to 170 gives 340, then -20.
    float d = std::fmod(b - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

engine::Ref<SASource> PlayEffectOfOven(const char* name, float volume = 1.0f) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (!hub || !player) return nullptr;
    auto effect = hub->Effect(name);
    return effect ? player->PlayEffect(effect, volume, -1.0f) : nullptr;
}

} // namespace

// [SECTION] The oven -----------------------------------------------------------------------------------

void OvenController::Awake() {
    currentCurve = &OvenOpenCurve;
    animateDoorTime = 0.0f;
}

void OvenController::Start() {
    startTime = engine::Time::time();
    doorAngle = -55.0f; // 305: 55 degrees past shut, away from open
    ApplyDoor();
    // The curve starts at 0 while the door stands at -55. Step lets the door chase the curve's
    // angle, so it rises to shut and on to open without a jump.
    originalXRot = 0.0f;
    currentCurve = &OvenOpenCurve;
    direction = prevDirection = Direction::Down;
    isClosed = true;
    // Comes before eggClock is looked up, so the clock hears nothing of this first opening.
    // prevDirection, already Down, keeps Step from closing the oven as the door passes 0.
    Open();
    targetRotation = OPEN_ROTATION;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &OvenController::OnTouch}, TouchPriority::SHELVES);
        registered_ = true;
    }
    if (auto fc = FoodController::Instance()) {
        fc->OnComputeFoodSpawnScale.push_back([this](FoodInstance& f) { return ComputeFoodSpawnScale(&f); });
        fc->OnComputeFoodSpawnPosition.push_back([this](FoodGameObject& f) { return ComputeSpawnPosition(f); });
        fc->OnFoodGameObjectSpawned.push_back([this](FoodGameObject& f) { OnFoodGameObjectSpawned(f); });
    }
    if (OvenLightAnimationObject)
        if (auto anim = OvenLightAnimationObject->GetComponent<engine::Animation>()) {
            for (const char* clip : {"OnLoop", "OffLoop"})
                if (auto state = anim->GetState(clip)) state->SetWrapMode(engine::WrapMode::Loop);
            anim->Play("OffLoop");
        }
    eggClock = EggClockTransform ? EggClockTransform->gameObject()->GetComponent<EggClock>().get() : nullptr;
}

void OvenController::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &OvenController::OnTouch});
    registered_ = false;
    if (auto fc = FoodController::Instance()) {
        if (!fc->OnComputeFoodSpawnScale.empty()) fc->OnComputeFoodSpawnScale.pop_back();
        if (!fc->OnComputeFoodSpawnPosition.empty()) fc->OnComputeFoodSpawnPosition.pop_back();
        if (!fc->OnFoodGameObjectSpawned.empty()) fc->OnFoodGameObjectSpawned.pop_back();
    }
    touch = nullptr;
    SingleBehaviour<OvenController>::OnDestroy();
}

// Measured from fully open: at 70 degrees 8.5 remain, so false; at 60 it is 18.5, so true, even if
// isClosed is still false.
bool OvenController::IsClosed() const { return std::abs(SignedAngle(doorAngle, OPEN_ROTATION)) > 10.0f; }

void OvenController::ForceOpen() {
    if (!IsClosed()) return;
    targetRotation = OPEN_ROTATION;
    // prevDirection makes OnRelease take the opening curve. With a finger on the door no run
    // starts, and Step's drag branch goes on from this targetRotation.
    direction = prevDirection = Direction::Down;
    // The door runs open from where it stands.
    if (!touch) OnRelease();
}

void OvenController::ForceRelease() {
    if (touch) touch->State = STTouchState::Release;
}

void OvenController::ApplyDoor() {
    if (Hatch) Hatch->SetLocalRotation(engine::Quat::Euler(doorAngle, 0.0f, 0.0f));
}

void OvenController::OnTouch(const STTouchList& touches) {
    if (touchLocked) return;
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press) continue;
            engine::RaycastHit hit;
            if (!HatchCollider || !HatchCollider->Raycast(t->ToRay(), hit, 1000.0f)) continue;
            touch = t;
            t->Used = true;
            tapTimer = 0.0f;
            // Zero stands for "no position yet": Step's first held frame then only records the
            // finger, and the tap test below knows that no such frame came.
            touchLastPos = Vector3(0.0f);
            return;
        }
        return;
    }
    if (!touch->Ended()) return;
    const float y = touch->ScreenPositionAtDepthOnPlane(0.0f).y;
    const Vector3 last = touchLastPos;
    touch = nullptr;
    // With DragPower 12 a rise of 0.02 units since the last frame gives 0.24 and still counts as a
    // tap; 0.03 gives 0.36 and does not. A drag seen by Step has set tapTimer to the largest
    // float, which rules a tap out.
    if (tapTimer < 0.2f && (last == Vector3(0.0f) || (y - last.y) * DragPower < 0.3f)) Tap();
    else OnRelease();
}

void OvenController::Tap() {
    // Goes by the last direction, not by the angle, so a tap during a swing turns the door back.
    if (prevDirection == Direction::Down) {
        prevDirection = direction = Direction::Up;
        targetRotation = CLOSED_ROTATION;
    } else {
        prevDirection = direction = Direction::Down;
        targetRotation = OPEN_ROTATION;
    }
    touchLocked = true;
    unlockAt = engine::Time::time() + 0.2f;
    OnRelease();
}

void OvenController::OnRelease() {
    const float a = doorAngle;
    startingAnimationRot = a;
    // A drag can leave targetRotation anywhere between the ends, so the side comes from
    // prevDirection, and the run is laid over the whole way from one end to the other.
    const bool opening = prevDirection == Direction::Down;
    if (opening) {
        currentCurve = &OvenOpenCurve;
        originalXRot = CLOSED_ROTATION;
        targetRotation = OPEN_ROTATION;
        animateDoorTime = a / OPEN_ROTATION;
    } else {
        currentCurve = &OvenCloseCurve;
        originalXRot = OPEN_ROTATION;
        targetRotation = CLOSED_ROTATION;
        animateDoorTime = 1.0f - a / OPEN_ROTATION;
    }
    // Until here animateDoorTime is the share of the way already covered; the search below
    // replaces it. Closing from 20 degrees the share is about 0.75, so the limit is 0.4; from 60
    // it is about 0.24 and the limit 0.75.
    maxAnimationTime = (animateDoorTime > 0.5f && !opening) ? 0.4f : 0.75f;
    // Continue from the door's angle: the first hundredth of the curve that has reached it.
    animateDoorTime = 1.01f;
    // Opening from 39.25 with the default curve, half its height is met near t = 0.35 and the run
    // starts there. If no step reaches the angle, 1.01 stays; that is past either limit, so Step
    // reads the curve there without advancing.
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        const float angle = originalXRot + (targetRotation - originalXRot) * Clamp01(currentCurve->Evaluate(t));
        if (opening ? !(angle < a) : !(angle > a)) {
            animateDoorTime = t;
            break;
        }
    }
}

void OvenController::Update() { Step(engine::Time::deltaTime()); }

void OvenController::Step(float dt) {
    // The tray's condiments decide the lock each frame (this replaces a tap's lock, as it always has).
    touchLocked = CondimentsOut ? CondimentsOut() : false;
    const float a = doorAngle;
    float b = 0.0f;
    if (!touch || touchLocked) {
        if (animateDoorTime < maxAnimationTime) animateDoorTime = std::min(animateDoorTime + dt, maxAnimationTime);
        const engine::AnimationCurve& curve = currentCurve ? *currentCurve : OvenOpenCurve;
        targetRotationX = originalXRot + curve.Evaluate(animateDoorTime) * SignedAngle(originalXRot, targetRotation);
        b = SignedAngle(a, targetRotationX);
    } else {
        tapTimer += dt;
        const Vector3 p = touch->ScreenPositionAtDepthOnPlane(0.0f);
        if (touchLastPos == Vector3(0.0f)) {
            // First held frame: the target becomes the present angle, so a door caught in
            // mid-swing stays where it was caught.
            targetRotation = a;
        } else {
            // Up the screen is positive and closes: 0.5 units down at DragPower 12 make g -6, and
            // the target opens by 6 degrees.
            const float g = (p.y - touchLastPos.y) * DragPower;
            str = g;
            direction = g < 0.0f ? Direction::Down : Direction::Up;
            if (std::abs(g) <= std::numeric_limits<float>::epsilon()) {
                // A resting finger leaves prevDirection alone, since OnRelease and the Close and
                // Open tests need the last real movement.
                direction = Direction::None;
            } else {
                prevDirection = direction;
                tapTimer = std::numeric_limits<float>::max();
            }
            targetRotation = std::clamp(targetRotation - g, CLOSED_ROTATION, OPEN_ROTATION);
        }
        touchLastPos = p;
        b = SignedAngle(a, targetRotation);
    }
    // The share of the gap covered grows with dt: a quarter at 1/60 s, all of it from 1/15 s up,
    // where the clamp prevents overshoot.
    doorAngle = a + Clamp01(dt * 15.0f) * b;
    // The next frame starts from doorAngle, so one non-finite value would otherwise stay for good.
    if (!std::isfinite(doorAngle)) doorAngle = a;
    ApplyDoor();
    const float x = std::abs(SignedAngle(doorAngle, 0.0f));
    // The direction tests keep the two thresholds apart: at 10 degrees an upward move closes the
    // oven, and it stays closed, though 10 is more than 1, until a downward move.
    if (!isClosed && x < 15.0f && prevDirection == Direction::Up) Close();
    else if (x > 1.0f && isClosed && prevDirection == Direction::Down) Open();
    if (isClosed)
        if (auto fc = FoodController::Instance()) {
            const float amount = cookGuard_.Step(dt, CookingDuration, "The oven's CookingDuration");
            // A copy, so that an effect which adds or removes active food cannot disturb the loop.
            const FoodList snapshot = fc->activeFood;
            // Food whose root is another food gets no call of its own. At a duration of 5 s and dt
            // 0.02, amount is 0.004.
            for (const auto& f : snapshot)
                if (f && f->rootFoodInstance == f.get()) f->RootApplyToolEffect(amount, ToolEffect::BAKEING, dt);
        }
}

void OvenController::Close() {
    if (isClosed) return;
    // The event, the clock and the food release run while isClosed is still false, so code they
    // call sees the oven as open.
    OnOvenClose.Invoke();
    if (eggClock) eggClock->OnOvenClose();
    if (auto fc = FoodController::Instance()) fc->ReleaseAllActiveFood(true);
    isClosed = true;
    if (LightObject) LightObject->SetActive(true);
    if (DarkObject) DarkObject->SetActive(false);
    if (OvenLightAnimationObject)
        if (auto anim = OvenLightAnimationObject->GetComponent<engine::Animation>()) anim->CrossFade("OnLoop", 0.5f);
    if (HeatParticleSystem) HeatParticleSystem->Play();
    PlayEffectOfOven("OvenClose");
}

// Unlike Close this has no early return: each call fires the event and the sound again, so Step
// tests isClosed first.
void OvenController::Open() {
    OnOvenOpen.Invoke();
    if (eggClock) eggClock->OnOvenOpen();
    isClosed = false;
    if (LightObject) LightObject->SetActive(false);
    if (DarkObject) DarkObject->SetActive(true);
    if (OvenLightAnimationObject)
        if (auto anim = OvenLightAnimationObject->GetComponent<engine::Animation>()) anim->CrossFade("OffLoop", 0.5f);
    if (HeatParticleSystem) HeatParticleSystem->Stop();
    PlayEffectOfOven("OvenOpen");
}

// Stores the food's size and scale for ComputeSpawnPosition, so it must run first for the same
// food; null returns 1 and leaves the stored values.
float OvenController::ComputeFoodSpawnScale(FoodInstance* food) {
    if (!food) return 1.0f;
    foodSizeWidth = food->rootAABBSize.x;
    foodSizeHeight = food->rootAABBSize.y;
    bool turned = false;
    const bool early = engine::Time::time() - startTime < 1.0f;
    const float s = FoodInstance::FitSquareArea(foodSizeHeight, foodSizeWidth, OvenHeight, OvenWidth, early, turned);
    scale = std::isfinite(s) && s > 0.0f ? s : 1.0f;
    return scale;
}

Vector3 OvenController::ComputeSpawnPosition(FoodGameObject& fgo) {
    auto t = fgo.transform();
    Vector3 p = t->position();
    // After the first second the position is only clamped and returned; before that, the code
    // below also moves the transform. With the floor at 0 and r 0.5, a y of 0.2 becomes 0.5. In a
    // gap narrower than two radii the right wall, applied last, wins.
    if (engine::Time::time() - startTime > 1.0f) {
        const float r = fgo.TestRadius;
        if (OvenFloor) p.y = std::max(p.y, OvenFloor->position().y + r);
        if (OvenLeftWall) p.x = std::max(p.x, OvenLeftWall->position().x + r);
        if (OvenRightWall) p.x = std::min(p.x, OvenRightWall->position().x - r);
        return p;
    }
    const Vector3 s = FoodSpawnerTransform ? FoodSpawnerTransform->position() : p;
    const Vector3 centre = p + fgo.GetCenter();
    float y = s.y;
    // Food reaching above the roof goes midway between roof and floor, less the offset of its
    // centre: roof 4, floor 0 and offset 0.3 give 1.7.
    if (OvenRoof && OvenFloor && centre.y + foodSizeHeight * scale * 0.5f > OvenRoof->position().y)
        y = (OvenRoof->position().y + OvenFloor->position().y) * 0.5f - std::abs(p.y - centre.y);
    p = {s.x, y, s.z};
    t->SetPosition(p);
    if (OvenLeftWall && OvenRightWall) {
        const float left = OvenLeftWall->position().x, right = OvenRightWall->position().x;
        const float half = foodSizeWidth * scale * 0.5f;
        if (centre.x - half < left || centre.x + half > right) {
            // Taking off the centre's offset puts the middle of the food, not its origin, midway:
            // walls at -3.5 and 3.5 with an offset of 0.2 give -0.2.
            p = {(left + right) * 0.5f - fgo.GetCenter().x, y, s.z};
            t->SetPosition(p);
        }
    }
    return p;
}

void OvenController::OnFoodGameObjectSpawned(FoodGameObject&) {
    if (IsClosed()) ForceOpen();
}

void OvenController::OnFoodRelease(FoodGameObject& fgo) {
    if (!IsClosed()) return;
    if (auto& absorb = FoodToolContext::AbsorbIntoTray()) absorb(fgo);
}

// [SECTION] The egg clock ------------------------------------------------------------------------------

engine::Animation* EggClock::Clips() const { return GetComponentInChildren<engine::Animation>().get(); }

float EggClock::ClipLength(const std::string& clip) const {
    if (auto anim = Clips())
        if (auto state = anim->GetState(clip))
            if (state->length() > 0.0f) return state->length();
    // Stands in for a missing clip or one without length, so the timed steps still come to an end.
    return 1.0f;
}

void EggClock::Start() {
    // The oven calls the two handlers (it lives and ends in the same scene).
    subscribed_ = true;
}

void EggClock::OnDestroy() {
    after_ = nullptr;
    tickingNoiseSource = nullptr;
}

void EggClock::StartAnimation(const std::string& clip, float speed) {
    activeClip = clip;
    clipSpeed_ = speed;
    clipStartedAt_ = engine::Time::time();
    if (auto anim = Clips())
        if (auto state = anim->GetState(clip)) {
            anim->Play(clip);
            state->SetSpeed(speed);
        }
    // The next step waits on the time, not on the animation, so it comes even without clips. A 2 s
    // clip at speed 0.5, or -0.5, is due after 4 s; speed 0 is due at once.
    afterAt_ = clipStartedAt_ + (speed != 0.0f ? ClipLength(clip) / std::abs(speed) : 0.0f);
}

void EggClock::OnOvenClose() {
    float windLength = 0.0f;
    if (auto hub = GameAudioHub::Instance())
        if (auto wind = hub->Effect("EggClockWind"))
            if (!wind->Clips.empty() && wind->Clips.front()) windLength = wind->Clips.front()->length();
    clockWindSource = PlayEffectOfOven("EggClockWind");
    const float startSpeed = windGuard_.Rate(windLength * 1.7f, "The egg clock's wind sound length");
    if (startSpeed <= 0.0f) {
        // No wind-up to wait for: the countdown follows at once.
        AnimateCountDown();
        return;
    }
    phase = Phase::Winding;
    after_ = [this] { AnimateCountDown(); };
    StartAnimation(StartClip, startSpeed);
}

void EggClock::AnimateCountDown() {
    const float countSpeed = timeGuard_.Rate(EggClockTime, "The egg clock's EggClockTime");
    if (countSpeed <= 0.0f) {
        // The countdown taken at its end: the clip stands at its end and the clock rings.
        activeClip = CountDownClip;
        if (auto anim = Clips())
            if (auto state = anim->GetState(CountDownClip)) {
                anim->Play(CountDownClip);
                state->SetSpeed(0.0f);
                state->SetTime(state->length());
            }
        Ring();
        return;
    }
    phase = Phase::CountingDown;
    after_ = [this] { Ring(); };
    playTickingNoise = true;
    StartAnimation(CountDownClip, countSpeed);
}

void EggClock::Ring() {
    playTickingNoise = false;
    PlayEffectOfOven("EggClockRing");
    after_ = nullptr;
    phase = Phase::Ringing;
    StartAnimation(RingClip, 1.0f);
    // Counted before RingDelegate fires, so listeners find this ring in rings and the phase
    // already Ringing.
    ++rings;
    RingDelegate.Invoke();
}

void EggClock::OnOvenOpen() {
    playTickingNoise = false;
    const float now = engine::Time::time();
    if (activeClip == CountDownClip && phase == Phase::CountingDown) {
        // Runs out ten times faster, without ringing.
        const float left = std::max(0.0f, afterAt_ - now);
        clipSpeed_ *= 10.0f;
        if (auto anim = Clips())
            if (auto state = anim->GetState(CountDownClip)) state->SetSpeed(clipSpeed_);
        after_ = nullptr;
        // Ten times the speed takes a tenth of the time: 8 s left become 0.8. Clearing after_ is
        // what keeps the clock from ringing.
        afterAt_ = now + left / 10.0f;
        phase = Phase::RunningOut;
    } else if (activeClip == StartClip && phase == Phase::Winding) {
        if (auto player = VovadiDudov::Instance())
            if (clockWindSource) player->StopSource(clockWindSource, 0.0f);
        clockWindSource = nullptr;
        clipSpeed_ = -clipSpeed_;
        if (auto anim = Clips())
            if (auto state = anim->GetState(StartClip)) state->SetSpeed(clipSpeed_);
        after_ = nullptr;
        phase = Phase::WindingBack;
    }
}

void EggClock::Update() {
    if (playTickingNoise) {
        auto hub = GameAudioHub::Instance();
        auto player = VovadiDudov::Instance();
        auto loop = hub ? hub->Loop("TickingNoiseLoop") : nullptr;
        if (player && loop) {
            if (tickingNoiseSource && (!tickingNoiseSource->PlayingLoop || !tickingNoiseSource->CurrentLoop))
                tickingNoiseSource = nullptr;
            tickingNoiseSource = player->PlayLoop(loop, tickingNoiseSource);
        }
    }
    if (after_ && engine::Time::time() >= afterAt_) {
        // Moved out before the call, because the step may set after_ anew (AnimateCountDown stores
        // Ring there); clearing it afterwards would lose the countdown's end.
        auto next = std::move(after_);
        after_ = nullptr;
        next();
    }
    if ((phase == Phase::RunningOut || phase == Phase::Ringing) && engine::Time::time() >= afterAt_)
        phase = Phase::Idle;
}

void OvenFood::Update() {}

} // namespace Brasko

// The watering can and the cistern (see the header).
#include "games/plant_lab/chart_and_toys/WateringCan.h"

#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"

#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Gruvio {

namespace {

// Simulates a can that refills with real time and pours while dragged over a pot, and a cistern
// that drips extra water into it. The level is not saved itself: ReferenceFor turns it into the
// moment the can will be full and LevelAt turns that moment back, so a changed level lasts only
// once SaveWaterLevel has run. A touch drives DragTick, which starts and ends the pour; PourStep
// then drains the can and passes the water on through OnWaterHit. After Release, Tick flies the
// can home.
constexpr double kTicksPerHour = 3600.0 * 1e7;
// Pouring needs more than this much water.
constexpr float kMinPouringLevel = 0.05f;

} // namespace

// [SECTION] The can's water ------------------------------------------------------------------------

float WateringCan::LevelAt(Timestamp::DateTime now, Timestamp::DateTime reference) {
    // Once the reference has passed the can is full, however long ago that was.
    if (now > reference) return 1.0f;
    // Hours still to go; a reference far ahead (a clock turned back) gives an empty can.
    const double hours = static_cast<double>((reference - now).count()) / kTicksPerHour;
    if (!(hours <= HOURS_TO_FILL_TANK)) return 0.0f;
    // Each hour still to go counts as one whole tank: 15 minutes left give 1 - 0.25 = 0.75.
    return std::clamp(static_cast<float>(1.0 - hours), 0.0f, 1.0f);
}

Timestamp::DateTime WateringCan::ReferenceFor(float level, Timestamp::DateTime now) {
    // A level that is not finite counts as empty, and clamping keeps the reference from lying
    // before now. A full can gives now itself; a level of 0.4 lies 0.6 of HOURS_TO_FILL_TANK
    // ahead.
    const float missing = 1.0f - std::clamp(std::isfinite(level) ? level : 0.0f, 0.0f, 1.0f);
    const auto ahead =
        Timestamp::Ticks(static_cast<std::int64_t>(std::llround(missing * HOURS_TO_FILL_TANK * kTicksPerHour)));
    return now + ahead;
}

// Must run before the can first moves: the pose found here is where it flies back to, and its
// rotation is the base of the pouring tilt.
void WateringCan::LateSetup() {
    UpdateWaterLevel();
    _home = transform()->position();
    _homeRotation = transform()->rotation();
    _hasHome = true;
}

void WateringCan::Tick() {
    const float dt = engine::Time::deltaTime();
    if (_touch) {
        DragTick(dt);
    } else if (_returning < 1.0f && _hasHome) {
        // The flight home: an arc over the shelf, eased in and out.
        _returning = std::min(1.0f, _returning + dt / 0.6f);
        // Smoothstep: a quarter of the way through the time, s is about 0.16, and halfway it is
        // 0.5, where the arc adds its full 0.8 of height.
        const float s = _returning * _returning * (3.0f - 2.0f * _returning);
        engine::Vector3 at = _releasePosition + (_home - _releasePosition) * s;
        at.y += 0.8f * std::sin(3.14159265f * _returning);
        transform()->SetPosition(at);
        transform()->SetRotation(engine::Quat::Slerp(transform()->rotation(), _homeRotation, s));
        if (_returning >= 1.0f) {
            // Set exactly, so that no rounding from the sine is left in the resting place.
            transform()->SetPosition(_home);
            _returning = 1.1f;
        }
    }
    if (_isWatering) {
        // Runs after the drag, so the spout is taken from this frame's pose.
        if (whilePouring) whilePouring(transform()->TransformPoint(spout));
        PourStep(dt);
    }
    if (liquid) {
        liquid->SetHeld(_touch != nullptr);
        // Both positions get the same value, so the surface shows the water level whether the can
        // is held or not.
        const engine::Vector3 at = liquidLow + (liquidHigh - liquidLow) * _normalizedWaterLevel;
        liquid->heldPosition = at;
        liquid->nonHeldPosition = at;
    }
}

bool WateringCan::ShouldReceiveTouch(const STTouchRef& touch) {
    auto cam = engine::Camera::main();
    // A touch already used is refused, and so is a second finger while one holds the can.
    if (!touch || touch->Used || _touch || !touchCollider || !cam) return false;
    engine::RaycastHit hit;
    return touchCollider->Raycast(touch->ToRay(cam.get()), hit, 100.0f);
}

void WateringCan::ReceiveTouch(const STTouchRef& touch) {
    _touch = touch;
    // Grabbed before its setup, the can would have no home to return to.
    if (!_hasHome) LateSetup();
    if (playSound) playSound("labGrabWateringCan", transform()->position());
}

engine::Ref<PottedPlant> WateringCan::TargetUnder(engine::Vector3 spoutAt) const {
    engine::Ref<PottedPlant> best;
    // Starting from pourReach leaves out pots too far to the side. Only x is compared; the spout's
    // height is tested by DragTick.
    float bestDistance = pourReach;
    for (const auto& plant : pottedPlants) {
        if (!plant || !plant->HasPlant()) continue;
        // The factor below stops the pour from flickering between neighbours: a watered pot at 1.0
        // counts as 0.7 and still beats another at 0.8.
        float d = std::abs(plant->transform()->position().x - spoutAt.x);
        // The pot being watered keeps the water a little longer.
        if (_isWatering && plant == _curWateringPlant) d *= 0.7f;
        if (d < bestDistance) {
            bestDistance = d;
            best = plant;
        }
    }
    return best;
}

void WateringCan::DragTick(float dt) {
    if (_touch->Ended()) {
        Release();
        return;
    }
    auto t = transform();
    engine::Vector3 target = _touch->ScreenPositionAtDepthOnPlane(carryDepth);
    // A finger without a usable point on the plane leaves the can and its pour as they are for
    // this frame.
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    target.z = carryDepth;
    const engine::Vector3 at = t->position();
    // Covers a share of the remaining way: 0.2 of it at 60 frames a second. The clamp stops a long
    // frame from overshooting the finger.
    t->SetPosition(at + (target - at) * std::clamp(12.0f * dt, 0.0f, 1.0f));
    // Over a pot and above the pot row the can tips forward and pours.
    const engine::Vector3 spoutAt = t->TransformPoint(spout);
    auto pot = spoutAt.y > potRowHeight + 0.3f ? TargetUnder(spoutAt) : nullptr;
    const float tip = pot && _normalizedWaterLevel > kMinPouringLevel ? pourTilt : 0.0f;
    // The tilt is added to the home rotation and not to the current one, so it cannot build up
    // from frame to frame.
    t->SetRotation(engine::Quat::Slerp(t->rotation(), _homeRotation * engine::Quat::Euler(0.0f, 0.0f, tip),
                                       std::clamp(8.0f * dt, 0.0f, 1.0f)));
    if (!_isWatering && pot) StartWatering(pot);
    else if (_isWatering && !pot) EndWatering();
    else if (_isWatering && pot != _curWateringPlant) {
        // The old pour has to end first, since StartWatering refuses while one is running.
        EndWatering();
        StartWatering(pot);
    }
}

void WateringCan::Release() {
    _touch = nullptr;
    if (_isWatering) EndWatering();
    // The start of the arc; setting _returning to 0 lets Tick begin the flight.
    _releasePosition = transform()->position();
    _returning = 0.0f;
}

// The game manager's save comes before the can's own data, which serves when there is no manager
// or it has no save.
std::shared_ptr<ApplicationDataManager> WateringCan::Data() const {
    if (auto game = GameManager::Instance(); game && game->applicationDataManager) return game->applicationDataManager;
    return data;
}

void WateringCan::UpdateWaterLevel(Timestamp::DateTime now) {
    // Without a save the can stands full.
    const auto save = Data();
    // With now as the reference no time is left to go, which LevelAt turns into 1.
    _timeReference = save ? save->GetWateringCanTimeReference() : now;
    _normalizedWaterLevel = LevelAt(now, _timeReference);
}

// Storing a moment instead of a level lets the can go on filling while the game is closed.
void WateringCan::SaveWaterLevel(Timestamp::DateTime now) {
    _timeReference = ReferenceFor(_normalizedWaterLevel, now);
    if (const auto save = Data()) save->SetWaterCanTimeReference(_timeReference);
}

void WateringCan::AddWaterLevel(float delta) {
    // A NaN would pass through the clamp and stay in the level.
    if (!std::isfinite(delta)) return;
    _normalizedWaterLevel = std::clamp(_normalizedWaterLevel + delta, 0.0f, 1.0f);
}

bool WateringCan::StartWatering(const engine::Ref<PottedPlant>& plant) {
    // The minimum applies to starting only; a running pour goes on until the tank is empty.
    if (_isWatering || !plant || _normalizedWaterLevel <= kMinPouringLevel) return false;
    _isWatering = true;
    _wateringTime = 0.0f;
    // Cleared so that time left over from the last pour does not bring the first hit early.
    _particleClock = 0.0f;
    _curWateringPlant = plant;
    if (onPouring) onPouring(true);
    return true;
}

// May be called with no pour running: onPouring then stays silent, but the level is still saved.
void WateringCan::EndWatering() {
    if (_isWatering && onPouring) onPouring(false);
    _isWatering = false;
    _wateringTime = 0.0f;
    _curWateringPlant = nullptr;
    SaveWaterLevel();
}

void WateringCan::PourStep(float dt) {
    if (!_isWatering || !(dt > 0.0f)) return;
    _wateringTime += dt;
    _normalizedWaterLevel -= dt / MAX_WATER_LEVEL;
    // The water reaching the plant: one particle hit for each particle the spout gave this frame.
    const float interval = emissionRate > 0.0f ? 1.0f / emissionRate : 0.0f;
    if (interval > 0.0f) {
        _particleClock += dt;
        // The remainder carries over to the next frame. At 10 particles a second, a clock of 0.03
        // and a frame of 0.25 make 0.28: two hits, with 0.08 left.
        for (; _particleClock >= interval; _particleClock -= interval) OnWaterHit();
    }
    if (_normalizedWaterLevel < 0.0f) {
        // Set to zero before EndWatering, which saves the level.
        _normalizedWaterLevel = 0.0f;
        EndWatering();
    }
}

void WateringCan::OnWaterHit() {
    if (!_isWatering || !_curWateringPlant || !(emissionRate > 0.0f) || !(wateringGrowThreshold > 0.0f)) return;
    // Divided by the rate, so the water per second is 1 / wateringGrowThreshold whatever the
    // emission. At a rate of 20 and a threshold of 5 each hit gives 0.01, or 0.2 a second.
    _curWateringPlant->Water(1.0f / emissionRate / wateringGrowThreshold);
}

void WateringCan::Destroy() {
    _curWateringPlant = nullptr;
    liquid = nullptr;
}

// [SECTION] The cistern ----------------------------------------------------------------------------

void Cistern::Setup() {
    _timeToNextDrop = 8.0f;
    // The burst's drops swell towards its end; together they add 0.3 of a tank.
    float sum = 0.0f;
    for (int i = 0; i < FRANTIC_DROPS_ON_CEIL_SMASH; ++i) {
        const float t = static_cast<float>(i) / 9.0f;
        _burst[i] = 0.5f + t;
        sum += _burst[i];
    }
    // Scales the weights so that they add up to the whole raise. Ten drops weigh 0.5 to 1.5, 10
    // together, so the entries run from 0.05 to 0.15 of it.
    for (float& sample : _burst) sample *= WATER_LEVEL_RAISE_ON_CEIL_SMASH / sum;
    _isSet = true;
}

void Cistern::Tick() {
    _timeToNextDrop -= engine::Time::deltaTime();
    if (_timeToNextDrop > 0.0f) return;
    if (_franticDripAmount > 0) {
        _pitch += 0.02f;
        --_franticDripAmount;
        // The last drop of a burst already sets the normal wait. The raised pitch lasts until the
        // next ordinary drop resets it.
        _timeToNextDrop = _franticDripAmount > 0 ? 0.1f : SECONDS_BETWEEN_DROPS;
    } else {
        _pitch = 1.0f;
        _timeToNextDrop = SECONDS_BETWEEN_DROPS;
    }
    // (a drop falls the short way into the can at once)
    OnDropLanded();
}

void Cistern::OnDropLanded() {
    if (!_isSet || !can || (canIsHome && !canIsHome())) return;
    // Lowered before use, so after a smash it walks _burst from the last entry down to 0. Below
    // zero each drop adds 1/900 of a tank. Drops that miss the can return earlier and use up no
    // entry.
    --_franticDripCollisionCount;
    const float added = _franticDripCollisionCount >= 0 && _franticDripCollisionCount < FRANTIC_DROPS_ON_CEIL_SMASH
                            ? _burst[_franticDripCollisionCount]
                            : 1.0f / 900.0f;
    can->AddWaterLevel(added);
    // AddWaterLevel changes only the level in memory; without this the drop would be lost at the
    // next load.
    can->SaveWaterLevel();
    if (playDrop) playDrop(_pitch);
}

void Cistern::CeilingSmashed() {
    // Ignored while the can pours or is away from its place. A smash during a burst starts the
    // burst over.
    if (!_isSet || !can || can->isWatering() || (canIsHome && !canIsHome())) return;
    _franticDripAmount = FRANTIC_DROPS_ON_CEIL_SMASH;
    _franticDripCollisionCount = FRANTIC_DROPS_ON_CEIL_SMASH;
    _timeToNextDrop = 0.8f;
}

} // namespace Gruvio

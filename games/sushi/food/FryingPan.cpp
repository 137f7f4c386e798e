// The frying pan (see the header).
#include "games/sushi/food/FryingPan.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Materials.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {
// In front of a food as the camera sees the pan, so the effects are not hidden inside it.
constexpr float kPanEffectsFront = 0.55f;

// Looked up anew at each use, and null while there is no food manager or it has no curves. Impact
// then does nothing, TickAnimations stops its clocks, and TickFire leaves the pan unshaken and the
// flame at its plain size.
curve_groups::FryingPan* PanCurves() {
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? &manager->curves->fryingPan : nullptr;
}

// std::clamp lets NaN through, so anything not finite becomes 0 first; that makes plus infinity 0
// as well, not 1.
float PanClamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// The materials the fire's values go to, looked up once.
struct FireIds {
    int fireStrength = engine::Shader::PropertyToID("_FireStrength");
    int firePos = engine::Shader::PropertyToID("_FirePos");
    int fireOffset = engine::Shader::PropertyToID("_FireOffset");
    int flameLength = engine::Shader::PropertyToID("_FlameLength");
    int flameWidth = engine::Shader::PropertyToID("_FlameWidth");
    int deformPos = engine::Shader::PropertyToID("_DeformPos");
    int wobbleStrength = engine::Shader::PropertyToID("_WobbleStrength");
};
// Built at the first call, so the shader's property ids are not asked for while the program's
// globals are still being set up.
const FireIds& PanFireIds() {
    static const FireIds ids;
    return ids;
}
} // namespace

// Grows with the mass between a floor of 0.2 and full volume: a mass of 0.2 gives 0.75, and from
// about 0.27 up it is 1.
float FryingPanAudioController::Volume(float mass) { return std::clamp(mass / 0.4f * 1.5f, 0.2f, 1.0f); }

// Heavy and light landings each remember their own last play id. A new heavy landing cuts off the
// last heavy one while a light one sounds on, so a pile of foods coming down does not stack up the
// same sound.
void FryingPanAudioController::AddFoodImpact(SceneFood& food) {
    auto* table = dynamic_cast<Food*>(&food);
    if (!table || !table->body || !play) return;
    const float mass = table->body->mass();
    const bool heavy = IsHeavy(mass);
    int& last = heavy ? _heavyPlayId : _lightPlayId;
    if (last >= 0 && stopByPlayId) stopByPlayId(last);
    last = play(heavy, food.transform(), Volume(mass));
}

int FryingPanAudioController::GasStep(float level) {
    if (!std::isfinite(level)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(level, 0.0f, 1.0f) * 3.0f)); // ties to even
}

// Step 0 plays at pitch 1 and each step multiplies it by 1.05946 twice, so step 3 is at about
// 1.41.
float FryingPanAudioController::GasStepPitch(int step) { return std::pow(1.05946f, 2.0f * static_cast<float>(step)); }

// The knob clicks when the step changes, not at each small turn: from 0.4 to 0.45 both levels are
// step 1 and it stays silent. The level itself is kept unrounded for the volumes. The new step
// must be compared before `_gasStep` is overwritten.
void FryingPanAudioController::SetGasLevel(float level) {
    const int step = GasStep(level);
    if (step != _gasStep) {
        ++_knobClicks;
        if (playKnobClick) playKnobClick(GasStepPitch(step));
    }
    _gasStep = step;
    _gasLevel = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
}

// Closes a part of the gap equal to the time step, 2 percent at 0.02 s; the clamp to 1 keeps a
// long step from overshooting. With the gas at 0 the loop still aims for 0.2.
void FryingPanAudioController::PanLoop(float deltaTime) {
    const float target = std::clamp(_gasLevel, 0.2f, 1.0f);
    _panLoopVolume += (target - _panLoopVolume) * std::clamp(deltaTime, 0.0f, 1.0f);
    if (playPanLoop) playPanLoop(_panLoopVolume);
}

// Called from Tick while the pan is on, with the number of foods in the pan. Oil and foods each
// have a countdown whose remaining part sets the loudness. A loop is asked for again at each call
// with its new volume, and once its countdown has run out it is no longer asked for.
void FryingPanAudioController::StoveLoops(float dt, int n, const Vector3& panPosition) {
    // Written as a negated comparison so that NaN is turned away along with negative steps.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) return;
    const float gas = PanClamp01(_gasLevel);
    const auto play = [this](Loop loop, int index, float volume) {
        if (playLoop) playLoop(loop, index, volume);
    };
    play(Loop::Gas, _gasStep, 1.0f);
    // A pour sizzles, dying away in its time, sooner on a high flame.
    if (_addOilT > 0.0f) {
        // The countdown loses 1 over the slowest time with no gas and over the fastest time at
        // full gas.
        _addOilT -= dt / std::lerp(oilSizzleTimeSlowest, oilSizzleTimeFastest, gas);
        _oilVolume =
            engine::Mathf::MoveTowards(_oilVolume, std::clamp(gas * _addOilT, 0.05f, 1.0f), PanClamp01(2.0f * dt));
        play(Loop::OilInPan, 0, _oilVolume);
    }
    // Foods coming in sizzle half a second later; one leaving quietens it at once.
    if (n > _currentFoodsInScene) {
        // Another food within the half second starts the wait again, so several dropped in
        // together give one sizzle, with all of them counted. `_delayedCurrentFoodsInScene` keeps
        // the old number until the wait is over.
        _delayedAddFoodT = 0.5f;
        _currentFoodsInScene = n;
    } else if (n < _currentFoodsInScene) {
        _currentFoodsInScene = _delayedCurrentFoodsInScene = n;
        if (n == 0) _addOrMoveFoodT = 0.0f;
    }
    if (_delayedAddFoodT >= 0.0f) {
        _delayedAddFoodT -= dt;
        // The crossing below zero happens once and leaves the timer negative, which is its idle
        // state. If the foods are gone again by then, no sizzle starts.
        if (_delayedAddFoodT < 0.0f) {
            if (_currentFoodsInScene > 0) {
                _addOrMoveFoodT = 1.0f;
                _delayedCurrentFoodsInScene = _currentFoodsInScene;
            } else {
                _delayedCurrentFoodsInScene = 0;
            }
        }
    }
    if (_addOrMoveFoodT > 0.0f) {
        _addOrMoveFoodT -= dt / std::lerp(foodInPanSizzleTimeSlowest, foodInPanSizzleTimeFastest, gas);
        // Each food adds 0.125 to the gas level. With gas 0.5 and two foods the target is 0.75 at
        // the start and 0.375 halfway through, and it stays at 0.1 or more until the countdown
        // ends.
        const float target =
            std::clamp((gas + 0.125f * static_cast<float>(_delayedCurrentFoodsInScene)) * _addOrMoveFoodT, 0.1f, 1.0f);
        _foodVolume = std::clamp(engine::Mathf::MoveTowards(_foodVolume, target, PanClamp01(2.0f * dt)), 0.0f, 1.0f);
        play(Loop::FoodInPan, 0, _foodVolume);
    }
    // The pan slid about the stove scrapes, and stirs the foods' sizzle up again.
    if (!std::isfinite(panPosition.x + panPosition.y + panPosition.z)) return;
    // The first call just stores the place; measured from the zero default, the pan would seem to
    // have leapt across the stove.
    if (!_hasPanPosition) {
        _hasPanPosition = true;
        _previousFryingPanPosition = panPosition;
    }
    // The stored place is left alone on this way out, so very slow creeping adds up until it
    // counts as a move.
    if (glm::length(panPosition - _previousFryingPanPosition) < 1.0e-5f) return;
    // A measure per call, not per second: 0.001 units of travel is the 0.1 threshold, and 0.01
    // units gives the full scrape.
    const float speed = 100.0f * glm::length(panPosition - _previousFryingPanPosition);
    if (speed > 0.1f) {
        _panMoveVolume = engine::Mathf::MoveTowards(_panMoveVolume, std::min(speed, 1.0f), PanClamp01(10.0f * dt));
        play(Loop::PanMove, 0, _panMoveVolume);
        // Works also when the sizzle had died away, so shaking the pan brings it back. Speed 1
        // with two foods over 0.02 s adds 0.04.
        if (n > 0) _addOrMoveFoodT = PanClamp01(_addOrMoveFoodT + speed * static_cast<float>(n) * dt);
    } else if (_panMoveVolume > 0.0f) {
        _panMoveVolume = std::max(0.0f, _panMoveVolume - 2.0f * dt);
        if (_panMoveVolume > 0.0f) play(Loop::PanMove, 0, _panMoveVolume);
    }
    _previousFryingPanPosition = panPosition;
}

// Each part gets its fields before InitSubComponent, so its own set-up finds them filled. The
// butter's pivot and the oil's renderer are filled in just where none was set, while the butter's
// life time and the oil's start colour are overwritten by the pan's. The flame stays off until
// TurnOn.
void FryingPan::Init() {
    if (panGraphics) _restScale = panGraphics->localScale();
    if (flame) flame->SetActive(false);
    if (panButter) {
        if (!panButter->butterPivot) panButter->butterPivot = butterGraphics;
        panButter->lifeTime = butterLifeTime;
        InitSubComponent(panButter);
    }
    if (particles) InitSubComponent(particles);
    if (oil) {
        if (!oil->fryingPanOilRenderer && oilGraphics)
            oil->fryingPanOilRenderer = oilGraphics->GetComponent<engine::Renderer>();
        oil->oilStartColor = oilStartColor;
        InitSubComponent(oil);
    }
}

// Runs for each particle of a condiment that reaches the pan. The sizzle is started for whatever
// was poured, without looking at its kind.
void FryingPan::OnCondimentParticleEnter(const Condiment& condiment, const Vector3& position) {
    if (particles) particles->EmitParticles(condiment, position);
    if (oil) oil->IncreaseLiquidAmount(condiment);
    if (audioController) audioController->AddOil();
}

// Damps the speed, pulls it toward the target, caps it and then moves, in that order, so the cap
// holds for the step actually taken. The damping is limited to 1, so a long frame stops the motion
// instead of turning it round. From rest at 0 toward 1, with k 50, c 10 and steps of 0.02 s, the
// speed goes 1, then 1.78, and the place 0.02, then 0.0556, if the cap allows.
void FryingPan::Spring(const Vector3& target, float k, float c, float cap, Vector3& pos, Vector3& vel, float dt) const {
    vel -= vel * std::min(dt * c, 1.0f);
    vel += (target - pos) * dt * k;
    const float speed = glm::length(vel);
    if (speed > cap && speed > 0.0f) vel *= cap / speed;
    pos += vel * dt;
}

// Remembers where both the finger and the pan were, so OnTouchUpdate can move the pan by the
// finger's travel and the pan does not leap under the finger. Taking `_panPos` as target also
// stops a pan still on its way back.
void FryingPan::OnTouchStart(const Vector3& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    ++_touchStarts;
    _panTarget = _panPosAtStartTouch = _panPos;
    _touchStartPos = _touchTarget = point;
    // A new hold puts the smoothed point right on the finger; a further press during a hold lets
    // it glide on from where it is.
    if (!_held) {
        _touchPos = point;
        _touchSpeed = Vector3(0.0f);
    }
    // Lifting the pan throws its foods up, the harder the farther out it is held; a press that
    // comes while the last one still plays neither restarts it nor throws them again.
    if (_pressPanAnimationTime < 0.0f) {
        // A clock at 0 or more is running and a negative one is idle. Starting the press cancels a
        // release still playing.
        _pressPanAnimationTime = 0.0f;
        _releasePanAnimationTime = -1.0f;
        // A press 1 unit from the pan's middle throws with strength 0.5; one exactly on the middle
        // gives 0, and JumpFoods then throws nothing.
        JumpFoods(glm::length(Vector3(point.x - _panPos.x, point.y - _panPos.y, 0.0f)) * 0.5f);
    }
    // Must come before `_held` is set, or the lifting sound would not be heard.
    if (!_held && audioController) audioController->Play(FryingPanAudioController::Sound::LiftPan);
    _held = true;
}

// Aims the pan at its starting place plus the finger's travel, pulled back along the same
// direction to nine tenths of the allowed radius: with a radius of 1, an offset of 1.2 becomes
// 0.9. Spring does the actual moving, in Tick.
void FryingPan::OnTouchUpdate(const Vector3& point) {
    if (!_held || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
    _touchTarget = point;
    Vector3 target = _panPosAtStartTouch + Vector3(point.x - _touchStartPos.x, point.y - _touchStartPos.y, 0.0f);
    Vector3 off(target.x - _pancenter.x, target.y - _pancenter.y, 0.0f);
    const float most = 0.9f * panMaxMovementRadius;
    if (glm::length(off) > most) off *= most / glm::length(off);
    _panTarget = Vector3(_pancenter.x + off.x, _pancenter.y + off.y, _pancenter.z);
}

// Without a hold this neither sounds nor starts a release, so it may be called twice. The release
// clock set here waits at 0 until the press has played out (see TickAnimations).
void FryingPan::OnTouchEnd() {
    if (_held && audioController) audioController->Play(FryingPanAudioController::Sound::DropPan);
    if (_held) _releasePanAnimationTime = 0.0f;
    _held = false;
    _panTarget = _pancenter;
}

// The impulse is multiplied by the mass, so light and heavy foods leave at the same speed: 2.75 at
// strength 0.5 and at most 5.25 at the cap of 1.5. Foods in a finger's hold, still gliding in or
// outside the pan are passed over. The negated test also turns NaN away.
void FryingPan::JumpFoods(float strength) {
    auto* manager = FoodManager::Instance();
    if (!manager || !(strength > 0.0f)) return;
    strength = std::min(strength, 1.5f);
    bool any = false;
    for (auto it = manager->sceneFoods.rbegin(); it != manager->sceneFoods.rend(); ++it) {
        const auto& food = *it;
        if (!food || !food->body || food->IsLerpingGraphics() || food->dragger || !Holds(*food)) continue;
        const float m = food->body->mass();
        food->body->AddForce({0.0f, (1.5f + 2.5f * strength) * m}, engine::ForceMode2D::Impulse);
        // Thrown, it spins as it goes.
        food->Jump(_pancenter, strength);
        any = true;
    }
    if (any) ++_jumps;
}

// Sends a food lying beside the pan back to the tray, but not on one bad look. A food is looked at
// no more than once in 0.1 s; each look outside adds one, each look inside takes one off, and the
// fourth in a row from zero moves it. True means the tray took it.
bool FryingPan::CheckOutOfPan(Food& food, float time) {
    if (food.IsLerpingGraphics() || food.dragger || !(time - food.outOfBoundsLastCheckTime > 0.1f)) return false;
    food.outOfBoundsLastCheckTime = time;
    const engine::Collider2D* own = food.polygonCollider
                                        ? static_cast<const engine::Collider2D*>(food.polygonCollider.get())
                                        : static_cast<const engine::Collider2D*>(food.circle.get());
    if (!own) return false;
    const engine::Bounds b = own->bounds();
    // Seen from the side, the pan's inside is the span between its rims: a food above the pan (held
    // up, or jumping) is still over it, one beside it is out.
    const Vector3 centre = b.center;
    // Toward the side of the pan on which the food's middle lies, so `far` is the edge of its box
    // farthest from the pan's middle.
    const Vector3 dir(centre.x >= _pancenter.x ? 1.0f : -1.0f, 0.0f, 0.0f);
    const Vector3 far = centre + dir * b.extents.x;
    const float r2 = panRadius * panRadius;
    // Looks at x alone, so height does not put a food outside.
    const auto sqr = [this](const Vector3& p) { return (p.x - _pancenter.x) * (p.x - _pancenter.x); };
    bool out = false;
    if (sqr(far) > r2) {
        // Where the food's outline comes nearest from outside: well beyond the rim, it is out.
        auto* manager = FoodManager::Instance();
        engine::RaycastHit2D hit;
        // The box test above is a cheap first pass; this ray, started 5 units farther out and sent
        // back toward the pan, finds the food's real outline. If it hits nothing, the food counts
        // as inside.
        const Vector3 from = far + dir * 5.0f;
        if (manager && manager->RaycastFood(engine::Ray(from, -dir), food, &hit, 0.0f)) {
            const engine::Vector2 at = hit.point();
            // Out means beyond the square root of 1.7, about 1.3 times the pan's radius: with a
            // radius of 1, an outline at 1.25 (squared 1.56) is still in, and one at 1.35 (1.82)
            // is out.
            out = sqr(Vector3(at.x, at.y, 0.0f)) > 1.7f * r2;
        }
    }
    food.outOfBoundsCount = std::max(0, food.outOfBoundsCount + (out ? 1 : -1));
    if (food.outOfBoundsCount <= 3) return false;
    // Cleared before the tray is asked, so a food it refuses must be seen outside four times again
    // before the next try.
    food.outOfBoundsCount = 0;
    auto* manager = FoodManager::Instance();
    return manager && manager->MoveSceneFoodToTray(food, false);
}

// May be called while already on: the butter and the hop timer start afresh each time, but the
// fire callbacks and the ignition sound come just at the change from off to on.
void FryingPan::TurnOn() {
    const bool wasOn = _on;
    _on = true;
    if (!wasOn && turnFire) turnFire(true);
    // Every visit brings a fresh pat.
    if (panButter) panButter->Reset();
    _hopTimer = 0.0f;
    if (flame) flame->SetActive(true);
    if (!wasOn && onFireLevelSet) onFireLevelSet(fireLevel);
    if (!wasOn && audioController) audioController->Play(FryingPanAudioController::Sound::GasStart);
}

// The flame object goes at once, while Tick keeps running TickFire with a level of 0, so the glow
// on the pan's materials fades out over the next moments.
void FryingPan::TurnOff() {
    if (_on && turnFire) turnFire(false);
    _on = false;
    if (flame) flame->SetActive(false);
}

// Called for a food that lands, and by OnStationStart for those already there. A mass of 0.4 with
// multiplier 1 counts as strength 1.
void FryingPan::OnFoodImpactOnFloor(SceneFood& food, float strengthMultiplier) {
    auto* table = dynamic_cast<Food*>(&food);
    if (!table || !table->body) return;
    // Landed in the pan, its look is shown on the pan from now on.
    if (!table->dragger && Holds(*table)) table->RemapGraphicsFromTo(fryingPanWorldPivot, fryingPanGraphicsPivot);
    const float strength = table->body->mass() / 0.4f * strengthMultiplier;
    Impact(food.transform()->position(), strength, true);
    // Hot butter splashes up around the food from the pan's floor, more for a harder landing.
    if (auto effects = bubblesEnabled ? ParticleEffectsManager::Current() : nullptr) {
        Vector3 at = food.transform()->position() + Vector3(0.0f, 0.0f, kPanEffectsFront);
        if (floor) at.y = floor->bounds().max().y + 0.1f;
        // From 6 to 16 bubbles: a strength of 0.5 gives 11. They come even when Impact ignores the
        // landing because an earlier one still plays.
        effects->Emit(EffectType::FoodHeatOilBubbles, at,
                      6 + static_cast<int>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 10.0f)));
    }
}

// Passes the physics callback of the object it sits on to the pan, which may be another object.
void FryingPanCollisionInterceptor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (fryingPan) fryingPan->OnFoodCollision(collision);
}

// Turns a physics contact into a knock whose strength is the speed at which the two met. The
// contact count is checked first because GetContact(0) needs at least one.
void FryingPan::OnFoodCollision(const engine::Collision2D& collision) {
    if (_impactAnimationTime >= 0.0f || collision.contactCount() < 1) return;
    // The butter sliding about is no knock.
    if (panButter && panButter->butterPhysics &&
        (collision.rigidbody() == panButter->butterPhysics || collision.otherRigidbody() == panButter->butterPhysics))
        return;
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    Impact(Vector3(contact.point().x, contact.point().y, 0.0f), glm::length(contact.relativeVelocity()), false);
}

// Sets up a knock that TickAnimations then plays. One that comes while another runs is dropped
// rather than restarting it, so many contacts at once do not keep the pan jerking at its first
// frame.
void FryingPan::Impact(const Vector3& pos, float strength, bool relativeToPanDynamicPos) {
    if (_impactAnimationTime >= 0.0f || !std::isfinite(strength) || !std::isfinite(pos.x) || !std::isfinite(pos.y))
        return;
    curve_groups::FryingPan* curves = PanCurves();
    if (!curves) return;
    _impactOffsetStrength = curves->fryingPanImpactOffsetFromStrengthCurve.Evaluate(strength);
    _impactRotationStrength = curves->fryingPanImpactRotationFromStrengthCurve.Evaluate(strength);
    Vector3 axis = pos - (relativeToPanDynamicPos ? _panPos : _pancenter);
    if (!relativeToPanDynamicPos) {
        // A knock on the rim: about the line across the offset, softer, without sinking.
        const float planar = std::sqrt(axis.x * axis.x + axis.y * axis.y);
        // Turns the offset a quarter round in the pan's plane and makes it one long: a knock 2
        // units to the right, (2, 0), gives the axis (0, -1).
        axis = planar > 1.0e-5f ? Vector3(axis.y, -axis.x, 0.0f) / planar : Vector3(0.0f);
        _impactOffset = Vector3(0.0f);
        _impactOffsetStrength = 0.0f;
        _impactRotationStrength *= 0.2f;
    }
    // A knock right at the middle gives no direction, and a rotation needs one, so it turns about
    // z.
    _impactAxis = glm::length(axis) > 1.0e-5f ? axis : Vector3(0.0f, 0.0f, 1.0f);
    _impactAnimationTime = 0.0f;
    ++_impactCount;
}

// A box seen from the side: as wide as the floor, from its underside to 1.2 above its top, tested
// against the food's position and not its outline. A food thrown higher than that does not count
// as held until it falls back. Without a floor the pan holds nothing.
bool FryingPan::Holds(const Food& food) const {
    if (!floor) return false;
    const engine::Bounds b = floor->bounds();
    const Vector3 p = food.transform()->position();
    return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y + 1.2f;
}

// Runs once, from the first Tick. Gathers the pan's, the flame's and the heat glow's renderers
// without doubles, gives them material copies and sorts those copies by use, so that TickFire can
// write to each group without searching.
void FryingPan::SetupFire() {
    _fireReady = true;
    if (panGraphics)
        if (auto r = panGraphics->gameObject()->GetComponentInChildren<engine::Renderer>())
            if (std::find(fireRenderers.begin(), fireRenderers.end(), r) == fireRenderers.end())
                fireRenderers.insert(fireRenderers.begin(), r);
    // Kept apart from the full list, since length, width and wobble go just to the materials these
    // draw with.
    std::vector<engine::Ref<engine::Renderer>> flames;
    if (flame)
        for (const auto& r : flame->GetComponentsInChildren<engine::Renderer>(true))
            if (r) flames.push_back(r);
    for (const auto& r : flames)
        if (std::find(fireRenderers.begin(), fireRenderers.end(), r) == fireRenderers.end()) fireRenderers.push_back(r);
    if (panHeatRenderer &&
        std::find(fireRenderers.begin(), fireRenderers.end(), panHeatRenderer) == fireRenderers.end())
        fireRenderers.push_back(panHeatRenderer);
    // Each renderer draws with its own copy, so the fire's values reach only the pan's parts.
    auto cache = std::make_shared<MaterialCache>();
    for (const auto& r : fireRenderers) {
        if (!r || !r->sharedMaterial()) continue;
        auto copy = cache->Get(r->sharedMaterial());
        r->SetSharedMaterial(copy);
        // Renderers may end up with the same copy, so each copy is listed once and gets each value
        // once per frame.
        if (std::find(_fireMaterials.begin(), _fireMaterials.end(), copy) == _fireMaterials.end())
            _fireMaterials.push_back(copy);
        if (std::find(flames.begin(), flames.end(), r) != flames.end() &&
            std::find(_flamesMaterials.begin(), _flamesMaterials.end(), copy) == _flamesMaterials.end())
            _flamesMaterials.push_back(copy);
        if (r == panHeatRenderer) _panHeatMaterial = copy;
        // The first renderer at or under the pan's graphics decides, which is why the pan's own
        // was put at the front of the list.
        if (!_panMaterial && panGraphics && r->transform()->IsChildOf(panGraphics.get())) _panMaterial = copy;
    }
    _materialCache = cache;
    // The wobble before TickFire has touched it. TickFire writes multiples of this value back to
    // the same material, so reading it again later would multiply it over and over.
    if (!_flamesMaterials.empty() && _flamesMaterials.front()->HasProperty(PanFireIds().wobbleStrength))
        _flameWobleStrength = _flamesMaterials.front()->GetFloat(PanFireIds().wobbleStrength);
    if (flame) _flameRestScale = flame->transform()->localScale();
}

// Adds the running animations to `rot` and `z`, which Tick passes in at rest. Press and release
// follow each other, and an impact can play on top of either. A negative clock is idle; without
// curves all three are put back to that, so a press is not left waiting for an end that cannot
// come.
void FryingPan::TickAnimations(float dt, engine::Quaternion& rot, float& z) {
    curve_groups::FryingPan* curves = PanCurves();
    if (!curves) {
        _pressPanAnimationTime = _releasePanAnimationTime = _impactAnimationTime = -1.0f;
        return;
    }
    if (_pressPanAnimationTime >= 0.0f) {
        // Down and toward where the finger holds it.
        _pressPanAnimationTime += dt;
        const float t = _pressPanAnimationTime;
        // Read anew each frame from the smoothed finger point, so the pan's lean follows a finger
        // that moves while pressing.
        const float bx = curves->fryingPanRotationBasedOnCenterOffsetCurve.x.Evaluate(_touchPos.x - _pancenter.x);
        const float by = curves->fryingPanRotationBasedOnCenterOffsetCurve.y.Evaluate(_touchPos.y - _pancenter.y);
        const Vector3 p = curves->fryingPanPressCurve.Evaluate(t);
        _pressRotation = Vector3(bx * p.x, p.y, by * p.z);
        _pressOffset.y = curves->fryingPanPressOffsetCurve.Evaluate(curves->fryingPanPressCurve.timeCurve.Evaluate(t));
        rot = rot * engine::Quat::Euler(_pressRotation);
        z += _pressOffset.y;
        // The press stays in its last pose for as long as the finger holds, and a quick tap still
        // plays it to its end before the release begins in the next frame.
        if (t > curves->fryingPanPressCurve.Duration() && _releasePanAnimationTime >= 0.0f)
            _pressPanAnimationTime = -1.0f;
    } else if (_releasePanAnimationTime >= 0.0f) {
        _releasePanAnimationTime += dt;
        const float t = _releasePanAnimationTime;
        const Vector3 r = curves->fryingPanReleaseCurve.Evaluate(t);
        // Scales the last turn of the press part by part, which is why `_pressRotation` and
        // `_pressOffset` are not cleared when the press ends.
        rot = rot * engine::Quat::Euler(_pressRotation * r);
        z += _pressOffset.y *
             curves->fryingPanReleaseOffsetCurve.Evaluate(curves->fryingPanReleaseCurve.timeCurve.Evaluate(t));
        if (t > curves->fryingPanReleaseCurve.Duration()) _releasePanAnimationTime = -1.0f;
    }
    if (_impactAnimationTime >= 0.0f) {
        _impactAnimationTime += dt;
        const float t = _impactAnimationTime;
        const float o = curves->fryingPanImpactOffsetCurve.Evaluate(curves->fryingPanImpactCurve.timeCurve.Evaluate(t));
        _impactOffset.y = o * _impactOffsetStrength;
        rot = rot * engine::Quat::AngleAxis(curves->fryingPanImpactCurve.Evaluate(t).z * _impactRotationStrength,
                                            _impactAxis);
        z += _impactOffset.y;
        // Going idle here is what lets Impact take the next knock.
        if (t > curves->fryingPanImpactCurve.Duration()) _impactAnimationTime = -1.0f;
    }
}

// Gives Tick the flame's shaking and then writes the fire's look to the materials. It runs while
// the pan is off too, with a level of 0, so that the values can die away. It needs the `z` that
// TickAnimations has already changed, to know how far the pan is off the stove.
void FryingPan::TickFire(float dt, float sdt, float z, Vector3& offset, Vector3& angles) {
    const float v = _on ? PanClamp01(fireLevel) : 0.0f;
    if (curve_groups::FryingPan* curves = PanCurves()) {
        // The flame shakes the pan, less off the flame's middle and lifted off the stove.
        const float f = curves->fryingPanFireLevelToStrengthCurve.Evaluate(v);
        _fireTime += f * dt;
        // Kept small, because in a large float the tiny step of a frame would be rounded away.
        if (_fireTime > 3600.0f) _fireTime = std::fmod(_fireTime, 3600.0f);
        const float away = glm::length(engine::Vector2(_panPos.x - _pancenter.x, _panPos.y - _pancenter.y));
        // The three factors are multiplied, so one of them at zero stills the pan.
        const float s =
            f * curves->fryingPanDistanceToFireStrengthCurve.Evaluate(away) *
            curves->fryingPanVerticalDistanceToFireStrengthCurve.Evaluate(std::fabs(z - _graphicsRestPos.z));
        const float t = curves->fryingPanFireAnimationTimeCurve.Evaluate(_fireTime);
        offset = curves->fryingPanFireLevelOffsetCurve.Evaluate(t, s);
        angles = curves->fryingPanFireLevelRotationCurve.Evaluate(t, s);
        // These go straight into the pan's pose, where one NaN from a curve would make it vanish.
        if (!std::isfinite(offset.x + offset.y + offset.z)) offset = Vector3(0.0f);
        if (!std::isfinite(angles.x + angles.y + angles.z)) angles = Vector3(0.0f);
    }
    if (!_fireReady) return;
    const FireIds& ids = PanFireIds();
    // Half a unit a second at most: from nothing to full fire takes 2 s, while `_flameStrength`
    // below needs half a second.
    _fireOffset = engine::Mathf::MoveTowards(_fireOffset, v, PanClamp01(dt * 0.5f));
    _lerpedFireValue = engine::Mathf::MoveTowards(_lerpedFireValue, v, PanClamp01(dt * 0.5f));
    if (_panMaterial) {
        _panMaterial->SetVector(ids.firePos, engine::Vector4(_pancenter, 0.0f));
        _panMaterial->SetFloat(ids.fireOffset, _fireOffset);
        _panMaterial->SetFloat(ids.fireStrength, _lerpedFireValue);
    }
    // The flame's own strength follows quicker and is the one every part shows.
    _flameStrength = engine::Mathf::MoveTowards(_flameStrength, v, PanClamp01(dt * 2.0f));
    for (const auto& m : _fireMaterials)
        if (m) m->SetFloat(ids.fireStrength, _flameStrength);
    float length = 1.0f, width = 1.0f;
    if (curve_groups::FryingPan* curves = PanCurves()) {
        length = curves->fryingPanFireStrengthToFlameLengthCurve.Evaluate(_flameStrength);
        width = curves->fryingPanFireStrengthToFlameWidthCurve.Evaluate(_flameStrength);
        const float wobble =
            _flameWobleStrength * curves->fryingPanFireStrengthToFlameWobbleFactorCurve.Evaluate(_flameStrength);
        for (const auto& m : _flamesMaterials) {
            if (!m) continue;
            m->SetFloat(ids.flameLength, length);
            m->SetFloat(ids.flameWidth, width);
            m->SetFloat(ids.wobbleStrength, wobble);
        }
    }
    // Our flame's tongues have no shader of their own: they stretch with its length and width.
    if (flame) {
        // The floor of 0.05 keeps the flame from collapsing to no size at all.
        const float l = std::isfinite(length) ? std::max(length, 0.05f) : 1.0f;
        const float w = std::isfinite(width) ? std::max(width, 0.05f) : 1.0f;
        // Scaled from the rest size and not from the present one, or the factors would pile up
        // frame after frame.
        flame->transform()->SetLocalScale({_flameRestScale.x * w, _flameRestScale.y * l, _flameRestScale.z});
    }
    // The flame sways after the pan as it is dragged off it.
    Spring(_pancenter - _panPos, flameToTarget, flameDamp, 5.0f, _flameDeformPos, _flameDeformVelocity, sdt);
    for (const auto& m : _flamesMaterials)
        if (m) m->SetVector(ids.deformPos, engine::Vector4(_flameDeformPos, 0.0f));
    if (_panHeatMaterial && panHeatRenderer) {
        // The glow gets the flame's middle as a point in its own space, unlike the flames, which
        // get the swaying offset.
        _panHeatMaterial->SetVector(
            ids.deformPos, engine::Vector4(panHeatRenderer->transform()->InverseTransformPoint(_pancenter), 0.0f));
        _panHeatMaterial->SetColor(engine::Color::Lerp(heatColdColor, heatHotColor, PanClamp01(_flameStrength)));
    }
}

// Moves the pan first and cooks up its effects after: springs, tilt, press and impact, fire, then
// the pose all of them add up to. What follows the pose, the sounds, steam and hops, needs the
// stove on.
void FryingPan::Tick() {
    const FrameTimes& times = FrameTimes::Current();
    const float dt = times.clampedDeltaTime;
    // The springs take the smoothed step, so an uneven frame does not make the pan jerk; the plain
    // one stands in while there is no smoothed one.
    const float sdt = times.clampedSmoothDeltaTime > 0.0f ? times.clampedSmoothDeltaTime : dt;
    // Where the pan stands at the first Tick becomes its rest place for good. The world pivot is
    // put on the graphics' rest pose, so a food's look mapped from that pivot to the graphics
    // pivot moves by just what the pan has moved since.
    if (!_centred) {
        _centred = true;
        _pancenter = _panPos = _panTarget = transform()->position();
        if (panGraphics) {
            _graphicsRestPos = panGraphics->position();
            _graphicsRestRot = panGraphics->rotation();
            if (fryingPanWorldPivot) fryingPanWorldPivot->SetPositionAndRotation(_graphicsRestPos, _graphicsRestRot);
        }
        SetupFire();
    }
    // The finger's point and the pan each follow their spring; the pan tilts with its speed and
    // toward the side the finger holds.
    Spring(_touchTarget, panToTarget, panDamp, panMaxSpeed, _touchPos, _touchSpeed, sdt);
    Spring(_panTarget, panMovementToTarget, panMovementDamp, panMovementMaxSpeed, _panPos, _panVelocity, sdt);
    // Moving right tilts the pan one way and left the other. The share from the speed and the
    // share from the finger's side are each limited, and then their sum is, so together they do
    // not pass maxTilt.
    float tiltTarget = -std::clamp(_panVelocity.x * tiltPerSpeed, -maxTilt, maxTilt);
    if (_held) tiltTarget -= std::clamp((_touchPos.x - _panPos.x) * tiltPerOffset, -maxTilt, maxTilt);
    tiltTarget = std::clamp(tiltTarget, -maxTilt, maxTilt);
    // Covers a tenfold part of the time step, a fifth of the gap at 0.02 s, and no more than the
    // whole gap in a long frame.
    _tilt += (tiltTarget - _tilt) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
    // Press, release and impact turn and sink the pan; on a flame it trembles; all in one step.
    engine::Quaternion rot = engine::Quat::identity;
    float z = _graphicsRestPos.z;
    TickAnimations(dt, rot, z);
    Vector3 offset(0.0f), angles(0.0f);
    TickFire(dt, sdt, z, offset, angles);
    if (panGraphics) {
        panGraphics->SetPosition({_graphicsRestPos.x + _panPos.x - _pancenter.x + offset.x,
                                  _graphicsRestPos.y + _panPos.y - _pancenter.y + offset.y, z + offset.z});
        // Multiplied from the left, the tilt turns about the world's z; the animations and the
        // tremble come after the rest rotation and so turn about the pan's own axes.
        panGraphics->SetRotation(engine::Quat::Euler(0.0f, 0.0f, _tilt) * _graphicsRestRot * rot *
                                 engine::Quat::Euler(angles));
        // Must follow the two lines above: foods lying in the pan are drawn by this pivot and
        // would otherwise trail a frame behind.
        if (fryingPanGraphicsPivot)
            fryingPanGraphicsPivot->SetPositionAndRotation(panGraphics->position(), panGraphics->rotation());
    }
    // Kept below the pose, so a pan switched off still swings back to its place.
    if (!_on) return;
    auto* foodsHere = FoodManager::Instance();
    if (audioController) audioController->PanLoop(dt);
    if (audioController && foodsHere) {
        // Counts a food under a finger as well while it is over the pan, unlike the hops below.
        int n = 0;
        for (const auto& food : foodsHere->sceneFoods)
            if (food && food->body && Holds(*food)) ++n;
        audioController->StoveLoops(dt, n, _panPos);
    }
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    _hopTimer += dt;
    const bool hop = _hopTimer >= hopInterval;
    // Starts again from 0 instead of carrying the rest over, so a long frame gives one hop and not
    // several.
    if (hop) _hopTimer = 0.0f;
    _steamTimer += dt;
    const bool steam = _steamTimer >= steamInterval;
    if (steam) _steamTimer = 0.0f;
    auto effects = steam && steamEnabled ? ParticleEffectsManager::Current() : nullptr;
    int n = 0;
    for (const auto& food : manager->sceneFoods) {
        if (!food || !food->body || food->dragger || !Holds(*food)) continue;
        if (effects)
            effects->Emit(EffectType::FoodHeat, food->transform()->position() + Vector3(0, 0.25f, kPanEffectsFront), 1);
        if (hop) {
            // The sizzle pops each food up a little, each its own way.
            const float side = (n++ % 2 == 0 ? 1.0f : -1.0f) * 0.15f;
            // Multiplied by the mass, so each food rises at hopImpulse whatever it weighs. The
            // sideways push is 0.15 of that, to the right for the first food, to the left for the
            // next and so on.
            food->body->AddForce({side * hopImpulse * food->body->mass(), hopImpulse * food->body->mass()},
                                 engine::ForceMode2D::Impulse);
            food->body->AddTorque(side * 2.0f, engine::ForceMode2D::Impulse);
        }
    }
    if (hop && n > 0) ++_hops;
}

// Treats the foods already there as just landed, which puts the looks of those in the pan onto it.
// The pan itself dips for the first alone, as Impact ignores the others while that one plays.
void FryingPan::OnStationStart() {
    ++_stationStarts;
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    const std::vector<engine::Ref<Food>> foods = manager->sceneFoods;
    for (auto it = foods.rbegin(); it != foods.rend(); ++it)
        if (*it && (*it)->body) OnFoodImpactOnFloor(**it, 1.0f);
}

// For each food in turn: cook it, settle whether its look follows the pan, then check whether it
// fell out. The check comes last because it can hand the food to the tray.
void FryingPan::OnStationUpdate() {
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    const FrameTimes& times = FrameTimes::Current();
    const float dt = times.clampedDeltaTime;
    // A food handed to the tray leaves the list, so the list is copied.
    const std::vector<engine::Ref<Food>> foods = manager->sceneFoods;
    for (auto it = foods.rbegin(); it != foods.rend(); ++it) {
        Food* food = it->get();
        if (!food || !food->body) continue;
        // The pan browns what lies in it at its own pace; a food a finger holds, or one off the
        // pan, neither fries nor warms.
        const bool moved = static_cast<bool>(food->dragger);
        const bool fries = !moved && Holds(*food);
        // A `fry` callback takes over entirely: the browning and warming below are then left to
        // it.
        if (fries && fry) {
            fry(*food, fryRate * dt);
        } else if (fries && food->foodInstance) {
            food->foodInstance->UpdateCookingState(FoodCookingState::Fried, fryRate * dt);
            food->foodInstance->AddFoodEffect(FoodEffect::Warm, warmRate * dt, 0.0f, 20.0f);
        }
        // Its look is on the pan while it lies there untouched, back on the body once a finger
        // takes it or it lies off the pan.
        if (fries && !food->IsLerping() && !food->HasRemapping())
            food->RemapGraphicsFromTo(fryingPanWorldPivot, fryingPanGraphicsPivot);
        else if (!fries && food->HasRemapping()) food->RemapGraphicsFromTo({}, {});
        // A food still gliding to its place would be seen beside the pan on its way in, so it is
        // not checked yet.
        if (!food->IsLerping() && !food->IsLerpingGraphics()) CheckOutOfPan(*food, times.time);
        if (moved && audioController) audioController->MoveFood();
    }
}

// Gives the looks back to the bodies, so that foods leaving this station are no longer drawn by
// the pan's movement.
void FryingPan::OnStationEnd() {
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    for (const auto& food : manager->sceneFoods)
        if (food && food->HasRemapping()) food->RemapGraphicsFromTo({}, {});
}

// Adds to the foods' speeds on the physics step, so the push does not depend on the frame rate.
// With the pan moving at 2 and a step of 0.02 s, the drag adds 0.24 each step, on top of what the
// slope gives.
void FryingPan::FixedTick() {
    if (!_on) return;
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    // Moving the pan drags its foods along; tilting it lets them slide downhill.
    const float h = engine::Time::fixedDeltaTime();
    const float slope = std::sin(glm::radians(_tilt));
    const float push = _panVelocity.x * 6.0f * h + InclinationToSpeed(slope, slopeToSpeed) * h;
    if (std::fabs(push) < 1.0e-6f) return;
    for (auto it = manager->sceneFoods.rbegin(); it != manager->sceneFoods.rend(); ++it) {
        const auto& food = *it;
        if (!food || !food->body || food->IsLerpingGraphics() || food->dragger || !Holds(*food)) continue;
        // A change of speed rather than a force, so the mass plays no part and all foods slide
        // alike.
        food->body->SetVelocity(food->body->velocity() + engine::Vector2(push, 0.0f));
    }
    // The butter gets the same push while it is still a solid pat with a simulated body; once
    // melted it stays out of this.
    if (panButter && panButter->butterPhysics && !panButter->melted() && panButter->butterPhysics->simulated())
        panButter->butterPhysics->SetVelocity(panButter->butterPhysics->velocity() + engine::Vector2(push, 0.0f));
}

} // namespace Maroki

// The beaver's swimming: the surface and dive cycle, the eased swimming height and the pitch.
#include "games/nature/behaviour/BeaverBehaviour.h"

#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/internal/FxCalls.h"
#include "games/nature/behaviour/internal/GroundHelpers.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"

#include "games/nature/base/Ease.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Feldra::Runtime::Nature {

// Moves a swimming beaver through a repeating cycle of surface time and dive. Each SwimUpdate
// eases the height from swimFrom to swimTo, turns the pitch, then counts down the timer of the
// current phase and calls Dive or SwimUp when it runs out. Those two draw the next time and set
// the start, target and duration of the new ease. The sign of timeBellowWater tells the phase,
// positive meaning below. Copying takes the settings but not this running state, which Start sets
// up.
BeaverBehaviour::BeaverBehaviour(const BeaverBehaviour& o)
    : TerrestrialBehaviour(o), TimeBellowWaterInterval(o.TimeBellowWaterInterval),
      TimeOverWaterInterval(o.TimeOverWaterInterval), DiveAnimation(o.DiveAnimation),
      diveAnimationName(o.diveAnimationName), DiveAnimationSpeed(o.DiveAnimationSpeed),
      SwimUpAnimationSpeed(o.SwimUpAnimationSpeed) {}

void BeaverBehaviour::ReadBeaverSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    using namespace AnimalSettings;
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("beaver: the section is not an object");
        return;
    }
    constexpr float kSeconds = 3600;
    ReadRange(section, "TimeBellowWaterInterval", TimeBellowWaterInterval, problems, 0, kSeconds);
    ReadRange(section, "TimeOverWaterInterval", TimeOverWaterInterval, problems, 0, kSeconds);
    ReadString(section, "DiveAnimation", diveAnimationName, problems);
    ReadFloat(section, "DiveAnimationSpeed", DiveAnimationSpeed, problems, 0, 100);
    ReadFloat(section, "SwimUpAnimationSpeed", SwimUpAnimationSpeed, problems, 0, 100);
}

void BeaverBehaviour::Start() {
    TerrestrialBehaviour::Start();
    if (!DiveAnimation && !diveAnimationName.empty()) DiveAnimation = ClipNamed(diveAnimationName);
    if (DiveAnimation) diveAnimationName = NameOf(DiveAnimation);
    timeBellowWater = -1;
    timeOverWater = Ground::Draw(TimeOverWaterInterval);
    // Start and target are equal and currentSwimDuration is still 0, so the ease counts as
    // finished and the surface time runs from the first swimming frame.
    swimFrom = swimTo = movement ? movement->SwimingAltitude : 0.0f;
    targetSwimDepth = engine::Random::Range(0.7f, 1.0f);
    preDiveDuration = DiveAnimation ? 0.5f * DiveAnimation->length() : 0.0f;
}

float BeaverBehaviour::WaterDepthHere() const {
    if (!movement || !natureController) return 0;
    return std::fabs(NatureLib::GetDepth(movement->position.x, movement->position.z) - natureController->WaterLevel);
}

void BeaverBehaviour::SwimUp() {
    timeOverWater = Ground::Draw(TimeOverWaterInterval);
    swimAnimationTime = 0;
    if (!movement) return;
    // swimingAltitude is the present height; SwimingAltitude, with a capital, is the one held at
    // the surface. In water 5 deep, at 0.8 seconds per unit, the ascent takes 4 seconds.
    swimFrom = movement->swimingAltitude;
    swimTo = movement->SwimingAltitude;
    currentSwimDuration = SwimUpAnimationSpeed * WaterDepthHere();
}

void BeaverBehaviour::Dive() {
    timeBellowWater = Ground::Draw(TimeBellowWaterInterval);
    swimAnimationTime = 0;
    targetSwimDepth = engine::Random::Range(0.7f, 1.0f);
    if (!movement) return;
    swimFrom = movement->swimingAltitude;
    swimTo = movement->depth;
    currentSwimDuration = DiveAnimationSpeed * WaterDepthHere();
    Ground::PlayHubEffect(&AudioHub::AnimalSplash, movement->position);
}

float BeaverBehaviour::SwimProgress() const {
    // A descent or ascent of no length (the shore, where ground and water meet) is over at once.
    if (!(currentSwimDuration > 0)) return 1;
    return std::min(swimAnimationTime / currentSwimDuration, 1.0f);
}

// A descent of 60 degrees gives 60 and is cut to 45; a climb of 60 gives 300, is cut to 315 and
// comes out as -45. At 0.4 under the water level half of that remains. A zero displacement is not
// divided by its length and yields 0.
float BeaverBehaviour::PitchFor(engine::Vector3 d, float waterLevel, float swimingAltitude) {
    const float length = glm::length(d);
    d = length > 1e-5f ? d / length : engine::Vector3(0);
    // 360 less the climb angle, in [0, 360): 0 level, towards 90 nose down, towards 270 nose up.
    float p = engine::Mathf::Repeat(360 - std::atan2(d.y, d.z) * engine::Mathf::Rad2Deg, 360);
    if (p > kMaxPitch && p < 360 - kMaxPitch) p = p <= 180 ? kMaxPitch : 360 - kMaxPitch;
    if (p > 180) p -= 360;
    return p * engine::Mathf::Clamp01((waterLevel - swimingAltitude) / 0.8f);
}

void BeaverBehaviour::SwimUpdate() {
    if (!movement) return;
    Movement& m = *movement;
    const float dt = engine::Time::deltaTime();
    // Keeps the speed last set by something else before the swimming speed replaces it; without
    // the test the next frame would overwrite previousSpeed with SwimSpeed.
    if (m.MaxSpeed != m.SwimSpeed) {
        previousSpeed = m.MaxSpeed;
        m.MaxSpeed = m.SwimSpeed;
    }
    // Height: eased from swimFrom to swimTo over the descent or ascent.
    swimAnimationTime += dt;
    const float e = Ease::ExpoEaseOut(SwimProgress(), 0, 1, 1);
    // The step is capped at 10 units a second, 0.2 at a dt of 0.02, so a target that shifts with
    // the bottom cannot make the height jump.
    m.swimingAltitude = engine::Mathf::MoveTowards(m.swimingAltitude, swimFrom + e * (swimTo - swimFrom), 10 * dt);
    // Pitch along the motion below, none at the surface.
    const engine::Vector3 local = trans ? trans->InverseTransformDirection(m.movementVector) : m.movementVector;
    // The clamp stops a frame longer than 0.2 seconds from overshooting the wanted pitch.
    swimAngle = engine::Mathf::LerpAngle(swimAngle, PitchFor(local, m.waterLevel, m.swimingAltitude),
                                         engine::Mathf::Clamp01(5 * dt));
    m.swimingSurfaceRotation = swimAngle;
    if (timeBellowWater > 0) {
        if (e >= 1) {
            timeBellowWater -= dt;
            if (timeBellowWater < 0) {
                SwimUp();
                return;
            }
        }
        // Bubbles at the mouth now and then while below; the dive follows the bottom.
        if (Fx::Shows(*this) && engine::Time::frameCount() % 20 == 10 && effects::Range(0.0f, 1.0f) < kBubbleChance)
            if (const auto& bones = Fx::ActiveBones(*this); bones && bones->MouthBone)
                if (auto bubbles = BubblesEffect::Instance()) bubbles->Fire(bones->MouthBone->position());
        swimTo = std::min((m.depth - m.waterLevel) * targetSwimDepth, m.SwimingAltitude);
    } else {
        // At the surface (also with a surface time of 0 drawn from an empty range, which then runs
        // out at once instead of holding the beaver at the surface for good).
        const float before = timeOverWater;
        if (e >= 1) timeOverWater -= dt;
        if (m.waterLevel - m.depth > kMinDiveDepth) {
            // Holds only in the frame where the timer crosses preDiveDuration, so clip and splash
            // start at most once per surface phase: with a 2 second clip, say from 1.01 to 0.99. A
            // drawn time already shorter than that never crosses it, and the dive comes without
            // the clip.
            if (before > preDiveDuration && timeOverWater <= preDiveDuration) {
                // The splash on the water kSplashDelay after the dive clip starts.
                StartCoroutine(SplashAfter(kSplashDelay));
                PlayAnimation(DiveAnimation, preDiveDuration, true);
            }
            if (timeOverWater < 0) {
                Dive();
                return;
            }
        } else if (timeOverWater < 0) {
            // Too shallow to dive: a new surface time is drawn, so reaching deep water later does
            // not set off a dive at once.
            timeOverWater = Ground::Draw(TimeOverWaterInterval);
            return;
        }
    }
    Fx::WakeTrail(*this);
}

engine::Routine BeaverBehaviour::SplashAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The link is tested after the wait because it may have gone meanwhile; the position is read
    // then too, so the splash appears where the beaver is by now.
    if (!trans) co_return;
    const engine::Vector3 at = trans->position();
    const float level = natureController ? natureController->WaterLevel : (movement ? movement->waterLevel : 0.0f);
    if (auto splash = WaterDiveSplash::Instance()) splash->Fire({at.x, level, at.z}, Fx::Radius(*this));
}

} // namespace Feldra::Runtime::Nature

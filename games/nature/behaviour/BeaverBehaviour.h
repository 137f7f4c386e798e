// BeaverBehaviour: a ground animal that dives. Only its swimming differs: in water it alternates
// between the surface (a drawn surface time, counted once the ascent is over) and a dive towards
// the bottom (a drawn dive time, counted once the descent is over), easing its swimming height
// between them with an exponential ease-out and pitching along its motion below (at most 45
// degrees, none at the surface). In the last preDiveDuration seconds at the surface it plays the
// dive clip and, half a second later, fires the splash at the water level. In water 2 units deep
// or less it never dives. The timers keep their values out of water.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/TerrestrialBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API BeaverBehaviour : public TerrestrialBehaviour {
public:
    // Water this deep or shallower keeps the beaver at the surface.
    static constexpr float kMinDiveDepth = 2;
    // The dive splash comes this long after the dive clip starts.
    static constexpr float kSplashDelay = 0.5f;
    // The largest pitch under water, degrees.
    static constexpr float kMaxPitch = 45;
    // The chance of bubbles at the mouth on each twentieth frame below.
    static constexpr float kBubbleChance = 0.3f;

    BeaverBehaviour() = default;
    BeaverBehaviour(const BeaverBehaviour& other);

    engine::Vector2 TimeBellowWaterInterval{3, 6};
    engine::Vector2 TimeOverWaterInterval{4, 8};
    engine::Ref<engine::AnimationClip> DiveAnimation;
    std::string diveAnimationName;
    // Seconds of descent (ascent) per unit of water depth.
    float DiveAnimationSpeed = 0.5f;
    float SwimUpAnimationSpeed = 0.8f;

    float swimFrom = 0;
    float swimTo = 0;
    float timeOverWater = 0;
    float timeBellowWater = -1;
    float swimAnimationTime = 0;
    float currentSwimDuration = 0;
    float targetSwimDepth = 1;
    float preDiveDuration = 0;
    float swimAngle = 0;

    bool IsDiving() const { return timeBellowWater > 0; }

    // The "beaver" section of the animal's asset (TimeBellowWaterInterval, TimeOverWaterInterval,
    // DiveAnimation by clip name, DiveAnimationSpeed, SwimUpAnimationSpeed), read as
    // ReadTerrestrialSettings reads its own.
    void ReadBeaverSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void Start() override;
    void SwimUpdate() override;

    void SwimUp();
    void Dive();
    // How far through the current descent or ascent: 1 once it is over (and for a zero duration).
    float SwimProgress() const;
    // The pitch for a displacement in the beaver's local frame, at a swimming height under the
    // steering's water level: at most kMaxPitch either way, none at the surface.
    static float PitchFor(engine::Vector3 localDisplacement, float waterLevel, float swimingAltitude);

private:
    // Waits, then fires the dive splash on the water at the beaver.
    engine::Routine SplashAfter(float seconds);
    // The water depth under the beaver: the world's water level over the ground there.
    float WaterDepthHere() const;
};

} // namespace Feldra::Runtime::Nature

// The exploding mushroom (see the header).
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"

#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Gruvio {

// Throws a plant that steps on the mushroom: the size, raised one level for a warm main plant,
// picks a boost, which ExplosionBoost turns into voice, sound, velocity and a pause in gravity.
// The distance test is separate, so the caller checks it before asking for the explosion.
ExplodingMushroom::Boost ExplodingMushroom::BoostFor(Size level) {
    using V = CharacterVoice::VoiceEffect;
    switch (level) {
    case Size::Medium: return {30.0f, 0.2f, static_cast<int>(V::hurtGrunt), "labMushroomExplodes_02", false};
    case Size::Large: return {70.0f, 0.4f, static_cast<int>(V::surprised), "labMushroomExplodes_03", true};
    case Size::Small:
    default: return {20.0f, 0.1f, static_cast<int>(V::jumpGrunt), "labMushroomExplodes_01", false};
    }
}

ExplodingMushroom::Size ExplodingMushroom::BoostLevel(Size size, bool warmMainPlant) {
    if (!warmMainPlant || size == Size::Large) return size;
    return size == Size::Small ? Size::Medium : Size::Large;
}

float ExplodingMushroom::EffectStrength(Size size) {
    // Gives 0 for small, about 0.33 for medium and 0.67 for large.
    return std::clamp(static_cast<float>(static_cast<int>(size)) / 3.0f, 0.0f, 1.0f);
}

bool ExplodingMushroom::CheckForTrigger(engine::Vector3 position) const {
    const engine::Vector3 d = transform()->position() - position;
    // Comparing squares avoids a root; a distance of exactly 1 does not trigger.
    return glm::dot(d, d) < SQR_TRIGGER_DISTANCE;
}

void ExplodingMushroom::ExplosionBoost(const engine::Ref<CharacterPlant>& plant) {
    const bool warm = plant && plant->IsMainPlant() && NurtureEffects::SavedType == NurtureEffectType::Warm;
    const Boost boost = BoostFor(BoostLevel(size, warm));
    const engine::Vector3 at = transform()->position();
    if (plant && plant->characterVoice)
        plant->characterVoice->PlayVoice(static_cast<CharacterVoice::VoiceEffect>(boost.voice), false);
    if (playSound) playSound(boost.sound, at);
    if (playExplosion) playExplosion(at, EffectStrength(size));
    // Without a plant the sound and puff have still played.
    if (!plant) return;
    plant->ForceJumpState(false);
    // Existing motion is doubled before the boost: falling at 5 onto a small mushroom gives -10 +
    // 20, so 10 upward.
    const engine::Vector3 thrown = plant->velocity * 2.0f + engine::Vector3(0.0f, boost.upwardSpeed, 0.0f);
    plant->velocity = thrown;
    // Both velocities get the same value, so the smoothed one does not lag behind the throw.
    plant->smoothVelocity = thrown;
    plant->ignoreGravityTimer = boost.gravityPause;
    plant->jumpState.jumpForce = engine::Vector3(0.0f, 30.0f, 0.0f);
    if (boost.smashCheer) plant->SmashJumpYiey();
}

} // namespace Gruvio

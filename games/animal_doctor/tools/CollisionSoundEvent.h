// CollisionSoundEvent: an impact sound when its object's 2-D body hits something faster than its
// threshold (a bathing toy on the tub's floor, a piece of food knocking on the plate). It plays one
// of its clips, at random, on its object's audio source, when that source is free.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Collision2D;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API CollisionSoundEvent : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> CollisionSounds;
    // The squared relative speed a hit must exceed to sound.
    float collisionSoundThresholdSQR = 100.0f;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Whether a contact at that relative velocity sounds (clips and a free source given).
    bool Sounds(const engine::Vector2& relativeVelocity) const;
};

} // namespace Pawlo

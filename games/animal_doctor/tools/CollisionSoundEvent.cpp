/*
 * Turns the start of a 2-D contact into an impact sound: clips and a free audio source are checked
 * first, then Sounds judges the speed.
 */
#include "games/animal_doctor/tools/CollisionSoundEvent.h"

#include "games/animal_doctor/tools/ToolSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

#include <cmath>

namespace Pawlo {

bool CollisionSoundEvent::Sounds(const engine::Vector2& v) const {
    const float sqr = v.x * v.x + v.y * v.y;
    // Strictly greater: at 100, velocity (6, 8) squares to 100 and stays silent.
    return std::isfinite(sqr) && sqr > collisionSoundThresholdSQR;
}

void CollisionSoundEvent::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (CollisionSounds.empty()) return;
    auto source = GetComponent<engine::AudioSource>();
    if (!source || source->isPlaying()) return;
    if (Sounds(collision.relativeVelocity())) ToolSupport::PlayClip(source, ToolSupport::RandomClip(CollisionSounds));
}

} // namespace Pawlo

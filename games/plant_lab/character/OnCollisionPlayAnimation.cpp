// The clip played on a collision.
#include "games/plant_lab/character/OnCollisionPlayAnimation.h"

#include "engine/anim/Animation.h"

namespace Gruvio {

// Plays one named clip on the target, on a collision's start or a direct call; without a target or
// a clip name it does nothing.
void OnCollisionPlayAnimation::PlayAnimation() {
    if (targetAnimation && !onCollisionAnimation.empty()) targetAnimation->Play(onCollisionAnimation);
}

void OnCollisionPlayAnimation::OnCollisionEnter(const engine::Collision&) { PlayAnimation(); }

void OnCollisionPlayAnimation::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(targetAnimation); }

} // namespace Gruvio

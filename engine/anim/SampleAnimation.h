// SampleAnimation: poses an object tree as a clip shows it at one time, without a clip player or
// an animator: every property the clip's curves reach under the root takes its curve's value at
// that time (a looping clip's time wrapped into its length, a ping-pong clip's folded back), the
// parts of a rotation set together; nothing else changes and no events are sent. Curves whose
// paths reach nothing are skipped. A still pose (a chart snapshot) is made this way.
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// False (nothing posed) without a clip.
ENGINE_ANIM_API bool SampleAnimation(const Ref<AnimationClip>& clip, GameObject& root, float time);

} // namespace engine

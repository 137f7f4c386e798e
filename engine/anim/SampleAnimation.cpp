// One clip written onto a tree at one time, through a pose mixer of its own.
#include "engine/anim/SampleAnimation.h"

#include "engine/anim/internal/PoseMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

bool SampleAnimation(const Ref<AnimationClip>& clip, GameObject& root, float time) {
    if (!clip || !std::isfinite(time)) return false;
    const float length = clip->length();
    if (length > 0) {
        if (clip->wrapMode() == WrapMode::Loop) time = Mathf::Repeat(time, length);
        else if (clip->wrapMode() == WrapMode::PingPong) time = Mathf::PingPong(time, length);
    }
    anim_internal::PoseMixer mixer;
    if (!mixer.Begin(root.transform().get())) return false;
    mixer.Add(clip, time, 1.0f);
    mixer.Write();
    return true;
}

} // namespace engine

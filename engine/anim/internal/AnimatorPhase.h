// AnimatorPhase: steps every enabled Animator once a frame, after the updates, their routines and
// delayed calls and before the late updates (the engine's BeforeLateUpdate hooks). Parameters a
// script sets in Update are taken in the same frame, and a LateUpdate sees this frame's pose and
// state. Animators are stepped in the order they were enabled; one enabled or disabled while the
// others step waits for, or leaves, the next frame's pass. While an animator is enabled the frame
// loop does not idle.
#pragma once

namespace engine {
class Animator;
}

namespace engine::anim_internal {

class AnimatorPhase {
public:
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
};

} // namespace engine::anim_internal

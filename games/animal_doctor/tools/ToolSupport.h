// What the treatment tools share: the timed glide of a pose along a cubic easing, the world point
// under a screen pixel and the pick radius in pixels through the main camera, the sounds (one clip
// at random, a clip after a delay) and the one-time log of a misauthored tool.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/kit/tween/CubicEasing.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Pawlo::ToolSupport {

using Ease = GamesKit::CubicEasing::Kind;

// Moves `moved` from the pose it has when the glide starts to the target pose over `duration`
// seconds, t = min(1, eased elapsed time), one step a frame until t reaches 1 (a duration that
// cannot be divided by ends at once). The target is read each step when `target` is given, else
// the fixed pose. It ends early when the moved object goes.
GAMES_ANIMAL_DOCTOR_API engine::Routine Glide(engine::Ref<engine::Transform> moved,
                                              engine::Ref<engine::Transform> target, engine::Vector3 toPosition,
                                              engine::Quaternion toRotation, Ease ease, float duration);
inline engine::Routine GlideTo(engine::Ref<engine::Transform> moved, engine::Ref<engine::Transform> target, Ease ease,
                               float duration) {
    return Glide(std::move(moved), std::move(target), {}, engine::Quat::identity, ease, duration);
}

// The world point (x, y; z 0) under a screen pixel through the main camera; the point itself
// without a camera.
GAMES_ANIMAL_DOCTOR_API engine::Vector3 ScreenToWorld(engine::Vector2 pixel);
GAMES_ANIMAL_DOCTOR_API engine::Vector2 WorldToScreen(const engine::Vector3& world);
// The world x at the screen's origin (for a camera centred on x = 0, minus half the view's width).
GAMES_ANIMAL_DOCTOR_API float ScreenOriginWorldX();
// The squared pick radius in pixels of `worldSize` world units at `depth` (0 without a camera).
GAMES_ANIMAL_DOCTOR_API float PickRadiusSqr(float worldSize, float depth);

// One clip of the list, uniformly at random; null for an empty list.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AudioClip> RandomClip(
    const std::vector<engine::Ref<engine::AudioClip>>& clips);
// Sets the source's clip and plays it (after `delay` seconds when above 0); nothing without a
// source or a clip.
GAMES_ANIMAL_DOCTOR_API void PlayClip(const engine::Ref<engine::AudioSource>& source,
                                      const engine::Ref<engine::AudioClip>& clip, float delay = 0.0f);
// The first audio source on the object or its children; one is added when `add` and none is found.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AudioSource> FindAudio(engine::Component& owner, bool add);

// Logs `message` as an error the first time `logged` is false, and sets it.
GAMES_ANIMAL_DOCTOR_API void LogOnce(bool& logged, const std::string& message);

} // namespace Pawlo::ToolSupport

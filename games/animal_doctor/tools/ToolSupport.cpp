// The treatment tools' shared glide, camera conversions and sounds (ToolSupport.h).
#include "games/animal_doctor/tools/ToolSupport.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo::ToolSupport {

// Runs as a coroutine that blends from the pose read once at the start, so whatever else moves the
// object meanwhile is overwritten at the next step. The blend is linear in position and spherical
// in rotation, both driven by the same eased value.
engine::Routine Glide(engine::Ref<engine::Transform> moved, engine::Ref<engine::Transform> target,
                      engine::Vector3 toPosition, engine::Quaternion toRotation, Ease ease, float duration) {
    if (!moved) co_return;
    const engine::Vector3 fromPosition = moved->position();
    const engine::Quaternion fromRotation = moved->rotation();
    const float startTime = engine::Time::time();
    float t = 0.0f;
    do {
        // The object can be destroyed between frames, so it is checked after each wait.
        if (!moved) co_return;
        t = GamesKit::CubicEasing::Progress(ease, engine::Time::time() - startTime, duration);
        // Rereading follows a moving target; if the target goes, the last pose read remains the
        // goal.
        if (target) {
            toPosition = target->position();
            toRotation = target->rotation();
        }
        const float at = engine::Mathf::Clamp01(t);
        moved->SetPositionAndRotation(fromPosition + (toPosition - fromPosition) * at,
                                      glm::slerp(fromRotation, toRotation, at));
        // No wait after the last step, so the awaiting routine goes on without an extra frame.
        if (t < 1.0f) co_await engine::NextFrame();
    } while (t < 1.0f);
}

engine::Vector3 ScreenToWorld(engine::Vector2 pixel) {
    auto cam = engine::Camera::main();
    if (!cam) return {pixel.x, pixel.y, 0.0f};
    const engine::Vector3 w = cam->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    return {w.x, w.y, 0.0f};
}

// Without a camera x and y pass through unchanged, as in ScreenToWorld, so the two still undo each
// other.
engine::Vector2 WorldToScreen(const engine::Vector3& world) {
    auto cam = engine::Camera::main();
    if (!cam) return {world.x, world.y};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

float ScreenOriginWorldX() { return ScreenToWorld({0.0f, 0.0f}).x; }

// Squared so that callers can compare it with a squared distance and skip the root. Depth is
// passed on only for a perspective camera; an orthographic one shows a size alike at any distance.
float PickRadiusSqr(float worldSize, float depth) {
    auto cam = engine::Camera::main();
    const float px = Touchable_Abstract::ScreenSizeOf(cam.get(), worldSize, cam && !cam->orthographic() ? depth : 0.0f);
    return px * px;
}

engine::Ref<engine::AudioClip> RandomClip(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (clips.empty()) return {};
    // The clamp keeps the index inside the list whatever Range returns: 0 to 2 for three clips.
    const int i =
        std::clamp(engine::Random::Range(0, static_cast<int>(clips.size())), 0, static_cast<int>(clips.size()) - 1);
    return clips[static_cast<size_t>(i)];
}

void PlayClip(const engine::Ref<engine::AudioSource>& source, const engine::Ref<engine::AudioClip>& clip, float delay) {
    if (!source || !clip) return;
    // The clip is set even on an inactive source, which is then left unplayed.
    source->SetClip(clip);
    if (!source->isActiveAndEnabled()) return;
    if (delay > 0.0f) source->PlayDelayed(delay);
    else source->Play();
}

engine::Ref<engine::AudioSource> FindAudio(engine::Component& owner, bool add) {
    if (auto found = owner.GetComponentInChildren<engine::AudioSource>(true)) return found;
    if (!add) return {};
    auto go = owner.gameObject();
    return go ? go->AddComponent<engine::AudioSource>() : engine::Ref<engine::AudioSource>{};
}

// The flag belongs to the caller, so the limit is per flag and not per message.
void LogOnce(bool& logged, const std::string& message) {
    if (logged) return;
    logged = true;
    engine::Debug::LogError(message);
}

} // namespace Pawlo::ToolSupport

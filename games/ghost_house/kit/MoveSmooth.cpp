/*
 * Moves an object by easing it towards a stored target, and derives tilt, sound and scale by small
 * per-step changes. TryMove and ForceMovePos only set target and speed; the object travels when
 * MoveLoop is called, which then reports the step through its callbacks. ForcePosition skips the
 * easing and places object and target together. The tilt and the sound work from a movement
 * difference passed to them, so they hold no link to the mover themselves.
 */
#include "games/ghost_house/kit/MoveSmooth.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Wispen {

MoveSmooth::MoveSmooth(engine::Transform* transform, float moveSpeed, float closeEnough, float onHoldOffsetMax,
                       float onHoldOffsetMin, bool limitBounds)
    : myTransform(transform), moveSpeed(moveSpeed), closeEnough(closeEnough), onHoldOffsetMax(onHoldOffsetMax),
      onHoldOffsetMin(onHoldOffsetMin), limitBounds(limitBounds) {
    // The bounds are the corners of the view at construction. Later zooming or vertical camera
    // movement does not change them; TryMove adds only the sideways pan.
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 1});
        minX = a.x;
        minY = screenBottom = a.y;
        maxX = b.x;
        maxY = screenTop = b.y;
        boundsCameraX = cam->transform()->position().x;
    }
    // A screen that reports no dpi counts as 160. The quotient is the share of the screen height
    // that one inch takes: 320 dpi on 1600 pixels gives 0.2.
    float dpi = engine::Screen::dpi();
    if (dpi == 0) dpi = 160;
    const int h = engine::Screen::height();
    dpiOffSet = h > 0 ? dpi / static_cast<float>(h) : 0;
    // Starting with the object's own position as target keeps MoveLoop from pulling it to the
    // origin before the first touch.
    if (myTransform) moveToPos = myTransform->position();
}

// Blends from onHoldOffsetMax at the top of the view to onHoldOffsetMin at the bottom, by the
// object's present height rather than the finger's. With dpiOffSet 0.2, camera size 5 and a
// blended offset of 2, the lift is 0.2 * 2 * 5 * 0.5 = 1 world unit.
float MoveSmooth::GetScreenAndHeightRelativeOffset() const {
    const float span = screenTop - screenBottom;
    const float y = myTransform->position().y;
    const float h = span != 0 ? std::clamp((screenTop - y) / span, 0.0f, 1.0f) : 0.0f;
    auto cam = engine::Camera::main();
    const float size = cam ? cam->orthographicSize() : 0.0f;
    return dpiOffSet * (onHoldOffsetMax + (onHoldOffsetMin - onHoldOffsetMax) * h) * size * 0.5f;
}

// False means the target and speed were left as they were. An accepted touch also ends a special
// speed set by ForceMovePos.
bool MoveSmooth::TryMove(const VirtualTouch::VTouchPtr& touch) {
    if (!movementAllowed) return false;
    auto cam = engine::Camera::main();
    if (!touch || !cam) return false;
    moveSpeedDynamic = moveSpeed;
    engine::Vector3 p = cam->ScreenToWorldPoint(touch->position);
    // The lift comes before the clamp, so the bounds hold for the final target, not for the
    // finger.
    p.y += GetScreenAndHeightRelativeOffset();
    if (limitBounds) {
        // With side bounds -8 to 8 and a camera moved 3 to the right, the target may lie from -5
        // to 11.
        const float pan = cam->transform()->position().x - boundsCameraX;
        p.x = std::clamp(p.x, minX + pan, maxX + pan);
        p.y = std::clamp(p.y, minY, maxY);
    }
    const engine::Vector3 at = myTransform->position();
    moveToPos = {p.x, p.y, at.z};
    // The direction is tracked only while a delegate is set, and it is called on a change only. A
    // target straight above or below keeps the last direction.
    if (ChangedHorizontalDirectionDelegate) {
        if (p.x > at.x && horizontalDirection == HorizontalDirection::LEFT) {
            horizontalDirection = HorizontalDirection::RIGHT;
            ChangedHorizontalDirectionDelegate(horizontalDirection);
        } else if (p.x < at.x && horizontalDirection == HorizontalDirection::RIGHT) {
            horizontalDirection = HorizontalDirection::LEFT;
            ChangedHorizontalDirectionDelegate(horizontalDirection);
        }
    }
    return true;
}

// Ignores movementAllowed and the bounds. A newSpeed of zero or less selects the normal speed.
void MoveSmooth::ForceMovePos(engine::Vector3 position, float newSpeed) {
    moveSpeedDynamic = newSpeed > 0 ? newSpeed : moveSpeed;
    moveToPos = {position.x, position.y, myTransform->position().z};
}

void MoveSmooth::ForcePosition(engine::Vector3 position) {
    const float z = myTransform->position().z;
    // The target moves too, or the next MoveLoop would draw the object back to the old one.
    moveToPos = {position.x, position.y, z};
    myTransform->SetPosition(moveToPos);
}

void MoveSmooth::MoveLoop(float stepTime) {
    // At speed 5 and a step of 0.02 this is 0.1, so 10 units of distance become 9, then 8.1. The
    // upper limit of 1 stops a long step from overshooting.
    const float k = std::clamp(stepTime * moveSpeedDynamic, 0.0f, 1.0f);
    const engine::Vector3 previous = myTransform->position();
    const engine::Vector3 next = previous + (moveToPos - previous) * k;
    myTransform->SetPosition(next);
    // The difference is old minus new, so a move to the right gives a negative x. The position is
    // read afresh after each callback because a callback may move the object.
    if (OnMovedDelta) OnMovedDelta(previous - myTransform->position());
    if (OnMovedToPos) OnMovedToPos(myTransform->position());
    const engine::Vector3 now = myTransform->position();
    const float dx = now.x - moveToPos.x, dy = now.y - moveToPos.y;
    // This fires on every step that ends within closeEnough, not just on arrival.
    if (std::sqrt(dx * dx + dy * dy) < closeEnough && OnDestinationKindOfReached) OnDestinationKindOfReached();
}

void TiltFromMove::TiltSmooth(engine::Vector3 moveDiff) {
    if (forceTilt) return;
    const float v = moveDiff.x * tiltMultiplier;
    // The size is limited and the sign put back: with multiplier 100 and limit 40, a difference of
    // -0.6 gives -40 instead of -60.
    endAngle = std::copysign(std::min(std::abs(v), tiltMax), v);
}

void TiltFromMove::TiltStep(float frameTime) {
    prevDiff += (endAngle - prevDiff) * std::clamp(frameTime * tiltSpeed, 0.0f, 1.0f);
    if (myTransform) myTransform->SetRotation(engine::Quat::Euler(engine::Vector3(0, 0, prevDiff)));
}

MovementSound::MovementSound(engine::Transform*, float soundChangeSpeed, float volumeMultiplier,
                             engine::Vector2 volumeRange, engine::Vector2 pitchRange, float moveMultiplier,
                             engine::AudioSource* source)
    : soundChangeSpeed(soundChangeSpeed), volumeMultiplier(volumeMultiplier), volumeRange(volumeRange),
      pitchRange(pitchRange), moveMultiplier(moveMultiplier), moveAudioSource(source) {
    // The loop plays from the start and is never restarted here; MoveSound only alters its pitch
    // and volume.
    if (moveAudioSource) {
        moveAudioSource->SetLoop(true);
        moveAudioSource->Play();
    }
}

void MovementSound::MoveSound(engine::Vector3 moveDiff, float stepTime) {
    if (!moveAudioSource) return;
    const float m = std::abs(moveDiff.x) * moveMultiplier;
    targetVolume = m * volumeMultiplier;
    targetPitch = m * pitchMultiplier;
    const float most = soundChangeSpeed * stepTime;
    // Steps towards the target by at most `most`: at 2 per second and a step of 0.02, 0.5 heading
    // for 1 becomes 0.54. The range is applied after the step, so a still object settles at the
    // range's edge if zero lies outside it.
    auto toward = [most](float from, float to) { return from + std::clamp(to - from, -most, most); };
    moveAudioSource->SetPitch(std::clamp(toward(moveAudioSource->pitch(), targetPitch), pitchRange.x, pitchRange.y));
    moveAudioSource->SetVolume(
        std::clamp(toward(moveAudioSource->volume(), targetVolume), volumeRange.x, volumeRange.y));
}

ScaleOnTouch::ScaleOnTouch(engine::Transform* transform, float scaleTime)
    : myTransform(transform), goalScale(transform ? transform->localScale() : engine::Vector3(1)),
      scaleTime(scaleTime) {}

void ScaleOnTouch::ScaleLoop(float stepTime) {
    const float k = std::clamp(stepTime * scaleTime, 0.0f, 1.0f);
    const engine::Vector3 s = myTransform->localScale();
    myTransform->SetLocalScale(s + (goalScale - s) * k);
}

void MoveToTransform::MoveToTransformOfName(const std::string& name) {
    if (auto go = engine::GameObject::Find(name)) MoveIt(go->transform()->position());
}

void MoveToTransform::MoveToGivenTransform(const engine::Transform& t) { MoveIt(t.position()); }

void MoveToTransform::MoveIt(engine::Vector3 position) {
    // The mover keeps the object's own z and resets its target; without one the given z is taken
    // as well.
    if (moveSmooth) moveSmooth->ForcePosition(position);
    else myTransform->SetPosition(position);
}

} // namespace Wispen

// The height wheel: vertical finger movement over it into the character's asked height, with a
// little give at both ends; let go, it spins on and settles on a whole height.
#include "games/inventions/controls/HUDScrollWheel.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::HUDModules {

namespace {
// How far, in blocks, a free spin may run past 0 or maxHeight.
constexpr float kOvershoot = 0.2f;
// In blocks per Update, not per second: below this the spin ends and settling begins.
constexpr float kSettleSpeed = 0.03f;
constexpr float kDegreesPerBlock = -45.0f;
} // namespace

float HUDScrollWheel::MaxHeight() const {
    return _targetCharacter ? static_cast<float>(_targetCharacter->maxHeight) : 0.0f;
}

// Measured in the control's own space, so its on-screen scale drops out and one local unit of
// finger travel is one block.
std::optional<float> HUDScrollWheel::FingerY(const engine::Vector2& fingerPos) const {
    std::optional<engine::Vector3> point = FingerPoint(fingerPos);
    if (!point) return std::nullopt;
    return transform()->InverseTransformPoint(*point).y;
}

// Takes over the character's height first; otherwise the first Update would write the wheel's
// initial 0 into it.
void HUDScrollWheel::Start() {
    if (_targetCharacter) height = _targetCharacter->height;
    TurnModel();
}

void HUDScrollWheel::FingerDown(int, const engine::Vector2& fingerPos) {
    if (_targetCharacter) _targetCharacter->draggingScrollWheel = true;
    isDragging = true;
    // Movement counts from where the finger landed, and clearing the speed stops a wheel that is
    // still spinning.
    lasty = FingerY(fingerPos).value_or(lasty);
    speed = 0.0f;
}

void HUDScrollWheel::FingerUp(int, const engine::Vector2&, float) {
    if (_targetCharacter) _targetCharacter->draggingScrollWheel = false;
    isDragging = false;
}

void HUDScrollWheel::FingerMove(int, const engine::Vector2& fingerPos) {
    if (isDisabled) return;
    std::optional<float> y = FingerY(fingerPos);
    if (!y) return;
    float dy = *y - lasty;
    // From rest the speed takes the whole step at once; later steps are blended in. This precedes
    // ChangeBy, which may clear the speed at an end.
    if (speed == 0.0f) speed = dy;
    speed = engine::Mathf::Lerp(speed, dy, 100.0f * engine::Time::deltaTime());
    ChangeBy(dy);
    lasty = *y;
}

// Shrinks a step that would cross an end by twice the overshoot. With maxHeight 5 and height 4.9,
// a step of 0.3 overshoots by 0.2, is cut to 0.6 of itself (0.18) and ends at 5.08. From an
// overshoot of 0.5 on, nothing of the step is left.
void HUDScrollWheel::ChangeBy(float dy) {
    float maxHeight = MaxHeight();
    if (dy > 0.0f && height + dy > maxHeight) {
        float overshoot = height + dy - maxHeight;
        dy *= 1.0f - std::min(1.0f, 2.0f * overshoot);
        speed = 0.0f;
    } else if (dy < 0.0f && height + dy < 0.0f) {
        float overshoot = std::fabs(height + dy);
        dy *= 1.0f - std::min(1.0f, 2.0f * overshoot);
        speed = 0.0f;
    }
    height += dy;
    TurnModel();
}

// At a limit the speed is braked rather than cleared, so the wheel stays pressed there until
// Update finds it slow enough to settle back.
void HUDScrollWheel::SetWithLimits(float value) {
    float maxHeight = MaxHeight();
    float dt = engine::Time::deltaTime();
    if (value > maxHeight + kOvershoot) {
        value = maxHeight + kOvershoot;
        speed = engine::Mathf::Lerp(speed, 0.0f, 45.0f * dt);
    } else if (value < -kOvershoot) {
        value = -kOvershoot;
        speed = engine::Mathf::Lerp(speed, 0.0f, 45.0f * dt);
    }
    height = value;
}

void HUDScrollWheel::Update() {
    if (_targetCharacter) _targetCharacter->height = height;
    float dt = engine::Time::deltaTime();
    if (!isDragging) {
        if (std::fabs(speed) < kSettleSpeed) {
            // Halves go to the even height (2.5 settles on 2).
            float whole = engine::Mathf::Clamp(std::nearbyint(height), 0.0f, MaxHeight());
            // Clamping the goal brings an overshot wheel back to the end. At 0.02 s a frame a
            // tenth of the gap closes, so 2.4 moves to 2.36.
            height = engine::Mathf::Lerp(height, whole, 5.0f * dt);
        } else {
            SetWithLimits(height + speed);
            speed = engine::Mathf::Lerp(speed, 0.0f, 5.0f * dt);
        }
    }
    TurnModel();
}

void HUDScrollWheel::TurnModel() {
    if (wheelModel) wheelModel->transform()->SetLocalRotation(engine::Quat::Euler(kDegreesPerBlock * height, 0.0f, 0.0f));
}

} // namespace Tinkra::Scripts::HUDModules

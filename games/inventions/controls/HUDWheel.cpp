// The steering wheel: the finger's turn around the wheel, limited to maxAngle, becomes the
// character's steering angle and side; let go, the wheel turns back to straight.
#include "games/inventions/controls/HUDWheel.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/internal/ControlMath.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tinkra::Scripts::HUDModules {

namespace {
// Added on each Update with the wheel turned to a side.
constexpr float kTurnCredit = 3.0f;
}

float HUDWheel::ZAngle() const { return internal::Degrees360(m_Z); }

// ZAngle reads m_Z and not the transform, so every turn has to go through here to keep the two in
// step.
void HUDWheel::SetZ(float z) {
    m_Z = z;
    transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, z));
}

// Makes the grab point count as straight, wherever on the wheel it is: FingerMove then gets
// exactly 360 until the finger turns.
void HUDWheel::FingerDown(int, const engine::Vector2& fingerPos) {
    if (std::optional<float> a = FingerAngle(fingerPos)) offset = *a - 90.0f;
    isDragging = true;
}

void HUDWheel::FingerMove(int, const engine::Vector2& fingerPos) {
    if (isDisabled) return;
    std::optional<float> finger = FingerAngle(fingerPos);
    if (!finger) return;
    // Grabbed at 30 degrees, offset is -60; at 42 the sum is 372, within 345 to 375 for a maxAngle
    // of 15. Negated, it reads as 348 in ZAngle, a wheelAngle of -12 and direction 1.
    float a = engine::Mathf::Clamp(*finger + 270.0f - offset, 360.0f - maxAngle, 360.0f + maxAngle);
    SetZ(-a);
}

void HUDWheel::FingerUp(int, const engine::Vector2&, float) {
    isDragging = false;
    // The index counts ten-degree steps as of the last Update; 2 to 34 means from 20 to just under
    // 350, so a wheel let go near straight is silent.
    if (currentAngleIndex >= 2 && currentAngleIndex <= 34) PlaySound("wheelRelease");
}

void HUDWheel::Update() {
    if (!_targetCharacter) return;
    // A hidden wheel is held straight on every frame, so it comes back without an old turn.
    if (isDisabled) {
        _targetCharacter->wheelDirection = 0;
        _targetCharacter->wheelAngle = 0.0f;
        SetZ(0.0f);
        return;
    }
    float z = ZAngle();
    _targetCharacter->wheelAngle = z > 180.0f ? z - 360.0f : z;
    int direction = 0;
    if (z > 10.0f && z < 200.0f) direction = 2;
    else if (z > 270.0f && z < 350.0f) direction = 1;
    _targetCharacter->wheelDirection = direction;
    if (direction != 0) timeOfUsage += kTurnCredit;
    int index = static_cast<int>(std::floor(z / 10.0f));
    if (index != currentAngleIndex && isDragging) PlaySound("rotateWheel");
    currentAngleIndex = index;
    // Works on the signed angle so the wheel takes the short way back: 348 is treated as -12 and
    // rises to 0. The character was written above and sees this step on the next Update.
    if (z != 0.0f && !isDragging) {
        float signedZ = z > 180.0f ? z - 360.0f : z;
        SetZ(engine::Mathf::MoveTowards(signedZ, 0.0f, kReturnDegreesPerSecond * engine::Time::smoothDeltaTime()));
    }
}

// Clears the steering Update last wrote, which would otherwise stay on the character after the
// control is switched off.
void HUDWheel::OnDisable() {
    if (!_targetCharacter) return;
    _targetCharacter->wheelDirection = 0;
    _targetCharacter->wheelAngle = 0.0f;
}

} // namespace Tinkra::Scripts::HUDModules

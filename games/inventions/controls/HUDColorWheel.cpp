// The colour wheel control: spun by a finger, it turns on freely after the finger lets go; each
// frame the colour under its pointer goes to the character and the world.
#include "games/inventions/controls/HUDColorWheel.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/internal/ControlMath.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tinkra::Scripts::HUDModules {

namespace {
constexpr float kRestingSpin = 0.05f;
} // namespace

int HUDColorWheel::ColorIndexFor(float z, int colorCount) {
    if (colorCount <= 0) return 0;
    int k = static_cast<int>(z) - 90;
    if (k < 0) k += 360;
    return k / (360 / colorCount);
}

float HUDColorWheel::ZAngle() const { return internal::Degrees360(m_Z); }

void HUDColorWheel::SetZ(float z) {
    m_Z = z;
    transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, z));
}

int HUDColorWheel::ColorCount() const {
    auto world = Map::World::Instance();
    return world ? world->colorCount : 0;
}

void HUDColorWheel::Start() {
    auto world = Map::World::Instance();
    int count = ColorCount();
    float z = 90.0f;
    if (world && count > 0) z += static_cast<float>(world->currentColor()) * 360.0f / static_cast<float>(count);
    SetZ(z);
    lastAngle = z;
    if (count > 0) currentAngleIndex = static_cast<int>(std::floor(ZAngle() / (360.0f / static_cast<float>(count))));
}

void HUDColorWheel::FingerDown(int, const engine::Vector2& fingerPos) {
    isDragging = true;
    lastAngle = FingerAngle(fingerPos).value_or(lastAngle);
    spinSpeed = 0.0f;
}

void HUDColorWheel::FingerUp(int, const engine::Vector2&, float) { isDragging = false; }

void HUDColorWheel::FingerMove(int, const engine::Vector2& fingerPos) {
    std::optional<float> a = FingerAngle(fingerPos);
    if (!a) return;
    // The finger's angle jumps by 360 where it crosses the wheel's left side; the turn is the
    // short way round, so that such a crossing does not fling the wheel.
    float turn = engine::Mathf::DeltaAngle(lastAngle, *a);
    SetZ(m_Z + turn);
    spinSpeed = 0.1f * turn + 0.9f * spinSpeed;
    lastAngle = *a;
}

void HUDColorWheel::Update() {
    int count = ColorCount();
    float z = ZAngle();
    if (count > 0) {
        int color = ColorIndexFor(z, count);
        if (_targetCharacter) _targetCharacter->blockColor = color;
        if (auto world = Map::World::Instance()) world->SetCurrentColor(color);
    }
    if (!_targetCharacter) return;
    if (count > 0) {
        int segment = static_cast<int>(std::floor(z / (360.0f / static_cast<float>(count))));
        if (segment != currentAngleIndex) PlaySound("colorwheelSpin", 0.6f + 0.1f * static_cast<float>(segment));
        currentAngleIndex = segment;
    }
    spinTime += engine::Time::deltaTime();
    if (std::fabs(lastSpinSpeed) >= kRestingSpin && spinTime > 1.0f && std::fabs(spinSpeed) < kRestingSpin)
        PlaySound("colorwheelWin");
    lastSpinSpeed = spinSpeed;
    if (isDragging) {
        spinTime = 0.0f;
        return;
    }
    if (std::fabs(spinSpeed) < kRestingSpin) spinTime = 0.0f;
    if (std::fabs(spinSpeed) < 1.5f) spinSpeed *= 0.95f;
    if (std::fabs(spinSpeed) < 0.35f) {
        spinSpeed = 0.0f;
        return;
    }
    SetZ(m_Z + spinSpeed);
    spinSpeed *= 0.99f;
}

} // namespace Tinkra::Scripts::HUDModules

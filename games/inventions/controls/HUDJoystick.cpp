// The joystick: the stick follows the finger up to its rim; beyond the dead zone it drives the
// character along its direction, and it springs back once let go.
#include "games/inventions/controls/HUDJoystick.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::HUDModules {

bool HUDJoystick::acceptTouch(const engine::Vector2& fingerPos) {
    isDragging = HitsCollider(stick, fingerPos);
    return isDragging;
}

void HUDJoystick::FingerMove(int, const engine::Vector2& fingerPos) {
    std::optional<engine::Vector3> p = FingerPoint(fingerPos);
    if (!p) return;
    engine::Vector3 c = transform()->position();
    angle = std::atan2(p->y - c.y, p->x - c.x);
    distance = std::min(glm::length(engine::Vector2(p->x - c.x, p->y - c.y)), kMaxDistance);
    PlaceStick();
}

void HUDJoystick::FingerUp(int, const engine::Vector2&, float) { isDragging = false; }

void HUDJoystick::Update() {
    float drive = 0.0f;
    if (distance >= kDeadZone) {
        drive = distance - kDeadZone;
        if (_targetCharacter) _targetCharacter->wheelAngle = angle;
    }
    if (_targetCharacter) _targetCharacter->ballRotationSpeed = drive * engine::Vector2(std::cos(angle), std::sin(angle));
    if (!isDragging) {
        distance = engine::Mathf::Lerp(distance, 0.0f, 20.0f * engine::Time::smoothDeltaTime());
        PlaceStick();
    }
}

void HUDJoystick::PlaceStick() {
    if (stick) stick->transform()->SetLocalPosition(distance * engine::Vector3(std::cos(angle), std::sin(angle), 0.0f));
}

} // namespace Tinkra::Scripts::HUDModules

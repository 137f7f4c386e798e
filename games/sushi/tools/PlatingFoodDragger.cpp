// Holding a plating food over the plate (PlatingFoodDragger.h).
#include "games/sushi/tools/PlatingFoodDragger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

void PlatingFoodDragger::Grab(PlatingFood& food, const STTouch& touch, const Frame& frame, bool toFinger) {
    _food = food.gameObject() ? food.gameObject()->GetComponent<PlatingFood>() : nullptr;
    _touch = &touch;
    _frame = frame;
    _initTouchToFoodDelta = {0.0f, 0.0f};
    _target = food.transform() ? food.transform()->position() : engine::Vector3(0.0f);
    _planePoint = _target;
    if (frame.camera && !toFinger) {
        // Where on the food the finger came down is kept: the food does not jump to the finger.
        const engine::Vector3 screen = frame.camera->WorldToScreenPoint(_target);
        if (std::isfinite(screen.x) && std::isfinite(screen.y))
            _initTouchToFoodDelta = engine::Vector2(screen.x, screen.y) - touch.Position;
    }
    if (!TouchToPos(touch, _foodTouchPos)) _foodTouchPos = _target;
}

void PlatingFoodDragger::Release() {
    _food = nullptr;
    _touch = nullptr;
}

bool PlatingFoodDragger::TouchToPos(const STTouch& touch, engine::Vector3& out) const {
    if (!_frame.camera) return false;
    const engine::Vector2 at = touch.Position + _initTouchToFoodDelta;
    const engine::Ray ray = _frame.camera->ScreenPointToRay({at.x, at.y, 0.0f});
    // The finger meets the station's upright plane through the food where it was taken up ...
    const float length = glm::length(_frame.planeNormal);
    const engine::Vector3 n =
        std::isfinite(length) && length > 1e-5f ? _frame.planeNormal / length : engine::Vector3(0.0f, 0.0f, 1.0f);
    const float d = glm::dot(n, ray.direction);
    if (std::fabs(d) < 1e-5f) return false;
    const float t = glm::dot(_planePoint - ray.origin, n) / d;
    if (!std::isfinite(t) || t < 0.0f) return false;
    const engine::Vector3 offset = ray.origin + ray.direction * t - _planePoint;
    // ... and that plane is laid flat about the world's right: what lies above the place it was
    // taken up lies as far behind it, away from the view.
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::Vector3 back(n.x, 0.0f, n.z);
    if (glm::length(back) < 1e-5f) return false;
    back = glm::normalize(back);
    const engine::Transform* eye = _frame.camera->transform().get();
    if (eye && glm::dot(back, eye->forward()) < 0.0f) back = -back;
    const float rise = glm::dot(offset, up);
    const engine::Vector3 across = offset - up * rise - n * glm::dot(offset, n);
    out = _planePoint + across + back * rise;
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

engine::Vector3 PlatingFoodDragger::ClampPos(engine::Vector3 position) const {
    if (!_frame.grid) return position;
    const engine::Vector3 g = _frame.grid->position();
    engine::Vector3 offset = position - g;
    engine::Vector2 flat(offset.x, offset.z);
    const float length = glm::length(flat);
    if (length > kMaxHorizontalReach) flat *= kMaxHorizontalReach / length;
    const float low = std::min(_frame.minHeight, _frame.maxHeight);
    offset = {flat.x, std::clamp(offset.y, low, _frame.maxHeight), flat.y};
    return g + offset;
}

void PlatingFoodDragger::Step(const STTouch& touch, float groundHeight, bool rotating, float dt) {
    auto t = _food ? _food->transform() : nullptr;
    if (!t || &touch != _touch) return;
    if (rotating) {
        // The holding finger's drift is taken into the offset: the food stays while it turns.
        _initTouchToFoodDelta += touch.PrevPosition - touch.Position;
    } else {
        engine::Vector3 at;
        if (TouchToPos(touch, at)) _foodTouchPos = at;
    }
    const float planeY = _frame.grid ? _frame.grid->position().y : _foodTouchPos.y;
    const float clearance = std::isfinite(groundHeight) ? groundHeight - planeY : 0.0f;
    const float grounding = clearance + kGroundClearance + _food->BottomOffset();
    _target = ClampPos({_foodTouchPos.x, planeY + grounding, _foodTouchPos.z});
    t->SetPosition(glm::mix(t->position(), _target, std::clamp(10.0f * dt, 0.0f, 1.0f)));
}

} // namespace Maroki

// CBArea: a named touch or collision area of a ghost-house object: a circle or a box placed
// relative to its object's position in the world's x-y plane (z and the object's scale play no
// part). Touch parsers test touches against areas, containers find them by name, and doors, hot
// spots, food, lures and the depth handler test them against each other.
//
// Edges belong to the area: a point on a box edge or on the circle is inside, and boxes that
// only share an edge overlap. Circles overlap when their centres are no farther apart than the
// sum of the radii, and one lies completely inside another when its far edge stays strictly
// within the other. An area of type None contains nothing and overlaps nothing; its edge points
// are its object's position.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Wispen {

struct Rectangle {
    engine::Vector2 blPos{-0.5f, -0.5f};
    engine::Vector2 size{1.0f, 1.0f};
    Rectangle() = default;
    Rectangle(float x, float y, float w, float h) : blPos(x, y), size(w, h) {}
    engine::Vector2 center() const { return blPos + size * 0.5f; }
    bool Contains(float x, float y) const {
        return x >= blPos.x && x <= blPos.x + size.x && y >= blPos.y && y <= blPos.y + size.y;
    }
};

struct Circle {
    engine::Vector2 center{0.0f, 0.0f};
    float radius = 0.5f;
    float radiusSquared = 0.25f;
    Circle() = default;
    Circle(float x, float y, float r) : center(x, y), radius(r), radiusSquared(r * r) {}
    float GetDistSqr(float x, float y) const {
        const float dx = x - center.x, dy = y - center.y;
        return dx * dx + dy * dy;
    }
    bool Contains(float x, float y) const { return GetDistSqr(x, y) <= radiusSquared; }
};

class GAMES_GHOST_HOUSE_API CBArea : public engine::Component {
public:
    enum class AreaTestType { None = 0, Radius = 1, Box = 2 };

    Rectangle boxTestRect;
    Circle radiusTestCircle;
    engine::Color areaColor{0, 0.5f, 1, 0.3f};
    std::string areaName = "CBArea";
    bool graphicEditingEnabled = true;
    AreaTestType TestType = AreaTestType::Radius;
    engine::Transform* myTransform = nullptr;

    void Awake() override;

    bool Contains(float x, float y, float z = 0) const;
    bool Overlaps(const CBArea& other) const;
    bool OverlapsCompletely(const CBArea& other) const;
    engine::Vector2 GetTop() const;
    engine::Vector2 GetLeft() const;
    engine::Vector2 GetRight() const;
    engine::Vector2 GetCenter() const;

    // Sets up a box (bottom-left corner and size relative to the object) or a circle.
    void SetBox(float x, float y, float w, float h) {
        TestType = AreaTestType::Box;
        boxTestRect = Rectangle(x, y, w, h);
    }
    void SetCircle(float x, float y, float r) {
        TestType = AreaTestType::Radius;
        radiusTestCircle = Circle(x, y, r);
    }

    // World-space box edges (left, right, bottom, top) and circle centre.
    float L() const;
    float R() const;
    float B() const;
    float T() const;
    engine::Vector2 C() const;

private:
    engine::Vector2 Position() const;
};

} // namespace Wispen

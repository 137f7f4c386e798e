// A raised spot the roll's bending pushes up under the sheet, and the turning sense of a roll.
#pragma once

#include "engine/core/Math.h"

namespace Maroki {

enum class RollingDirection { None = 0, Clockwise = 1, CouterClockwise = -1 };

struct RollingBuldge {
    engine::Vector3 projectedPos{0.0f};
    float height = 0.0f;
    float width = 0.0f;
    float dropOff = 0.0f;

    RollingBuldge() = default;
    RollingBuldge(const engine::Vector3& pos, float h, float w, float d)
        : projectedPos(pos), height(h), width(w), dropOff(d) {}
    engine::Vector3 info() const { return {height, width, dropOff}; }
};

} // namespace Maroki

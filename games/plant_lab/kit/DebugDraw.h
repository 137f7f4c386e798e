// DebugDraw: outlines of rectangles as developer lines, kept for a frame or for a number of
// seconds of game time; the developer overlay draws the live ones through the main camera.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API DebugDraw {
public:
    struct Line {
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        engine::Color color;
        // Game time the line lasts until; when negative, it lasts the frame it was drawn in.
        float until = -1.0f;
        int frame = 0;
        bool gizmo = false;
    };

    // Four lines at z 0 (or z): top, bottom, right, left, in that order.
    static void Rect(const engine::Rect& rect, const engine::Color& color);
    static void Rect(const engine::Rect& rect, const engine::Color& color, float duration);
    static void Rect(const engine::Rect& rect, const engine::Color& color, float duration, float z);
    // The same four lines at z 0 as editor gizmos.
    static void GizmoRect(const engine::Rect& rect, const engine::Color& color);

    // The lines still alive; the others are dropped.
    static const std::vector<Line>& Lines();
};

} // namespace Gruvio

// DrawingUtils: a box's twelve edges in world space, for a debug view to draw in red. The engine
// has no debug line view of its own, so DrawBounds hands the edges to an installed drawer and
// does nothing without one.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <array>
#include <functional>
#include <utility>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API DrawingUtils {
public:
    using Edge = std::pair<engine::Vector3, engine::Vector3>;
    using LineDrawer =
        std::function<void(const engine::Vector3& from, const engine::Vector3& to, const engine::Color&)>;

    // The edges of `bounds` taken in the transform's local space (world space without one).
    static std::array<Edge, 12> BoundsEdges(const engine::Bounds& bounds, const engine::Transform* transform);
    static void DrawBounds(const engine::Bounds& bounds, const engine::Transform* transform);
    // The drawer DrawBounds uses; empty by default.
    static LineDrawer& lineDrawer();
};

} // namespace Tinkra::Scripts::Utilities

// DrawingUtils: the box's corners through the transform and its twelve edges.
#include "games/inventions/kit/DrawingUtils.h"

#include "games/inventions/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts::Utilities {

namespace {
// Turns a box into twelve line segments and passes them to a replaceable drawer. The drawer lives
// in one function-local static slot, which DrawBounds reads through lineDrawer and a registered
// process-state reset empties again. DrawBounds checks the slot first, so without a drawer no
// corners are computed.
DrawingUtils::LineDrawer& LineDrawerSlot() {
    static DrawingUtils::LineDrawer drawer;
    return drawer;
}
const bool kLineDrawerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "drawing utils: the line drawer", [] { LineDrawerSlot() = nullptr; });
} // namespace

DrawingUtils::LineDrawer& DrawingUtils::lineDrawer() { return LineDrawerSlot(); }

std::array<DrawingUtils::Edge, 12> DrawingUtils::BoundsEdges(const engine::Bounds& bounds,
                                                             const engine::Transform* transform) {
    // Corner i has the maximum x when bit 0 is set, y with bit 1, z with bit 2.
    std::array<engine::Vector3, 8> corner;
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 local{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        corner[static_cast<size_t>(i)] = transform ? transform->TransformPoint(local) : local;
    }
    std::array<Edge, 12> edges;
    size_t n = 0;
    // An edge joins two corners whose indices differ in one bit, and is taken from the corner
    // where that bit is clear, so none appears twice. Corner 0 gives 0-1, 0-2 and 0-4, corner 7
    // gives none, and the total fills the array's 12 places.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) edges[n++] = {corner[static_cast<size_t>(i)], corner[static_cast<size_t>(i | bit)]};
    return edges;
}

void DrawingUtils::DrawBounds(const engine::Bounds& bounds, const engine::Transform* transform) {
    auto& drawer = lineDrawer();
    if (!drawer) return;
    for (const auto& [from, to] : BoundsEdges(bounds, transform)) drawer(from, to, engine::Color::red());
}

} // namespace Tinkra::Scripts::Utilities

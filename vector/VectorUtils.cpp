// Tessellation options, polygon-list bounds and the scene walks.
#include "vector/VectorUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics::VectorUtils {

// Keeps tessellation limits in range, measures fixed-point polygons and flattens scene trees into
// lists. The setters store derived values next to their inputs, so a limit and its square or
// cosine change together. Both tree walks append to one output vector through a recursive helper;
// the world walk also hands each node's finished record down as the parent of its children.
void TessellationOptions::SetMaxCordDeviation(float value) {
    m_MaxCordDev = std::max(value, 0.0f);
    m_MaxCordDevSq = value == internal::kFloatMax ? internal::kFloatMax : m_MaxCordDev * m_MaxCordDev;
}

void TessellationOptions::SetMaxTanAngleDeviation(float value) {
    // An argument of 2 is stored as pi/2, so the cosine taken below is about 0 rather than
    // negative.
    m_MaxTanAngleDev = std::clamp(value, Epsilon, internal::kHalfPi);
    m_MaxTanAngleDevCosine = std::cos(m_MaxTanAngleDev);
}

void TessellationOptions::SetSamplingStepSize(float value) { m_StepSize = std::clamp(value, Epsilon, 1.0f); }

RectLong Bounds(const Polygon& polygon) {
    // Without this return the inverted start corners below would reach MinMaxRect unchanged.
    if (polygon.empty()) return RectLong::zero();
    ClipperLib::IntPoint mn{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()};
    ClipperLib::IntPoint mx{-std::numeric_limits<std::int64_t>::max(), -std::numeric_limits<std::int64_t>::max()};
    for (const auto& p : polygon) {
        mn.X = std::min(mn.X, p.X);
        mn.Y = std::min(mn.Y, p.Y);
        mx.X = std::max(mx.X, p.X);
        mx.Y = std::max(mx.Y, p.Y);
    }
    return RectLong::MinMaxRect(mn, mx);
}

RectLong Bounds(const PolygonList& polygonList) {
    RectLong total = RectLong::zero();
    for (const auto& polygon : polygonList) {
        RectLong b = Bounds(polygon);
        if (total == RectLong::zero()) total = b;
        else total.Encapsulate(b);
    }
    return total;
}

namespace {

// A null child is still listed, so callers must check entries for null. No visited set is kept: a
// node reachable by two paths appears twice, and a cycle would never end.
void CollectNodes(const std::shared_ptr<SceneNode>& node, std::vector<std::shared_ptr<SceneNode>>& out) {
    out.push_back(node);
    if (!node) return;
    for (const auto& child : node->Children()) CollectNodes(child, out);
}

void CollectWorld(const std::shared_ptr<SceneNode>& child, const NodeOpacityMap* map,
                  const SceneNodeWorldTransform& parent, std::vector<SceneNodeWorldTransform>& out) {
    float factor = 1.0f;
    if (map) {
        // The lookup goes by node address, so a factor follows the node object wherever it is
        // reached.
        auto it = map->find(child.get());
        if (it != map->end()) factor = it->second;
    }
    SceneNodeWorldTransform record;
    record.Node = child;
    record.Parent = parent.Node;
    record.WorldTransform = child ? parent.WorldTransform * child->Transform() : parent.WorldTransform;
    // Factors multiply down the tree: under a parent at 0.5, a node mapped to 0.5 gets 0.25, and
    // its unmapped children stay at 0.25.
    record.WorldOpacity = parent.WorldOpacity * factor;
    out.push_back(record);
    if (!child) return;
    // Copy: the output vector may reallocate while the subtree is walked.
    const SceneNodeWorldTransform self = record;
    for (const auto& c : child->Children()) CollectWorld(c, map, self, out);
}

} // namespace

std::vector<std::shared_ptr<SceneNode>> SceneNodes(const std::shared_ptr<SceneNode>& root) {
    std::vector<std::shared_ptr<SceneNode>> out;
    if (root) CollectNodes(root, out);
    return out;
}

std::vector<SceneNodeWorldTransform> WorldTransformedSceneNodes(const std::shared_ptr<SceneNode>& root,
                                                                const NodeOpacityMap* nodeOpacities) {
    SceneNodeWorldTransform start;
    start.Node = root;
    return WorldTransformedSceneNodes(root, nodeOpacities, start);
}

std::vector<SceneNodeWorldTransform> WorldTransformedSceneNodes(const std::shared_ptr<SceneNode>& child,
                                                                const NodeOpacityMap* nodeOpacities,
                                                                const SceneNodeWorldTransform& parent) {
    std::vector<SceneNodeWorldTransform> out;
    // The given parent record only seeds the walk and is not listed itself; a null child gives an
    // empty list.
    if (child) CollectWorld(child, nodeOpacities, parent, out);
    return out;
}

} // namespace VumoVectorGraphics::VectorUtils

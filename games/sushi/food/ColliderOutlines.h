// The 2-D outlines table food collides with: closed point paths in a mesh's own x-y frame, around
// its pivot. An outline comes from authored data (the baked outlines of the two standard roll
// shapes), from the rectangle of a mesh's turned and scaled bounds, or from the mesh's silhouette:
// the mesh is drawn by a hidden orthographic camera that sees only the outline layer into a small
// texture, the texture is read back, the outer edge of its drawn pixels is traced as one closed path
// and the path is thinned with the Douglas-Peucker reduction. A mesh that draws nothing (or a run
// without a GL context) gets its bounds rectangle.
//
// The renderer's objects and texture are made on the first traced outline and kept, inactive,
// between calls; all of it runs on the main thread, synchronously.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture2D;
} // namespace engine

namespace Maroki {

using OutlinePath = std::vector<engine::Vector2>;
using OutlinePaths = std::vector<OutlinePath>;

// The roll shapes whose outlines are baked in advance.
enum class RollShape { None = 0, Cylinder = 1, Cone = 2 };

// An authored outline for one roll shape; its first path is the one used.
struct BakedHullData {
    RollShape rollShape = RollShape::None;
    OutlinePaths paths;
};

class GAMES_SUSHI_API ColliderOutlines {
public:
    // Only the outline camera draws this layer.
    static constexpr int kOutlineLayer = 31;
    // The side of the texture the silhouette is drawn into, in pixels.
    static constexpr int kTextureSize = 64;
    // The reduction's tolerance when a caller gives none (0 or less), in the traced picture's units
    // (a hundredth per pixel).
    static constexpr float kDefaultTolerance = 0.01f;

    ColliderOutlines();
    ~ColliderOutlines();
    ColliderOutlines(const ColliderOutlines&) = delete;
    ColliderOutlines& operator=(const ColliderOutlines&) = delete;

    // The authored roll outlines; copied when set, so play never changes them.
    std::vector<BakedHullData> bakedHullDatas;
    // Drawn with on the hidden copy; a plain double-sided colour material when none is given.
    engine::Ref<engine::Material> doubleSidedMaterial;

    // One path around the mesh as turned (an invalid rotation counts as none) and scaled: its
    // bounds rectangle with onlyBoundsCollider, else its traced silhouette.
    OutlinePaths GenerateColliderHullPaths(const engine::Ref<engine::Mesh>& bakedMesh, const engine::Vector3& meshScale,
                                           const engine::Quaternion& meshRotation, float tolerance,
                                           bool onlyBoundsCollider);
    // The baked outline of the roll shape (a copy; mirrored in y with flip), or none.
    std::optional<OutlinePaths> GetColliderHullPath(RollShape rollShape, bool flip) const;
    // Frees the texture on low memory; the next trace makes it again.
    void ReleaseMemory();
    bool HasTexture() const;

    // The four corners of the turned, scaled bounds: right-bottom, right-top, left-top, left-bottom.
    static OutlinePaths BoundsOutline(const engine::Bounds& bounds, const engine::Vector3& meshScale,
                                      const engine::Quaternion& meshRotation);
    // The area the paths enclose: each closed path's own area, summed (a path's winding does not
    // matter; fewer than three points enclose none).
    static float PolygonArea(const OutlinePaths& paths);
    // The outer edge of the largest 4-connected patch of pixels whose alpha is above the threshold,
    // as one closed path counter-clockwise along pixel edges (corner coordinates, (0, 0) the lower
    // left corner of the picture; the first point is not repeated). Empty when no pixel is drawn.
    static OutlinePath TraceAlphaOutline(const std::vector<std::uint8_t>& alpha, int width, int height,
                                         std::uint8_t threshold = 0);

private:
    bool EnsureRenderer();
    void SetRendererActive(bool active);

    engine::Ref<engine::GameObject> m_FoodCopy;
    engine::Ref<engine::MeshFilter> m_MeshFilterCopy;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    engine::Ref<engine::GameObject> m_CameraObject;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Texture2D> m_Texture;
    OutlinePath m_TracedPath;
    // Moves the camera along x by 10 units per step; nothing changes it.
    int m_GeneratedShapes = 0;
};

} // namespace Maroki

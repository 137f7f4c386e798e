// The batches a sorting canvas draws: its graphics' vertices in world space (screen pixels for
// overlays), tinted and faded, split into runs that share material, texture and clip rectangle.
// Rebuilt only when something the canvas shows changed; drawn by internal/CanvasDrawing.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Material;
class Mesh;
class Texture;

namespace ui_internal {

struct CanvasBatch {
    Material* material = nullptr;
    Texture* texture = nullptr;
    bool clip = false;
    Vector4 clipRect{0}; // xmin, ymin, xmax, ymax in the clip plane (CanvasBatches::clipSpace)
    // The batch's vertices are a contiguous run; its indices count from the run's start.
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The material the batch draws with: the graphic's, with the texture and clip set.
    Ref<Material> drawMaterial;
};

struct CanvasBatches {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
    // Keeps what the batches point to alive while they exist.
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Texture>> textures;

    // What the last build saw, to tell whether a rebuild is needed.
    uint64_t builtDirtyCount = 0;
    uint64_t builtHierarchy = 0;
    uint64_t builtTextureContents = 0; // what the textures showed (a film's texture moves on alone)
    std::vector<Matrix4x4> matrices;
    bool everBuilt = false;
    uint64_t TextureContents() const;
    // Bumped on every rebuild (the drawing side re-uploads).
    uint64_t version = 0;
    Ref<Mesh> mesh;
    uint64_t uploadedVersion = 0;

    // One record per graphic the last build drew, in drawing order, and the build's before it:
    // where a screen overlay's picture changed is found by comparing the two (a pixel outside
    // every record that differs is covered by the same graphics, drawn the same, in the same order).
    struct Shown {
        int64_t graphic = 0;     // instance id
        Vector4 area{0};         // xmin, ymin, xmax, ymax of its vertices in world units
        uint64_t appearance = 0; // its vertices, indices, material, texture and clip
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown, shownBefore;

    // Rebuilds from the sorting canvas's draw list when needed; true when it rebuilt.
    bool Build(Canvas& canvas, const std::vector<Graphic*>& drawList);
    // World bounds of all vertices.
    Bounds bounds;
    // World to the plane masks clip in: the screen (world x and y) for overlays, the sorting
    // canvas's own plane for canvases seen through a camera, which may be turned in the world.
    Matrix4x4 clipSpace{1};

    // Draw materials kept across rebuilds, one per material, texture and clip in use.
    struct DrawMaterial {
        Material* source = nullptr;
        uint64_t sourceVersion = 0;
        Texture* texture = nullptr;
        bool clip = false;
        Vector4 clipRect{0};
        // The clip plane's rows last given to the material.
        Vector4 clipX{0}, clipY{0};
        bool clipSpaceSet = false;
        Ref<Material> material;
        Ref<Material> sourceRef;
        Ref<Texture> textureRef;
        bool used = false;
    };
    std::vector<DrawMaterial> drawMaterials;
};

} // namespace ui_internal
} // namespace engine

// The friend characters' sticker bake: a sticker's surface grid drawn once into a body part's stamp layer (the
// render texture "_Current"), in the layer's pixel space. Each grid vertex lies at the pixel its
// part's first texture coordinate gives it and carries the sticker's own surface coordinate, so
// the sticker keeps its shape on the curved part. The first texture coordinate wraps around each
// part with a seam from u 1 back to 0; a sticker across it is drawn twice, once running into the
// right edge of the layer and once out of the left edge, and the two halves meet across the wrap.
// Knows no editor: the character maker's sticker and the home menu's character preview both bake
// through it, each with its own bake material.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <ostream>
#include <vector>

namespace VumoCharacters {

enum class StampDirection { LeftToRight = 0, RightToLeft = 1 };
enum class StampStartingPoint { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

FRAMEWORK_PRESENTATION_API const char* ToString(StampDirection v);
FRAMEWORK_PRESENTATION_API const char* ToString(StampStartingPoint v);
inline void PrintTo(StampDirection v, std::ostream* os) { *os << ToString(v); }
inline void PrintTo(StampStartingPoint v, std::ostream* os) { *os << ToString(v); }

// A sticker's grid of n x n quads. Vertex (column i, row j) has index i + j * (n + 1); row 0 is the
// top edge, column 0 the left edge.
struct FRAMEWORK_PRESENTATION_API StampGrid {
    int quadsWide = 20;
    std::vector<engine::Vector2> uv;                  // the sticker's surface coordinate per vertex
    std::vector<engine::Vector2> stampPaintTexCoords; // the part's first texture coordinate per vertex
    std::vector<engine::Vector3> stampVertices;       // the bake position, stamp-layer pixels
    std::vector<int> triangles;                       // n * n * 6 indices, quads in row order

    // Sizes the arrays for n quads a side (zeroed) and builds the triangles: quad (row r, column
    // c) with corner k = c + r * (n + 1) gives (k, k + 1, k + n + 1) and (k + 1, k + n + 2, k + n + 1).
    void Setup(int n);
    int VertexCount() const { return (quadsWide + 1) * (quadsWide + 1); }
    int Index(int column, int row) const { return column + row * (quadsWide + 1); }
    engine::Vector2 TexCoordAtVertex(int column, int row) const { return stampPaintTexCoords[Index(column, row)]; }
};

// True when along the top or the bottom row the left end's u is greater than the right end's.
FRAMEWORK_PRESENTATION_API bool StampIsOnSeam(const StampGrid& grid);
FRAMEWORK_PRESENTATION_API StampStartingPoint StartingPointForVertexCalculation(const StampGrid& grid,
                                                                                StampDirection direction);
// Places every vertex in a width x height layer for one direction; a RightToLeft pass reads the
// positions the LeftToRight pass before it left in stampVertices.
FRAMEWORK_PRESENTATION_API void CalculateVerticesForStamp(StampGrid& grid, StampDirection direction, int width,
                                                          int height);

// How the sticker is drawn: its image, tint and rotation about the image centre.
struct StampLook {
    engine::Ref<engine::Texture> image;
    engine::Color tint = engine::Color::white();
    float rotationDegrees = 0.0f;
    bool flipX = false;
};

// "_RotationValue": the rotation in radians, negated unless mirrored.
FRAMEWORK_PRESENTATION_API float StampRotationValue(float degrees, bool flipX);

// Places the vertices for the direction and draws the grid into the layer with the bake
// material's first pass, blending over what the layer holds. False, with a log line, when the
// layer or the material is missing or the pass cannot be set.
FRAMEWORK_PRESENTATION_API bool ApplyDecal(StampGrid& grid, StampDirection direction,
                                           const engine::Ref<engine::RenderTexture>& layer,
                                           const engine::Ref<engine::Material>& bakeMaterial, const StampLook& look);

} // namespace VumoCharacters

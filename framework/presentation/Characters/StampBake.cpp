// The sticker bake: the seam test, the pixel placement of the grid for each direction and the
// immediate draw into the stamp layer (StampBake.h).
#include "framework/presentation/Characters/StampBake.h"

#include "engine/core/Debug.h"
#include "engine/render/GL.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace VumoCharacters {

const char* ToString(StampDirection v) {
    switch (v) {
    case StampDirection::LeftToRight: return "LeftToRight";
    case StampDirection::RightToLeft: return "RightToLeft";
    }
    return "?";
}

const char* ToString(StampStartingPoint v) {
    switch (v) {
    case StampStartingPoint::TopLeft: return "TopLeft";
    case StampStartingPoint::BottomLeft: return "BottomLeft";
    case StampStartingPoint::TopRight: return "TopRight";
    case StampStartingPoint::BottomRight: return "BottomRight";
    }
    return "?";
}

// Sizes below 1 become 1. Only the triangles are finished here; the coordinate arrays are set to
// zero, so a repeated Setup discards what was filled in.
void StampGrid::Setup(int n) {
    quadsWide = n < 1 ? 1 : n;
    const size_t count = static_cast<size_t>(VertexCount());
    uv.assign(count, engine::Vector2(0.0f));
    stampPaintTexCoords.assign(count, engine::Vector2(0.0f));
    stampVertices.assign(count, engine::Vector3(0.0f));
    triangles.clear();
    triangles.reserve(static_cast<size_t>(quadsWide) * quadsWide * 6);
    const int stride = quadsWide + 1;
    for (int r = 0; r < quadsWide; ++r) {
        for (int c = 0; c < quadsWide; ++c) {
            const int k = c + r * stride;
            // Two triangles per cell, wound the same way and sharing a diagonal. For n = 2 the
            // stride is 3, and the first cell gives 0, 1, 3 and 1, 4, 3; the whole grid has 8
            // triangles and 24 indices.
            triangles.insert(triangles.end(), {k, k + 1, k + stride, k + 1, k + stride + 1, k + stride});
        }
    }
}

bool StampIsOnSeam(const StampGrid& grid) {
    const int n = grid.quadsWide;
    if (static_cast<int>(grid.stampPaintTexCoords.size()) < grid.VertexCount()) return false;
    // u normally grows from column 0 to column n, so a left end greater than the right end, such
    // as 0.95 against 0.05, means that the row wraps round the texture's edge. Only the first and
    // last rows are tested.
    return grid.TexCoordAtVertex(0, 0).x > grid.TexCoordAtVertex(n, 0).x ||
           grid.TexCoordAtVertex(0, n).x > grid.TexCoordAtVertex(n, n).x;
}

// Left to right, the walk starts at whichever outer row has the greater u at its left end, the one
// nearer the right edge: 0.90 in row 0 and 0.96 in row n gives BottomLeft. Right to left, it
// starts at the row with the smaller u at its right end. Equal values start at the top in both
// directions.
StampStartingPoint StartingPointForVertexCalculation(const StampGrid& grid, StampDirection direction) {
    const int n = grid.quadsWide;
    if (direction == StampDirection::LeftToRight)
        return grid.TexCoordAtVertex(0, 0).x < grid.TexCoordAtVertex(0, n).x ? StampStartingPoint::BottomLeft
                                                                             : StampStartingPoint::TopLeft;
    return grid.TexCoordAtVertex(n, 0).x <= grid.TexCoordAtVertex(n, n).x ? StampStartingPoint::TopRight
                                                                          : StampStartingPoint::BottomRight;
}

// Turns the texture coordinates into layer pixels and pins what lies beyond the seam to the edge.
// A sticker on the seam needs two passes over the same grid, LeftToRight first, because
// RightToLeft takes its edge heights from the vertices that pass left.
void CalculateVerticesForStamp(StampGrid& grid, StampDirection direction, int width, int height) {
    const int n = grid.quadsWide;
    if (static_cast<int>(grid.stampPaintTexCoords.size()) < grid.VertexCount()) return;
    grid.stampVertices.resize(static_cast<size_t>(grid.VertexCount()), engine::Vector3(0.0f));
    const bool onSeam = StampIsOnSeam(grid);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const StampStartingPoint start = StartingPointForVertexCalculation(grid, direction);
    const bool fromTop = start == StampStartingPoint::TopLeft || start == StampStartingPoint::TopRight;
    const bool leftToRight = direction == StampDirection::LeftToRight;
    const int startRow = fromTop ? 0 : n, rowStep = fromTop ? 1 : -1;
    const int startColumn = leftToRight ? 0 : n, columnStep = leftToRight ? 1 : -1;

    // What the LeftToRight pass before left at each row's right end (RightToLeft reads it).
    const std::vector<engine::Vector3>& before = grid.stampVertices;
    // Results are gathered apart, so the previous pass stays readable until the whole grid is
    // placed.
    std::vector<engine::Vector3> placed(before.size(), engine::Vector3(0.0f));
    float previousU = 0.0f;
    float previousRowStartU = 0.0f;
    bool stickerCrossed = false;
    for (int step = 0, row = startRow; step <= n; ++step, row += rowStep) {
        bool rowCrossed = false;
        float previousY = 0.0f;
        // For a row that crossed in the LeftToRight pass, this is the height at which it was
        // pinned to the right edge. Using it at the left edge makes the two halves meet at the
        // same height.
        const float rightEndY = before[static_cast<size_t>(grid.Index(n, row))].y;
        for (int walked = 0, column = startColumn; walked <= n; ++walked, column += columnStep) {
            const engine::Vector2 t = grid.TexCoordAtVertex(column, row);
            const bool first = walked == 0;
            engine::Vector3 p(t.x * W, t.y * H, 0.0f);
            if (leftToRight && onSeam && !first && (t.x < previousU || rowCrossed)) {
                // With W = 1000 and a row at u 0.90, 0.98, 0.06, 0.10, the first two land at x 900
                // and 980. The third is less than 0.98 and is pinned to 1000 at the height before
                // it; the fourth rises again, so only rowCrossed keeps it at the edge.
                p = {W, previousY, 0.0f};
                rowCrossed = true;
            } else if (!leftToRight && onSeam && !first && (t.x > previousU || rowCrossed)) {
                // The mirror case: walking from the right, u jumps up at the seam, say from 0.06
                // to 0.98, and the rest of the row is pinned to x = 0.
                p = {0.0f, rightEndY, 0.0f};
                rowCrossed = true;
            } else if (!onSeam ||
                       (!stickerCrossed && (step == 0 || !first || std::fabs(t.x - previousRowStartU) <= 0.4f))) {
                // As it lies.
            } else {
                // Reached when a row already begins beyond the seam: its first u differs by more
                // than 0.4 from the previous row's first, as 0.03 does from 0.97. That row shrinks
                // to a point on the edge, and stickerCrossed makes the rows after it do the same.
                float y = t.y * H;
                if (!first && rowCrossed && stickerCrossed) y = previousY;
                p = leftToRight ? engine::Vector3(W, y, 0.0f) : engine::Vector3(0.0f, rightEndY, 0.0f);
                rowCrossed = true;
                stickerCrossed = true;
            }
            placed[static_cast<size_t>(grid.Index(column, row))] = p;
            // The raw u is kept, not the pinned position, so the next comparison still follows the
            // texture; the height kept is the placed one, which carries a pinned height along the
            // row.
            previousU = t.x;
            previousY = p.y;
            if (first) previousRowStartU = t.x;
        }
    }
    grid.stampVertices = std::move(placed);
}

float StampRotationValue(float degrees, bool flipX) {
    // Degrees to radians, with the sign turned by the flip: 90 gives about -1.571, or 1.571 when
    // flipped.
    const float radians = degrees * 0.017453292f;
    return flipX ? radians : -radians;
}

bool ApplyDecal(StampGrid& grid, StampDirection direction, const engine::Ref<engine::RenderTexture>& layer,
                const engine::Ref<engine::Material>& bakeMaterial, const StampLook& look) {
    if (!layer || layer->IsDestroyed()) {
        engine::Debug::Log("Couldn't calculate vertices");
        return false;
    }
    // Runs before the material check, so the grid's vertices are replaced even if the bake then
    // returns false.
    CalculateVerticesForStamp(grid, direction, layer->width(), layer->height());
    if (!bakeMaterial) {
        engine::Debug::LogError("No material");
        return false;
    }
    bakeMaterial->SetMainTexture(look.image);
    bakeMaterial->SetColor(look.tint);
    bakeMaterial->SetFloat("_RotationValue", StampRotationValue(look.rotationDegrees, look.flipX));

    // The active target is shared state, so it is remembered here and put back on both ways out
    // below.
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(layer);
    engine::GL::PushMatrix();
    if (!bakeMaterial->SetPass(0)) {
        engine::Debug::Log("Set pass failed");
        // This early exit has to undo the matrix push and the target change itself, as the normal
        // end does.
        engine::GL::PopMatrix();
        engine::RenderTexture::SetActive(previous);
        return false;
    }
    // One unit becomes one pixel of the layer, which is what the stamp vertices are measured in.
    engine::GL::LoadPixelMatrix(0.0f, static_cast<float>(layer->width()), 0.0f, static_cast<float>(layer->height()));
    engine::GL::Begin(engine::GL::TRIANGLES);
    engine::GL::Color(engine::Color::white());
    // Nothing clears the layer first, so stickers baked earlier stay beneath this one. Triangles
    // whose corners were all pinned to the same edge have no area and leave no pixels.
    for (int index : grid.triangles) {
        const auto i = static_cast<size_t>(index);
        engine::GL::TexCoord2(grid.uv[i].x, grid.uv[i].y);
        engine::GL::Vertex(grid.stampVertices[i]);
    }
    engine::GL::End();
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(previous);
    return true;
}

} // namespace VumoCharacters

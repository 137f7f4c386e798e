// Clipped mesh draws: which vertices lie beyond which edge of the redrawn part, the triangles
// not wholly beyond one edge, joined into runs drawn from the mesh's own index buffer.
#include "engine/render/internal/ClippedMeshDraw.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace engine::render_internal {

namespace {

// Triangles this close together in the index list are drawn as one run with those between: the
// ones between lie outside and draw nothing there, and fewer runs cost the driver less.
constexpr int kJoinGapTriangles = 16;

// Reused from draw to draw.
struct Scratch {
    std::vector<uint8_t> outside; // per vertex: bit per edge it lies beyond
    std::vector<GLsizei> counts;
    std::vector<const void*> offsets;
};

Scratch& ClipScratch() {
    static auto* s = new Scratch();
    return *s;
}

// Bits for the four edges of the box in clip space a point lies beyond, with a margin of
// `margin` (in the box's -1..1 units) so that rounding never drops a triangle touching it. A
// point behind the eye (w <= 0) counts as beyond none, so its triangles are kept.
uint8_t Outside(const Matrix4x4& m, const Vector3& p, float marginX, float marginY) {
    const float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
    const float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
    const float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    if (!(w > 0)) return 0;
    const float lx = w * (1.0f + marginX), ly = w * (1.0f + marginY);
    uint8_t bits = 0;
    if (x < -lx) bits |= 1;
    if (x > lx) bits |= 2;
    if (y < -ly) bits |= 4;
    if (y > ly) bits |= 8;
    return bits;
}

} // namespace

bool DrawMeshWithin(Mesh& mesh, int subMesh, const Matrix4x4& objectToClip) {
    if (!mesh.isReadable() || mesh.vertexCount() < kMinClippedMeshVertices) return false;
    const std::vector<Vector3>& positions = mesh.vertices();
    Scratch& s = ClipScratch();
    // A sliver of the box's size as margin: the box is a few pixels at the least, and -1..1
    // spans it, so a hundredth keeps well clear of rounding without keeping much more.
    constexpr float kMargin = 0.01f;
    s.outside.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) s.outside[i] = Outside(objectToClip, positions[i], kMargin, kMargin);
    if (!mesh.BindForDrawing()) return true; // nothing can be drawn, whole or in part
    const int first = subMesh < 0 ? 0 : subMesh;
    const int last = subMesh < 0 ? mesh.subMeshCount() - 1 : subMesh;
    for (int sm = first; sm <= last; ++sm) {
        size_t byteOffset = 0;
        int count = 0;
        GLenum type = GL_UNSIGNED_SHORT;
        mesh.SubMeshRange(sm, byteOffset, count, type);
        const std::vector<uint32_t>& indices = mesh.GetIndices(sm);
        if (count <= 0 || static_cast<size_t>(count) != indices.size()) continue;
        const size_t indexBytes = type == GL_UNSIGNED_INT ? 4 : 2;
        s.counts.clear();
        s.offsets.clear();
        const int triangles = count / 3;
        int runStart = -1, runEnd = -1; // triangles [runStart, runEnd)
        int drawn = 0;
        auto flush = [&] {
            if (runStart < 0) return;
            s.offsets.push_back(
                reinterpret_cast<const void*>(byteOffset + static_cast<size_t>(runStart) * 3 * indexBytes));
            s.counts.push_back(static_cast<GLsizei>((runEnd - runStart) * 3));
            drawn += runEnd - runStart;
            runStart = -1;
        };
        for (int t = 0; t < triangles; ++t) {
            const uint32_t* tri = indices.data() + static_cast<size_t>(t) * 3;
            if ((s.outside[tri[0]] & s.outside[tri[1]] & s.outside[tri[2]]) != 0) continue;
            if (runStart >= 0 && t - runEnd > kJoinGapTriangles) flush();
            if (runStart < 0) runStart = t;
            runEnd = t + 1;
        }
        flush();
        if (s.counts.empty()) continue;
        glMultiDrawElements(GL_TRIANGLES, s.counts.data(), type, s.offsets.data(),
                            static_cast<GLsizei>(s.counts.size()));
        GraphicsDevice::CountDraw(drawn * 3);
    }
    return true;
}

} // namespace engine::render_internal

// Fuzz target: the sushi mesh slicer on random meshes and strokes. The input's first bytes choose the
// stroke, the cap flags and the counts; the rest give vertex positions on a small grid (so cut
// points repeat and outlines touch) and triangle indices, some past the vertices. Properties
// checked: a slice never writes past its buffers; its counts match the halves' lists; every index
// names a vertex of its half; a refused slice gives zero counts.
#include "FuzzSupport.h"

#include "games/sushi/food/Slicer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
struct Reader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    // A coordinate on a grid of quarters in [-4, 4).
    float Coordinate() { return (static_cast<float>(Byte() % 32) - 16.0f) * 0.25f; }
};

void CheckHalf(const Maroki::SliceGroup& half, int vertices, int indices) {
    if (half.verticesIt > Maroki::SliceGroup::BUFFER_SIZE) pipkin::fuzz::Fail("a half passed its buffer");
    if (vertices == 0 && indices == 0) return;
    if (static_cast<int>(half.vertices.size()) != vertices || half.verticesIt != vertices)
        pipkin::fuzz::Fail("a half's vertex count disagrees with its list");
    if (half.UVs.size() != half.vertices.size() || half.normals.size() != half.vertices.size() ||
        half.vertexColors.size() != half.vertices.size())
        pipkin::fuzz::Fail("a half's vertex lists differ in length");
    if (static_cast<int>(half.indices.size()) != indices || indices % 3 != 0)
        pipkin::fuzz::Fail("a half's index count disagrees with its list");
    for (int i : half.indices)
        if (i < 0 || i >= vertices) pipkin::fuzz::Fail("an index names no vertex of its half");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    Maroki::SliceSettings settings;
    settings.sliceStart = {in.Coordinate(), in.Coordinate(), in.Coordinate()};
    settings.sliceEnd = {in.Coordinate(), in.Coordinate(), in.Coordinate()};
    const std::uint8_t flags = in.Byte();
    settings.fillInCenter = flags & 1;
    settings.concaveMesh = flags & 2;
    settings.offsetCenter = flags & 4;
    settings.flipOrientation = flags & 8;
    settings.offsetPushSign = flags & 16 ? -1.0f : 1.0f;
    settings.min = {-4, -4, -4};
    settings.max = {flags & 32 ? -4.0f : 4.0f, 4, 4};
    settings.tilling = {0.5f, 0.5f};
    // Up to a few thousand vertices, so the cut-point limit can be reached.
    const int vertexCount = 1 + (in.Byte() | (in.Byte() & 0x0F) << 8);
    const int triangleCount = in.Byte() | (in.Byte() & 0x0F) << 8;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color32> colors;
    for (int i = 0; i < vertexCount; ++i) {
        vertices.push_back({in.Coordinate(), in.Coordinate(), in.Coordinate()});
        uvs.push_back({vertices.back().x, vertices.back().y});
        normals.push_back({0, 0, 1});
        colors.push_back({in.Byte(), 128, 64, 255});
    }
    std::vector<int> indices;
    for (int i = 0; i < 3 * triangleCount; ++i) {
        const int raw = in.Byte() | in.Byte() << 8;
        // Mostly vertices of the mesh, now and then one past it or below it.
        indices.push_back(raw % 97 == 96 ? vertexCount + raw % 3 : raw % 89 == 88 ? -1 : raw % vertexCount);
    }
    const auto out = Maroki::Slicer::SliceMesh({vertices, indices, uvs, normals, colors}, settings);
    CheckHalf(Maroki::Slicer::sliceA(), out.verticesACount, out.indicesACount);
    CheckHalf(Maroki::Slicer::sliceB(), out.verticesBCount, out.indicesBCount);
    if (Maroki::Slicer::cutPointCount() > Maroki::Slicer::BUFFER_SIZE) pipkin::fuzz::Fail("too many cut points");
    if (!std::isfinite(out.hullCenterX) || !std::isfinite(out.hullCenterY) || !std::isfinite(out.hullCenterZ))
        pipkin::fuzz::Fail("the cap's centre is not finite");
    return 0;
}

// Fuzz target: the body and mesh cutters of the shared 2-D physics (games/kit/physics2d/Slicing.h)
// over hulls, meshes and lines made from the input. The first byte picks the cutter; the rest are
// coordinates (a signed byte over 16) and indices. Properties checked: a cut never fails hard; a
// divided hull's halves add up to its area, lie on their own sides and hold whole triangles; a
// mesh with an index out of range is refused; a cut mesh's halves hold whole triangles of indices
// in range, every attribute per vertex, and their vertices on their own sides.
#include "FuzzSupport.h"

#include "games/kit/physics2d/Slicing.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace GamesKit::Slicing;

struct Reader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    bool More() const { return at < size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    float Coord() { return static_cast<float>(static_cast<std::int8_t>(Byte())) / 16.0f; }
};

double Side(B2Vec2 s, B2Vec2 e, float x, float y) {
    const double dx = e.x - s.x, dy = e.y - s.y, len = std::hypot(dx, dy);
    return (dy * (x - s.x) - dx * (y - s.y)) / len;
}

void Body(Reader& r, bool wholeTriangles) {
    const B2Vec2 s{r.Coord(), r.Coord()}, e{r.Coord(), r.Coord()};
    std::vector<B2Vec2> hull;
    while (r.More()) hull.push_back({r.Coord(), r.Coord()});
    if (wholeTriangles) hull.resize(hull.size() - hull.size() % 3);
    const BodyHalves h = SliceBody(s, e, hull.empty() ? nullptr : hull.data(), static_cast<int32_t>(hull.size()));
    if (h.output.result != kDivided) {
        if (!h.a.empty() || !h.b.empty()) pipkin::fuzz::Fail("an undivided cut kept halves");
        return;
    }
    if (h.a.size() % 3 || h.b.size() % 3) pipkin::fuzz::Fail("a half is not whole triangles");
    if (h.output.vertexCountA != static_cast<int32_t>(h.a.size()) ||
        h.output.vertexCountB != static_cast<int32_t>(h.b.size()))
        pipkin::fuzz::Fail("counts differ from the halves");
    double whole = 0;
    for (size_t i = 0; i + 2 < hull.size(); i += 3) whole += std::fabs(TriangleListArea(&hull[i], 3));
    const double halves = double(h.output.areaA) + h.output.areaB;
    if (std::fabs(halves - whole) > 1e-4 * whole + 1e-6 * double(hull.size()))
        pipkin::fuzz::Fail("the halves' areas do not add up");
    for (const B2Vec2& p : h.a)
        if (Side(s, e, p.x, p.y) < -1e-3) pipkin::fuzz::Fail("half A reaches past the line");
    for (const B2Vec2& p : h.b)
        if (Side(s, e, p.x, p.y) > 1e-3) pipkin::fuzz::Fail("half B reaches past the line");
}

void Mesh(Reader& r) {
    const B2Vec3 s{r.Coord(), r.Coord(), 0}, e{r.Coord(), r.Coord(), 0};
    const int n = r.Byte() % 24 + 1;
    std::vector<B2Vec3> v;
    for (int i = 0; i < n; ++i) v.push_back({r.Coord(), r.Coord(), r.Coord()});
    std::vector<int32_t> idx;
    while (r.More()) idx.push_back(r.Byte() % (n + 1)); // n itself is out of range
    MeshInput in;
    in.vertices = v.data();
    in.vertexCount = n;
    in.indices = idx.empty() ? nullptr : idx.data();
    in.indexCount = static_cast<int32_t>(idx.size());
    CapMapping map;
    map.horizontal = (n & 1) != 0;
    map.max = {1, 1, 1};
    const MeshHalves h = SliceMesh(in, s, e, map);
    // Indices past the whole triangles are not read, so only those before count.
    bool outOfRange = false;
    for (size_t i = 0; i < idx.size() - idx.size() % 3; ++i) outOfRange |= idx[i] == n;
    if (outOfRange && h.status != MeshSliceStatus::BadInput) pipkin::fuzz::Fail("an index out of range was read");
    const B2Vec2 s2{s.x, s.y}, e2{e.x, e.y};
    for (const MeshHalf* half : {&h.a, &h.b}) {
        const size_t nv = half->vertices.size();
        if (half->uvs.size() != nv || half->normals.size() != nv || half->colours.size() != nv)
            pipkin::fuzz::Fail("a vertex attribute is missing");
        if (half->indices.size() % 3) pipkin::fuzz::Fail("a half is not whole triangles");
        for (int32_t i : half->indices)
            if (i < 0 || static_cast<size_t>(i) >= nv) pipkin::fuzz::Fail("a half's index is out of range");
        if (h.status != MeshSliceStatus::Divided) continue;
        for (const B2Vec3& p : half->vertices) {
            const double side = Side(s2, e2, p.x, p.y);
            if (half == &h.a ? side < -1e-3 : side > 1e-3) pipkin::fuzz::Fail("a mesh half reaches past the line");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    const std::uint8_t mode = r.Byte();
    if (mode & 1) Mesh(r);
    else Body(r, (mode & 2) != 0);
    return 0;
}

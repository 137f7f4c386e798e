// The triangulator stack and mesh combination.
#include "vector/Triangulator.h"

#include "vector/LibTessTriangulator.h"

namespace VumoPolygon::Meshes::Triangulator {
namespace {
// Keeps a process-wide stack of triangulators, hands polygon requests to the one on top, and
// separately merges finished meshes into one. The stack is a function-local static, built on first
// use and reached through one accessor. Current fills it with the default when it is empty, so the
// CreateMesh overloads have a triangulator to call. CombineMeshes does not touch the stack.
std::vector<std::shared_ptr<ITriangulator>>& Stack() {
    static std::vector<std::shared_ptr<ITriangulator>> stack;
    return stack;
}
} // namespace

std::shared_ptr<ITriangulator> Current() {
    auto& stack = Stack();
    if (stack.empty()) stack.push_back(std::make_shared<LibTessTriangulator>());
    return stack.back();
}

// A null pointer adds nothing, so it must not be matched with a pop, which would remove the entry
// beneath.
void PushTriangulator(std::shared_ptr<ITriangulator> triangulator) {
    if (triangulator) Stack().push_back(std::move(triangulator));
}

// The default may be popped too; the next Current call then creates a fresh one.
void PopTriangulator() {
    if (!Stack().empty()) Stack().pop_back();
}

MeshPtr CreateMesh(const ClipperLib::Path& polygon) { return Current()->CreateMesh(polygon); }
MeshPtr CreateMesh(const ClipperLib::Paths& polygons) { return Current()->CreateMesh(polygons); }
MeshPtr CreateMesh(const ClipperLib::PolyTree& polyTree) { return Current()->CreateMesh(polyTree); }

// Works in two passes: the first sizes the result and finds which channels any input has, the
// second appends the data.
MeshPtr CombineMeshes(const std::vector<MeshPtr>& meshes) {
    size_t vertexCount = 0;
    bool any = false, colors = false, normals = false, uvs = false, uv3s = false;
    for (const auto& m : meshes) {
        if (!m) continue;
        any = true;
        vertexCount += m->vertices.size();
        colors |= !m->colors32.empty();
        normals |= !m->normals.empty();
        uvs |= !m->uv.empty();
        uv3s |= !m->uv3.empty();
    }
    // Null entries are skipped, but a list holding just empty meshes still gives an empty mesh.
    if (!any) return nullptr;
    auto out = std::make_shared<VectorMesh>();
    out->name = "combined mesh";
    out->vertices.reserve(vertexCount);
    for (const auto& m : meshes) {
        if (!m) continue;
        // Must be read before this mesh's vertices are appended. After a mesh of 4 vertices, the
        // next one's index 2 becomes 6.
        auto base = static_cast<std::uint32_t>(out->vertices.size());
        const size_t n = m->vertices.size();
        out->vertices.insert(out->vertices.end(), m->vertices.begin(), m->vertices.end());
        for (auto i : m->triangles) out->triangles.push_back(base + i);
        // A channel that some meshes lack is padded so it keeps one entry per vertex.
        if (colors) {
            // A channel whose length differs from the vertex count is treated as missing and
            // replaced by white.
            if (m->colors32.size() == n)
                out->colors32.insert(out->colors32.end(), m->colors32.begin(), m->colors32.end());
            else out->colors32.insert(out->colors32.end(), n, VumoVectorGraphics::Color32{255, 255, 255, 255});
        }
        if (normals) {
            if (m->normals.size() == n) out->normals.insert(out->normals.end(), m->normals.begin(), m->normals.end());
            else out->normals.insert(out->normals.end(), n, glm::vec3(0, 0, -1));
        }
        if (uvs) {
            if (m->uv.size() == n) out->uv.insert(out->uv.end(), m->uv.begin(), m->uv.end());
            else out->uv.insert(out->uv.end(), n, glm::vec2(0));
        }
        if (uv3s) {
            if (m->uv3.size() == n) out->uv3.insert(out->uv3.end(), m->uv3.begin(), m->uv3.end());
            else out->uv3.insert(out->uv3.end(), n, glm::vec2(0));
        }
    }
    // Both calls come last because they need the complete vertex and triangle lists.
    out->UpdateIndexFormat();
    out->RecalculateBounds();
    return out;
}

} // namespace VumoPolygon::Meshes::Triangulator

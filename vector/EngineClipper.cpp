// Engine-object overloads of the polygon toolkit, over its glm::mat4 forms.
#include "vector/EngineClipper.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "vector/EngineConversions.h"

namespace VumoPolygon::VumoClipper {

namespace {

// Reduces a polygon list to its first entry for the CreatePolygon overloads; further polygons are
// ignored. A missing list and an empty one both give nullopt.
std::optional<Polygon> First(std::optional<PolygonList> polygons) {
    if (!polygons || polygons->empty()) return std::nullopt;
    return (*polygons)[0];
}

// The pointer does not own the mesh, so it is usable only while the mesh is kept alive elsewhere.
// Callers must test it for null.
const engine::Mesh* SharedMesh(const engine::MeshFilter& filter) {
    const auto& mesh = filter.sharedMesh();
    return mesh ? mesh.get() : nullptr;
}

// A filter without a transform is treated as standing at the world origin, unrotated and unscaled.
glm::mat4 FilterMatrix(const engine::MeshFilter& filter) {
    auto transform = filter.transform();
    return transform ? transform->localToWorldMatrix() : glm::mat4(1.0f);
}

} // namespace

Polygon ToPolygon(const std::vector<glm::vec3>& vertices, const engine::Transform& relativeTo) {
    return ToPolygon(vertices, relativeTo.localToWorldMatrix());
}

std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh) { return CreatePolygons(mesh, glm::mat4(1.0f)); }

// The other engine mesh and filter overloads all end up here, differing only in the matrix they
// build. The mesh is converted to the toolkit's own type and passed to the matrix form for that
// type.
std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const glm::mat4& transform) {
    return CreatePolygons(VumoVectorGraphics::EngineConversions::FromMesh(mesh), transform);
}

std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const engine::Transform& transform) {
    return CreatePolygons(mesh, transform.localToWorldMatrix());
}

std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const engine::Transform& meshTransform,
                                          const engine::Transform& relativeTo) {
    // Read from right to left: mesh space to world, then world to the local space of relativeTo.
    // With plain translations, a mesh at x = 5 relative to a transform at x = 2 has its origin at
    // x = 3.
    return CreatePolygons(mesh, relativeTo.worldToLocalMatrix() * meshTransform.localToWorldMatrix());
}

std::optional<PolygonList> CreatePolygons(const engine::MeshFilter& meshFilter) {
    const engine::Mesh* mesh = SharedMesh(meshFilter);
    // A filter without a mesh gives nullopt instead of dereferencing null.
    if (!mesh) return std::nullopt;
    return CreatePolygons(*mesh, FilterMatrix(meshFilter));
}

std::optional<PolygonList> CreatePolygons(const engine::MeshFilter& meshFilter, const engine::Transform& relativeTo) {
    const engine::Mesh* mesh = SharedMesh(meshFilter);
    if (!mesh) return std::nullopt;
    // The polygons come out in the local space of relativeTo, whereas the overload without it
    // leaves them in world space.
    return CreatePolygons(*mesh, relativeTo.worldToLocalMatrix() * FilterMatrix(meshFilter));
}

std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh) { return First(CreatePolygons(mesh)); }
std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const glm::mat4& transform) {
    return First(CreatePolygons(mesh, transform));
}
std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const engine::Transform& transform) {
    return First(CreatePolygons(mesh, transform));
}
std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const engine::Transform& meshTransform,
                                     const engine::Transform& relativeTo) {
    return First(CreatePolygons(mesh, meshTransform, relativeTo));
}
std::optional<Polygon> CreatePolygon(const engine::MeshFilter& meshFilter) { return First(CreatePolygons(meshFilter)); }
std::optional<Polygon> CreatePolygon(const engine::MeshFilter& meshFilter, const engine::Transform& relativeTo) {
    return First(CreatePolygons(meshFilter, relativeTo));
}

} // namespace VumoPolygon::VumoClipper

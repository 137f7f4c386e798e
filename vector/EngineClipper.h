// The polygon toolkit's mesh and point overloads that take engine objects: a mesh placed by a
// scene transform, or taken from a MeshFilter with the filter's own transform, optionally made
// relative to another transform. Each one maps to the glm::mat4 form in VumoClipper.h.
#pragma once

#include "vector/Export.h"

#include <optional>
#include <vector>

#include "vector/VumoClipper.h"

namespace engine {
class Mesh;
class MeshFilter;
class Transform;
} // namespace engine

namespace VumoPolygon::VumoClipper {

// Points mapped into the local space of relativeTo first.
VECTOR_API Polygon ToPolygon(const std::vector<glm::vec3>& vertices, const engine::Transform& relativeTo);

// The even-odd union of the mesh's triangles (every sub-mesh), or none when it is empty.
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh);
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const glm::mat4& transform);
// Through the transform's local-to-world matrix.
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const engine::Transform& transform);
// In relativeTo's local space: relativeTo's world-to-local times meshTransform's local-to-world.
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::Mesh& mesh, const engine::Transform& meshTransform,
                                                     const engine::Transform& relativeTo);
// The filter's shared mesh through the filter's transform; none without a mesh.
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::MeshFilter& meshFilter);
VECTOR_API std::optional<PolygonList> CreatePolygons(const engine::MeshFilter& meshFilter,
                                                     const engine::Transform& relativeTo);

// The first polygon of the matching CreatePolygons, or none.
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh);
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const glm::mat4& transform);
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const engine::Transform& transform);
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::Mesh& mesh, const engine::Transform& meshTransform,
                                                const engine::Transform& relativeTo);
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::MeshFilter& meshFilter);
VECTOR_API std::optional<Polygon> CreatePolygon(const engine::MeshFilter& meshFilter,
                                                const engine::Transform& relativeTo);

} // namespace VumoPolygon::VumoClipper

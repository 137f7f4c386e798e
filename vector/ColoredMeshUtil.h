// Edits of vertex-coloured flat meshes with polygon booleans: split by colour, join,
// combine in painter's order (later meshes cover earlier ones) and cut one mesh out of another.
#pragma once

#include "vector/Export.h"

#include <glm/mat4x4.hpp>
#include <polyclipping/clipper.hpp>
#include <string>
#include <vector>

#include "vector/Color.h"
#include "vector/VectorMesh.h"

namespace VumoPolygon::Meshes::ColoredMeshUtil {

struct ColoredPolygonList {
    ClipperLib::Paths PolygonList;
    VumoVectorGraphics::Color32 Color32;
};

// One mesh per vertex colour, named "<source>-RRGGBBAA"; a mesh with at most one colour
// comes back as itself. A triangle belongs to the colour of its first vertex.
VECTOR_API std::vector<MeshPtr> Split(const MeshPtr& mesh);
VECTOR_API MeshPtr Join(const std::vector<MeshPtr>& meshes, const std::string& name);
MeshPtr Combine(const std::vector<MeshPtr>& meshes);
void SetMeshColor(VectorMesh* mesh, VumoVectorGraphics::Color32 color);
// Missing matrices are the identity.
VECTOR_API MeshPtr CombineColoredMeshes(const std::vector<MeshPtr>& coloredMeshes,
                                        const std::vector<glm::mat4>& matrices, const std::string& name);
VECTOR_API MeshPtr RemoveMesh(const MeshPtr& coloredMesh, const MeshPtr& meshToRemove, const std::string& name);
VECTOR_API MeshPtr RemoveMesh(const MeshPtr& coloredMesh, const glm::mat4& coloredMeshMatrix,
                              const MeshPtr& meshToRemove, const glm::mat4& meshToRemoveMatrix,
                              const std::string& name);

} // namespace VumoPolygon::Meshes::ColoredMeshUtil

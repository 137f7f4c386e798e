// Keeps only the part of a coloured mesh that lies inside a stencil mesh.
#pragma once

#include "vector/Export.h"

#include <glm/mat4x4.hpp>

#include "vector/VectorMesh.h"

namespace VumoPolygon::Meshes::StencilledMeshUtil {

// Named "<mesh>-<stencil>"; null when either mesh is missing.
VECTOR_API MeshPtr CreateStencilledMesh(const MeshPtr& meshToBeStencilled, const MeshPtr& stencilMesh);
VECTOR_API MeshPtr CreateStencilledMesh(const MeshPtr& meshToBeStencilled, const glm::mat4& meshToBeStencilledMatrix,
                                        const MeshPtr& stencilMesh, const glm::mat4& stencilMeshMatrix);

} // namespace VumoPolygon::Meshes::StencilledMeshUtil

// Gradient: the quad and its vertex colours.
#include "framework/core/Utils/Gradients/Gradient.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace VumoUtils {

void Gradient::EnsureMesh() {
    if (m_Mesh) return;
    m_Mesh = engine::MakeRef<engine::Mesh>();
    m_Mesh->SetName("Gradient");
    m_Mesh->SetVertices({m_Vertices.begin(), m_Vertices.end()});
    m_Mesh->SetTriangles({m_Triangles.begin(), m_Triangles.end()});
    if (auto filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(m_Mesh);
}

void Gradient::Update() {
    const bool fresh = !m_Mesh;
    EnsureMesh();
    // Top left, top right, bottom right, bottom left.
    const bool vertical = Orientation == GradientOrientation::Vertical;
    const std::array<engine::Color32, 4> colors = {engine::Color32(From), engine::Color32(vertical ? From : To),
                                                   engine::Color32(To), engine::Color32(vertical ? To : From)};
    // Setting the colours marks the mesh changed (a new upload and a redrawn frame): a gradient
    // that holds still keeps its mesh as it is.
    if (!fresh && colors == m_Colors) return;
    m_Colors = colors;
    m_Mesh->SetColors32({m_Colors.begin(), m_Colors.end()});
}

void Gradient::OnDestroy() {
    if (m_Mesh) engine::Object::DestroyImmediate(m_Mesh);
    m_Mesh = nullptr;
}

} // namespace VumoUtils

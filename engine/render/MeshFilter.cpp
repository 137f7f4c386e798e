// MeshFilter: the shared mesh and the instance made on first use of mesh().
#include "engine/render/MeshFilter.h"

#include "engine/core/ChangeTracker.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), m_Mesh(other.m_Mesh) {}

void MeshFilter::SetSharedMesh(const Ref<Mesh>& mesh) {
    if (m_Mesh.get() == mesh.get()) return;
    m_Mesh = mesh;
    ChangeTracker::MarkLocalChange();
}

Ref<Mesh> MeshFilter::mesh() {
    if (m_Instance && m_Instance == m_Mesh) return m_Instance;
    Ref<Mesh> copy;
    if (m_Mesh) copy = m_Mesh->CloneAsset().As<Mesh>();
    if (!copy) copy = MakeRef<Mesh>();
    copy->SetName((m_Mesh ? m_Mesh->name() : std::string("Mesh")) + " Instance");
    m_Instance = copy;
    SetSharedMesh(copy);
    return copy;
}

} // namespace engine

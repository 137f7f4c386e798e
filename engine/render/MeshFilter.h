// MeshFilter: hands a mesh to the MeshRenderer on the same object.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class ENGINE_RENDER_API MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    const Ref<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh);
    // This filter's own copy of its mesh, made on first use; an empty mesh when it has none.
    Ref<Mesh> mesh();
    void SetMesh(const Ref<Mesh>& mesh) { SetSharedMesh(mesh); }

private:
    Ref<Mesh> m_Mesh;
    Ref<Mesh> m_Instance;
};

} // namespace engine

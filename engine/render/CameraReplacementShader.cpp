// Camera: the replacement shader of a camera (see "Replacement shader" in Camera.h). One material
// per camera is made from the shader; it holds no values of its own, so what it draws with comes
// from the global shader values.
#include "engine/core/ChangeTracker.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

void Camera::SetReplacementShader(const Ref<Shader>& shader, int layerMask) {
    if (!shader) {
        ResetReplacementShader();
        return;
    }
    if (shader != m_ReplacementShader) {
        m_ReplacementShader = shader;
        m_ReplacementMaterial = MakeRef<Material>(shader);
        m_ReplacementMaterial->SetName(shader->name() + " (Replacement)");
    }
    m_ReplacementMask = layerMask;
    ChangeTracker::MarkVisualChange();
}

void Camera::ResetReplacementShader() {
    if (!m_ReplacementShader) return;
    m_ReplacementShader.reset();
    m_ReplacementMaterial.reset();
    m_ReplacementMask = 0;
    ChangeTracker::MarkVisualChange();
}

void Camera::SetReplacementDrawsBackground(bool on) {
    if (on == m_ReplacementDrawsBackground) return;
    m_ReplacementDrawsBackground = on;
    ChangeTracker::MarkVisualChange();
}

Material* Camera::ReplacementMaterialFor(int layer) const {
    if (!m_ReplacementMaterial || m_ReplacementShader->IsDestroyed()) return nullptr;
    if ((static_cast<unsigned>(m_ReplacementMask) & (1u << static_cast<unsigned>(layer & 31))) == 0) return nullptr;
    return m_ReplacementMaterial.get();
}

} // namespace engine

// Graphics: immediate mesh draws and blits.
#include "engine/render/Graphics.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/RenderTargets.h"

namespace engine {

using namespace render_internal;

// Draws single meshes and full-target quads through state shared with the rest of the renderer:
// the pass material, the view matrices and the active target. DrawMeshNow needs a material pass
// set beforehand and uses the matrices that are loaded. Blit takes its material as an argument,
// loads its own matrices and puts the old ones back. Blit and SetRenderTarget both leave their
// target active.
void Graphics::DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix, int subMeshIndex) {
    if (!mesh || !GraphicsDevice::CanIssueCommands()) return;
    Material* mat = passMaterial();
    if (!mat) {
        Debug::LogError("Graphics.DrawMeshNow: no material pass is set (call Material.SetPass first).");
        return;
    }
    // The pass is bound again so that matrices loaded after SetPass apply.
    if (!BindMaterial(*mat, nullptr, nullptr)) return;
    SetObjectToWorld(matrix);
    render_internal::DrawMesh(*mesh, subMeshIndex);
}

void Graphics::DrawMeshNow(const Ref<Mesh>& mesh, const Vector3& position, const Quaternion& rotation,
                           int subMeshIndex) {
    DrawMeshNow(mesh, TRS(position, rotation, Vector3(1)), subMeshIndex);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest) { Blit(source, dest, nullptr, -1); }

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material, int) {
    // Made on the first call and kept for good: the reference is never freed, so no destructor
    // runs for it at exit.
    static const Ref<Material>& copy = *new Ref<Material>(MakeRef<Material>(Shader::Find("Hidden/BlitCopy")));
    // This comes before the device check, so dest becomes the active target even when nothing can
    // be drawn.
    RenderTexture::SetActive(dest);
    if (!GraphicsDevice::CanIssueCommands()) return;
    if (!BindActiveTarget()) return;
    Material& mat = material ? *material : *copy;
    const ViewMatrices saved = viewMatrices();
    ViewMatrices m;
    // Maps 0 to 1 onto clip -1 to 1, so the unit quad below covers the whole viewport.
    m.projection = glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
    m.viewProjection = m.projection;
    m.overlay = true;
    SetViewMatrices(m);
    if (BindMaterial(mat, nullptr, source && !source->IsDestroyed() ? source.get() : nullptr)) {
        const Color32 white(255, 255, 255, 255);
        const BatchVertex quad[4] = {
            {{0, 0, 0}, {0, 0, -1}, {0, 0}, white},
            {{1, 0, 0}, {0, 0, -1}, {1, 0}, white},
            {{1, 1, 0}, {0, 0, -1}, {1, 1}, white},
            {{0, 1, 0}, {0, 0, -1}, {0, 1}, white},
        };
        const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        DrawStream(quad, 4, idx, 6);
    }
    // Outside the if, so the caller's matrices come back even when the material could not be
    // bound.
    SetViewMatrices(saved);
}

void Graphics::SetRenderTarget(const Ref<RenderTexture>& target) { RenderTexture::SetActive(target); }

void Graphics::InvalidateState() {
    if (!GraphicsDevice::CanIssueCommands()) return;
    GraphicsDevice::InvalidateState();
    // Outside GL code may have left another framebuffer bound, so the active target is bound
    // again.
    BindActiveTarget();
}

} // namespace engine

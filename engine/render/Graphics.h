// Graphics: drawing outside the cameras' frame: meshes drawn at once with the material of the
// last Material::SetPass (and GL's current matrices), meshes queued for this frame's cameras
// without a renderer, and full-target copies of a texture into a render texture, plain or through
// a material ("_MainTex" is the source).
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

class ENGINE_RENDER_API Graphics {
public:
    // Draws one sub-mesh (all with -1) now into the active target.
    static void DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix, int subMeshIndex = -1);
    static void DrawMeshNow(const Ref<Mesh>& mesh, const Vector3& position, const Quaternion& rotation,
                            int subMeshIndex = -1);

    // Queues one sub-mesh for this frame: every camera that sees `layer` (or `camera` alone) and
    // whose view its bounds touch draws it among its own renderers at the material's render queue
    // (after the renderers of an opaque queue; far to near in a transparent one), with
    // `properties` (copied) over the material's values.
    // The next frame starts without it, so a mesh meant to stay is queued every frame.
    static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                         const Ref<Camera>& camera = {}, int subMeshIndex = 0,
                         const MaterialPropertyBlock* properties = nullptr);

    // Copies source over the whole of dest (the screen when null); dest becomes the active
    // render target. Multisampled sources are resolved first.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest);
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest, const Ref<Material>& material,
                     int pass = -1);

    // Makes the texture (or the screen, for null) the active render target.
    static void SetRenderTarget(const Ref<RenderTexture>& target);

    // Call after drawing with GL directly (another library's renderer): the renderer then stops
    // trusting what it believes is bound and sets everything afresh.
    static void InvalidateState();
};

} // namespace engine

// The toolkit's renderer interface over the engine: render targets are the engine's pooled
// temporary render textures, triangles are drawn at once (Graphics::DrawMeshNow) under an
// orthographic unit-square projection, blits are Graphics::Blit and pixels come back through
// Texture2D::ReadPixels. Needs the engine's GL context (engine/render/Window.h) and the main thread.
//
// Materials: a VectorMaterial names an engine shader (Shader::Find); each of its keywords sets the
// float property of the same name to 1 when the shader declares one (the engine's shaders have no
// keyword variants). The setting rows of a draw reach the shader in the normals' x (VectorShaders.h).
#pragma once

#include "vector/Export.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "vector/IVectorRenderer.h"

namespace engine {
class Material;
class RenderTexture;
} // namespace engine

namespace VumoVectorGraphics {

class VECTOR_API EngineVectorRenderer final : public IVectorRenderer {
public:
    // Registers the vector shaders and connects the toolkit's log to the engine's.
    EngineVectorRenderer();
    // Releases the temporary targets still taken through this renderer.
    ~EngineVectorRenderer() override;
    EngineVectorRenderer(const EngineVectorRenderer&) = delete;
    EngineVectorRenderer& operator=(const EngineVectorRenderer&) = delete;

    // The engine draws in gamma space.
    bool LinearColorSpace() const override { return false; }
    // 0 for the screen; a target made active outside the toolkit gets an id of its own.
    RenderTargetId ActiveTarget() const override;
    void SetActiveTarget(RenderTargetId target) override;
    RenderTargetId GetTemporary(const RenderTargetDesc& desc) override;
    void ReleaseTemporary(RenderTargetId target) override;
    void Clear(Color color) override;
    void DrawTriangles(const VectorMaterial& material, const VectorUtils::RawTexture* mainTex,
                       const TriangleArrays& arrays) override;
    void Blit(RenderTargetId src, RenderTargetId dst, const VectorMaterial* material) override;
    VectorUtils::RawTexture ReadPixels(int width, int height) override;
    bool HasShader(const std::string& name) const override;

    // The engine texture behind an id; null for 0 and for ids this renderer does not know.
    engine::Ref<engine::RenderTexture> Target(RenderTargetId id) const;

private:
    RenderTargetId IdOf(const engine::Ref<engine::RenderTexture>& texture) const;
    engine::Ref<engine::Material> MaterialFor(const VectorMaterial& material);

    mutable std::map<RenderTargetId, engine::Ref<engine::RenderTexture>> m_Targets;
    mutable RenderTargetId m_NextId = 1;
    std::set<RenderTargetId> m_Temporaries;
    std::map<std::string, engine::Ref<engine::Material>> m_Materials;
    mutable std::map<std::string, bool> m_KnownShaders;
};

} // namespace VumoVectorGraphics

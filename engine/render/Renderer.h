// Renderer: the base of components that draw (MeshRenderer, SpriteRenderer, LineRenderer,
// TextMesh): materials, enabled state, visibility, world bounds, sorting and a property block.
//
// While enabled and active a renderer is drawn by every camera whose culling mask has its
// object's layer and whose view its world bounds touch. Order within a camera: render queue,
// then (for queues from 2500 on) sorting layer and sorting order and back to front; opaque
// queues front to back, grouped by material.
//
// With lit shaders, shadowCastingMode (Off or not) and receiveShadows say whether the renderer
// casts and receives the main light's shadow (see Light.h); ShadowsOnly casts it and is not
// drawn itself. Probe settings have no effect.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/internal/DrawSource.h"

#include <vector>

namespace engine {

class Camera;
class Material;
class Texture;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1 };

namespace render_internal {
struct RendererAccess;
}

class ENGINE_RENDER_API Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    // The first material, shared with whoever else uses it.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    // This renderer's own copy of its first material, made on first use (named "<name> (Instance)").
    Ref<Material> material();
    void SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }
    std::vector<Ref<Material>> materials();

    // True when a camera drew the renderer in the last frame that was drawn.
    bool isVisible() const;
    // World-space bounds.
    Bounds bounds() const;
    // Bounds in the object's own space.
    virtual Bounds localBounds() const { return {}; }

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    int sortingLayerID() const { return m_SortingLayer; }
    void SetSortingLayerID(int layer);

    // Copies the block's values; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Block; }
    bool HasPropertyBlock() const { return !m_Block.isEmpty(); }

    ShadowCastingMode shadowCastingMode() const { return m_ShadowCasting; }
    void SetShadowCastingMode(ShadowCastingMode m);
    bool receiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool v);
    LightProbeUsage lightProbeUsage() const { return m_LightProbes; }
    void SetLightProbeUsage(LightProbeUsage v) { m_LightProbes = v; }
    ReflectionProbeUsage reflectionProbeUsage() const { return m_ReflectionProbes; }
    void SetReflectionProbeUsage(ReflectionProbeUsage v) { m_ReflectionProbes = v; }

    // These enter and leave the list of drawn renderers: subclasses that override them must call
    // them.
    void OnEnable() override;
    void OnDisable() override;

    // Internal: renderers that are enabled and active, in no particular order.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    friend struct render_internal::RendererAccess;

    // Brings cached world geometry and bounds up to date; false when there is nothing to draw.
    // Called once per camera render; cheap when nothing moved.
    virtual bool PrepareForRender() = 0;
    // Adds what to draw for the camera.
    virtual void CollectDraws(const Camera& camera, render_internal::DrawList& out) = 0;

    // The object's world matrix; true when it changed since the last call (which also counts as
    // a change of what the renderer draws).
    bool RefreshMatrix();
    // Tells partial redraws that what the renderer draws changed in a way RefreshMatrix did not
    // report (a new mesh, say).
    void NoteDrawChanged() { m_DrawVersion = render_internal::NewVertexVersion(); }
    // Moves on with every change RefreshMatrix or NoteDrawChanged reported, unique among all
    // renderers: vertices a renderer rebuilds only then can name their content by it.
    uint64_t drawVersion() const { return m_DrawVersion; }
    // The versions of what the renderer's picture depends on beyond its own data and materials
    // (a glyph texture, say), combined into one number that moves when any of them does.
    virtual uint64_t externalVersion() const { return 0; }
    // World boxes around where these texels of `texture` (drawn by the renderer's material) show,
    // when the renderer can tell; false when a change of them may show anywhere it paints.
    virtual bool TexelRegionsInWorld(const Texture& texture, const std::vector<RectInt>& texels,
                                     std::vector<Bounds>& out) const;
    // Where the renderer's pixels can land: its world bounds unless its geometry may reach
    // past them (a mesh whose vertices moved without its bounds being recalculated).
    virtual const Bounds& paintedBounds() const { return m_WorldBounds; }
    const Matrix4x4& cachedMatrix() const { return m_Matrix; }
    // The first material without touching its reference count (hot paths).
    Material* firstMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front().get(); }
    // Set by PrepareForRender.
    Bounds m_WorldBounds;
    // Forces RefreshMatrix to report a change (after the renderer's own data changed).
    bool m_GeometryDirty = true;

private:
    std::vector<Ref<Material>> m_Materials;
    std::vector<Ref<Material>> m_OwnedInstances; // parallel: instances made by material()
    MaterialPropertyBlock m_Block;
    Matrix4x4 m_Matrix{0};
    int m_SortingOrder = 0;
    int m_SortingLayer = 0;
    int m_RegistryIndex = -1;
    uint64_t m_VisibleEpoch = 0;
    uint64_t m_DrawVersion = 0;
    uint64_t m_BlockVersion = 0;
    // What the last drawn frame showed of this renderer, for partial redraws (kept by the
    // render loop): world bounds, render layer and a stamp of everything else it drew with.
    Bounds m_ShownBounds;
    uint64_t m_ShownStamp = 0;
    uint64_t m_ShownBase = 0;                // the stamp without the contents of its materials' textures
    const Texture* m_ShownTexture = nullptr; // its materials' only texture, when they have one
    uint64_t m_ShownTextureVersion = 0;
    int m_ShownLayer = 0;
    bool m_Shown = false;
    ShadowCastingMode m_ShadowCasting = ShadowCastingMode::On;
    bool m_ReceiveShadows = true;
    LightProbeUsage m_LightProbes = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage m_ReflectionProbes = ReflectionProbeUsage::BlendProbes;
};

} // namespace engine

// Renderer: the registry of drawable renderers, materials and instances, visibility, sorting.
#include "engine/render/Renderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <cstring>

namespace engine {

namespace {
// Keeps a process-wide list of enabled renderers and the material, sorting and change state they
// share as a base class. OnEnable and OnDisable enter and leave the list, with m_RegistryIndex
// holding the renderer's slot, or -1 outside it. Setters that affect the picture mark a change,
// and RefreshMatrix gives the renderer a new draw version when its matrix or geometry changed.
std::vector<Renderer*>& EnabledRendererList() {
    static auto* r = new std::vector<Renderer*>();
    return *r;
}
} // namespace

Renderer::Renderer() = default;

bool Renderer::TexelRegionsInWorld(const Texture&, const std::vector<RectInt>&, std::vector<Bounds>&) const {
    return false;
}

// Registry slot, shown state and owned instances are deliberately absent from the list: the copy
// joins through its own OnEnable. Its material() clones again instead of editing the original's
// instance, so "Wood (Instance)" becomes "Wood (Instance) (Instance)".
Renderer::Renderer(const Renderer& other)
    : Component(other), m_Materials(other.m_Materials), m_Block(other.m_Block), m_SortingOrder(other.m_SortingOrder),
      m_SortingLayer(other.m_SortingLayer), m_ShadowCasting(other.m_ShadowCasting),
      m_ReceiveShadows(other.m_ReceiveShadows), m_LightProbes(other.m_LightProbes),
      m_ReflectionProbes(other.m_ReflectionProbes) {}

Renderer::~Renderer() {
    // The list holds raw pointers, so leaving it here prevents a dangling entry.
    if (m_RegistryIndex >= 0) OnDisable();
}

const std::vector<Renderer*>& Renderer::enabledRenderers() { return EnabledRendererList(); }

void Renderer::SetShadowCastingMode(ShadowCastingMode m) {
    if (m_ShadowCasting == m) return;
    m_ShadowCasting = m;
    ChangeTracker::MarkVisualChange();
}

void Renderer::SetReceiveShadows(bool v) {
    if (m_ReceiveShadows == v) return;
    m_ReceiveShadows = v;
    ChangeTracker::MarkVisualChange();
}

void Renderer::OnEnable() {
    if (m_RegistryIndex >= 0) return;
    auto& r = EnabledRendererList();
    m_RegistryIndex = static_cast<int>(r.size());
    r.push_back(this);
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void Renderer::OnDisable() {
    if (m_RegistryIndex < 0) return;
    auto& r = EnabledRendererList();
    // Order here means nothing (drawing ties are broken by creation order), so swap out.
    Renderer* last = r.back();
    // Removing A from [A, B, C] moves C to slot 0 and gives it index 0. When this renderer is
    // itself last, it briefly gets its own index back, so the reset to -1 must follow.
    r[static_cast<size_t>(m_RegistryIndex)] = last;
    last->m_RegistryIndex = m_RegistryIndex;
    r.pop_back();
    m_RegistryIndex = -1;
    // The area it last covered is reported before m_Shown is cleared, so it can be redrawn without
    // this renderer.
    if (m_Shown) render_internal::NoteVanished(m_ShownBounds, m_ShownLayer);
    m_Shown = false;
    ChangeTracker::MarkLocalChange();
}

Ref<Material> Renderer::sharedMaterial() const { return m_Materials.empty() ? Ref<Material>() : m_Materials.front(); }

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (m_Materials.empty()) m_Materials.resize(1);
    m_Materials[0] = material;
    ChangeTracker::MarkLocalChange();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    m_Materials = std::move(materials);
    ChangeTracker::MarkLocalChange();
}

Ref<Material> Renderer::material() {
    if (m_Materials.empty() || !m_Materials[0]) return nullptr;
    if (m_OwnedInstances.size() < m_Materials.size()) m_OwnedInstances.resize(m_Materials.size());
    // An instance made earlier is reused only while it is still in the slot; after
    // SetSharedMaterial puts in another material, the next call clones that one.
    if (m_OwnedInstances[0] && m_OwnedInstances[0] == m_Materials[0]) return m_Materials[0];
    auto copy = MakeRef<Material>(*m_Materials[0]);
    copy->SetName(m_Materials[0]->name() + " (Instance)");
    m_Materials[0] = copy;
    m_OwnedInstances[0] = copy;
    ChangeTracker::MarkLocalChange();
    return copy;
}

std::vector<Ref<Material>> Renderer::materials() {
    if (m_OwnedInstances.size() < m_Materials.size()) m_OwnedInstances.resize(m_Materials.size());
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        // Empty slots stay null, and slots already holding their own instance are left as they
        // are.
        if (!m_Materials[i] || (m_OwnedInstances[i] && m_OwnedInstances[i] == m_Materials[i])) continue;
        auto copy = MakeRef<Material>(*m_Materials[i]);
        copy->SetName(m_Materials[i]->name() + " (Instance)");
        m_Materials[i] = copy;
        m_OwnedInstances[i] = copy;
    }
    ChangeTracker::MarkLocalChange();
    return m_Materials;
}

bool Renderer::isVisible() const {
    // Epoch 0 means no camera has drawn it yet, so it must not match.
    return m_RegistryIndex >= 0 && m_VisibleEpoch != 0 && m_VisibleEpoch == render_internal::VisibilityEpoch();
}

Bounds Renderer::bounds() const {
    // PrepareForRender updates cached state, hence the cast; without an object or anything to draw
    // the result is a default Bounds.
    auto* self = const_cast<Renderer*>(this);
    if (!gameObjectPtr() || !self->PrepareForRender()) return {};
    return m_WorldBounds;
}

void Renderer::SetSortingOrder(int order) {
    if (order == m_SortingOrder) return;
    m_SortingOrder = order;
    ChangeTracker::MarkLocalChange();
}

void Renderer::SetSortingLayerID(int layer) {
    if (layer == m_SortingLayer) return;
    m_SortingLayer = layer;
    ChangeTracker::MarkLocalChange();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_Block = block;
    ++m_BlockVersion;
    ChangeTracker::MarkLocalChange();
}

bool Renderer::RefreshMatrix() {
    GameObject* go = gameObjectPtr();
    if (!go || !go->transformPtr()) return false;
    const Matrix4x4& m = go->transformPtr()->localToWorldMatrix();
    // Comparing bytes lets an unchanged matrix containing NaN count as unchanged, which == on
    // floats would not. m_GeometryDirty forces a report even when the object stayed still.
    if (!m_GeometryDirty && std::memcmp(&m, &m_Matrix, sizeof(Matrix4x4)) == 0) return false;
    m_Matrix = m;
    m_GeometryDirty = false;
    m_DrawVersion = render_internal::NewVertexVersion();
    return true;
}

} // namespace engine

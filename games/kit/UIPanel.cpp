// Interface panels: the widgets' quads gathered into one mesh, a sub-mesh per run of a material.
#include "games/kit/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <limits>

namespace GamesKit {

// Gathers the widgets' quads into one mesh in the panel's space and rebuilds it only when
// something visible has changed. Each LateUpdate calls Refresh, which takes an Entry from every
// widget that has a quad, sorts them by depth and compares them, through this operator, with the
// entries last drawn. On a difference, or after a widget joined or left, Build makes new vertices
// and one sub-mesh per run of equal materials. A property that affects the picture must therefore
// be in Entry and compared here, or changing it would not show.
bool UIPanel::Entry::operator==(const Entry& o) const {
    return widget == o.widget && toPanel == o.toPanel && min == o.min && max == o.max && uv.x == o.uv.x &&
           uv.y == o.uv.y && uv.width == o.uv.width && uv.height == o.uv.height && color.r == o.color.r &&
           color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && depth == o.depth &&
           material == o.material;
}

void UIPanel::Awake() {
    auto go = gameObject();
    if (!go) return;
    auto filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    if (!go->GetComponent<engine::MeshRenderer>()) go->AddComponent<engine::MeshRenderer>();
    // The panel keeps this reference and the filter shares the same mesh, so Build refills it in
    // place without touching the filter again.
    m_Mesh = engine::MakeRef<engine::Mesh>();
    m_Mesh->SetName("UIPanel");
    m_Mesh->MarkDynamic();
    filter->SetSharedMesh(m_Mesh);
}

void UIPanel::AddWidget(UIWidget* widget) {
    // Adding a widget twice keeps its first place in the list, but still forces a rebuild.
    if (std::find(m_Widgets.begin(), m_Widgets.end(), widget) == m_Widgets.end()) m_Widgets.push_back(widget);
    m_Dirty = true;
}

// The list holds plain pointers that Refresh follows, so a widget must be taken out before it is
// destroyed.
void UIPanel::RemoveWidget(UIWidget* widget) {
    std::erase(m_Widgets, widget);
    m_Dirty = true;
}

void UIPanel::LateUpdate() {
    Refresh();
    // Widgets change only in frames that run for something else (input, a tween, a routine), and
    // LateUpdate still runs in every frame that runs: the panel never needs a frame of its own.
    SetUpdatesIdleUntil(std::numeric_limits<double>::infinity());
}

void UIPanel::Refresh() {
    auto self = transform();
    // Before Awake has made the mesh there is nothing to fill, and m_Dirty stays set for a later
    // call.
    if (!self || !m_Mesh) return;
    const engine::Matrix4x4 toLocal = self->worldToLocalMatrix();
    std::vector<Entry> entries;
    // An Entry has only the plain material pointer, for comparing; these references are what the
    // renderer is given.
    std::vector<engine::Ref<engine::Material>> materials; // parallel to entries
    entries.reserve(m_Widgets.size());
    for (UIWidget* w : m_Widgets) {
        UIWidgetQuad quad;
        auto t = w->transform();
        // A widget without a quad is left out of both lists, which keeps their indices in step.
        if (!t || !w->GetQuad(quad)) continue;
        Entry e;
        e.widget = w;
        // From the widget's space to the world and on into the panel's, because the mesh is drawn
        // with the panel's own transform.
        e.toPanel = toLocal * t->localToWorldMatrix();
        e.min = w->localMin();
        e.max = w->localMax();
        e.uv = quad.uv;
        engine::Color c = w->color();
        // Changes the copy only: a widget at alpha 0.5 in a panel at 0.5 is drawn at 0.25.
        c.a *= m_Alpha;
        e.color = engine::Color32(c);
        e.depth = w->depth();
        e.material = quad.material.get();
        entries.push_back(e);
        materials.push_back(quad.material);
    }
    // Depth order; widgets of one depth keep the order they joined in.
    std::vector<size_t> order(entries.size());
    // Indices are sorted, not entries, so that entries and materials can be put in the same order
    // afterwards.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].depth < entries[b].depth; });
    std::vector<Entry> sorted;
    std::vector<engine::Ref<engine::Material>> sortedMaterials;
    for (size_t i : order) {
        sorted.push_back(entries[i]);
        sortedMaterials.push_back(materials[i]);
    }
    // The flag is needed beside the comparison, since a widget that joins or leaves without a quad
    // gives the same entries.
    if (!m_Dirty && sorted == m_Drawn) return;
    Build(sorted, sortedMaterials);
    m_Drawn = std::move(sorted);
    m_Dirty = false;
}

void UIPanel::Build(const std::vector<Entry>& entries, const std::vector<engine::Ref<engine::Material>>& materials) {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color32> colors;
    std::vector<std::vector<uint32_t>> runs;
    std::vector<engine::Ref<engine::Material>> runMaterials;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Only neighbours in depth order share a run: materials A, B, A give three runs, as
        // joining the two As would draw one of them out of order.
        if (runMaterials.empty() || runMaterials.back().get() != e.material) {
            runMaterials.push_back(materials[i]);
            runs.emplace_back();
        }
        // Indices count from the quad's first vertex, so the second quad gets 4, 5, 6, 6, 7, 4.
        const auto base = static_cast<uint32_t>(vertices.size());
        // Lower left, upper left, upper right, lower right; the texture corners below must keep
        // the same order or the picture is turned.
        const engine::Vector2 corners[4] = {
            {e.min.x, e.min.y}, {e.min.x, e.max.y}, {e.max.x, e.max.y}, {e.max.x, e.min.y}};
        const engine::Vector2 uvs[4] = {{e.uv.x, e.uv.y},
                                        {e.uv.x, e.uv.y + e.uv.height},
                                        {e.uv.x + e.uv.width, e.uv.y + e.uv.height},
                                        {e.uv.x + e.uv.width, e.uv.y}};
        for (int k = 0; k < 4; ++k) {
            // The 1 in w makes the matrix apply its translation as well.
            vertices.push_back(engine::Vector3(e.toPanel * engine::Vector4(corners[k].x, corners[k].y, 0.0f, 1.0f)));
            uv.push_back(uvs[k]);
            colors.push_back(e.color);
        }
        for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) runs.back().push_back(base + k);
    }
    // Emptied first, so that no old index is left pointing past a shorter vertex list.
    m_Mesh->Clear(false);
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetUVs(std::move(uv));
    m_Mesh->SetColors32(std::move(colors));
    // The count is set before the loop fills each sub-mesh by its number.
    m_Mesh->SetSubMeshCount(static_cast<int>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) m_Mesh->SetIndices(std::move(runs[i]), static_cast<int>(i));
    // Material i belongs to sub-mesh i, because both lists grew together above.
    if (auto renderer = GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterials(runMaterials);
    m_DrawCalls = static_cast<int>(runs.size());
    ++m_Builds;
}

} // namespace GamesKit

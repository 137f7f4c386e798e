// Interface panels: the widgets' quads gathered into one mesh, a sub-mesh per run of a material.
#include "games/kit/sprite_ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GamesKit {

// Turns the quads of the joined widgets into one mesh. Each LateUpdate runs Refresh, which gathers
// an entry per widget that yields a quad, sorts the entries by depth and compares them with
// m_Drawn, the list last built. A difference, or m_Dirty, leads to Build, which cuts each quad
// through ClipQuad and fills the mesh that Awake made. The comparison here decides that, so a new
// Entry field that affects the picture must be compared here too, or its changes stay undrawn.
// Materials are compared by address.
bool UIPanel::Entry::operator==(const Entry& o) const {
    return widget == o.widget && toPanel == o.toPanel && min == o.min && max == o.max && uv.x == o.uv.x &&
           uv.y == o.uv.y && uv.width == o.uv.width && uv.height == o.uv.height && color.r == o.color.r &&
           color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && depth == o.depth &&
           material == o.material;
}

// A filter or renderer already on the object is reused, but the mesh is made new, so no two panels
// write into the same one. Until this has run m_Mesh is null and Refresh returns at once.
void UIPanel::Awake() {
    auto go = gameObject();
    if (!go) return;
    auto filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    if (!go->GetComponent<engine::MeshRenderer>()) go->AddComponent<engine::MeshRenderer>();
    m_Mesh = engine::MakeRef<engine::Mesh>();
    m_Mesh->SetName("UIPanel");
    m_Mesh->MarkDynamic();
    filter->SetSharedMesh(m_Mesh);
}

void UIPanel::SetClipping(UIClipping clipping) {
    if (clipping != m_Clipping) m_Dirty = true;
    m_Clipping = clipping;
}

void UIPanel::SetClipRange(const engine::Vector4& range) {
    // The clip range is not part of an Entry, so the comparison in Refresh cannot notice a new
    // one; this flag is what makes it reach the mesh.
    if (range != m_ClipRange) m_Dirty = true;
    m_ClipRange = range;
}

engine::Rect UIPanel::clipRect() const {
    if (m_Clipping == UIClipping::None) {
        // A quarter of the largest float keeps the arithmetic finite: the width is half the
        // largest float, and the far edge, -big + 2 * big, comes out as big.
        const float big = std::numeric_limits<float>::max() / 4.0f;
        return {-big, -big, 2.0f * big, 2.0f * big};
    }
    // A negative size counts as its magnitude. A range of (10, 0, 4, 6) gives x from 8 to 12 and y
    // from -3 to 3.
    const float w = std::fabs(m_ClipRange.z), h = std::fabs(m_ClipRange.w);
    return {m_ClipRange.x - w * 0.5f, m_ClipRange.y - h * 0.5f, w, h};
}

bool UIPanel::IsVisible(const engine::Vector3& worldPosition) const {
    if (m_Clipping == UIClipping::None) return true;
    auto self = transform();
    if (!self) return false;
    // The test is made in panel space, where the range is given, and ignores z. A point exactly on
    // an edge counts as inside, whereas ClipQuad drops a quad that merely touches an edge.
    const engine::Vector3 p = self->InverseTransformPoint(worldPosition);
    const engine::Rect r = clipRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// A widget that joins twice is listed once, so it is not drawn twice. The list holds bare pointers
// that Refresh follows, so a widget must be removed before it is destroyed.
void UIPanel::AddWidget(UIWidget* widget) {
    if (std::find(m_Widgets.begin(), m_Widgets.end(), widget) == m_Widgets.end()) m_Widgets.push_back(widget);
    m_Dirty = true;
}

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
    if (!self || !m_Mesh) return;
    const engine::Matrix4x4 toLocal = self->worldToLocalMatrix();
    std::vector<Entry> entries;
    // An Entry holds only a bare material pointer; these references keep the materials alive until
    // Build hands them to the renderer.
    std::vector<engine::Ref<engine::Material>> materials; // parallel to entries
    entries.reserve(m_Widgets.size());
    for (UIWidget* w : m_Widgets) {
        UIWidgetQuad quad;
        auto t = w->transform();
        if (!t || !w->GetQuad(quad)) continue;
        Entry e;
        e.widget = w;
        // Relative to the panel, because the mesh is drawn on the panel's object and its vertices
        // must be in that object's local space.
        e.toPanel = toLocal * t->localToWorldMatrix();
        e.min = w->localMin();
        e.max = w->localMax();
        e.uv = quad.uv;
        engine::Color c = w->color();
        // SetAlpha sets no flag: the panel's alpha reaches the mesh because it changes the entry
        // colours compared below. A widget at 0.8 in a panel at 0.5 is drawn at 0.4.
        c.a *= m_Alpha;
        e.color = engine::Color32(c);
        e.depth = w->depth();
        e.material = quad.material.get();
        entries.push_back(e);
        materials.push_back(quad.material);
    }
    // Depth order; widgets of one depth keep the order they joined in.
    std::vector<size_t> order(entries.size());
    // Indices are sorted instead of entries so that one order can rearrange both parallel lists.
    // Depths 2, 0, 2 give the order 1, 0, 2.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].depth < entries[b].depth; });
    std::vector<Entry> sorted;
    std::vector<engine::Ref<engine::Material>> sortedMaterials;
    for (size_t i : order) {
        sorted.push_back(entries[i]);
        sortedMaterials.push_back(materials[i]);
    }
    // Both lists are in drawn order, so a swap in depth order shows up as a difference even when
    // the same widgets are present.
    if (!m_Dirty && sorted == m_Drawn) return;
    Build(sorted, sortedMaterials);
    m_Drawn = std::move(sorted);
    m_Dirty = false;
}

// The quad's corners in panel space (lower left, upper left, upper right, lower right), cut to the
// clip rectangle with its texture coordinates; false when nothing of it is inside. A quad turned
// within the panel is kept whole when it reaches into the rectangle at all.
bool UIPanel::ClipQuad(const Entry& e, const engine::Rect& clip, engine::Vector3 (&corners)[4],
                       engine::Vector2 (&uvs)[4]) const {
    // This corner order must match the order of the texture coordinates and the triangle indices
    // in Build.
    const engine::Vector2 local[4] = {{e.min.x, e.min.y}, {e.min.x, e.max.y}, {e.max.x, e.max.y}, {e.max.x, e.min.y}};
    for (int k = 0; k < 4; ++k)
        corners[k] = engine::Vector3(e.toPanel * engine::Vector4(local[k].x, local[k].y, 0.0f, 1.0f));
    if (m_Clipping == UIClipping::None) return true;
    // The box around the transformed corners gives the rejection test, since a turned or mirrored
    // quad can have its extremes at any corner.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    if (x1 <= clip.xMin() || x0 >= clip.xMax() || y1 <= clip.yMin() || y0 >= clip.yMax()) return false;
    // Mirrored and scaled quads pass this exact test. A quarter turn fails it, because corners 0
    // and 1 then share y instead of x.
    const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
                         corners[1].y == corners[2].y;
    if (!upright) return true;
    // Corner 0 is the quad's (uv) lower left and corner 2 its upper right, even when mirrored.
    const float cx0 = std::clamp(corners[0].x, clip.xMin(), clip.xMax());
    const float cx1 = std::clamp(corners[2].x, clip.xMin(), clip.xMax());
    const float cy0 = std::clamp(corners[0].y, clip.yMin(), clip.yMax());
    const float cy1 = std::clamp(corners[2].y, clip.yMin(), clip.yMax());
    // Finds the texture coordinate at a cut. For a quad from x 0 to 10 with u from 0 to 0.5, a cut
    // at x 4 gives 0.5 * 4 / 10 = 0.2. A quad without width takes its first coordinate, which
    // avoids a division by zero.
    auto lerpU = [&](float x) {
        const float span = corners[2].x - corners[0].x;
        return span == 0.0f ? uvs[0].x : uvs[0].x + (uvs[2].x - uvs[0].x) * (x - corners[0].x) / span;
    };
    auto lerpV = [&](float y) {
        const float span = corners[2].y - corners[0].y;
        return span == 0.0f ? uvs[0].y : uvs[0].y + (uvs[2].y - uvs[0].y) * (y - corners[0].y) / span;
    };
    // The lambdas read corners and uvs by reference, so all four values must be worked out before
    // the lines below overwrite those arrays.
    const float u0 = lerpU(cx0), u1 = lerpU(cx1), v0 = lerpV(cy0), v1 = lerpV(cy1);
    const float z = corners[0].z;
    corners[0] = {cx0, cy0, z}, corners[1] = {cx0, cy1, z}, corners[2] = {cx1, cy1, z}, corners[3] = {cx1, cy0, z};
    uvs[0] = {u0, v0}, uvs[1] = {u0, v1}, uvs[2] = {u1, v1}, uvs[3] = {u1, v0};
    return true;
}

void UIPanel::Build(const std::vector<Entry>& entries, const std::vector<engine::Ref<engine::Material>>& materials) {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color32> colors;
    std::vector<std::vector<uint32_t>> runs;
    std::vector<engine::Ref<engine::Material>> runMaterials;
    const engine::Rect clip = clipRect();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        engine::Vector3 panelCorners[4];
        engine::Vector2 uvs[4] = {{e.uv.x, e.uv.y},
                                  {e.uv.x, e.uv.y + e.uv.height},
                                  {e.uv.x + e.uv.width, e.uv.y + e.uv.height},
                                  {e.uv.x + e.uv.width, e.uv.y}};
        if (!ClipQuad(e, clip, panelCorners, uvs)) continue;
        // Only neighbours in depth order share a run, since merging further would change what
        // covers what: materials A, A, B, A make three runs. Quads clipped away are skipped before
        // this test, so they never split a run.
        if (runMaterials.empty() || runMaterials.back().get() != e.material) {
            runMaterials.push_back(materials[i]);
            runs.emplace_back();
        }
        // Indices count from the quad's first vertex: the second quad has base 4 and gets the
        // triangles 4, 5, 6 and 6, 7, 4.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            vertices.push_back(panelCorners[k]);
            uv.push_back(uvs[k]);
            colors.push_back(e.color);
        }
        for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) runs.back().push_back(base + k);
    }
    m_Mesh->Clear(false);
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetUVs(std::move(uv));
    m_Mesh->SetColors32(std::move(colors));
    m_Mesh->SetSubMeshCount(static_cast<int>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i) m_Mesh->SetIndices(std::move(runs[i]), static_cast<int>(i));
    // Material i belongs to sub-mesh i, which holds because runs and runMaterials grow together
    // above.
    if (auto renderer = GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterials(runMaterials);
    m_DrawCalls = static_cast<int>(runs.size());
    ++m_Builds;
}

} // namespace GamesKit

// CanvasDrawing: batch materials, the renderer of camera and world canvases, the overlay pass and
// where the overlays' picture changed.
#include "engine/ui/internal/CanvasDrawing.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/CanvasBatches.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace ui_internal {

namespace {

// A ScreenSpaceCamera canvas with no camera set counts as an overlay. PrepareCanvases, the world
// renderer and DrawnAsOverlay all ask this question here, so a canvas takes one of the two paths
// and not both.
bool DrawnByCameras(Canvas& c) {
    RenderMode mode = c.renderMode();
    return mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && c.worldCamera());
}

// A canvas that sorts under another one is skipped by everything below; batches are built and
// drawn only for the canvas that heads the sorting.
bool IsSortingCanvas(Canvas& c) { return c.sortingCanvas() == &c; }

// The material a batch draws with: the graphic's own, with the batch's texture and clip.
void AssignDrawMaterials(CanvasBatches& b) {
    static const int clipId = Shader::PropertyToID("_ClipRect");
    static const int useClipId = Shader::PropertyToID("_UseClipRect");
    static const int clipXId = Shader::PropertyToID("_ClipSpaceX");
    static const int clipYId = Shader::PropertyToID("_ClipSpaceY");
    // The rows of the world-to-clip-plane matrix that give the plane's x and y.
    const Vector4 clipX(b.clipSpace[0][0], b.clipSpace[1][0], b.clipSpace[2][0], b.clipSpace[3][0]);
    // The matrix is indexed column first, so holding the second index fixed walks along a row. The
    // dot product of such a row with (x, y, z, 1) is one coordinate in the clip plane.
    const Vector4 clipY(b.clipSpace[0][1], b.clipSpace[1][1], b.clipSpace[2][1], b.clipSpace[3][1]);
    // Turns a batch's raw pointer into an owning reference. Cached entries are matched by address,
    // so each must keep its source alive: otherwise a new material at a freed address could match
    // an old entry.
    auto materialRef = [&](Material* m) {
        for (auto& r : b.materials)
            if (r.get() == m) return r;
        return Ref<Material>();
    };
    auto textureRef = [&](Texture* t) {
        for (auto& r : b.textures)
            if (r.get() == t) return r;
        return Ref<Texture>();
    };
    // Mark and sweep: clear the marks, mark each entry a batch asks for, then erase the unmarked
    // ones at the end.
    for (auto& dm : b.drawMaterials) dm.used = false;
    for (auto& batch : b.batches) {
        // Batches without a source material keep this null, and both drawing paths skip a null
        // draw material.
        batch.drawMaterial = nullptr;
        if (!batch.material) continue;
        CanvasBatches::DrawMaterial* found = nullptr;
        for (auto& dm : b.drawMaterials) {
            // The rectangle counts only when clipping is on, so unclipped batches with the same
            // material and texture share one entry whatever their clipRect holds.
            if (dm.source == batch.material && dm.texture == batch.texture && dm.clip == batch.clip &&
                (!dm.clip || dm.clipRect == batch.clipRect)) {
                found = &dm;
                break;
            }
        }
        if (!found) {
            CanvasBatches::DrawMaterial dm;
            dm.source = batch.material;
            dm.sourceRef = materialRef(batch.material);
            dm.texture = batch.texture;
            dm.textureRef = textureRef(batch.texture);
            dm.clip = batch.clip;
            dm.clipRect = batch.clipRect;
            b.drawMaterials.push_back(std::move(dm));
            // Taken after push_back, which may move the elements. For the same reason this pointer
            // must not be kept beyond the current batch.
            found = &b.drawMaterials.back();
        }
        found->used = true;
        // The copy is refreshed only when it is new or its source's version has moved on;
        // otherwise the entry is reused as it is.
        if (!found->material || found->sourceVersion != batch.material->version()) {
            if (!found->material) {
                found->material = MakeRef<Material>(*batch.material);
                found->material->SetName(batch.material->name() + " (Canvas)");
            } else {
                found->material->SetShader(batch.material->shader());
                found->material->CopyPropertiesFromMaterial(*batch.material);
            }
            // The texture and clip values must be set after the copy from the source, which may
            // overwrite them. Without a texture reference the copy keeps the main texture it took
            // from the source.
            if (found->textureRef) found->material->SetTexture(Material::s_MainTexId, found->textureRef);
            found->material->SetVector(clipId, found->clip ? found->clipRect : Vector4(-1e9f, -1e9f, 1e9f, 1e9f));
            found->material->SetFloat(useClipId, found->clip ? 1.0f : 0.0f);
            found->sourceVersion = batch.material->version();
            // Forces the plane's rows to be written again below, since the copied properties may
            // have replaced them.
            found->clipSpaceSet = false;
        }
        // A canvas that moved clips in its own plane, which moved with it.
        if (found->clip && (!found->clipSpaceSet || found->clipX != clipX || found->clipY != clipY)) {
            found->material->SetVector(clipXId, clipX);
            found->material->SetVector(clipYId, clipY);
            found->clipX = clipX;
            found->clipY = clipY;
            found->clipSpaceSet = true;
        }
        batch.drawMaterial = found->material;
    }
    b.drawMaterials.erase(std::remove_if(b.drawMaterials.begin(), b.drawMaterials.end(),
                                         [](const CanvasBatches::DrawMaterial& dm) { return !dm.used; }),
                          b.drawMaterials.end());
}

void UploadMesh(CanvasBatches& b) {
    // The mesh test matters before the first build, when both versions are still 0 and would look
    // up to date.
    if (b.uploadedVersion == b.version && b.mesh) return;
    if (!b.mesh) {
        b.mesh = MakeRef<Mesh>();
        b.mesh->SetName("Canvas Batches");
        b.mesh->MarkDynamic();
    }
    Mesh& m = *b.mesh;
    m.Clear();
    // Indices are absolute across the whole canvas, which can hold more vertices than 16 bits can
    // number.
    m.SetIndexFormat(IndexFormat::UInt32);
    m.SetVertices(b.positions);
    m.SetUVs(b.uvs);
    m.SetColors32(b.colors);
    // One submesh per batch, at the same position, because DrawOverlayCanvases uses the batch's
    // number as the submesh number. An empty canvas still gets one submesh.
    m.SetSubMeshCount(std::max<int>(1, static_cast<int>(b.batches.size())));
    for (size_t i = 0; i < b.batches.size(); ++i) {
        const CanvasBatch& batch = b.batches[i];
        std::vector<uint32_t> idx;
        idx.reserve(batch.indexCount);
        // Batch indices count from the batch's own first vertex, while the mesh needs them from
        // the start of the buffer: with firstVertex 40, indices 0, 1, 2 become 40, 41, 42.
        for (uint32_t k = 0; k < batch.indexCount; ++k)
            idx.push_back(batch.firstVertex + b.indices[batch.firstIndex + k]);
        m.SetIndices(std::move(idx), static_cast<int>(i), false);
    }
    b.uploadedVersion = b.version;
}

} // namespace

// The renderer that hands a camera or world canvas to the cameras.
class CanvasWorldRenderer : public Renderer {
public:
    CanvasWorldRenderer() = default;
    // A copy (of a copied canvas) starts without vertices; it takes its own canvas's batches.
    CanvasWorldRenderer(const CanvasWorldRenderer& other) : Renderer(other) {}

    Bounds localBounds() const override { return m_Bounds; }

protected:
    // Returns false when there is nothing for the cameras: no canvas, one sorted by another, one
    // drawn as an overlay, or no batches. The vertices are copied again only when the batches'
    // version differs from the one last copied.
    bool PrepareForRender() override {
        Canvas* c = CanvasOf();
        if (!c || !IsSortingCanvas(*c) || !DrawnByCameras(*c)) return false;
        CanvasBatches& b = c->batches();
        if (b.version != m_Version) {
            NoteDrawChanged();
            m_Vertices.resize(b.positions.size());
            for (size_t i = 0; i < b.positions.size(); ++i) {
                auto& v = m_Vertices[i];
                v.position = b.positions[i];
                v.normal = Vector3(0, 0, -1);
                v.uv = b.uvs[i];
                v.color = b.colors[i];
            }
            m_Version = b.version;
        }
        m_WorldBounds = b.bounds;
        m_Bounds = b.bounds;
        // An order-dependent hash of the textures' content versions; the added 1 makes a texture
        // at version 0 count too. Versions 4 and 0 give 5, then 5 * 31 + 1 = 156; if the second
        // moves to 1 the result is 157.
        m_TextureVersions = 0;
        for (const auto& t : b.textures)
            if (t) m_TextureVersions = m_TextureVersions * 31 + t->contentVersion() + 1;
        return !b.batches.empty();
    }

    uint64_t externalVersion() const override { return m_TextureVersions; }

    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override {
        Canvas* c = CanvasOf();
        if (!c) return;
        // A camera canvas shows only in its own camera.
        if (c->renderMode() == RenderMode::ScreenSpaceCamera && c->worldCamera() != &camera) return;
        CanvasBatches& b = c->batches();
        for (const CanvasBatch& batch : b.batches) {
            if (!batch.drawMaterial || batch.indexCount == 0) continue;
            render_internal::DrawSource s;
            s.material = batch.drawMaterial.get();
            s.mainTexture = batch.texture;
            // Offsetting the vertex pointer lets the batch's relative indices be used unchanged.
            // These pointers lead into m_Vertices and the batches' index array, so neither may be
            // resized while the collected draws are in use.
            s.vertices = m_Vertices.data() + batch.firstVertex;
            s.vertexCount = static_cast<int>(batch.vertexCount);
            s.indices = b.indices.data() + batch.firstIndex;
            s.indexCount = static_cast<int>(batch.indexCount);
            s.vertexVersion = drawVersion();
            out.push_back(s);
        }
    }

private:
    Canvas* CanvasOf() const { return EnabledCanvasOn(gameObjectPtr()); }

    std::vector<render_internal::BatchVertex> m_Vertices;
    uint64_t m_Version = 0;
    uint64_t m_TextureVersions = 0;
    Bounds m_Bounds;
};

bool DrawnAsOverlay(Canvas& c) { return !c.IsDestroyed() && IsSortingCanvas(c) && !DrawnByCameras(c); }

// The screen pixels a graphic's vertices cover, a pixel wider on each side.
RectInt PixelsOf(const Vector4& area) {
    // Converting a float outside the range of int is undefined, so huge coordinates are limited
    // first. An area of (10.2, 5, 20.5, 8) gives x from 9 to 22 and y from 4 to 9: the rectangle
    // {9, 4, 13, 5}.
    const auto clamp = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    const int x0 = static_cast<int>(std::floor(clamp(area.x))) - 1,
              y0 = static_cast<int>(std::floor(clamp(area.y))) - 1;
    const int x1 = static_cast<int>(std::ceil(clamp(area.z))) + 1, y1 = static_cast<int>(std::ceil(clamp(area.w))) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Reports to the renderer where an overlay canvas's picture changed in its last rebuild.
void ReportChanges(const CanvasBatches& b) {
    const auto& now = b.shown;
    const auto& before = b.shownBefore;
    // Records are compared by position in drawing order. Going from A, B, C to A, C skips A,
    // reports B and C at the second place and the old C at the third, so removing an early graphic
    // redraws those after it.
    for (size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
        const bool inNow = i < now.size(), inBefore = i < before.size();
        if (inNow && inBefore && now[i] == before[i]) continue;
        // Both areas are needed: the old one to clear what the graphic left behind, the new one to
        // show it where it is now.
        if (inBefore) ScreenOverlay::Invalidate(PixelsOf(before[i].area));
        if (inNow) ScreenOverlay::Invalidate(PixelsOf(now[i].area));
    }
}

// The order matters: draw lists are refreshed before Build reads them, and draw materials are
// assigned after Build has made the new batches.
void PrepareCanvases() {
    Canvas::RefreshDrawLists();
    auto canvases = Canvas::allCanvases();
    // Overlays drawn in another order, or overlays added or gone, change the screen anywhere.
    static std::vector<int64_t> overlaysBefore;
    std::vector<std::pair<int, int64_t>> overlays;
    for (Canvas* c : canvases) {
        if (c->IsDestroyed() || !IsSortingCanvas(*c)) continue;
        CanvasBatches& b = c->batches();
        const bool rebuilt = b.Build(*c, c->drawList());
        if (rebuilt) AssignDrawMaterials(b);
        GameObject* go = c->gameObjectPtr();
        Ref<CanvasWorldRenderer> proxy = go->GetComponent<CanvasWorldRenderer>();
        if (DrawnByCameras(*c)) {
            if (!proxy) proxy = go->AddComponent<CanvasWorldRenderer>();
            if (!proxy->enabled()) proxy->SetEnabled(true);
            if (proxy->sortingOrder() != c->sortingOrder()) proxy->SetSortingOrder(c->sortingOrder());
        } else {
            // The renderer stays on the object, switched off, so a canvas that returns to a camera
            // mode can reuse it.
            if (proxy && proxy->enabled()) proxy->SetEnabled(false);
            // Called even without a rebuild, because a canvas that was drawn by cameras until now
            // may have no mesh or an outdated one. UploadMesh returns early when the mesh is
            // current.
            UploadMesh(b);
            if (rebuilt) ReportChanges(b);
            overlays.emplace_back(c->renderOrder(), c->GetInstanceID());
        }
    }
    // Must order canvases as DrawOverlayCanvases does. Being stable, it leaves canvases of equal
    // render order as allCanvases lists them.
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> order;
    for (const auto& o : overlays) order.push_back(o.second);
    // Only the sequence of ids is compared: {7, 9} becoming {9, 7} redraws the whole screen, while
    // new render orders that leave the sequence alone do not. A canvas that just became an overlay
    // is caught here even if it was not rebuilt.
    if (order != overlaysBefore) ScreenOverlay::InvalidateAll();
    overlaysBefore = std::move(order);
}

void DrawOverlayCanvases() {
    std::vector<Canvas*> overlays;
    for (Canvas* c : Canvas::allCanvases()) {
        if (DrawnAsOverlay(*c)) overlays.push_back(c);
    }
    if (overlays.empty()) return;
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });

    // The active target and the matrices are saved here and restored at the end, so the caller's
    // rendering state survives the overlay pass.
    Ref<RenderTexture> previous = RenderTexture::active();
    Graphics::SetRenderTarget(nullptr);
    GL::PushMatrix();
    GL::LoadPixelMatrix();
    for (Canvas* c : overlays) {
        CanvasBatches& b = c->batches();
        // The mesh is still missing if a canvas became an overlay after the last PrepareCanvases.
        if (!b.mesh || b.batches.empty()) continue;
        for (size_t i = 0; i < b.batches.size(); ++i) {
            const CanvasBatch& batch = b.batches[i];
            if (!batch.drawMaterial || batch.indexCount == 0) continue;
            if (!batch.drawMaterial->SetPass(0)) continue;
            // Overlay vertices are already in screen pixels, hence the identity matrix.
            Graphics::DrawMeshNow(b.mesh, Matrix4x4(1), static_cast<int>(i));
        }
    }
    GL::PopMatrix();
    Graphics::SetRenderTarget(previous);
}

void InstallCanvasDrawing() {
    // A second installation would prepare and draw the overlays twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Before the renderer decides what to draw (its hook has order 0).
    Engine::AddPhaseHook(
        FramePhase::Render, [] { PrepareCanvases(); }, -100);
    ScreenOverlay::Add(&DrawOverlayCanvases);
}

} // namespace ui_internal
} // namespace engine

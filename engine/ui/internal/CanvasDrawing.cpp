// CanvasDrawing: batch materials, the renderer of camera and world canvases, and the overlay pass.
#include "engine/ui/internal/CanvasDrawing.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/CanvasBatches.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>

namespace engine {

namespace ui_internal {

namespace {

bool DrawnByCameras(Canvas& c) {
    RenderMode mode = c.renderMode();
    return mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && c.worldCamera());
}

bool IsSortingCanvas(Canvas& c) { return c.sortingCanvas() == &c; }

// The material a batch draws with: the graphic's own, with the batch's texture and clip.
void AssignDrawMaterials(CanvasBatches& b) {
    static const int clipId = Shader::PropertyToID("_ClipRect");
    static const int useClipId = Shader::PropertyToID("_UseClipRect");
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
    for (auto& dm : b.drawMaterials) dm.used = false;
    for (auto& batch : b.batches) {
        batch.drawMaterial = nullptr;
        if (!batch.material) continue;
        CanvasBatches::DrawMaterial* found = nullptr;
        for (auto& dm : b.drawMaterials) {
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
            found = &b.drawMaterials.back();
        }
        found->used = true;
        if (!found->material || found->sourceVersion != batch.material->version()) {
            if (!found->material) {
                found->material = MakeRef<Material>(*batch.material);
                found->material->SetName(batch.material->name() + " (Canvas)");
            } else {
                found->material->SetShader(batch.material->shader());
                found->material->CopyPropertiesFromMaterial(*batch.material);
            }
            if (found->textureRef) found->material->SetTexture(Material::s_MainTexId, found->textureRef);
            found->material->SetVector(clipId, found->clip ? found->clipRect : Vector4(-1e9f, -1e9f, 1e9f, 1e9f));
            found->material->SetFloat(useClipId, found->clip ? 1.0f : 0.0f);
            found->sourceVersion = batch.material->version();
        }
        batch.drawMaterial = found->material;
    }
    b.drawMaterials.erase(std::remove_if(b.drawMaterials.begin(), b.drawMaterials.end(),
                                         [](const CanvasBatches::DrawMaterial& dm) { return !dm.used; }),
                          b.drawMaterials.end());
}

void UploadMesh(CanvasBatches& b) {
    if (b.uploadedVersion == b.version && b.mesh) return;
    if (!b.mesh) {
        b.mesh = MakeRef<Mesh>();
        b.mesh->SetName("Canvas Batches");
        b.mesh->MarkDynamic();
    }
    Mesh& m = *b.mesh;
    m.Clear();
    m.SetIndexFormat(IndexFormat::UInt32);
    m.SetVertices(b.positions);
    m.SetUVs(b.uvs);
    m.SetColors32(b.colors);
    m.SetSubMeshCount(std::max<int>(1, static_cast<int>(b.batches.size())));
    for (size_t i = 0; i < b.batches.size(); ++i) {
        const CanvasBatch& batch = b.batches[i];
        std::vector<uint32_t> idx;
        idx.reserve(batch.indexCount);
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
    bool PrepareForRender() override {
        Canvas* c = CanvasOf();
        if (!c || !IsSortingCanvas(*c) || !DrawnByCameras(*c)) return false;
        CanvasBatches& b = c->batches();
        if (b.version != m_Version) {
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
        return !b.batches.empty();
    }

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
            s.vertices = m_Vertices.data() + batch.firstVertex;
            s.vertexCount = static_cast<int>(batch.vertexCount);
            s.indices = b.indices.data() + batch.firstIndex;
            s.indexCount = static_cast<int>(batch.indexCount);
            out.push_back(s);
        }
    }

private:
    Canvas* CanvasOf() const { return EnabledCanvasOn(gameObjectPtr()); }

    std::vector<render_internal::BatchVertex> m_Vertices;
    uint64_t m_Version = 0;
    Bounds m_Bounds;
};

void PrepareCanvases() {
    Canvas::RefreshDrawLists();
    auto canvases = Canvas::allCanvases();
    for (Canvas* c : canvases) {
        if (c->IsDestroyed() || !IsSortingCanvas(*c)) continue;
        CanvasBatches& b = c->batches();
        if (b.Build(*c, c->drawList())) AssignDrawMaterials(b);
        GameObject* go = c->gameObjectPtr();
        Ref<CanvasWorldRenderer> proxy = go->GetComponent<CanvasWorldRenderer>();
        if (DrawnByCameras(*c)) {
            if (!proxy) proxy = go->AddComponent<CanvasWorldRenderer>();
            if (!proxy->enabled()) proxy->SetEnabled(true);
            if (proxy->sortingOrder() != c->sortingOrder()) proxy->SetSortingOrder(c->sortingOrder());
        } else {
            if (proxy && proxy->enabled()) proxy->SetEnabled(false);
            UploadMesh(b);
        }
    }
}

void DrawOverlayCanvases() {
    static uint64_t lastFrame = 0;
    const RenderStats& st = RenderStats::Get();
    if (st.framesDrawn == lastFrame) return;
    lastFrame = st.framesDrawn;

    std::vector<Canvas*> overlays;
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->IsDestroyed() && IsSortingCanvas(*c) && !DrawnByCameras(*c)) overlays.push_back(c);
    }
    if (overlays.empty()) return;
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });

    Ref<RenderTexture> previous = RenderTexture::active();
    Graphics::SetRenderTarget(nullptr);
    GL::PushMatrix();
    GL::LoadPixelMatrix();
    for (Canvas* c : overlays) {
        CanvasBatches& b = c->batches();
        if (!b.mesh || b.batches.empty()) continue;
        for (size_t i = 0; i < b.batches.size(); ++i) {
            const CanvasBatch& batch = b.batches[i];
            if (!batch.drawMaterial || batch.indexCount == 0) continue;
            if (!batch.drawMaterial->SetPass(0)) continue;
            Graphics::DrawMeshNow(b.mesh, Matrix4x4(1), static_cast<int>(i));
        }
    }
    GL::PopMatrix();
    Graphics::SetRenderTarget(previous);
}

void InstallCanvasDrawing() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddPhaseHook(
        FramePhase::Render, [] { PrepareCanvases(); }, -100);
    Engine::AddPhaseHook(
        FramePhase::AfterRender, [] { DrawOverlayCanvases(); }, 0);
}

} // namespace ui_internal
} // namespace engine

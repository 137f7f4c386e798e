// The frame's drawing. Sections:
//   [SECTION] Camera        culling helpers and the camera's listeners
//   [SECTION] Batching      joining runs of one material and texture into one draw; one camera's
//                           render: target, clear, gather, sort, draw
//   [SECTION] Frame hooks   skip-when-idle, drawing the cameras, presenting
#include "engine/render/internal/RenderLoop.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/GraphicsDevice.h"
#include "engine/render/internal/RenderTargets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine::render_internal {

// The renderer's hooks, for this file only.
struct RendererAccess {
    static bool Prepare(Renderer& r) { return r.PrepareForRender(); }
    static void Collect(Renderer& r, const Camera& c, DrawList& out) { r.CollectDraws(c, out); }
    static const Bounds& WorldBounds(const Renderer& r) { return r.m_WorldBounds; }
    static void MarkVisible(Renderer& r, uint64_t epoch) { r.m_VisibleEpoch = epoch; }
    static const PropertySheet& Block(const Renderer& r) { return r.m_Block.sheet(); }
    static const Matrix4x4& Matrix(const Renderer& r) { return r.cachedMatrix(); }
};

namespace {

struct Item {
    int source;
    Renderer* renderer;
    int queue;
    int sortingLayer;
    int sortingOrder;
    float depth; // larger is farther
    int64_t id;
    // Creation order of the material and texture: groups opaque draws the same way every run.
    int64_t material;
    int64_t texture;
};

struct LoopState {
    bool installed = false;
    uint64_t lastCount = 0;
    bool forced = true;
    bool swapPending = false;
    bool fresh = false;
    uint64_t epoch = 0;
    Camera* current = nullptr;
    // Reused from frame to frame.
    DrawList sources;
    std::vector<Item> items;
    std::vector<uint32_t> order;
    std::vector<BatchVertex> frameVertices; // world-space geometry of this camera's sources
    std::vector<uint32_t> batchIndices;
};

LoopState& L() {
    static auto* s = new LoopState();
    return *s;
}

// Batches are cut at this many vertices. Besides bounding the buffers, this lets a software
// rasterizer start on the first part while the next is still being set up (see
// GraphicsDevice::CountDraw).
constexpr size_t kMaxBatchVertices = 16384;

// [SECTION] Camera

struct Frustum {
    Vector4 planes[6];
};

Frustum FrustumOf(const Matrix4x4& vp) {
    Frustum f;
    glm::mat4 m = glm::transpose(vp); // rows of vp
    f.planes[0] = m[3] + m[0];
    f.planes[1] = m[3] - m[0];
    f.planes[2] = m[3] + m[1];
    f.planes[3] = m[3] - m[1];
    f.planes[4] = m[3] + m[2];
    f.planes[5] = m[3] - m[2];
    return f;
}

bool Touches(const Frustum& f, const Bounds& b) {
    for (const Vector4& p : f.planes) {
        const Vector3 n(p);
        float r = std::fabs(n.x) * b.extents.x + std::fabs(n.y) * b.extents.y + std::fabs(n.z) * b.extents.z;
        if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
}

template <class Fn>
void ForEachListener(Camera& camera, Fn fn) {
    GameObject* go = camera.gameObjectPtr();
    if (!go) return;
    std::vector<std::shared_ptr<Component>> listeners;
    for (auto& c : go->components())
        if (dynamic_cast<ICameraRenderListener*>(c.get()) && c->isActiveAndEnabled()) listeners.push_back(c);
    for (auto& c : listeners) {
        if (c->IsDestroyed()) continue;
        try {
            fn(dynamic_cast<ICameraRenderListener*>(c.get()));
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// [SECTION] Batching

struct Batcher {
    Material* material = nullptr;
    Texture* texture = nullptr;
    int renderers = 0;
    size_t vertices = 0;
    bool white = true;

    void Flush() {
        auto& s = L();
        if (s.batchIndices.empty()) return;
        if (BindMaterial(*material, nullptr, texture, white)) {
            DrawFrameIndexed(s.batchIndices.data(), static_cast<int>(s.batchIndices.size()),
                             static_cast<int>(vertices));
            if (renderers > 1) {
                auto& st = GraphicsDevice::stats();
                ++st.batches;
                st.batchedRenderers += renderers;
            }
        }
        s.batchIndices.clear();
        renderers = 0;
        vertices = 0;
        white = true;
    }

    // Batches draw straight from the camera's frame vertices: only indices are gathered.
    void Add(const DrawSource& src) {
        auto& s = L();
        if (src.material != material || src.mainTexture != texture ||
            vertices + static_cast<size_t>(src.vertexCount) > kMaxBatchVertices) {
            Flush();
            material = src.material;
            texture = src.mainTexture;
        }
        const uint32_t base = static_cast<uint32_t>(src.frameVertex);
        const size_t at = s.batchIndices.size();
        s.batchIndices.resize(at + static_cast<size_t>(src.indexCount));
        uint32_t* out = s.batchIndices.data() + at;
        for (int i = 0; i < src.indexCount; ++i) out[i] = src.indices[i] + base;
        vertices += static_cast<size_t>(src.vertexCount);
        white = white && src.whiteVertexColors;
        ++renderers;
    }
};

void DrawItems(LoopState& s) {
    Batcher batch;
    for (uint32_t k : s.order) {
        const Item& it = s.items[k];
        const DrawSource& src = s.sources[static_cast<size_t>(it.source)];
        const bool hasBlock = it.renderer->HasPropertyBlock();
        if (src.vertices && !hasBlock) {
            batch.Add(src);
            continue;
        }
        batch.Flush();
        const PropertySheet* block = hasBlock ? &RendererAccess::Block(*it.renderer) : nullptr;
        if (!BindMaterial(*src.material, block, src.mainTexture, src.whiteVertexColors)) continue;
        if (src.mesh) {
            SetObjectToWorld(RendererAccess::Matrix(*it.renderer));
            DrawMesh(*src.mesh, src.subMesh);
        } else if (src.vertices) {
            DrawStream(src.vertices, src.vertexCount, src.indices, src.indexCount);
        }
    }
    batch.Flush();
}

bool ClearsWholeScreen(const Camera& c) {
    if (c.targetTexture()) return false;
    if (c.clearFlags() != CameraClearFlags::SolidColor && c.clearFlags() != CameraClearFlags::Skybox) return false;
    const Rect& r = c.rect();
    return r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= 1 && r.yMax() >= 1;
}

void RenderCamera(Camera& camera, bool stampVisible) {
    auto& s = L();
    int tw = 0, th = 0;
    camera.TargetSize(tw, th);
    if (tw <= 0 || th <= 0) return;
    const Ref<RenderTexture>& target = camera.targetTexture();
    if (target && !target->IsDestroyed()) {
        if (!target->BindForDrawing()) return;
    } else {
        GraphicsDevice::BindFramebuffer(GraphicsDevice::screenFramebuffer());
    }
    Rect pr = camera.pixelRect();
    int x = static_cast<int>(std::lround(pr.x)), y = static_cast<int>(std::lround(pr.y));
    int w = static_cast<int>(std::lround(pr.xMax())) - x, h = static_cast<int>(std::lround(pr.yMax())) - y;
    if (w <= 0 || h <= 0) return;
    GraphicsDevice::SetViewport(x, y, w, h);

    Camera* previous = s.current;
    s.current = &camera;
    ForEachListener(camera, [](ICameraRenderListener* l) { l->OnPreRender(); });

    GLbitfield clear = 0;
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Nothing: break;
    }
    if (clear) {
        const bool partial = x > 0 || y > 0 || x + w < tw || y + h < th;
        if (partial) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
        }
        const Color& bg = camera.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClearDepth(1.0);
        GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
        glClear(clear);
        if (partial) glDisable(GL_SCISSOR_TEST);
    }

    const ViewMatrices saved = viewMatrices();
    ViewMatrices vm;
    vm.view = camera.worldToCameraMatrix();
    vm.projection = camera.projectionMatrix();
    vm.viewProjection = vm.projection * vm.view;
    SetViewMatrices(vm);

    // Gather.
    s.sources.clear();
    s.items.clear();
    s.frameVertices.clear();
    const Frustum frustum = FrustumOf(vm.viewProjection);
    const uint32_t mask = static_cast<uint32_t>(camera.cullingMask());
    const bool ortho = camera.orthographic();
    const Vector3 camRow(vm.view[0][2], vm.view[1][2], vm.view[2][2]); // view z of a world point = dot + w
    const float camW = vm.view[3][2];
    const Matrix4x4 camToWorld = glm::inverse(vm.view);
    const Vector3 camPos(camToWorld[3]);
    const uint64_t epoch = s.epoch;
    for (Renderer* r : Renderer::enabledRenderers()) {
        GameObject* go = r->gameObjectPtr();
        if (!go || (mask & (1u << static_cast<uint32_t>(go->layer() & 31))) == 0) continue;
        if (!RendererAccess::Prepare(*r)) continue;
        const Bounds& b = RendererAccess::WorldBounds(*r);
        if (!Touches(frustum, b)) continue;
        const size_t first = s.sources.size();
        RendererAccess::Collect(*r, camera, s.sources);
        if (s.sources.size() == first) continue;
        // A camera's replacement shader stands in for the renderer's materials in this camera only.
        if (Material* replacement = camera.ReplacementMaterialFor(go->layer()))
            for (size_t i = first; i < s.sources.size(); ++i) s.sources[i].material = replacement;
        if (stampVisible) RendererAccess::MarkVisible(*r, epoch);
        float depth;
        if (ortho) {
            depth = -(glm::dot(camRow, b.center) + camW);
        } else {
            Vector3 d = b.center - camPos;
            depth = glm::dot(d, d);
        }
        for (size_t i = first; i < s.sources.size(); ++i) {
            DrawSource& src = s.sources[i];
            // Copied while the renderer is still in the cache; batches read them from here.
            if (src.vertices) {
                src.frameVertex = static_cast<int>(s.frameVertices.size());
                s.frameVertices.insert(s.frameVertices.end(), src.vertices, src.vertices + src.vertexCount);
            }
            s.items.push_back({static_cast<int>(i), r, src.material->renderQueue(), r->sortingLayerID(),
                               r->sortingOrder(), depth, r->GetInstanceID(), src.material->GetInstanceID(),
                               src.mainTexture ? src.mainTexture->GetInstanceID() : 0});
        }
    }

    // Sort: queue first; opaque grouped by material and texture, near to far; transparent by
    // sorting layer and order, far to near.
    s.order.resize(s.items.size());
    for (uint32_t i = 0; i < s.order.size(); ++i) s.order[i] = i;
    auto before = [&](uint32_t ia, uint32_t ib) {
        const Item& a = s.items[ia];
        const Item& b = s.items[ib];
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= RenderQueue::TransparentThreshold) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
        } else {
            if (a.material != b.material) return a.material < b.material;
            if (a.texture != b.texture) return a.texture < b.texture;
            if (a.depth != b.depth) return a.depth < b.depth;
        }
        if (a.id != b.id) return a.id < b.id;
        return a.source < b.source;
    };
    // Scenes that did not reorder come out of the gather already sorted.
    if (!std::is_sorted(s.order.begin(), s.order.end(), before)) std::sort(s.order.begin(), s.order.end(), before);

    SetDepthBufferClear((clear & GL_DEPTH_BUFFER_BIT) != 0);
    UploadFrameVertices(s.frameVertices.data(), static_cast<int>(s.frameVertices.size()));
    DrawItems(s);
    SetDepthBufferClear(false);
    ++GraphicsDevice::stats().cameras;

    // Listeners draw onto the camera's picture with the camera's matrices; its target is the
    // active one meanwhile.
    const Ref<RenderTexture> activeBefore = RenderTexture::active();
    RenderTexture::SetActive(target && !target->IsDestroyed() ? target : Ref<RenderTexture>());
    SetViewMatrices(vm);
    ForEachListener(camera, [](ICameraRenderListener* l) { l->OnPostRender(); });

    SetViewMatrices(saved);
    s.current = previous;
    RenderTexture::SetActive(activeBefore && !activeBefore->IsDestroyed() ? activeBefore : Ref<RenderTexture>());
}

// [SECTION] Frame hooks

void ClearScreen() {
    GraphicsDevice::BindFramebuffer(GraphicsDevice::screenFramebuffer());
    int w = 0, h = 0;
    ScreenSize(w, h);
    GraphicsDevice::SetViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawAllCameras() {
    auto& st = GraphicsDevice::stats();
    st.drawCalls = 0;
    st.batches = 0;
    st.batchedRenderers = 0;
    st.vertices = 0;
    st.cameras = 0;
    ++L().epoch;
    // Held for the whole loop: a listener may destroy a camera that has yet to render.
    const std::vector<Ref<Camera>> cameras = Camera::allCameras();
    // The screen starts black unless the first camera drawing on it covers it anyway.
    const Camera* firstOnScreen = nullptr;
    for (const auto& c : cameras)
        if (!c->targetTexture()) {
            firstOnScreen = c.get();
            break;
        }
    if (!firstOnScreen || !ClearsWholeScreen(*firstOnScreen)) ClearScreen();
    for (const auto& c : cameras) {
        if (!c || !c->isActiveAndEnabled()) continue;
        RenderCamera(*c, true);
    }
    BindActiveTarget();
}

void OnRenderPhase() {
    auto& s = L();
    if (!GraphicsDevice::CanIssueCommands()) return;
    GraphicsDevice::FlushReleases();
    // About five seconds at 60 frames per second.
    RenderTexture::ReleaseUnusedTemporaries(300);
    const uint64_t count = ChangeTracker::count();
    if (count == s.lastCount && !s.forced) {
        ++GraphicsDevice::stats().framesSkipped;
        return;
    }
    s.lastCount = count;
    s.forced = false;
    DrawAllCameras();
    ++GraphicsDevice::stats().framesDrawn;
    s.swapPending = true;
    s.fresh = true;
}

void OnEndOfFrame() {
    auto& s = L();
    if (!s.swapPending) return;
    s.swapPending = false;
    s.fresh = false;
    if (Window* w = Window::main()) w->Present();
}

} // namespace

uint64_t VisibilityEpoch() { return L().epoch; }

void RenderLoop::Install() {
    auto& s = L();
    if (s.installed) return;
    s.installed = true;
    Engine::AddPhaseHook(FramePhase::Render, &OnRenderPhase, 0);
    // Last of the frame, so routines waiting for the end of the frame still see the picture.
    Engine::AddPhaseHook(FramePhase::EndOfFrame, &OnEndOfFrame, 1 << 20);
}

void RenderLoop::RenderCameraNow(Camera& camera) {
    if (!GraphicsDevice::CanIssueCommands()) {
        Debug::LogWarning("Camera.Render needs a graphics context; nothing was drawn.");
        return;
    }
    if (L().current == &camera) return; // a camera cannot render inside its own render
    const bool outsideFrameDrawing = L().current == nullptr;
    GraphicsDevice::FlushReleases();
    RenderCamera(camera, true);
    // Whatever samples the target shows a new picture, so the next frame must be drawn. A render
    // asked for while a frame draws is part of that frame; marking it would redraw for ever.
    const Ref<RenderTexture>& target = camera.targetTexture();
    if (outsideFrameDrawing && target && !target->IsDestroyed()) ChangeTracker::MarkVisualChange();
}

bool RenderLoop::DrawScreenNow() {
    if (!GraphicsDevice::CanIssueCommands()) return false;
    auto& s = L();
    DrawAllCameras();
    s.swapPending = true;
    s.fresh = true;
    return true;
}

bool RenderLoop::screenIsFresh() { return L().fresh; }

Camera* RenderLoop::currentCamera() { return L().current; }

void RenderLoop::RequestRedraw() { L().forced = true; }

void RenderLoop::OnContextLost() {
    auto& s = L();
    s.swapPending = false;
    s.fresh = false;
    s.forced = true;
    ReleaseStreamBuffers();
}

} // namespace engine::render_internal

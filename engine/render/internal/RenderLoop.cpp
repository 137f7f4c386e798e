// The frame's drawing. Sections:
//   [SECTION] Camera        culling helpers and the camera's listeners
//   [SECTION] Batching      joining runs of one material and texture into one draw
//   [SECTION] Kept pictures a camera's picture of its unchanging first layers
//   [SECTION] Gathering     what a camera draws; one camera's render: target, clear, gather,
//                           sort, draw
//   [SECTION] Changes       what changed on the screen since the last drawn frame
//   [SECTION] Frame hooks   skip-when-idle, drawing the cameras and overlays, presenting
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
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/internal/ClippedMeshDraw.h"
#include "engine/render/internal/DamageRegion.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/FrameMeshQueue.h"
#include "engine/render/internal/GraphicsDevice.h"
#include "engine/render/internal/Lighting.h"
#include "engine/render/internal/PropertySheet.h"
#include "engine/render/internal/Readbacks.h"
#include "engine/render/internal/RenderTargets.h"
#include "engine/render/internal/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

namespace engine::render_internal {

// The renderer's hooks, for this file only.
struct RendererAccess {
    static bool Prepare(Renderer& r) { return r.PrepareForRender(); }
    static void Collect(Renderer& r, const Camera& c, DrawList& out) { r.CollectDraws(c, out); }
    static const Bounds& WorldBounds(const Renderer& r) { return r.m_WorldBounds; }
    static const Bounds& Painted(const Renderer& r) { return r.paintedBounds(); }
    static void MarkVisible(Renderer& r, uint64_t epoch) { r.m_VisibleEpoch = epoch; }
    static const PropertySheet& Block(const Renderer& r) { return r.m_Block.sheet(); }
    static const Matrix4x4& Matrix(const Renderer& r) { return r.cachedMatrix(); }
    // Everything a renderer's picture depends on besides its bounds and layer, in one number.
    [[gnu::always_inline]] static uint64_t Stamp(const Renderer& r) {
        uint64_t h = Mix(0x9E3779B97F4A7C15ull, r.m_DrawVersion);
        h = Mix(h, r.externalVersion());
        h = Mix(h, r.m_BlockVersion);
        h = Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(r.m_SortingOrder)) << 32 |
                       static_cast<uint32_t>(r.m_SortingLayer));
        for (const auto& ref : r.m_Materials) {
            const Material* m = ref.get();
            h = Mix(h, reinterpret_cast<uintptr_t>(m));
            if (Alive(m)) h = Mix(h, m->version());
        }
        return h;
    }
    // The stamp with the contents of the materials' textures mixed in; `only` is the one texture
    // the materials draw with, when there is exactly one (and no property block).
    [[gnu::always_inline]] static uint64_t WithTextures(const Renderer& r, uint64_t h, const Texture*& only) {
        only = nullptr;
        int count = r.m_Block.isEmpty() ? 0 : 2;
        auto add = [&](const PropertySheet& sheet) {
            for (const auto& p : sheet.values())
                if (p.texture) {
                    h = Mix(h, p.texture->contentVersion());
                    if (count++ == 0) only = p.texture.get();
                }
        };
        for (const auto& m : r.m_Materials)
            if (Alive(m.get())) add(m->sheet());
        if (!r.m_Block.isEmpty()) add(r.m_Block.sheet());
        if (count != 1) only = nullptr;
        return h;
    }
    // Compares what the renderer shows now with what the last drawn frame showed, remembers
    // the new state, and reports the old and new areas when they differ. When only the texels of
    // its one texture changed, in known parts it can place, only those parts are reported.
    // Returns the renderer's object when it draws (prepared, on an object), else null. In a frame
    // already known to be drawn whole (`whole`) nothing is compared: the new state is only
    // remembered. Inlined into the loops over every renderer.
    template <class Damage>
    [[gnu::always_inline]] static GameObject* Track(Renderer& r, bool whole, Damage&& damage) {
        GameObject* go = r.gameObjectPtr();
        const bool shown = go && r.PrepareForRender();
        const int layer = go ? go->layer() : 0;
        const uint64_t base = shown ? Stamp(r) : 0;
        const Texture* texture = nullptr;
        const uint64_t stamp = shown ? WithTextures(r, base, texture) : 0;
        const Bounds& painted = r.paintedBounds();
        if (!whole) {
            if (shown == r.m_Shown &&
                (!shown || (stamp == r.m_ShownStamp && layer == r.m_ShownLayer && painted == r.m_ShownBounds)))
                return shown ? go : nullptr;
            static std::vector<RectInt> texels;
            static std::vector<Bounds> boxes;
            const bool inParts = shown && r.m_Shown && texture && texture == r.m_ShownTexture &&
                                 base == r.m_ShownBase && layer == r.m_ShownLayer && painted == r.m_ShownBounds &&
                                 texture->ChangedRegionsSince(r.m_ShownTextureVersion, texels) &&
                                 r.TexelRegionsInWorld(*texture, texels, boxes);
            if (inParts) {
                for (const Bounds& box : boxes) damage(box, layer);
            } else {
                if (r.m_Shown) damage(r.m_ShownBounds, r.m_ShownLayer);
                if (shown) damage(painted, layer);
            }
        }
        r.m_Shown = shown;
        r.m_ShownStamp = stamp;
        r.m_ShownBase = base;
        r.m_ShownTexture = texture;
        r.m_ShownTextureVersion = texture ? texture->contentVersion() : 0;
        r.m_ShownLayer = layer;
        r.m_ShownBounds = painted;
        return shown ? go : nullptr;
    }

    // What the renderer showed in the last drawn frame, in one number (see Track).
    static uint64_t ShownKey(const Renderer& r) {
        uint64_t h = Mix(r.m_Shown ? 1 : 2, r.m_ShownStamp);
        h = Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(r.m_ShownLayer)));
        const float box[6] = {r.m_ShownBounds.center.x,  r.m_ShownBounds.center.y,  r.m_ShownBounds.center.z,
                              r.m_ShownBounds.extents.x, r.m_ShownBounds.extents.y, r.m_ShownBounds.extents.z};
        for (float f : box) {
            uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            h = Mix(h, bits);
        }
        return h;
    }

private:
    // What a Ref's test asks, without a call into the core library for each of many renderers.
    static bool Alive(const Object* o) { return o && !o->IsDestroyed(); }
    static uint64_t Mix(uint64_t h, uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h * 0xFF51AFD7ED558CCDull;
    }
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
    // Noted while the renderer is at hand, so drawing need not visit every renderer again.
    bool hasBlock;
    // Drawn with the camera's replacement material.
    bool replaced;
};

// A camera as the last drawn frame saw it: when any of this differs, the whole screen is drawn.
struct CameraShot {
    const Camera* camera = nullptr;
    const RenderTexture* target = nullptr;
    RectInt viewport;
    Matrix4x4 viewProjection{1};
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background;
    int cullingMask = 0;
    bool coversOverlays = false;
    bool inPlace = false; // its texture is read in place (Camera::targetSampledInPlace)
    int targetWidth = 0, targetHeight = 0;
    uint64_t listeners = 0; // instance ids of its active render listeners, summed
    bool operator==(const CameraShot&) const = default;
};

struct Vanished {
    Bounds bounds;
    int layer;
};

struct Overlay {
    int id;
    std::function<void()> draw;
};

// One source's vertices in a camera's kept frame vertices (FrameCache, below): which vertices
// they were, and where they sit.
struct FrameCacheSlot {
    const BatchVertex* data = nullptr;
    uint64_t version = 0;
    int count = 0;
};

// A camera's picture of the renderers it draws first, as long as none of them changes: a partial
// redraw copies its part of that picture where it would clear and draw them again, and draws only
// what follows. Made in a partial redraw (a whole one redraws everything anyway) and given up
// when a whole frame is drawn, as then the camera, a shader global or the screen changed.
struct KeptPicture {
    struct Entry {
        const Renderer* renderer;
        int64_t id;
        uint64_t key; // KeptKey when the picture was made
    };
    Ref<RenderTexture> picture;
    std::vector<Entry> entries; // the renderers it shows, in drawing order
    std::unordered_map<const Renderer*, uint32_t> index;
    // The keepable renderers at the start of the last look at the whole view, with their keys:
    // only those that stayed the same since go into the picture.
    std::unordered_map<const Renderer*, uint64_t> seen;
    bool valid = false;
    uint64_t wholeFrames = 0; // LoopState::wholeFrames when made
    uint64_t made = 0;        // the drawn frame (epoch) it was made in
    uint64_t checked = 0;     // the drawn frame it was last checked in
    uint64_t holdUntil = 0;   // not made again before this drawn frame
    uint64_t lastUsed = 0;
};

// The whole view of the first camera on the screen, gathered by FindChanges in its walk over
// the renderers once it knows the whole screen is drawn (one walk instead of two): the renderers
// from `from` on. The camera's render takes it when nothing changed since and no other gather
// came between.
struct EarlyGather {
    bool valid = false;
    const Camera* camera = nullptr;
    uint64_t epoch = 0;            // the drawn frame it is for
    uint64_t gathers = 0;          // LoopState::gathers when made
    uint64_t count = 0, local = 0; // the change counts when made
    size_t from = 0;
    std::vector<Renderer*> inView;
    int culled = 0; // renderers in the camera's layers outside its view
};

struct LoopState {
    bool installed = false;
    uint64_t lastCount = 0;
    uint64_t lastLocal = 0;
    bool forced = true;
    bool swapPending = false;
    bool drewLast = false; // the last render phase drew a frame
    bool fresh = false;
    // The window's wait before a drawn frame (Window::BeforeDrawing) is still to come.
    bool frameStartOwed = false;
    bool partialRedraws = true;
    uint64_t epoch = 0;
    Camera* current = nullptr;
    // Reused from frame to frame.
    DrawList sources;
    std::vector<Item> items;
    std::vector<uint32_t> order;
    std::vector<uint32_t> batchIndices;
    std::vector<FrameMeshDraw> frameMeshes; // the queued meshes of the camera being drawn
    uint64_t gathers = 0;                   // gathers begun, each of which refills sources and items
    EarlyGather early;
    // Each camera's frame vertices, by camera; renders of part of the screen use the scratch one.
    std::unordered_map<int64_t, std::unique_ptr<struct FrameCache>> frameCaches;
    std::unique_ptr<struct FrameCache> scratchFrame;
    std::vector<FrameCacheSlot> slots;
    std::vector<BatchVertex> uploadVertices; // the frame vertices, when their buffer cannot be mapped
    // Each camera's kept picture of its first layers, by camera (see KeptPicture).
    std::unordered_map<int64_t, struct KeptPicture> kept;
    std::unique_ptr<struct FrameCache> keptFrame;
    uint64_t wholeFrames = 0; // drawn frames that redrew the whole screen
    // What changed since the last drawn frame.
    std::vector<CameraShot> shots;
    std::vector<Vanished> vanished;
    std::vector<RectInt> invalid;
    bool invalidAll = false;
    // What the next present shows anew.
    bool presentAll = true;
    std::vector<RectInt> presentRects;
    std::vector<Overlay> overlays;
    int nextOverlay = 1;
};

LoopState& L() {
    static auto* s = new LoopState();
    return *s;
}

// Renderers, their objects and transforms live apart on the heap. Loops over every renderer ask
// for them a few turns ahead, in three steps, each reading only what the step before brought in:
// the renderer, then its object, then the object's transform.
// Forced inline: GCC otherwise takes a function of prefetches alone for one without effects and
// drops its calls.
// Unrolled: a loop here costs more than the prefetches it issues.
template <size_t Bytes>
[[gnu::always_inline]] inline void FetchAhead(const void* p) {
#pragma GCC unroll 16
    for (size_t at = 0; at < Bytes; at += 64) __builtin_prefetch(static_cast<const char*>(p) + at);
}

[[gnu::always_inline]] inline void FetchRenderersAhead(const std::vector<Renderer*>& list, size_t i) {
    constexpr size_t kStep = 8;
    const size_t n = list.size();
    if (i + 3 * kStep < n) FetchAhead<640>(list[i + 3 * kStep]);
    if (i + 2 * kStep < n)
        if (GameObject* go = list[i + 2 * kStep]->gameObjectPtr()) FetchAhead<sizeof(GameObject)>(go);
    if (i + kStep < n)
        if (GameObject* go = list[i + kStep]->gameObjectPtr())
            if (Transform* t = go->transformPtr()) FetchAhead<sizeof(Transform)>(t);
}

// Batches are cut at this many vertices, which bounds the index lists and keeps runs of quads
// within the shared quad indices.
constexpr size_t kMaxBatchVertices = 65536;

// The window's wait before a drawn frame comes just before the frame's first clear or draw
// rather than at its start: every call that waits for the driver's thread (the wait is one) finds
// it idle afterwards, so what a camera can do before drawing (gathering, laying out vertices) is
// done while the driver still works on the frame before.
void PayFrameStart() {
    auto& s = L();
    if (!s.frameStartOwed) return;
    s.frameStartOwed = false;
    if (Window* window = Window::main()) window->BeforeDrawing();
    PixelReadbacksAtDrawingStart();
}

// [SECTION] Camera

struct Frustum {
    Vector4 planes[6];
    // A view-projection that maps each world axis onto its own clip axis without perspective
    // (an orthographic camera looking straight down an axis, unrotated about it) sees a world
    // box: `lo` to `hi`, grown by a hair so that rounding never leaves out what the planes let
    // in. Anything else is tested against the planes.
    bool boxed = false;
    Vector3 lo{0}, hi{0};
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
    // Clip axis k of a world point is vp[k][k] * p[k] + vp[3][k], and w is the constant vp[3][3]:
    // the view is where each lies within [-w, w].
    const float w = vp[3][3];
    bool boxed = w > 0;
    for (int c = 0; c < 3 && boxed; ++c)
        for (int r = 0; r < 4; ++r)
            if (r != c && vp[c][r] != 0.0f) boxed = false;
    for (int k = 0; k < 3 && boxed; ++k) {
        const float a = vp[k][k], t = vp[3][k];
        if (!(std::fabs(a) > 0.0f) || !std::isfinite(a) || !std::isfinite(t)) {
            boxed = false;
            break;
        }
        const float e0 = (-w - t) / a, e1 = (w - t) / a;
        const float lo = std::min(e0, e1), hi = std::max(e0, e1);
        const float margin = 1e-5f * (std::fabs(lo) + std::fabs(hi));
        f.lo[k] = lo - margin;
        f.hi[k] = hi + margin;
    }
    f.boxed = boxed;
    return f;
}

// Inlined into the loops over every renderer.
[[gnu::always_inline]] inline bool Touches(const Frustum& f, const Bounds& b) {
    if (f.boxed) {
        const Vector3& c = b.center;
        const Vector3& e = b.extents;
        // Written as the planes' rejection, so that a box with a NaN in it touches as it does there.
        return !(c.x + e.x < f.lo.x || c.x - e.x > f.hi.x || c.y + e.y < f.lo.y || c.y - e.y > f.hi.y ||
                 c.z + e.z < f.lo.z || c.z - e.z > f.hi.z);
    }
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

// A camera's frame vertices kept from one of its renders to the next: which source's vertices
// sit where, so that vertices that did not change are neither copied nor uploaded again.
struct FrameCache {
    using Slot = FrameCacheSlot;
    FrameBuffers buffers;
    std::vector<Slot> slots; // what the buffer holds, in drawing order (without a ring)
    // With a ring of stores (FrameBuffers), what each store holds.
    std::vector<Slot> storeSlots[kFrameRingStores];
    uint64_t lastUsed = 0; // drawn frame (epoch) of the last render
};

// Copies a slot's vertices to `out` and returns the end. Quads are most of what is copied: their
// four vertices go by plain assignments, which cost less than a call to memcpy.
inline BatchVertex* CopySlot(const FrameCacheSlot& slot, BatchVertex* out) {
    if (slot.count == 4) {
        out[0] = slot.data[0];
        out[1] = slot.data[1];
        out[2] = slot.data[2];
        out[3] = slot.data[3];
        return out + 4;
    }
    return std::copy(slot.data, slot.data + slot.count, out);
}

bool SameSlot(const FrameCacheSlot& now, const FrameCacheSlot& before) {
    return now.version != 0 && now.data == before.data && now.version == before.version && now.count == before.count;
}

// A source's vertices already in place: the same ones, starting where they started (a source
// before it whose count changed moves it).
bool InPlace(const FrameCacheSlot& now, size_t at, const FrameCacheSlot& before, size_t heldAt) {
    return at == heldAt && SameSlot(now, before);
}

// Fills the buffer whole from the slots, without mapping it.
void UploadSlots(LoopState& s, FrameCache& c, size_t total) {
    std::vector<BatchVertex>& all = s.uploadVertices;
    all.resize(total);
    BatchVertex* out = all.data();
    for (const auto& slot : s.slots) out = CopySlot(slot, out);
    UploadFrameVertices(c.buffers, all.data(), total);
}

// Lays the batchable sources' vertices out in drawing order (so batches are runs of the buffer)
// and brings the buffer up to date, writing straight into it: a source whose vertices sit where
// they sat last time, named by the same version, is left alone; `keep` false writes everything.
void LayOutFrameVertices(LoopState& s, FrameCache& c, bool keep) {
    std::vector<FrameCacheSlot>& slots = s.slots;
    slots.clear();
    size_t total = 0;
    for (uint32_t k : s.order) {
        DrawSource& src = s.sources[static_cast<size_t>(s.items[k].source)];
        if (!src.vertices) continue;
        src.frameVertex = static_cast<int>(total);
        slots.push_back({src.vertices, src.vertexVersion, src.vertexCount});
        total += static_cast<size_t>(src.vertexCount);
    }
    bool emptied = false;
    if (BatchVertex* out = NextRingStore(c.buffers, total, emptied)) {
        // The store was last written a few renders ago: what changed since then is written.
        std::vector<FrameCacheSlot>& held = c.storeSlots[c.buffers.store];
        if (emptied)
            for (auto& h : c.storeSlots) h.clear();
        const bool same = keep && held.size() == slots.size();
        size_t heldAt = 0, at = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (same && InPlace(slots[i], at, held[i], heldAt)) out += slots[i].count;
            else out = CopySlot(slots[i], out);
            at += static_cast<size_t>(slots[i].count);
            if (same) heldAt += static_cast<size_t>(held[i].count);
        }
        held.swap(slots);
        return;
    }
    // A ring with nothing to draw: its stores keep what they hold.
    if (UsesRing(c.buffers)) return;
    bool whole = !keep || c.slots.size() != slots.size() || c.buffers.capacity != total || !c.buffers.vbo.Valid();
    // The span of the vertices that changed, and how many did.
    size_t first = total, last = 0, changed = 0;
    if (!whole) {
        size_t at = 0, heldAt = 0;
        // Once half the vertices changed the buffer is replaced whole: no need to look further.
        for (size_t i = 0; i < slots.size() && changed * 2 < total; ++i) {
            const size_t end = at + static_cast<size_t>(slots[i].count);
            if (!InPlace(slots[i], at, c.slots[i], heldAt)) {
                first = std::min(first, at);
                last = end;
                changed += static_cast<size_t>(slots[i].count);
            }
            at = end;
            heldAt += static_cast<size_t>(c.slots[i].count);
        }
        // Most of the buffer new: it is replaced whole, which hands the driver fresh storage
        // instead of making it wait for the frames still drawing from the old one.
        whole = changed * 2 >= total && changed > 0;
    }
    if (whole && total > 0) {
        BatchVertex* out = MapNewFrameVertices(c.buffers, total);
        if (out)
            for (const auto& slot : slots) out = CopySlot(slot, out);
        if (!out || !UnmapFrameVertices(c.buffers)) UploadSlots(s, c, total);
    } else if (!whole && first < last) {
        BatchVertex* out = MapFrameVertices(c.buffers, first, last - first);
        if (out) {
            size_t at = 0;
            size_t heldAt = 0;
            for (size_t i = 0; i < slots.size() && at < last; ++i) {
                if (at >= first && !InPlace(slots[i], at, c.slots[i], heldAt)) CopySlot(slots[i], out + (at - first));
                at += static_cast<size_t>(slots[i].count);
                heldAt += static_cast<size_t>(c.slots[i].count);
            }
        }
        if (!out || !UnmapFrameVertices(c.buffers)) UploadSlots(s, c, total);
    }
    c.slots.swap(slots);
}

struct Batcher {
    FrameBuffers* buffers = nullptr;
    Material* material = nullptr;
    Texture* texture = nullptr;
    int renderers = 0;
    size_t vertices = 0;
    bool white = true;
    // Quads one after the other in the frame buffer draw with the shared quad indices.
    bool quadsOnly = true;
    int firstVertex = 0;
    int nextVertex = 0;

    void Flush() {
        auto& s = L();
        if (renderers == 0) return;
        if (BindMaterial(*material, nullptr, texture, white)) {
            if (quadsOnly) DrawFrameQuads(*buffers, firstVertex, static_cast<int>(vertices / 4));
            else
                DrawFrameIndexed(*buffers, s.batchIndices.data(), static_cast<int>(s.batchIndices.size()),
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

    // Batches draw straight from the camera's frame vertices: only indices are gathered, and not
    // even those for runs of quads.
    void Add(const DrawSource& src) {
        auto& s = L();
        if (src.material != material || src.mainTexture != texture ||
            vertices + static_cast<size_t>(src.vertexCount) > kMaxBatchVertices) {
            Flush();
            material = src.material;
            texture = src.mainTexture;
        }
        if (renderers == 0) {
            quadsOnly = true;
            firstVertex = nextVertex = src.frameVertex;
        }
        if (quadsOnly && !(src.quad && src.frameVertex == nextVertex)) {
            // Not a run of quads after all: the quads so far get their indices.
            quadsOnly = false;
            for (uint32_t v = static_cast<uint32_t>(firstVertex); v < static_cast<uint32_t>(nextVertex); v += 4)
                s.batchIndices.insert(s.batchIndices.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
        }
        if (!quadsOnly) {
            const uint32_t base = static_cast<uint32_t>(src.frameVertex);
            const size_t at = s.batchIndices.size();
            s.batchIndices.resize(at + static_cast<size_t>(src.indexCount));
            uint32_t* out = s.batchIndices.data() + at;
            for (int i = 0; i < src.indexCount; ++i) out[i] = src.indices[i] + base;
        }
        vertices += static_cast<size_t>(src.vertexCount);
        nextVertex = src.frameVertex + src.vertexCount;
        white = white && src.whiteVertexColors;
        ++renderers;
    }
};

// The material the last draw outside a batch bound: a run of such draws with one material, block
// and texture (a row of meshes sharing a material) binds it once, and each sets only its matrix.
struct BoundMaterial {
    const Material* material = nullptr;
    const PropertySheet* block = nullptr;
    const Texture* texture = nullptr;
    bool white = false;
    bool skinned = false;
    int litForm = 0;
    bool operator==(const BoundMaterial&) const = default;
};

// The source's shader takes the scene's lights.
bool DrawsLit(const DrawSource& src) {
    const Shader* shader = src.material ? src.material->shader().get() : nullptr;
    return shader && shader->desc().lit && !shader->IsDestroyed();
}

// `clipSpace`, for a partial redraw, maps the world onto the part being redrawn (see
// SubViewProjection): large meshes then draw only the triangles that reach it.
// Whether a queued mesh is drawn before a renderer's item: by queue, and in a transparent queue
// as a renderer of sorting layer and order 0 would be; in an opaque queue after its renderers.
bool DrawsBefore(const FrameMeshDraw& m, const Item& it) {
    if (m.queue != it.queue) return m.queue < it.queue;
    if (m.queue < RenderQueue::TransparentThreshold) return false;
    if (it.sortingLayer != 0) return 0 < it.sortingLayer;
    if (it.sortingOrder != 0) return 0 < it.sortingOrder;
    return m.depth > it.depth;
}

void DrawItems(LoopState& s, FrameBuffers& buffers, const Matrix4x4* clipSpace) {
    Batcher batch;
    batch.buffers = &buffers;
    BoundMaterial bound;
    size_t nextMesh = 0;
    auto drawMeshesBefore = [&](const Item* it) {
        while (nextMesh < s.frameMeshes.size() && (!it || DrawsBefore(s.frameMeshes[nextMesh], *it))) {
            batch.Flush();
            bound = {};
            DrawFrameMesh(s.frameMeshes[nextMesh++]);
        }
    };
    for (uint32_t k : s.order) {
        const Item& it = s.items[k];
        if (nextMesh < s.frameMeshes.size()) drawMeshesBefore(&it);
        const DrawSource& src = s.sources[static_cast<size_t>(it.source)];
        const bool hasBlock = it.hasBlock;
        const bool lit = DrawsLit(src);
        // Lit draws take lights chosen for their own renderer, so they join no batch.
        if (src.vertices && !hasBlock && !lit) {
            batch.Add(src);
            continue;
        }
        if (batch.renderers > 0) bound = {}; // the batch binds its own material
        batch.Flush();
        const PropertySheet* block = hasBlock ? &RendererAccess::Block(*it.renderer) : nullptr;
        const bool skinned = src.mesh && src.boneCount > 0;
        // A lit draw's program is compiled for the lights its renderer gets.
        const Bounds* litBounds = lit ? &RendererAccess::WorldBounds(*it.renderer) : nullptr;
        const int litForm = lit ? ObjectLitForm(litBounds, it.renderer->receiveShadows()) : 0;
        const BoundMaterial wanted{src.material, block, src.mainTexture, src.whiteVertexColors, skinned, litForm};
        if (wanted != bound) {
            bound = {};
            if (!BindMaterial(*src.material, block, src.mainTexture, src.whiteVertexColors, skinned, litForm)) continue;
            bound = wanted;
        }
        if (lit)
            if (const ShaderProgram* p = boundProgram(); p && p->isLit)
                SetObjectLighting(*p, litBounds, it.renderer->receiveShadows());
        if (src.mesh) {
            const Matrix4x4& toWorld = RendererAccess::Matrix(*it.renderer);
            SetObjectToWorld(toWorld);
            if (skinned) SetBoneMatrices(src.boneMatrices, src.boneCount);
            // Clipping on the processor sees the rest pose: a skinned mesh draws whole.
            if (skinned || !clipSpace || !DrawMeshWithin(*src.mesh, src.subMesh, *clipSpace * toWorld))
                DrawMesh(*src.mesh, src.subMesh);
        } else if (src.vertices) {
            // World-space vertices: a mesh drawn before with this material left its matrix.
            SetObjectToWorld(Matrix4x4(1.0f));
            DrawStream(src.vertices, src.vertexCount, src.indices, src.indexCount);
        }
    }
    batch.Flush();
    drawMeshesBefore(nullptr);
}

// The lights of a camera render that draws lit sources: the main light's shadow casters among
// every renderer (a caster out of view may shade what is in view), and the lit bounds in view.
// False when nothing gathered is lit.
bool BeginCameraLighting(LoopState& s, const Camera& camera) {
    Bounds litBounds;
    bool any = false;
    for (const Item& it : s.items) {
        if (!DrawsLit(s.sources[static_cast<size_t>(it.source)])) continue;
        const Bounds& b = RendererAccess::WorldBounds(*it.renderer);
        if (any) litBounds.Encapsulate(b);
        else litBounds = b;
        any = true;
    }
    if (!any) return false;
    static std::vector<ShadowCaster> casters;
    static DrawList draws;
    casters.clear();
    if (WantsShadowMap()) {
        for (Renderer* r : Renderer::enabledRenderers()) {
            if (r->shadowCastingMode() == ShadowCastingMode::Off || !r->gameObjectPtr()) continue;
            if (!RendererAccess::Prepare(*r)) continue;
            draws.clear();
            RendererAccess::Collect(*r, camera, draws);
            for (const DrawSource& d : draws) {
                if (!DrawsLit(d) || d.material->renderQueue() >= RenderQueue::TransparentThreshold) continue;
                ShadowCaster c;
                c.source = d;
                if (d.mesh) c.toWorld = RendererAccess::Matrix(*r);
                casters.push_back(c);
            }
        }
    }
    BeginLighting(camera, casters, litBounds);
    return true;
}

bool ClearsWholeScreen(const Camera& c) {
    if (c.targetTexture()) return false;
    if (c.clearFlags() != CameraClearFlags::SolidColor && c.clearFlags() != CameraClearFlags::Skybox) return false;
    const Rect& r = c.rect();
    return r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= 1 && r.yMax() >= 1;
}

// Shrinks a frustum to the part of the view that shows through a pixel rectangle of the
// viewport (the scissor of a partial redraw): the clip-space box of the rectangle is scaled up
// to the whole of normalized device coordinates.
Matrix4x4 SubViewProjection(const Matrix4x4& vp, const RectInt& viewport, const RectInt& clip) {
    const float sx = static_cast<float>(viewport.width) / static_cast<float>(clip.width);
    const float sy = static_cast<float>(viewport.height) / static_cast<float>(clip.height);
    const float cx = ((clip.x + clip.width * 0.5f) - viewport.x) / viewport.width * 2.0f - 1.0f;
    const float cy = ((clip.y + clip.height * 0.5f) - viewport.y) / viewport.height * 2.0f - 1.0f;
    Matrix4x4 m(1);
    m[0][0] = sx;
    m[1][1] = sy;
    m[3][0] = -cx * sx;
    m[3][1] = -cy * sy;
    return m * vp;
}

// For a camera whose replacement shader draws its background colour: leaves out of the drawing
// order the renderers drawn with it that no renderer drawn with its own material lies under
// (by their painted areas on the screen), as they would draw the background over itself. The
// gather of a partial redraw holds only what reaches the redrawn part, so there a renderer may
// be left out that the whole picture draws; the pixels of the part are the same either way.
void LeaveOutReplacedOverBackground(LoopState& s, const Matrix4x4& viewProjection, const RectInt& viewport) {
    static std::vector<RectInt> under;
    under.clear();
    auto areaOf = [&](const Item& it, RectInt& r) {
        return ProjectBox(RendererAccess::Painted(*it.renderer), viewProjection, viewport, r);
    };
    auto overlaps = [](const RectInt& a, const RectInt& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    size_t kept = 0;
    for (uint32_t k : s.order) {
        const Item& it = s.items[k];
        RectInt r;
        if (!it.replaced) {
            if (areaOf(it, r)) under.push_back(r);
            s.order[kept++] = k;
            continue;
        }
        if (under.empty() || !areaOf(it, r)) continue;
        if (std::any_of(under.begin(), under.end(), [&](const RectInt& u) { return overlaps(u, r); }))
            s.order[kept++] = k;
    }
    s.order.resize(kept);
}

// [SECTION] Kept pictures

// Kept pictures are worth their copy only when their renderers hold this many vertices.
constexpr int kMinKeptVertices = 2048;
// A kept picture given up this soon after it was made is not made again for a while: what it
// showed changes too often.
constexpr uint64_t kKeptShortLife = 10, kKeptHold = 60;

void BindTargetOf(const Camera& camera) {
    const Ref<RenderTexture>& target = camera.targetTexture();
    if (target && !target->IsDestroyed()) target->BindForDrawing();
    else GraphicsDevice::BindFramebuffer(GraphicsDevice::screenFramebuffer());
}

// A camera that clears its whole target, which is the window's own picture or a plain colour
// texture: a copy of a picture in a texture of the same kind is then the same to the bit.
bool KeepsPicture(const Camera& camera, GLbitfield clear) {
    if (clear != (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)) return false;
    const Rect& r = camera.rect();
    if (r.xMin() > 0 || r.yMin() > 0 || r.xMax() < 1 || r.yMax() < 1) return false;
    const Ref<RenderTexture>& target = camera.targetTexture();
    if (target && !target->IsDestroyed())
        return target->antiAliasing() <= 1 &&
               (target->format() == RenderTextureFormat::ARGB32 || target->format() == RenderTextureFormat::Default);
    return GraphicsDevice::screenFramebuffer() != 0 && !GraphicsDevice::screenMultisampled();
}

// The replacement material the camera draws the renderer with, in one number with its version.
uint64_t ReplacementKey(const Camera& camera, int layer) {
    const Material* m = camera.ReplacementMaterialFor(layer);
    return m ? reinterpret_cast<uintptr_t>(m) * 31 + m->version() : 0;
}

uint64_t KeptKey(const Renderer& r, const Camera& camera) {
    const GameObject* go = r.gameObjectPtr();
    return RendererAccess::ShownKey(r) ^ ReplacementKey(camera, go ? go->layer() : 0) * 0x9E3779B97F4A7C15ull;
}

// Whether a source draws the same wherever and whenever it is drawn over the same pixels: no
// depth written or tested against anything but the cleared buffer, and no texture that changes
// without the renderer's knowing (a render texture, a shader global).
bool Keepable(const DrawSource& src, const Renderer& r) {
    if (!src.material) return false;
    const Shader* shader = src.material->shader().get();
    if (!shader || shader->IsDestroyed() || !shader->isSupported()) return false;
    const ShaderDesc& d = shader->desc();
    if (d.zWrite) return false;
    if (d.zTest != CompareFunction::Always && d.zTest != CompareFunction::LessEqual &&
        d.zTest != CompareFunction::Disabled)
        return false;
    if (src.mainTexture && dynamic_cast<const RenderTexture*>(src.mainTexture)) return false;
    const PropertySheet* block = r.HasPropertyBlock() ? &RendererAccess::Block(r) : nullptr;
    const auto& props = d.properties;
    const auto& ids = shader->propertyIds();
    for (size_t i = 0; i < props.size() && i < ids.size(); ++i) {
        if (props[i].type != ShaderPropertyType::Texture) continue;
        const PropertyValue* v = block ? block->Find(ids[i]) : nullptr;
        if (!v) v = src.material->sheet().Find(ids[i]);
        if (!v) {
            if (ShaderGlobals::Find(ids[i])) return false;
            continue;
        }
        if (v->texture && dynamic_cast<const RenderTexture*>(v->texture.get())) return false;
    }
    return true;
}

// Whether the camera's kept picture still shows what its renderers show now (checked once per
// drawn frame).
bool KeptPictureHolds(LoopState& s, KeptPicture& kp, const Camera& camera) {
    if (kp.checked == s.epoch) return kp.valid;
    kp.checked = s.epoch;
    if (!kp.valid) return false;
    int tw = 0, th = 0;
    camera.TargetSize(tw, th);
    bool holds = kp.wholeFrames == s.wholeFrames && kp.picture && !kp.picture->IsDestroyed() &&
                 kp.picture->width() == tw && kp.picture->height() == th;
    size_t found = 0;
    if (holds)
        for (const Renderer* r : Renderer::enabledRenderers()) {
            auto it = kp.index.find(r);
            if (it == kp.index.end()) continue;
            const KeptPicture::Entry& e = kp.entries[it->second];
            if (r->GetInstanceID() != e.id || KeptKey(*r, camera) != e.key) {
                holds = false;
                break;
            }
            ++found;
        }
    if (holds && found == kp.entries.size()) return true;
    kp.valid = false;
    if (s.epoch - kp.made < kKeptShortLife) kp.holdUntil = s.epoch + kKeptHold;
    return false;
}

// Draws the longest run of keepable renderers at the start of the gathered items (the whole
// view) into the camera's kept picture; nothing when they are too few to be worth it.
void MakeKeptPicture(LoopState& s, KeptPicture& kp, const Camera& camera, int tw, int th, const RectInt& scissor) {
    kp.valid = false;
    kp.entries.clear();
    kp.index.clear();
    // The run of keepable renderers that did not change since the last look; the ones that
    // follow are remembered for the next.
    size_t n = 0, keepable = 0;
    bool steady = true;
    std::unordered_map<const Renderer*, uint64_t> seen;
    while (keepable < s.order.size()) {
        const Item& it = s.items[s.order[keepable]];
        if (!Keepable(s.sources[static_cast<size_t>(it.source)], *it.renderer)) break;
        const uint64_t key = KeptKey(*it.renderer, camera);
        seen[it.renderer] = key;
        auto before = kp.seen.find(it.renderer);
        steady = steady && before != kp.seen.end() && before->second == key;
        if (steady) n = keepable + 1;
        ++keepable;
    }
    kp.seen.swap(seen);
    // Whole renderers only: one with a source further on ends the run where it starts.
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (size_t j = n; j < s.order.size() && !shrunk; ++j)
            for (size_t i = 0; i < n; ++i)
                if (s.items[s.order[i]].renderer == s.items[s.order[j]].renderer) {
                    n = i;
                    shrunk = true;
                    break;
                }
    }
    int vertices = 0;
    for (size_t i = 0; i < n; ++i) {
        const DrawSource& src = s.sources[static_cast<size_t>(s.items[s.order[i]].source)];
        vertices += src.mesh ? src.mesh->vertexCount() : src.vertexCount;
    }
    if (vertices < kMinKeptVertices) {
        // Another look next frame, unless nothing at the start can be kept at all.
        if (keepable == 0) kp.holdUntil = s.epoch + kKeptHold;
        return;
    }
    if (!kp.picture || kp.picture->IsDestroyed() || kp.picture->width() != tw || kp.picture->height() != th) {
        kp.picture = MakeRef<RenderTexture>(tw, th, 0);
        kp.picture->SetName("Kept camera picture");
    }
    if (!kp.picture->BindForDrawing()) return;
    glDisable(GL_SCISSOR_TEST);
    GraphicsDevice::SetViewport(0, 0, tw, th);
    const Color& bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT);
    s.order.resize(n);
    if (!s.keptFrame) s.keptFrame = std::make_unique<FrameCache>();
    s.keptFrame->lastUsed = s.epoch;
    LayOutFrameVertices(s, *s.keptFrame, false);
    SetDepthBufferClear(true);
    DrawItems(s, s.keptFrame->buffers, nullptr);
    SetDepthBufferClear(false);
    for (size_t i = 0; i < n; ++i) {
        const Renderer* r = s.items[s.order[i]].renderer;
        if (kp.index.count(r)) continue;
        kp.index[r] = static_cast<uint32_t>(kp.entries.size());
        kp.entries.push_back({r, r->GetInstanceID(), KeptKey(*r, camera)});
    }
    kp.valid = true;
    kp.wholeFrames = s.wholeFrames;
    kp.made = s.epoch;
    // Back to the camera's target and the part being redrawn.
    BindTargetOf(camera);
    GraphicsDevice::SetViewport(0, 0, tw, th);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

// Copies the part being redrawn from the kept picture and leaves in the drawing order only what
// follows its renderers; when the order no longer starts with them, the picture is given up and
// everything is drawn.
void DrawFromKeptPicture(LoopState& s, KeptPicture& kp, const Camera& camera) {
    size_t k = 0;
    uint32_t last = 0;
    for (; k < s.order.size(); ++k) {
        auto it = kp.index.find(s.items[s.order[k]].renderer);
        if (it == kp.index.end()) break;
        if (it->second < last) break;
        last = it->second;
    }
    for (size_t j = k; j < s.order.size(); ++j)
        if (kp.index.count(s.items[s.order[j]].renderer)) {
            kp.valid = false;
            kp.holdUntil = s.epoch + kKeptHold;
            return;
        }
    const GLuint from = kp.picture->resolvedFramebuffer();
    if (!from) return;
    int tw = 0, th = 0;
    camera.TargetSize(tw, th);
    BindTargetOf(camera);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    // The scissor holds the copy to the part being redrawn.
    glBlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    GraphicsDevice::ForgetFramebuffer();
    BindTargetOf(camera);
    s.order.erase(s.order.begin(), s.order.begin() + static_cast<std::ptrdiff_t>(k));
}

// [SECTION] Gathering

// What gathering needs of a camera, worked out once per render.
struct GatherView {
    const Camera* camera = nullptr;
    Frustum frustum;
    uint32_t mask = 0;
    bool ortho = false;
    Vector3 camRow{0}; // view z of a world point = dot + camW
    float camW = 0;
    Vector3 camPos{0};
    // The camera's replacement material by layer, when it has any.
    bool replaces = false;
    Material* replacements[32] = {};
    // The last material and texture met, with what the items take of them: runs of renderers
    // drawn alike ask once.
    mutable const Material* lastMaterial = nullptr;
    mutable int lastQueue = 0;
    mutable int64_t lastMaterialId = 0;
    mutable const Texture* lastTexture = nullptr;
    mutable int64_t lastTextureId = 0;
};

GatherView GatherViewOf(const Camera& camera, const ViewMatrices& vm) {
    GatherView v;
    v.camera = &camera;
    for (int layer = 0; layer < 32; ++layer) {
        v.replacements[layer] = camera.ReplacementMaterialFor(layer);
        v.replaces = v.replaces || v.replacements[layer];
    }
    v.frustum = FrustumOf(vm.viewProjection);
    v.mask = static_cast<uint32_t>(camera.cullingMask());
    v.ortho = camera.orthographic();
    v.camRow = Vector3(vm.view[0][2], vm.view[1][2], vm.view[2][2]);
    v.camW = vm.view[3][2];
    v.camPos = Vector3(glm::inverse(vm.view)[3]);
    return v;
}

ViewMatrices ViewMatricesOf(const Camera& camera) {
    ViewMatrices vm;
    vm.view = camera.worldToCameraMatrix();
    vm.projection = camera.projectionMatrix();
    vm.viewProjection = vm.projection * vm.view;
    return vm;
}

// Adds a renderer's draws to the gathered sources and items: one prepared, in the camera's
// layers and in its view.
[[gnu::always_inline]] inline void GatherRenderer(LoopState& s, const GatherView& v, Renderer& r, GameObject& go) {
    if (r.shadowCastingMode() == ShadowCastingMode::ShadowsOnly) return; // only its shadow shows
    const size_t first = s.sources.size();
    RendererAccess::Collect(r, *v.camera, s.sources);
    if (s.sources.size() == first) return;
    // A camera's replacement shader stands in for the renderer's materials in this camera only.
    Material* replacement = v.replaces ? v.replacements[go.layer() & 31] : nullptr;
    if (replacement)
        for (size_t k = first; k < s.sources.size(); ++k) s.sources[k].material = replacement;
    const Bounds& b = RendererAccess::WorldBounds(r);
    float depth;
    if (v.ortho) {
        depth = -(glm::dot(v.camRow, b.center) + v.camW);
    } else {
        const Vector3 d = b.center - v.camPos;
        depth = glm::dot(d, d);
    }
    for (size_t i = first; i < s.sources.size(); ++i) {
        const DrawSource& src = s.sources[i];
        if (src.material != v.lastMaterial) {
            v.lastMaterial = src.material;
            v.lastQueue = src.material->renderQueue();
            v.lastMaterialId = src.material->GetInstanceID();
        }
        if (src.mainTexture != v.lastTexture) {
            v.lastTexture = src.mainTexture;
            v.lastTextureId = src.mainTexture ? src.mainTexture->GetInstanceID() : 0;
        }
        s.items.push_back({static_cast<int>(i), &r, v.lastQueue, r.sortingLayerID(), r.sortingOrder(), depth,
                           r.GetInstanceID(), v.lastMaterialId, v.lastTextureId, r.HasPropertyBlock(),
                           replacement != nullptr});
    }
}

// `clip`, when given, is the part of the screen being redrawn: the camera draws only there.
void RenderCamera(Camera& camera, bool stampVisible, const RectInt* clip = nullptr) {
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
    RectInt scissor{x, y, w, h};
    if (clip) {
        const int x0 = std::max(x, clip->x), y0 = std::max(y, clip->y);
        const int x1 = std::min(x + w, clip->x + clip->width), y1 = std::min(y + h, clip->y + clip->height);
        if (x1 <= x0 || y1 <= y0) return; // none of this camera's picture is redrawn
        scissor = {x0, y0, x1 - x0, y1 - y0};
    }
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
    // A partial redraw keeps the scissor for the whole camera; otherwise it holds only the
    // clear of a camera that covers part of its target.
    if (clip) glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    // The clear GL is asked for: a depth clear waits until something uses depth
    // (GraphicsDevice::OweDepthClear). Only a clear of the whole target can wait; one of a part is
    // not needed while one is owed.
    GLbitfield clearNow = clear;
    if (clear & GL_DEPTH_BUFFER_BIT) {
        const bool whole = !clip && x <= 0 && y <= 0 && x + w >= tw && y + h >= th;
        if (whole) GraphicsDevice::OweDepthClear();
        if (whole || GraphicsDevice::DepthClearOwed()) clearNow &= ~static_cast<GLbitfield>(GL_DEPTH_BUFFER_BIT);
        else ++GraphicsDevice::stats().depthClears;
    }
    auto clearTarget = [&] {
        if (!clearNow) return;
        const bool partial = !clip && (x > 0 || y > 0 || x + w < tw || y + h < th);
        if (partial) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
        }
        const Color& bg = camera.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClearDepth(1.0);
        GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
        if (clearNow & GL_DEPTH_BUFFER_BIT) {
            // The stencil clears with depth.
            glClearStencil(0);
            GraphicsDevice::AllowStencilClear();
            clearNow |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(clearNow);
        if (partial) glDisable(GL_SCISSOR_TEST);
    };
    // A redraw of a part may draw a kept picture before its own draws: it waits and clears first.
    // A render of the whole view clears once its vertices are laid out.
    if (clip) {
        PayFrameStart();
        clearTarget();
    }

    const ViewMatrices saved = viewMatrices();
    const ViewMatrices vm = ViewMatricesOf(camera);
    SetViewMatrices(vm);

    // Gather.
    const GatherView view = GatherViewOf(camera, vm);
    const Matrix4x4 clipSpace = clip ? SubViewProjection(vm.viewProjection, {x, y, w, h}, scissor) : vm.viewProjection;
    const Frustum clipFrustum = clip ? FrustumOf(clipSpace) : view.frustum;
    const uint64_t epoch = s.epoch;
    int culled = 0; // by the last gather
    // The renderers in view, or with `inClip` only those reaching the part being redrawn, in
    // drawing order.
    auto gather = [&](bool inClip, bool stamp) {
        // The render of the whole view that FindChanges gathered for already (see EarlyGather)
        // takes what it gathered, and adds the renderers it met before it began.
        EarlyGather& early = s.early;
        const bool useEarly = !inClip && stamp && early.valid && early.camera == &camera && early.epoch == epoch &&
                              early.gathers == s.gathers && early.count == ChangeTracker::count() &&
                              early.local == ChangeTracker::localCount();
        early.valid = false;
        ++s.gathers;
        size_t firstOwn = 0;
        culled = useEarly ? early.culled : 0;
        if (useEarly) {
            for (Renderer* r : early.inView) RendererAccess::MarkVisible(*r, epoch);
            firstOwn = s.items.size();
        } else {
            s.sources.clear();
            s.items.clear();
        }
        const std::vector<Renderer*>& renderers = Renderer::enabledRenderers();
        const size_t walkEnd = useEarly ? early.from : renderers.size();
        for (size_t i = 0; i < walkEnd; ++i) {
            FetchRenderersAhead(renderers, i);
            Renderer* r = renderers[i];
            GameObject* go = r->gameObjectPtr();
            if (!go || (view.mask & (1u << static_cast<uint32_t>(go->layer() & 31))) == 0) continue;
            if (!RendererAccess::Prepare(*r)) continue;
            if (!Touches(view.frustum, RendererAccess::WorldBounds(*r))) {
                ++culled;
                continue;
            }
            // Visible in the picture, though a partial redraw may not need it.
            if (stamp) RendererAccess::MarkVisible(*r, epoch);
            if (inClip && !Touches(clipFrustum, RendererAccess::Painted(*r))) continue;
            GatherRenderer(s, view, *r, *go);
        }

        // The renderers' order: what the walk above added comes first.
        const uint32_t n = static_cast<uint32_t>(s.items.size()), own = n - static_cast<uint32_t>(firstOwn);
        s.order.resize(n);
        for (uint32_t i = 0; i < own; ++i) s.order[i] = static_cast<uint32_t>(firstOwn) + i;
        for (uint32_t i = own; i < n; ++i) s.order[i] = i - own;
        // Sort: queue first; opaque grouped by material and texture, near to far; transparent by
        // sorting layer and order, far to near.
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
        if (camera.replacementDrawsBackground() && camera.clearFlags() == CameraClearFlags::SolidColor)
            LeaveOutReplacedOverBackground(s, vm.viewProjection, {x, y, w, h});
    };

    // A partial redraw starts from the camera's kept picture of its unchanging first layers where
    // it has one (making it when it can), and draws only what follows them.
    KeptPicture* kept = nullptr;
    if (clip && s.partialRedraws && KeepsPicture(camera, clear)) {
        kept = &s.kept[camera.GetInstanceID()];
        kept->lastUsed = s.epoch;
        if (!KeptPictureHolds(s, *kept, camera) && s.epoch >= kept->holdUntil) {
            gather(false, false);
            MakeKeptPicture(s, *kept, camera, tw, th, scissor);
        }
    }
    gather(clip != nullptr, stampVisible);
    const bool lighting = BeginCameraLighting(s, camera);
    if (lighting && clip) {
        // The shadow map was drawn elsewhere.
        BindTargetOf(camera);
        GraphicsDevice::SetViewport(x, y, w, h);
    }
    GraphicsDevice::stats().culled += culled;
    if (kept && kept->valid) DrawFromKeptPicture(s, *kept, camera);

    // A render of the whole picture keeps the camera's vertices for its next one.
    FrameCache* cache = nullptr;
    if (!clip) {
        auto& slot = s.frameCaches[camera.GetInstanceID()];
        if (!slot) {
            slot = std::make_unique<FrameCache>();
            slot->buffers.ringWanted = true;
        }
        cache = slot.get();
    } else {
        if (!s.scratchFrame) s.scratchFrame = std::make_unique<FrameCache>();
        cache = s.scratchFrame.get();
    }
    cache->lastUsed = s.epoch;
    // With partial redraws off everything is drawn afresh, vertices too: the reference picture.
    LayOutFrameVertices(s, *cache, !clip && s.partialRedraws);
    if (!clip) {
        PayFrameStart();
        // Gathering may have bound another target (a renderer preparing a texture).
        BindTargetOf(camera);
        GraphicsDevice::SetViewport(x, y, w, h);
        clearTarget();
    }

    SetDepthBufferClear((clear & GL_DEPTH_BUFFER_BIT) != 0);
    GraphicsDevice::stats().culled += GatherFrameMeshes(camera, vm.viewProjection, s.frameMeshes);
    DrawItems(s, cache->buffers, clip ? &clipSpace : nullptr);
    s.frameMeshes.clear();
    SetDepthBufferClear(false);
    if (lighting) EndLighting();
    ++GraphicsDevice::stats().cameras;
    camera.NoteRendered();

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

// [SECTION] Changes

bool DrawsOnScreen(const Camera& c) { return !c.targetTexture() || c.targetTexture()->IsDestroyed(); }

RectInt ViewportOf(const Camera& c) {
    const Rect pr = c.pixelRect();
    const int x = static_cast<int>(std::lround(pr.x)), y = static_cast<int>(std::lround(pr.y));
    return {x, y, static_cast<int>(std::lround(pr.xMax())) - x, static_cast<int>(std::lround(pr.yMax())) - y};
}

// The part of a toW x toH surface that a rectangle of a fromW x fromH one stands for, when one is
// read in place over the other: scaled, grown to whole pixels and a pixel more on each side for
// the texture's filtering.
RectInt ScaleRect(const RectInt& r, int fromW, int fromH, int toW, int toH) {
    if (fromW == toW && fromH == toH) {
        const int x0 = std::max(r.x - 1, 0), y0 = std::max(r.y - 1, 0);
        const int x1 = std::min(r.x + r.width + 1, toW), y1 = std::min(r.y + r.height + 1, toH);
        return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
    const double sx = static_cast<double>(toW) / std::max(fromW, 1), sy = static_cast<double>(toH) / std::max(fromH, 1);
    const int x0 = std::max(static_cast<int>(std::floor(r.x * sx)) - 1, 0);
    const int y0 = std::max(static_cast<int>(std::floor(r.y * sy)) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil((r.x + r.width) * sx)) + 1, toW);
    const int y1 = std::min(static_cast<int>(std::ceil((r.y + r.height) * sy)) + 1, toH);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint64_t ListenersOf(const Camera& camera) {
    uint64_t sum = 0;
    if (GameObject* go = camera.gameObjectPtr())
        for (auto& c : go->components())
            if (dynamic_cast<ICameraRenderListener*>(c.get()) && c->isActiveAndEnabled())
                sum += static_cast<uint64_t>(c->GetInstanceID()) * 2 + 1;
    return sum;
}

std::vector<CameraShot> TakeShots() {
    std::vector<CameraShot> shots;
    for (Camera* c : Camera::enabledCamerasSorted()) {
        if (!c->isActiveAndEnabled()) continue;
        CameraShot shot;
        shot.camera = c;
        shot.target = DrawsOnScreen(*c) ? nullptr : c->targetTexture().get();
        shot.viewport = ViewportOf(*c);
        shot.viewProjection = c->projectionMatrix() * c->worldToCameraMatrix();
        shot.clear = c->clearFlags();
        shot.background = c->backgroundColor();
        shot.cullingMask = c->cullingMask();
        shot.coversOverlays = c->coversScreenOverlays();
        if (shot.target) {
            shot.inPlace = c->targetSampledInPlace();
            c->TargetSize(shot.targetWidth, shot.targetHeight);
        }
        shot.listeners = ListenersOf(*c);
        shots.push_back(shot);
    }
    return shots;
}

// Finds what changed on the screen since the last drawn frame and remembers what is shown now.
// Renderers are compared even when the whole screen is drawn anyway, so that the next frame
// compares with what this one draws.
void FindChanges(DamageRegion& damage, int screenWidth, int screenHeight) {
    auto& s = L();
    std::vector<CameraShot> shots = TakeShots();
    if (shots != s.shots) damage.AddAll();
    s.shots = std::move(shots);
    for (const CameraShot& shot : s.shots) {
        // Pictures in textures may change anywhere they are shown, unless read in place; what
        // listeners draw is not known to the renderer.
        if ((shot.target && !shot.inPlace) || shot.listeners) damage.AddAll();
    }
    auto area = [&](const Bounds& bounds, int layer) {
        if (damage.all()) return;
        for (const CameraShot& shot : s.shots) {
            if ((shot.cullingMask & (1 << (layer & 31))) == 0) continue;
            RectInt r;
            if (!ProjectBox(bounds, shot.viewProjection, shot.viewport, r)) continue;
            // A change in a texture read in place shows on the screen at the same spot.
            if (shot.target) r = ScaleRect(r, shot.targetWidth, shot.targetHeight, screenWidth, screenHeight);
            damage.Add(r);
        }
    };
    // Once the whole screen is drawn, the first camera on it gathers what it draws in the same
    // walk (see EarlyGather).
    EarlyGather& early = s.early;
    early.valid = false;
    const Camera* earlyCamera = nullptr;
    if (s.partialRedraws && !s.shots.empty() && !s.shots.front().target && !s.shots.front().listeners)
        earlyCamera = s.shots.front().camera;
    GatherView view;
    const std::vector<Renderer*>& renderers = Renderer::enabledRenderers();
    size_t i = 0;
    for (; i < renderers.size() && !(earlyCamera && damage.all()); ++i) {
        FetchRenderersAhead(renderers, i);
        RendererAccess::Track(*renderers[i], damage.all(), area);
    }
    if (i < renderers.size()) {
        view = GatherViewOf(*earlyCamera, ViewMatricesOf(*earlyCamera));
        s.sources.clear();
        s.items.clear();
        early.inView.clear();
        early.culled = 0;
        early.from = i;
        for (; i < renderers.size(); ++i) {
            FetchRenderersAhead(renderers, i);
            Renderer* r = renderers[i];
            GameObject* go = RendererAccess::Track(*r, true, area);
            if (!go) continue;
            if ((view.mask & (1u << static_cast<uint32_t>(go->layer() & 31))) == 0) continue;
            if (!Touches(view.frustum, RendererAccess::WorldBounds(*r))) {
                ++early.culled;
                continue;
            }
            early.inView.push_back(r);
            GatherRenderer(s, view, *r, *go);
        }
        early.valid = true;
        early.camera = earlyCamera;
        early.epoch = s.epoch + 1;
        early.gathers = s.gathers;
        early.count = ChangeTracker::count();
        early.local = ChangeTracker::localCount();
    }
    for (const Vanished& v : s.vanished) area(v.bounds, v.layer);
    s.vanished.clear();
    if (s.invalidAll) damage.AddAll();
    for (const RectInt& r : s.invalid) damage.Add(r);
    s.invalid.clear();
    s.invalidAll = false;
}

// [SECTION] Frame hooks

void ClearScreen() {
    PayFrameStart();
    GraphicsDevice::BindFramebuffer(GraphicsDevice::screenFramebuffer());
    int w = 0, h = 0;
    ScreenSize(w, h);
    GraphicsDevice::SetViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    GraphicsDevice::SetDepth(false, CompareFunction::Always, true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawOverlays() {
    // Handlers may add or remove overlays.
    const std::vector<Overlay> overlays = L().overlays;
    if (!overlays.empty()) PayFrameStart();
    for (const Overlay& o : overlays) {
        try {
            o.draw();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Draws the screen whole (`rects` null) or only inside the rectangles, one pass each: cameras
// into textures and screen cameras in depth order, the screen overlays, then the cameras that
// cover the overlays.
void DrawAllCameras(const std::vector<RectInt>* rects) {
    auto& st = GraphicsDevice::stats();
    st.drawCalls = 0;
    st.batches = 0;
    st.batchedRenderers = 0;
    st.vertices = 0;
    st.cameras = 0;
    st.culled = 0;
    ++L().epoch;
    // Held for the whole loop: a listener may destroy a camera that has yet to render.
    const std::vector<Ref<Camera>> cameras = Camera::allCameras();
    std::vector<Camera*> below, above;
    for (const auto& c : cameras) (c->coversScreenOverlays() && DrawsOnScreen(*c) ? above : below).push_back(c.get());
    // The screen starts black unless the first camera drawing on it covers it anyway.
    const Camera* firstOnScreen = nullptr;
    for (Camera* c : below)
        if (DrawsOnScreen(*c)) {
            firstOnScreen = c;
            break;
        }
    if (!firstOnScreen && !above.empty()) firstOnScreen = above.front();
    const bool clearFirst = !firstOnScreen || !ClearsWholeScreen(*firstOnScreen);
    int w = 0, h = 0;
    ScreenSize(w, h);
    // The part of a camera's target a pass redraws: the screen's part, or for a texture read in
    // place the same part of the texture; other textures are drawn whole.
    RectInt targetClip;
    auto clipFor = [&](const Camera& c, const RectInt* clip) -> const RectInt* {
        if (!clip || DrawsOnScreen(c)) return clip;
        if (!c.targetSampledInPlace()) return nullptr;
        int tw = 0, th = 0;
        c.TargetSize(tw, th);
        targetClip = ScaleRect(*clip, w, h, tw, th);
        return &targetClip;
    };

    const size_t passes = rects ? rects->size() : 1;
    // The cameras into textures that draw before any camera on the screen draw every part first:
    // their pictures are then done before the screen reads them, so a software rasterizer waits
    // for them once rather than once a part. A texture read in place is redrawn part by part as
    // the screen is (the parts' pictures are the same whichever comes first); another is drawn
    // whole, once.
    size_t first = 0;
    if (passes > 1)
        while (first < below.size() && !DrawsOnScreen(*below[first])) ++first;
    for (size_t k = 0; k < first; ++k) {
        Camera* c = below[k];
        for (size_t pass = 0; pass < passes; ++pass) {
            if (!c->isActiveAndEnabled() || c->IsDestroyed()) break;
            const RectInt* clip = clipFor(*c, &(*rects)[pass]);
            if (clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(clip->x, clip->y, clip->width, clip->height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            RenderCamera(*c, true, clip);
            if (!clip) break;
        }
    }
    for (size_t pass = 0; pass < passes; ++pass) {
        const RectInt* clip = rects ? &(*rects)[pass] : nullptr;
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip->x, clip->y, clip->width, clip->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (clearFirst) ClearScreen();
        for (size_t k = first; k < below.size(); ++k) {
            Camera* c = below[k];
            if (c->isActiveAndEnabled() && !c->IsDestroyed()) RenderCamera(*c, true, clipFor(*c, clip));
        }
        BindActiveTarget();
        if (clip) glScissor(clip->x, clip->y, clip->width, clip->height);
        DrawOverlays();
        for (Camera* c : above)
            if (c->isActiveAndEnabled() && !c->IsDestroyed()) RenderCamera(*c, true, clip);
    }
    glDisable(GL_SCISSOR_TEST);
    BindActiveTarget();
    PayFrameStart();
    // Vertices of cameras that have not drawn for a while (about ten seconds of drawn frames).
    auto& caches = L().frameCaches;
    for (auto it = caches.begin(); it != caches.end();) {
        if (it->second->lastUsed + 600 < L().epoch) {
            ReleaseFrameBuffers(it->second->buffers);
            it = caches.erase(it);
        } else {
            ++it;
        }
    }
    auto& kept = L().kept;
    for (auto it = kept.begin(); it != kept.end();) {
        if (it->second.lastUsed + 600 < L().epoch) it = kept.erase(it);
        else ++it;
    }
    st.pixelsRedrawn = static_cast<int64_t>(w) * h;
    if (rects) {
        st.pixelsRedrawn = 0;
        for (const RectInt& r : *rects) st.pixelsRedrawn += static_cast<int64_t>(r.width) * r.height;
    }
}

// Draws what changed (everything when `whole`), to be presented at the end of the frame; false
// when nothing on the screen changed.
bool DrawChanges(bool whole) {
    auto& s = L();
    int w = 0, h = 0;
    ScreenSize(w, h);
    DamageRegion damage(w, h);
    if (whole || !s.partialRedraws) damage.AddAll();
    FindChanges(damage, w, h);
    if (damage.empty()) return false;
    if (damage.all()) ++s.wholeFrames;
    s.frameStartOwed = true;
    DrawAllCameras(damage.all() ? nullptr : &damage.rects());
    if (damage.all()) {
        s.presentAll = true;
        s.presentRects.clear();
    } else if (!s.presentAll) {
        s.presentRects.insert(s.presentRects.end(), damage.rects().begin(), damage.rects().end());
    }
    if (!damage.all()) ++GraphicsDevice::stats().framesPartial;
    s.swapPending = true;
    s.fresh = true;
    return true;
}

void OnRenderPhase() {
    auto& s = L();
    if (!GraphicsDevice::CanIssueCommands()) return;
    GraphicsDevice::FlushReleases();
    // About five seconds at 60 frames per second.
    RenderTexture::ReleaseUnusedTemporaries(300);
    const uint64_t count = ChangeTracker::count(), local = ChangeTracker::localCount();
    // A camera's change may ask for a screen with or without samples (Camera::allowMSAA).
    if (count != s.lastCount)
        if (Window* w = Window::main()) w->MatchScreenSamples();
    // Under lights a change anywhere may show elsewhere (a shadow, a light moving).
    const bool whole = s.forced || count != s.lastCount || (local != s.lastLocal && LightsInScene());
    s.drewLast = false;
    if (!whole && local == s.lastLocal) {
        ++GraphicsDevice::stats().framesSkipped;
        return;
    }
    s.lastCount = count;
    s.lastLocal = local;
    s.forced = false;
    s.drewLast = DrawChanges(whole);
    if (s.drewLast) ++GraphicsDevice::stats().framesDrawn;
    else ++GraphicsDevice::stats().framesSkipped;
}

void OnEndOfFrame() {
    auto& s = L();
    if (!s.swapPending) return;
    s.swapPending = false;
    s.fresh = false;
    if (Window* w = Window::main()) {
        if (s.presentAll) w->Present();
        else w->PresentRegions(s.presentRects);
    }
    s.presentAll = false;
    s.presentRects.clear();
}

} // namespace

uint64_t VisibilityEpoch() { return L().epoch; }

uint64_t NewVertexVersion() {
    static uint64_t last = 0;
    return ++last;
}

void NoteVanished(const Bounds& worldBounds, int layer) { L().vanished.push_back({worldBounds, layer}); }

void RenderLoop::Install() {
    auto& s = L();
    if (s.installed) return;
    s.installed = true;
    Engine::AddPhaseHook(FramePhase::Render, &OnRenderPhase, 0);
    // Last of the frame, so routines waiting for the end of the frame still see the picture.
    Engine::AddPhaseHook(FramePhase::EndOfFrame, &OnEndOfFrame, 1 << 20);
    // A change not drawn yet needs the next frame; so does a picture that just changed, as
    // whatever moved it (an animation driven from a hook) likely moves on. (A change made after
    // the window went was kept as due for ever, so no later frame loop without a window slept.)
    Engine::AddWakeCheck([] {
        // Without a context (the window gone) there is nothing to draw a change on.
        if (!GraphicsDevice::HasContext()) return std::numeric_limits<double>::infinity();
        const auto& s = L();
        const bool due = s.forced || s.swapPending || s.drewLast || ChangeTracker::count() != s.lastCount ||
                         ChangeTracker::localCount() != s.lastLocal;
        return due ? 0.0 : std::numeric_limits<double>::infinity();
    });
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
    // A render onto the screen outside the frame leaves a picture the loop did not draw.
    if (outsideFrameDrawing && DrawsOnScreen(camera)) L().forced = true;
}

bool RenderLoop::DrawScreenNow() {
    if (!GraphicsDevice::CanIssueCommands()) return false;
    auto& s = L();
    s.lastCount = ChangeTracker::count();
    s.lastLocal = ChangeTracker::localCount();
    s.forced = false;
    return DrawChanges(true);
}

bool RenderLoop::screenIsFresh() { return L().fresh; }

Camera* RenderLoop::currentCamera() { return L().current; }

void RenderLoop::RequestRedraw() { L().forced = true; }

void RenderLoop::OnContextLost() {
    auto& s = L();
    s.swapPending = false;
    s.fresh = false;
    s.forced = true;
    s.presentAll = true;
    s.presentRects.clear();
    for (auto& [id, cache] : s.frameCaches) ReleaseFrameBuffers(cache->buffers);
    s.frameCaches.clear();
    s.kept.clear();
    if (s.keptFrame) ReleaseFrameBuffers(s.keptFrame->buffers);
    if (s.scratchFrame) ReleaseFrameBuffers(s.scratchFrame->buffers);
    ReleaseStreamBuffers();
    ReleaseLighting();
}

void RenderLoop::SetPartialRedraws(bool on) {
    auto& s = L();
    if (s.partialRedraws == on) return;
    s.partialRedraws = on;
    s.forced = true;
}

bool RenderLoop::partialRedraws() { return L().partialRedraws; }

int RenderLoop::AddOverlay(std::function<void()> draw) {
    auto& s = L();
    const int id = s.nextOverlay++;
    s.overlays.push_back({id, std::move(draw)});
    s.forced = true;
    return id;
}

void RenderLoop::RemoveOverlay(int id) {
    auto& s = L();
    std::erase_if(s.overlays, [id](const Overlay& o) { return o.id == id; });
    s.forced = true;
}

void RenderLoop::Invalidate(const RectInt& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    L().invalid.push_back(pixels);
    ChangeTracker::MarkLocalChange();
}

void RenderLoop::InvalidateAll() {
    L().invalidAll = true;
    ChangeTracker::MarkLocalChange();
}

} // namespace engine::render_internal

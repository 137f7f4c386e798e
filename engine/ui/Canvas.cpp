// Canvas: modes and sorting, root placement, the draw lists of sorting canvases and their
// batches.
//
// [SECTION] Registry
// [SECTION] Properties
// [SECTION] Root placement
// [SECTION] Draw lists
// [SECTION] Batches
#include "engine/ui/Canvas.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/CanvasBatches.h"
#include "engine/ui/internal/CanvasDrawing.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// [SECTION] Registry --------------------------------------------------------------------------------

struct CanvasLists {
    // Keeps the enabled canvases, places the root ones on the screen or before their camera, and
    // turns graphics into draw lists and batches. Enabling, disabling, reparenting and changed
    // properties bump the shared hierarchy generation and mark canvases dirty. RefreshDrawLists
    // compares that generation with the one it last built and walks the objects again when they
    // differ; CanvasBatches::Build then makes vertices, indices and batches from a draw list.
    // Mode, camera and scale are answered by the root canvas, the sorting order by the nearest
    // canvas that overrides sorting, or else the root.
    std::vector<Canvas*> enabled;
    uint64_t builtHierarchy = 0;
    uint64_t builtDirty = 0;
    std::vector<Graphic*> listed; // every graphic given a depth by the last refresh

    static CanvasLists& Get() {
        static CanvasLists l;
        return l;
    }
    // Drops the graphic from both lists of one canvas: those it is the nearest canvas of, and
    // those it draws.
    static void Forget(Canvas& c, Graphic* g) {
        auto drop = [g](std::vector<Graphic*>& v) { v.erase(std::remove(v.begin(), v.end(), g), v.end()); };
        drop(c.m_Graphics);
        drop(c.m_DrawList);
    }
};

const std::vector<Canvas*>& Canvas::allCanvases() { return CanvasLists::Get().enabled; }

namespace ui_internal {
// Returns the first enabled canvas in component order; disabled and destroyed ones count as
// absent, so the search of a caller goes on further up.
Canvas* EnabledCanvasOn(GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components()) {
        auto* cv = dynamic_cast<Canvas*>(c.get());
        if (cv && !cv->IsDestroyed() && cv->isActiveAndEnabled()) return cv;
    }
    return nullptr;
}

// The lists hold raw pointers, so a graphic that goes away has to be taken out of every one of
// them. Going through the enabled canvases is enough, because OnDisable empties the lists of the
// others.
void ForgetGraphic(Graphic* g) {
    auto& lists = CanvasLists::Get();
    auto drop = [g](std::vector<Graphic*>& v) { v.erase(std::remove(v.begin(), v.end(), g), v.end()); };
    drop(lists.listed);
    for (Canvas* c : lists.enabled) CanvasLists::Forget(*c, g);
}
} // namespace ui_internal

Canvas::Canvas() : m_Batches(std::make_unique<ui_internal::CanvasBatches>()) {}

// Copies the settings only. The draw lists start empty and the batches are a fresh object, so the
// copy shares no built geometry with its source.
Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other), m_RenderMode(other.m_RenderMode), m_Camera(other.m_Camera),
      m_PlaneDistance(other.m_PlaneDistance), m_ScaleFactor(other.m_ScaleFactor),
      m_ReferencePixelsPerUnit(other.m_ReferencePixelsPerUnit), m_PixelPerfect(other.m_PixelPerfect),
      m_OverridePixelPerfect(other.m_OverridePixelPerfect), m_OverrideSorting(other.m_OverrideSorting),
      m_SortingOrder(other.m_SortingOrder), m_SortingLayerID(other.m_SortingLayerID),
      m_Batches(std::make_unique<ui_internal::CanvasBatches>()) {}

Canvas::~Canvas() {
    auto& l = CanvasLists::Get().enabled;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Canvas::OnEnable() {
    auto& l = CanvasLists::Get().enabled;
    // Keeps the list free of duplicates if enabling happens twice; the position in it also decides
    // the order of overlays with equal sorting orders.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    RectTransform::BumpHierarchyGeneration();
    ui_internal::MarkCanvasDirty();
    CanvasUpdateRegistry::Install();
    ui_internal::InstallCanvasDrawing();
    // Everything below may have a new nearest canvas.
    if (GameObject* go = gameObjectPtr()) {
        // Holds references to the components, so the list stays valid while the callbacks run,
        // whatever they do to the hierarchy.
        std::vector<Ref<UIBehaviour>> below = go->GetComponentsInChildren<UIBehaviour>(true);
        for (auto& b : below)
            if (b.get() != this) b->OnCanvasHierarchyChanged();
    }
}

void Canvas::OnDisable() {
    auto& l = CanvasLists::Get().enabled;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    RectTransform::BumpHierarchyGeneration();
    ui_internal::MarkCanvasDirty();
    // Depth -1 means in no draw list. It must be set before m_DrawList is cleared below, as that
    // list is the only record of which graphics this canvas was drawing.
    for (Graphic* g : m_DrawList) g->SetDepthInternal(-1);
    auto& listed = CanvasLists::Get().listed;
    // Also leaves the shared list, so the next refresh does not go through these pointers again.
    for (Graphic* g : m_DrawList) listed.erase(std::remove(listed.begin(), listed.end(), g), listed.end());
    m_DrawList.clear();
    m_Graphics.clear();
}

void Canvas::OnTransformParentChanged() {
    RectTransform::BumpHierarchyGeneration();
    ui_internal::MarkCanvasDirty();
}

// [SECTION] Properties ------------------------------------------------------------------------------

namespace {
using ui_internal::EnabledCanvasOn;

// Starts at the parent object, so a canvas never finds itself. Disabled canvases in between are
// passed over.
Canvas* ParentCanvas(const Canvas* self) {
    Transform* t = self->gameObjectPtr() ? self->gameObjectPtr()->transformPtr()->parentPtr() : nullptr;
    for (; t; t = t->parentPtr()) {
        if (Canvas* c = EnabledCanvasOn(t->gameObjectPtr())) return c;
    }
    return nullptr;
}

// The generation makes the draw lists rebuild, the dirty mark makes the batches rebuild. Setters
// call this only after a real change, except SetWorldCamera, which calls it each time.
void Changed() {
    RectTransform::BumpHierarchyGeneration();
    ui_internal::MarkCanvasDirty();
}
} // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides sorting or has no canvas above it. With root A, plain B in it
// and overriding C in B, B yields A and C yields C.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->m_OverrideSorting) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

// A nested canvas answers with the root's mode; its own m_RenderMode is kept but has no effect
// until it becomes a root. The call on the root ends there, since a root is its own rootCanvas.
// The camera, scale and reference pixel getters work the same way.
RenderMode Canvas::renderMode() const {
    Canvas* root = rootCanvas();
    return root == this ? m_RenderMode : root->renderMode();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == m_RenderMode) return;
    m_RenderMode = mode;
    Changed();
}

Camera* Canvas::worldCamera() const {
    Canvas* root = rootCanvas();
    if (root != this) return root->worldCamera();
    return m_Camera ? m_Camera.get() : nullptr;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    m_Camera = camera;
    Changed();
}

void Canvas::SetPlaneDistance(float d) {
    if (d == m_PlaneDistance) return;
    m_PlaneDistance = d;
    Changed();
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    return root == this ? m_ScaleFactor : root->scaleFactor();
}

void Canvas::SetScaleFactor(float s) {
    // The factor is a divisor in UpdateRootRect, so zero and negative values become a tiny
    // positive one. Clamping before the comparison means that setting 0 twice counts as one
    // change.
    if (s <= 0) s = 0.0001f;
    if (s == m_ScaleFactor) return;
    m_ScaleFactor = s;
    Changed();
}

float Canvas::referencePixelsPerUnit() const {
    Canvas* root = rootCanvas();
    return root == this ? m_ReferencePixelsPerUnit : root->referencePixelsPerUnit();
}

void Canvas::SetReferencePixelsPerUnit(float v) {
    if (v == m_ReferencePixelsPerUnit) return;
    m_ReferencePixelsPerUnit = v;
    Changed();
}

bool Canvas::pixelPerfect() const {
    // The override is looked at first, so a nested canvas can differ from its root here.
    if (m_OverridePixelPerfect) return m_PixelPerfect;
    Canvas* root = rootCanvas();
    return root == this ? m_PixelPerfect : root->pixelPerfect();
}

void Canvas::SetPixelPerfect(bool v) {
    if (v == m_PixelPerfect) return;
    m_PixelPerfect = v;
    Changed();
}

void Canvas::SetOverridePixelPerfect(bool v) {
    if (v == m_OverridePixelPerfect) return;
    m_OverridePixelPerfect = v;
    Changed();
}

void Canvas::SetOverrideSorting(bool v) {
    if (v == m_OverrideSorting) return;
    m_OverrideSorting = v;
    Changed();
}

// One step of recursion at most: the canvas found is its own sorting canvas.
int Canvas::sortingOrder() const {
    Canvas* s = sortingCanvas();
    return s == this ? m_SortingOrder : s->sortingOrder();
}

void Canvas::SetSortingOrder(int order) {
    if (order == m_SortingOrder) return;
    m_SortingOrder = order;
    Changed();
}

Rect Canvas::pixelRect() const {
    Canvas* root = rootCanvas();
    if (root != this) return root->pixelRect();
    // Without a camera this mode falls through to the full screen, as an overlay does. A world
    // space canvas gives its own rect instead, which is in its local units and not in pixels.
    if (m_RenderMode == RenderMode::ScreenSpaceCamera && m_Camera) return m_Camera->pixelRect();
    if (m_RenderMode == RenderMode::WorldSpace) {
        RectTransform* rt = rectTransformPtr();
        return rt ? rt->rect() : Rect{};
    }
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

const std::vector<Graphic*>& Canvas::graphics() const {
    // The lists are rebuilt on demand, so the result is current even right after a hierarchy
    // change; a later refresh may alter the returned vector.
    RefreshDrawLists();
    return m_Graphics;
}

ui_internal::CanvasBatches& Canvas::batches() { return *m_Batches; }

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

// [SECTION] Root placement --------------------------------------------------------------------------

namespace {
void SetIfChanged(Transform* t, const Vector3& worldPos, const Quaternion& worldRot, const Vector3& localScale) {
    // Writes only real differences, so placing a canvas again where it already is leaves its
    // transform alone.
    if (t->localScale() != localScale) t->SetLocalScale(localScale);
    if (!ApproximatelyEqual(t->position(), worldPos) || Quat::Angle(t->rotation(), worldRot) > 1e-4f)
        t->SetPositionAndRotation(worldPos, worldRot);
}
} // namespace

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransformPtr();
    // A nested canvas is laid out by its parent and a world space one by its own transform, so
    // neither is touched.
    if (!rt || !isRootCanvas() || m_RenderMode == RenderMode::WorldSpace) return;
    float s = m_ScaleFactor > 0 ? m_ScaleFactor : 1.0f;
    Camera* cam = m_RenderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    if (cam && !cam->isActiveAndEnabled() && !cam->gameObjectPtr()) cam = nullptr;
    float w, h;
    if (cam) {
        w = static_cast<float>(cam->pixelWidth());
        h = static_cast<float>(cam->pixelHeight());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
    // With both anchors at one point the size delta is the whole size, independent of a parent.
    rt->SetAnchors(Vector2(0), Vector2(0));
    rt->SetPivot(Vector2(0.5f));
    rt->SetSizeDelta(Vector2(w / s, h / s));
    if (!cam) {
        // The rect is in canvas units and the scale brings it back to pixels. For a 1920 by 1080
        // screen and factor 2 the size is 960 by 540, the centre lies at (960, 540) and scale 2
        // covers the screen again.
        SetIfChanged(rt, Vector3(w * 0.5f, h * 0.5f, 0), Quat::identity, Vector3(s, s, s));
        return;
    }
    // Cover the camera's view at the plane distance.
    float d = m_PlaneDistance;
    // A perspective view grows with distance: at 60 degrees and distance 100 it is 2 * 100 *
    // tan(30°), about 115.5 high. An orthographic one has the same height at any distance.
    float worldHeight = cam->orthographic() ? 2.0f * cam->orthographicSize()
                                            : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // World size of one canvas unit: view height over canvas height. For a view 10 high, 1080
    // pixels and factor 2, that is 10 / 540, about 0.0185. A camera with no pixel height gets 1
    // instead of a division by zero.
    float unit = h > 0 ? worldHeight / (h / s) : 1.0f;
    Transform* ct = cam->transform().get();
    Vector3 pos = ct->position() + ct->forward() * d;
    SetIfChanged(rt, pos, ct->rotation(), Vector3(unit, unit, unit));
}

namespace ui_internal {
void UpdateCanvasRoots() {
    // Scalers go first, so that a scale factor they set is used by the placement in this same
    // pass.
    CanvasScaler::HandleAll();
    // A copy, because the enabled list may change while canvases are being placed.
    auto canvases = CanvasLists::Get().enabled;
    for (Canvas* c : canvases) {
        if (!c->IsDestroyed() && c->isRootCanvas()) c->UpdateRootRect();
    }
}
} // namespace ui_internal

// [SECTION] Draw lists ------------------------------------------------------------------------------

void Canvas::RefreshDrawLists() {
    auto& lists = CanvasLists::Get();
    uint64_t gen = RectTransform::hierarchyGeneration();
    // The generation is shared, so one refresh rebuilds the lists of all canvases and further
    // calls return here until something bumps it.
    if (lists.builtHierarchy == gen) return;
    lists.builtHierarchy = gen;
    // Resets every graphic listed last time; those the walk below does not reach keep -1.
    for (Graphic* g : lists.listed) g->SetDepthInternal(-1);
    lists.listed.clear();

    std::vector<Canvas*> sorting;
    for (Canvas* c : lists.enabled) {
        c->m_Graphics.clear();
        c->m_DrawList.clear();
        // Only these canvases get a draw list. Other nested ones have their graphics drawn by the
        // canvas above, but still get their own m_Graphics.
        if (c->isRootCanvas() || c->m_OverrideSorting) sorting.push_back(c);
    }
    for (Canvas* c : sorting) {
        std::vector<Graphic*> all;
        // Walk the canvas's own subtree; the nearest canvas of each graphic is found on the way.
        struct Walker {
            Canvas* sorting;
            std::vector<Graphic*>* out;
            void Walk(GameObject* go, Canvas* nearest, bool isRoot) {
                if (!go->activeInHierarchy()) return;
                for (auto& comp : go->components()) {
                    auto* cv = dynamic_cast<Canvas*>(comp.get());
                    if (!cv || cv->IsDestroyed() || !cv->isActiveAndEnabled()) continue;
                    // An overriding canvas has its own entry in sorting and its own walk, so its
                    // subtree is left out here; otherwise its graphics would be listed twice. The
                    // object the walk starts from is exempt, or an overriding canvas would list
                    // nothing.
                    if (!isRoot && cv->overrideSorting()) return;
                    nearest = cv;
                    break;
                }
                // Runs after the canvas search, so a graphic on the same object as a canvas
                // belongs to that canvas, whichever component comes first.
                for (auto& comp : go->components()) {
                    auto* g = dynamic_cast<Graphic*>(comp.get());
                    if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
                    out->push_back(g);
                    nearest->m_Graphics.push_back(g);
                }
                auto children = go->transformPtr()->childObjects();
                for (auto& child : children) Walk(child.get(), nearest, false);
            }
        } walker{c, &all};
        walker.Walk(c->gameObjectPtr(), c, true);
        for (size_t i = 0; i < all.size(); ++i) {
            // Depth is the position in the walk, parents before children: a panel with two images
            // gets 0, 1 and 2. Each sorting canvas counts from 0, so depths compare only within
            // one.
            all[i]->SetDepthInternal(static_cast<int>(i));
            lists.listed.push_back(all[i]);
        }
        c->m_DrawList = std::move(all);
    }

    // Screen overlays draw in sorting order; equal orders keep the order canvases were enabled.
    std::vector<Canvas*> overlays;
    for (Canvas* c : sorting) {
        // A camera canvas with no camera is drawn as an overlay.
        bool overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay ||
                       (c->renderMode() == RenderMode::ScreenSpaceCamera && !c->worldCamera());
        if (overlay) overlays.push_back(c);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    // Turns orders, which may repeat or have gaps, into consecutive places: orders 5, 0, 5 become
    // 1, 0, 2.
    for (size_t i = 0; i < overlays.size(); ++i) overlays[i]->m_RenderOrder = static_cast<int>(i);
    ChangeTracker::MarkLocalChange();
}

// [SECTION] Batches ---------------------------------------------------------------------------------

namespace ui_internal {

namespace {
// Intersects the rects of all enabled masks on the graphic's object and above it, in the given
// space. Returns false and leaves clip untouched when there is none or the graphic is not
// maskable. The vector holds xMin, yMin, xMax, yMax.
bool ClipFor(const Graphic* g, const Matrix4x4& clipSpace, Vector4& clip) {
    bool any = false;
    auto* mg = dynamic_cast<const MaskableGraphic*>(g);
    if (!mg || !mg->maskable()) return false;
    for (Transform* t = g->transform().get(); t; t = t->parentPtr()) {
        for (auto& c : t->gameObjectPtr()->components()) {
            auto* m = dynamic_cast<RectMask2D*>(c.get());
            if (!m || m->IsDestroyed() || !m->isActiveAndEnabled()) continue;
            Rect r = m->ClipRectIn(clipSpace);
            Vector4 v(r.xMin(), r.yMin(), r.xMax(), r.yMax());
            if (!any) {
                clip = v;
                any = true;
            } else {
                // The larger minimum and the smaller maximum: (0, 0, 100, 100) with (50, 20, 200,
                // 80) gives (50, 20, 100, 80). Masks that do not overlap give a minimum above the
                // maximum.
                clip =
                    Vector4(std::max(clip.x, v.x), std::max(clip.y, v.y), std::min(clip.z, v.z), std::min(clip.w, v.w));
            }
        }
    }
    return any;
}

// The result depends on the order of the values, so swapped vertices give another number.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

uint64_t MixBytes(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Whole 8-byte words first, then the rest byte by byte: 12 bytes make one word and four single
    // bytes. The memcpy allows data that is not aligned to 8.
    for (size_t i = 0; i + 8 <= size; i += 8) {
        uint64_t v;
        std::memcpy(&v, p + i, 8);
        h = Mix(h, v);
    }
    for (size_t i = size & ~size_t(7); i < size; ++i) h = Mix(h, p[i]);
    return h;
}

// Everything that decides the pixels one graphic draws, in one number.
uint64_t Appearance(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs,
                    const std::vector<Color32>& colors, uint32_t base, const std::vector<int>& indices,
                    const Material* material, const Texture* texture, const Vector4* clip) {
    // The graphic's vertices must be the last ones in the arrays, from base to the end. Its
    // indices are hashed as it gave them, before any batch offset, so moving to another place in
    // the buffers does not change the number.
    const size_t n = positions.size() - base;
    uint64_t h = MixBytes(0, positions.data() + base, n * sizeof(Vector3));
    h = MixBytes(h, uvs.data() + base, n * sizeof(Vector2));
    h = MixBytes(h, colors.data() + base, n * sizeof(Color32));
    h = MixBytes(h, indices.data(), indices.size() * sizeof(int));
    h = Mix(h, reinterpret_cast<uintptr_t>(material));
    if (material) h = Mix(h, material->version());
    h = Mix(h, reinterpret_cast<uintptr_t>(texture));
    if (texture) h = Mix(h, texture->contentVersion());
    if (clip) h = MixBytes(Mix(h, 1), clip, sizeof(Vector4));
    return h;
}

Color32 Tint(const Color32& c, const Color& tint, float alpha) {
    // Rounds and clamps, so a tint above 1 saturates at 255 and does not wrap. Alpha 200 with tint
    // alpha 0.5 and group alpha 0.5 becomes 50.
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    return Color32(ch(c.r / 255.0f * tint.r), ch(c.g / 255.0f * tint.g), ch(c.b / 255.0f * tint.b),
                   ch(c.a / 255.0f * tint.a * alpha));
}
} // namespace

// Sums up the content versions of the textures used by the batches, so that new content in the
// same texture object is noticed.
uint64_t CanvasBatches::TextureContents() const {
    uint64_t h = 0;
    for (const auto& t : textures)
        if (t) h = Mix(h, t->contentVersion());
    return h;
}

bool CanvasBatches::Build(Canvas& canvas, const std::vector<Graphic*>& drawList) {
    uint64_t dirty = canvasDirtyCount();
    uint64_t hier = RectTransform::hierarchyGeneration();
    // The cheap checks come first. Comparing the sizes here also lets the loop below index
    // matrices by draw list position.
    bool needed = !everBuilt || dirty != builtDirtyCount || hier != builtHierarchy ||
                  matrices.size() != drawList.size() || TextureContents() != builtTextureContents;
    if (!needed) {
        for (size_t i = 0; i < drawList.size(); ++i) {
            // Catches graphics that merely moved, which need not have changed either counter.
            if (!ApproximatelyEqual(drawList[i]->transform()->localToWorldMatrix(), matrices[i])) {
                needed = true;
                break;
            }
        }
    }
    if (!needed) return false;
    everBuilt = true;
    builtDirtyCount = dirty;
    builtHierarchy = hier;
    ++version;
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    batches.clear();
    materials.clear();
    textures.clear();
    matrices.clear();
    matrices.reserve(drawList.size());
    // Keeps the previous build's records in shownBefore for comparison, and reuses the older
    // vector's storage.
    shownBefore.swap(shown);
    shown.clear();
    bool anyBounds = false;
    const RenderMode mode = canvas.renderMode();
    const bool seenByCamera =
        mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && canvas.worldCamera());
    // Canvas local space when a camera sees the canvas, which may then be turned in the world, so
    // masks stay upright rectangles. An overlay's world units already are pixels, so identity
    // does.
    clipSpace = seenByCamera ? canvas.transform()->worldToLocalMatrix() : Matrix4x4(1);

    for (Graphic* g : drawList) {
        const Matrix4x4& m = g->transform()->localToWorldMatrix();
        // Stored before any skip below, so there is one matrix per graphic in the list, drawn or
        // not; otherwise the size check would force a rebuild each time.
        matrices.push_back(m);
        const auto& verts = g->meshVertices();
        const auto& idx = g->meshIndices();
        if (verts.empty() || idx.empty()) continue;
        float alpha = CanvasGroup::GetInheritedAlpha(g->gameObjectPtr());
        Color tint = g->rendererColor();
        if (alpha <= 0.0f || tint.a <= 0.0f) continue;
        Vector4 clip(0);
        bool clipped = ClipFor(g, clipSpace, clip);
        uint32_t base = static_cast<uint32_t>(positions.size());
        float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f, zmin = 1e30f, zmax = -1e30f;
        Vector4 inPlane(1e30f, 1e30f, -1e30f, -1e30f); // the vertices' bounds in the clip plane
        for (const auto& v : verts) {
            Vector3 w = MultiplyPoint3x4(m, v.position);
            if (clipped) {
                const Vector3 p = MultiplyPoint3x4(clipSpace, w);
                inPlane = Vector4(std::min(inPlane.x, p.x), std::min(inPlane.y, p.y), std::max(inPlane.z, p.x),
                                  std::max(inPlane.w, p.y));
            }
            xmin = std::min(xmin, w.x);
            ymin = std::min(ymin, w.y);
            xmax = std::max(xmax, w.x);
            ymax = std::max(ymax, w.y);
            zmin = std::min(zmin, w.z);
            zmax = std::max(zmax, w.z);
            positions.push_back(w);
            uvs.push_back(Vector2(v.uv0));
            colors.push_back(Tint(v.color, tint, alpha));
        }
        // Touching edges count as outside: with a clip from x 0 to 100, a graphic starting at 100
        // is dropped. The vertices were already appended, so they are cut off again.
        if (clipped && (inPlane.z <= clip.x || inPlane.x >= clip.z || inPlane.w <= clip.y || inPlane.y >= clip.w)) {
            // Entirely outside its mask: not drawn.
            positions.resize(base);
            uvs.resize(base);
            colors.resize(base);
            continue;
        }
        Ref<Material> mat = g->materialForRendering();
        Ref<Texture> tex = g->mainTexture();
        Material* mp = mat ? mat.get() : nullptr;
        Texture* tp = tex ? tex.get() : nullptr;
        uint32_t added = static_cast<uint32_t>(positions.size()) - base;
        bool joined = false;
        if (!batches.empty()) {
            CanvasBatch& last = batches.back();
            // Only the last batch is a candidate, because joining an earlier one would change the
            // drawing order. Textures A, B, A therefore make three batches.
            if (last.material == mp && last.texture == tp && last.clip == clipped &&
                (!clipped || last.clipRect == clip)) {
                // Indices count from the batch's first vertex. If the batch starts at vertex 100
                // and this graphic at 140, its index 2 is stored as 42.
                uint32_t offset = base - last.firstVertex;
                for (int i : idx) indices.push_back(offset + static_cast<uint32_t>(i));
                last.vertexCount += added;
                last.indexCount += static_cast<uint32_t>(idx.size());
                joined = true;
            }
        }
        if (!joined) {
            CanvasBatch b;
            b.material = mp;
            b.texture = tp;
            b.clip = clipped;
            b.clipRect = clip;
            b.firstVertex = base;
            b.vertexCount = added;
            b.firstIndex = static_cast<uint32_t>(indices.size());
            b.indexCount = static_cast<uint32_t>(idx.size());
            for (int i : idx) indices.push_back(static_cast<uint32_t>(i));
            batches.push_back(b);
            // Batches hold raw pointers; these references keep the material and texture alive
            // until the next rebuild.
            if (mat) materials.push_back(mat);
            if (tex) textures.push_back(tex);
        }
        shown.push_back({g->GetInstanceID(), Vector4(xmin, ymin, xmax, ymax),
                         Appearance(positions, uvs, colors, base, idx, mp, tp, clipped ? &clip : nullptr)});
        Vector3 mn(xmin, ymin, zmin), mx(xmax, ymax, zmax);
        if (!anyBounds) {
            // The first drawn graphic sets the bounds and later ones extend them, so the previous
            // build's bounds do not leak in.
            bounds.SetMinMax(mn, mx);
            anyBounds = true;
        } else {
            bounds.Encapsulate(mn);
            bounds.Encapsulate(mx);
        }
    }
    if (!anyBounds) bounds = Bounds();
    // Taken after the texture list is filled, as the next call compares against exactly this list.
    builtTextureContents = TextureContents();
    return true;
}

} // namespace ui_internal

} // namespace engine

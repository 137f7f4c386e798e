// Graphic: dirty flags and the rebuild of vertices, tint fades, canvas lookup and hit filters.
#include "engine/ui/Graphic.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {

// [SECTION] Tint fades -------------------------------------------------------------------------------

struct GraphicTweens {
    // Turns property changes into new vertices, and keeps tint fades, canvas lookup and hit
    // filtering beside that. Setters mark the graphic dirty and register it with
    // CanvasUpdateRegistry; Rebuild then refills the mesh in the PreRender step, runs the object's
    // mesh modifiers and stores the result. Fades take a cheaper path: they sit in one shared list
    // of raw pointers, advanced by StepGraphicTweens, and change only the renderer colour. A
    // graphic must therefore leave both the registry and the fade list before it dies, which
    // OnDisable and the destructor see to.
    static std::vector<Graphic*>& List() {
        static std::vector<Graphic*> list;
        return list;
    }
    static void Remove(Graphic* g) {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), g), l.end());
        g->m_Tweening = false;
    }
    static void Step() {
        // Steps through a copy, because a finished fade removes itself from the real list inside
        // the loop.
        auto running = List();
        for (Graphic* g : running) {
            float dt = g->m_TweenUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            g->m_TweenElapsed += dt;
            // A fade of 0.5 s that has run 0.2 s stands at 0.4. Overshoot from a long frame is
            // clamped to 1.
            float t = g->m_TweenDuration > 0 ? std::clamp(g->m_TweenElapsed / g->m_TweenDuration, 0.0f, 1.0f) : 1.0f;
            // The last step takes the target itself, so no interpolation rounding is left in the
            // final colour.
            Color c = t >= 1.0f ? g->m_TweenTo : Color::Lerp(g->m_TweenFrom, g->m_TweenTo, t);
            g->SetRendererColor(c);
            if (t >= 1.0f) Remove(g);
        }
    }
};

namespace ui_internal {
void StepGraphicTweens() { GraphicTweens::Step(); }

namespace {
uint64_t s_CanvasDirty = 1;
}
void MarkCanvasDirty() {
    // A running count instead of a flag: a reader compares it with the value it saw last, and
    // nobody has to clear it.
    ++s_CanvasDirty;
    ChangeTracker::MarkLocalChange();
}
uint64_t canvasDirtyCount() { return s_CanvasDirty; }
} // namespace ui_internal

// [SECTION] Construction -----------------------------------------------------------------------------

Graphic::Graphic() = default;

// Copies the authored settings only. A running fade, the renderer colour, the cached canvas, the
// built mesh and the dirty listeners are not taken over from the source.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), ICanvasElement(other), m_Color(other.m_Color), m_Material(other.m_Material),
      m_RaycastTarget(other.m_RaycastTarget), m_RaycastPadding(other.m_RaycastPadding) {}

// The rebuild registry, the UI registry and the fade list are all told to let go, since an entry
// left behind would point at freed memory.
Graphic::~Graphic() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    ui_internal::ForgetGraphic(this);
    if (m_Tweening) GraphicTweens::Remove(this);
}

// One material shared by all callers, made on the first call; a change to it shows on every
// graphic drawn with it.
const Ref<Material>& Graphic::defaultGraphicMaterial() {
    static Ref<Material> material;
    if (!material) {
        material = MakeRef<Material>(Shader::Find("UI/Default"));
        material->SetName("Default UI Material");
    }
    return material;
}

// [SECTION] Properties ------------------------------------------------------------------------------

void Graphic::SetColor(const Color& c) {
    // The colour is baked into the vertices, so a real change costs a mesh rebuild and an equal
    // value is skipped.
    if (c == m_Color) return;
    m_Color = c;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool v) {
    if (v == m_RaycastTarget) return;
    // Nothing is marked dirty, because the flag affects hits and not the mesh.
    m_RaycastTarget = v;
}

Ref<Material> Graphic::material() const { return m_Material ? m_Material : defaultMaterial(); }

void Graphic::SetMaterial(const Ref<Material>& m) {
    if (m == m_Material && m.IsNull() == m_Material.IsNull()) return;
    m_Material = m;
    SetMaterialDirty();
}

Ref<Texture> Graphic::mainTexture() const { return Texture2D::whiteTexture(); }

// Changes the tint without touching the vertices, which carry m_Color alone. That is why a fade
// can run each frame without refilling the mesh.
void Graphic::SetRendererColor(const Color& c) {
    if (c == m_RendererColor) return;
    m_RendererColor = c;
    ui_internal::MarkCanvasDirty();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color current = m_RendererColor;
    Color to = target;
    // Channels left out of the fade keep their present value: fading only alpha to 0 from (0.5,
    // 0.5, 0.5, 1) aims at (0.5, 0.5, 0.5, 0).
    if (!useRGB) to = Color(current.r, current.g, current.b, target.a);
    if (!useAlpha) to.a = current.a;
    // A new fade replaces the running one and starts from the tint reached so far, not from the
    // old target. This comes before the early returns, so the old fade stops even when no new one
    // begins.
    if (m_Tweening) GraphicTweens::Remove(this);
    // With no time to run in, or on an inactive object, the target is applied at once.
    if (duration <= 0 || !gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) {
        SetRendererColor(to);
        return;
    }
    if (to == current) return;
    m_TweenFrom = current;
    m_TweenTo = to;
    m_TweenDuration = duration;
    m_TweenElapsed = 0;
    m_TweenUnscaled = ignoreTimeScale;
    m_TweenRGB = useRGB;
    m_TweenAlpha = useAlpha;
    m_Tweening = true;
    GraphicTweens::List().push_back(this);
    CanvasUpdateRegistry::Install();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a placeholder: with RGB switched off only the alpha is used.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

Canvas* Graphic::canvas() const {
    uint64_t gen = RectTransform::hierarchyGeneration();
    // The cached answer holds while the hierarchy generation is unchanged. A null answer is cached
    // too, so a graphic outside any canvas does not walk its parents on every call.
    if (m_CanvasGeneration == gen && (!m_CachedCanvas || !m_CachedCanvas->IsDestroyed())) return m_CachedCanvas;
    m_CachedCanvas = nullptr;
    m_CanvasGeneration = gen;
    for (Transform* t = transform().get(); t; t = t->parentPtr()) {
        if (Canvas* cv = ui_internal::EnabledCanvasOn(t->gameObjectPtr())) {
            m_CachedCanvas = cv;
            return cv;
        }
    }
    return nullptr;
}

// [SECTION] Dirty flags -----------------------------------------------------------------------------

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // An inactive graphic queues nothing here or in the two methods below; OnEnable marks
    // everything dirty, so changes made meanwhile are picked up then.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr());
    m_OnDirtyLayout.Invoke();
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    m_VertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    ChangeTracker::MarkLocalChange();
    m_OnDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    m_MaterialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    ChangeTracker::MarkLocalChange();
    m_OnDirtyMaterial.Invoke();
}

Transform* Graphic::elementTransform() const { return gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr; }

void Graphic::Rebuild(CanvasUpdate update) {
    // Graphics take part in this one step only; the other steps of the canvas update pass through.
    if (update != CanvasUpdate::PreRender) return;
    // Flags are cleared first: filling may mark the graphic dirty again (a font texture rebuild).
    if (m_VertsDirty) {
        m_VertsDirty = false;
        UpdateGeometry();
    }
    if (m_MaterialDirty) {
        m_MaterialDirty = false;
        UpdateMaterial();
    }
}

void Graphic::UpdateGeometry() {
    VertexHelper vh;
    RectTransform* rt = rectTransformPtr();
    // With no rect transform, or with a negative width or height, the mesh starts empty, though
    // modifiers still run on it. A size of exactly zero is still filled.
    Rect r = rt ? rt->rect() : Rect{};
    if (rt && r.width >= 0 && r.height >= 0) OnPopulateMesh(vh);
    if (GameObject* go = gameObjectPtr()) {
        // A copy of the component list, so a modifier may add or remove components while the loop
        // runs.
        auto comps = go->components();
        for (auto& c : comps) {
            if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            // Modifiers run in component order, each one working on the mesh the previous one
            // left.
            if (auto* m = dynamic_cast<IMeshModifier*>(c.get())) m->ModifyMesh(vh);
        }
    }
    // Must follow the modifiers, since they can add triangles of their own.
    vh.DropInvalidTriangles();
    m_Verts = std::move(vh.vertices());
    m_Indices = std::move(vh.indices());
    ui_internal::MarkCanvasDirty();
}

void Graphic::UpdateMaterial() { ui_internal::MarkCanvasDirty(); }

// The default shape is one quad in the vertex colour. Corners run lower left, upper left, upper
// right, lower right, and the two triangles share the diagonal from 0 to 2 and wind the same way.
// Texture coordinates cover the full 0 to 1 range.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Color32 c(m_Color);
    vh.Clear();
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(0, 0));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, Vector2(0, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, Vector2(1, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(1, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

// [SECTION] Pixel snapping -------------------------------------------------------------------------

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransformPtr();
    if (!rt) return Rect{};
    Rect r = rt->rect();
    Canvas* cv = canvas();
    if (!cv || cv->renderMode() != RenderMode::ScreenSpaceOverlay || cv->scaleFactor() == 0 || !cv->pixelPerfect())
        return r;
    // Overlay canvases live in screen pixels: snap the world corners and map them back.
    Vector3 a = rt->TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    Vector3 b = rt->TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    // Edges are rounded separately, so the size can change by a pixel: edges at 10.4 and 50.6
    // become 10 and 51, turning a width of 40.2 into 41.
    a = Vector3(std::round(a.x), std::round(a.y), a.z);
    b = Vector3(std::round(b.x), std::round(b.y), b.z);
    Vector3 la = rt->InverseTransformPoint(a), lb = rt->InverseTransformPoint(b);
    // Rotation or negative scale can swap the corners on the way back, so minimum and maximum are
    // sorted out again.
    return Rect::MinMaxRect(std::min(la.x, lb.x), std::min(la.y, lb.y), std::max(la.x, lb.x), std::max(la.y, lb.y));
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
    RectTransform* rt = rectTransformPtr();
    Canvas* cv = canvas();
    if (!rt || !cv || cv->renderMode() != RenderMode::ScreenSpaceOverlay || cv->scaleFactor() == 0 ||
        !cv->pixelPerfect())
        return point;
    Vector3 w = rt->TransformPoint(Vector3(point, 0));
    w = Vector3(std::round(w.x), std::round(w.y), w.z);
    return Vector2(rt->InverseTransformPoint(w));
}

// [SECTION] Hits -----------------------------------------------------------------------------------

bool Graphic::Raycast(const Vector2& sp, Camera* eventCamera) const {
    // Tests only whether the filters on this object and its parents let the point through; neither
    // the rect nor the raycast target flag is looked at here.
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    bool continueTraversal = true;
    // The step to the parent comes after all components of the current object, so filters beside a
    // canvas that overrides sorting still count. Only the objects above it are left out.
    for (Transform* t = transform().get(); t; t = continueTraversal ? t->parentPtr() : nullptr) {
        for (auto& c : t->gameObjectPtr()->components()) {
            if (!c || c->IsDestroyed()) continue;
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->isActiveAndEnabled() && cv->overrideSorting())
                continueTraversal = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter || !c->isActiveAndEnabled()) continue;
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                // Groups above one that ignores its parents no longer count.
                if (!ignoreParentGroups && group->ignoreParentGroups()) {
                    // The group that ignores its parents is itself still asked; just the groups
                    // found after it are skipped.
                    ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(sp, eventCamera);
                } else if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(sp, eventCamera);
                }
            } else {
                // Filters that are not groups are asked at every level reached, even above a group
                // that ignores its parents.
                valid = filter->IsRaycastLocationValid(sp, eventCamera);
            }
            // A single refusal settles it. With no filters at all the point is accepted.
            if (!valid) return false;
        }
    }
    return true;
}

// [SECTION] Lifecycle ------------------------------------------------------------------------------

void Graphic::OnEnable() {
    // Makes every cached canvas lookup run again.
    RectTransform::BumpHierarchyGeneration();
    // Both flags are set directly because SetAllDirty skips them if the graphic does not count as
    // active yet.
    m_VertsDirty = true;
    m_MaterialDirty = true;
    SetAllDirty();
    ui_internal::MarkCanvasDirty();
}

void Graphic::OnDisable() {
    RectTransform::BumpHierarchyGeneration();
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    if (m_Tweening) {
        // A fade that cannot run any more ends at its target.
        Color to = m_TweenTo;
        // Remove leaves the target field alone but ends the fade, so the tint can be set directly;
        // the canvas is marked dirty once at the end.
        GraphicTweens::Remove(this);
        m_RendererColor = to;
    }
    m_Depth = -1;
    ui_internal::ForgetGraphic(this);
    // Calls the rebuilder directly, since SetLayoutDirty does nothing on an inactive graphic and
    // the layout has to close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransformPtr());
    ui_internal::MarkCanvasDirty();
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::OnRectTransformDimensionsChange() {
    if (!gameObjectPtr() || !gameObjectPtr()->activeInHierarchy()) return;
    SetVerticesDirty();
    // While layout is being rebuilt it is the layout itself that changes sizes; asking for another
    // pass from here would have it trigger itself. The vertices must follow the new size either
    // way.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::OnCanvasHierarchyChanged() {
    // Discards the cached canvas by its generation, so the next lookup walks the parents again.
    // This relies on the real generation not being 0.
    m_CanvasGeneration = 0;
    ui_internal::MarkCanvasDirty();
}

} // namespace engine

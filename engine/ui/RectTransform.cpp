// RectTransform: anchors, pivot and size against the parent's rectangle, and the propagation of
// rectangle changes down the hierarchy.
#include "engine/ui/RectTransform.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

namespace {
// Derives each rectangle from the parent's rectangle, the anchors, the pivot and the size delta,
// and passes changes down to the children. The anchored position is not stored: it is the local
// position minus m_Ref, the anchor point in the parent's space, so m_Ref has to be up to date
// before either is read or written. Setters call EnsureInit, change a field and run Recalculate,
// which moves the transform, updates children and notifies behaviours. This counter rises with
// parent and child changes, so a saved value shows whether the hierarchy has changed since.
uint64_t s_HierarchyGeneration = 1;

bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

void ForEachBehaviour(GameObject* go, void (UIBehaviour::*fn)()) {
    if (!go) return;
    auto comps = go->components(); // a copy: hooks may add or remove components
    for (auto& c : comps) {
        // Tested at each step, as a hook called earlier in the loop may have destroyed a later
        // component of the copy.
        if (!c || c->IsDestroyed()) continue;
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get())) (b->*fn)();
    }
}

void NotifySubtreeCanvasChange(GameObject* go) {
    ForEachBehaviour(go, &UIBehaviour::OnCanvasHierarchyChanged);
    for (auto& child : go->transformPtr()->childObjects()) NotifySubtreeCanvasChange(child.get());
}
} // namespace

uint64_t RectTransform::hierarchyGeneration() { return s_HierarchyGeneration; }
void RectTransform::BumpHierarchyGeneration() { ++s_HierarchyGeneration; }

RectTransform::RectTransform() = default;
RectTransform::RectTransform(const RectTransform& other) = default;
RectTransform::~RectTransform() = default;

// [SECTION] Cached reference ------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    const Transform* p = parentPtr();
    if (auto* rp = dynamic_cast<const RectTransform*>(p)) return rp->rect();
    return Rect{};
}

void RectTransform::EnsureInit() const {
    if (m_Init) return;
    m_Init = true;
    // A rect transform that replaced a plain one keeps the pose it inherited: its anchored
    // position is read from the local position.
    Rect pr = ParentRect();
    // The pivot picks a point between the anchors. In a parent 200 wide with x starting at -100,
    // anchors 0 and 1 with pivot 0.5 give a reference x of 0; both anchors at 0 give -100.
    Vector2 t = glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
    m_Ref = pr.position() + pr.size() * t;
    m_LocalAtRef = Vector2(localPosition());
    // The size delta adds to the stretch between the anchors: parent width 200, anchors 0 to 1 and
    // delta -20 give 180.
    Vector2 size = m_SizeDelta + pr.size() * (m_AnchorMax - m_AnchorMin);
    m_Rect = Rect(-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetLocalXY(const Vector2& xy) {
    Vector3 lp = localPosition();
    // Recorded even when nothing moves, because OnTransformParentChanged compares against it to
    // tell whether the position was set from elsewhere.
    m_LocalAtRef = xy;
    if (lp.x == xy.x && lp.y == xy.y) return;
    SetLocalPosition(Vector3(xy, lp.z));
}

void RectTransform::Recalculate(bool forceChildren) {
    EnsureInit();
    // Must be read before m_Ref is replaced. With local x 30 and a reference going from 0 to 50,
    // the anchored 30 is kept and local x becomes 80.
    Vector2 anchored = Vector2(localPosition()) - m_Ref;
    Rect pr = ParentRect();
    Vector2 t = glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
    m_Ref = pr.position() + pr.size() * t;
    SetLocalXY(m_Ref + anchored);

    Vector2 size = m_SizeDelta + pr.size() * (m_AnchorMax - m_AnchorMin);
    Rect r(-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y);
    bool sizeChanged = !Same(r.size(), m_Rect.size());
    bool moved = !Same(r.position(), m_Rect.position());
    m_Rect = r;
    if (sizeChanged || moved || forceChildren) {
        ChangeTracker::MarkLocalChange();
        // Children keep their anchored positions; their reference points follow this rectangle.
        for (auto& child : childObjects()) {
            // The force reaches one level only; grandchildren follow if the child's own rectangle
            // changes. A child that merely moves carries its children along.
            if (auto* crt = dynamic_cast<RectTransform*>(child->transformPtr())) crt->Recalculate(false);
        }
    }
    // Sent after the children are updated, so hooks see them in place. A new pivot alone does not
    // count as a size change.
    if (sizeChanged) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    ForEachBehaviour(gameObjectPtr(), &UIBehaviour::OnRectTransformDimensionsChange);
}

void RectTransform::ForceUpdateRectTransforms() { Recalculate(true); }

// [SECTION] Properties ------------------------------------------------------------------------------

Vector2 RectTransform::anchorMin() const { return m_AnchorMin; }
Vector2 RectTransform::anchorMax() const { return m_AnchorMax; }
Vector2 RectTransform::pivot() const { return m_Pivot; }
Vector2 RectTransform::sizeDelta() const { return m_SizeDelta; }

void RectTransform::SetAnchorMin(const Vector2& v) {
    // Has to run before the anchor changes: m_Ref must still describe the old anchors for
    // Recalculate to find the old anchored position.
    EnsureInit();
    if (Same(v, m_AnchorMin)) return;
    m_AnchorMin = v;
    Recalculate();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    EnsureInit();
    if (Same(v, m_AnchorMax)) return;
    m_AnchorMax = v;
    Recalculate();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    EnsureInit();
    if (Same(min, m_AnchorMin) && Same(max, m_AnchorMax)) return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    Recalculate();
}

void RectTransform::SetPivot(const Vector2& v) {
    EnsureInit();
    if (Same(v, m_Pivot)) return;
    m_Pivot = v;
    Recalculate();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureInit();
    return Vector2(localPosition()) - m_Ref;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    EnsureInit();
    // Moving changes neither size nor pivot, so the children's references hold and no Recalculate
    // is needed.
    SetLocalXY(m_Ref + v);
}

Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition().z); }

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    EnsureInit();
    Vector2 xy = m_Ref + Vector2(v);
    m_LocalAtRef = xy;
    Vector3 lp(xy, v.z);
    if (lp != localPosition()) SetLocalPosition(lp);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    EnsureInit();
    if (Same(v, m_SizeDelta)) return;
    m_SizeDelta = v;
    Recalculate();
}

// With anchored x 10, size delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + m_SizeDelta * (Vector2(1.0f) - m_Pivot); }

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    // The pivot shifts by its share, so the opposite corner stays put. From the offsets -40 and
    // 60, setting -20 gives anchored x 20 and size delta 80, and offsetMax is still 60.
    Vector2 pos = anchoredPosition() + offset * (Vector2(1.0f) - m_Pivot);
    m_SizeDelta -= offset;
    SetAnchoredPosition(pos);
    Recalculate();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    Vector2 pos = anchoredPosition() + offset * m_Pivot;
    m_SizeDelta += offset;
    SetAnchoredPosition(pos);
    Recalculate();
}

Rect RectTransform::rect() const {
    EnsureInit();
    // Computed afresh through the chain of parents. m_Rect only serves Recalculate for detecting
    // changes.
    Rect pr = ParentRect();
    Vector2 size = m_SizeDelta + pr.size() * (m_AnchorMax - m_AnchorMin);
    return Rect(-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& c) const {
    Rect r = rect();
    c[0] = Vector3(r.xMin(), r.yMin(), 0);
    c[1] = Vector3(r.xMin(), r.yMax(), 0);
    c[2] = Vector3(r.xMax(), r.yMax(), 0);
    c[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& c) const {
    GetLocalCorners(c);
    const Matrix4x4& m = localToWorldMatrix();
    for (auto& p : c) p = MultiplyPoint3x4(m, p);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureInit();
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    Vector2 sd = m_SizeDelta;
    // Solves the size formula for the delta: size 300 under a parent 400 wide with anchors 0 to 1
    // gives -100.
    sd[i] = size - pr.size()[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    EnsureInit();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = (edge == Edge::Top || edge == Edge::Right);
    float anchor = end ? 1.0f : 0.0f;
    Vector2 a = anchoredPosition();
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    // Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from the right. The
    // other axis keeps its value.
    a[axis] = end ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    // Recalculate keeps the anchored position, so place the reference first and the pivot after.
    Recalculate();
    SetAnchoredPosition(a);
}

// [SECTION] Hierarchy -------------------------------------------------------------------------------

void RectTransform::OnTransformParentChanged() {
    BumpHierarchyGeneration();
    EnsureInit();
    Vector2 local(localPosition());
    if (!Same(local, m_LocalAtRef)) {
        // The parent change kept the world pose (or the pose was set through the plain
        // transform): the local position is the truth and the anchored position follows it.
        Rect pr = ParentRect();
        Vector2 t = glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
        // Set before Recalculate, so the local position stays: local x 30 with a new reference of
        // 50 reads as anchored -20. In the other branch m_Ref is still the old one, and the
        // transform moves instead.
        m_Ref = pr.position() + pr.size() * t;
        m_LocalAtRef = local;
        Recalculate(true);
    } else {
        // The local placement was kept: the anchored position and size delta hold under the new parent.
        Recalculate(true);
    }
    ForEachBehaviour(gameObjectPtr(), &UIBehaviour::OnTransformParentChanged);
    if (GameObject* go = gameObjectPtr()) {
        // Descendants hear of the canvas change before this object's own behaviours do.
        for (auto& child : childObjects()) NotifySubtreeCanvasChange(child.get());
        ForEachBehaviour(go, &UIBehaviour::OnCanvasHierarchyChanged);
    }
}

void RectTransform::OnTransformChildrenChanged() {
    BumpHierarchyGeneration();
    // No Recalculate here, since a rectangle depends on its parent and not on its children.
    ChangeTracker::MarkLocalChange();
    ForEachBehaviour(gameObjectPtr(), &UIBehaviour::OnTransformChildrenChanged);
}

} // namespace engine

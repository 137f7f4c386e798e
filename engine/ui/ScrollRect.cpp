// ScrollRect: dragging, wheel scrolling, inertia and elastic edges, and the scrollbars.
//
// [SECTION] Bounds
// [SECTION] Input
// [SECTION] Per frame
// [SECTION] Normalized position and scrollbars
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {
// Moves current towards target like a critically damped spring and stores the new speed in
// velocity for the next call. dt must be above zero, because the overshoot branch divides by it;
// LateUpdate checks this before calling.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), which stays between 0 and 1 for positive x, so a long
    // frame cannot make the spring blow up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance covered by capping how far away the target appears. LateUpdate passes an
    // infinite maxSpeed, which leaves the change as it is.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step has passed the target, whichever side it came from. Landing exactly on
    // the target makes the velocity zero, so the motion does not swing back.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}

bool SameBounds(const Bounds& a, const Bounds& b) {
    return ApproximatelyEqual(a.center, b.center) && ApproximatelyEqual(a.extents, b.extents);
}
} // namespace

ScrollRect::ScrollRect() = default;

// Copies the settings and references only. Velocity, drag state, cached bounds and value listeners
// are not carried over, and the references still point at the source's objects until
// OnAfterInstantiate remaps them.
ScrollRect::ScrollRect(const ScrollRect& o)
    : UIBehaviour(o), m_Content(o.m_Content), m_Horizontal(o.m_Horizontal), m_Vertical(o.m_Vertical),
      m_MovementType(o.m_MovementType), m_Elasticity(o.m_Elasticity), m_Inertia(o.m_Inertia),
      m_DecelerationRate(o.m_DecelerationRate), m_ScrollSensitivity(o.m_ScrollSensitivity), m_Viewport(o.m_Viewport),
      m_HorizontalScrollbar(o.m_HorizontalScrollbar), m_VerticalScrollbar(o.m_VerticalScrollbar) {}

ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::viewRect() const { return m_Viewport ? m_Viewport.get() : rectTransformPtr(); }

// [SECTION] Bounds ----------------------------------------------------------------------------------

Bounds ScrollRect::GetBounds() const {
    if (!m_Content || !viewRect()) return Bounds();
    auto corners = m_Content->GetWorldCorners();
    Matrix4x4 toView = viewRect()->worldToLocalMatrix();
    // Seeded inside out, so the first corner replaces both limits. The result is the axis-aligned
    // box around the content in the view's space, even when the content is rotated.
    Vector3 mn(FLT_MAX), mx(-FLT_MAX);
    for (auto& c : corners) {
        Vector3 p = MultiplyPoint3x4(toView, c);
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

// Refreshes the cached view and content boxes that CalculateOffset, the normalized positions and
// the scrollbars read. It has to run after anything moves or resizes the content and before those
// are used.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    m_ViewBounds = Bounds(Vector3(vr.center(), 0), Vector3(vr.size(), 0));
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    // Content smaller than the view is padded to the view's size, growing away from its pivot,
    // so it does not scroll; with a fitter on the content this keeps it where its pivot says.
    Vector3 size = m_ContentBounds.size();
    Vector3 pos = m_ContentBounds.center;
    Vector2 pivot = m_Content->pivot();
    Vector3 excess = m_ViewBounds.size() - size;
    if (excess.x > 0) {
        // A content box from -50 to 50 with pivot 0 in a view 200 wide has an excess of 100, so
        // its center moves from 0 to 50. The padded box runs from -50 to 150, with the pivot's
        // edge where it was.
        pos.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size().x;
    }
    if (excess.y > 0) {
        pos.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size().y;
    }
    m_ContentBounds = Bounds(pos, size);
}

// Returns the correction that would bring the content back over the view after a move by delta;
// nothing is moved here. With the view at 0 to 100 and the content at 0 to 300, a delta of 20
// leaves a gap of 20 on the left and returns -20.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0);
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector3 mn = m_ContentBounds.min(), mx = m_ContentBounds.max();
    if (m_Horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = m_ViewBounds.max().x - mx.x;
        float minOffset = m_ViewBounds.min().x - mn.x;
        // UpdateBounds makes the content at least as large as the view, so a gap can open on one
        // side at a time. The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (m_Vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = m_ViewBounds.max().y - mx.y;
        float minOffset = m_ViewBounds.min().y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    // Resistance grows with the distance pulled, and the result approaches viewSize without
    // reaching it. Pulling 100 past the edge of a view 100 long gives (1 - 1 / 1.55) * 100, about
    // 35.5.
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    Vector2 current = m_Content->anchoredPosition();
    // A locked axis keeps its current coordinate, so callers may compute both axes freely.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position != current) {
        m_Content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Forces one layout pass, then stays idle until OnEnable clears the flag. During a running
    // layout rebuild it does nothing and leaves the flag unset, so a later call tries again.
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) {
        Canvas::ForceUpdateCanvases();
        m_HasRebuiltLayout = true;
    }
}

// [SECTION] Input -----------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    // Pressing on the area stops content that is still gliding, even if no drag follows.
    m_Velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2(0);
    // The result can be ignored because a miss leaves the start point at zero.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position(), e.pressEventCamera(),
                                                             m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content ? m_Content->anchoredPosition() : Vector2(0);
    m_Dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button() != PointerEventData::InputButton::Left || !IsActive() || !m_Content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position(), e.pressEventCamera(),
                                                                  local))
        return;
    UpdateBounds();
    // Measured from where the drag began instead of adding up single events, so the content
    // returns under the pointer after being held back at an edge.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Adding offset has put the content at the edge; this gives back a damped part of the
        // overshoot. With an offset of -100 in a view 100 wide, the content ends about 35.5 past
        // the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta();
    // Wheel up moves the content down, showing what is above.
    delta.y *= -1;
    if (m_Vertical && !m_Horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) m_Scrolling = true;
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Only clamped movement is corrected at once. Elastic content may pass the edge here, and
    // LateUpdate springs it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// [SECTION] Per frame -------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0));
    // While dragging, OnDrag owns the position. Otherwise this runs only when there is a gap to
    // close or speed left to spend.
    if (dt > 0 && !m_Dragging && (offset != Vector2(0) || m_Velocity != Vector2(0))) {
        Vector2 position = m_Content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over inertia on an axis that is past its edge, while the
            // other axis can keep gliding.
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_Velocity[axis];
                float smoothTime = m_Elasticity;
                // A wheel turn since the last LateUpdate makes the return three times slower, so
                // the spring does not fight the wheel as hard.
                if (m_Scrolling) smoothTime *= 3.0f;
                position[axis] =
                    SmoothDamp(m_Content->anchoredPosition()[axis], m_Content->anchoredPosition()[axis] + offset[axis],
                               speed, smoothTime, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // The deceleration rate is the share of speed left after one second, whatever the
                // frame rate. A rate of 0.25 over half a second leaves 0.25^0.5 = 0.5, turning 200
                // into 100.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // The content has not moved yet, so the cached bounds still match its current position
            // and the pending move is passed as the delta.
            offset = CalculateOffset(position - m_Content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        Vector2 newVelocity = (m_Content->anchoredPosition() - m_PrevPosition) / dt;
        // Tracks the drag speed so that inertia can take over on release. Blending smooths out
        // jitter: a frame of 0.02 s takes 20% of the new speed, and one of 0.1 s or longer takes
        // all of it.
        m_Velocity = glm::mix(m_Velocity, newVelocity, std::clamp(dt * 10.0f, 0.0f, 1.0f));
    }
    if (!SameBounds(m_ViewBounds, m_PrevViewBounds) || !SameBounds(m_ContentBounds, m_PrevContentBounds) ||
        m_Content->anchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        // Recorded after the listeners have run, so a move they make through SetNormalizedPosition
        // is not reported again next frame. The stored position is also the base for the next drag
        // speed.
        UpdatePrevData();
    }
    m_Scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2(0);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// [SECTION] Normalized position and scrollbars ------------------------------------------------------

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float cs = m_ContentBounds.size().x, vs = m_ViewBounds.size().x;
    // Nothing to scroll, and the division below would have a zero or negative divisor, so the
    // answer is one end or the other.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return m_ViewBounds.min().x > m_ContentBounds.min().x ? 1.0f : 0.0f;
    // With the view at 0 to 100 and the content at -50 to 250, this is 50 / 200 = 0.25.
    return (m_ViewBounds.min().x - m_ContentBounds.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float cs = m_ContentBounds.size().y, vs = m_ViewBounds.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return m_ViewBounds.min().y > m_ContentBounds.min().y ? 1.0f : 0.0f;
    // Zero means the content's bottom edge is at the view's bottom, and one means its top edge is
    // at the view's top.
    return (m_ViewBounds.min().y - m_ContentBounds.min().y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

// Inverse of the normalized getters. The value is not clamped, and the axis locks are not
// consulted because the local position is set directly.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
    // For a value of 0.25, a view starting at 0 and 200 units hidden, the content's lower edge
    // belongs at -50.
    float contentMin = m_ViewBounds.min()[axis] - value * hidden;
    Vector3 lp = m_Content->localPosition();
    float newPos = lp[axis] + contentMin - m_ContentBounds.min()[axis];
    // Tiny differences are ignored, so writing back a nearly equal value neither moves the content
    // nor kills its inertia.
    if (std::fabs(lp[axis] - newPos) > 0.01f) {
        lp[axis] = newPos;
        m_Content->SetLocalPosition(lp);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    if (m_HorizontalScrollbar) {
        float cs = m_ContentBounds.size().x;
        // The handle shows the visible share and shrinks during an overshoot: a view of 100 over
        // content of 400 gives 0.25, and an offset of 20 reduces it to 80 / 400 = 0.2.
        m_HorizontalScrollbar->SetSize(
            cs > 0 ? std::clamp((m_ViewBounds.size().x - std::fabs(offset.x)) / cs, 0.0f, 1.0f) : 1.0f);
        // Set without notifying, since the scrollbar's listener would otherwise feed this value
        // back as a scroll request.
        m_HorizontalScrollbar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (m_VerticalScrollbar) {
        float cs = m_ContentBounds.size().y;
        m_VerticalScrollbar->SetSize(cs > 0 ? std::clamp((m_ViewBounds.size().y - std::fabs(offset.y)) / cs, 0.0f, 1.0f)
                                            : 1.0f);
        m_VerticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& s) {
    if (m_HorizontalScrollbar)
        m_HorizontalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
    m_HorizontalScrollbar = s;
    // An inactive object only stores the scrollbar; OnEnable subscribes to it later.
    if (s && IsActive()) s->onValueChanged().AddListener(this, &ScrollRect::OnHorizontalScrollbar);
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& s) {
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
    m_VerticalScrollbar = s;
    if (s && IsActive()) s->onValueChanged().AddListener(this, &ScrollRect::OnVerticalScrollbar);
}

void ScrollRect::OnEnable() {
    if (m_HorizontalScrollbar) {
        // Removing first keeps a single subscription if SetHorizontalScrollbar has already added
        // the listener.
        m_HorizontalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
        m_HorizontalScrollbar->onValueChanged().AddListener(this, &ScrollRect::OnHorizontalScrollbar);
    }
    if (m_VerticalScrollbar) {
        m_VerticalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
        m_VerticalScrollbar->onValueChanged().AddListener(this, &ScrollRect::OnVerticalScrollbar);
    }
    // Layout may have changed while disabled, so the next use forces a fresh pass.
    m_HasRebuiltLayout = false;
}

void ScrollRect::OnDisable() {
    if (m_HorizontalScrollbar)
        m_HorizontalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->onValueChanged().RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
    // Clears motion and drag state, so enabling again does not resume an old drag or glide.
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = Vector2(0);
}

void ScrollRect::OnAfterInstantiate(const CloneMap& map) {
    // Without remapping, a clone would keep scrolling the source's content and driving its
    // scrollbars.
    map.Remap(m_Content);
    map.Remap(m_Viewport);
    map.Remap(m_HorizontalScrollbar);
    map.Remap(m_VerticalScrollbar);
}

} // namespace engine

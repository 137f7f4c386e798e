// ScrollRect: a scroll view. Its content (a rect transform inside the viewport) moves with drags
// and the wheel along the allowed axes; released, it keeps its velocity and slows down
// (inertia, decelerationRate: the share of velocity kept per second), and past its edges it is
// pulled back (Elastic, with `elasticity` seconds of smoothing), stopped (Clamped) or left
// (Unrestricted). Content smaller than the viewport does not scroll. Scrollbars follow and
// drive it; onValueChanged reports the normalized position (0 at the left and bottom).
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ENGINE_UI_API ScrollRect : public UIBehaviour,
                                 public IInitializePotentialDragHandler,
                                 public IBeginDragHandler,
                                 public IEndDragHandler,
                                 public IDragHandler,
                                 public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UIEvent<Vector2>;

    ScrollRect();
    ScrollRect(const ScrollRect& other);
    ~ScrollRect() override;

    Ref<RectTransform> content() const { return m_Content; }
    void SetContent(const Ref<RectTransform>& c) { m_Content = c; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool v) { m_Horizontal = v; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool v) { m_Vertical = v; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType m) { m_MovementType = m; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float v) { m_Elasticity = v; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool v) { m_Inertia = v; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float v) { m_DecelerationRate = v; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float v) { m_ScrollSensitivity = v; }
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport() const { return m_Viewport; }
    void SetViewport(const Ref<RectTransform>& v) { m_Viewport = v; }
    Ref<Scrollbar> horizontalScrollbar() const { return m_HorizontalScrollbar; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& s);
    Ref<Scrollbar> verticalScrollbar() const { return m_VerticalScrollbar; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& s);
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }

    // Content units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vector2(0); }

    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnAfterInstantiate(const CloneMap& map) override;

    // The overstretch an elastic drag shows for `overStretching` past the edge.
    static float RubberDelta(float overStretching, float viewSize);

private:
    RectTransform* viewRect() const;
    void UpdateBounds() const;
    Bounds GetBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    void OnHorizontalScrollbar(float v) { SetHorizontalNormalizedPosition(v); }
    void OnVerticalScrollbar(float v) { SetVerticalNormalizedPosition(v); }

    Ref<RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    ScrollRectEvent m_OnValueChanged;

    Vector2 m_PointerStartLocalCursor{0};
    Vector2 m_ContentStartPosition{0};
    mutable Bounds m_ContentBounds;
    mutable Bounds m_ViewBounds;
    Vector2 m_Velocity{0};
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vector2 m_PrevPosition{0};
    Bounds m_PrevContentBounds;
    Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
};

} // namespace engine

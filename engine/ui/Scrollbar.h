// Scrollbar: a handle sliding along a track; `value` 0..1 is the handle's place and `size` 0..1
// its length. Dragging the handle or pressing the track moves it; onValueChanged hears every
// change (a scroll view listens to it).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Declares a control that keeps a position and a handle length, both as shares of the track, and
// reports moves to listeners. Value setters, drags and track presses share one private Set, and
// one direction setting decides both the axis and the way the value grows. The handle's parent
// serves as the track, so the handle must sit directly under a RectTransform to be placed.
class RectTransform;

class ENGINE_UI_API Scrollbar : public Selectable,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = UIEvent<float>;

    Ref<RectTransform> handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& r);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction d);
    // Stepped to numberOfSteps when that is above 1.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Moves the handle like SetValue but leaves onValueChanged silent.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_Size; }
    void SetSize(float s);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int n);
    ScrollEvent& onValueChanged() { return m_OnValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnAfterInstantiate(const CloneMap& map) override;

private:
    int axis() const {
        return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1;
    }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    // Null without a handle or when the handle's parent is not a RectTransform.
    RectTransform* container() const;

    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    // Set clamps this to 0..1 but does not step it; value() does the rounding.
    float m_Value = 0;
    float m_Size = 0.2f;
    // 0 and 1 both leave the value continuous.
    int m_NumberOfSteps = 0;
    ScrollEvent m_OnValueChanged;
    // From the handle's centre to the point grabbed, in the handle's local space; zero when the
    // drag began off it.
    Vector2 m_Offset{0};
};

} // namespace engine

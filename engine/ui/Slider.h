// Slider: a value between minValue and maxValue shown by a fill and a handle; dragging or
// pressing anywhere on it sets the value under the pointer.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Holds a selectable control's float value, its two limits and the direction it runs in, and takes
// pointer down and drag events as input. Both value setters go through the private Set, which is
// given the raw input and a flag for the callback. The direction is never used as a bare enum in
// the helpers here: it is split into an axis and a reversed flag.
class Camera;
class RectTransform;

class ENGINE_UI_API Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UIEvent<float>;

    Ref<RectTransform> fillRect() const { return m_FillRect; }
    void SetFillRect(const Ref<RectTransform>& r);
    Ref<RectTransform> handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& r);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction d);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v);
    float value() const;
    // The two setters differ only in the flag given to Set, so a rule about accepted values
    // belongs in Set, where both obey it.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    SliderEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnAfterInstantiate(const CloneMap& map) override;

private:
    // Gives 0 for the two horizontal directions and 1 for the two vertical ones. With reverseValue
    // this covers all four cases: TopToBottom is axis 1 and reversed, LeftToRight is axis 0 and
    // not reversed.
    int axis() const {
        return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1;
    }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData, Camera* cam);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0, m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    SliderEvent m_OnValueChanged;
    Vector2 m_Offset{0};
};

} // namespace engine

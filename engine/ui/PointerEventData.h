// PointerEventData: the state of one pointer (a mouse button or a finger) as the input module
// tracks it from press to release: where it is and was pressed, what it entered, pressed and
// drags, and whether a drag has begun.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;

class ENGINE_UI_API PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    // Mouse buttons have the ids -1 (left), -2 (right), -3 (middle); fingers their finger id.
    int pointerId() const { return m_PointerId; }
    void SetPointerId(int id) { m_PointerId = id; }
    // Pixels, origin at the lower left of the screen.
    Vector2 position() const { return m_Position; }
    void SetPosition(const Vector2& p) { m_Position = p; }
    // Movement since the last frame.
    Vector2 delta() const { return m_Delta; }
    void SetDelta(const Vector2& d) { m_Delta = d; }
    Vector2 pressPosition() const { return m_PressPosition; }
    void SetPressPosition(const Vector2& p) { m_PressPosition = p; }
    Vector2 scrollDelta() const { return m_ScrollDelta; }
    void SetScrollDelta(const Vector2& d) { m_ScrollDelta = d; }
    float clickTime() const { return m_ClickTime; }
    void SetClickTime(float t) { m_ClickTime = t; }
    int clickCount() const { return m_ClickCount; }
    void SetClickCount(int n) { m_ClickCount = n; }
    InputButton button() const { return m_Button; }
    void SetButton(InputButton b) { m_Button = b; }

    // True once the pointer moved beyond the drag threshold with a drag handler under it.
    bool dragging() const { return m_Dragging; }
    void SetDragging(bool d) { m_Dragging = d; }
    bool useDragThreshold() const { return m_UseDragThreshold; }
    void SetUseDragThreshold(bool u) { m_UseDragThreshold = u; }
    bool eligibleForClick() const { return m_EligibleForClick; }
    void SetEligibleForClick(bool e) { m_EligibleForClick = e; }

    Ref<GameObject> pointerEnter() const { return m_PointerEnter; }
    void SetPointerEnter(const Ref<GameObject>& go) { m_PointerEnter = go; }
    // The object that received the press (the one with a down or click handler).
    Ref<GameObject> pointerPress() const { return m_PointerPress; }
    void SetPointerPress(const Ref<GameObject>& go);
    Ref<GameObject> lastPress() const { return m_LastPress; }
    // The object actually hit at the press, handler or not.
    Ref<GameObject> rawPointerPress() const { return m_RawPointerPress; }
    void SetRawPointerPress(const Ref<GameObject>& go) { m_RawPointerPress = go; }
    Ref<GameObject> pointerDrag() const { return m_PointerDrag; }
    void SetPointerDrag(const Ref<GameObject>& go) { m_PointerDrag = go; }
    Ref<GameObject> pointerClick() const { return m_PointerClick; }
    void SetPointerClick(const Ref<GameObject>& go) { m_PointerClick = go; }

    const RaycastResult& pointerCurrentRaycast() const { return m_CurrentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& r) { m_CurrentRaycast = r; }
    const RaycastResult& pointerPressRaycast() const { return m_PressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& r) { m_PressRaycast = r; }
    // The camera of the raycaster that hit; null for screen overlays.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    // Objects the pointer is inside of, innermost first.
    std::vector<Ref<GameObject>>& hovered() { return m_Hovered; }
    const std::vector<Ref<GameObject>>& hovered() const { return m_Hovered; }

    bool IsPointerMoving() const { return m_Delta.x * m_Delta.x + m_Delta.y * m_Delta.y > 0.0f; }
    bool IsScrolling() const { return m_ScrollDelta.x * m_ScrollDelta.x + m_ScrollDelta.y * m_ScrollDelta.y > 0.0f; }

private:
    int m_PointerId = -1;
    Vector2 m_Position{0}, m_Delta{0}, m_PressPosition{0}, m_ScrollDelta{0};
    float m_ClickTime = 0;
    int m_ClickCount = 0;
    InputButton m_Button = InputButton::Left;
    bool m_Dragging = false;
    bool m_UseDragThreshold = true;
    bool m_EligibleForClick = false;
    Ref<GameObject> m_PointerEnter, m_PointerPress, m_LastPress, m_RawPointerPress, m_PointerDrag, m_PointerClick;
    RaycastResult m_CurrentRaycast, m_PressRaycast;
    std::vector<Ref<GameObject>> m_Hovered;
};

} // namespace engine

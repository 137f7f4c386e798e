// Scrollbar: handle placement and dragging.
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Places a handle on its track and turns pointer input into a value from 0 to 1. Drags and track
// presses both end in Set, which clamps the input and, on a change, moves the handle and tells
// listeners; UpdateVisuals turns value and size into handle anchors. The handle's parent is looked
// up on each use, and nothing is placed or dragged while it is missing. OnBeginDrag has to come
// before OnDrag, since it records where the handle was grabbed.
RectTransform* Scrollbar::container() const {
    return m_HandleRect ? dynamic_cast<RectTransform*>(m_HandleRect->parentPtr()) : nullptr;
}

void Scrollbar::SetHandleRect(const Ref<RectTransform>& r) {
    m_HandleRect = r;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    if (d == m_Direction) return;
    m_Direction = d;
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = m_Value;
    // Snaps to the nearest step while m_Value keeps the raw number. With 5 steps there are 4 gaps:
    // 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
    if (m_NumberOfSteps > 1) v = std::round(v * (m_NumberOfSteps - 1)) / (m_NumberOfSteps - 1);
    return v;
}

void Scrollbar::SetSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == m_Size) return;
    m_Size = s;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    if (n == m_NumberOfSteps) return;
    m_NumberOfSteps = n;
    Set(m_Value, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
    float before = value();
    m_Value = std::clamp(input, 0.0f, 1.0f);
    // Compares stepped values, so a drag within one step moves nothing and calls no listener,
    // though m_Value has taken the raw input.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    if (!container() || !m_HandleRect) return;
    Vector2 amin(0), amax(1);
    // The handle travels only the track its own length leaves free. Size 0.2 and value 0.25 give
    // 0.2, so the anchors run from 0.2 to 0.4, or from 0.6 to 0.8 when reversed.
    float movement = std::clamp(value(), 0.0f, 1.0f) * (1.0f - m_Size);
    int a = axis();
    if (reverseValue()) {
        amin[a] = 1.0f - movement - m_Size;
        amax[a] = 1.0f - movement;
    } else {
        amin[a] = movement;
        amax[a] = movement + m_Size;
    }
    m_HandleRect->SetAnchors(amin, amax);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button() == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e) || !container()) return;
    // A drag begun off the handle keeps a zero offset, so the handle's centre goes to the pointer.
    m_Offset = Vector2(0);
    if (RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect.get(), e.position(), e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(m_HandleRect.get(), e.position(),
                                                                     e.pressEventCamera(), local))
            m_Offset = local - m_HandleRect->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!MayDrag(e) || !container()) return;
    UpdateDrag(e);
}

void Scrollbar::UpdateDrag(PointerEventData& e) {
    RectTransform* c = container();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(c, e.position(), e.pressEventCamera(), local)) return;
    Vector2 handleCenter = local - m_Offset - c->rect().position();
    // Steps from the handle's centre to its low corner. On a 200 unit track with size 0.2, a 40
    // unit handle (sizeDelta 0) centred at 100 has its corner at 80, and 80 of the 160 left to
    // travel is 0.5.
    Vector2 handleCorner = handleCenter - (m_HandleRect->rect().size() - m_HandleRect->sizeDelta()) * 0.5f;
    float parentSize = axis() == 0 ? c->rect().width : c->rect().height;
    float remaining = parentSize * (1.0f - m_Size);
    if (remaining <= 0) return;
    switch (m_Direction) {
    case Direction::LeftToRight: Set(handleCorner.x / remaining, true); break;
    case Direction::RightToLeft: Set(1.0f - handleCorner.x / remaining, true); break;
    case Direction::BottomToTop: Set(handleCorner.y / remaining, true); break;
    case Direction::TopToBottom: Set(1.0f - handleCorner.y / remaining, true); break;
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.SetUseDragThreshold(false); }

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // A press on the track, off the handle, moves the handle one size towards the pointer.
    if (!m_HandleRect ||
        RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect.get(), e.position(), e.enterEventCamera()))
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(m_HandleRect.get(), e.position(),
                                                                  e.pressEventCamera(), local))
        return;
    float axisCoord = local[axis()];
    float step = (axisCoord < 0 ? -m_Size : m_Size);
    // In reversed directions a lower coordinate means a higher value: at 0.5 with size 0.2, a
    // press left of a RightToLeft handle goes to 0.7.
    if (reverseValue()) step = -step;
    Set(m_Value + step, true);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
    // Set leaves early when the value is unchanged, so the handle is placed here in any case.
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Scrollbar::OnAfterInstantiate(const CloneMap& map) {
    Selectable::OnAfterInstantiate(map);
    map.Remap(m_HandleRect);
}

} // namespace engine

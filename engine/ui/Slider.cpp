// Slider: value, fill and handle placement, dragging.
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Maps a value between two limits to the anchors of a fill and a handle, and maps the pointer back
// to a value. Set clamps, stores, redraws and then notifies, and UpdateVisuals works from the
// normalized value. A press on the handle records an offset that later drags subtract, while a
// press elsewhere moves the value at once. Either rectangle may be missing; the parent of the
// handle, or else of the fill, serves as the track.
void Slider::SetFillRect(const Ref<RectTransform>& r) {
    m_FillRect = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(const Ref<RectTransform>& r) {
    m_HandleRect = r;
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    m_MinValue = v;
    Set(m_Value, true);
    // Needed even when Set finds the value unchanged: 5 in 0..10 sits at 0.5, but with the minimum
    // lowered to -10 it sits at 0.75.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    m_WholeNumbers = v;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    // The minimum may lie above the maximum, and std::clamp needs its bounds in order.
    float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    float v = std::clamp(input, lo, hi);
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const { return m_WholeNumbers ? std::round(m_Value) : m_Value; }

float Slider::normalizedValue() const {
    if (m_MinValue == m_MaxValue) return 0;
    // Holds for swapped limits too: from 10 to 0, value 7 gives -3 / -10 = 0.3.
    return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (m_FillRect) {
        Vector2 amin(0), amax(1);
        auto img = m_FillRect->GetComponent<Image>();
        // A Filled image shows the value by its fill amount, so its anchors keep the whole track.
        // Other fills are resized: at 0.3 the anchors run from 0 to 0.3, or from 0.7 to 1 when
        // reversed.
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverseValue()) {
            amin[a] = 1.0f - n;
        } else {
            amax[a] = n;
        }
        m_FillRect->SetAnchors(amin, amax);
    }
    if (m_HandleRect) {
        Vector2 amin(0), amax(1);
        amin[a] = amax[a] = reverseValue() ? 1.0f - n : n;
        m_HandleRect->SetAnchors(amin, amax);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button() == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(PointerEventData& e, Camera* cam) {
    RectTransform* clickRect = nullptr;
    if (m_HandleRect) clickRect = dynamic_cast<RectTransform*>(m_HandleRect->parentPtr());
    if (!clickRect && m_FillRect) clickRect = dynamic_cast<RectTransform*>(m_FillRect->parentPtr());
    // Without a track there is nothing to measure against, and a zero length would be divided by
    // below.
    if (!clickRect || clickRect->rect().size()[axis()] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position(), cam, local)) return;
    local -= clickRect->rect().position();
    // On a 200 unit track, a pointer 60 from the start with an offset of 10 gives 0.25, which
    // becomes 0.75 when reversed.
    float v = std::clamp((local - m_Offset)[axis()] / clickRect->rect().size()[axis()], 0.0f, 1.0f);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // An offset left from an earlier grab would shift the jump made by a press off the handle.
    m_Offset = Vector2(0);
    if (m_HandleRect &&
        RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect.get(), e.position(), e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(m_HandleRect.get(), e.position(),
                                                                     e.pressEventCamera(), local))
            m_Offset = local;
    } else {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.SetUseDragThreshold(false); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value outside the limits back in without telling listeners; Set may return early,
    // hence the separate redraw.
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Slider::OnAfterInstantiate(const CloneMap& map) {
    Selectable::OnAfterInstantiate(map);
    map.Remap(m_FillRect);
    map.Remap(m_HandleRect);
}

} // namespace engine

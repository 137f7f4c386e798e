/*
 * Relays drag events: one component reports the start and end of a drag through optional
 * callbacks, the other forwards a drag to a list of scroll rects if its main axis is allowed. That
 * choice is made once in OnBeginDrag and holds for OnDrag and OnEndDrag.
 */
#include "screens/widgets/ScrollRectObserver.h"

#include "screens/core/ViewTemplate.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterScrollRectObserver() {
    ViewTemplate::RegisterComponent<ScrollRectObserver>();
    ViewTemplate::RegisterComponent<PassThroughDragHandler>();
}

engine::Ref<engine::ScrollRect> ScrollRectObserver::ScrollRect() {
    // A lookup that finds nothing is repeated on the next call.
    if (!m_ScrollRect) m_ScrollRect = GetComponent<engine::ScrollRect>();
    return m_ScrollRect;
}

void ScrollRectObserver::OnBeginDrag(engine::PointerEventData&) {
    if (BeginDragAction) BeginDragAction();
}

void ScrollRectObserver::OnEndDrag(engine::PointerEventData&) {
    if (EndDragAction) EndDragAction();
}

void PassThroughDragHandler::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // The direction is not known yet, so this goes to each rect whatever axis is allowed.
    for (auto& r : m_ScrollRects)
        if (r) r->OnInitializePotentialDrag(e);
}

void PassThroughDragHandler::OnBeginDrag(engine::PointerEventData& e) {
    // Only the size counts: a delta of (-8, 3) is horizontal.
    const float dx = std::abs(e.delta().x), dy = std::abs(e.delta().y);
    // Exactly diagonal is neither axis, and is never passed on.
    m_ShouldPassDrag = (m_AllowHorizontalPass && dy < dx) || (m_AllowVerticalPass && dx < dy);
    if (!m_ShouldPassDrag) return;
    for (auto& r : m_ScrollRects)
        if (r) r->OnBeginDrag(e);
}

void PassThroughDragHandler::OnDrag(engine::PointerEventData& e) {
    if (!m_ShouldPassDrag) return;
    for (auto& r : m_ScrollRects)
        if (r) r->OnDrag(e);
}

void PassThroughDragHandler::OnEndDrag(engine::PointerEventData& e) {
    if (m_ShouldPassDrag)
        for (auto& r : m_ScrollRects)
            if (r) r->OnEndDrag(e);
    // Cleared so that a drag event arriving without a new begin is not forwarded.
    m_ShouldPassDrag = false;
}

} // namespace VumoStore

// Small relays around scroll views: ScrollRectObserver tells others when a drag on its scroll
// view begins and ends; PassThroughDragHandler hands drags that start mostly along an allowed
// axis on to outer scroll views (a horizontal swipe that starts on a vertically scrolling child
// moves the outer horizontal strip).
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine

namespace VumoStore {

class SCREENS_API ScrollRectObserver : public engine::Component,
                                       public engine::IBeginDragHandler,
                                       public engine::IEndDragHandler {
public:
    std::function<void()> BeginDragAction;
    std::function<void()> EndDragAction;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

    // The authored scroll view, or the one on this object.
    engine::Ref<engine::ScrollRect> ScrollRect();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

class SCREENS_API PassThroughDragHandler : public engine::Component,
                                           public engine::IInitializePotentialDragHandler,
                                           public engine::IBeginDragHandler,
                                           public engine::IDragHandler,
                                           public engine::IEndDragHandler {
public:
    std::vector<engine::Ref<engine::ScrollRect>> m_ScrollRects;
    bool m_AllowVerticalPass = true;
    bool m_AllowHorizontalPass = true;

    bool ShouldPassDrag() const { return m_ShouldPassDrag; }
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool m_ShouldPassDrag = false;
};

} // namespace VumoStore

// InteractiveCarousel: a strip of pages on a scroll view that snaps to one page at a time with
// a smooth ease, turns on quick flicks (or drags past half a page) and optionally on taps, and
// advances by itself after an interval of unscaled time without a page change. With enough
// pages (the visible count plus two) it scrolls endlessly: only a window of pages around the
// current one is active, ordered so the current page sits in the window's middle.
// VerticalInteractiveCarousel is the same on the vertical axis. Pages come from an
// IPageProvider on the same object (repeated so the strip has room), else from page references.
#pragma once

#include "screens/Export.h"

#include "screens/carousel/PageProviders.h"

#include "framework/core/Resources/ResourceReference.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace VumoStore {

class View;
class ViewListener;

class SCREENS_API InteractiveCarousel : public engine::Component,
                                        public engine::IBeginDragHandler,
                                        public engine::IEndDragHandler,
                                        public engine::IPointerClickHandler,
                                        public ITemplateFields {
public:
    enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };
    static constexpr int EndlessScrollMinimumPageCount = 3;

    engine::Event<int, int, bool> OnPageWillChange; // from, to, animated
    engine::Event<> OnPageCountChange;

    float m_PageScaleSize = 1;
    std::vector<engine::Ref<VumoCore::Resources::ResourceReference>> m_PagePrefabs;
    bool m_ShufflePages = false;
    float m_SwipeTime = 0.5f;
    float m_SwipeDistance = 30;
    bool m_IsTapForNextPageEnabled = false;
    int m_PageSize = 400;
    float m_PageOffset = 0;
    int m_VisiblePages = 4;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    bool m_EnableEndlessScroll = true;
    bool m_EnableFullScrollControl = true;
    bool m_EnableAutoScroll = true;
    int m_StartIndex = 0;
    bool m_RandomStartIndex = false;
    float m_PagePrefabScale = 1;
    int m_PagesDuplicateSequencesFactor = 4;

    int PageCount() const { return static_cast<int>(m_PageTransforms.size()); }
    int PageIndex() const { return m_PageIndex; }
    int SwipeInteractionCount() const { return m_SwipeInteractionCount; }
    float AutoScrollIntervalInSeconds() const { return m_AutoScrollIntervalInSeconds; }
    void SetAutoScrollIntervalInSeconds(float s) { m_AutoScrollIntervalInSeconds = s; }
    bool CanSupportEndlessScroll() const { return m_EnableEndlessScroll && PageCount() >= m_VisiblePages + 2; }
    engine::Vector2 TargetPosition() const { return m_TargetPosition; }
    const std::vector<engine::Ref<engine::RectTransform>>& PageTransforms() const { return m_PageTransforms; }
    engine::Ref<engine::ScrollRect> ScrollRect();

    void AddPages(std::vector<engine::Ref<engine::RectTransform>> pages, bool shuffleNewPages);
    void Initialize();
    virtual void GoToPage(int targetPageIndex, bool isAnimated);
    void GoToNextPage(bool allowWrap, bool isAnimated);
    void GoToPreviousPage(bool allowWrap, bool isAnimated);
    engine::Ref<engine::RectTransform> GetPage(int pageIndex) const;
    void OnViewRepaint(const engine::Ref<View>& view);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Content (node path) and the plain settings above by their names.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    virtual void FormatTargetPosition();
    virtual void RunSwipeLogic(engine::PointerEventData& eventData);
    virtual void CalibrateEndlessScrollPosition(bool isAnimated, SwipeDirection swipeDirection);
    virtual void EaseContent();
    void UpdateEndlessScrollPageStates();
    // Active children of the content before the current page, in sibling order.
    int ActivePagesBeforeCurrent() const;
    bool SwipeCounts(float travel) const;
    void SetContentAxis(float value, bool vertical);
    engine::Routine AutoScroll();
    void StartAutoScroll();
    void StopAutoScroll();

    int m_PageIndex = 0;
    int m_SwipeInteractionCount = 0;
    engine::Vector2 m_TargetPosition{0, 0};
    engine::Coroutine m_AutoScrollCoroutine;
    engine::Vector2 m_BeginDragPosition{0, 0};
    float m_BeginDragTime = 0;
    bool m_IsDragging = false;
    SwipeDirection m_SwipeDirection = SwipeDirection::None;
    float m_AutoScrollIntervalInSeconds = 5;
    std::vector<engine::Ref<engine::RectTransform>> m_PageTransforms;
    engine::Ref<ViewListener> m_ViewListener;
};

class SCREENS_API VerticalInteractiveCarousel : public InteractiveCarousel {
public:
    void GoToPage(int targetPageIndex, bool isAnimated) override;

protected:
    void FormatTargetPosition() override;
    void RunSwipeLogic(engine::PointerEventData& eventData) override;
    void CalibrateEndlessScrollPosition(bool isAnimated, SwipeDirection swipeDirection) override;
    void EaseContent() override;
};

} // namespace VumoStore

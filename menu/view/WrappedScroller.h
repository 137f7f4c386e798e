// WrappedScroller: the home menu's horizontal icon bar. Items are laid out left to right in a
// scroll root; the bar is centred when everything fits (Disabled), else scrolls with inertia between
// rubber-band ends (NonLooping) or endlessly over copies of the row (Looping). Scrolling moves the
// scroll root only; the items keep their layout and take their spring steps.
//
// The scroller's own transform sits at the world origin without rotation or scale: screen edges
// (world x) and scroll positions (scroll-root local x) are compared directly.
#pragma once

#include "menu/Export.h"

#include "menu/view/ScrollerItem.h"

#include "engine/render/Camera.h"

#include <map>
#include <memory>
#include <vector>

namespace PipkinBundle::Menu::View::Controls {

class MENU_API WrappedScroller : public engine::Component {
public:
    enum class WrappingState { Disabled = 0, NonLooping = 1, Looping = 2 };

    engine::Event<engine::Ref<engine::GameObject>> WasTapped;
    WrappingState m_PreferredWrappingState = WrappingState::Looping;
    engine::Ref<VumoCore::Depth::Layer> m_ScrollRootLayer;
    engine::Ref<engine::GameObject> m_ItemTemplate;
    float m_ItemSpacing = 0.1f;
    float m_SelectedItemScale = 1;
    bool m_IgnoreSelectedItemScale = false;
    engine::Ref<engine::Camera> m_Camera;
    float m_NoWrapAreaScreenEdgeInset = 0;
    engine::Ref<VumoTouch::TouchAreaObserver> m_DragTouchAreaObserver;
    float m_DragResponse = 0.3f;
    float m_DragDamping = 0.2f;
    float m_NonDragDamping = 0.05f;
    float m_NonLoopingScreenEdgeInset = 0;
    float m_NonLoopingScrollBufferSize = 1;
    float m_TetherStrength = 0;
    float m_TetherDamping = 0;

    WrappingState CurrentWrappingState = WrappingState::Disabled;
    float OriginalContentTotalWidth = 0;
    float ScrollVelocity = 0;
    engine::Ref<ScrollerItem> SelectedScrollerItem;
    VumoTouch::TouchPtr Touch;
    float TouchScrollPosition = 0;
    bool IsTethered = false;
    float TetheredPosition = 0;

    const std::vector<engine::Ref<ScrollerItem>>& ScrollerItems() const { return m_ScrollerItems; }
    const std::vector<engine::Ref<ScrollerItem>>& OriginalScrollerItems() const { return m_OriginalScrollerItems; }
    // The family of an item: the original first, then its copies.
    const std::vector<engine::Ref<ScrollerItem>>* Family(const ScrollerItem* item) const;

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScreenLeft() const;
    float ScreenRight() const;
    float NoWrapAreaLeftEdge() const;
    float NoWrapAreaRightEdge() const;
    float NoWrapAreaWidth() const { return NoWrapAreaRightEdge() - NoWrapAreaLeftEdge(); }
    float GetSize(const ScrollerItem& item) const;
    float CalcTotalCurrentWidth() const;
    float CalcOriginalContentInterval() const;
    float CalculateDragResponse(float d) const;

    void SetItems(const std::vector<engine::Ref<engine::GameObject>>& contents);
    void Clear();
    void Select(const engine::Ref<engine::GameObject>& object, bool animated);
    void Select(const engine::Ref<ScrollerItem>& item, bool animated);
    void UpdateWrappedScroller();

    void RecalcAllTargetPositions();
    void RecalcAllTargetScales();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ScrollerItem> MakeItem(const engine::Ref<engine::GameObject>& content);
    void AddOriginal(const engine::Ref<engine::GameObject>& content);
    void AddCopy(const engine::Ref<ScrollerItem>& of);
    void EnableWrappingIfNeeded();
    void GenerateWrapClones();
    void SnapAll();
    float TouchScrollX(const VumoTouch::TouchPtr& touch) const;
    void OnItemTapped(ScrollerItem* item);
    void OnDragDown(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);
    void OnDragEnd(engine::Ref<VumoTouch::TouchArea> area, VumoTouch::TouchPtr touch);
    engine::Transform* ScrollRoot() const;

    std::vector<engine::Ref<ScrollerItem>> m_ScrollerItems;
    std::vector<engine::Ref<ScrollerItem>> m_OriginalScrollerItems;
    std::map<const ScrollerItem*, std::shared_ptr<std::vector<engine::Ref<ScrollerItem>>>> m_ScrollerItemCloneLookup;
};

} // namespace PipkinBundle::Menu::View::Controls

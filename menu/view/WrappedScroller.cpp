// WrappedScroller: layout, wrapping state and copies, selection scales, and the per-frame step
// (drag, tether, damping, limits, move, wrap jumps).
#include "menu/view/WrappedScroller.h"

#include "menu/controls/MenuExtensions.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace PipkinBundle::Menu::View::Controls {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using Extensions::SceneObjectExtensions;
using Extensions::TransformExtensions;

// Parts set beforehand are kept; a missing scroll root is created as a child and a missing drag
// observer is looked up among the children. If none is found, OnEnable hooks up nothing and the
// row gets no drags.
void WrappedScroller::Awake() {
    if (!m_ScrollRootLayer) {
        auto root = TransformExtensions::FindOrCreateChild(transform(), "ScrollRoot");
        m_ScrollRootLayer = SceneObjectExtensions::GetOrAddComponent<VumoCore::Depth::Layer>(root->gameObject());
    }
    if (!m_DragTouchAreaObserver) m_DragTouchAreaObserver = GetComponentInChildren<VumoTouch::TouchAreaObserver>(true);
}

engine::Transform* WrappedScroller::ScrollRoot() const {
    return m_ScrollRootLayer ? m_ScrollRootLayer->transform().get() : transform().get();
}

// The scroll position is the row coordinate that sits at the scroller's origin, so it grows as the
// root moves left: at position 3 the row's left end (row x 0) shows at world x -3.
float WrappedScroller::ScrollPosition() const { return -ScrollRoot()->localPosition().x; }

void WrappedScroller::SetScrollPosition(float position) {
    Vector3 p = ScrollRoot()->localPosition();
    if (p.x == -position) return; // unchanged: nothing to redraw
    p.x = -position;
    ScrollRoot()->SetLocalPosition(p);
}

float WrappedScroller::ScreenLeft() const {
    if (!m_Camera) return transform()->TransformPoint({-1, 0, 0}).x;
    return m_Camera->ViewportToWorldPoint({0, 0, 0}).x;
}

float WrappedScroller::ScreenRight() const {
    if (!m_Camera) return transform()->TransformPoint({1, 0, 0}).x;
    return m_Camera->ViewportToWorldPoint({1, 1, 1}).x;
}

// The inset depends on the current state, so this edge can shift when EnableWrappingIfNeeded
// changes the state. Callers that need the final edge must ask after that.
float WrappedScroller::NoWrapAreaLeftEdge() const {
    const float inset =
        CurrentWrappingState == WrappingState::NonLooping ? m_NonLoopingScreenEdgeInset : m_NoWrapAreaScreenEdgeInset;
    return ScreenLeft() + inset;
}

float WrappedScroller::NoWrapAreaRightEdge() const {
    const float inset =
        CurrentWrappingState == WrappingState::NonLooping ? m_NonLoopingScreenEdgeInset : m_NoWrapAreaScreenEdgeInset;
    return ScreenRight() - inset;
}

// With the scale ignored, a growing selected item overlaps its neighbours; otherwise its current
// size enters the layout and pushes them aside while it grows.
float WrappedScroller::GetSize(const ScrollerItem& item) const {
    return m_IgnoreSelectedItemScale ? item.DefaultSize.x : item.CurrentSize().x;
}

// The row starts at x 0, so the right edge of the last item is the width. It reads current
// positions, not targets, and counts copies too once they exist.
float WrappedScroller::CalcTotalCurrentWidth() const {
    if (m_ScrollerItems.empty()) return 0;
    const auto& last = *m_ScrollerItems.back();
    return last.LocalPosition().x + GetSize(last) / 2;
}

// The distance after which the row repeats, spacing included, measured between the first original
// and its first copy. It follows the items as they move and is 0 while there are no copies.
float WrappedScroller::CalcOriginalContentInterval() const {
    const size_t n = m_OriginalScrollerItems.size();
    if (n == 0 || m_ScrollerItems.size() <= n) return 0;
    return m_ScrollerItems[n]->LocalPosition().x - m_ScrollerItems[0]->LocalPosition().x;
}

const std::vector<Ref<ScrollerItem>>* WrappedScroller::Family(const ScrollerItem* item) const {
    auto it = m_ScrollerItemCloneLookup.find(item);
    return it == m_ScrollerItemCloneLookup.end() ? nullptr : it->second.get();
}

// [SECTION] Items

Ref<ScrollerItem> WrappedScroller::MakeItem(const Ref<engine::GameObject>& content) {
    Ref<engine::GameObject> go;
    if (m_ItemTemplate) {
        go = engine::Object::Instantiate(m_ItemTemplate);
    } else {
        // Without a template: a sprung item with its own layer.
        go = engine::GameObject::Create("ScrollerItem");
        go->AddComponent<VumoCore::Depth::Layer>();
        go->AddComponent<Positionable>();
        go->AddComponent<Scaleable>();
    }
    go->SetName("ScrollerItem-" + (content ? content->name() : std::string()));
    // Makes the item show even if it was instantiated from a template that is kept inactive.
    go->SetActive(true);
    auto item = SceneObjectExtensions::GetOrAddComponent<ScrollerItem>(go);
    if (!item->Layer) item->Layer = SceneObjectExtensions::GetOrAddComponent<VumoCore::Depth::Layer>(go);
    item->Attach(content);
    item->WasTapped.Add(this, &WrappedScroller::OnItemTapped);
    if (m_ScrollRootLayer) m_ScrollRootLayer->Add(item->Layer);
    else go->transform()->SetParent(transform(), false);
    m_ScrollerItems.push_back(item);
    return item;
}

void WrappedScroller::AddOriginal(const Ref<engine::GameObject>& content) {
    auto item = MakeItem(content);
    m_OriginalScrollerItems.push_back(item);
    // One vector is shared by the original and its copies: AddCopy appends to it and maps the copy
    // to the same pointer, so a lookup from whichever member yields the whole family.
    auto family = std::make_shared<std::vector<Ref<ScrollerItem>>>();
    family->push_back(item);
    m_ScrollerItemCloneLookup[item.get()] = family;
}

void WrappedScroller::AddCopy(const Ref<ScrollerItem>& of) {
    auto content = of->Content ? engine::Object::Instantiate(of->Content) : Ref<engine::GameObject>();
    auto item = MakeItem(content);
    // Lets a tap on the copy report the caller's own object instead of the instantiated one. This
    // relies on being given an original, as GenerateWrapClones does.
    item->m_OriginalContent = of->Content;
    auto family = m_ScrollerItemCloneLookup[of.get()];
    family->push_back(item);
    m_ScrollerItemCloneLookup[item.get()] = family;
}

void WrappedScroller::SnapAll() {
    for (auto& item : m_ScrollerItems) item->UpdateScrollerItem(false);
}

void WrappedScroller::SetItems(const std::vector<Ref<engine::GameObject>>& contents) {
    Clear();
    for (const auto& c : contents) AddOriginal(c);
    // The fit test reads current positions, so the items must stand at their targets before it
    // runs. Without the snap it would measure a row that is not laid out yet.
    RecalcAllTargetPositions();
    SnapAll();
    EnableWrappingIfNeeded();
    // Puts row x 0 on the left edge of the usable area. The state is already NonLooping here, so
    // the edge carries that state's inset.
    if (CurrentWrappingState == WrappingState::NonLooping) SetScrollPosition(-NoWrapAreaLeftEdge());
    else if (CurrentWrappingState == WrappingState::Looping) GenerateWrapClones();
}

void WrappedScroller::Clear() {
    for (auto& item : m_ScrollerItems)
        if (item && item->gameObject()) engine::Object::Destroy(item->gameObject());
    CurrentWrappingState = WrappingState::Disabled;
    m_ScrollerItems.clear();
    m_OriginalScrollerItems.clear();
    // The lookup is keyed by raw addresses and its families hold references to the items, so it
    // has to be emptied along with the lists.
    m_ScrollerItemCloneLookup.clear();
}

void WrappedScroller::EnableWrappingIfNeeded() {
    // Without a camera the state stays Disabled and the row is merely centred. The test below
    // therefore runs in the Disabled state and uses m_NoWrapAreaScreenEdgeInset, whichever state
    // is preferred.
    if (!m_Camera || CurrentWrappingState != WrappingState::Disabled) return;
    OriginalContentTotalWidth = CalcTotalCurrentWidth();
    if (OriginalContentTotalWidth > NoWrapAreaWidth()) {
        // The gap after the last item belongs to the loop: three items of 2.5 with spacing 0.1
        // measure 7.7 but repeat every 7.8.
        OriginalContentTotalWidth += m_ItemSpacing;
        CurrentWrappingState = m_PreferredWrappingState;
    }
}

void WrappedScroller::GenerateWrapClones() {
    if (OriginalContentTotalWidth <= 0) return;
    // Enough runs to cover the screen plus two. The original run and the last run are kept off
    // screen by the wrap jumps, and the runs between them exceed the screen by at least one
    // interval, so a jump at one end does not trigger the other. For a screen of 6 and an interval
    // of 7.8 this is 1 + 2 = 3 runs.
    const int runs = static_cast<int>(std::ceil((ScreenRight() - ScreenLeft()) / OriginalContentTotalWidth)) + 2;
    const auto originals = m_OriginalScrollerItems;
    for (int r = 0; r < runs; ++r)
        for (const auto& o : originals) AddCopy(o);
    RecalcAllTargetPositions();
    SnapAll();
}

// [SECTION] Selection and layout

void WrappedScroller::Select(const Ref<engine::GameObject>& object, bool animated) {
    if (!object) return;
    auto item = object->GetComponentInParent<ScrollerItem>(true);
    if (item) Select(item, animated);
}

// Selection scales the whole family, but the bounce goes to the given item alone. A null item
// clears the selection, whereas the overload taking a null object leaves it as it is.
void WrappedScroller::Select(const Ref<ScrollerItem>& item, bool animated) {
    SelectedScrollerItem = item;
    RecalcAllTargetScales();
    if (animated && item) item->Bounce();
}

void WrappedScroller::RecalcAllTargetPositions() {
    if (m_ScrollerItems.empty()) return;
    // Starting half a spacing to the left cancels the half spacing in the first cell, so the first
    // item's left edge lands on 0. Widths 1, 1, 1 with spacing 0.1 give centres 0.5, 1.6 and 2.7.
    float x = -m_ItemSpacing / 2;
    for (auto& item : m_ScrollerItems) {
        const float half = (GetSize(*item) + m_ItemSpacing) / 2;
        item->SetTargetLocalPosition({x + half, 0});
        x += 2 * half;
    }
}

void WrappedScroller::RecalcAllTargetScales() {
    // With no selection, or a selected item that has no family here, the targets all go back to 1.
    const auto* family = SelectedScrollerItem ? Family(SelectedScrollerItem.get()) : nullptr;
    for (auto& item : m_ScrollerItems) {
        const bool selected = family && std::find(family->begin(), family->end(), item) != family->end();
        item->SetTargetLocalScale(selected ? Vector2(m_SelectedItemScale, m_SelectedItemScale) : Vector2(1, 1));
    }
}

// [SECTION] Per frame

float WrappedScroller::CalculateDragResponse(float d) const {
    float factor = 1;
    const float left = -NoWrapAreaLeftEdge();
    const float right = CalcTotalCurrentWidth() - NoWrapAreaRightEdge();
    const float pos = ScrollPosition();
    const float buffer = m_NonLoopingScrollBufferSize;
    // Resistance applies only when pulling further out. With the left end at 3 and a buffer of 1,
    // position 2.5 leaves a factor of 0.5 and position 2 or less leaves none; pulling back keeps
    // the full response.
    if (d < 0 && pos < left) factor = buffer > 0 ? std::clamp(1 - (left - pos) / buffer, 0.0f, 1.0f) : 0;
    else if (d > 0 && pos > right) factor = buffer > 0 ? std::clamp(1 - (pos - right) / buffer, 0.0f, 1.0f) : 0;
    return factor * m_DragResponse;
}

// The result is in scroll-root coordinates, so it changes when the row scrolls under a resting
// finger. That is what makes the drag distance shrink as the row catches up.
float WrappedScroller::TouchScrollX(const VumoTouch::TouchPtr& touch) const {
    const Vector2 s = touch->Position();
    Vector3 world = m_Camera ? m_Camera->ScreenToWorldPoint({s.x, s.y, 0}) : Vector3(s.x, s.y, 0);
    world.z = 0;
    return ScrollRoot()->InverseTransformPoint(world).x;
}

void WrappedScroller::UpdateWrappedScroller() {
    // Targets are renewed on each call because item sizes may still be changing with their scales.
    // The items then take their step before the width and the ends are read below.
    RecalcAllTargetPositions();
    for (auto& item : m_ScrollerItems) item->UpdateScrollerItem(true);
    if (CurrentWrappingState == WrappingState::Disabled) {
        // Returning here leaves ScrollVelocity unused, so a row that fits cannot be flung; it is
        // centred again as its width changes.
        SetScrollPosition(CalcTotalCurrentWidth() / 2);
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (Touch && dt > 0) {
        // The distance between the grabbed row point and the one now under the finger. A finger
        // moved 1 to the right gives -1; with response 0.3 and damping 0.2 the row moves 0.3 * 0.8
        // = 0.24 towards it in this call. The velocity left at release becomes the fling.
        const float d = TouchScrollPosition - TouchScrollX(Touch);
        ScrollVelocity = d * CalculateDragResponse(d) / dt;
    }
    if (CurrentWrappingState == WrappingState::NonLooping && IsTethered)
        ScrollVelocity += (TetheredPosition - ScrollPosition()) * m_TetherStrength * dt;
    const float damping = IsTethered ? m_TetherDamping : Touch ? m_DragDamping : m_NonDragDamping;
    // Damping is the share of speed lost per call: 0.05 keeps 95 percent. The clamp stops a value
    // above 1 from reversing the motion.
    ScrollVelocity *= std::clamp(1 - damping, 0.0f, 1.0f);
    // A tether starts only once the finger is off, and its pull first acts on the next call. The
    // target stays fixed until the row settles or a new drag begins, even if the row swings past
    // it.
    if (CurrentWrappingState == WrappingState::NonLooping && !Touch && !IsTethered) {
        const float left = -NoWrapAreaLeftEdge();
        const float right = CalcTotalCurrentWidth() - NoWrapAreaRightEdge();
        if (ScrollPosition() < left) {
            IsTethered = true;
            TetheredPosition = left;
        } else if (ScrollPosition() > right) {
            IsTethered = true;
            TetheredPosition = right;
        }
    }
    SetScrollPosition(ScrollPosition() + ScrollVelocity * dt);
    if (CurrentWrappingState == WrappingState::Looping && !m_OriginalScrollerItems.empty()) {
        const size_t n = m_OriginalScrollerItems.size();
        const float interval = CalcOriginalContentInterval();
        // The last original and the first item of the last copy run: the inner edges of the two
        // runs that must stay off screen.
        const auto& a = *m_ScrollerItems[n - 1];
        const auto& b = *m_ScrollerItems[m_ScrollerItems.size() - n];
        // Once the original run reaches into the screen, the view jumps one interval ahead to
        // identical icons. Each direction jumps at most once per call, so a row starting far off
        // may need several calls.
        if (a.TargetPosition().x + GetSize(a) / 2 > ScreenLeft()) {
            SetScrollPosition(ScrollPosition() + interval);
            // The grabbed point moves along with the jump; otherwise the drag distance would leap
            // by a whole interval and throw the row.
            TouchScrollPosition += interval;
        }
        if (b.TargetPosition().x - GetSize(b) / 2 < ScreenRight()) {
            SetScrollPosition(ScrollPosition() - interval);
            TouchScrollPosition -= interval;
        }
    }
    // Must come before the tether check, which waits for a velocity of exactly 0 that damping
    // alone would hardly reach.
    if (std::abs(ScrollVelocity) < 0.01f) ScrollVelocity = 0;
    if (IsTethered && std::abs(TetheredPosition - ScrollPosition()) < 0.01f && ScrollVelocity == 0) {
        IsTethered = false;
        TetheredPosition = 0;
    }
}

// [SECTION] Touches

void WrappedScroller::OnItemTapped(ScrollerItem* item) {
    // Finds the owning reference for the raw pointer, since Select stores one. Selection comes
    // first, so listeners already see it.
    for (auto& i : m_ScrollerItems)
        if (i.get() == item) {
            Select(i, true);
            WasTapped.Invoke(item->OriginalContent());
            // Leaving at once matters: a listener may call SetItems, which empties the list being
            // walked.
            return;
        }
}

void WrappedScroller::OnDragDown(Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr touch) {
    Touch = touch;
    // A new touch takes over from the spring, so the row does not pull against the finger.
    IsTethered = false;
    if (touch) TouchScrollPosition = TouchScrollX(touch);
}

void WrappedScroller::OnDragEnd(Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr) { Touch = nullptr; }

void WrappedScroller::OnEnable() {
    if (!m_DragTouchAreaObserver) return;
    using D = VumoTouch::TouchAreaObserver::Delegate;
    // Assignment replaces the handler, so enabling repeatedly does not stack calls. Lift and
    // cancel share one handler because both just let go of the row.
    m_DragTouchAreaObserver->TouchDownDelegate = D(this, &WrappedScroller::OnDragDown);
    m_DragTouchAreaObserver->TouchUpDelegate = D(this, &WrappedScroller::OnDragEnd);
    m_DragTouchAreaObserver->TouchCancelledDelegate = D(this, &WrappedScroller::OnDragEnd);
}

void WrappedScroller::OnDisable() {
    if (!m_DragTouchAreaObserver) return;
    m_DragTouchAreaObserver->TouchDownDelegate = nullptr;
    m_DragTouchAreaObserver->TouchUpDelegate = nullptr;
    m_DragTouchAreaObserver->TouchCancelledDelegate = nullptr;
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterWrappedScroller() { engine::TypeRegistry::Register<WrappedScroller>(); }

} // namespace PipkinBundle::Menu::View::Controls

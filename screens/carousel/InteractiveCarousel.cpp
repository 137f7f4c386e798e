#include "screens/carousel/InteractiveCarousel.h"

#include "screens/core/StoreContext.h"
#include "screens/core/View.h"
#include "screens/core/ViewListener.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Utils/Math/RandomArrayIndex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterInteractiveCarousel() {
    ViewTemplate::RegisterComponent<InteractiveCarousel>();
    ViewTemplate::RegisterComponent<VerticalInteractiveCarousel>();
}

namespace {

int Mod(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }
} // namespace

// [SECTION] Start

engine::Ref<engine::ScrollRect> InteractiveCarousel::ScrollRect() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<engine::ScrollRect>();
    return m_ScrollRect;
}

void InteractiveCarousel::Awake() {
    m_SwipeDirection = SwipeDirection::None;
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>& view) { OnViewRepaint(view); };
    m_ViewListener->GetNumberOfPagesImpl = [this] { return PageCount(); };
    m_ViewListener->ShowPageImpl = [this](const engine::Ref<View>&, int pageIndex) {
        if (pageIndex < PageCount()) GoToPage(pageIndex, false);
    };
}

void InteractiveCarousel::Start() {
    for (const auto& c : gameObject()->components())
        if (auto offset = dynamic_cast<IPageOffsetProvider*>(c.get())) {
            m_PageOffset = offset->GetPageOffset();
            break;
        }
    FormatTargetPosition();

    IPageProvider* provider = nullptr;
    for (const auto& c : gameObject()->components())
        if ((provider = dynamic_cast<IPageProvider*>(c.get()))) break;
    const int repeats = 1 + std::max(0, m_PagesDuplicateSequencesFactor);
    std::vector<engine::Ref<engine::RectTransform>> pages;
    auto addCopy = [&](const engine::Ref<engine::GameObject>& templ) {
        if (!templ) return;
        auto copy = engine::Object::Instantiate(templ);
        copy->SetActive(true);
        if (auto rect = copy->transform().As<engine::RectTransform>()) pages.push_back(rect);
    };
    if (provider) {
        const auto templates = provider->GetPages();
        for (int r = 0; r < repeats; ++r)
            for (const auto& t : templates) addCopy(t);
    } else {
        if (m_PagePrefabs.empty()) return;
        std::vector<engine::Ref<engine::GameObject>> templates;
        for (const auto& reference : m_PagePrefabs) {
            auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
            templates.push_back(request ? request->asset().As<engine::GameObject>() : nullptr);
        }
        for (int r = 0; r < repeats; ++r)
            for (const auto& t : templates) addCopy(t);
    }
    AddPages(std::move(pages), m_ShufflePages);
    OnViewRepaint(nullptr);
    Initialize();
}

void InteractiveCarousel::AddPages(std::vector<engine::Ref<engine::RectTransform>> pages, bool shuffleNewPages) {
    if (shuffleNewPages && pages.size() > 1) {
        VumoUtils::RandomArrayIndex order(static_cast<int>(pages.size()));
        std::vector<engine::Ref<engine::RectTransform>> shuffled;
        for (int i : order.Indices) shuffled.push_back(pages[static_cast<size_t>(i)]);
        pages = std::move(shuffled);
    }
    for (auto& page : pages) {
        if (!page) continue;
        page->SetLocalScale(engine::Vector3(m_PagePrefabScale));
        if (m_Content) page->SetParent(m_Content, false);
        m_PageTransforms.push_back(page);
    }
    OnPageCountChange.Invoke();
    if (CanSupportEndlessScroll()) CalibrateEndlessScrollPosition(false, SwipeDirection::None);
}

void InteractiveCarousel::OnViewRepaint(const engine::Ref<View>&) {
    for (const auto& page : m_PageTransforms) {
        if (!page) continue;
        for (const auto& c : page->gameObject()->GetComponentsInChildren<engine::Component>(true))
            if (auto resizer = dynamic_cast<IScaleResizer*>(c.get())) resizer->OnResizeTransform(m_PageScaleSize);
    }
}

void InteractiveCarousel::Initialize() {
    if (!m_EnableFullScrollControl && ScrollRect()) {
        ScrollRect()->SetHorizontal(false);
        ScrollRect()->SetVertical(false);
    }
    if (m_EnableAutoScroll) StartAutoScroll();
    if (PageCount() > 0) {
        if (m_RandomStartIndex) m_PageIndex = engine::Random::Range(0, PageCount());
        else if (m_StartIndex > 0 && m_StartIndex < PageCount()) m_PageIndex = m_StartIndex;
    }
    if (m_EnableEndlessScroll) {
        if (CanSupportEndlessScroll()) {
            CalibrateEndlessScrollPosition(false, SwipeDirection::None);
            if (ScrollRect()) ScrollRect()->StopMovement();
            return;
        }
        StoreContext::LogError("[InteractiveCarousel] - You must have a minimum of " +
                               std::to_string(EndlessScrollMinimumPageCount) +
                               " carousel pages to support endless scroll.");
    }
    // Plain paging: the page by its place in the strip.
    const bool vertical = dynamic_cast<VerticalInteractiveCarousel*>(this) != nullptr;
    const float at = m_PageOffset - static_cast<float>(m_PageIndex * m_PageSize);
    m_TargetPosition = vertical ? engine::Vector2{0, at} : engine::Vector2{at, 0};
    SetContentAxis(at, vertical);
}

void InteractiveCarousel::FormatTargetPosition() {
    m_TargetPosition = {m_PageOffset, 0};
    SetContentAxis(m_PageOffset, false);
}

void InteractiveCarousel::SetContentAxis(float value, bool vertical) {
    if (!m_Content) return;
    engine::Vector2 p = m_Content->anchoredPosition();
    (vertical ? p.y : p.x) = value;
    m_Content->SetAnchoredPosition(p);
}

// [SECTION] Per frame and drags

void InteractiveCarousel::Update() {
    if (m_IsDragging) return;
    EaseContent();
}

void InteractiveCarousel::EaseContent() {
    if (!m_Content) return;
    const float k = std::clamp(engine::Time::unscaledDeltaTime() * 5, 0.0f, 1.0f);
    engine::Vector2 p = m_Content->anchoredPosition();
    p.x += (m_TargetPosition.x - p.x) * k;
    m_Content->SetAnchoredPosition(p);
    if (ScrollRect()) ScrollRect()->StopMovement();
}

void InteractiveCarousel::OnBeginDrag(engine::PointerEventData& e) {
    if (m_EnableAutoScroll) StopAutoScroll();
    m_BeginDragPosition = e.position();
    m_BeginDragTime = engine::Time::unscaledTime();
    m_IsDragging = true;
}

void InteractiveCarousel::OnEndDrag(engine::PointerEventData& e) {
    m_IsDragging = false;
    RunSwipeLogic(e);
    if (m_EnableAutoScroll) StartAutoScroll();
}

bool InteractiveCarousel::SwipeCounts(float travel) const {
    const bool quick =
        engine::Time::unscaledTime() - m_BeginDragTime <= m_SwipeTime && std::abs(travel) > m_SwipeDistance;
    return quick || std::abs(travel) > static_cast<float>(m_PageSize / 2);
}

void InteractiveCarousel::RunSwipeLogic(engine::PointerEventData& e) {
    const float travel = e.position().x - m_BeginDragPosition.x;
    m_SwipeDirection = travel > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    if (SwipeCounts(travel)) {
        ++m_SwipeInteractionCount;
        const bool allowWrap = CanSupportEndlessScroll();
        if (travel > 0) {
            if (m_PageIndex > 0 || allowWrap) GoToPage(Mod(m_PageIndex + PageCount() - 1, PageCount()), true);
        } else {
            GoToNextPage(allowWrap, true);
        }
        e.Use();
    }
    m_SwipeDirection = SwipeDirection::None;
}

void InteractiveCarousel::OnPointerClick(engine::PointerEventData& e) {
    if (e.dragging() || !m_IsTapForNextPageEnabled || PageCount() == 0) return;
    ++m_SwipeInteractionCount;
    GoToPage(Mod(m_PageIndex + 1, PageCount()), true);
}

// [SECTION] Pages

void InteractiveCarousel::GoToPage(int target, bool isAnimated) {
    if (target == m_PageIndex || target < 0 || target >= PageCount()) return;
    OnPageWillChange.Invoke(m_PageIndex, target, isAnimated);
    m_PageIndex = target;
    if (CanSupportEndlessScroll()) {
        CalibrateEndlessScrollPosition(isAnimated, m_SwipeDirection);
        return;
    }
    m_TargetPosition = {m_PageOffset - static_cast<float>(target * m_PageSize), 0};
    if (!isAnimated) SetContentAxis(m_TargetPosition.x, false);
}

void InteractiveCarousel::GoToNextPage(bool allowWrap, bool isAnimated) {
    if (!allowWrap && m_PageIndex >= PageCount() - 1) return;
    GoToPage(Mod(m_PageIndex + 1, PageCount()), isAnimated);
}

void InteractiveCarousel::GoToPreviousPage(bool allowWrap, bool isAnimated) {
    if (m_PageIndex > 0 || allowWrap) GoToPage(Mod(m_PageIndex + PageCount() - 1, PageCount()), isAnimated);
}

engine::Ref<engine::RectTransform> InteractiveCarousel::GetPage(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= PageCount()) return nullptr;
    return m_PageTransforms[static_cast<size_t>(pageIndex)];
}

// [SECTION] Endless window

void InteractiveCarousel::UpdateEndlessScrollPageStates() {
    const int w = m_VisiblePages + 2;
    for (auto& page : m_PageTransforms)
        if (page) page->gameObject()->SetActive(false);
    for (int k = 0; k < w; ++k) {
        auto page = m_PageTransforms[static_cast<size_t>(Mod(k + m_PageIndex - w / 2, PageCount()))];
        if (!page) continue;
        page->gameObject()->SetActive(true);
        page->SetSiblingIndex(k);
    }
}

int InteractiveCarousel::ActivePagesBeforeCurrent() const {
    auto current = GetPage(m_PageIndex);
    if (!m_Content || !current) return 0;
    int a = 0;
    for (int i = 0; i < m_Content->childCount(); ++i) {
        auto child = m_Content->GetChild(i);
        if (child == current.As<engine::Transform>()) break;
        if (child->gameObject()->activeSelf()) ++a;
    }
    return a;
}

void InteractiveCarousel::CalibrateEndlessScrollPosition(bool isAnimated, SwipeDirection direction) {
    UpdateEndlessScrollPageStates();
    const int a = ActivePagesBeforeCurrent();
    m_TargetPosition = {m_PageOffset - static_cast<float>(a * m_PageSize), 0};
    if (!m_Content) return;
    if (!isAnimated) {
        SetContentAxis(m_TargetPosition.x, false);
        return;
    }
    // The window moved by one page under the content; a jump by one page keeps the picture
    // still, and the ease then glides to the new page.
    const float x = m_Content->anchoredPosition().x;
    SetContentAxis(direction == SwipeDirection::Right ? x - static_cast<float>(m_PageSize)
                                                      : x + static_cast<float>(m_PageSize),
                   false);
}

// [SECTION] Auto-advance

void InteractiveCarousel::StartAutoScroll() {
    StopAutoScroll();
    m_AutoScrollCoroutine = StartCoroutine(AutoScroll());
}

void InteractiveCarousel::StopAutoScroll() {
    if (m_AutoScrollCoroutine) StopCoroutine(m_AutoScrollCoroutine);
    m_AutoScrollCoroutine = {};
}

engine::Routine InteractiveCarousel::AutoScroll() {
    while (true) {
        const int start = m_PageIndex;
        float remaining = m_AutoScrollIntervalInSeconds;
        while (remaining > 0 && m_PageIndex == start) {
            co_await engine::NextFrame();
            remaining -= engine::Time::unscaledDeltaTime();
        }
        if (m_PageIndex == start) GoToNextPage(true, true);
    }
}

// [SECTION] Authoring

void InteractiveCarousel::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Content);
    map.Remap(m_ScrollRect);
    for (auto& p : m_PageTransforms) map.Remap(p);
}

void InteractiveCarousel::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    if (auto it = fields.find("m_Content"); it != fields.end() && it->is_string())
        if (auto node = references.Node(it->get<std::string>()))
            m_Content = node->transform().As<engine::RectTransform>();
    m_PageScaleSize = fields.value("m_PageScaleSize", m_PageScaleSize);
    m_ShufflePages = fields.value("m_ShufflePages", m_ShufflePages);
    m_SwipeTime = fields.value("m_SwipeTime", m_SwipeTime);
    m_SwipeDistance = fields.value("m_SwipeDistance", m_SwipeDistance);
    m_IsTapForNextPageEnabled = fields.value("m_IsTapForNextPageEnabled", m_IsTapForNextPageEnabled);
    m_PageSize = fields.value("m_PageSize", m_PageSize);
    m_PageOffset = fields.value("m_PageOffset", m_PageOffset);
    m_VisiblePages = fields.value("m_VisiblePages", m_VisiblePages);
    m_EnableEndlessScroll = fields.value("m_EnableEndlessScroll", m_EnableEndlessScroll);
    m_EnableFullScrollControl = fields.value("m_EnableFullScrollControl", m_EnableFullScrollControl);
    m_EnableAutoScroll = fields.value("m_EnableAutoScroll", m_EnableAutoScroll);
    m_StartIndex = fields.value("m_StartIndex", m_StartIndex);
    m_RandomStartIndex = fields.value("m_RandomStartIndex", m_RandomStartIndex);
    m_AutoScrollIntervalInSeconds = fields.value("m_AutoScrollIntervalInSeconds", m_AutoScrollIntervalInSeconds);
    m_PagePrefabScale = fields.value("m_PagePrefabScale", m_PagePrefabScale);
    m_PagesDuplicateSequencesFactor = fields.value("m_PagesDuplicateSequencesFactor", m_PagesDuplicateSequencesFactor);
}

// [SECTION] Vertical

void VerticalInteractiveCarousel::EaseContent() {
    if (!m_Content) return;
    const float k = std::clamp(engine::Time::unscaledDeltaTime() * 5, 0.0f, 1.0f);
    engine::Vector2 p = m_Content->anchoredPosition();
    p.y += (m_TargetPosition.y - p.y) * k;
    m_Content->SetAnchoredPosition(p);
    if (ScrollRect()) ScrollRect()->StopMovement();
}

void VerticalInteractiveCarousel::FormatTargetPosition() {
    m_TargetPosition = {0, m_PageOffset};
    SetContentAxis(m_PageOffset, true);
}

void VerticalInteractiveCarousel::RunSwipeLogic(engine::PointerEventData& e) {
    const float travel = e.position().y - m_BeginDragPosition.y;
    m_SwipeDirection = travel > 0 ? SwipeDirection::Down : SwipeDirection::Up;
    if (SwipeCounts(travel)) {
        ++m_SwipeInteractionCount;
        const bool allowWrap = CanSupportEndlessScroll();
        if (travel > 0) GoToNextPage(allowWrap, true);
        else GoToPreviousPage(allowWrap, true);
        e.Use();
    }
    m_SwipeDirection = SwipeDirection::None;
}

void VerticalInteractiveCarousel::GoToPage(int target, bool isAnimated) {
    if (target == m_PageIndex || target < 0 || target >= PageCount()) return;
    OnPageWillChange.Invoke(m_PageIndex, target, isAnimated);
    m_PageIndex = target;
    if (CanSupportEndlessScroll()) {
        CalibrateEndlessScrollPosition(isAnimated, m_SwipeDirection);
        return;
    }
    m_TargetPosition = {0, m_PageOffset - static_cast<float>(target * m_PageSize)};
    if (!isAnimated) SetContentAxis(m_TargetPosition.y, true);
}

void VerticalInteractiveCarousel::CalibrateEndlessScrollPosition(bool isAnimated, SwipeDirection direction) {
    UpdateEndlessScrollPageStates();
    const int a = ActivePagesBeforeCurrent();
    m_TargetPosition = {0, m_PageOffset - static_cast<float>(a * m_PageSize)};
    if (!m_Content) return;
    if (!isAnimated) {
        SetContentAxis(m_TargetPosition.y, true);
        return;
    }
    const float y = m_Content->anchoredPosition().y;
    SetContentAxis(direction == SwipeDirection::Up ? y + static_cast<float>(m_PageSize)
                                                   : y - static_cast<float>(m_PageSize),
                   true);
}

} // namespace VumoStore

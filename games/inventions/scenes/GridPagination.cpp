// The grid's page dots.
#include "games/inventions/scenes/GridPagination.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::GUI::MenuScene::Grid {

// The count is held at 1 or more and starts at -1, so the first call builds the dots. A repeated
// count returns early, so the strip and the template have to be set before that first call.
void GridPagination::SetTotalPages(int pages) {
    pages = std::max(1, pages);
    if (pages == m_TotalPages) return;
    m_TotalPages = pages;
    if (!indicators) return;
    auto strip = indicators->transform();
    // Runs from the last child down, because each detach shortens the strip's child list and would
    // shift the indexes still to come.
    for (int i = strip->childCount() - 1; i >= 0; --i) {
        auto child = strip->GetChild(i);
        child->SetParent(engine::Ref<engine::Transform>(), false);
        engine::Object::Destroy(child->gameObject());
    }
    if (!indicatorTemplate) return;
    for (int i = 0; i < pages; ++i) {
        auto dot = engine::Object::Instantiate(indicatorTemplate, strip, false);
        dot->SetActive(true);
        dot->transform()->SetLocalScale({kIndicatorScale, kIndicatorScale, 1});
        dot->transform()->SetLocalPosition({kSpacing * static_cast<float>(i), 0, 0});
    }
}

void GridPagination::Start() {
    if (!indicators) return;
    indicators->transform()->SetLocalPosition({0, 0, 0});
    indicators->transform()->SetLocalScale({1, 1, 1});
}

void GridPagination::Update() {
    if (!indicators) return;
    auto strip = indicators->transform();
    const auto p = strip->localPosition();
    // The strip moves, not the dots: on page 2 the target is -60, which brings the dot at x 60 to
    // the origin.
    const float target = -kSpacing * static_cast<float>(currentPage);
    if (p.x == target) return; // at rest: nothing moves, nothing is redrawn
    // The easing below only closes a share of the gap, so this snap is what makes the exact
    // comparison above come true.
    if (std::abs(target - p.x) < 0.01f) {
        strip->SetLocalPosition({target, p.y, p.z});
        return;
    }
    // At a frame of 1/60 s this is a third of the remaining way; from 0.05 s up it is held at 1 so
    // the strip can't overshoot.
    const float f = std::clamp(engine::Time::deltaTime() * 20.0f, 0.0f, 1.0f);
    strip->SetLocalPosition({p.x + (target - p.x) * f, p.y, p.z});
}

} // namespace Tinkra::Scripts::GUI::MenuScene::Grid

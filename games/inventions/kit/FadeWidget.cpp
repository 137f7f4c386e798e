// FadeWidget: the subtree's widgets collected, faded, and the colliders switched with them.
#include "games/inventions/kit/FadeWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

namespace Tinkra::Scripts::Utilities {

namespace {
// Fades a subtree of widgets in and out with coroutines that step alpha once a frame. Start and
// FadeOutRoutine refill the shared widget list through this depth-first walk, and SetAlpha then
// writes one value to the whole list. FadeInRoutine works on the list as it stands.
void CollectWidgetsDepthFirst(engine::GameObject& object, std::vector<engine::Ref<GamesKit::UIWidget>>& out) {
    for (auto& widget : object.GetComponents<GamesKit::UIWidget>()) out.push_back(widget);
    for (const auto& child : object.transform()->childObjects()) CollectWidgetsDepthFirst(*child, out);
}
} // namespace

void FadeWidget::Collect() {
    widgets.clear();
    if (auto go = gameObject()) CollectWidgetsDepthFirst(*go, widgets);
}

void FadeWidget::SetAlpha(float alpha) {
    for (auto& widget : widgets)
        if (widget) widget->SetAlpha(alpha);
}

void FadeWidget::EnableColliders(bool enabled) {
    for (auto& collider : GetComponentsInChildren<engine::BoxCollider>(true)) collider->SetEnabled(enabled);
}

void FadeWidget::Start() {
    Collect();
    SetAlpha(0.5f);
}

void FadeWidget::OnEnable() { StartCoroutine(FadeInRoutine()); }

void FadeWidget::FadeOut() {
    auto go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    StartCoroutine(FadeOutRoutine());
}

engine::Routine FadeWidget::FadeInRoutine() {
    float alpha = 0.0f;
    SetAlpha(alpha);
    EnableColliders(true);
    while (alpha < 1.0f) {
        co_await engine::NextFrame();
        // The cap makes the last step land on exactly 1 and ends the loop: steps of 0.1 s give
        // 0.4, 0.8, then 1.
        alpha = std::min(1.0f, alpha + kFadeInSpeed * engine::Time::deltaTime());
        SetAlpha(alpha);
    }
}

engine::Routine FadeWidget::FadeOutRoutine() {
    EnableColliders(false);
    // Collected afresh so that widgets added since the last collection fade too.
    Collect();
    // The first widget's alpha is the starting point for the whole list; with no widgets the loop
    // is skipped and the object is deactivated at once.
    float alpha = widgets.empty() ? 0.0f : widgets.front()->alpha();
    while (alpha > 0.0f) {
        co_await engine::NextFrame();
        alpha = std::max(0.0f, alpha - kFadeOutSpeed * engine::Time::deltaTime());
        SetAlpha(alpha);
    }
    gameObject()->SetActive(false);
}

} // namespace Tinkra::Scripts::Utilities

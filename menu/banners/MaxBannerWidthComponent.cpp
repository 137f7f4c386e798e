/*
 * Fits a banner to its text and caps the width, using one coroutine per repaint and a run counter
 * that lets only the newest one finish.
 */
#include "menu/banners/MaxBannerWidthComponent.h"

#include "engine/core/TypeOf.h"
#include "engine/ui/RectTransform.h"

namespace PipkinBundle::Menu::Banners {

void MaxBannerWidthComponent::Repaint() {
    const int run = ++m_Run;
    StartCoroutine(Resize(run));
}

engine::Routine MaxBannerWidthComponent::Resize(int run) {
    if (!m_ContentSizeFitter) co_return;
    m_ContentSizeFitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    co_await engine::WaitForEndOfFrame();
    // Two repaints in one frame start runs 1 and 2; m_Run is then 2, so run 1 stops here. The
    // fitter is tested again because it may have gone during the wait.
    if (run != m_Run || !m_ContentSizeFitter) co_return;
    auto rect = m_ContentSizeFitter->rectTransform();
    if (!rect || rect->rect().width <= m_MaxWidth) co_return;
    // The fitter lets go of the width first; left at PreferredSize it would set its own width over
    // the cap.
    m_ContentSizeFitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_MaxWidth);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMaxBannerWidthComponent() { engine::TypeRegistry::Register<MaxBannerWidthComponent>(); }

} // namespace PipkinBundle::Menu::Banners

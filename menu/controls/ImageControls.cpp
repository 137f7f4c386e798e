/*
 * Applies alpha, scale and visibility to pictures that other components own. The two fadeables are
 * the receiving end of Fader: they find their target in Awake if none was set, and SetAlpha writes
 * through to it. The scaler and the on-screen check each have one working method, which Start,
 * Update or OnEnable call according to the component's flags and which other code can call
 * directly.
 */
#include "menu/controls/ImageControls.h"

#include "menu/widget/MenuModuleWidgetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace PipkinBundle::Menu::View::Controls {

void ImageFadeable::Awake() {
    if (!m_Image) m_Image = GetComponentInChildren<engine::Image>(true);
}

void ImageFadeable::SetAlpha(float alpha) {
    if (!m_Image) return;
    // The colour is read back first so that only its alpha changes.
    auto c = m_Image->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    m_Image->SetColor(c);
}

void MenuModuleWidgetFadeable::Awake() {
    if (!m_WidgetController) m_WidgetController = GetComponentInParent<MenuModuleWidgetController>(true);
}

void MenuModuleWidgetFadeable::SetAlpha(float alpha) {
    if (m_WidgetController) m_WidgetController->SetAlpha(alpha);
    // Either renderer may be missing, and one without a material is skipped without stopping the
    // other.
    for (const auto& renderer : {m_Background, m_Foreground}) {
        if (!renderer) continue;
        auto material = renderer->material();
        if (!material) continue;
        auto c = material->color();
        c.a = std::clamp(alpha, 0.0f, 1.0f);
        material->SetColor(c);
        if (material->HasProperty("_Alpha")) material->SetFloat("_Alpha", alpha);
    }
}

void ImageScaler::Awake() {
    if (!m_Image) m_Image = GetComponentInChildren<engine::Image>(true);
}

void ImageScaler::Start() {
    if (m_ScaleOnStart) Rescale();
}

void ImageScaler::Update() {
    if (m_ScaleOnUpdate) Rescale();
}

// Stretches the image over its whole rectangle, then enlarges one axis to restore the picture's
// proportions. It works from a scale of 1 each time, so repeated calls do not add up.
void ImageScaler::Rescale() {
    if (!m_Image) return;
    auto texture = m_Image->mainTexture();
    if (!texture || !m_Image->sprite()) return;
    m_Image->SetPreserveAspect(false);
    auto t = m_Image->transform();
    // Reset before the size checks, so a rectangle or texture without area leaves the image
    // unscaled.
    t->SetLocalScale({1, 1, 1});
    auto rect = m_Image->rectTransform();
    if (!rect) return;
    const float w = rect->rect().width, h = rect->rect().height;
    const float W = static_cast<float>(texture->width()), H = static_cast<float>(texture->height());
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return;
    // The rectangle is narrower in shape than the picture, so x grows: a 100 x 100 rectangle with
    // a 200 x 100 texture gives x = (100 / 100) / (100 / 200) = 2. In the other case a 200 x 100
    // rectangle with a 100 x 100 texture gives y = 2.
    if (w / h <= W / H) t->SetLocalScale({(h / H) / (w / W), 1, 1});
    else t->SetLocalScale({1, (w / W) / (h / H), 1});
}

void EnableOnScreen::Start() {
    if (m_CheckOnStart) UpdateTarget();
}

void EnableOnScreen::OnEnable() {
    if (m_CheckOnEnable) UpdateTarget();
}

void EnableOnScreen::Update() {
    if (m_CheckOnUpdate) UpdateTarget();
}

bool EnableOnScreen::IsOnScreen() const {
    auto camera = m_Camera ? m_Camera : engine::Camera::main();
    if (!camera || !m_Target) return false;
    const auto& r = m_TargetRect;
    // Opposite corners; the default rectangle gives (-0.5, -0.5) and (0.5, 0.5) in the target's
    // space.
    const engine::Vector3 corners[] = {{r.x, r.y, 0}, {r.x + r.width, r.y + r.height, 0}};
    for (const auto& corner : corners) {
        const auto v = camera->WorldToViewportPoint(m_Target->TransformPoint(corner));
        // Viewport coordinates run from 0 to 1, and a corner exactly on the edge still counts as
        // inside.
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return false;
    }
    return true;
}

void EnableOnScreen::UpdateTarget() {
    auto camera = m_Camera ? m_Camera : engine::Camera::main();
    // Tested here as well because IsOnScreen answers false without a camera, which would switch
    // the target off instead of leaving it alone.
    if (!camera || !m_Target) return;
    m_Target->gameObject()->SetActive(IsOnScreen());
}

void ImageFadeable::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_Image); }

void MenuModuleWidgetFadeable::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_WidgetController);
    map.Remap(m_Background);
    map.Remap(m_Foreground);
}

void ImageScaler::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_Image); }

void EnableOnScreen::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Camera);
    map.Remap(m_Target);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterImageControls() {
    engine::TypeRegistry::Register<ImageFadeable>();
    engine::TypeRegistry::Register<MenuModuleWidgetFadeable>();
    engine::TypeRegistry::Register<ImageScaler>();
    engine::TypeRegistry::Register<EnableOnScreen>();
}

} // namespace PipkinBundle::Menu::View::Controls

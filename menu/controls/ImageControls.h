// Small controls of the menu's pictures:
// - ImageFadeable: a UI image as a fadeable (its colour kept, its alpha set).
// - MenuModuleWidgetFadeable: a play widget as a fadeable (the controller's alpha, and the alpha of
//   its background and foreground renderers' materials).
// - ImageScaler: scales a UI image so its picture covers its rectangle without distortion, the
//   overflow in one direction.
// - EnableOnScreen: keeps an object active only while its rectangle lies wholly on screen.
#pragma once

#include "menu/Export.h"

#include "menu/controls/Fader.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace PipkinBundle::Menu::View {
class MenuModuleWidgetController;
}

namespace PipkinBundle::Menu::View::Controls {

class MENU_API ImageFadeable : public engine::Component, public IFadeable {
public:
    engine::Ref<engine::Image> m_Image; // the first image of the object and its children when empty
    void Awake() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void SetAlpha(float alpha) override;
};

class MENU_API MenuModuleWidgetFadeable : public engine::Component, public IFadeable {
public:
    engine::Ref<MenuModuleWidgetController> m_WidgetController; // on this object or the nearest parent
    engine::Ref<engine::MeshRenderer> m_Background;
    engine::Ref<engine::MeshRenderer> m_Foreground;
    void Awake() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Colours take the alpha clamped to 0..1; a material's "_Alpha" takes it as it is.
    void SetAlpha(float alpha) override;
};

class MENU_API ImageScaler : public engine::Component {
public:
    engine::Ref<engine::Image> m_Image;
    bool m_ScaleOnStart = true;
    bool m_ScaleOnUpdate = false;
    void Awake() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void Rescale();
};

class MENU_API EnableOnScreen : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera; // the main camera when empty
    engine::Ref<engine::Transform> m_Target;
    engine::Rect m_TargetRect{-0.5f, -0.5f, 1, 1}; // in the target's local x-y plane
    bool m_CheckOnStart = true;
    bool m_CheckOnEnable = false;
    bool m_CheckOnUpdate = false;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Both corners of the rectangle inside the viewport.
    bool IsOnScreen() const;
    void UpdateTarget();
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace PipkinBundle::Menu::View::Controls

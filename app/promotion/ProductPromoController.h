// The promotion slot of the title and the parts of a promotion scene:
//   ProductPromoController      walks the promotions in their order, runs each one's rules as a
//                               routine and shows the button of the first allowed one; with the
//                               host's switch off (or no settings) it hides without judging any
//                               rule, and a rule that fails hides the slot. A tap on the button
//                               reports the click and hands the promotion's scene to the host.
//   ProductPromoButton          the button: it slides the slot's content from its start to its
//                               end position (200,0 to 0,0 in half a second) and taps open.
//   ProductPromoSceneController a promotion scene: times the stay, tells its pages' listeners
//                               when it comes and goes, and its back button, or the back key
//                               while no screen of the shell is over the page, reports the time
//                               spent and fades back to the scene it came from.
// The slot's content is moved in the units of its container (the title scales it to pixels).
#pragma once

#include "app/Export.h"

#include "app/promotion/ProductPromoDefinition.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"

#include <functional>

namespace engine {
class Camera;
}

namespace VumoProductPromo {

namespace ProductPromoAnalytics {
inline constexpr const char* Event_ProductPromoIconImpression = "Product Promo Icon Impression";
inline constexpr const char* Event_ProductPromoIconClick = "Product Promo Icon Click";
inline constexpr const char* Event_ProductPromoResults = "Product Promo Results";
inline constexpr const char* Event_ProductPromoTimeSpent = "Product Promo Time Spent";
} // namespace ProductPromoAnalytics

class IProductPromoButton {
public:
    virtual ~IProductPromoButton() = default;
    virtual engine::Ref<engine::GameObject> ButtonObject() = 0;
    engine::Action OpenAction;
    virtual engine::Routine Show(bool isAnimated, engine::Ref<engine::Transform> animated) = 0;
};

class APP_API ProductPromoButton : public engine::Component,
                                   public IProductPromoButton,
                                   public VumoTouch::ITouchAreaObserver {
public:
    float m_AnimationDuration = 0.5f;
    float m_AnimationDelay = 0.0f;
    engine::Vector2 m_Start{200, 0};
    engine::Vector2 m_End{0, 0};
    // Eases out: fast at first, settling on the end.
    std::function<float(float)> m_AnimationCurve = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); };

    engine::Ref<engine::GameObject> ButtonObject() override { return gameObject(); }
    engine::Routine Show(bool isAnimated, engine::Ref<engine::Transform> animated) override;
    virtual void DispatchOpenAction();

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {
        DispatchOpenAction();
    }
};

class APP_API ProductPromoController : public engine::Component {
public:
    engine::Ref<engine::Transform> m_ContentContainer;
    // The camera the button's touch area reads touches through.
    engine::Ref<engine::Camera> m_Camera;
    std::function<bool()> IsEnabledFunc;
    std::function<void(const VumoCore::Scenes::SceneReference&)> OpenAction;
    std::shared_ptr<IProductPromoDefinition> CurrentProductPromoDefinition;
    engine::Ref<engine::GameObject> CurrentProductPromoButton;

    void Show(bool isAnimated, bool triggerImpression);
    void Hide();
    // Whether the shown promotion keeps its button inside the screen's safe area (true without one).
    bool UsesSafeArea() const {
        return !CurrentProductPromoDefinition || CurrentProductPromoDefinition->UseCanvasSafeArea();
    }
    void RemovePromoProductButton();
    void DispatchOpenAction();
    // The button made from a promotion's art under the container.
    virtual engine::Ref<engine::GameObject> CreateButton(IProductPromoDefinition& definition);

private:
    engine::Routine SelectAsync(bool isAnimated, bool triggerImpression);
};

class APP_API ProductPromoSceneController : public VumoNavigation::SceneController {
public:
    std::string m_Context;
    // The back button's object (its touch area); a tap runs BackAction.
    engine::Ref<engine::GameObject> m_BackButton;

    // Both also tell every listener below the controller (IProductPromoSceneControllerListener).
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneWillTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                  const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void BackAction();
    void TrackTimeSpent();
    // The back key (Escape on the desktop) goes back as the back button does.
    void Update() override;
};

} // namespace VumoProductPromo

// RootViewController: the persistent root of every shell screen: the canvas whose root the
// views are placed under, the camera that draws them and the background view behind them. It
// is made once, from the built-in template "VumoStore/RootViewController", and reports the back
// key (Escape) and the app's pauses. Its camera and background are active only while a view is
// open: the coordinator runner makes it appear before the first view and disappear after the last.
#pragma once

#include "screens/Export.h"

#include "screens/core/View.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace VumoStore {

// The full-screen backdrop behind all views, under the root: the root makes it appear before the
// first view and disappear after the last, with its image shown only for full-screen views. The
// one the root's template holds is BackgroundView (views/AnimatedView.h), which fades.
class SCREENS_API AbstractBackgroundView : public View {
public:
    virtual void ShowBackgroundGraphic() = 0;
    virtual void HideBackgroundGraphic() = 0;
};

class SCREENS_API IRootViewController {
public:
    virtual ~IRootViewController() = default;
    virtual engine::Event<bool>& OnApplicationPauseAction() = 0;
    virtual engine::Event<>& OnBackButtonPressedAction() = 0;
    virtual engine::Ref<engine::GameObject> RootObject() const = 0;
    virtual engine::Ref<engine::Transform> CanvasRoot() const = 0;
    virtual engine::Routine Appear(bool animated, bool showBackground) = 0;
    virtual engine::Routine Disappear(bool animated) = 0;
    // Puts the backdrop right under the front view, so that it dims every view below that one
    // too, shown as the front view asks (IsFullscreen).
    virtual void PlaceBackdropUnder(const engine::Ref<View>& view) {}
};

class SCREENS_API RootViewController : public engine::Component, public IRootViewController, public ITemplateFields {
public:
    static constexpr const char* ResourcePath = "VumoStore/RootViewController";

    // A copy of the built-in template, named "VumoStore - RootViewController" and kept across
    // scene loads; null (with an error) when the template is missing.
    static engine::Ref<RootViewController> CreateInstance();

    RootViewController() = default;
    RootViewController(const RootViewController& other);

    engine::Event<bool>& OnApplicationPauseAction() override { return m_OnApplicationPauseAction; }
    engine::Event<>& OnBackButtonPressedAction() override { return m_OnBackButtonPressedAction; }
    engine::Ref<engine::GameObject> RootObject() const override { return gameObject(); }
    engine::Ref<engine::Transform> CanvasRoot() const override { return m_CanvasRoot; }
    void SetCanvasRoot(engine::Ref<engine::Transform> root) { m_CanvasRoot = std::move(root); }
    // The authored camera, else the first camera among the children (inactive too), looked up once.
    engine::Ref<engine::Camera> Camera();
    void SetCamera(engine::Ref<engine::Camera> camera) { m_Camera = std::move(camera); }
    engine::Ref<AbstractBackgroundView> Background() const;

    engine::Routine Appear(bool animated, bool showBackground) override;
    engine::Routine Disappear(bool animated) override;
    // The backdrop moves among the views under the canvas root, just before the front one.
    void PlaceBackdropUnder(const engine::Ref<View>& view) override;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_CanvasRoot and m_Camera, as node paths.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    static engine::Routine AppearRoutine(engine::Ref<RootViewController> self, bool animated, bool showBackground);
    static engine::Routine DisappearRoutine(engine::Ref<RootViewController> self, bool animated);

    engine::Ref<engine::Transform> m_CanvasRoot;
    engine::Ref<engine::Camera> m_Camera;
    bool m_CameraLooked = false;
    engine::Event<bool> m_OnApplicationPauseAction;
    engine::Event<> m_OnBackButtonPressedAction;
};

} // namespace VumoStore

/*
 * Builds the root object from its template, switches its camera and backdrop on and off, and
 * forwards the Escape key and app pauses as events. Template fields and clone remapping supply the
 * canvas root and camera that other methods use, while the backdrop is looked up among the
 * children at each use. Appear and Disappear hand a reference to the root to static coroutines
 * that do the work.
 */
#include "screens/core/RootViewController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "screens/core/ViewTemplate.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterRootViewController() { ViewTemplate::RegisterComponent<RootViewController>(); }

// The lookup flag and both events keep their defaults, so a copy searches for a camera afresh and
// starts without the original's listeners.
RootViewController::RootViewController(const RootViewController& other)
    : engine::Component(other), m_CanvasRoot(other.m_CanvasRoot), m_Camera(other.m_Camera) {}

// The copied references still name the original's objects until the map redirects them to their
// clones.
void RootViewController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_CanvasRoot);
    map.Remap(m_Camera);
}

void RootViewController::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    if (auto root = references.Component<engine::Transform>(fields, "m_CanvasRoot")) m_CanvasRoot = root;
    if (auto camera = references.Component<engine::Camera>(fields, "m_Camera")) m_Camera = camera;
}

engine::Ref<RootViewController> RootViewController::CreateInstance() {
    auto original = engine::Resources::Load<engine::GameObject>(ResourcePath);
    if (!original) {
        engine::Debug::LogError(std::string("[RootViewController] Could not load the template ") + ResourcePath);
        return nullptr;
    }
    auto copy = engine::Object::Instantiate(original);
    if (!copy) return nullptr;
    copy->SetName("VumoStore - RootViewController");
    engine::Object::DontDestroyOnLoad(copy);
    return copy->GetComponent<RootViewController>();
}

engine::Ref<engine::Camera> RootViewController::Camera() {
    if (!m_Camera && !m_CameraLooked) {
        // Set before the search, so a root without a camera is searched just once.
        m_CameraLooked = true;
        m_Camera = GetComponentInChildren<engine::Camera>(true);
    }
    return m_Camera;
}

engine::Ref<AbstractBackgroundView> RootViewController::Background() const {
    return GetComponentInChildren<AbstractBackgroundView>(true);
}

void RootViewController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) m_OnBackButtonPressedAction.Invoke();
}

void RootViewController::OnApplicationPause(bool paused) { m_OnApplicationPauseAction.Invoke(paused); }

engine::Routine RootViewController::Appear(bool animated, bool showBackground) {
    return AppearRoutine(SelfRef<RootViewController>(), animated, showBackground);
}

engine::Routine RootViewController::Disappear(bool animated) {
    return DisappearRoutine(SelfRef<RootViewController>(), animated);
}

void RootViewController::PlaceBackdropUnder(const engine::Ref<View>& view) {
    auto background = Background();
    if (!background || !view || !m_CanvasRoot || view->transform()->parent() != m_CanvasRoot) return;
    auto backdrop = background->transform();
    if (backdrop->parent() != m_CanvasRoot) backdrop->SetParent(m_CanvasRoot, false);
    // Read after any reparenting, which changes the sibling order.
    const int front = view->transform()->GetSiblingIndex(), at = backdrop->GetSiblingIndex();
    // Taking the backdrop out from below shifts the view down by one. With backdrop 0 and view 3,
    // target 2 leaves the view at 3; with backdrop 5 and view 3, target 3 pushes the view to 4.
    backdrop->SetSiblingIndex(at < front ? front - 1 : front);
    if (view->IsFullscreen()) background->ShowBackgroundGraphic();
    else background->HideBackgroundGraphic();
}

engine::Routine RootViewController::AppearRoutine(engine::Ref<RootViewController> self, bool animated,
                                                  bool showBackground) {
    if (auto camera = self->Camera()) camera->gameObject()->SetActive(true);
    auto background = self->Background();
    if (!background) co_return;
    if (showBackground) background->ShowBackgroundGraphic();
    else background->HideBackgroundGraphic();
    // A backdrop that is already active only has its graphic updated; its appearance is not
    // replayed.
    if (background->gameObject()->activeSelf()) co_return;
    background->gameObject()->SetActive(true);
    // Hiding without animation first gives Appear a hidden state to start from.
    co_await background->Disappear(false);
    co_await background->Appear(animated);
}

engine::Routine RootViewController::DisappearRoutine(engine::Ref<RootViewController> self, bool animated) {
    auto background = self->Background();
    if (background && background->gameObject()->activeSelf()) {
        // Awaited before deactivation, with the camera switched off last, so the backdrop can
        // still be drawn while it disappears.
        co_await background->Disappear(animated);
        background->HideBackgroundGraphic();
        background->gameObject()->SetActive(false);
    }
    if (auto camera = self->Camera()) camera->gameObject()->SetActive(false);
}

} // namespace VumoStore

// The navigation demo's controller: the button's looks and the navigation a tap starts.
#include "app/startup/NavigationDemoController.h"

#include "framework/presentation/Navigation/CircleWipeTransition.h"
#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "platform/Activity.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "framework/core/Scenes/SceneMap.h"

namespace PipkinApp {

using engine::Ref;
using VumoTouch::TouchPtr;

// The defaulted copy constructor copies these references as they stand, so after a clone they
// still name the source's objects until they are remapped here. A new scene reference in the class
// needs its own line in this method.
void NavigationDemoController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(Camera);
    map.Remap(Button);
    map.Remap(ButtonVisual);
    map.Remap(ButtonRenderer);
}

// An observer already on the button is reused and its delegates are replaced, otherwise one is
// added. Without a button nothing is hooked up, but Update still serves the back key.
void NavigationDemoController::Start() {
    if (!Button) return;
    auto observer = Button->GetComponent<VumoTouch::TouchAreaObserver>();
    if (!observer) observer = Button->gameObjectPtr()->AddComponent<VumoTouch::TouchAreaObserver>();
    observer->TouchDownDelegate = [this](Ref<VumoTouch::TouchArea>, TouchPtr) { SetPressed(true); };
    observer->TouchExitDelegate = [this](Ref<VumoTouch::TouchArea>, TouchPtr) { SetPressed(false); };
    observer->TouchCancelledDelegate = [this](Ref<VumoTouch::TouchArea>, TouchPtr) { SetPressed(false); };
    observer->TouchUpDelegate = [this](Ref<VumoTouch::TouchArea> area, TouchPtr touch) {
        SetPressed(false);
        // Released on the button: go. The navigation starts after the dispatch, outside the
        // dispatcher's callbacks, since it switches the dispatcher off.
        if (area && area->HitTest(touch)) m_NavigatePending = true;
    };
}

// Keeps the flag and the button's look in step; the visual and the renderer are each optional.
// Pressed gives a scale of 0.9 in x and y and a grey of 0.82, released gives 1.0 for both, and the
// z scale stays 1.
void NavigationDemoController::SetPressed(bool pressed) {
    m_Pressed = pressed;
    if (ButtonVisual) {
        float s = pressed ? 0.9f : 1.0f;
        ButtonVisual->SetLocalScale({s, s, 1.0f});
    }
    if (ButtonRenderer) {
        engine::MaterialPropertyBlock block;
        float shade = pressed ? 0.82f : 1.0f;
        block.SetColor("_Color", engine::Color(shade, shade, shade, 1.0f));
        ButtonRenderer->SetPropertyBlock(block);
    }
}

// A call that repeats the current state returns at once, so the list of paused areas changes only
// on a real switch.
void NavigationDemoController::SetIsPaused(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    if (paused) {
        SetPressed(false);
        // A tap waiting for the next Update is dropped too; kept, it would navigate in the first
        // Update after the resume.
        m_NavigatePending = false;
        // Every touch area of the scene that takes touches now (the button, the photo button).
        for (auto& area : GetComponentsInChildren<VumoTouch::TouchArea>(false))
            if (area->enabled()) {
                // Only areas switched off here are remembered, so one that was already off stays
                // off after the resume: of three areas with one off, two are recorded and two come
                // back.
                area->SetEnabled(false);
                m_PausedAreas.push_back(area);
            }
    } else {
        // An area may be gone by the time the pause ends, hence the null check. Clearing the list
        // lets the next pause start from nothing.
        for (auto& area : m_PausedAreas)
            if (area) area->SetEnabled(true);
        m_PausedAreas.clear();
    }
}

void NavigationDemoController::Update() {
    if (m_Paused) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
    if (!m_NavigatePending) return;
    // Cleared before navigating, so a refused navigation is dropped and not tried again each
    // frame.
    m_NavigatePending = false;
    Navigate(TargetScene);
}

void NavigationDemoController::Back() {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    // The check stands before both branches: while the navigator is busy, the back key doesn't
    // send the app to the background either.
    if (!navigator || !navigator->IsReady()) return;
    if (!BackScene.empty()) {
        Navigate(BackScene);
    } else if (auto activity = platform::Activity::currentActivity()) {
        activity->MoveTaskToBack();
    }
}

// Builds both transitions for the scene's kind and hands them to the navigator. A busy or missing
// navigator ends the call before any transition is created.
void NavigationDemoController::Navigate(const std::string& scene) {
    auto navigator = VumoNavigation::SceneNavigator::Instance();
    if (!navigator || !navigator->IsReady()) return;
    auto target = VumoCore::Scenes::SceneMap::GetSceneReference(scene);
    Ref<VumoNavigation::SceneTransition> out, in;
    if (Transition == TransitionKind::Fade) {
        out = VumoNavigation::FadeTransition::Create();
        in = VumoNavigation::FadeTransition::Create();
    } else {
        auto closing = VumoNavigation::CircleWipeTransition::Create();
        auto opening = VumoNavigation::CircleWipeTransition::Create();
        if (Camera && Button) {
            // Both wipes get the same point, this scene's button, so the circle opens in the next
            // scene where it closed in this one. Without a camera or button they keep their own
            // focus.
            engine::Vector3 v = Camera->WorldToViewportPoint(Button->transform()->position());
            if (closing) closing->SetFocus({v.x, v.y});
            if (opening) opening->SetFocus({v.x, v.y});
        }
        out = closing;
        in = opening;
    }
    // Asked before the dispatcher is switched off: a refused navigation brings no
    // OnSceneDidTransitionIn, the one place in this class that switches touches on again.
    if (!navigator->CanNavigateToScene(target)) {
        navigator->NavigateToScene(target, out, in, nullptr, true, false); // refuses, cleaning up
        return;
    }
    if (auto dispatcher = VumoTouch::TouchDispatcher::Instance()) dispatcher->SetEnabled(false);
    navigator->NavigateToScene(target, out, in, nullptr, true, false);
}

void NavigationDemoController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>&,
                                                      const Ref<VumoNavigation::SceneTransition>&) {
    // The scene is shown: touches may come again.
    if (auto dispatcher = VumoTouch::TouchDispatcher::Instance()) dispatcher->SetEnabled(true);
}

} // namespace PipkinApp

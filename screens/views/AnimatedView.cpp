/*
 * Chooses how a view comes and goes: AnimatedView hands the work to the transition component on
 * its object, while BackgroundView always fades through TransitionUtil and looks for no such
 * component.
 */
#include "screens/views/AnimatedView.h"

#include "screens/views/SimpleViewTransitionAnimation.h"
#include "screens/views/TransitionUtil.h"

#include "engine/core/TypeOf.h"
#include "engine/ui/Image.h"
#include "screens/core/ViewTemplate.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterAnimatedView() {
    ViewTemplate::RegisterComponent<AnimatedView>();
    ViewTemplate::RegisterComponent<BackgroundView>();
}

namespace {

// Gives callers a routine to wait on even when a view has no transition; the animated flag then
// makes no difference.
engine::Routine WaitOneFrame() { co_await engine::NextFrame(); }
} // namespace

engine::Ref<IViewTransitionAnimation> AnimatedView::ViewTransitionAnimation() {
    return GetComponent<IViewTransitionAnimation>();
}

engine::Routine AnimatedView::Appear(bool animated) {
    if (auto transition = ViewTransitionAnimation()) return transition->TransitionIn(Self(), animated);
    return WaitOneFrame();
}

engine::Routine AnimatedView::Disappear(bool animated) {
    if (auto transition = ViewTransitionAnimation()) return transition->TransitionOut(Self(), animated);
    return WaitOneFrame();
}

engine::Routine BackgroundView::Appear(bool animated) { return TransitionUtil::FadeIn(Self(), animated); }

engine::Routine BackgroundView::Disappear(bool animated) { return TransitionUtil::FadeOut(Self(), animated); }

// Switches only the image component, so the object stays active; without an image nothing happens.
void BackgroundView::ShowBackgroundGraphic() {
    if (auto image = GetComponent<engine::Image>()) image->SetEnabled(true);
}

void BackgroundView::HideBackgroundGraphic() {
    if (auto image = GetComponent<engine::Image>()) image->SetEnabled(false);
}

} // namespace VumoStore

/*
 * Fans a view's life-cycle hooks out to optional handlers: each override tests its own slot and,
 * when it is filled, passes the arguments on unchanged before it returns. The hooks share no state
 * and enforce no order among themselves, so sequence and timing are entirely the caller's.
 * RegisterViewListener makes the component type known to ViewTemplate.
 */
#include "screens/core/ViewListener.h"

#include "engine/core/TypeOf.h"
#include "screens/core/ViewTemplate.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterViewListener() { ViewTemplate::RegisterComponent<ViewListener>(); }

void ViewListener::OnViewWillAppear(const engine::Ref<View>& view, bool isAnimated) {
    if (ViewWillAppearImpl) ViewWillAppearImpl(view, isAnimated);
}
void ViewListener::OnViewDidAppear(const engine::Ref<View>& view, bool isAnimated) {
    if (ViewDidAppearImpl) ViewDidAppearImpl(view, isAnimated);
}
void ViewListener::OnViewWillDisappear(const engine::Ref<View>& view, bool isAnimated) {
    if (ViewWillDisappearImpl) ViewWillDisappearImpl(view, isAnimated);
}
void ViewListener::OnViewDidDisappear(const engine::Ref<View>& view, bool isAnimated) {
    if (ViewDidDisappearImpl) ViewDidDisappearImpl(view, isAnimated);
}
void ViewListener::OnViewRepaint(const engine::Ref<View>& view) {
    if (ViewRepaintImpl) ViewRepaintImpl(view);
}
void ViewListener::OnInitializeDummyValues(const engine::Ref<View>& view) {
    if (InitializeDummyValuesImpl) InitializeDummyValuesImpl(view);
}
void ViewListener::OnShowPage(const engine::Ref<View>& view, int pageIndex) {
    if (ShowPageImpl) ShowPageImpl(view, pageIndex);
}
// Without a handler the count is 0, so a caller gets a usable number either way.
int ViewListener::GetNumberOfPages() { return GetNumberOfPagesImpl ? GetNumberOfPagesImpl() : 0; }

} // namespace VumoStore

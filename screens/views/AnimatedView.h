// AnimatedView and BackgroundView. An animated view appears and disappears by the transition
// component on its object (a view without one takes exactly one frame each way). The background
// view is the full-screen backdrop behind all views, under the root view controller: it fades in
// and out, and the root shows its image only for full-screen views.
#pragma once

#include "screens/Export.h"

#include "screens/core/RootViewController.h"
#include "screens/core/View.h"

namespace VumoStore {

class IViewTransitionAnimation;

class SCREENS_API AnimatedView : public View {
public:
    engine::Routine Appear(bool animated) override;
    engine::Routine Disappear(bool animated) override;

protected:
    engine::Ref<IViewTransitionAnimation> ViewTransitionAnimation();
};

class BackgroundView : public AbstractBackgroundView {
public:
    engine::Routine Appear(bool animated) override;
    engine::Routine Disappear(bool animated) override;
    void ShowBackgroundGraphic() override;
    void HideBackgroundGraphic() override;
};

} // namespace VumoStore

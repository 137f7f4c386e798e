// ViewListener: a component that forwards a view's hooks to settable handlers, so other
// components of the view (localized texts, text fitters) can react to them. A handler left
// unset does nothing; one slot holds one handler, so the last component that sets it wins.
#pragma once

#include "screens/Export.h"

#include "screens/core/IViewListener.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoStore {

class SCREENS_API ViewListener : public engine::Component, public IViewListener {
public:
    engine::ActionT<const engine::Ref<View>&, bool> ViewWillAppearImpl;
    engine::ActionT<const engine::Ref<View>&, bool> ViewDidAppearImpl;
    engine::ActionT<const engine::Ref<View>&, bool> ViewWillDisappearImpl;
    engine::ActionT<const engine::Ref<View>&, bool> ViewDidDisappearImpl;
    engine::ActionT<const engine::Ref<View>&> ViewRepaintImpl;
    engine::ActionT<const engine::Ref<View>&> InitializeDummyValuesImpl;
    engine::ActionT<const engine::Ref<View>&, int> ShowPageImpl;
    engine::Func<int> GetNumberOfPagesImpl;

    void OnViewWillAppear(const engine::Ref<View>& view, bool isAnimated) override;
    void OnViewDidAppear(const engine::Ref<View>& view, bool isAnimated) override;
    void OnViewWillDisappear(const engine::Ref<View>& view, bool isAnimated) override;
    void OnViewDidDisappear(const engine::Ref<View>& view, bool isAnimated) override;
    void OnViewRepaint(const engine::Ref<View>& view) override;
    void OnInitializeDummyValues(const engine::Ref<View>& view) override;
    void OnShowPage(const engine::Ref<View>& view, int pageIndex) override;
    int GetNumberOfPages() override;
};

} // namespace VumoStore

// Test support for the dialogs and indicators: the real root view controller, runner and
// factory, views opened from their real templates through the runner, and taps at a widget's
// centre on the 1136 x 640 test screen.
#pragma once

#include "ScreensTestSupport.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace screens_test {

class ViewsFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::EventSystem::current();
        root = VumoStore::RootViewController::CreateInstance();
        ASSERT_TRUE(root);
        runner = VumoStore::CoordinatorRunner::Create(root);
        factory = std::make_unique<VumoStore::StoreFactory>(root->CanvasRoot());
    }
    // Opens a view of type T from the template the views table names, and waits until the runner
    // is done with it; `setup` runs when it has loaded (flows set actions there).
    template <class T>
    engine::Ref<T> Open(std::function<void(const engine::Ref<T>&)> setup = nullptr, bool animated = true) {
        auto loader = factory->CreateViewLoader<T>();
        if (setup) loader->OnViewDidLoadAction = [setup](const engine::Ref<T>& v) { setup(v); };
        runner->OpenView(loader, animated, false);
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
        engine::Canvas::ForceUpdateCanvases();
        return loader->View();
    }
    // The screen point at the centre of a widget.
    static engine::Vector2 Centre(const engine::Ref<engine::Component>& c) {
        auto rect = c->transform().As<engine::RectTransform>();
        auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(engine::Vector2 p) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, p);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, p);
        Frames(1);
    }

    engine::Ref<VumoStore::RootViewController> root;
    std::shared_ptr<VumoStore::CoordinatorRunner> runner;
    std::unique_ptr<VumoStore::StoreFactory> factory;
};

} // namespace screens_test

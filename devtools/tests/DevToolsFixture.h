// A clean engine with a fresh overlay for each test; the overlay and the bug reporter are
// ended before the engine is reset, so nothing of one test's overlay reaches the next.
#pragma once

#include "devtools/BugReporter.h"
#include "devtools/DevUI.h"

#include "framework/presentation/Touch/TouchObservers.h"

#include "engine/testing/EngineFixture.h"

namespace devtools_testing {

// Stands for the app beneath a developer window: takes every touch offered and counts them.
struct TouchRecorder : VumoTouch::ISingleTouchObserver {
    int began = 0;
    bool OnTouchBegan(const VumoTouch::TouchPtr&) override {
        ++began;
        return true;
    }
    void OnTouchMoved(const VumoTouch::TouchPtr&) override {}
    void OnTouchEnded(const VumoTouch::TouchPtr&) override {}
    void OnTouchCancelled(const VumoTouch::TouchPtr&) override {}
};

class DevToolsFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Debug::SetPrintEnabled(false);
    }
    void TearDown() override {
        VumoDebug::DevUI::Destroy();
        VumoDebug::BugReporter::Destroy();
        VumoDebug::BugReporter::SetServiceBaseUrl("");
        VumoDebug::BugReporter::SetTimeoutSeconds(VumoDebug::BugReporter::kDefaultTimeoutSeconds);
        engine::Debug::SetPrintEnabled(true);
        EngineFixture::TearDown();
    }
    VumoDebug::DevUI& Overlay() { return VumoDebug::DevUI::Create(); }

    std::vector<std::string> ConsoleTexts() {
        std::vector<std::string> texts;
        for (const auto& m : VumoDebug::DevUI::Instance()->ConsoleMessagesCopy()) texts.push_back(m.Message);
        return texts;
    }
};

} // namespace devtools_testing

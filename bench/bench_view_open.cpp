// Opening a dialog through the coordinator runner, the way a flow opens one: the template
// loaded by GUID from the built-in resources, copied under the root canvas, laid out, its texts
// localized and shaped, until the first frame that draws it (headless GL, not animated). Frames
// are stepped back to back, so the figure is the work of an open, not the frames' pacing. Each
// open is closed again before the next; the first one (which also reads and builds the template)
// is reported on its own.
// Needs engine, framework (localization, resources), screens. Prints view_open_ms=<median> last.
#include "engine/testing/LinkedLibraries.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace VumoStore;

namespace {

class BenchFacade final : public StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

void Frame() {
    engine::Window::main()->PumpEvents();
    engine::Clock::Advance(1.0 / 60.0);
    engine::Engine::Frame(1.0 / 60.0);
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WindowSettings settings;
    settings.headless = true;
    std::string error;
    if (!engine::Window::Create(settings, &error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    engine::Clock::SetManual(true);
    engine::Debug::SetPrintLevel(engine::LogType::Error);
    engine::SceneManager::CreateScene("Bench");
    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>()->SetOrthographic(true);
    engine::Engine::Startup("");
    VumoLocalization::LocalizationUtil::Initialize();
    engine::EventSystem::current();
    auto facade = StoreFacadeBase::Create<BenchFacade>();
    auto runner = std::dynamic_pointer_cast<CoordinatorRunner>(facade->Runner());
    auto factory = StoreServices::Get<IStoreFactory>();
    for (int i = 0; i < 5; ++i) Frame();

    using clock = std::chrono::steady_clock;
    std::vector<double> ms;
    std::vector<int> frames;
    for (int i = 0; i < 41; ++i) {
        auto loader = factory->CreateViewLoader<ErrorNoInternetRetryView>();
        auto drawnBefore = engine::RenderStats::Get().framesDrawn;
        auto start = clock::now();
        runner->OpenView(loader, false, false);
        // Until a frame has drawn the view (it is shown in the updates of a frame and drawn at
        // that frame's end).
        bool drawnWithView = false;
        int f = 0;
        for (; f < 600 && !drawnWithView; ++f) {
            drawnBefore = engine::RenderStats::Get().framesDrawn;
            Frame();
            drawnWithView = loader->View() && loader->View()->gameObject()->activeInHierarchy() &&
                            engine::RenderStats::Get().framesDrawn > drawnBefore;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - start).count());
        frames.push_back(f);
        if (!drawnWithView) {
            std::fprintf(stderr, "the dialog was never drawn\n");
            return 1;
        }
        runner->CloseIfNotBusy();
        for (int f = 0; f < 600 && runner->IsBusyOrOpen(); ++f) Frame();
        Frame();
    }
    std::printf("view_open_first_ms=%.3f\n", ms.front());
    std::vector<double> warm(ms.begin() + 1, ms.end());
    std::sort(warm.begin(), warm.end());
    std::sort(frames.begin(), frames.end());
    std::printf("opens=%zu min_ms=%.3f max_ms=%.3f frames_per_open=%d\n", warm.size(), warm.front(), warm.back(),
                frames[frames.size() / 2]);
    std::printf("view_open_ms=%.3f\n", warm[warm.size() / 2]);
    engine::Engine::Quit();
    engine::Window::Destroy();
    return 0;
}

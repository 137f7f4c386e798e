// The home menu with all nine games, built from the package the way the app shows it, in a
// headless 1280 x 720 window. First the icon row scrolls without pause (its speed set again every
// frame) for 600 frames; then the menu is left still for 300 frames. The figure is the processor
// time of the main thread per frame (the engine's and the menu's own work; the software
// rasterizer draws on threads of its own and is not counted). The still phase also reports how
// many frames it drew, which should be none once the row has come to rest.
// Needs engine, framework, hosting, app, menu. Prints menu_cpu_ms_per_frame=<median> last.
#include "app/startup/AppStartup.h"
#include "menu/scene/MenuScene.h"
#include "menu/view/MenuView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void Frame() {
    engine::Window::main()->PumpEvents();
    engine::Clock::Advance(1.0 / 60.0);
    engine::Engine::Frame(1.0 / 60.0);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WindowSettings settings;
    settings.headless = true;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    if (!engine::Window::Create(settings, &error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    engine::Clock::SetManual(true);
    engine::Debug::SetPrintLevel(engine::LogType::Error);
    PipkinApp::AppStartup::Register({});
    engine::Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
    for (int i = 0; i < 30; ++i) Frame();
    auto views = engine::Object::FindObjectsOfType<PipkinBundle::Menu::View::MenuView>();
    if (views.empty() || !views.front()->m_IconBarScroller || views.front()->Options().size() != 9) {
        std::fprintf(stderr, "the menu did not come up with its nine games\n");
        return 1;
    }
    auto scroller = views.front()->m_IconBarScroller;

    std::vector<double> scrolling;
    for (int i = 0; i < 600; ++i) {
        scroller->ScrollVelocity = 6.0f;
        const double t0 = ThreadCpuMs();
        Frame();
        scrolling.push_back(ThreadCpuMs() - t0);
    }
    scroller->ScrollVelocity = 0;
    for (int i = 0; i < 120; ++i) Frame(); // to rest
    std::vector<double> still;
    const long long drawnBefore = engine::RenderStats::Get().framesDrawn;
    for (int i = 0; i < 300; ++i) {
        const double t0 = ThreadCpuMs();
        Frame();
        still.push_back(ThreadCpuMs() - t0);
    }
    const long long drawnStill = engine::RenderStats::Get().framesDrawn - drawnBefore;
    std::printf("still_cpu_ms_per_frame=%.4f still_frames_drawn=%lld of 300\n", Median(still), drawnStill);
    std::printf("menu_cpu_ms_per_frame=%.4f\n", Median(scrolling));
    return 0;
}

// The home menu with all nine games, built from the package the way the app shows it, in a
// headless 1280 x 720 window. First the icon row scrolls without pause (its speed set again every
// frame) for 600 frames; then the menu is left still for 300 frames. The figure is the engine's and
// the menu's own processor time per frame on the main thread: the thread's whole time less what it
// spends inside the GL calls that do a GPU's work (the software rasterizer shades vertices and
// sets up triangles on the thread that draws; its filling threads are not counted either). The
// thread's whole time and the drawing part are printed beside it, with what the frames drew. The
// still phase also reports how many frames it drew, which should be none once the row has come to
// rest.
// Needs engine, framework, hosting, app, menu. Prints menu_cpu_ms_per_frame=<median> last.
#include "engine/testing/LinkedLibraries.h"

#include "GlDrawingTime.h"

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
#include <vector>

namespace {

using bench::GlDrawingMs;
using bench::ThreadCpuMs;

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
    PipkinRegisterLinkedLibraries();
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

    bench::InstallGlDrawingTime();

    std::vector<double> scrolling, whole, drawing, draws, vertices, cameras, pixels;
    const auto& stats = engine::RenderStats::Get();
    const unsigned long long partialBefore = stats.framesPartial;
    for (int i = 0; i < 600; ++i) {
        scroller->ScrollVelocity = 6.0f;
        const double t0 = ThreadCpuMs(), gl0 = GlDrawingMs();
        Frame();
        const double ms = ThreadCpuMs() - t0, gl = GlDrawingMs() - gl0;
        scrolling.push_back(ms - gl);
        whole.push_back(ms);
        drawing.push_back(gl);
        draws.push_back(stats.drawCalls);
        vertices.push_back(stats.vertices);
        cameras.push_back(stats.cameras);
        pixels.push_back(static_cast<double>(stats.pixelsRedrawn));
    }
    std::printf("scrolling: main_thread_cpu_ms_per_frame=%.4f gl_drawing_cpu_ms_per_frame=%.4f\n", Median(whole),
                Median(drawing));
    std::printf("scrolling: draw_calls=%.0f vertices=%.0f camera_renders=%.0f pixels_redrawn=%.0f (medians) "
                "frames_partial=%llu of 600\n",
                Median(draws), Median(vertices), Median(cameras), Median(pixels),
                static_cast<unsigned long long>(stats.framesPartial - partialBefore));
    scroller->ScrollVelocity = 0;
    for (int i = 0; i < 120; ++i) Frame(); // to rest
    std::vector<double> still;
    const long long drawnBefore = engine::RenderStats::Get().framesDrawn;
    for (int i = 0; i < 300; ++i) {
        const double t0 = ThreadCpuMs(), gl0 = GlDrawingMs();
        Frame();
        still.push_back(ThreadCpuMs() - t0 - (GlDrawingMs() - gl0));
    }
    const long long drawnStill = engine::RenderStats::Get().framesDrawn - drawnBefore;
    std::printf("still_cpu_ms_per_frame=%.4f still_frames_drawn=%lld of 300\n", Median(still), drawnStill);
    std::printf("menu_cpu_ms_per_frame=%.4f\n", Median(scrolling));
    return 0;
}

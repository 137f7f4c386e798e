// How soon the app answers a finger, headless on SDL's offscreen driver in a 1280 x 720 window,
// with frames paced as the app's own loop paces them (engine::FramePacer at the scene's frame
// rate, real time). The finger is the mouse, its events put on SDL's queue from another thread at
// a random moment of the frame, as a device delivers them; the time runs from that moment to the
// end of the first drawn frame whose picture shows the answer.
//
//   title: a tap (down, lifted 0.1 s later) on the title's start button, timed from the lift, which
//          is when the button acts; the answer is the button's squash, seen around its middle
//          beyond what the film and the button's pulse change there from one picture to the next.
//   menu:  a touch-down on an icon of the still home menu; the answer is the icon's press.
//
// Nine samples each; prints title_tap_to_change_ms=<median> and, last,
// menu_press_to_change_ms=<median>. Needs engine, framework, app, menu.
#include "engine/testing/LinkedLibraries.h"

#include "app/startup/AppStartup.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/PipkinBundleStoreFacade.h"
#include "app/startup/StartupScenes.h"
#include "menu/scene/MenuController.h"
#include "menu/scene/MenuScene.h"
#include "menu/view/MenuView.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector2;

constexpr int kSamples = 9;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The screen's pixels (bottom row first) in a box around a point.
struct Box {
    int x0, y0, x1, y1;
};

std::vector<uint8_t> Pixels(const Box& box) {
    std::vector<uint8_t> out;
    auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!tex) return out;
    const auto px = tex->GetPixels32();
    const auto* rgba = reinterpret_cast<const uint8_t*>(px.data());
    for (int y = std::max(0, box.y0); y < std::min(tex->height(), box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(tex->width(), box.x1); ++x)
            out.insert(out.end(), rgba + (size_t(y) * tex->width() + x) * 4,
                       rgba + (size_t(y) * tex->width() + x) * 4 + 3);
    return out;
}

int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return 1 << 30;
    int changed = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 40) {
                ++changed;
                break;
            }
    return changed;
}

// The app's loop, one frame: events, the frame, the pacer's wait.
class Loop {
public:
    explicit Loop(engine::Window& window) : m_Window(window) {
        m_Hook = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
    }
    ~Loop() { engine::Engine::RemovePhaseHook(m_Hook); }

    void Frame() {
        m_Window.PumpEvents();
        engine::Engine::Frame();
        m_Pacer.SetFrameRate(engine::Application::targetFrameRate());
        m_Pacer.Wait();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            Frame();
        }
        return true;
    }

    // The picture of `box` as things stand, to compare the next drawn frame with.
    void Reference() { m_Last = Pixels(box); }
    // Each drawn frame's picture of `box` goes to `seen` (the moment the frame ended, before the
    // picture was read, and how many of its pixels changed from the last drawn picture).
    Box box{0, 0, 0, 0};
    std::function<void(Clock::time_point, int)> seen;

private:
    void EndOfFrame() {
        const auto drawn = engine::RenderStats::Get().framesDrawn;
        if (!seen || drawn == m_LastDrawn) return;
        m_LastDrawn = drawn;
        const auto at = Clock::now();
        auto pixels = Pixels(box);
        const int changed = m_Last.empty() ? 0 : Changed(m_Last, pixels);
        m_Last = std::move(pixels);
        seen(at, changed);
    }

    engine::Window& m_Window;
    engine::FramePacer m_Pacer;
    int m_Hook = 0;
    unsigned long long m_LastDrawn = 0;
    std::vector<uint8_t> m_Last;
};

// Puts mouse events on SDL's queue at a random moment one to two frames ahead, from a thread of
// its own; when() is that moment.
class Finger {
public:
    void At(Vector2 screen, Uint32 type) {
        std::uniform_real_distribution<double> after(1000.0 / 60, 2000.0 / 60);
        const auto target = Clock::now() + std::chrono::microseconds(static_cast<long>(after(m_Random) * 1000));
        m_Pushed = false;
        if (m_Thread.joinable()) m_Thread.join();
        m_Thread = std::thread([this, screen, type, target] {
            std::this_thread::sleep_until(target);
            const int x = static_cast<int>(screen.x), y = engine::Screen::height() - static_cast<int>(screen.y);
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.x = x;
            move.motion.y = y;
            SDL_Event button{};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.x = x;
            button.button.y = y;
            SDL_PushEvent(&move);
            m_When = Clock::now();
            SDL_PushEvent(&button);
            m_Pushed = true;
        });
    }
    bool Pushed() const { return m_Pushed; }
    Clock::time_point When() const { return m_When; }
    ~Finger() {
        if (m_Thread.joinable()) m_Thread.join();
    }

private:
    std::mt19937 m_Random{41};
    std::thread m_Thread;
    std::atomic<bool> m_Pushed{false};
    Clock::time_point m_When;
};

bool IsShowing(const std::string& scene) {
    auto n = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!n || !n->IsReady()) return false;
    try {
        return VumoCore::Scenes::SceneMap::GetAssetPath(n->CurrentScene().Guid()) == scene;
    } catch (const std::exception&) {
        return false;
    }
}

PipkinBundle::Menu::View::MenuView* MenuView() {
    auto all = engine::Object::FindObjectsOfType<PipkinBundle::Menu::MenuController>();
    return all.empty() ? nullptr : dynamic_cast<PipkinBundle::Menu::View::MenuView*>(all.front()->MenuView());
}

// A named object's screen box through the camera that shows it.
Box ScreenBox(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::Camera>& camera, float share) {
    engine::Bounds b;
    bool any = false;
    for (auto& r : go->GetComponentsInChildren<engine::Renderer>()) {
        if (!any) b = r->bounds();
        else b.Encapsulate(r->bounds());
        any = true;
    }
    if (!any) return {0, 0, 0, 0};
    const auto lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
    const float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2, hx = (hi.x - lo.x) * share / 2,
                hy = (hi.y - lo.y) * share / 2;
    return {int(cx - hx), int(cy - hy), int(cx + hx), int(cy + hy)};
}

engine::Ref<engine::GameObject> Named(const std::string& name) {
    for (auto& go : engine::Object::FindObjectsOfType<engine::GameObject>())
        if (go->name() == name && go->activeInHierarchy()) return go;
    return nullptr;
}

// Waits for the first drawn frame after the finger's moment whose box changed by more than
// `threshold` pixels; its latency in ms, negative when none came within two seconds, and in
// `pixels` how many changed.
double Answer(Loop& loop, const Finger& finger, int threshold, int& pixels) {
    double ms = -1;
    loop.seen = [&](Clock::time_point at, int changed) {
        if (ms >= 0 || !finger.Pushed() || at <= finger.When() || changed <= threshold) return;
        ms = Ms(at - finger.When());
        pixels = changed;
    };
    loop.FramesUntil([&] { return ms >= 0; }, 2.0);
    loop.seen = nullptr;
    return ms;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/pipkin-bench-touch-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (!home) return 1;
    ::setenv("PIPKIN_HOME", home, 1);
    engine::WindowSettings settings;
    settings.headless = true;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    auto* window = engine::Window::Create(settings, &error);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    engine::Debug::SetPrintLevel(engine::LogType::Error);
    PipkinApp::AppStartup::Register({});
    engine::Engine::Startup(PipkinApp::kTitleScene);
    Loop loop(*window);
    Finger finger;
    std::vector<double> title, menu;
    int code = 0;
    for (int sample = 0; sample < kSamples && code == 0; ++sample) {
        // The title, still but for its film and its button's pulse.
        if (!loop.FramesUntil([] { return IsShowing(PipkinApp::kTitleScene); }, 30.0)) {
            std::fprintf(stderr, "the title did not show\n");
            code = 1;
            break;
        }
        loop.Frames(90);
        auto button = Named("StartButtonFace");
        auto titleScene = engine::Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
        auto camera = titleScene ? titleScene->GetComponentInChildren<engine::Camera>() : nullptr;
        if (!button || !camera) {
            std::fprintf(stderr, "no start button on the title\n");
            code = 1;
            break;
        }
        loop.box = ScreenBox(button, camera, 0.9f);
        loop.Reference();
        // The most its box changes from one drawn picture to the next without a finger.
        int still = 0;
        loop.seen = [&](Clock::time_point, int changed) { still = std::max(still, changed); };
        loop.Frames(60);
        loop.seen = nullptr;
        const Vector2 middle{(loop.box.x0 + loop.box.x1) / 2.0f, (loop.box.y0 + loop.box.y1) / 2.0f};
        finger.At(middle, SDL_MOUSEBUTTONDOWN);
        loop.FramesUntil([&] { return finger.Pushed(); }, 1.0);
        loop.Frames(6);
        finger.At(middle, SDL_MOUSEBUTTONUP);
        int pixels = 0;
        const double tap = Answer(loop, finger, std::max(200, 2 * still), pixels);
        std::printf("title %d: answered %.1f ms after the lift (%d pixels changed; a still title's pictures change "
                    "up to %d)\n",
                    sample, tap, pixels, still);
        if (tap < 0) {
            code = 1;
            break;
        }
        title.push_back(tap);

        // The home menu the tap leads to, left to come to rest.
        if (!loop.FramesUntil([] { return IsShowing(PipkinBundle::Menu::Scene::kMenuScene) && MenuView(); }, 30.0)) {
            std::fprintf(stderr, "the menu did not show\n");
            code = 1;
            break;
        }
        loop.Frames(240);
        auto* view = MenuView();
        // The icon right of the middle one, unselected.
        engine::Ref<engine::GameObject> icon;
        float best = 1e9f;
        for (auto& item : view->m_IconBarScroller->ScrollerItems()) {
            const auto p = view->m_Camera->WorldToScreenPoint(item->transform()->position());
            const float d = std::abs(p.x - 820);
            if (d < best) {
                best = d;
                icon = item->gameObject();
            }
        }
        loop.box = ScreenBox(icon, view->m_Camera, 1.0f);
        loop.Reference();
        const Vector2 at{(loop.box.x0 + loop.box.x1) / 2.0f, (loop.box.y0 + loop.box.y1) / 2.0f};
        finger.At(at, SDL_MOUSEBUTTONDOWN);
        const double press = Answer(loop, finger, 200, pixels);
        std::printf("menu %d: the press showed %.1f ms after the touch-down (%d pixels changed)\n", sample, press,
                    pixels);
        finger.At(at, SDL_MOUSEBUTTONUP);
        loop.FramesUntil([&] { return finger.Pushed(); }, 1.0);
        loop.Frames(30);
        if (press < 0) {
            code = 1;
            break;
        }
        menu.push_back(press);

        // Back to the title for the next round.
        PipkinBundle::Store::PipkinBundleStoreFacade::Instance()->NavigateToAppTitle();
    }
    engine::Engine::Quit();
    engine::Window::Destroy();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (code != 0) return code;
    std::printf("title_tap_to_change_ms=%.1f\n", Median(title));
    std::printf("menu_press_to_change_ms=%.1f\n", Median(menu));
    return 0;
}

// Pipkin's entry point: opens the window that stands in for the phone, starts the engine with the
// first scene and runs the frame loop until the window closes. Minimising and restoring the
// window pause and resume the app, focus follows the window, closing quits.
//
//   pipkin [--headless] [--frames N] [--screenshot FILE.png] [--portrait] [--developer]
//          [--screenshot-every N DIR] [--phone-safe-area] [--show-view TYPE] [--asset-host URL]
//          [--taps F:X,Y[>X2,Y2][/H];...] [--time-scale S[@F]] [--seed N] [--no-lockstep] [URL]
//
// URL is a link of the app's scheme ("pipkin://open?navigateto=menu/Wispen"), as a desktop
// file's URL-scheme handler passes it (tools/pipkin-url-handler.desktop). When the app already
// runs for this user and data folder, the link is handed to it and this launch ends at once;
// otherwise the app starts with it.
//
// --developer turns on the developer aids: extra fingers from the mouse (hold 1-5 and press the
// right button; 3 held still is the three-finger hold), the developer overlay with its console,
// frame-rate, memory and disk windows and crash test at start (left out of builds made with
// PIPKIN_DEVELOPER_TOOLS off); the console's "Export" uploads a bug report only when
// PIPKIN_SUPPORT_SERVICE_URL names the support service's origin. Without --developer the overlay
// is made only once the top-left corner has been held for 20 s. --phone-safe-area
// gives the window a phone's notch and rounded-corner insets. --asset-host makes the games download
// from a static file server (or CDN) at URL instead of loading the bundles packaged with the app.
// --show-view (with --developer) opens one of the shell's screens at start (for example
// VumoStore.ErrorGenericView), as the developer overlay's page of screens would, without the overlay.
//
// --taps (with --frames) scripts a finger: "F:X,Y" taps at window pixel X,Y (origin top left)
// by putting the finger down at frame F and lifting it at frame F+2 ("F:X,Y/H": after H frames,
// a hold); "F:X,Y>X2,Y2/H" drags: down at X,Y on frame F, slid in a straight line to X2,Y2 over H
// frames and lifted there; either end of a drag may be "@TAG", where the object tagged TAG shows at
// frame F (said in the log; a drag whose object is not there is left out). Items are separated by ';'.
// --screenshot-every N DIR (with --frames) also writes every N-th frame to DIR/frame-NNNNN.png.
// --time-scale S[@F] (with --frames) runs game time S times as fast from frame F on (0 unless
// given), so that a scripted run can see a whole game session through: whenever the engine's time
// scale is the normal 1 (as the shell's settings and the games leave it) it is raised to S before
// the frame; every frame still runs all of the app's logic, and a pause (0) or any other scale a
// game sets is left as it is. While a scripted finger is down the scale is the normal 1. --seed N starts the engine's
// shared random numbers from N, so that a scripted run meets the same chances (which victim, which door) every time.
// Headless mode draws on SDL's offscreen driver; with --frames it runs N frames of 1/60 s and
// with --screenshot writes what the screen shows as a PNG, then exits. Such a run is in lockstep
// unless --no-lockstep: each frame waits for the work on other threads it would otherwise miss,
// and real time moves by 1/60 s a frame, so the same frame sees the same state under any load.
// Headless mode is only ever asked for: without a display and without --headless the app says so and exits with code 1.
#include "app/startup/AppStartup.h"
#include "app/startup/TapScript.h"

#include "framework/core/Resources/ResourceMap.h"

#include "platform/DeeplinkHandler.h"

#if PIPKIN_DEVELOPER_TOOLS
#include "devtools/BugReporter.h"
#include "devtools/DevToolsSetup.h"
#include "devtools/DevUI.h"
#include "devtools/DevUICornerWatch.h"
#include "devtools/FrameRateStatsWindow.h"

#include "engine/ui/DeveloperGui.h"
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/CodePages.h"
#include "engine/io/Lockstep.h"
#include "engine/render/Display.h"
#include "engine/render/FramePacer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "platform/UrlOpener.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"

namespace {

struct Options {
    bool headless = false;
    bool portrait = false;
    bool developer = false;
    bool phoneSafeArea = false;
    int frames = -1;
    bool lockstep = true;
    float timeScale = 1.0f;
    int timeScaleFrom = 0;
    long seed = -1;
    std::string screenshot;
    int shotEvery = 0;
    std::string shotDir;
    std::string assetHost;
    std::string showView;
    std::string url;
    std::vector<PipkinApp::ScriptedTouch> taps;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--portrait") {
            o.portrait = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--phone-safe-area") {
            o.phoneSafeArea = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 0 || n > 1000000) {
                std::fprintf(stderr, "--frames wants a whole number, got '%s'\n", v);
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--time-scale") {
            const char* v = value("--time-scale");
            if (!v) return false;
            char* end = nullptr;
            const float scale = std::strtof(v, &end);
            long from = 0;
            if (end && *end == '@') from = std::strtol(end + 1, &end, 10);
            if (!end || *end || !(scale >= 0.125f && scale <= 16.0f) || from < 0 || from > 1000000) {
                std::fprintf(stderr, "--time-scale wants a number from 0.125 to 16 and maybe @frame, got '%s'\n", v);
                return false;
            }
            o.timeScale = scale;
            o.timeScaleFrom = static_cast<int>(from);
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            char* end = nullptr;
            const long seed = std::strtol(v, &end, 10);
            if (!end || *end || seed < 0 || seed > 0x7fffffffL) {
                std::fprintf(stderr, "--seed wants a whole number, got '%s'\n", v);
                return false;
            }
            o.seed = seed;
        } else if (a == "--show-view") {
            const char* v = value("--show-view");
            if (!v) return false;
            o.showView = v;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--screenshot-every") {
            const char* n = value("--screenshot-every");
            if (!n) return false;
            const char* dir = value("--screenshot-every");
            if (!dir) return false;
            char* end = nullptr;
            const long every = std::strtol(n, &end, 10);
            if (!end || *end || every < 1 || every > 1000000) {
                std::fprintf(stderr, "--screenshot-every wants a whole number of frames and a folder, got '%s'\n", n);
                return false;
            }
            o.shotEvery = static_cast<int>(every);
            o.shotDir = dir;
        } else if (a == "--asset-host") {
            const char* v = value("--asset-host");
            if (!v) return false;
            o.assetHost = v;
        } else if (a == "--taps") {
            const char* v = value("--taps");
            if (!v) return false;
            std::string error;
            if (!PipkinApp::ParseTouchScript(v, o.taps, error)) {
                std::fprintf(
                    stderr, "--taps wants F:X,Y[/H] or F:X,Y>X2,Y2/H items (an end may be @TAG) separated by ';': %s\n",
                    error.c_str());
                return false;
            }
        } else if (a == "--no-lockstep") {
            o.lockstep = false;
        } else if (a == "--help" || a == "-h") {
            std::printf("usage: pipkin [--headless] [--frames N] [--screenshot FILE.png] [--portrait] [--developer] "
                        "[--screenshot-every N DIR] [--phone-safe-area] [--show-view TYPE] [--asset-host URL] "
                        "[--taps F:X,Y[>X2,Y2][/H];...] [--time-scale S[@F]] [--seed N] [--no-lockstep] [URL]\n");
            std::exit(0);
        } else if (!a.empty() && a[0] != '-' && o.url.empty()) {
            o.url = a;
        } else {
            std::fprintf(stderr, "unknown argument '%s' (try --help)\n", a.c_str());
            return false;
        }
    }
    if (o.headless && o.frames < 0) o.frames = 60;
    if (o.shotEvery > 0 && o.frames < 0) {
        std::fprintf(stderr, "--screenshot-every needs --frames\n");
        return false;
    }
    if (o.timeScale != 1.0f && o.frames < 0) {
        std::fprintf(stderr, "--time-scale needs --frames\n");
        return false;
    }
    if (!o.taps.empty() && o.frames < 0) {
        std::fprintf(stderr, "--taps needs --frames\n");
        return false;
    }
    if (!o.showView.empty() && !o.developer) {
        std::fprintf(stderr, "--show-view needs --developer\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // One malloc arena for every thread: the app's threads other than the main one allocate
    // little (the rasterizer and the decoders work in buffers of their own), while a thread with
    // an arena of its own keeps what it freed there; the start's loading worker alone added 3 MB
    // to the peak that way.
    mallopt(M_ARENA_MAX, 1);
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    // A scripted run in lockstep: the frame waits for work on other threads where it would go on
    // without it, and the real-time clock moves by the fixed step (from here, before anything
    // reads it), so that a loaded machine sees the same frames as a quiet one.
    if (options.frames >= 0 && options.lockstep) {
        engine::Lockstep::SetEnabled(true);
        engine::Clock::SetManual(true);
        // Without a device sound would run on wall time (when a voice ends, what waits for it goes
        // on); here the frame loop renders it, 1/60 s a frame.
        if (options.headless) engine::AudioEngine::SetManualRender(true);
    }

    // A running app takes the link as a phone's running app does: this launch only hands it over.
    using platform::vumodeeplinkhandler::DeeplinkHandlerActivity;
    if (!options.url.empty() && DeeplinkHandlerActivity::HandOver(options.url)) {
        std::printf("pipkin: the link went to the running app\n");
        return 0;
    }
    if (!options.url.empty()) DeeplinkHandlerActivity::SetLaunchUrl(options.url);
    DeeplinkHandlerActivity::Listen();

    // The built-in resources and their resource map (the largest table the start reads) load on a
    // worker while the window and its GL context are made.
    engine::Resources::Prefetch([] { (void)VumoCore::Resources::ResourceMap::Instance(); });

    engine::WindowSettings settings;
    settings.headless = options.headless;
    settings.orientation =
        options.portrait ? engine::WindowOrientation::Portrait : engine::WindowOrientation::Landscape;
    if (options.portrait) std::swap(settings.width, settings.height);
    std::string error;
    engine::Window* window = engine::Window::Create(settings, &error);
    if (!window) {
        (void)engine::Resources::IsAvailable(); // lets the worker finish before the process ends
        std::fprintf(stderr, "pipkin: could not open the window: %s\n", error.c_str());
        if (!options.headless)
            std::fprintf(stderr, "pipkin: to run without a display, ask for it: pipkin --headless --frames 120 "
                                 "--screenshot shot.png\n");
        return 1;
    }

    // Loading the GL driver (a software one brings a whole compiler) and the start so far touched
    // code pages all over the libraries, which stay mapped though most never run again: about a
    // quarter of the process's memory. Only the code that runs from here on is faulted back in.
    // On a thread of its own: the first frame need not wait the few milliseconds it takes.
    std::thread([] { (void)engine::ReleaseCodePages(); }).detach();

    PipkinApp::AppStartup::Options startup;
    startup.developerMode = options.developer;
    startup.phoneSafeArea = options.phoneSafeArea;
    startup.assetHost = options.assetHost;
    startup.showView = options.showView;
    // Store pages and web links open in the desktop's browser, except in headless runs.
    platform::UrlOpener::SetLaunchEnabled(!options.headless);
    if (options.seed >= 0) engine::Random::InitState(static_cast<uint32_t>(options.seed));
    PipkinApp::AppStartup::Register(startup);
    engine::Engine::Startup(PipkinApp::AppStartup::FirstScene());
#if PIPKIN_DEVELOPER_TOOLS
    if (options.developer) {
        if (const char* support = std::getenv("PIPKIN_SUPPORT_SERVICE_URL"))
            VumoDebug::BugReporter::SetServiceBaseUrl(support);
        VumoDebug::DevUI& overlay = VumoDebug::DevUI::Create();
        VumoDebug::DevToolsSetup::Install(overlay);
        // A developer's picture run of every screen in every language, into the folder given;
        // like a screen shown with --show-view, the screens are pictured without the overlay.
        const char* captureFolder = std::getenv("PIPKIN_CAPTURE_SCREENS");
        if (captureFolder && *captureFolder) {
            VumoDebug::DevToolsSetup::CaptureAllScreens(overlay, captureFolder);
        } else if (options.showView.empty()) {
            overlay.SetState(VumoDebug::DevUI::State::Visible);
            for (const char* client : {"Frame Rate Stats", "Memory Stats", "Disk Space"})
                overlay.SetClientEnabled(client, true);
            overlay.frameRateWindow().StartSampling(1.0f / 60.0f);
        }
    } else {
        // Without --developer the overlay is not made at all until a grown-up holds the top-left
        // corner for 20 s; then it shows its ":-)" button as the overlay's own hold would.
        VumoDebug::DevUICornerWatch::Install([] {
            if (const char* support = std::getenv("PIPKIN_SUPPORT_SERVICE_URL"))
                VumoDebug::BugReporter::SetServiceBaseUrl(support);
            engine::DeveloperGui::SetEnabled(true);
            VumoDebug::DevUI& overlay = VumoDebug::DevUI::Create();
            VumoDebug::DevToolsSetup::Install(overlay);
            overlay.SetState(VumoDebug::DevUI::State::Button);
        });
    }
#endif

    int code = 0;
    bool captured = false;
    if (!options.screenshot.empty()) {
        // The picture is taken inside the last frame, once everything (overlays included) is drawn.
        engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
            if (!captured && engine::Application::quitRequested()) {
                captured = true;
                if (!engine::ScreenCapture::CaptureScreenshot(options.screenshot)) {
                    std::fprintf(stderr, "pipkin: could not write %s\n", options.screenshot.c_str());
                    code = 1;
                }
            }
        });
    }
    int frame = 0;
    if (options.shotEvery > 0) {
        // Every N-th frame as drawn, as DIR/frame-00000.png, for a look along a scripted run.
        engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
            if (frame % options.shotEvery != 0) return;
            char name[32];
            std::snprintf(name, sizeof name, "/frame-%05d.png", frame);
            if (!engine::ScreenCapture::CaptureScreenshot(options.shotDir + name)) {
                std::fprintf(stderr, "pipkin: could not write %s%s\n", options.shotDir.c_str(), name);
                code = 1;
            }
        });
    }
    if (options.frames >= 0) {
        // A fixed step keeps headless runs the same from run to run; frames are still paced in
        // real time, so work on other threads (bundle loads) keeps the pace it has in the app.
        // The first frame is drawn at once; the pace applies between frames. In lockstep (unless
        // --no-lockstep) the frame also waits for such work where it would go on without it, and
        // the real-time clock moves by the step (set up at the start).
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < options.frames && !engine::Application::quitRequested(); ++i) {
            frame = i;
            if (i > 0) {
                next += std::chrono::microseconds(1000000 / 60);
                std::this_thread::sleep_until(next);
            }
            window->PumpEvents();
            bool fingerDown = false;
            for (auto& tap : options.taps) {
                if ((!tap.fromTag.empty() || !tap.toTag.empty()) && i == tap.frame) {
                    if (PipkinApp::FindTaggedEnds(tap, float(window->height()))) {
                        std::fprintf(stderr, "pipkin: drag at frame %d from (%g,%g) to (%g,%g)\n", i, tap.x, tap.y,
                                     tap.toX, tap.toY);
                    } else {
                        std::fprintf(
                            stderr, "pipkin: nothing tagged '%s' at frame %d; the drag is left out\n",
                            (tap.fromTag + (tap.fromTag.empty() || tap.toTag.empty() ? "" : "' or '") + tap.toTag)
                                .c_str(),
                            i);
                        tap.frame = -1 - tap.held; // never comes
                    }
                }
                fingerDown |= i >= tap.frame && i <= tap.frame + tap.held;
                for (const auto& e : PipkinApp::ScriptedTouchEventsAt(tap, i)) {
                    // Input takes pixels from the lower left.
                    const engine::Vector2 at{e.x, float(window->height()) - e.y};
                    using Phase = PipkinApp::ScriptedTouchEvent::Phase;
                    if (e.phase == Phase::Down) {
                        // Said as it happens, so that a script can time what the tap brings.
                        std::fprintf(stderr, "pipkin: finger down at frame %d (%g,%g)\n", i, e.x, e.y);
                        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
                    } else {
                        engine::Input::InjectTouch(
                            0, e.phase == Phase::Move ? engine::TouchPhase::Moved : engine::TouchPhase::Ended, at);
                    }
                }
            }
            if (i + 1 == options.frames) {
                engine::Display::RequestRedraw();
                engine::Application::Quit();
            }
            // A scripted finger moves at the normal pace: while it is down the run's scale is taken
            // back, so that a drag carries what it holds as a child's would.
            const bool scaled = options.timeScale != 1.0f && i >= options.timeScaleFrom;
            if (scaled && !fingerDown && engine::Time::timeScale() == 1.0f)
                engine::Time::SetTimeScale(options.timeScale);
            else if (scaled && fingerDown && engine::Time::timeScale() == options.timeScale)
                engine::Time::SetTimeScale(1.0f);
            engine::Clock::Advance(1.0 / 60.0);
            if (engine::AudioEngine::manualRender()) (void)engine::AudioEngine::Render(engine::Mixer::kSampleRate / 60);
            engine::Engine::Frame(1.0 / 60.0);
        }
    } else {
        // Frames come at the frame rate while something moves; a still screen waits for input.
        engine::FramePacer pacer;
        while (window->PumpEvents() && !engine::Application::quitRequested()) {
            engine::Engine::Frame();
            pacer.SetFrameRate(engine::Application::targetFrameRate());
            pacer.Wait();
        }
    }

    if (!options.screenshot.empty() && !captured) {
        engine::Display::RequestRedraw();
        engine::Application::Quit();
        engine::Engine::Frame(0.0);
    }
    engine::Engine::Quit();
#if PIPKIN_DEVELOPER_TOOLS
    VumoDebug::DevUI::Destroy();
    VumoDebug::BugReporter::Destroy();
#endif
    DeeplinkHandlerActivity::StopListening();
    engine::Window::Destroy();
    return code != 0 ? code : engine::Application::exitCode();
}

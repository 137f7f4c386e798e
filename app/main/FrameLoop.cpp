// The frame loop. A scripted run (--frames) steps 1/60 s a frame, paced in real time, with the
// scripted fingers put in before each frame, the pictures taken at the end of it and, with
// --frame-times, each frame's work timed (FrameTimes.h); otherwise frames come at the frame rate
// while something moves and a still screen waits for input.
#include "app/main/FrameLoop.h"

#include "app/main/FrameTimes.h"
#include "app/startup/RandomPlay.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/FramePacer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace PipkinMain {

namespace {

// Puts frame i's scripted touches into the input; true while a scripted finger is down. Each item
// is a finger of its own, so items that overlap in time are fingers down together (a pinch).
bool InjectScriptedTouches(engine::Window& window, Options& options, int i) {
    if (options.randomPlaySeed >= 0 && i == options.randomPlayFrom) {
        // The random hands join the script when they start, on the window as it is then (a portrait
        // game has turned it upright by then).
        const auto hands = PipkinApp::RandomPlayTouches(options.randomPlaySeed, i, options.frames,
                                                        float(window.windowWidth()), float(window.windowHeight()));
        std::fprintf(stderr, "pipkin: random play from frame %d: %zu fingers\n", i, hands.size());
        options.taps.insert(options.taps.end(), hands.begin(), hands.end());
    }
    bool fingerDown = false;
    for (size_t item = 0; item < options.taps.size(); ++item) {
        auto& tap = options.taps[item];
        const int finger = static_cast<int>(item);
        if ((!tap.fromTag.empty() || !tap.toTag.empty()) && i == tap.frame) {
            if (PipkinApp::FindTaggedEnds(tap, float(window.windowHeight()))) {
                std::fprintf(stderr, "pipkin: drag at frame %d from (%g,%g) to (%g,%g)\n", i, tap.x, tap.y, tap.toX,
                             tap.toY);
            } else {
                std::fprintf(
                    stderr, "pipkin: nothing tagged '%s' at frame %d; the drag is left out\n",
                    (tap.fromTag + (tap.fromTag.empty() || tap.toTag.empty() ? "" : "' or '") + tap.toTag).c_str(), i);
                tap.frame = -1 - tap.held; // never comes
            }
        }
        if (tap.backKey) {
            if (i == tap.frame || i == tap.frame + 1) {
                SDL_Event key{};
                key.type = i == tap.frame ? SDL_KEYDOWN : SDL_KEYUP;
                key.key.keysym.sym = SDLK_ESCAPE;
                if (i == tap.frame) std::fprintf(stderr, "pipkin: back key at frame %d\n", i);
                engine::Input::ProcessEvent(key);
            }
            continue;
        }
        if (tap.pause) {
            // The app away and back, as the platform says it through the window.
            if (i == tap.frame || i == tap.frame + tap.held) {
                const bool away = i == tap.frame;
                std::fprintf(stderr, "pipkin: %s at frame %d\n", away ? "paused" : "resumed", i);
                engine::Engine::Pause(away);
            }
            continue;
        }
        if (!tap.prefKey.empty()) {
            if (i == tap.frame) {
                std::fprintf(stderr, "pipkin: preference %s set to %d at frame %d\n", tap.prefKey.c_str(),
                             tap.prefValue, i);
                engine::PlayerPrefs::SetInt(tap.prefKey, tap.prefValue);
            }
            continue;
        }
        fingerDown |= i >= tap.frame && i <= tap.frame + tap.held;
        for (const auto& e : PipkinApp::ScriptedTouchEventsAt(tap, i)) {
            // Input takes screen pixels from the lower left (fewer than the window's while a smaller
            // picture is stretched to it).
            const engine::Vector2 at = engine::Screen::WindowToScreenPixels({e.x, float(window.windowHeight()) - e.y});
            using Phase = PipkinApp::ScriptedTouchEvent::Phase;
            if (e.phase == Phase::Down) {
                // Said as it happens, so that a script can time what the tap brings.
                std::fprintf(stderr, "pipkin: finger down at frame %d (%g,%g)\n", i, e.x, e.y);
                engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at);
            } else {
                engine::Input::InjectTouch(
                    finger, e.phase == Phase::Move ? engine::TouchPhase::Moved : engine::TouchPhase::Ended, at);
            }
        }
    }
    return fingerDown;
}

// A fixed step keeps headless runs the same from run to run; frames are still paced in real time,
// so work on other threads (bundle loads) keeps the pace it has in the app. The first frame is
// drawn at once; the pace applies between frames. In lockstep (unless --no-lockstep) the frame
// also waits for such work where it would go on without it, and the real-time clock moves by the
// step (set up at the start).
void RunScriptedFrames(engine::Window& window, Options& options, int& frame, FrameTimes& times) {
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < options.frames && !engine::Application::quitRequested(); ++i) {
        frame = i;
        if (i > 0) {
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
        const bool timed = times.Timing(i);
        if (timed) times.Begin();
        // The notice comes as the platform's own event, through the window.
        if (i == options.lowMemoryAt) {
            SDL_Event lowMemory{};
            lowMemory.type = SDL_APP_LOWMEMORY;
            SDL_PushEvent(&lowMemory);
        }
        window.PumpEvents();
        const bool fingerDown = InjectScriptedTouches(window, options, i);
        if (i + 1 == options.frames) {
            engine::Display::RequestRedraw();
            engine::Application::Quit();
        }
        // A scripted finger moves at the normal pace: while it is down the run's scale is taken
        // back, so that a drag carries what it holds as a child's would.
        const bool scaled = options.timeScale != 1.0f && i >= options.timeScaleFrom;
        if (scaled && !fingerDown && engine::Time::timeScale() == 1.0f) engine::Time::SetTimeScale(options.timeScale);
        else if (scaled && fingerDown && engine::Time::timeScale() == options.timeScale)
            engine::Time::SetTimeScale(1.0f);
        engine::Clock::Advance(1.0 / 60.0);
        if (engine::AudioEngine::manualRender()) (void)engine::AudioEngine::Render(engine::Mixer::kSampleRate / 60);
        engine::Engine::Frame(1.0 / 60.0);
        if (timed) times.End(window, i);
    }
}

} // namespace

int RunFrameLoop(engine::Window& window, Options& options) {
    // (the frame hooks keep these until the engine's end, after the loop)
    static int code = 0;
    static bool captured = false;
    static int frame = 0;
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
        FrameTimes times;
        if (!options.frameTimes.empty() &&
            !times.Open(options.frameTimes, options.frameTimesFrom, options.frameTimesCount))
            return 1;
        RunScriptedFrames(window, options, frame, times);
    } else {
        engine::FramePacer pacer;
        while (window.PumpEvents() && !engine::Application::quitRequested()) {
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
    return code;
}

} // namespace PipkinMain

// Small helpers the benchmarks share for their figures: the median of a run's samples, the
// process's peak memory and the calling thread's processor time; and the set-up of a benchmark
// that plays a game in its own process: a fresh data folder, a headless window on the manual
// clock, the game's scope and bundles, and frames timed up to their drawing.
#pragma once

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// The middle sample (the upper of the two middle ones for an even count); 0 for none.
inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The process's peak resident memory so far, in kilobytes (VmHWM).
inline long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The calling thread's processor time so far, in milliseconds.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// [SECTION] A game in the benchmark's own process ----------------------------------------------

// The data folder `home` made afresh, the built package at `packageDir` (unless one is given),
// SDL's offscreen driver, a headless window of the given size and the manual clock; false, having
// said why under the benchmark's name, without a GL context.
inline bool StartHeadless(const char* name, const std::filesystem::path& home, const char* packageDir, int width = 1280,
                          int height = 720) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("PIPKIN_HOME", home.c_str(), 1);
    ::setenv("PIPKIN_PACKAGE_DIR", packageDir, 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    if (!engine::Window::Create(settings)) {
        std::fprintf(stderr, "%s: no headless GL context\n", name);
        return false;
    }
    engine::Clock::SetManual(true);
    return true;
}

// What the shell does as it opens a game: its asset scope and its bundles `bundle` and
// `bundle`_scenes, read on a worker thread while `frame` steps frames in real time. The bundles
// stay loaded while the returned requests live; Loaded() is false, having said why, when they
// did not load.
struct GameBundles {
    using Request = decltype(VumoCore::AssetBundles::AssetBundleLoader::LoadAsync(std::string()));
    Request content, scenes;
    bool Loaded() const { return content && scenes && content->assetBundle() && scenes->assetBundle(); }
};

inline GameBundles LoadGameBundles(const char* name, const char* scope, const std::string& bundle,
                                   const std::function<void()>& frame) {
    VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope(scope);
    GameBundles loaded{VumoCore::AssetBundles::AssetBundleLoader::LoadAsync(bundle),
                       VumoCore::AssetBundles::AssetBundleLoader::LoadAsync(bundle + "_scenes")};
    for (int i = 0; i < 3000 && !(loaded.content->isDone() && loaded.scenes->isDone()); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!loaded.content->isDone() || !loaded.Loaded())
        std::fprintf(stderr, "%s: the game's bundle does not load\n", name);
    return loaded;
}

// One frame timed up to its drawing: Install hooks the frame's phases once; Step runs one frame
// of 1/60 s on the manual clock.
class FrameTimer {
public:
    struct Times {
        double cpuMs = 0;     // the main thread's processor time up to the drawing
        double undrawnMs = 0; // the whole frame's wall time but its drawing
    };

    void Install() {
        engine::Engine::AddPhaseHook(
            engine::FramePhase::AfterLateUpdate, [this] { m_RenderStartedCpu = ThreadCpuMs(); }, 1000000);
        engine::Engine::AddPhaseHook(
            engine::FramePhase::Render, [this] { m_DrawStarted = std::chrono::steady_clock::now(); }, -1000000);
        engine::Engine::AddPhaseHook(
            engine::FramePhase::AfterRender, [this] { m_DrawEnded = std::chrono::steady_clock::now(); }, -1000000);
    }

    Times Step() {
        using Ms = std::chrono::duration<double, std::milli>;
        const double dt = 1.0 / 60.0;
        engine::Clock::Advance(dt);
        const double start = ThreadCpuMs();
        const auto wall = std::chrono::steady_clock::now();
        m_RenderStartedCpu = 0;
        m_DrawStarted = m_DrawEnded = {};
        engine::Engine::Frame(dt);
        const auto end = std::chrono::steady_clock::now();
        const double drawing = m_DrawEnded > m_DrawStarted ? Ms(m_DrawEnded - m_DrawStarted).count() : 0.0;
        return {(m_RenderStartedCpu > 0 ? m_RenderStartedCpu : ThreadCpuMs()) - start,
                Ms(end - wall).count() - drawing};
    }

private:
    double m_RenderStartedCpu = 0;
    std::chrono::steady_clock::time_point m_DrawStarted, m_DrawEnded;
};

} // namespace bench

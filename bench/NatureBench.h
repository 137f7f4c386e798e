// The nature sandbox benchmarks' shared start: a headless 1280x720 screen from the built package,
// the frame timer and the input installed, and the game's bundles loaded; the frames they step
// and the way they give up.
#pragma once

#include "BenchFigures.h"

#include "engine/input/Input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace bench::nature {

inline FrameTimer g_timer;
inline const char* g_name = "bench_nature";

inline FrameTimer::Times Frame() { return g_timer.Step(); }

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", g_name, what);
    std::exit(1);
}

// Starts the benchmark `name` in the fresh data folder `home` with the game's bundles, which stay
// loaded while the returned requests live; none when the start or the bundles failed (said why).
inline std::optional<GameBundles> Start(const char* name, const std::filesystem::path& home, const char* packageDir) {
    g_name = name;
    if (!StartHeadless(name, home, packageDir)) return std::nullopt;
    g_timer.Install();
    engine::Input::Install();
    GameBundles bundles = LoadGameBundles(name, "Feldra", "feldra", [] { Frame(); });
    if (!bundles.Loaded()) return std::nullopt;
    return bundles;
}

} // namespace bench::nature

// The elements lab benchmarks' shared start: the app on a headless 1280x720 screen from the built
// package with a fresh data folder, the progress of a child who has played before (so the lab's
// first-start introduction stays away), the frames timed up to their drawing, the scripted input
// and the game's bundles loaded; and the way they give up.
#pragma once

#include "BenchFigures.h"

#include "games/elements_lab/progress/EvolutionTracker.h"

#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace bench::elements_lab {

inline bench::FrameTimer g_timer;
inline const char* g_name = "bench_elements_lab";

inline bench::FrameTimer::Times Frame() { return g_timer.Step(); }

inline int Fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", g_name, what.c_str());
    return 1;
}

// The start up to the loaded bundles (kept to the end: the bundles stay loaded while their
// requests live), with the app's package at `packageDir`; nothing when a step fails (said on stderr).
inline std::optional<bench::GameBundles> Start(const char* name, const std::filesystem::path& home,
                                               const char* packageDir) {
    g_name = name;
    if (!bench::StartHeadless(name, home, packageDir)) return std::nullopt;
    if (!engine::AtomicFile::Write(Zintra::EvolutionTracker::DefaultPath(),
                                   "<PersistentData LastUsedElement=\"Li\" FirstStart=\"true\" ResetCount=\"0\"/>")
             .ok()) {
        Fail("no progress file");
        return std::nullopt;
    }
    g_timer.Install();
    engine::Input::Install();
    bench::GameBundles bundles = bench::LoadGameBundles(name, "Zintra", "zintra", [] { Frame(); });
    if (!bundles.Loaded()) return std::nullopt;
    return bundles;
}

} // namespace bench::elements_lab

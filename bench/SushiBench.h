// The sushi restaurant benchmarks' shared start: a headless 1280x720 screen from the built package
// in a fresh data folder, the frame timer and fresh input installed, the game's scenes registered
// and its scope and bundles loaded as the shell loads them; the restaurant's station manager and
// whether its view rests at a started station.
#pragma once

#include "BenchFigures.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/input/Input.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

namespace bench::sushi {

// Starts the benchmark `name` from the built package in `packageDir` with `timer` stepping its
// frames; the bundles stay loaded while the returned requests live; none when the start or the
// bundles failed (said why). `frame` steps one frame while the bundles load.
inline std::optional<GameBundles> Start(const char* name, const char* packageDir, FrameTimer& timer,
                                        const std::function<void()>& frame) {
    const auto home = std::filesystem::temp_directory_path() / name;
    if (!StartHeadless(name, home, packageDir)) return std::nullopt;
    timer.Install();
    engine::Input::ResetForTesting();
    engine::Input::Install();
    Maroki::RegisterSushiScenes();
    GameBundles bundles = LoadGameBundles(name, "Maroki", "maroki", frame);
    if (!bundles.Loaded()) return std::nullopt;
    return bundles;
}

inline Maroki::StationManager* Manager() {
    auto game = Maroki::Game::Instance();
    return game ? game->stationManager : nullptr;
}

inline bool Resting() {
    auto* m = Manager();
    return m && m->station() && m->station()->stationStarted() && !m->IsTransitioning();
}

// The first master behaviour of type T in the running scenes; none when there is none.
template <class T>
T* FindMaster() {
    for (const auto& m : Maroki::Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

// Steps `timer`'s frames until `done` holds, at most `most` frames; whether it held.
inline bool FramesUntil(FrameTimer& timer, const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        timer.Step();
    }
    return done();
}

} // namespace bench::sushi

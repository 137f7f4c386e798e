// Process-wide state (singletons, caches, installed hooks and platform stand-ins) and the one way
// back to how the process started. Whoever owns such state registers its reset once, from its own
// file, next to the state:
//
//     const bool kReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
//                                                        "Input", [] { Input::ResetForTesting(); });
//
// ResetAll runs every registered reset, stage by stage; within a stage the latest registered runs
// first. Libraries load, and so register, after the libraries they stand on, so a layer's state is
// put back before the state of the layers below it, as it would be torn down. The test fixture
// calls ResetAll before and after every case; no fixture lists what to reset.
//
// State that lives only while one part of the program runs (a game's statics, put back each time
// the game is left) registers under that part's scope; ResetScope runs just those, in the same
// order, and ResetAll runs them with the rest.
#pragma once

#include "engine/io/Export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ENGINE_IO_API ProcessState {
public:
    enum class Stage {
        // Live scenes, objects and routines, destroyed first: their teardown may still reach
        // the services below.
        Objects,
        // What was loaded from files: open bundles and built-in resources.
        Assets,
        // Services, registries of the running program, hooks and installed stand-ins.
        Services,
        // Stored settings, closed last so that teardown above can still write them.
        Storage,
    };

    // Adds a reset; returns true so that a file can register from a static initializer.
    static bool Register(Stage stage, std::string name, std::function<void()> reset);
    // Adds a reset that belongs to a scope (a game's name): ResetScope(scope) runs it too.
    static bool Register(std::string scope, Stage stage, std::string name, std::function<void()> reset);
    // Runs every reset in order.
    static void ResetAll();
    // Runs the resets registered under the scope, in the same order as ResetAll.
    static void ResetScope(std::string_view scope);
    // The names of the registered resets in the order ResetAll runs them (of one scope only when
    // a scope is given).
    static std::vector<std::string> Names();
    static std::vector<std::string> Names(std::string_view scope);
};

} // namespace engine

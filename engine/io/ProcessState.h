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
#pragma once

#include "engine/io/Export.h"

#include <functional>
#include <string>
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
    // Runs every reset in order.
    static void ResetAll();
    // The names of the registered resets in the order ResetAll runs them.
    static std::vector<std::string> Names();
};

} // namespace engine

// DebugContext: the app's own message group in the developer console ("Pipkin"), so that the
// shell's log lines can be filed under the app's name: log a line with Pipkin() as its context.
// The group's context object is made on first use by the developer overlay (and made again when
// it was destroyed).
#pragma once

#include "hosting/Export.h"

#include "engine/core/GameObject.h"

#include <string>

namespace PipkinBundle::Utils {

class HOSTING_API DebugContext {
public:
    // The context object of the group "Pipkin"; null while the app quits.
    static engine::Ref<engine::GameObject> Pipkin();
    // Runs once after the first scene has loaded: makes the context so it outlives every scene.
    static void Init();
    // The context object of a console group of the developer overlay.
    static engine::Ref<engine::GameObject> CreateMessageGroup(const std::string& name, int order);

    static void ResetForTesting();
};

} // namespace PipkinBundle::Utils

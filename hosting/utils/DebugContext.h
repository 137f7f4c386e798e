// DebugContext: the app's own message group in the developer console ("Pipkin"), so that the
// shell's log lines can be filed under the app's name. The group's context object is made on
// first use through the console's group factory (AddConsoleMessageGroupFunc, installed by the
// developer tools); until that exists, a plain object "AutoGroupContext-<name>" kept across scene
// loads stands in, so callers always get a context.
#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace PipkinBundle::Utils {

class DebugContext {
public:
    using AddConsoleMessageGroup = std::function<engine::Ref<engine::GameObject>(const std::string& name, int order)>;

    // The context object of the group "Pipkin"; made again when it was destroyed.
    static engine::Ref<engine::GameObject> Pipkin();
    // Runs once after the first scene has loaded: makes the context so it outlives every scene.
    static void Init();

    // The console's group factory; unset until the developer tools install theirs.
    static AddConsoleMessageGroup& AddConsoleMessageGroupFunc();
    // A group's context object from the factory, or the stand-in.
    static engine::Ref<engine::GameObject> CreateMessageGroup(const std::string& name, int order);

    static void ResetForTesting();
};

} // namespace PipkinBundle::Utils

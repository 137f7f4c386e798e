// DebugContext: the "Pipkin" console group and its stand-in.
#include "hosting/utils/DebugContext.h"

#include "engine/core/Object.h"

namespace PipkinBundle::Utils {

namespace {
engine::Ref<engine::GameObject>& Held() {
    static auto* held = new engine::Ref<engine::GameObject>();
    return *held;
}
} // namespace

DebugContext::AddConsoleMessageGroup& DebugContext::AddConsoleMessageGroupFunc() {
    static auto* func = new AddConsoleMessageGroup();
    return *func;
}

engine::Ref<engine::GameObject> DebugContext::CreateMessageGroup(const std::string& name, int order) {
    if (auto& factory = AddConsoleMessageGroupFunc()) {
        if (auto context = factory(name, order)) return context;
    }
    auto context = engine::GameObject::Create("AutoGroupContext-" + name);
    engine::Object::DontDestroyOnLoad(context);
    return context;
}

engine::Ref<engine::GameObject> DebugContext::Pipkin() {
    auto& held = Held();
    if (!held) held = CreateMessageGroup("Pipkin", 0);
    return held;
}

void DebugContext::Init() { Pipkin(); }

void DebugContext::ResetForTesting() {
    Held() = {};
    AddConsoleMessageGroupFunc() = nullptr;
}

} // namespace PipkinBundle::Utils

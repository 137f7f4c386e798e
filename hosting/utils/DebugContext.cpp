// DebugContext: the "Pipkin" console group.
#include "hosting/utils/DebugContext.h"

#include "screens/core/ConsoleGroupSlot.h"

#include "engine/core/Application.h"

namespace PipkinBundle::Utils {

namespace {
// Keeps one console group object for the whole process and makes it when first asked for. The
// holder is allocated once and not freed, so it stays valid for log calls made while other statics
// are being destroyed.
engine::Ref<engine::GameObject>& HeldContext() {
    static auto* held = new engine::Ref<engine::GameObject>();
    return *held;
}
} // namespace

engine::Ref<engine::GameObject> DebugContext::CreateMessageGroup(const std::string& name, int order) {
    // Checked before the overlay is asked for, so quitting does not touch its instance.
    if (engine::Application::isQuitting()) return {};
    auto overlay = VumoDebug::ConsoleGroupSlot::Instance();
    return overlay ? overlay->AddConsoleMessageGroup(name, order) : nullptr;
}

engine::Ref<engine::GameObject> DebugContext::Pipkin() {
    auto& held = HeldContext();
    // A failed attempt leaves the holder empty, so the next call tries again.
    if (!held) held = CreateMessageGroup("Pipkin", 0);
    return held;
}

void DebugContext::Init() { Pipkin(); }

// Drops the reference only; the group object itself is not destroyed.
void DebugContext::ResetForTesting() { HeldContext() = {}; }

} // namespace PipkinBundle::Utils

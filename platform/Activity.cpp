// Activity: one process-wide activity, created on first use.
#include "platform/Activity.h"
#include "engine/io/ProcessState.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/render/Window.h"

namespace platform {

namespace {
std::shared_ptr<Activity>& CurrentActivity() {
    // The holder is allocated once and never deleted, so static destructors running at exit can
    // still reach it.
    static auto* current = new std::shared_ptr<Activity>(std::make_shared<Activity>("MainActivity"));
    return *current;
}
} // namespace

std::shared_ptr<Activity> Activity::currentActivity() { return CurrentActivity(); }

// The count goes up even when there is no main window to minimise.
void Activity::MoveTaskToBack() {
    ++m_MovedToBack;
    if (engine::Window* window = engine::Window::main()) window->Minimize();
}

std::string Activity::packageName() const { return engine::Application::identifier(); }

// Nothing is launched: the intent is only recorded and logged.
void Activity::StartActivity(const Intent& intent) {
    m_Started.push_back(intent);
    engine::Debug::Log("[Activity] " + m_Name + " starts " + intent.action + " (the desktop has no such page)");
}

// Holders of the earlier pointer keep that old object; a null stays in place, as creation happens
// only once.
void Activity::SetCurrentActivity(std::shared_ptr<Activity> activity) { CurrentActivity() = std::move(activity); }

} // namespace platform

namespace {
// Registered during static initialisation; the callback swaps in a new object rather than clearing
// the old one's recorded intents.
const bool kActivityReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: current activity", [] {
        platform::Activity::SetCurrentActivity(std::make_shared<platform::Activity>("MainActivity"));
    });
} // namespace

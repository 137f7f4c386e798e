// Activity: one process-wide activity, created on first use.
#include "platform/Activity.h"

#include "engine/render/Window.h"

namespace platform {

namespace {
std::shared_ptr<Activity>& Current() {
    static auto* current = new std::shared_ptr<Activity>(std::make_shared<Activity>("MainActivity"));
    return *current;
}
} // namespace

std::shared_ptr<Activity> Activity::currentActivity() { return Current(); }

void Activity::MoveTaskToBack() {
    if (engine::Window* window = engine::Window::main()) window->Minimize();
}

void Activity::SetCurrentActivity(std::shared_ptr<Activity> activity) { Current() = std::move(activity); }

} // namespace platform

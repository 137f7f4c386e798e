/*
 * Runs an action after a delay in real time, on a component that survives scene changes. Instance
 * creates the host object on first use and again after a reset or after the runner was destroyed.
 */
#include "app/bindings/AppsFlyer/AppsFlyerCoroutineRunner.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/GameObject.h"

namespace VumoAppsFlyerBinding {

namespace {
engine::Ref<AppsFlyerCoroutineRunner>& CurrentRunner() {
    static auto* current = new engine::Ref<AppsFlyerCoroutineRunner>();
    return *current;
}
const bool g_RunnerReset = PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentRunner() = nullptr; });

// Takes the action by value so that the coroutine frame owns it until the wait ends; a reference
// could dangle by then.
engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (action) action();
}
} // namespace

engine::Ref<AppsFlyerCoroutineRunner> AppsFlyerCoroutineRunner::Instance() {
    if (!CurrentRunner()) {
        auto host = engine::GameObject::Create("AppsFlyerCoroutineRunner");
        engine::Object::DontDestroyOnLoad(host);
        CurrentRunner() = host->AddComponent<AppsFlyerCoroutineRunner>();
    }
    return CurrentRunner();
}

void AppsFlyerCoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    StartCoroutine(DelayRoutine(seconds, std::move(action)));
}

void AppsFlyerCoroutineRunner::OnDestroy() {
    // A runner replaced after a reset must not clear the reference to its successor.
    if (CurrentRunner().get() == this) CurrentRunner() = nullptr;
}

} // namespace VumoAppsFlyerBinding

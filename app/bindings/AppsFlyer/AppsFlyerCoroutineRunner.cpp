#include "app/bindings/AppsFlyer/AppsFlyerCoroutineRunner.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/GameObject.h"

namespace VumoAppsFlyerBinding {

namespace {
engine::Ref<AppsFlyerCoroutineRunner>& Current() {
    static auto* current = new engine::Ref<AppsFlyerCoroutineRunner>();
    return *current;
}
const bool g_Reset = PipkinApp::Bindings::BindingState::RegisterReset([] { Current() = nullptr; });

engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (action) action();
}
} // namespace

engine::Ref<AppsFlyerCoroutineRunner> AppsFlyerCoroutineRunner::Instance() {
    if (!Current()) {
        auto host = engine::GameObject::Create("AppsFlyerCoroutineRunner");
        engine::Object::DontDestroyOnLoad(host);
        Current() = host->AddComponent<AppsFlyerCoroutineRunner>();
    }
    return Current();
}

void AppsFlyerCoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    StartCoroutine(DelayRoutine(seconds, std::move(action)));
}

void AppsFlyerCoroutineRunner::OnDestroy() {
    if (Current().get() == this) Current() = nullptr;
}

} // namespace VumoAppsFlyerBinding

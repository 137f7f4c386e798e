/*
 * Turns the engine's pause and quit callbacks into two events that other code subscribes to.
 * Instance creates the component on demand, and its m_InBackground remembers the last state, so
 * that a pause followed by a quit raises one background event. The static entry points raise the
 * same events without reading or changing that state.
 */
#include "app/bindings/AppLifecycle/AppLifecycleObserver.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace VumoAppLifecycle {

namespace {
// Allocated once and never freed, so the reference stays usable during static destruction.
engine::Ref<AppLifecycleObserver>& CurrentObserver() {
    static auto* current = new engine::Ref<AppLifecycleObserver>();
    return *current;
}
const bool g_ObserverReset = PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentObserver() = nullptr; });
} // namespace

engine::Ref<AppLifecycleObserver> AppLifecycleObserver::Instance() {
    auto& current = CurrentObserver();
    if (!current) {
        auto host = engine::GameObject::Create("AppLifecycleObserver");
        // The host must outlive scene changes: the subscriptions live in the component and would
        // be lost with it.
        engine::Object::DontDestroyOnLoad(host);
        current = host->AddComponent<AppLifecycleObserver>();
    }
    return current;
}

bool AppLifecycleObserver::Exists() { return static_cast<bool>(CurrentObserver()); }

void AppLifecycleObserver::EnsureInitialized() {
    // A native lifecycle source would be registered here; the desktop has none besides the engine.
    m_IsInitialized = true;
}

AppLifecycleObserver::Action& AppLifecycleObserver::OnWillEnterForegroundAction() {
    if (!m_IsInitialized) EnsureInitialized();
    return m_OnWillEnterForegroundAction;
}

AppLifecycleObserver::Action& AppLifecycleObserver::OnDidEnterBackgroundAction() {
    if (!m_IsInitialized) EnsureInitialized();
    return m_OnDidEnterBackgroundAction;
}

void AppLifecycleObserver::OnWillEnterForeground() {
    if (!Exists()) return;
    engine::Debug::Log("[AppLifecycleObserver] OnWillEnterForeground");
    CurrentObserver()->m_OnWillEnterForegroundAction.Invoke();
}

void AppLifecycleObserver::OnDidEnterBackground() {
    if (!Exists()) return;
    engine::Debug::Log("[AppLifecycleObserver] OnDidEnterBackground");
    CurrentObserver()->m_OnDidEnterBackgroundAction.Invoke();
}

void AppLifecycleObserver::OnApplicationPause(bool paused) {
    // Repeated reports are dropped: pause true, true, false raises one background and one
    // foreground event. A first report of false raises nothing, as the state starts in the
    // foreground.
    if (paused == m_InBackground) return;
    m_InBackground = paused;
    if (paused) m_OnDidEnterBackgroundAction.Invoke();
    else m_OnWillEnterForegroundAction.Invoke();
}

void AppLifecycleObserver::OnApplicationQuit() {
    if (m_InBackground) return;
    m_InBackground = true;
    m_OnDidEnterBackgroundAction.Invoke();
}

void AppLifecycleObserver::OnDestroy() {
    // After a reset a newer observer may be current; an older one must not clear that reference
    // when it is destroyed.
    if (CurrentObserver().get() == this) CurrentObserver() = nullptr;
}

} // namespace VumoAppLifecycle

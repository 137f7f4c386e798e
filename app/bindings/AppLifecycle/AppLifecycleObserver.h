// AppLifecycleObserver: the one source of "the app went to the background" and "the app came
// back", from the engine's pause and resume. The desktop also counts quitting (closing the window)
// as going to the background when the app is in the foreground, as a phone's app always passes
// through the background before it ends. A component of the persistent object
// "AppLifecycleObserver".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoAppLifecycle {

class AppLifecycleObserver : public engine::Component {
public:
    using Action = engine::Event<>;

    static engine::Ref<AppLifecycleObserver> Instance();
    static bool Exists();

    // Adding a handler first initializes the observer (once).
    Action& OnWillEnterForegroundAction();
    Action& OnDidEnterBackgroundAction();

    // Entry points for a native lifecycle source (none on the desktop).
    static void OnWillEnterForeground();
    static void OnDidEnterBackground();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void EnsureInitialized();

    bool m_IsInitialized = false;
    bool m_InBackground = false;
    Action m_OnWillEnterForegroundAction;
    Action m_OnDidEnterBackgroundAction;
};

} // namespace VumoAppLifecycle

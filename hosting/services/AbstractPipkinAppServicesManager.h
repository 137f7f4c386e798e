// AbstractPipkinAppServicesManager: the base of the app's services manager. It starts the
// app-wide services once per process, whichever start-up scene asks first, in a fixed order:
// immersive mode, search ads, the audio session, then analytics unless data collection is
// restricted; the base analytics step installs the content analytics on the project navigator.
//
// Immersive mode and search ads are platform bindings of the app above this layer: the app hands
// them in through PlatformHooks (unset hooks do nothing).
#pragma once

#include "hosting/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace PipkinApp::Services {

class HOSTING_API AbstractPipkinAppServicesManager : public engine::Component {
public:
    struct PlatformHooks {
        std::function<void()> RegisterImmersiveModeWithSceneNavigator;
        std::function<void()> ActivateImmersiveMode;
        std::function<void()> InitializeAppleSearchAd;
    };
    static PlatformHooks& Platform();

    // Starts the guarded routine on this component; later calls do nothing.
    void InitializeServices();
    engine::Routine InitializeServicesAsync();
    bool IsInitialized() const { return m_IsInitialized; }

protected:
    AbstractPipkinAppServicesManager() = default;

    virtual std::string PlayerPrefsPrefix() const = 0;
    virtual engine::Routine InitializeServicesAsyncImpl(bool isDataCollectionRestricted);
    virtual void InitializeImmersiveMode();
    virtual void InitializeSearchAds();
    virtual void InitializeAudioSession();
    virtual void InitializeAnalytics();

    bool IsDataCollectionRestricted() const { return m_IsDataCollectionRestricted; }
    void SetIsDataCollectionRestricted(bool value) { m_IsDataCollectionRestricted = value; }

private:
    bool m_IsInitialized = false;
    bool m_IsDataCollectionRestricted = false;
};

} // namespace PipkinApp::Services

// IFirebaseSdk: the event SDK as the binding uses it. The dependency check answers later (on the
// main thread); the app object carries the build's app and project ids.
#pragma once

#include "app/Export.h"

#include "app/bindings/Firebase/FirebaseEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoFirebaseBinding {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailableOther = 7
};

const char* ToString(DependencyStatus status);

struct FirebaseAppOptions {
    std::string AppId;
    std::string ProjectId;
};

class APP_API IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    // Throws when the app cannot be made.
    virtual FirebaseAppOptions CreateApp() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

// The SDK stand-in of this build.
std::shared_ptr<IFirebaseSdk> MakeFirebaseSdk();

} // namespace VumoFirebaseBinding
